/*
 * Keeps the saved purchase prices of each container type and turns sales into one running total.
 * Between StartSelling and StopSelling a type's record is held in a map, where Sell looks it up.
 */
#include "core/profit/ProfitController.h"

#include "core/cargo/ContainersManager.h"
#include "core/currency/ClampedToInt.h"
#include "core/save/GameSaver.h"

namespace game {

ProfitSaveData& ProfitController::PricesOf(ContainerTypes type) {
    auto& records = GameSaver::Save().ProfitsData;
    if (ProfitSaveData* record = records.Find(NameOf(type))) return *record;

    records.push_back({std::string(NameOf(type))});
    GameSaver::SaveChanged();
    return records.back();
}

void ProfitController::AddPrice(ProfitSaveData& record, int price) {
    record.AddPrice(price);
    DropPricesBeyondAHold(record);
}

void ProfitController::DropPricesBeyondAHold(ProfitSaveData& record) {
    std::vector<int>& prices = record.Prices;
    if (prices.size() <= ContainersManager::CELL_COUNT) return;
    prices.erase(prices.begin(), prices.end() - std::ptrdiff_t(ContainersManager::CELL_COUNT));
}

void ProfitController::Sell(int price, ContainerTypes type) {
    if (const auto tracked = profits.find(type); tracked != profits.end()) {
        // A sale at 50 of a container bought at 30 adds 20; with no price recorded, GetPrice gives
        // 0 and all 50 count.
        totalProfit = ClampedToInt(std::int64_t(totalProfit) + price - tracked->second->GetPrice());
    } else {
        PricesOf(type).GetPrice();
    }
}

void ProfitController::StopSelling(ContainerTypes type) {
    profits.erase(type);
    // The total waits for the last type to stop, and is zeroed before listeners run.
    if (totalProfit != 0 && profits.empty()) OnStopSelling->Raise(std::exchange(totalProfit, 0));
}

}  // namespace game
