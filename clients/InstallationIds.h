#pragma once

#include <string>

namespace clients {

/// An id that a phone would keep for this installation: made on the first request and kept in the preference store,
/// so the same for every run and another for every installation. Main thread only.
std::string InstallationId(const std::string& key);

}  // namespace clients
