#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

class CameraController;
class CurrencyHolder;
class PlayerMoveController;
class PlayerUnit;
class ScaleLoopTween;
class UpgradeButton;
class UpgradeSystem;

/// The upgrade screen. While it is open the ship stands still in its own view, trade waits and markers are hidden.
class UpgradeSystemUI : public engine::Component {
public:
    static inline engine::Singleton<UpgradeSystemUI> Instance;

    // Designer data
    /// The pulse of the button that opens the screen.
    engine::Ref<ScaleLoopTween> _upgradeMenuButtonScaleTween;
    std::vector<engine::Ref<UpgradeButton>> _upgradeButtons;

    engine::Event<> OnScreenEnable;
    /// Also raised once at the end of the set-up.
    engine::Event<> OnScreenDisable;

    ScaleLoopTween& UpgradeMenuButtonTween() const { return *_upgradeMenuButtonScaleTween; }
    const std::vector<engine::Ref<UpgradeButton>>& UpgradeButtons() const { return _upgradeButtons; }
    bool IsEnable() const { return _enabled; }
    bool IsInit() const { return _isInitializing; }

    /// Ignored until the set-up has finished.
    void EnableScreen();
    void DisableScreen();

private:
    void Created() override { Instance.Claim(*this); }
    void Started() override;
    engine::Routine SetUp();

    engine::Ref<PlayerUnit> _playerUnit;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<UpgradeSystem> _playerUpgradeSystem;
    engine::Ref<CurrencyHolder> _playerMoneyHolder;
    engine::Ref<PlayerMoveController> _playerMoveController;
    bool _enabled = false;
    bool _isInitializing = false;
};

}  // namespace game
