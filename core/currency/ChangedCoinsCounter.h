#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class CurrencyHolder;
class PushScaleTween;
class TextMeshAlphaTween;

/// A floating label with what has just been gained or spent. Changes of one sign add up until it has faded.
class ChangedCoinsCounter : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Text> _coinsCountText;
    engine::Ref<TextMeshAlphaTween> _enableTween;
    engine::Ref<TextMeshAlphaTween> _disableTween;
    engine::Ref<PushScaleTween> _pushTween;
    std::string _coinIconCode;

    void ChangeCount(int count, bool isNegative);
    void CreateNewCounter(int count, bool isNegative);

private:
    void Created() override;
    void Show();

    bool _enabled = false;
    int _curCount = 0;
    bool _isNegative = false;
};

/// Shows a holder's gains and spendings on a counter.
class CoinsChangeHolder : public engine::Component {
public:
    // Designer data
    engine::Ref<CurrencyHolder> _moneyHolder;
    engine::Ref<ChangedCoinsCounter> _coinsCounter;

private:
    void Created() override;
};

}  // namespace game
