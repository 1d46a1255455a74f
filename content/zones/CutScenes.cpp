/*
 * Builds a camera view inside two nested objects, one governed by the map and one by the upgrade
 * screen. The view needs both of them active as well as its own object.
 */
#include "content/zones/CutScenes.h"

#include "content/ship/CameraRig.h"
#include "presentation/markers/WorldUIHandler.h"
#include "world/map/GlobalMapReactors.h"

namespace content {

using namespace engine;
using namespace game;

VirtualCamera& AddCutSceneView(SceneObject& parent, std::string name, Vec2 focus, float size) {
    // The map and the upgrade screen can be opened meanwhile, and need their own views.
    SceneObject& unlessMap = parent.AddChild("Unless on the map");
    unlessMap.Add<GlobalMapObjectEnabler>().isEnable = false;
    SceneObject& unlessUpgrading = unlessMap.AddChild("Unless upgrading");
    unlessUpgrading.Add<WorldUIObject>();

    auto& view = unlessUpgrading.AddChild(std::move(name)).Add<VirtualCamera>();
    view.Object().SetPosition(AtHeight(focus)).SetRotation(Euler(CAMERA_TILT, 0, 0)).SetActive(false);
    view.follow = view.Object().Parent();
    // Following the parent plus this offset lands on the focus: with the parent at 100 and the
    // focus at 130, the offset is 30.
    view.followOffset = AtHeight(focus) - parent.Position();
    view.lens.orthographicSize = size;
    view.priority = 100;
    view.blendIn = 1.1f;
    return view;
}

}  // namespace content
