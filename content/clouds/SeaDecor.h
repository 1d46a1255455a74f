#pragma once

#include <string>
#include <vector>

#include "content/tables/PartReader.h"
#include "engine/scene/SceneObject.h"

/// What brings the sea to life as its clouds open. Ships sail through all of it.
namespace content {

struct DecorRow {
    enum class Kind {
        /// Sailing boats that circle the place, and gulls that wheel over it: both come with the cloud over the place.
        Regatta,
        Gulls,
        /// Rises once all of `clouds` are open.
        Balloon,
    };

    Site site;
    Kind kind = Kind::Regatta;
    std::vector<std::string> clouds;
};

DecorRow ReadDecor(const Row& row, PartReader& part);
void MakeDecor(engine::SceneObject& object, const DecorRow& row);

/// A bell buoy that bobs on the water.
void AddBuoy(engine::SceneObject& parent, engine::Vec3 position);

}  // namespace content
