#pragma once

#include "content/production/ProductionRows.h"
#include "content/zones/PayZones.h"
#include "core/unlock/UnlockableBuildableObject.h"

namespace content {

/// Builds what converters and farms share. In a plant's own space X runs east along a row of berths, each a yard on
/// the deck with a zone in the water south of it, and the machinery stands behind the yards.
class Plant {
public:
    static constexpr float DECK_HEIGHT = 12, DECK_DEPTH = 160;
    static constexpr engine::Vec3 ON_DECK{0, DECK_HEIGHT, 0};

    /// Gives the building its barrier, its name plate, its near view and, if it has a price, its building site.
    /// Building and levels are paid for at the last berth but one.
    Plant(game::UnlockableBuildableObject& building, const PlantRow& row, int berths);

    engine::Vec2 DeckSize() const { return {ZONE_SPACING * float(_berths) - 20, DECK_DEPTH}; }
    float BerthX(int berth) const { return ZONE_SPACING * (float(berth) - float(_berths - 1) / 2); }
    engine::Vec3 ZoneAt(int berth) const { return {BerthX(berth), 0, -DECK_DEPTH / 2 - 80}; }
    engine::Vec3 YardAt(int berth) const { return {BerthX(berth), DECK_HEIGHT + 0.3f, -DECK_DEPTH / 2 + 26}; }

    /// On the deck, and hidden until the plant is built.
    engine::SceneObject& Works() const { return _works; }
    int LevelCount() const { return int(_row.levels.size()) + 1; }
    /// Of reaching that level.
    game::Price PriceOf(int level) const { return level == 0 ? game::Price() : MakePrice(_row.levels[level - 1]); }
    /// The zone in which levels are bought. Each level shows one more of what `addExtension` builds on the works.
    void OfferLevels(game::UpgradableObject& levels,
                     const std::function<engine::SceneObject&(int level)>& addExtension) const;
    /// A row of icons that marks it on the map.
    void MarkOnMap(const std::vector<engine::Sprite>& icons) const;

private:
    PayPlace Office() const;
    void AddApproach() const;
    void AddSite() const;

    game::UnlockableBuildableObject& _building;
    const PlantRow& _row;
    int _berths;
    engine::SceneObject& _works;
};

}  // namespace content
