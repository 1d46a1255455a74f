/*
 * Assembles the interface on several screens, with the hud as the common parent for much of it.
 * The order of calls follows the data: the counters and the upgrade screen return handles that
 * later calls need, so those two have to be made before their users.
 */
#include "content/battle/BattleNotices.h"
#include "content/hud/Counters.h"
#include "content/hud/UpgradeScreen.h"
#include "content/offers/OfferScreens.h"
#include "content/quest/Encounters.h"
#include "content/quest/MapView.h"
#include "content/quest/Tutorial.h"
#include "content/rewards/RewardScreens.h"
#include "content/scenes/Scenes.h"
#include "content/screens/Curtains.h"
#include "content/screens/DeveloperPanel.h"
#include "content/screens/RatingWindow.h"
#include "content/screens/SettingsWindow.h"
#include "content/ship/Stick.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Markers.h"

namespace content {

using namespace engine;

void BuildUiScene(SceneObject& scene) {
    AddOfferMarkers(MakeMarkerScreen(scene));
    MakeStick(scene);
    SceneObject& hud = AddScreen(scene, "Hud", HUD_ORDER);
    const Counters counters = AddCounters(hud);
    AddProfitLabel(hud);
    // The pointer, the map, the prompts and the free upgrades below all take something from this
    // result.
    const UpgradeScreen upgrades = AddUpgradeScreen(scene, hud, *counters.cargo);
    MakeUpgradePointer(hud, upgrades);
    MakeMap(scene, hud, *upgrades.battleEvents);
    MakeArrivalCards(hud);
    MakeRewardScreens(scene, *counters.coinIcon);
    AddBattleNotices(hud);
    AddNoCoinsPrompts(hud, *upgrades.screen);
    AddFreeUpgrades(*upgrades.screen);
    MakeRatingWindow(scene);
    // The panel is built first, as an argument, because the settings window needs the activator it
    // returns.
    MakeSettings(scene, hud, MakeDeveloperPanel(scene));
    MakeCurtains(scene);
}

}  // namespace content
