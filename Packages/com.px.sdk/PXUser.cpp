/*
 * Finds the user's country and advertising id. The country comes from the first source that
 * answers, and each path ends in Settle, which stores it and resumes the caller. Without a network
 * answer that happens later, from the loader's callback.
 */
#include "Packages/com.px.sdk/PXUser.h"

#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.utils/PXLoader.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk.core.utils/PXRecords.h"

namespace px {

constexpr float GEOLOCATION_TIMEOUT = 5;

void PXUser::GetCountry(std::function<void()> onFound) {
    *onReady = std::move(onFound);
    PXLog::LogInfo("Getting country for user...");
    // Here the continuation runs before GetCountry returns, which is why it is stored first.
    if (std::string country = PXAndroidLibrary::GetCountryFromNetwork(); !country.empty())
        return Settle(std::move(country));
    PXLog::LogInfo("Getting country from ip...");
    PXLoader::Load(Settings->geolocationHost + "/json", GEOLOCATION_TIMEOUT, OnGeolocation);
}

void PXUser::OnGeolocation(const WWWLoaderResult& result) {
    // A failed request and a body that is not a JSON object both lead to the locale.
    const auto reply = result.IsSuccess() ? records::FromJson<PXStructs::IpApi>(result.Result) : std::nullopt;
    Settle(reply ? reply->countryCode : PXAndroidLibrary::GetCountryFromLocale());
}

void PXUser::Settle(std::string country) {
    *Country = std::move(country);
    PXLog::LogDebug("User country is {}", *Country);
    // Emptied before the call, so the continuation runs once and may itself start a new search.
    if (const auto continuation = std::exchange(*onReady, {})) continuation();
}

void PXUser::GetIds() {
    if (!PXPrivacy::IsAllowed()) return;
    PXLog::LogInfo("Getting IDs data for user...");
    *Gaid = PXAndroidLibrary::GetGaid();
}

}  // namespace px
