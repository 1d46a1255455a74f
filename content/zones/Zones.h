#pragma once

#include "core/zones/PlayerTrigger.h"
#include "engine/render/Renderer.h"

/// The places on the water where the ship does something.
namespace content {

/// The side of a zone's frame.
inline constexpr float ZONE_SIZE = 92;
/// Zones this far apart cannot both be touched by the longest ship lying in the middle of one.
inline constexpr float ZONE_SPACING = 140;

/// An unseen box (X, Z) around the object, in which the ship counts while the stick is released.
game::PlayerTrigger& AddStopTrigger(engine::SceneObject& object, engine::Vec2 size);
/// The same, but the ship counts from the moment it sails in until it sails out.
game::PlayerTrigger& AddAreaTrigger(engine::SceneObject& object, engine::Vec2 size);

struct Zone {
    /// Carries the trigger. Deactivating it closes and hides the zone; activating it makes the zone pop up.
    engine::SceneObject& object;
    game::PlayerTrigger& trigger;
    /// Its tint is the zone's colour.
    engine::MeshRenderer& frame;
    /// A canvas on the water in the middle of the zone, for a price or an icon.
    engine::SceneObject& sign;
};

/// A child with a stop trigger, and a dashed frame on the water that pulses while the ship is in.
Zone AddZone(engine::SceneObject& parent, std::string name, engine::Vec3 position, engine::Color color,
             float size = ZONE_SIZE);

/// A world canvas that the map leaves out, and that is hidden while the upgrade screen is open. Switch its
/// children, never the canvas itself.
engine::SceneObject& AddSign(engine::SceneObject& parent, engine::Vec3 position);

}  // namespace content
