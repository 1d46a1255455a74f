#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class OutlineRenderer;
}

namespace game {

class CloudExplosionEffect;
class CloudsSaver;
class CurrencyHolder;
class ResourceLoader;

/// A bank of cloud that hides a region of the sea, and all that stands in it, until its price is paid.
/// It is not yet payable, then payable once the cloud before it has opened, then unlocked for good.
class CloudPack : public engine::Component {
public:
    // Designer data
    /// Keys its record in the save; unique in the whole game.
    int ID = -1;
    /// The cloud of another world part that must open first.
    std::string _unlockingCloudName;
    engine::Ref<engine::SceneObject> _cloudLogicObject;
    /// The pay zone is on or below its object.
    engine::Ref<game::ResourceLoader> _resourceLoader;
    engine::Ref<CurrencyHolder> _moneyHolder;
    engine::Ref<engine::SceneObject> _collidersRoot;
    engine::Ref<engine::SceneObject> _visualRoot;
    engine::Ref<engine::OutlineRenderer> _cloudMainShape;
    int _unlockCost = 0;
    std::vector<engine::Ref<CloudPack>> _nextCloudsForUnlock;
    /// Only for look-ups: these clouds make themselves payable.
    std::vector<std::string> _nextCloudsForUnlockFromOtherScene;
    /// Shown once the cloud is payable.
    std::vector<engine::Ref<engine::SceneObject>> _objectsForEnableFromOtherCloud;
    /// Counts towards the opening of its world part.
    bool _isProgress = true;

    /// Its place in a CloudBigPack.
    int PackIndex = 0;
    bool CanBeEnabled = true;
    /// Set by a port that stands under it.
    bool HasPort = false;

    /// Also raised when the cloud is restored as open.
    engine::Event<CloudPack&> OnUnlocked;
    engine::Event<> OnCloudInitialized;

    /// Its saver has restored it.
    bool IsInitialized() const { return _isInitialized; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsReadyForUnlock() const { return _isReadyForUnlock; }
    /// False after a silent unlock, which gets no cut-scene.
    bool TriggerCamera() const { return _triggerCamera; }
    engine::Ref<CloudsSaver> CurrentSaver() const { return _currentSaver; }

    int UnlockCost() const { return _unlockCost; }
    /// The price it was made with, before any golden chest raised it.
    int DesignedCost() const { return _designedCost; }
    bool IsProgress() const { return _isProgress; }
    engine::Ref<engine::SceneObject> CloudLogicObject() const { return _cloudLogicObject; }
    CurrencyHolder& MoneyHolder() const { return *_moneyHolder; }
    game::ResourceLoader& ResourceLoader() const { return *_resourceLoader; }
    const std::vector<engine::Ref<CloudPack>>& NextCloudsForUnlock() const { return _nextCloudsForUnlock; }
    const std::vector<std::string>& NextCloudsForUnlockFromOtherScene() const {
        return _nextCloudsForUnlockFromOtherScene;
    }

    /// The cloud with that object name in any scene, or null.
    static CloudPack* Find(std::string_view name);

    void Initialize(CloudsSaver& saver);
    /// Restores a partial payment.
    void SetLoadedMoney(int amount);
    void SetTargetMoneyCount(int target);

    void EnablePack();
    void DisablePack();
    void EnableByCloud(CloudPack&) { EnablePack(); }
    void Unlock();
    /// Opens it without effects or a log line.
    void SilentUnlock();

    static void SetList(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool state);

private:
    void Created() override;
    void Started() override;
    engine::Routine FollowGate();
    void SetPayable(bool isPayable);
    void EnableSuccessors();
    void HideAndLetShipsIn();

    engine::Ref<CloudPack> _unlockingCloudFromOtherScene;
    engine::Ref<CloudExplosionEffect> _explosionEffect;
    engine::Ref<CloudsSaver> _currentSaver;
    int _designedCost = 0;
    bool _isInitialized = false;
    bool _isUnlocked = false;
    bool _isReadyForUnlock = true;
    bool _triggerCamera = true;
};

}  // namespace game
