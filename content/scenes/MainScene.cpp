/*
 * Builds the scene of shared services: sound, object pools, continents, cloud services and
 * adverts. The camera rig and the player's ship are made here too and handed to their installers.
 */
#include "content/adverts/Adverts.h"
#include "content/battle/ShipEffects.h"
#include "content/cargo/Containers.h"
#include "content/cargo/Currency.h"
#include "content/clouds/Clouds.h"
#include "content/quest/Quest.h"
#include "content/scenes/Scenes.h"
#include "content/screens/DeveloperPanel.h"
#include "content/ship/CameraRig.h"
#include "content/ship/PlayerShip.h"
#include "content/sounds/Soundscape.h"
#include "ship/units/PlayerInstaller.h"

namespace content {

using namespace engine;

void BuildMainScene(SceneObject& scene) {
    MakeSoundscape(scene);
    // Part scenes enter their objects here later through JoinHiderGroups, so the groups have to
    // exist before a part is built.
    MakeHiderGroups(scene);
    MakeShipEffectPools(scene.AddChild("Ship Effects"));
    SceneObject& managers = scene.AddChild("Managers");
    AddContainerPool(managers);
    AddCurrencyPool(managers);
    AddContinents(managers);
    AddCloudServices(scene);
    SceneObject& installers = scene.AddChild("Installers");
    installers.Add<game::MainCameraInstaller>()._cameraController = CameraRig();
    installers.Add<game::PlayerInstaller>()._playerUnit = PlayerShip();
    AddAdverts(scene);
}

}  // namespace content
