/*
 * Finds the parts whose rectangle contains a point by testing them one by one; the result is empty
 * when none does.
 */
#include "core/startup/WorldConstructor.h"

namespace game {

WorldConstructor::Parts WorldConstructor::GetWorldPartsByPosition(engine::Vec2 position) const {
    Parts found;
    for (const auto& part : _worldParts) {
        if (part->IsWorldPartContainsPosition(position)) found.push_back(part);
    }
    return found;
}

}  // namespace game
