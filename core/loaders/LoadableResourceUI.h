#pragma once

#include "core/loaders/LoadableResourceData.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class PushScaleTween;
struct ContainersDataList;
struct CurrencyDataList;

/// One row of a price panel: an icon, and how much of its line has been paid.
class LoadableResourceUI : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Image> _resourceIcon;
    engine::Ref<engine::ui::Text> _countsText;
    engine::Ref<PushScaleTween> _pushScaleTween;

    void Initialize(engine::Sprite icon, engine::Color color, PriceLine res);
    /// With the icon and colour of what the line asks for.
    void Initialize(const ContainersDataList& containers, const CurrencyDataList& currencies, const PriceLine& res);
    void UpdateCounts(const LoadableResourceData& res);

private:
    PriceLine _curRes;
};

}  // namespace game
