#pragma once

#include "core/currency/CurrencyType.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class CurrencyHolder;
class MoveAnchoredTween;
class TextMeshAlphaTween;
class UpgradeSystemUI;

/// Base of the prompts that answer an empty wallet, unless money was still on its way.
class AbstractNoCurrencyView : public engine::Component {
public:
    // Designer data
    CurrencyType currencyType = CurrencyType::Coin;
    /// The balance must stay the same for this long.
    float delay = 1;

protected:
    void Started() override;
    /// The player could not pay for a container, although the hold has room.
    virtual void OnCurrencyIsOverFromContainers() = 0;
    /// The player ran out in a pay zone.
    virtual void OnCurrencyIsOverFromClouds() = 0;

    engine::Ref<CurrencyHolder> holder;

private:
    using Prompt = void (AbstractNoCurrencyView::*)();

    engine::Routine AwaitWallet();
    void OnCurrencyIsOverFromContainers(CurrencyType type);
    void OnCurrencyIsOverFromClouds(CurrencyType type);
    bool IsListeningFor(CurrencyType type) const { return type == currencyType && !_waitRoutine.IsRunning(); }
    engine::Routine PromptIfUnchanged(Prompt prompt);

    engine::RoutineHandle _waitRoutine;
};

/// A button that slides in to offer money for a video, until the player gets some in any way.
class NoCurrencyButtonView : public AbstractNoCurrencyView {
public:
    // Designer data
    int reward = 1000;
    engine::Ref<UpgradeSystemUI> uiSystem;
    engine::Ref<engine::ui::Text> costText;
    /// Forward slides it in.
    engine::Ref<MoveAnchoredTween> enableTween;

    void Show();
    void Close();

private:
    void Created() override;
    void OnCurrencyIsOverFromContainers() override {}
    void OnCurrencyIsOverFromClouds() override;

    void OnEnableUI();
    void OnDisableUI();
    void OnMapStateChange(bool isEnable) { isEnable ? OnEnableUI() : OnDisableUI(); }
    void OnButtonClick();
    void OnRvClosed(bool isSuccess);
    void OnMoneyAdded(int value);

    engine::Ref<engine::ui::Button> btn;
    /// Outlasts the upgrade screen and the map, for which the button makes way.
    bool isNeedToShow = false;
    bool isShowing = false;
};

/// A text that fades in and floats away.
class NoCurrencyTextView : public AbstractNoCurrencyView {
public:
    // Designer data
    engine::Ref<TextMeshAlphaTween> enableTween;
    /// Follows the fade-in.
    engine::Ref<TextMeshAlphaTween> animationTween;
    engine::Ref<MoveAnchoredTween> moveTween;

private:
    void Created() override;
    void OnCurrencyIsOverFromContainers() override;
    void OnCurrencyIsOverFromClouds() override { OnCurrencyIsOverFromContainers(); }
    engine::Routine Animate();

    engine::Ref<engine::ui::Text> text;
    engine::RoutineHandle _animationRoutine;
};

}  // namespace game
