/*
 * Wires an event to a text card that scales in when the event is raised, and to a timer that hides
 * it after 3 seconds.
 */
#include "content/widgets/Announcement.h"

#include "content/widgets/Widgets.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/SpecialTweens.h"

namespace content {

using namespace engine;
using namespace game;

void AddAnnouncement(SceneObject& hud, Event<>& occasion, std::string text) {
    SceneObject& holder = AddElement(hud, "Announcement", {ui::TOP, {0, -520}, {1000, 130}}).Object();
    auto& card =
        AddOutlinedLabel(holder, std::move(text), FILL, 92).Object().SetActive(false).Add<EnableObjectByScaleTween>();
    card._duration = 0.4f;
    // Sits on the holder, which stays active, since the card is switched off between showings.
    auto& timer = holder.Add<DelayTween>();
    timer._duration = 3;
    timer.OnTimeEnd.Add(&card, &EnableObjectByScaleTween::DisableObject);
    occasion.Add(&card, &EnableObjectByScaleTween::EnableObject);
    occasion.Add(&timer, &DelayTween::StartTimer);
}

}  // namespace content
