/*
 * Declares the builder of the star rating window for a scene.
 */
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

void MakeRatingWindow(engine::SceneObject& scene);

}  // namespace content
