#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerTrigger;

/// One spot of the whale chain. It counts as met once the ship has come by and the whale has dived.
class Whale : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerTrigger> _playerTrigger;
    float _delayBeforeDisable = 0;

    engine::Event<> OnEntered;

    /// The whale is under water, so that the spot can go unnoticed.
    void StartDisabling() { _needToDisable = true; }
    void StopDisabling() { _needToDisable = false; }

private:
    void Created() override;
    void OnEnter();
    engine::Routine AwaitDive();

    engine::RoutineHandle _invokeRoutine;
    bool _needToDisable = false;
};

/// Shows the whale spots below it one at a time, and remembers how far the player has come.
class WhaleLogic : public engine::Component {
private:
    void Created() override;
    void OnWhaleTriggered();
    void ShowCurrent(bool isShown) const;

    std::vector<engine::Ref<Whale>> _whalePoints;
    int _curWhale = 0;
};

}  // namespace game
