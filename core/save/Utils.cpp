#include "core/save/Utils.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include <fmt/chrono.h>

#include "engine/system/Preferences.h"

namespace game {

using namespace engine;

namespace {

std::string Stamp(std::time_t seconds) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}Z", fmt::gmtime(seconds));
}

}  // namespace

void Utils::SaveDateTime(const std::string& key, WallTime value) {
    Preferences::SetString(key, Stamp(std::chrono::floor<std::chrono::seconds>(value).time_since_epoch().count()));
}

WallTime Utils::LoadDateTime(const std::string& key, WallTime defaultValue) {
    const std::string text = Preferences::GetString(key);
    std::tm fields{};
    if (!::strptime(text.c_str(), "%Y-%m-%d %H:%M:%SZ", &fields)) return defaultValue;
    const std::time_t seconds = ::timegm(&fields);
    // The parser lets loose forms and days such as 31 February pass; only the exact form is written back the same.
    return Stamp(seconds) == text ? WallTime(std::chrono::seconds(seconds)) : defaultValue;
}

int Utils::GetOfflineIdleFarmValue(WallTime lastDate, WallTime currDate, float speed, int minimum, int maximum) {
    const double seconds = (currDate - lastDate).count();
    if (seconds < 0) return minimum;
    const double amount = float(seconds * speed);
    if (amount > maximum) return maximum;
    return amount >= minimum ? int(amount) : minimum;
}

void RecordClock::Start(WallTime recorded) {
    if (IsStarted()) {
        _reached = std::max(recorded, Now());
        _reachedAt = Time::RealNow();
        return;
    }
    _reached = recorded;
    // A record that the clock has not reached was made before this run, all of which has passed since.
    _reachedAt = recorded > Time::UtcNow() ? 0 : Time::RealNow();
}

WallTime RecordClock::Now() {
    if (!IsStarted()) return Time::UtcNow();
    const double real = Time::RealNow();
    const auto played = std::chrono::duration<double>(real - std::exchange(_reachedAt, real));
    _reached = std::max(Time::UtcNow(), *_reached + played);
    return *_reached;
}

}  // namespace game
