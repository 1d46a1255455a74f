/*
 * Two widgets that follow a balance in the player's wallet, one as text and one by showing or
 * hiding itself. Both remember the last balance seen, which starts at -1 so that a first balance
 * of 0 counts as a change. Being enabled checks again, which has no effect until Bind has run.
 */
#include "presentation/hud/CurrencyWidgets.h"

#include "core/currency/PlayerCurrencyWallet.h"
#include "engine/ui/Text.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void CurrencyText::Bind(PlayerUnit& player) {
    _playerCurrencyHolder = player.PlayerCurrencyWallet();
    _playerCurrencyHolder->OnChange.Add(this, &CurrencyText::UpdateText);
    UpdateText();
}

void CurrencyText::UpdateText() {
    if (!_playerCurrencyHolder) return;
    const int balance = _playerCurrencyHolder->CurrencyCount(_currencyType);
    if (std::exchange(_count, balance) == balance) return;

    _text->SetValue(std::to_string(balance));
    OnTextChanged.Raise();
}

void CurrencyHider::Bind(PlayerUnit& unit) {
    player = unit;
    // Read before the first Check, which may set the scale to 0.
    startScale = obj->LocalScale().x;
    unit.PlayerCurrencyWallet().OnChange.Add(this, &CurrencyHider::Check);
    Check();
}

void CurrencyHider::Check() {
    if (!player) return;
    const int balance = player->PlayerCurrencyWallet().CurrencyCount(type);
    // Noted first, since showing the widget checks again.
    const int previous = std::exchange(prevValue, balance);
    // Goes on only when the balance reaches or leaves 0: 5 to 8 returns here, 8 to 0 hides and 0
    // to 8 pops. The initial -1 counts as not 0, so a first balance of 50 changes nothing.
    if (balance == previous || (balance != 0 && previous != 0)) return;

    // A pop still running would scale the object up again after it has been set to 0.
    _pop.Kill();
    Object().SetActive(balance != 0);
    if (balance == 0) {
        obj->SetLocalScale(Vec3(0));
    } else {
        Pop();
    }
}

void CurrencyHider::Pop() {
    const auto scaleTo = [this](float size) {
        return tween::Scale(*obj, Vec3(size), duration * 0.5f).SetEase(Ease::InQuart);
    };
    // With a start scale of 1 and the default values, it grows to 1.4 in 0.3 s and returns to 1 in
    // another 0.3 s. The second tween replaces the first in _pop, so that Kill reaches whichever
    // is running.
    _pop = scaleTo(startScale * scale).OnComplete(this, [this, scaleTo] { _pop = scaleTo(startScale); });
}

}  // namespace game
