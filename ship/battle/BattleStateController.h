#pragma once

#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace game {

class SalvoGun;

/// Whether any of the player's guns is in battle. No interstitial advert is shown while one is.
class BattleStateController : public engine::Component {
public:
    // Designer data
    std::vector<engine::Ref<SalvoGun>> _guns;

    /// True when a battle begins, false when it ends.
    static inline engine::RunLocal<engine::Event<bool>> onStartBattle;
    engine::Event<> OnStartBattle;
    engine::Event<> OnStopBattle;

    bool InBattle() const { return _inBattle; }
    void CheckBattle();

private:
    void Created() override;

    bool _inBattle = false;
};

/// Passes the player's battles on to objects of any scene.
class BattleStateListener : public engine::Component {
public:
    engine::Event<> onStartBattle;
    engine::Event<> onStopBattle;

private:
    void Started() override;
};

}  // namespace game
