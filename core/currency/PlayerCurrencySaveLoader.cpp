#include "core/currency/PlayerCurrencySaveLoader.h"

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

    const SaveGame& save = GameSaver::Save();
    _playerCurrency->SetMoney(CurrencyType::Coin, std::max(save.MoneyCount, 0));
    _playerCurrency->SetMoney(CurrencyType::Crystal, std::max(save.CrystalsCount, 0));
    _playerCurrency->SetMoney(CurrencyType::ShipPart, std::max(save.ShipPartsCount, 0));
    _isLoaded = true;
    LoadArtifactsCurrency();
}

void PlayerCurrencySaveLoader::SaveData() {
    if (!_isLoaded) return;

    SaveGame& save = GameSaver::Save();
    save.CrystalsCount = _playerCurrency->CurrencyCount(CurrencyType::Crystal);
    save.MoneyCount = _playerCurrency->CurrencyCount(CurrencyType::Coin);
    save.ShipPartsCount = _playerCurrency->CurrencyCount(CurrencyType::ShipPart);
    GameSaver::SaveChanged();
}

void PlayerCurrencySaveLoader::LoadArtifactsCurrency() {
    if (GameSaver::Save().WasCheckArtifactsSaves) return;

    AddCrystals();
    GameSaver::Save().WasCheckArtifactsSaves = true;
    GameSaver::SaveChanged();
}

void PlayerCurrencySaveLoader::AddCrystals() {
    const std::vector<bool>& flags = GameSaver::Save().SpecialsSave;
    for (const std::size_t index : artifactsIdx) {
        if (index < flags.size() && flags[index]) _playerCurrency->AddMoney(CurrencyType::Crystal, 1);
    }
}

}  // namespace game
