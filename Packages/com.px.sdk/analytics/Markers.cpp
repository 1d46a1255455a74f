/*
 * Keeps counters, first-open times, one-time marks, ids and play time in the preference store,
 * under keys that the callers choose. Nothing is cached here, so each call works from what is
 * stored, and ClaimRetention builds on SecondsSinceFirstOpen.
 */
#include "Packages/com.px.sdk/analytics/Markers.h"

#include <limits>

#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXText.h"
#include "engine/system/Preferences.h"

namespace px::markers {

using namespace engine;

constexpr std::int64_t UNIX_SECONDS_AT_2010 = 1'262'304'000;
// Has to stay in ascending order, as CountRewarded searches it by halves.
constexpr std::array REWARDED_MILESTONES{1, 3, 10, 20, 100, 300};

std::int64_t UnixSeconds() {
    return Time::UtcSecond().time_since_epoch().count();
}

int Count(const std::string& key) {
    // A negative stored value counts as 0, so -5 gives 1. The upper bound leaves room for the
    // added one: a full counter stays at the largest int and does not overflow.
    const int count = std::clamp(Preferences::GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
    Preferences::SetInt(key, count);
    return count;
}

std::optional<std::string> CountRewarded(const std::string& key) {
    const int count = Count(key);
    if (!std::ranges::binary_search(REWARDED_MILESTONES, count)) return std::nullopt;
    return fmt::format("rew_{0}", count);
}

std::optional<std::int64_t> SecondsSinceFirstOpen(const std::string& key) {
    const std::int64_t now = UnixSeconds() - UNIX_SECONDS_AT_2010;
    const std::int64_t firstOpen = text::Parse<std::int64_t>(Preferences::GetString(key)).value_or(0);
    // Negative when the clock was set back after the first open; callers have to allow for that.
    if (firstOpen > 0) return now - firstOpen;
    // A clock before 2010 is one that has not been set, after a reboot say: the first open waits for one that has,
    // and one stored from such a clock is no time and is mended.
    if (now <= 0) return std::nullopt;
    Preferences::SetString(key, std::to_string(now));
    return 0;
}

bool ClaimRetention(const std::string& firstOpenKey, const std::string& sentKey) {
    // The whole-number division gives 1 from 86,400 to 172,799 seconds, so 90,000 qualifies. A
    // first open recorded just now gives 0.
    const bool isSecondDay = SecondsSinceFirstOpen(firstOpenKey).value_or(0) / SECONDS_PER_DAY == 1;
    if (!isSecondDay || Preferences::GetInt(sentKey) != 0) return false;
    Preferences::SetInt(sentKey, 1);
    return true;
}

std::string StoredGuid(const std::string& key) {
    if (Preferences::GetString(key).empty()) Preferences::SetString(key, text::NewGuid());
    return Preferences::GetString(key);
}

double SavePlayTime(const std::string& key, double& lastSaved) {
    const double now = PXExecutor::Instance().UnscaledTime();
    // The exchange moves the mark along with the sum, so no stretch is counted twice: mark 10,
    // time 25 and stored total 100 give 115.
    const double total = Preferences::GetDouble(key) + now - std::exchange(lastSaved, now);
    Preferences::SetDouble(key, total);
    return total;
}

}  // namespace px::markers
