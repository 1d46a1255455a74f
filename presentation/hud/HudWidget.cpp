/*
 * Waits until the game has fully loaded and a ship exists, then hands that ship to the derived
 * widget's Bind.
 */
#include "presentation/hud/HudWidget.h"

#include "core/startup/GameStateController.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void HudWidget::Started() {
    RunToCompletion([this] { return AwaitShip(); });
}

Routine HudWidget::AwaitShip() {
    co_await Until([] { return GameStateController::IsGameLoadCompletedFully() && PlayerUnit::Exists(); });
    Bind(*PlayerUnit::Instance);
}

}  // namespace game
