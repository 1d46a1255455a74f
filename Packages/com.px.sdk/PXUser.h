#pragma once

#include <functional>
#include <string>

#include "Packages/com.px.sdk/PXAndroidLibrary.h"

namespace px {

struct WWWLoaderResult;

/// What the SDK knows about the user.
class PXUser {
public:
    /// In the case that its source gave it; empty when no source knows.
    static inline engine::RunLocal<std::string> Country;
    /// The advertising id. Without consent it stays a placeholder that is never sent.
    static inline engine::RunLocal<std::string> Gaid{[] { return "00000000-0000-0000-0000-000000000000"; }};
    static std::string Referrer() { return PXAndroidLibrary::GetReferrer(); }

    static void Init() { PXAndroidLibrary::Init(); }
    /// Asks the mobile network, else the geolocation service, else the locale; then calls `onFound` once.
    static void GetCountry(std::function<void()> onFound);
    static void GetIds();

private:
    static void OnGeolocation(const WWWLoaderResult& result);
    static void Settle(std::string country);

    static inline engine::RunLocal<std::function<void()>> onReady;
};

}  // namespace px
