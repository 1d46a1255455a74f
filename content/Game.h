#pragma once

#include <array>

namespace content {

/// Every shader that the world's materials use.
inline constexpr std::array SHADERS{"lit", "unlit", "sea", "glint", "cloud", "roam", "belt"};

/// Starts the game in the running engine. Throws, naming the file and the reason, when a file of the install that the
/// game cannot run without is damaged: the save settings, the font or a world table, which then names its key too.
void Boot();

}  // namespace content
