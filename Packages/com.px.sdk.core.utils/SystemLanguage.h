#pragma once

#include <string_view>

namespace px {

/// The system's language, as the SDK's tables and the publisher's services call it.
struct SystemLanguage {
    std::string_view isoCode;
    /// In English.
    std::string_view name;
    /// What the install tracker expects, which is not always the ISO code.
    std::string_view trackerCode;

    static SystemLanguage Current();
};

}  // namespace px
