#pragma once

#include <vector>

#include "engine/base/Rng.h"
#include "engine/render/MeshBuilder.h"

/// The buildings of a harbour town. Each stands on the origin of the builder it is given, with its door toward +Z.
namespace content::buildings {

/// What the houses of one region look like.
struct Style {
    enum class Roof { Gable, Hip, Flat };

    std::vector<engine::Color> walls;
    std::vector<engine::Color> roofs;
    std::vector<Roof> roofShapes;
    int mostFloors = 2;
};

/// Those that vary return the room they take, for their shadow.
engine::Vec3 House(engine::MeshBuilder mesh, const Style& style, engine::Rng& rng);
engine::Vec3 Highrise(engine::MeshBuilder mesh, int floors, engine::Rng& rng);
engine::Vec3 Shed(engine::MeshBuilder mesh, float length, engine::Color roof);
engine::Vec3 HarbourOffice(engine::MeshBuilder mesh, const Style& style, engine::Color flag);

// Landmarks: one gives each town its skyline.
engine::Vec3 Lighthouse(engine::MeshBuilder mesh, const Style& style);
engine::Vec3 Church(engine::MeshBuilder mesh, const Style& style);
engine::Vec3 ClockTower(engine::MeshBuilder mesh, const Style& style);
engine::Vec3 Windmill(engine::MeshBuilder mesh, const Style& style);
engine::Vec3 Fort(engine::MeshBuilder mesh, const Style& style);
engine::Vec3 Silos(engine::MeshBuilder mesh, const Style& style);
engine::Vec3 Dome(engine::MeshBuilder mesh, const Style& style);
engine::Vec3 WaterTower(engine::MeshBuilder mesh, const Style& style);

}  // namespace content::buildings
