/*
 * Drives bounce and scale effects from the events of the UpgradableObject on the same scene
 * object. A payment bounces the collected effects; a new level aims the scale tween again and
 * bounces the root.
 */
#include "core/levels/UpgradableObjectVFX.h"

#include "core/levels/UpgradableObject.h"
#include "presentation/tweens/BounceEffects.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void UpgradableObjectVFX::Created() {
    _upgradableObject = Object().Get<UpgradableObject>();
    _vfxComponents = _vfxRoot->GetAllInChildren<BounceEffect>();
    _upgradableObject->OnResourceCountChanged.Add(this, &UpgradableObjectVFX::PlayBounce);
    _upgradableObject->OnLevelUpgraded.Add(this, &UpgradableObjectVFX::ChangeRootScale);
}

void UpgradableObjectVFX::Started() {
    RunToCompletion([this] { return ShowLoadedLevel(); });
}

Routine UpgradableObjectVFX::ShowLoadedLevel() {
    // The level index is read only after this wait, so that the scale fits the loaded level.
    co_await Until([this] { return _upgradableObject->IsInitialized(); });
    ChangeRootScale();
}

void UpgradableObjectVFX::PlayBounce() {
    for (const Ref<BounceEffect>& effect : _vfxComponents) effect->Bounce();
}

void UpgradableObjectVFX::ChangeRootScale() {
    _rootScaleChanger->_startScale = _modelRoot->LocalScale();
    // With the default delta of 0.01, level index 3 aims at 1.03, and index 0 at 1.
    _rootScaleChanger->_targetScale = Vec3(1 + _scaleChangeDelta * float(_upgradableObject->CurrentLevelIndex()));
    _rootLvlUpBounce->Bounce();
}

}  // namespace game
