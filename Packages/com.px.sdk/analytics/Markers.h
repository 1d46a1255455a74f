#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The counters and marks that the back-ends keep in the preference store, each under keys of its own.
namespace px::markers {

inline constexpr std::int64_t SECONDS_PER_DAY = 86'400;
/// How long after its start a back-end sends its launch events.
inline constexpr float LAUNCH_DELAY = 1;

std::int64_t UnixSeconds();

/// Adds one and returns the new count.
int Count(const std::string& key);
/// Counts a rewarded impression. At the 1st, 3rd, 10th and so on, returns the name of that milestone's event.
std::optional<std::string> CountRewarded(const std::string& key);

/// Records the first open when there is none, or what is stored is no time. Nothing while the clock reads before 2010.
std::optional<std::int64_t> SecondsSinceFirstOpen(const std::string& key);
/// True once in the life of an installation, if it is asked between 24 and 48 hours after the first open.
bool ClaimRetention(const std::string& firstOpenKey, const std::string& sentKey);

/// A random id that is made once and kept.
std::string StoredGuid(const std::string& key);

/// Adds the time played since `lastSaved` to the stored total, and returns that total. The store holds it as a float
/// to double's precision, which counts every second of far more than a century of play.
double SavePlayTime(const std::string& key, double& lastSaved);

}  // namespace px::markers
