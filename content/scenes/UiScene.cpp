#include "content/scenes/Scenes.h"
#include "content/ship/Stick.h"
#include "content/widgets/Widgets.h"

namespace content {

using namespace engine;

void BuildUiScene(SceneObject& scene) {
    MakeStick(scene);
    AddScreen(scene, "Hud", HUD_ORDER);
}

}  // namespace content
