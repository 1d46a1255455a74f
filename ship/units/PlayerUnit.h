/*
 * Gathers the parts of the player's ship in one component, so that other code needs only the unit
 * to reach the money, the hull, the cargo or the upgrades. The parts are set as designer data and
 * handed out by const accessors as references. The move controller is the exception: it is cast on
 * request and may come back empty. The unit registers itself in a static singleton when it is
 * created, and code that may run earlier has to wait on Exists.
 */
#pragma once

#include "engine/scene/Singleton.h"
#include "ship/units/BaseUnit.h"

namespace game {

class ArtifactsManager;
class CoinsSoundPlayer;
class ContainersManager;
class CurrencyHolder;
class CurrencyObjectsHolder;
class MoveableObjectHolder;
class ObjectsMover;
class PlayerArrowHandler;
class PlayerCameraController;
class PlayerCurrencyWallet;
class PlayerMoveController;
class ProfitController;
class SalvoGun;
class ShipResizer;
class ShipWeightHandler;
class ShowInterstitialOnIdleState;
class SpecialCargoManager;
class UpgradeSystem;

/// The hub of the player's ship, through which the whole game finds it.
class PlayerUnit : public BaseUnit {
public:
    // Inline, so the header alone defines the one instance that the whole program shares. It is
    // empty until Created has run.
    static inline engine::Singleton<PlayerUnit> Instance;

    // Designer data
    engine::Ref<ContainersManager> _containerManager;
    // The game:: is needed where an accessor below has the same name as its type: inside the class
    // the bare name would mean the method. ContainersManager does without it, because its accessor
    // is called ContainerManager.
    engine::Ref<game::SpecialCargoManager> _specialCargoManager;
    engine::Ref<PlayerCameraController> _cameraController;
    engine::Ref<game::ObjectsMover> _objectsMover;
    engine::Ref<game::ShipResizer> _shipResizer;
    engine::Ref<CurrencyHolder> _moneyHolder;
    engine::Ref<CurrencyObjectsHolder> _coinObjectsHolder;
    engine::Ref<CurrencyHolder> _crystalsHolder;
    engine::Ref<CurrencyObjectsHolder> _crystalObjectsHolder;
    engine::Ref<MoveableObjectHolder> _simpleMoveableObjectsHolder;
    engine::Ref<game::PlayerCurrencyWallet> _playerCurrencyWallet;
    engine::Ref<game::UpgradeSystem> _upgradeSystem;
    engine::Ref<game::PlayerArrowHandler> _playerArrowHandler;
    engine::Ref<game::ShipWeightHandler> _shipWeightHandler;
    engine::Ref<game::ArtifactsManager> _artifactsManager;
    engine::Ref<game::ProfitController> _profitController;
    engine::Ref<CoinsSoundPlayer> _soundPlayer;
    engine::Ref<ShowInterstitialOnIdleState> _interstitialOnIdleState;
    engine::Ref<SalvoGun> _playerGun;

    // The accessors return references, so a caller has no empty value to test for. The field
    // behind an accessor must be set before it is used.
    ContainersManager& ContainerManager() const { return *_containerManager; }
    game::SpecialCargoManager& SpecialCargoManager() const { return *_specialCargoManager; }
    PlayerCameraController& CameraController() const { return *_cameraController; }
    game::ObjectsMover& ObjectsMover() const { return *_objectsMover; }
    game::ShipResizer& ShipResizer() const { return *_shipResizer; }
    CurrencyHolder& MoneyHolder() const { return *_moneyHolder; }
    CurrencyObjectsHolder& CoinObjectsHolder() const { return *_coinObjectsHolder; }
    CurrencyHolder& CrystalsHolder() const { return *_crystalsHolder; }
    CurrencyObjectsHolder& CrystalObjectsHolder() const { return *_crystalObjectsHolder; }
    MoveableObjectHolder& SimpleMoveableObjectsHolder() const { return *_simpleMoveableObjectsHolder; }
    game::PlayerCurrencyWallet& PlayerCurrencyWallet() const { return *_playerCurrencyWallet; }
    game::UpgradeSystem& UpgradeSystem() const { return *_upgradeSystem; }
    game::PlayerArrowHandler& PlayerArrowHandler() const { return *_playerArrowHandler; }
    game::ShipWeightHandler& ShipWeightHandler() const { return *_shipWeightHandler; }
    game::ArtifactsManager& ArtifactsManager() const { return *_artifactsManager; }
    game::ProfitController& ProfitController() const { return *_profitController; }
    CoinsSoundPlayer& SoundPlayer() const { return *_soundPlayer; }
    ShowInterstitialOnIdleState& InterstitialOnIdleState() const { return *_interstitialOnIdleState; }
    SalvoGun& PlayerGun() const { return *_playerGun; }
    /// Empty when the move controller is of another kind.
    engine::Ref<game::PlayerMoveController> PlayerMoveController() const;

    /// For routines to wait on: `co_await Until(PlayerUnit::Exists)`.
    static bool Exists() { return bool(Instance); }

private:
    // From here on Exists returns true and waiting routines can go on.
    void Created() override { Instance.Claim(*this); }
};

}  // namespace game
