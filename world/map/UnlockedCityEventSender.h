#pragma once

#include "engine/scene/Component.h"

namespace game {

/// On a port's object: counts the port as an unlocked city when its cloud is paid.
class UnlockedCityEventSender : public engine::Component {
private:
    void Started() override;
    engine::Routine FollowCloud();
    void SendUnlcokedCityEvent() const;
};

}  // namespace game
