#pragma once

#include "engine/render/MeshBuilder.h"

/// The steelwork of oil wells and refineries. Each stands on the origin with its front to the south, and returns the
/// room it takes if that casts a shadow.
namespace content::oil {

/// A deck on legs, with its top at `height` above the origin.
void Rig(engine::MeshBuilder mesh, engine::Vec2 size, float height);
engine::Vec3 Derrick(engine::MeshBuilder mesh);
engine::Vec3 CrewQuarters(engine::MeshBuilder mesh);
engine::Vec3 Tank(engine::MeshBuilder mesh, engine::Color band);
engine::Vec3 GasSphere(engine::MeshBuilder mesh);

/// Where the beam of a pump rests on its frame.
inline constexpr engine::Vec3 PUMP_PIVOT{0, 30, 0};
engine::Vec3 PumpFrame(engine::MeshBuilder mesh);
/// About its pivot.
void PumpBeam(engine::MeshBuilder& mesh);

/// The belts run into the gates in its side walls, on the line z = 0.
inline constexpr float PLANT_WIDTH = 84;
inline constexpr engine::Vec3 CHIMNEY_TOP{30, 92, 40}, FLARE_TIP{-34, 104, 46};
engine::Vec3 CrackingPlant(engine::MeshBuilder mesh);

/// From the origin along +Z, with the running surface at BELT_HEIGHT.
inline constexpr float BELT_LENGTH = 96, BELT_WIDTH = 15, BELT_HEIGHT = 6;
void BeltFrame(engine::MeshBuilder& mesh);
void BeltSurface(engine::MeshBuilder& mesh);

}  // namespace content::oil
