#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class SpecialObjectSaver;

/// Shows a buy zone for special cargo between two one-shot steps. It decides once, at its start.
class SpecialCargoBuyZoneLogic : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SceneObject> _buyZone;
    /// The step that this zone is for.
    engine::Ref<SpecialObjectSaver> _currentSaver;
    /// The step that makes special cargo available.
    engine::Ref<SpecialObjectSaver> _specialCargoSaver;

    engine::Event<> OnCompletedActivation;

private:
    void Started() override;
    engine::Routine Decide();
};

}  // namespace game
