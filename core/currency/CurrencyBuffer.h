#pragma once

#include <map>
#include <vector>

#include "core/currency/CurrencyObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"

namespace game {

/// The game's pool of flying money.
class CurrencyBuffer : public engine::Component {
public:
    // Designer data
    std::vector<std::pair<CurrencyType, engine::Template<CurrencyObject>>> pairs;

    /// Empty when the currency has no pool.
    static engine::Ref<CurrencyObject> GetFromBuffer(CurrencyType type);
    static void AddToBuffer(CurrencyObject& currency);

private:
    void Created() override;

    static inline engine::RunLocal<std::map<CurrencyType, engine::Template<CurrencyObject>>> currencyObjects;
    static inline engine::RunLocal<std::map<CurrencyType, engine::Pool<CurrencyObject>>> buffer;
    static inline engine::RunLocal<engine::Ref<engine::SceneObject>> parent;
};

}  // namespace game
