#pragma once

#include <vector>

#include "content/tables/Row.h"
#include "engine/render/Polygon.h"
#include "presentation/audio/AmbientSoundManager.h"

namespace content {

/// Waters with music of their own. Everywhere else, the open sea's theme plays.
struct ThemeRow {
    game::AmbientType theme = game::AmbientType::None;
    /// Anticlockwise. Each edge is a border.
    engine::polygon::Outline outline;
};

ThemeRow ReadTheme(const Row& row);
/// Of the waters around a point, harbours aside.
game::AmbientType ThemeAt(engine::Vec2 point);

}  // namespace content
