/*
 * Drops one coin box at this object when coins run out while the ship is at the cloud's pay zone.
 * The trigger decides when to listen to the game-wide event, and wasSpawned, which is not saved,
 * limits it to one box.
 */
#include "offers/coins/NoMoneyBoxSpawner.h"

#include "core/currency/CurrencyZones.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/coins/NoMoneyBoxLogic.h"
#include "world/clouds/CloudPack.h"

namespace game {

void NoMoneyBoxSpawner::Started() {
    cloud = Object().GetInParents<CloudPack>();
    playerTrigger->OnTriggerEnterEvent.Add(this, &NoMoneyBoxSpawner::OnPlayerEnter);
    playerTrigger->OnTriggerExitEvent.Add(this, &NoMoneyBoxSpawner::OnPlayerExit);
}

void NoMoneyBoxSpawner::OnPlayerEnter(PlayerUnit&) {
    GetCurrencyZone::OnCurrencyIsOver->Add(this, &NoMoneyBoxSpawner::OnCurrencyIsOver);
}

void NoMoneyBoxSpawner::OnPlayerExit(PlayerUnit&) {
    GetCurrencyZone::OnCurrencyIsOver->Remove(this, &NoMoneyBoxSpawner::OnCurrencyIsOver);
}

void NoMoneyBoxSpawner::OnCurrencyIsOver(CurrencyType type) {
    // A pay zone that closes under the ship raises no exit, so this goes on hearing of other clouds.
    if (type != CurrencyType::Coin || wasSpawned || !playerTrigger->Object().IsActive()) return;

    NoMoneyBoxLogic& box = boxTemplate.Instantiate(Object().Position(), Object().Rotation(), Object());
    // With a price of 500 and a multiplier of 2 the box holds 1000. This call also gets the box
    // its button, so a box must not be left without it.
    box.SetCoinsCount(multiplyCost * float(cloud->UnlockCost()));
    wasSpawned = true;
    OnBoxSpawn.Raise();
}

}  // namespace game
