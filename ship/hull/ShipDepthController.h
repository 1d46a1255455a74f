#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class ShipWeightHandler;

/// Lets the hull settle in the water as the hold fills.
class ShipDepthController : public engine::Component {
public:
    // Designer data
    engine::Ref<ShipWeightHandler> _weightHandler;
    engine::Ref<engine::SceneObject> _root;
    /// The root's height with a full hold, and with an empty one.
    float _minDepth = 0;
    float _maxDepth = 0;
    float _duration = 0.1f;
    engine::Ease _easeType = engine::Ease::Unset;

private:
    void Created() override;
    void Settle(float weight);

    float _curDepth = 0;
    engine::Tween _depthTween;
};

}  // namespace game
