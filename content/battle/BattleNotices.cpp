/*
 * Adds two notices to the HUD, each driven by a listener. The battle listener scales a badge in
 * and out as fighting starts and stops. The death listener waits, then switches a bare cue object
 * on, and the cue's enabling is the event that the announcement hangs on.
 */
#include "content/battle/BattleNotices.h"

#include "content/battle/Sinking.h"
#include "content/widgets/Announcement.h"
#include "content/widgets/Widgets.h"
#include "presentation/behaviours/Relays.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "ship/battle/BattleStateController.h"
#include "ship/death/PlayerDeathEvents.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// It sits between the buttons that a battle takes away.
void AddBattleBadge(SceneObject& hud) {
    const Box place{ui::BOTTOM, {0, BANNER_HEIGHT + MARGIN + 30}, {400, 124}};
    SceneObject& holder = AddElement(hud, "Battle", place).Object();
    ui::Image& pill = AddBox(holder, "Badge", FILL, palette::INK, place.size.y);
    pill.borderWidth = 8;
    pill.borderColor = palette::RED;

    // The badge starts switched off. Its listener therefore sits on the holder, which stays on
    // between battles.
    SceneObject& badge = pill.Object().SetActive(false);
    AddIcon(badge, "pirates", {ui::LEFT, {38, 0}, {84, 84}});
    AddLabel(badge, "Pirates!", {ui::RIGHT_EDGE, {-36, 0}, {230, 90}}, 60, palette::PAPER);

    auto& pop = badge.Add<EnableObjectByScaleTween>();
    pop._duration = 0.3f;
    pop._easingTypeOnEnable = Ease::OutBack;
    auto& battle = holder.Add<BattleStateListener>();
    battle.onStartBattle.Add(&pop, &EnableObjectByScaleTween::EnableObject);
    battle.onStopBattle.Add(&pop, &EnableObjectByScaleTween::DisableObject);
}

void AddRescueNotice(SceneObject& hud) {
    // The cue shows nothing itself: it only turns being enabled into an event.
    SceneObject& cue = hud.AddChild("Rescued").SetActive(false);
    Event<>& rescued = cue.Add<OnEnabledEventSender>().OnEnabled;
    AddAnnouncement(hud, rescued, "Rescued! Cargo saved");

    auto& sinking = hud.Add<PlayerDeathListener>();
    // One second longer than the sinking, so that the words follow it and do not cover it.
    sinking.delay = SINKING_SECONDS + 1;
    // On and at once off again, ready for the next time.
    sinking.enableObjects = sinking.disableObjects = {cue};
}

}  // namespace

void AddBattleNotices(SceneObject& hud) {
    AddBattleBadge(hud);
    AddRescueNotice(hud);
}

}  // namespace content
