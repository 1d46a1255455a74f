#pragma once

#include "engine/scene/Component.h"

namespace game {

class CoinsSoundPlayer;

/// Whether and how a listener sounds.
struct Settings {
    bool IsPlay = false;
    int Priority = 128;
    float Volume = 0.2f;
    float Pitch = 1;
};

/// Has the player's ship sound what comes into, and goes out of, a holder on this object.
class SoundListener : public engine::Component {
public:
    // Designer data
    Settings addSettings;
    Settings getSettings;

protected:
    static void Play(void (CoinsSoundPlayer::*sound)(float, float, int), const Settings& settings);
};

/// Listens to a CurrencyHolder.
class CoinsSoundListener : public SoundListener {
    void Started() override;
};

/// Listens to a ContainersManager.
class ContainersManagerSoundListener : public SoundListener {
    void Started() override;
};

}  // namespace game
