/*
 * Reads waters and their themes from table rows, and finds the theme at a point by testing each
 * outline in turn.
 */
#include "content/sounds/ThemeRow.h"

#include "content/tables/WorldTables.h"

namespace content {

using namespace engine;

ThemeRow ReadTheme(const Row& row) {
    // The table cannot name None, which comes first.
    return {game::AmbientType(1 + row.Choice<int>("music", {"Urban", "Tropical", "Discovery"})), ReadOutline(row)};
}

game::AmbientType ThemeAt(Vec2 point) {
    // Where outlines overlap, the first one listed wins.
    for (const ThemeRow& waters : Tables().themes) {
        if (polygon::Contains(waters.outline, point)) return waters.theme;
    }
    return game::AmbientType::Discovery;
}

}  // namespace content
