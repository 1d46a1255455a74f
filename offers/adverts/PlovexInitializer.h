#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Starts the publisher's SDK, and shows the banner once it is ready.
class PlovexInitializer : public engine::Component {
private:
    void Created() override;
    void Started() override;
    void OnReady();
};

}  // namespace game
