/*
 * Runs the start-up as a chain in which each step starts the next: country, consent dialogs, a
 * delay, then ids and networks, and finally the ready event. The configuration is stored because
 * the later steps need it after Init has returned. The state lets a run pass through Init only
 * once.
 */
#include "Packages/com.px.sdk/PXSdk.h"

#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk/PXUser.h"

namespace px {

using PXStructs::SdkState;

constexpr float DELAY_AFTER_CONSENT = 1;

void PXSdk::Init(std::optional<PXConfig> gameConfig) {
    if (*state != SdkState::Unitinialized) return PXLog::LogError("Already initialized!");
    *state = SdkState::Initializing;
    *config = std::move(gameConfig).value_or(PXConfig());
    // Set before the identifiers are parsed, so that the game's level already governs what that
    // step logs.
    PXLog::SetLogLevel(config->LogLevel);
    if (!PXIdentifiers::ParseIdentifiers()) {
        PXLog::Exception("Unable to parse identifiers! Place config file at Resources/pxsdk-config.json");
    }
    // Made here, on the main thread, so that the clients' threads only ever find it.
    PXExecutor::Instance().GetBehaviour();
    PXUser::Init();
    PXUser::GetCountry(OnCountryFound);
}

void PXSdk::OnCountryFound() {
    PXPrivacy::ShowDialogs(*config, OnConsentSettled);
}

void PXSdk::OnConsentSettled() {
    // The ids come first, so that they are in place when the networks start.
    const auto start = [] {
        PXUser::GetIds();
        InitNetworks();
    };
    PXExecutor::Execute(start, DELAY_AFTER_CONSENT);
}

void PXSdk::InitNetworks() {
    Ads->Init(*config);
    Analytics->Init(*config);
    Ads->OnPaidEvent.Add(&*Analytics, &PXAnalytics::SendAdImpression);
    OnSDKInited();
}

void PXSdk::OnSDKInited() {
    // The state changes before the event is raised, so listeners already see IsReady as true.
    PXLog::LogInfo("SDK has initialised successfully");
    *state = SdkState::Initialized;
    OnReady->Raise();
    OnReady->Clear();
}

}  // namespace px
