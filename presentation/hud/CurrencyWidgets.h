#pragma once

#include "core/currency/CurrencyType.h"
#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "presentation/hud/HudWidget.h"

namespace engine::ui {
class Text;
}

namespace game {

class PlayerCurrencyWallet;

/// Shows one of the player's balances.
class CurrencyText : public HudWidget {
public:
    // Designer data
    CurrencyType _currencyType = CurrencyType::Coin;
    engine::Ref<engine::ui::Text> _text;

    engine::Event<> OnTextChanged;

    void UpdateText();

private:
    void Bind(PlayerUnit& player) override;
    void Enabled() override { UpdateText(); }

    engine::Ref<PlayerCurrencyWallet> _playerCurrencyHolder;
    int _count = -1;
};

/// Hides a balance's widget while the balance is 0, and pops it in when there is something again.
class CurrencyHider : public HudWidget {
public:
    // Designer data
    float scale = 1.4f;
    float duration = 0.6f;
    /// What pops.
    engine::Ref<engine::SceneObject> obj;
    CurrencyType type = CurrencyType::Coin;

private:
    void Bind(PlayerUnit& unit) override;
    void Enabled() override { Check(); }
    void Check();
    void Pop();

    engine::Ref<PlayerUnit> player;
    float startScale = 1;
    int prevValue = -1;
    engine::Tween _pop;
};

}  // namespace game
