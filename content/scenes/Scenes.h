#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

struct PartRow;

/// The loader and the loading screen.
void BuildStartupScene(engine::SceneObject& scene);
/// The ship, the camera and the managers that everything else leans on.
void BuildMainScene(engine::SceneObject& scene);
/// The sea and the coasts of the whole map.
void BuildLandScene(engine::SceneObject& scene);
void BuildUiScene(engine::SceneObject& scene);
void BuildPartScene(engine::SceneObject& scene, const PartRow& part);

}  // namespace content
