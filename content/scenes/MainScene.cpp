#include "content/scenes/Scenes.h"

namespace content {

using namespace engine;

void BuildMainScene(SceneObject& scene) {
    scene.AddChild("Managers");
}

}  // namespace content
