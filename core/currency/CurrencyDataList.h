#pragma once

#include <vector>

#include "core/currency/CurrencyType.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace game {

/// The icon and colour of each currency.
struct CurrencyDataList {
    std::vector<engine::Sprite> _icons;
    std::vector<engine::Color> _colors;

    /// A missing one is logged, and reads as no sprite.
    engine::Sprite GetIconByType(CurrencyType type) const;
    /// A missing one is logged, and reads as white.
    engine::Color GetColorByType(CurrencyType type) const;
};

}  // namespace game
