/*
 * Binds a row to one price line and redraws it whenever that line raises OnCountChanged. The
 * overload with the data lists picks icon and colour by the kind of line, then hands over to the
 * other one, which subscribes and draws the first count.
 */
#include "core/loaders/LoadableResourceUI.h"

#include "core/cargo/ContainersDataList.h"
#include "core/currency/CurrencyDataList.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void LoadableResourceUI::Initialize(Sprite icon, Color color, PriceLine res) {
    _resourceIcon->sprite = std::move(icon);
    _countsText->color = color;
    _curRes = std::move(res);
    // Goes through the member, since the move above has emptied res.
    _curRes->OnCountChanged.Add(this, &LoadableResourceUI::UpdateCounts);
    UpdateCounts(*_curRes);
}

void LoadableResourceUI::Initialize(const ContainersDataList& containers, const CurrencyDataList& currencies,
                                    const PriceLine& res) {
    if (res->InputResType == InputResourceType::Resources) {
        Initialize(containers.GetContainerIcon(res->ResourceType), containers.GetContainerColor(res->ResourceType),
                   res);
    } else if (res->InputResType == InputResourceType::Currency) {
        Initialize(currencies.GetIconByType(res->CurrencyType), currencies.GetColorByType(res->CurrencyType), res);
    } else {
        Initialize(Sprite(), WHITE, res);
    }
}

// Draws the first count too, so the push tween also plays when a row is set up. An overshoot is
// shown as it is, such as 13/10.
void LoadableResourceUI::UpdateCounts(const LoadableResourceData& res) {
    _countsText->SetValue(fmt::format("{}/{}", res.CurrentCount, res.TargetCount));
    _pushScaleTween->Execute(true);
}

}  // namespace game
