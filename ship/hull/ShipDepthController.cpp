/*
 * Turns each reported weight into a target height and tweens the root there from wherever it is
 * now.
 */
#include "ship/hull/ShipDepthController.h"

#include "ship/hull/ShipWeightHandler.h"

namespace game {

using namespace engine;

void ShipDepthController::Created() {
    _weightHandler->OnWeightChanged.Add(this, &ShipDepthController::Settle);
}

void ShipDepthController::Settle(float weight) {
    // A heavier ship sits lower: with _maxDepth 2 and _minDepth -4, a weight of 0.5 gives -1.
    _curDepth = _maxDepth - (_maxDepth - _minDepth) * weight;
    // Otherwise the previous tween would go on setting the height too.
    _depthTween.Kill();

    // The ship sails on meanwhile, so only the height is moved.
    SceneObject& root = *_root;
    const auto setHeight = [&root](float height) {
        root.SetLocalPosition(root.LocalPosition() + UP * (height - root.Position().y));
    };
    _depthTween = tween::Value(root, root.Position().y, _curDepth, _duration, setHeight).SetEase(_easeType);
}

}  // namespace game
