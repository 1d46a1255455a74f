#pragma once

#include <array>

#include "core/currency/CurrencyType.h"
#include "engine/scene/Component.h"

namespace game {

class PlayerCurrencyWallet;

/// Restores the player's balances at the start, and saves them at every change. What is still on its way to the
/// player, in the air or owed, is saved as paid.
class PlayerCurrencySaveLoader : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerCurrencyWallet> _playerCurrency;
    /// The one-shot flags under which older saves kept their three artifacts.
    std::array<int, 3> artifactsIdx{0, 1, 6};

    void SaveData();
    /// Once for a save: a crystal for each artifact that was completed before there were crystals.
    void LoadArtifactsCurrency();
    void AddCrystals();

private:
    void Started() override;
    void FillIn();
    int BalanceAsPaid(CurrencyType type) const;
    engine::Routine Restore();

    bool _isLoaded = false;
};

}  // namespace game
