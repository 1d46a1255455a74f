#pragma once

#include <map>
#include <string>

#include "Packages/com.px.sdk.core.utils/PXSettings.h"
#include "Packages/com.px.sdk.core.utils/PXStructs.h"

namespace px {

/// The unit ids, keys and addresses of this application, from Resources/pxsdk-config.json.
class PXIdentifiers {
public:
    /// False when the resource is missing or is no JSON object. Throws when its hash is missing or wrong.
    static bool ParseIdentifiers();

    /// Empty when absent.
    static std::string Get(const std::string& key);
    static std::string Get(PXStructs::Identifiers identifier) { return Get(KeyOf(identifier)); }
    static bool Has(PXStructs::Identifiers identifier) { return !Get(identifier).empty(); }

private:
    static const std::string& Salt() { return Settings->identifiersSalt; }

    static inline engine::RunLocal<std::map<std::string, std::string>> identifiers;
};

}  // namespace px
