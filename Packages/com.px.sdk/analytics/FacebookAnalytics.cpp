/*
 * Starts the Facebook client once there is consent, and sends it events, milestones and ad
 * revenue. Init also runs on each return from pause. The client answers on the main thread, and
 * isInited lets events through from then on. Retention and video milestones rest on stored marks,
 * so they carry over from one run to the next.
 */
#include "Packages/com.px.sdk/analytics/FacebookAnalytics.h"

#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.utils/PXConstants.h"
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk/analytics/Markers.h"
#include "clients/Clients.h"

namespace px {

using PXStructs::Identifiers;

namespace {

constexpr const char* FIRST_OPEN_KEY = "h15l77la327iw9x399x25e_fb_first_open_sent";
constexpr const char* RETENTION_KEY = "h15l77la327iw9x399x25e_fb_retention1_sent";
constexpr const char* REWARDED_COUNTER_KEY = "h15l77la327iw9x399x25e_fb_rewarded_counter";
// Positions in the stored count of rewarded videos at which TrackRevenue sends an event.
constexpr int CONTENT_VIEW_VIDEO = 3, TUTORIAL_COMPLETION_VIDEO = 10;

clients::FacebookClient& Client() {
    return *clients::Installed->facebook;
}

}  // namespace

void FacebookAnalytics::Init() {
    if (!PXPrivacy::IsAllowed()) return;
    if (Client().IsInitialized()) return Client().ActivateApp();
    const std::string appId = PXIdentifiers::Get(Identifiers::Facebook_app_id);
    const std::string clientToken = PXIdentifiers::Get(Identifiers::Facebook_client_token);
    if (appId.empty()) return PXLog::LogError("Wrong Facebook app id!");
    if (clientToken.empty()) PXLog::Exception("Facebook client token is empty!");
    PXLog::LogDebug("Facebook analytics init with appId: {}", appId);
    Client().Initialize(appId, clientToken, "en_US",
                        PXExecutor::OnMainThread(this, &FacebookAnalytics::OnClientInited));
}

void FacebookAnalytics::OnClientInited() {
    // The callback carries no result, so the client is asked whether the start worked.
    if (!Client().IsInitialized()) return PXLog::LogError("Failed to Initialize the Facebook SDK");
    isInited = true;
    PXLog::LogInfo("Facebook SDK Initialized");
    Client().ActivateApp();
    Client().SetAutoLogAppEvents(true);
    Client().SetAdvertiserIdCollection(true);
    Client().SetAdvertiserTracking(true);
    // Scheduled after isInited is set, since SendEvent drops what comes before that.
    PXExecutor::Execute([this] { SendRetention(); }, markers::LAUNCH_DELAY);
}

void FacebookAnalytics::SendRetention() {
    // The first claim also records the first open, so the day is counted from the first run in
    // which the client came up. The claim is stored before the event goes out, which keeps it from
    // being sent twice.
    if (markers::ClaimRetention(FIRST_OPEN_KEY, RETENTION_KEY)) SendEvent("fb_mobile_complete_registration");
}

void FacebookAnalytics::SendEvent(const std::string& name, const Properties& properties) try {
    if (isInited) Client().LogAppEvent(name, properties);
} catch (const std::exception&) {
    PXLog::LogInfo("FB is not initialized!");
}

// Consent is checked again on each return, so a user who agreed in the meantime gets the client
// started here.
void FacebookAnalytics::OnPause(bool status) {
    // Init only activates a client that is up already.
    if (!status) Init();
}

void FacebookAnalytics::TrackRevenue(const std::string&, double revenue, const std::string& currency,
                                     const std::string& title, const std::string&) {
    if (title == PXConstants::REWARDED_IMPRESSION) {
        const int videos = markers::Count(REWARDED_COUNTER_KEY);
        // Tested for equality against a count that grows by one, so the 3rd video sends this event
        // and the 4th does not.
        if (videos == CONTENT_VIEW_VIDEO) SendEvent("fb_mobile_content_view");
        if (videos == TUTORIAL_COMPLETION_VIDEO) SendEvent("fb_mobile_tutorial_completion");
    }
    // Ad revenue is logged as a purchase just where the identifier asks for it; the milestones
    // above do not depend on that.
    if (isInited && PXIdentifiers::Has(Identifiers::Facebook_track_revenue)) {
        Client().LogPurchase(revenue, currency, {{"ad_type", title}});
    }
}

}  // namespace px
