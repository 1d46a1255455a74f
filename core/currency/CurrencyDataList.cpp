/*
 * Looks up icons and colours by the number of the currency. Each list is checked against its own
 * length, because the two are filled separately and may differ.
 */
#include "core/currency/CurrencyDataList.h"

#include "engine/base/Log.h"

namespace game {

using namespace engine;

Sprite CurrencyDataList::GetIconByType(CurrencyType type) const {
    if (std::size_t(type) < _icons.size()) return _icons[std::size_t(type)];
    Log::Error("There's no icon for {}", NameOf(type));
    return {};
}

Color CurrencyDataList::GetColorByType(CurrencyType type) const {
    if (std::size_t(type) < _colors.size()) return _colors[std::size_t(type)];
    Log::Error("There's no color for {}", NameOf(type));
    return WHITE;
}

}  // namespace game
