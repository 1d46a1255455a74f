#pragma once

#include <string>

#include "engine/base/RunLocal.h"

namespace px {

/// The SDK's build settings (cmake/SdkSettings.cmake). A host is a scheme and a name, as in "https://example.com";
/// a request to one that is left empty fails without opening a connection.
struct PXSettings {
    std::string identifiersSalt;
    std::string eventSalt;
    std::string currencyAccessKey;
    std::string pagesHost;
    std::string geolocationHost;
    std::string worldTimeHost;
    std::string currencyHost;

    static PXSettings AsBuilt();

    /// The address of one of the publisher's pages; without a host, of the copy that ships with the game.
    std::string PageUrl(const std::string& path) const;
};

/// The settings of this run, which may be changed before the SDK starts.
inline engine::RunLocal<PXSettings> Settings{[] { return PXSettings::AsBuilt(); }};

}  // namespace px
