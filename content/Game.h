#pragma once

namespace content {

/// Starts the game in the running engine. Throws, with file, key and reason, when a world table is bad.
void Boot();

}  // namespace content
