/*
 * Returns the id kept under a key, storing a new UUID first if the preference is empty.
 */
#include "clients/InstallationIds.h"

#include "engine/system/Preferences.h"
#include "engine/system/Random.h"

namespace clients {

std::string InstallationId(const std::string& key) {
    if (engine::Preferences::GetString(key).empty()) engine::Preferences::SetString(key, engine::NewUuid());
    return engine::Preferences::GetString(key);
}

}  // namespace clients
