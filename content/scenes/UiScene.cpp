#include "content/scenes/Scenes.h"
#include "content/ship/Stick.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Markers.h"

namespace content {

using namespace engine;

void BuildUiScene(SceneObject& scene) {
    MakeMarkerScreen(scene);
    MakeStick(scene);
    AddScreen(scene, "Hud", HUD_ORDER);
}

}  // namespace content
