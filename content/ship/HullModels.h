#pragma once

#include <array>

#include "engine/base/Asset.h"
#include "engine/render/Mesh.h"

/// The meshes of the player's ship. Height 0 is the waterline. The stern reaches back from its origin; a middle
/// segment and the bow reach forward from theirs.
namespace content::hull {

inline constexpr float BEAM = 26;
inline constexpr float DECK_HEIGHT = 9;
inline constexpr float STERN_LENGTH = 23, SEGMENT_LENGTH = 8, BOW_LENGTH = 22;
/// One for each height level.
inline constexpr int CABIN_COUNT = 8;
/// Where special cargo stands, on the bow.
inline constexpr engine::Vec3 FOREDECK_PAD{0, DECK_HEIGHT, 5.4f};

struct Meshes {
    engine::Asset<engine::Mesh> stern, segment, bow;
    /// On a segment.
    engine::Asset<engine::Mesh> crane;
    /// The torn end of a module, facing back.
    engine::Asset<engine::Mesh> plug;
    /// Under special cargo.
    engine::Asset<engine::Mesh> pad;
    /// On the stern.
    std::array<engine::Asset<engine::Mesh>, CABIN_COUNT> cabins;
};

const Meshes& Models();

/// The mouth of the funnel at a height level, from the stern's origin.
engine::Vec3 FunnelTop(int heightLevel);

}  // namespace content::hull
