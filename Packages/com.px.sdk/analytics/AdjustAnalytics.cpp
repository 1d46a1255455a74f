/*
 * Reports events, advert revenue and purchases to Adjust. Init checks the configuration, reads the
 * event tokens and starts the client; until that has succeeded, nothing is sent. Events go out
 * only if the configuration gives a token for their name. After the start a delayed step sends the
 * launch events and begins a repeated check of the play time, whose progress is kept in the
 * preferences between runs.
 */
#include "Packages/com.px.sdk/analytics/AdjustAnalytics.h"

#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.utils/PXConstants.h"
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk.core.utils/PXJson.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk/analytics/Markers.h"
#include "clients/Clients.h"
#include "engine/system/Preferences.h"

namespace px {

using clients::AdjustClient;
using engine::Preferences;
using PXStructs::Identifiers;

namespace {

constexpr const char* FIRST_OPEN_KEY = "h15l77la327iw9x399x25e_ajst_first_open_sent";
constexpr const char* RETENTION_KEY = "h15l77la327iw9x399x25e_ajst_retention1_sent";
constexpr const char* REWARDED_COUNTER_KEY = "h15l77la327iw9x399x25e_ajst_rewarded_counter";
// Preferences outlive the run, so a renamed key would read as 0 and let the milestone be sent a
// second time.
constexpr const char* PLAY_TIME_SENT_KEY = "h15l77la327iw9x399x25e_ajst_play_time_sent";
constexpr const char* PLAY_TIME_KEY = "h15l77la327iw9x399x25e_ajst_play_time";
// In seconds: 300 is the five minutes of "play_5min".
constexpr float PLAY_TIME_MILESTONE = 300;
constexpr float PLAY_TIME_CHECK_INTERVAL = 10;

AdjustClient& Client() {
    return *clients::Installed->adjust;
}

// Turns an exception into false, so Init has a single way to handle a component that cannot be
// placed.
bool PlaceComponent() try { return Client().PlaceComponent("Adjust/Adjust"); } catch (const std::exception&) {
    return false;
}

// A receipt of {"orderId":"A-1"} gives "A-1". One that is not a JSON object, or lacks the member,
// is logged and gives an empty id; the purchase is still reported.
std::string TransactionIdOf(const std::string& receipt) {
    const auto members = PXJson::DeserializeObject(receipt);
    if (const PXJson::Value* orderId = members ? members->Find("orderId") : nullptr) return orderId->ToText();
    PXLog::LogError("Unable to get in-app purchase transaction Id in Adjust: the receipt names no order");
    return "";
}

}  // namespace

// A second call after a successful start does nothing, while one after a failure tries again,
// since isInited is still false.
void AdjustAnalytics::Init() {
    if (isInited) return;
    if (!PXIdentifiers::Has(Identifiers::Adjust_app_token)) return PXLog::LogError("Adjust App Token is empty!");
    const bool hasComponent = PlaceComponent();
    // The tokens are optional: without them the client still starts and revenue is still reported,
    // but named events are dropped.
    if (PXIdentifiers::Has(Identifiers::Adjust_events)) ReadEventTokens();
    if (!hasComponent) return PXLog::LogError("Adjust prefab not found in resources!");
    Start();
}

// Fills the map that SendEvent and TrackPurchase look in. From {"app_launch":"t1"} the event
// "app_launch" gets the token "t1". Text that is not a JSON object leaves the map as it was and
// does not stop the start.
void AdjustAnalytics::ReadEventTokens() {
    const std::string text = PXIdentifiers::Get(Identifiers::Adjust_events);
    PXLog::LogDebug("Parse Adjust event tokens: {}", text);
    const auto tokens = PXJson::DeserializeObject(text);
    if (!tokens) {
        PXLog::LogDebug("Unable to parse adjust events: {}, it is not a JSON object", text);
        return PXLog::LogError("Unable to parse adjust events!");
    }
    std::vector<std::string_view> names;
    for (const auto& [name, token] : *tokens) {
        adjustEventTokens.Set(name, token.ToText());
        names.push_back(name);
    }
    PXLog::LogDebug("Parsed Adjust event tokens: {}", fmt::join(names, ", "));
}

void AdjustAnalytics::Start() try {
    Client().Start({
        .appToken = PXIdentifiers::Get(Identifiers::Adjust_app_token),
        .environment = "production",
        .logLevel = "error",
        .sendsInBackground = false,
        .buffersEvents = false,
        .urlStrategy = "india",
    });
    // The consent given so far is applied before the first event; later changes come through
    // SetCollectDataAvailable.
    Client().SetEnabled(PXPrivacy::IsAllowed());
    // Set only after both client calls have returned, so an exception from either leaves the
    // back-end ignoring events.
    isInited = true;
    PXLog::LogInfo("Adjust inited");
    // The task holds a bare pointer, so this object must still exist when the delay ends.
    PXExecutor::Execute([this] { SendLaunchEvents(); }, markers::LAUNCH_DELAY);
} catch (const std::exception& failure) {
    PXLog::LogError("Unable to start Adjust: {}", failure.what());
}

void AdjustAnalytics::SendLaunchEvents() {
    SendEvent("app_launch");
    if (markers::ClaimRetention(FIRST_OPEN_KEY, RETENTION_KEY)) SendEvent("retention_1");
    CheckPlayTime();
}

// Saves the play time, then either stops or books itself again. At 290 it returns after another
// interval; at 300 or more it sends the event and sets the flag, which ends the checks in this run
// and later ones.
void AdjustAnalytics::CheckPlayTime() {
    // Comes before the flag is tested, so the time is saved even when the milestone was reached in
    // an earlier run.
    const double played = markers::SavePlayTime(PLAY_TIME_KEY, lastInGameSavedGameTime);
    if (Preferences::GetInt(PLAY_TIME_SENT_KEY) != 0) return;
    if (played < PLAY_TIME_MILESTONE) return PXExecutor::Execute([this] { CheckPlayTime(); }, PLAY_TIME_CHECK_INTERVAL);
    PXLog::LogDebug("Adjust try send 5min gameplay at: {0:.0f}", played);
    SendEvent("play_5min");
    Preferences::SetInt(PLAY_TIME_SENT_KEY, 1);
}

void AdjustAnalytics::OnPause(bool status) {
    if (!status) markers::SavePlayTime(PLAY_TIME_KEY, lastInGameSavedGameTime);
}

void AdjustAnalytics::SetCollectDataAvailable(bool isAvailable) {
    // Before the start there is nothing to switch, and Start reads the consent itself.
    if (isInited) Client().SetEnabled(isAvailable);
}

void AdjustAnalytics::SendEvent(const std::string& name, const Properties& properties) {
    const std::string* token = adjustEventTokens.Find(name);
    // A name without a token is dropped silently, so callers may send events that Adjust is not
    // set up for.
    if (!isInited || !token) return;
    AdjustClient::Event event{*token};
    // Each property is passed as text, whatever its type.
    for (const auto& [key, value] : properties) event.callbackParameters.Set(key, clients::ToText(value));
    Client().TrackEvent(event);
}

void AdjustAnalytics::TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                                   const std::string& title, const std::string&) {
    // Comes before the counting, so a rewarded advert that paid nothing does not move the counter
    // towards a milestone.
    if (revenue <= 0 || !isInited) return;
    if (title == PXConstants::REWARDED_IMPRESSION) {
        // The counter names an event only at certain counts. That event needs a token like any
        // other, whereas the revenue below is reported without one.
        if (const auto milestone = markers::CountRewarded(REWARDED_COUNTER_KEY)) SendEvent(*milestone);
    }
    Client().TrackAdRevenue({"admob_sdk", {revenue, currency}, 1, item, title, title});
}

void AdjustAnalytics::TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                                    const std::string& receipt, const std::string&) {
    // Purchases share one token, under the name "purchase"; the product is told apart by its
    // "product_id" parameter.
    const std::string* token = adjustEventTokens.Find("purchase");
    if (!isInited || productId.empty() || !token) return;
    const Properties product{{"product_id", productId}};
    // The amount reported is what AfterComission leaves of the price, not what the user paid.
    const AdjustClient::Money price{PXConstants::AfterComission(unitPrice), currencyCode};
    const AdjustClient::Event event{*token, product, product, price, TransactionIdOf(receipt)};
    PXLog::LogDebug("Track purchase in adjust: {0} with price {1}{2}, transaction id: {3}", productId, price.amount,
                    currencyCode, event.transactionId);
    Client().TrackEvent(event);
}

}  // namespace px
