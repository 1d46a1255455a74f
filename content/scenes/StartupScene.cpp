/*
 * Builds the first scene: a loading screen, and a loader that is given that screen's root and a
 * list of the world's parts. The list is drawn from the same tables that the other scenes are
 * built from.
 */
#include "content/Palette.h"
#include "content/scenes/Scenes.h"
#include "content/tables/WorldTables.h"
#include "content/widgets/Widgets.h"
#include "core/startup/GameLoader.h"
#include "presentation/screen/Rotator.h"

namespace content {

using namespace engine;

namespace {

SceneObject& MakeLoadingScreen(SceneObject& scene) {
    SceneObject& screen = AddScreen(scene, "LoadingScreen", LOADING_ORDER);
    // Covers the whole screen and takes the touches, so none reach what lies beneath during
    // loading.
    AddBox(screen, "Sea", FILL, palette::DEEP_SEA).blocksTouches = true;
    AddIcon(screen, "logo", {ui::CENTER, {0, 220}, Vec2(560)});
    AddOutlinedLabel(screen, "Tidehaul", {ui::CENTER, {0, -190}, {900, 200}}, 180);
    SceneObject& spinner = AddElement(screen, "Spinner", {ui::BOTTOM, {0, 480}}).Object();
    AddIcon(spinner, "lifebuoy", Sized(130, 130));
    // The rotator turns the parent, and the icon turns with it as its child.
    spinner.Add<game::Rotator>().speed = 240;
    AddLabel(screen, "Loading...", {ui::BOTTOM, {0, 300}, {600, 80}}, 56, palette::FOAM);
    return screen;
}

Asset<game::WorldConstructor> ListParts() {
    game::WorldConstructor world{._worldSize = Tables().geography.bounds.Size()};
    // Parts keep the order of their table rows.
    for (const PartRow& part : Tables().parts) world._worldParts.push_back(part.asset);
    return MakeAsset(std::move(world));
}

}  // namespace

void BuildStartupScene(SceneObject& scene) {
    auto& loader = scene.AddChild("GameLoader").Add<game::GameLoader>();
    loader._loadSceneRoot = MakeLoadingScreen(scene);
    loader._worldConstructor = ListParts();
}

}  // namespace content
