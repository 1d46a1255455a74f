#pragma once

#include <string>
#include <vector>

#include "engine/scene/Singleton.h"

namespace game {

/// The id by which an object finds its save record. It is unique across all scenes, and never changes.
class UniqueObjectID : public engine::Component {
public:
    // Designer data
    std::string _id;

    const std::string& Value() const { return _id; }
};

/// A designer's register of ids. It does nothing while the game runs.
class UniqueIDHandler : public engine::Component {
public:
    // Designer data
    std::vector<engine::Ref<UniqueObjectID>> _ids;

    static inline engine::Singleton<UniqueIDHandler> HandlerInstance;
};

}  // namespace game
