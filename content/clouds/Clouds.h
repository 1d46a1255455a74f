#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

struct PartScene;

/// Every cloud of the part, with their saver and the count of the part's opening. Fills the part's maps of clouds.
void MakeClouds(PartScene& part);
/// Keeps all that stands under the part's clouds from being drawn until they open. To be called when it all stands.
void VeilWhatIsUnderClouds(const PartScene& part);

/// The registry of clouds and the effects of an opening, of which the game has one each.
void AddCloudServices(engine::SceneObject& scene);

}  // namespace content
