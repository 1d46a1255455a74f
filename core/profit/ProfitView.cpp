/*
 * Shows profit totals as a short text animation. OnStopSelling adds the amount to what is still
 * unshown and restarts Show, which waits, fades the text in, holds it and starts the closing
 * tween.
 */
#include "core/profit/ProfitView.h"

#include "core/currency/ClampedToInt.h"
#include "core/profit/ProfitController.h"
#include "engine/ui/Text.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/AnchoredTweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float HOLD_SECONDS = 0.15f;

}  // namespace

void ProfitView::Created() {
    text = Object().Require<ui::Text>();
    text->SetValue("");
    ProfitController::OnStopSelling->Add(this, &ProfitView::OnStopSelling);
}

void ProfitView::OnStopSelling(int profit) {
    _showing.Cancel();
    totalProfit = ClampedToInt(std::int64_t(totalProfit) + profit);
    // While the object is inactive the sum is only kept, for the next showing.
    if (Object().IsActive()) _showing = Run(Show());
}

Routine ProfitView::Show() {
    moveTween->ResetPosition(true);
    co_await Seconds(enableDelay);

    text->color = totalProfit > 0 ? positiveProfit : negativeProfit;
    text->SetValue(fmt::format("profit: {}", totalProfit));
    enableTween->Execute(true);
    co_await Until([this] { return enableTween->IsCompleted(); });
    co_await Seconds(HOLD_SECONDS);

    animationTween->Execute(true);
    // Cleared only here, so a showing cancelled earlier leaves its sum to the next.
    totalProfit = 0;
}

}  // namespace game
