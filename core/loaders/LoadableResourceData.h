#pragma once

#include <memory>
#include <vector>

#include "core/cargo/ContainerTypes.h"
#include "core/currency/CurrencyType.h"
#include "engine/base/Event.h"

namespace game {

enum class InputResourceType { None = 0, Resources = 1, Currency = 2 };

struct LoadableResourceData;
using ResourceEvent = engine::Event<LoadableResourceData&>;

/// One line of a price: so many containers of a type, or so much of a currency.
struct LoadableResourceData {
    InputResourceType InputResType = InputResourceType::Resources;
    ContainerTypes ResourceType = ContainerTypes::None;
    game::CurrencyType CurrencyType = game::CurrencyType::Coin;
    int TargetCount = 0;
    int CurrentCount = 0;

    ResourceEvent OnCountChanged;
    ResourceEvent OnTargetArrived;

    bool IsTargetCountArrived() const { return CurrentCount >= TargetCount; }
    int TargetCountRemain() const { return TargetCount - CurrentCount; }

    /// The last step may overshoot the target; a paid line takes no more.
    void IncreaseCount(int count);
    /// Raises no event.
    void ForceSetCurrentCount(int count) { CurrentCount = count; }
};

/// A line is shared by the owner of the price, the loader that collects it and the row that shows it.
using PriceLine = std::shared_ptr<LoadableResourceData>;
/// A copy shares its lines. Empty where there is nothing to pay.
using Price = std::vector<PriceLine>;

PriceLine CargoLine(ContainerTypes type, int count);
PriceLine CurrencyLine(CurrencyType type, int amount);

bool IsPaid(const Price& price);
Price UnpaidLines(const Price& price);
/// What has been paid of each line, as it is saved.
std::vector<int> PaidCounts(const Price& price);
/// The inverse of PaidCounts, each count within its line's target. Lines without a count keep theirs, and counts
/// without a line are ignored.
void RestorePaidCounts(const Price& price, const std::vector<int>& counts);
/// Saved counts beyond as many lines are of no line, and go.
void DropCountsBeyond(std::vector<int>& counts, std::size_t lines);
/// Only a payment completes a purchase, so a restored price that is covered already asks for its last unit again.
void LeaveSomethingToPay(const Price& price);

}  // namespace game
