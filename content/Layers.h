#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// What the camera and the physics tell apart. Game.cpp says which of them touch.
enum Layer {
    DEFAULT_LAYER = 0,
    /// Coasts and clouds: what a ship's nose feels for.
    OBSTACLE_LAYER = 1,
    /// Trigger volumes that the player's ship enters.
    ZONE_LAYER = 2,
    PLAYER_LAYER = 3,
    ENEMY_LAYER = 4,
    SHELL_LAYER = 5,
    /// Too small to see on the map, so its camera leaves them out.
    DETAIL_LAYER = 6,
    /// Seen on the map only.
    MAP_LAYER = 7,
    /// Seen on the map while it is zoomed in, and while it is zoomed out.
    NEAR_MAP_LAYER = 8,
    FAR_MAP_LAYER = 9,
    /// Under a cloud that is still closed: no camera sees it.
    VEILED_LAYER = 10,
    /// What stands in a world part, unless it says otherwise: left out while the map is zoomed out.
    LANDMARK_LAYER = 11,
    /// The sphere in which the player's gun finds pirates.
    GUN_REACH_LAYER = 12,
    /// The containers in the ship's hold.
    HOLD_LAYER = 16,
};

/// What the camera sees while sailing, and at every zoom of the map.
inline constexpr engine::LayerMask SEA_VIEW = ~engine::MaskOf(MAP_LAYER, NEAR_MAP_LAYER, FAR_MAP_LAYER, VEILED_LAYER);
inline constexpr engine::LayerMask MAP_VIEW = (SEA_VIEW & ~engine::MaskOf(DETAIL_LAYER)) | engine::MaskOf(MAP_LAYER);

}  // namespace content
