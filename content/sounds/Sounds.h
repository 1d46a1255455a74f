#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

/// Every sound of the game. All are in one key and are balanced against each other at a volume of 1.
/// Asking for one is free: its samples are made only when a device wants them.
namespace content::sounds {

using Clip = engine::Asset<engine::AudioClip>;

// Seamless loops
Clip HarbourTown();
Clip Tropics();
Clip OpenSea();
Clip ShipEngine();

// Trade
std::vector<Clip> CoinChimes();
/// Something leaves the ship: a coin paid, a container lifted.
Clip Handover();
Clip ContainerThud();

// Progress
Clip CloudWhoosh();
/// A port, a building or a world part is opened.
Clip Fanfare();
/// A level or an upgrade is bought.
Clip LevelUp();
/// A chest or a gift box opens, or an artifact is found.
Clip Treasure();
Clip Crystal();
Clip GateOpening();

// Battle
Clip Cannon();
Clip Splash();
Clip Hit();
Clip Explosion();

// Encounters and the screen
Clip Whale();
Clip Portal();
/// A speech bubble or an offer appears.
Clip Pop();
Clip Click();

}  // namespace content::sounds

namespace content {

/// A source that plays the clip when told to. It falls silent when its object is deactivated.
engine::AudioSource& AddSound(engine::SceneObject& object, sounds::Clip clip, float volume = 1);
/// A source that loops for as long as its object is active.
engine::AudioSource& AddLoop(engine::SceneObject& object, sounds::Clip clip, float volume = 1);
/// A listener for any event, whose sound outlives the object that raised it:
/// `cloud.OnUnlocked.Add(Sounding(sounds::CloudWhoosh()))`.
std::function<void()> Sounding(sounds::Clip clip, float volume = 1);

}  // namespace content
