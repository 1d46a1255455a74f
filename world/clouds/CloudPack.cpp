/*
 * Carries a cloud from not payable through payable to unlocked. The resource loader's completion
 * event calls Unlock, which raises OnUnlocked and enables the successors; a saver instead restores
 * an opened cloud through SilentUnlock and then calls Initialize. A cloud can also follow a gate
 * cloud, and FollowGate waits for that gate's restored state before deciding whether this one is
 * payable. SetPayable is the shared switch and ignores clouds that are already open.
 */
#include "world/clouds/CloudPack.h"

#include "core/currency/CurrencyHolder.h"
#include "core/loaders/ResourceLoader.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/startup/GameStateController.h"
#include "world/clouds/CloudEffects.h"
#include "world/clouds/CloudsSaver.h"

namespace game {

using namespace engine;

CloudPack* CloudPack::Find(std::string_view name) {
    const SceneObject* object = SceneObject::Find(name);
    return object ? object->Get<CloudPack>() : nullptr;
}

void CloudPack::Initialize(CloudsSaver& saver) {
    if (_isInitialized) return;
    _currentSaver = saver;
    _isInitialized = true;
    OnCloudInitialized.Raise();
}

void CloudPack::SetLoadedMoney(int amount) {
    _moneyHolder->ForceSetMoney(amount);
    _resourceLoader->SetCurrentCount(amount);
}

void CloudPack::SetTargetMoneyCount(int target) {
    _unlockCost = target;
    _resourceLoader->SetTargetCount(target);
}

void CloudPack::EnablePack() {
    if (CanBeEnabled) SetPayable(true);
}

void CloudPack::DisablePack() {
    SetPayable(false);
}

void CloudPack::Unlock() {
    _resourceLoader->Object().SetActive(false);
    // Set before the event, so listeners see the cloud as open.
    _isUnlocked = true;
    OnUnlocked.Raise(*this);
    AnalyticEventsSender::OnCloudUnlocked(Object().Name());
    EnableSuccessors();

    const Vec3 place = _visualRoot->Position();
    if (CloudDisolveEffect::Instance) {
        CloudDisolveEffect::Instance->PlayEffect(place, Object().Rotation(), *_cloudMainShape);
    }
    HideAndLetShipsIn();
    if (_explosionEffect) _explosionEffect->PlayEffect(place);
}

void CloudPack::SilentUnlock() {
    EnableSuccessors();
    _resourceLoader->Object().SetActive(false);
    HideAndLetShipsIn();
    _isUnlocked = true;
    // Cleared before the event, so a listener that asks TriggerCamera gets false for a restored
    // cloud.
    _triggerCamera = false;
    OnUnlocked.Raise(*this);
}

void CloudPack::SetList(const std::vector<Ref<SceneObject>>& objects, bool state) {
    for (const auto& object : objects) object->SetActive(state);
}

void CloudPack::Created() {
    _resourceLoader->OnResourcesLoaded.Add(this, &CloudPack::Unlock);
    // Kept apart because SetTargetMoneyCount overwrites _unlockCost, and the saver stores a target
    // only if it differs from the designed one.
    _designedCost = _unlockCost;
    _resourceLoader->SetTargetCount(_unlockCost);
    for (const auto& next : _nextCloudsForUnlock) {
        if (next) next->DisablePack();
    }
}

void CloudPack::Started() {
    RunToCompletion([this] { return FollowGate(); });
}

Routine CloudPack::FollowGate() {
    if (!_unlockingCloudName.empty()) {
        co_await Until(GameStateController::IsGameLoadCompletedFully);
        _unlockingCloudFromOtherScene = Find(_unlockingCloudName);
    }

    if (!_unlockingCloudFromOtherScene) {
        // Without a gate, the saved state must be in first: a cloud restored as open takes no
        // explosion effect.
        co_await Until([this] { return _isInitialized; });
        if (!_isUnlocked) _explosionEffect = CloudExplosionEffect::Instance.Get();
        co_return;
    }

    CloudPack& gate = *_unlockingCloudFromOtherScene;
    // Until its saver has run, a gate that was opened in an earlier session still reads as locked.
    if (!gate.IsInitialized()) co_await Until([this] { return _unlockingCloudFromOtherScene->IsInitialized(); });
    if (gate.IsUnlocked()) {
        EnablePack();
    } else {
        DisablePack();
        gate.OnUnlocked.Add(this, &CloudPack::EnableByCloud);
    }
}

void CloudPack::SetPayable(bool isPayable) {
    // Keeps a late enable from bringing back the pay zone of an open cloud.
    if (_isUnlocked) return;
    _isReadyForUnlock = isPayable;
    _resourceLoader->Object().SetActive(isPayable);
    SetList(_objectsForEnableFromOtherCloud, isPayable);
}

void CloudPack::EnableSuccessors() {
    for (const auto& next : _nextCloudsForUnlock) {
        if (next) next->EnablePack();
    }
}

void CloudPack::HideAndLetShipsIn() {
    _visualRoot->SetActive(false);
    _collidersRoot->SetActive(false);
}

}  // namespace game
