/*
 * Fills the settings from the build's macros and makes page addresses from them.
 */
#include "Packages/com.px.sdk.core.utils/PXSettings.h"

#include "engine/net/Http.h"
#include "engine/system/Application.h"

namespace px {

using namespace engine;

PXSettings PXSettings::AsBuilt() {
    return {
        .identifiersSalt = PX_IDENTIFIERS_SALT,
        .eventSalt = PX_EVENT_SALT,
        .currencyAccessKey = PX_CURRENCY_ACCESS_KEY,
        .pagesHost = PX_PAGES_HOST,
        .geolocationHost = PX_GEOLOCATION_HOST,
        .worldTimeHost = PX_WORLD_TIME_HOST,
        .currencyHost = PX_CURRENCY_HOST,
    };
}

std::string PXSettings::PageUrl(const std::string& path) const {
    if (!pagesHost.empty()) return pagesHost + path;
    const auto folder = std::filesystem::absolute(Application->resourceFolder / "pages");
    return "file://" + http::Escape(folder.native(), "/") + path;
}

}  // namespace px
