#pragma once

#include <string>

#include "engine/scene/Singleton.h"

namespace engine {
class AudioSource;
struct AudioClip;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class ChangeScaleTween;
class CoinsAnimation;
class ImageFillAmountTween;
class MoveAnchoredTween;
class PushScaleTween;
class TextMeshUGUIAlphaTween;
class WorldPartOpenProcessHolder;

/// The bar that shows how much of a world part is open after each cloud, and pays the part's reward when it is full.
/// A reward whose showing is cut short is credited at once.
class WorldOpenProgressbarUI : public engine::Component {
public:
    static inline engine::Singleton<WorldOpenProgressbarUI> Instance;

    // Designer data
    engine::Ref<engine::SceneObject> _mainRootObject;
    engine::Ref<ChangeScaleTween> _mainAnimationTween;
    engine::Ref<PushScaleTween> _pushScaleTween;
    /// The back one runs ahead of the main one.
    engine::Ref<ImageFillAmountTween> _progressBackSlider;
    engine::Ref<ImageFillAmountTween> _progressMainSlider;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::SceneObject> _coinsRootObject;
    engine::Ref<engine::ui::Text> _addedCoinsText;
    /// Where the burst starts.
    engine::Ref<engine::SceneObject> _coinPosition;
    engine::Ref<MoveAnchoredTween> _moveCoinsTextTween;
    engine::Ref<TextMeshUGUIAlphaTween> _textAlphaTween;
    std::string _coinIconCode;
    float _delayBeforeHideCoins = 0;
    float _delayBeforeHide = 0;
    engine::Ref<engine::AudioSource> _audioEffectSource;
    engine::Asset<engine::AudioClip> _fullEffect;
    engine::Asset<engine::AudioClip> _baseEffect;
    /// The game's one burst, when not set.
    engine::Ref<CoinsAnimation> _coinsAnimation;

    void ShowProgressbarRequest(WorldPartOpenProcessHolder& holder);
    void ShowAddedMoneyRequest(WorldPartOpenProcessHolder& holder);
    void ChangeProgressbarState(bool isShown);
    /// A world part's reward has been earned and is not yet credited.
    bool OwesReward() const { return bool(_unpaidPart); }

private:
    void Created() override;
    /// Not while flights land: the last coin to land may be what completes a part.
    void FocusChanged(bool hasFocus) override;
    engine::Routine ShowProgress(engine::Ref<WorldPartOpenProcessHolder> holder);
    engine::Routine ShowReward(engine::Ref<WorldPartOpenProcessHolder> holder);
    void OpenBar(const WorldPartOpenProcessHolder& holder);
    /// Settles any other part's reward first.
    void OweRewardOf(engine::Ref<WorldPartOpenProcessHolder> holder);
    CoinsAnimation& Burst();

    float _targetFillAmount = 0;
    /// The part whose reward has been earned but not yet handed to the burst.
    engine::Ref<WorldPartOpenProcessHolder> _unpaidPart;
    engine::RoutineHandle _progressRoutine;
    engine::RoutineHandle _rewardRoutine;
};

}  // namespace game
