/*
 * Builds price lines, counts payments into them and converts their counts to and from saved form.
 * Lines are shared pointers, so a change made through one Price shows in its copies too.
 */
#include "core/loaders/LoadableResourceData.h"

#include <algorithm>

namespace game {

// With 8 of 10 paid, adding 5 leaves 13 and raises OnCountChanged, then OnTargetArrived. Another
// call returns at once.
void LoadableResourceData::IncreaseCount(int count) {
    if (IsTargetCountArrived()) return;
    CurrentCount += count;
    OnCountChanged.Raise(*this);
    if (IsTargetCountArrived()) OnTargetArrived.Raise(*this);
}

PriceLine CargoLine(ContainerTypes type, int count) {
    return std::make_shared<LoadableResourceData>(LoadableResourceData{.ResourceType = type, .TargetCount = count});
}

PriceLine CurrencyLine(CurrencyType type, int amount) {
    return std::make_shared<LoadableResourceData>(
        LoadableResourceData{.InputResType = InputResourceType::Currency, .CurrencyType = type, .TargetCount = amount});
}

// An empty price counts as paid.
bool IsPaid(const Price& price) {
    return std::ranges::all_of(price, &LoadableResourceData::IsTargetCountArrived);
}

Price UnpaidLines(const Price& price) {
    Price unpaid;
    std::ranges::remove_copy_if(price, std::back_inserter(unpaid), &LoadableResourceData::IsTargetCountArrived);
    return unpaid;
}

std::vector<int> PaidCounts(const Price& price) {
    std::vector<int> counts;
    for (const PriceLine& line : price) counts.push_back(line->CurrentCount);
    return counts;
}

void RestorePaidCounts(const Price& price, const std::vector<int>& counts) {
    for (std::size_t i = 0; i < std::min(price.size(), counts.size()); ++i) {
        // Targets 10 and 5 with saved counts 12 and -1 give 10 and 0. The inner max keeps the
        // upper bound of clamp from falling below the lower one, which would be undefined
        // behaviour.
        price[i]->ForceSetCurrentCount(std::clamp(counts[i], 0, std::max(price[i]->TargetCount, 0)));
    }
}

void DropCountsBeyond(std::vector<int>& counts, std::size_t lines) {
    // Without the test, a shorter list would be padded with zeros.
    if (counts.size() > lines) counts.resize(lines);
}

void LeaveSomethingToPay(const Price& price) {
    if (price.empty() || !IsPaid(price)) return;
    // A last line at 5 of 5 goes back to 4; one with a target of 0 stays at 0, and so stays paid.
    price.back()->ForceSetCurrentCount(std::max(price.back()->TargetCount - 1, 0));
}

}  // namespace game
