#pragma once

#include <string_view>

/// Lists the fields of a record that are saved, in their order in the file. Their names are their keys.
#define SAVED_FIELDS(...)                                         \
    static constexpr std::string_view FIELD_NAMES = #__VA_ARGS__; \
    template <class Visitor>                                      \
    void WithFields(Visitor visit) {                              \
        visit(__VA_ARGS__);                                       \
    }                                                             \
    template <class Visitor>                                      \
    void WithFields(Visitor visit) const {                        \
        visit(__VA_ARGS__);                                       \
    }

namespace Calvir::GameSaver {

/// For a root record or a profile that has to prepare for being written, or to settle after being read.
class ISaveLoadReciever {
public:
    virtual ~ISaveLoadReciever() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

}  // namespace Calvir::GameSaver
