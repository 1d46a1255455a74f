/*
 * Decides once whether this user is reported, then passes events, user properties and revenue to
 * the Amplitude client. Init reuses the stored decision or takes a new one from the country list,
 * and starts the client when the answer is yes. Reports pass through PrepareToReport, which drops
 * them unless the start succeeded and ends offline mode once the install referrer is known.
 */
#include "Packages/com.px.sdk/analytics/AmplitudeAnalytics.h"

#include <sstream>

#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.utils/PXConstants.h"
#include "Packages/com.px.sdk.core.utils/PXCurrencyConverter.h"
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk.core.utils/PXText.h"
#include "Packages/com.px.sdk/PXUser.h"
#include "Packages/com.px.sdk/analytics/Markers.h"
#include "clients/Clients.h"
#include "engine/system/Preferences.h"

namespace px {

using engine::Preferences;
using PXStructs::Identifiers;

namespace {

constexpr const char* FIRST_OPEN_KEY = "h15l77la327iw9x399x25e_open_sent";
constexpr const char* START_COUNTER_KEY = "h15l77la327iw9x399x25e_session_id";
constexpr const char* DECISION_KEY = "h15l77la327iw9x399x25e_allowed_am";
// Neither value is 0, so a 0 read from the store counts as undecided and sends Init to the country
// list.
constexpr int TRACKED = 1, BLOCKED = 2;

clients::AmplitudeClient& Client() {
    return *clients::Installed->amplitude;
}

// An empty list lets everyone through. Otherwise case and the spaces around an entry do not
// matter: country "DE" matches the second entry of "us, de".
bool IsCountryAllowed() {
    const std::string allowed = PXIdentifiers::Get(Identifiers::Amplitude_allowed_countries);
    if (allowed.empty()) {
        PXLog::LogDebug("Amplitude countries list is empty, will be tracked");
        return true;
    }
    PXLog::LogDebug("Amplitude allowed countries {}, current country is {}", allowed, *PXUser::Country);
    const std::string country = text::Lower(*PXUser::Country);
    std::istringstream list(text::Lower(allowed));
    for (std::string entry; std::getline(list, entry, ',');) {
        // Without the check for an empty country, an unknown one would match an empty entry, as in
        // "us,,de".
        if (country.empty() || text::Trimmed(entry) != country) continue;
        PXLog::LogDebug("Amplitude user will be tracked");
        return true;
    }
    PXLog::LogDebug("Amplitude block user for collecting from country {}", *PXUser::Country);
    return false;
}

}  // namespace

void AmplitudeAnalytics::Init() {
    const int decision = Preferences::GetInt(DECISION_KEY);
    if (decision == BLOCKED) return PXLog::LogDebug("Amplitude block user for collecting, it was blocked");
    if (decision == TRACKED) PXLog::LogDebug("Amplitude user tracked before, will be tracked");
    const bool isTracked = decision == TRACKED || IsCountryAllowed();
    // Stored on every pass that gets this far, so a later change of country or list does not alter
    // the decision.
    Preferences::SetInt(DECISION_KEY, isTracked ? TRACKED : BLOCKED);
    if (isTracked) Start();
}

void AmplitudeAnalytics::Start() try {
    if (!PXIdentifiers::Has(Identifiers::Amplitude)) return PXLog::LogError("Amplitude has no api key");
    // The mode is set before Initialize, so that the client does not come up online while the
    // referrer is still missing.
    isOffline = PXUser::Referrer().empty();
    Client().SetOffline(isOffline);
    Client().TrackSessionEvents(false);
    Client().Initialize(PXIdentifiers::Get(Identifiers::Amplitude));
    Client().SetOptOut(!PXPrivacy::IsAllowed());
    Client().SetLogging(false);
    // Has to precede SetUserProperty below: that call goes through PrepareToReport, which would
    // drop the session number while this is false.
    isInited = true;

    const int session = markers::Count(START_COUNTER_KEY);
    PXLog::LogDebug("Set amplitude session_id = {0}", session);
    SetUserProperty("session_id", session);
} catch (const std::exception& failure) {
    PXLog::LogError("{}", failure.what());
    // The failure may come after isInited was set, so it is taken back here and later reports are
    // dropped.
    isInited = false;
}

// The referrer is looked up at each report, so the client goes online with the first report after
// its arrival, not at the arrival itself.
bool AmplitudeAnalytics::PrepareToReport() {
    if (isInited && isOffline && !PXUser::Referrer().empty()) {
        isOffline = false;
        Client().SetOffline(false);
    }
    return isInited;
}

void AmplitudeAnalytics::SetCollectDataAvailable(bool isAvailable) {
    // Does nothing before the start, as Start takes the opt-out from PXPrivacy itself.
    if (isInited) Client().SetOptOut(!isAvailable);
}

void AmplitudeAnalytics::SetUserProperties(const Properties& properties) {
    if (PrepareToReport()) Client().SetUserProperties(properties);
}

void AmplitudeAnalytics::SetPlayingDays() {
    if (daysOfPlayingInt < 0) {
        const std::int64_t seconds = markers::SecondsSinceFirstOpen(FIRST_OPEN_KEY).value_or(0);
        // Whole days: 200,000 seconds give 2. A clock set back gives a negative age, which counts
        // as 0; so does a first open that could not be recorded.
        daysOfPlayingInt = int(std::max<std::int64_t>(seconds, 0) / markers::SECONDS_PER_DAY);
    }
    SetUserProperty("playing_days", daysOfPlayingInt);
}

void AmplitudeAnalytics::SendEvent(const std::string& name, const Properties& properties) {
    if (!PrepareToReport()) return;
    SetPlayingDays();
    Client().LogEvent(name, properties);
}

void AmplitudeAnalytics::TrackRevenue(const std::string&, double revenue, const std::string&, const std::string& title,
                                      const std::string&) {
    if (revenue < 0 || !PrepareToReport()) return;
    // Added before the pending properties are taken below, so it leaves with this revenue. The
    // exchange empties the store, and the next report starts afresh.
    SetRevenueProperty("$revenue", revenue);
    PXLog::LogInfo("Track amplitude revenue ${0}", revenue);
    Client().LogRevenue({title, 1, revenue, "", "", "ads", std::exchange(*_pendingRevenueProperties, {})});
}

void AmplitudeAnalytics::TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                                       const std::string& receipt, const std::string& signature) {
    if (!PrepareToReport()) return;
    SetPlayingDays();
    // The commission comes off in the currency of the purchase, and the remainder is converted to
    // dollars.
    const double price = PXCurrencyConverter::ConvertToUSD(currencyCode, PXConstants::AfterComission(unitPrice));
    Client().LogRevenue(
        {productId, 1, price, receipt, signature, "inapp", std::exchange(*_pendingRevenueProperties, {})});
    PXLog::LogInfo("Purchase: {}, price is USD{}", productId, price);
}

}  // namespace px
