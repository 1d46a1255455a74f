/*
 * Records that the player has been asked for a rating, raises the event that opens the window, and
 * opens the store page.
 */
#include "offers/rating/RateApplicationLogic.h"

#include "core/save/GameSaver.h"
#include "engine/base/Log.h"
#include "engine/system/Application.h"

namespace game {

using namespace engine;

void RateApplicationLogic::ShowRateUsWindow() {
    Log::Info("Sending show window event from logic");
    // Saved before the event is raised, so the request counts as made whatever the listeners do.
    MarkAsShown();
    OnNeedToShowWindowAndroid->Raise();
}

void RateApplicationLogic::OpenAppStorePage() {
    const std::string link = "market://details?id=" + Application->identifier;
    if (!Application->openUrl(link)) Log::Info("Nothing on this system opens {}", link);
}

void RateApplicationLogic::MarkAsShown() {
    GameSaver::Save().RateUsWasShowed = true;
    GameSaver::SaveChanged();
}

}  // namespace game
