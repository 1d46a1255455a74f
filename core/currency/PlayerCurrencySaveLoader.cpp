/*
 * Fills the wallet from the save once the wallet is initialised, then copies the balances back at
 * each change and before each save. Until _isLoaded is set, both SaveData and FillIn do nothing.
 */
#include "core/currency/PlayerCurrencySaveLoader.h"

#include "core/currency/ClampedToInt.h"
#include "core/currency/CurrencyObjectsHolder.h"
#include "core/currency/OwedCurrency.h"
#include "core/currency/PlayerCurrencyWallet.h"
#include "core/save/GameSaver.h"

namespace game {

using namespace engine;

void PlayerCurrencySaveLoader::Started() {
    RunToCompletion([this] { return Restore(); });
}

Routine PlayerCurrencySaveLoader::Restore() {
    co_await Until([this] { return _playerCurrency->IsInitialization(); });
    _playerCurrency->OnChange.Add(this, &PlayerCurrencySaveLoader::SaveData);
    GameSaver::OnBeforeSavingSave->Add(this, &PlayerCurrencySaveLoader::FillIn);

    const SaveGame& save = GameSaver::Save();
    // A negative saved count is restored as 0.
    _playerCurrency->SetMoney(CurrencyType::Coin, std::max(save.MoneyCount, 0));
    _playerCurrency->SetMoney(CurrencyType::Crystal, std::max(save.CrystalsCount, 0));
    _playerCurrency->SetMoney(CurrencyType::ShipPart, std::max(save.ShipPartsCount, 0));
    // Set after all three balances, because the listeners above are already attached and a save in
    // between would write balances not yet restored. It comes before LoadArtifactsCurrency so that
    // the crystals added there can be saved.
    _isLoaded = true;
    LoadArtifactsCurrency();
}

void PlayerCurrencySaveLoader::SaveData() {
    if (!_isLoaded) return;
    FillIn();
    GameSaver::SaveChanged();
}

void PlayerCurrencySaveLoader::FillIn() {
    if (!_isLoaded) return;
    SaveGame& save = GameSaver::Save();
    save.MoneyCount = BalanceAsPaid(CurrencyType::Coin);
    save.CrystalsCount = BalanceAsPaid(CurrencyType::Crystal);
    save.ShipPartsCount = BalanceAsPaid(CurrencyType::ShipPart);
}

int PlayerCurrencySaveLoader::BalanceAsPaid(CurrencyType type) const {
    // The first term is widened, so the whole sum is done in 64 bits: 2,147,483,647 with 10 in
    // flight gives 2,147,483,657 without overflow.
    const std::int64_t total = std::int64_t(_playerCurrency->CurrencyCount(type)) +
                               _playerCurrency->GetCurrencyHolder(type).AmountFlyingIn() + OwedCurrency::Total(type);
    return ClampedToInt(total);
}

void PlayerCurrencySaveLoader::LoadArtifactsCurrency() {
    if (GameSaver::Save().WasCheckArtifactsSaves) return;

    AddCrystals();
    // Set before SaveChanged, so that the crystals are not given again at the next start.
    GameSaver::Save().WasCheckArtifactsSaves = true;
    GameSaver::SaveChanged();
}

void PlayerCurrencySaveLoader::AddCrystals() {
    const std::vector<bool>& flags = GameSaver::Save().SpecialsSave;
    for (const std::size_t index : artifactsIdx) {
        // An index past the end of a shorter list counts as not completed.
        if (index < flags.size() && flags[index]) _playerCurrency->AddMoney(CurrencyType::Crystal, 1);
    }
}

}  // namespace game
