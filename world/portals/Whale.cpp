/*
 * Walks the player through a chain of whale spots, of which only the current one is active. A spot
 * raises OnEntered some time after the ship has come by, and WhaleLogic then stores the next index
 * and shows that spot.
 */
#include "world/portals/Whale.h"

#include "core/save/GameSaver.h"
#include "core/zones/PlayerTrigger.h"

namespace game {

using namespace engine;

void Whale::Created() {
    _playerTrigger->OnTriggerEnterEvent.Add(this, &Whale::OnEnter);
}

void Whale::OnEnter() {
    if (!_invokeRoutine.IsRunning()) _invokeRoutine = Run(AwaitDive());
}

Routine Whale::AwaitDive() {
    co_await Seconds(_delayBeforeDisable);
    // The flag is read only after the delay, so a dive that began and ended during the delay does
    // not count.
    co_await Until([this] { return _needToDisable; });
    OnEntered.Raise();
}

void WhaleLogic::Created() {
    _whalePoints = Object().GetAllInChildren<Whale>();
    for (const auto& whale : _whalePoints) {
        whale->Object().SetActive(false);
        whale->OnEntered.Add(this, &WhaleLogic::OnWhaleTriggered);
    }
    _curWhale = std::max(GameSaver::Save().WhaleID, 0);
    ShowCurrent(true);
}

void WhaleLogic::OnWhaleTriggered() {
    // ShowCurrent works on _curWhale, so the old spot has to be hidden before the index moves on.
    ShowCurrent(false);
    GameSaver::Save().WhaleID = ++_curWhale;
    GameSaver::SaveChanged();
    ShowCurrent(true);
}

void WhaleLogic::ShowCurrent(bool isShown) const {
    // Past the last spot nothing is shown: with 3 spots, index 3 matches none.
    if (_curWhale < std::ssize(_whalePoints)) _whalePoints[std::size_t(_curWhale)]->Object().SetActive(isShown);
}

}  // namespace game
