/*
 * Connects the events of a holder on the same object to the sounds of the player's ship. Each
 * listener subscribes when it starts, and its handlers pass a CoinsSoundPlayer method and its
 * settings to the shared Play.
 */
#include "presentation/audio/SoundListeners.h"

#include "core/cargo/ContainersManager.h"
#include "core/currency/CurrencyHolder.h"
#include "presentation/audio/CoinsSoundPlayer.h"
#include "ship/units/PlayerUnit.h"

namespace game {

void SoundListener::Play(void (CoinsSoundPlayer::*sound)(float, float, int), const Settings& settings) {
    // The player is looked up at each event, so an event that comes while there is no player unit
    // is silent.
    if (!settings.IsPlay || !PlayerUnit::Instance) return;
    (PlayerUnit::Instance->SoundPlayer().*sound)(settings.Pitch, settings.Volume, settings.Priority);
}

void CoinsSoundListener::Started() {
    auto& holder = Object().Require<CurrencyHolder>();
    holder.OnMoneyAdded.Add(this, [this] { Play(&CoinsSoundPlayer::PlayRandomAddCoinSound, addSettings); });
    holder.OnMoneyGetted.Add(this, [this] { Play(&CoinsSoundPlayer::PlayAddSound, getSettings); });
}

void ContainersManagerSoundListener::Started() {
    auto& manager = Object().Require<ContainersManager>();
    manager.OnContainerPlaced.Add(this, [this] { Play(&CoinsSoundPlayer::PlayGetSound, addSettings); });
    manager.OnContainerGetted.Add(this, [this] { Play(&CoinsSoundPlayer::PlayAddSound, getSettings); });
}

}  // namespace game
