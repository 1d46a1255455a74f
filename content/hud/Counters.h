#pragma once

#include "engine/base/Ref.h"

namespace engine {
class SceneObject;
}
namespace game {
class ContainerCountsList;
}

namespace content {

/// The top left corner of the screen.
struct Counters {
    /// Where the coins of a reward fly to.
    engine::Ref<engine::SceneObject> coinIcon;
    engine::Ref<game::ContainerCountsList> cargo;
};

/// Coins, crystals and the contents of the hold.
Counters AddCounters(engine::SceneObject& hud);

/// The profit that floats up over the ship after a sale.
void AddProfitLabel(engine::SceneObject& hud);

}  // namespace content
