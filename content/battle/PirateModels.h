#pragma once

#include "content/battle/BattleRows.h"
#include "engine/base/Asset.h"
#include "engine/render/Mesh.h"

namespace content {

/// A pirate ship, bow along +Z, waterline at height 0.
struct PirateModel {
    /// Beam, height of the deck, and length.
    engine::Vec3 size;
    engine::Vec3 gunMount;
    float mastHeight;
    engine::Asset<engine::Mesh> ship;
    /// Barrels and crates on deck, which the first hit knocks overboard.
    engine::Asset<engine::Mesh> plunder;
};

const PirateModel& ModelOf(PirateKind kind);

/// What is left of any pirate ship, each half in the place it had in the whole.
const engine::Asset<engine::Mesh>& PirateWreckBow();
const engine::Asset<engine::Mesh>& PirateWreckStern();
/// A buoy under the black flag.
const engine::Asset<engine::Mesh>& PirateBuoy();

}  // namespace content
