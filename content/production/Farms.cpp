/*
 * Puts together a money farm from its row: the component, the islet and buildings, the map mark,
 * the levels and the place where coins are collected. Plant supplies positions and the shared
 * building and level logic, while the row's look picks the models. MakeFarm creates the farm
 * component first, because Plant works on it, and fills the level data before the levels are
 * offered. One currency holder is shared by the farm, the pay-out zone and the sign.
 */
#include "content/Models.h"
#include "content/cargo/Currency.h"
#include "content/effects/Effects.h"
#include "content/effects/Motion.h"
#include "content/production/FarmModels.h"
#include "content/production/Plant.h"
#include "content/production/Production.h"
#include "content/terrain/NatureModels.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Scenery.h"
#include "world/production/IdleMoneyFarm.h"
#include "world/production/MoneyAdderZoneText.h"
#include "world/production/ProductionLevels.h"

namespace content {

using namespace engine;
using namespace game;
using enum FarmRow::Look;

namespace {

/// The cap at each level, as a multiple of that at the level before.
constexpr int GROWTH = 2;
// A farm has two berths: Plant sells building and levels at the last but one, berth 0, which
// leaves berth 1 for the till.
constexpr int TILL_BERTH = 1;
/// Where each level puts up something new.
constexpr std::array<Vec2, 4> PLOTS{{{8, 6}, {52, 48}, {96, 12}, {0, 58}}};

// The islet hangs on the object itself and the buildings on the works, so the ground is visible
// even while the works are hidden.
void AddGrounds(const Plant& plant, SceneObject& object, FarmRow::Look look) {
    Scenery islet(object);
    farm::Islet(islet.Mesh(), plant.DeckSize(), Plant::DECK_HEIGHT);
    const Mesh& tree = look == WindFarm ? *Shared<nature::Oak>() : *Shared<nature::Palm>();
    for (const Vec2& place : {Vec2(-116, 52), Vec2(-118, -24), Vec2(-34, 74), Vec2(108, 62), Vec2(118, -46)}) {
        islet.Mesh().At(AtHeight(place, Plant::DECK_HEIGHT), place.x * 5, 1.15f).Append(tree);
    }
    islet.Finish("Islet");

    Scenery works(plant.Works());
    works.Place({-66, 34}, 0, look == Fishery ? farm::FishMarket : look == Resort ? farm::Hotel : farm::PowerHouse);
    // YardAt includes the deck's height, but the works already stand on the deck, so only the
    // ground position is passed.
    works.Place(Flat(plant.YardAt(TILL_BERTH)), 0, farm::Till).Finish("Buildings");
}

SceneObject& AddExtension(const Plant& plant, FarmRow::Look look, int level) {
    constexpr std::array PARASOLS{palette::HULL_RED, palette::GOLD, palette::BLUE};
    Scenery plot(plant.Works());
    plot.Place({}, 0, [&](MeshBuilder mesh) {
        if (look == Resort) return farm::Bungalow(mesh, PARASOLS[level % PARASOLS.size()]);
        return look == Fishery ? farm::FishPond(mesh) : farm::TurbineTower(mesh);
    });
    // Level 0 has an extension too. The remainder keeps the index in range: levels 0 to 3 use the
    // four plots in turn.
    SceneObject& extension = plot.Finish("Extension", AtHeight(PLOTS[level % PLOTS.size()]));
    if (look == WindFarm) {
        // The rotor is a child of its own at the hub, so it can spin while the tower stands still.
        // Speeds of 3.4, 3.7, 4.0 and so on keep neighbouring turbines out of step.
        SpinWhileSeen(AddModel(extension, "Rotor", Shared<farm::Rotor>(), farm::ROTOR_HUB), 3.4f + 0.3f * float(level),
                      -FORWARD);
    }
    return extension;
}

void AddCollecting(const Plant& plant, IdleMoneyFarm& farm, MoneyFarmUpgradeSystem& levels) {
    SceneObject& object = farm.Object();
    const Zone zone = AddZone(object, object.Name() + " coins", plant.ZoneAt(TILL_BERTH), palette::GOLD);
    farm._playerTrigger = zone.trigger;
    // The holder has to exist before the pay-out zone and the sign below are given it.
    farm._moneyHolder = AddCurrencyHolder(object.AddChild("Till", plant.YardAt(TILL_BERTH)), CurrencyType::Coin);
    AddPayOutZone(zone.object, zone.trigger, *farm._moneyHolder);
    AddTwinkle(plant.Works().AddChild("Twinkle", plant.YardAt(TILL_BERTH)), 40);

    auto& sign = zone.sign.Add<MoneyAdderZoneText>();
    sign._moneyText = AddOutlinedLabel(zone.sign, "", Sized(180, 110), 42);
    sign._maxMoneyText = AddOutlinedLabel(zone.sign, "", {.offset = {0, -112}, .size = {240, 50}}, 36, palette::GOLD);
    sign._moneyFarmUpgradeSystem = levels;
    sign._moneyHolder = farm._moneyHolder;
    sign._coinIconCode = COIN_CODE;
}

}  // namespace

IdleMoneyFarm& MakeFarm(SceneObject& object, const FarmRow& row) {
    auto& farm = object.Add<IdleMoneyFarm>();
    farm._id = IdOf(object);
    const Plant plant(farm, row.plant, TILL_BERTH + 1);
    AddGrounds(plant, object, row.look);
    plant.MarkOnMap({CurrencyIcon(CurrencyType::Coin)});

    auto& levels = object.Add<MoneyFarmUpgradeSystem>();
    levels._currentMoneyFarm = farm;
    // With 100 coins in the row the caps are 100, 200, 400 and so on, while the seconds stay the
    // same. The doubled caps must fit in an int.
    for (int level = 0, cap = row.coins; level < plant.LevelCount(); ++level, cap *= GROWTH) {
        levels._levelsData.push_back({{plant.PriceOf(level)}, row.seconds, cap});
    }
    plant.OfferLevels(levels, [&](int level) -> SceneObject& { return AddExtension(plant, row.look, level); });
    AddCollecting(plant, farm, levels);
    return farm;
}

}  // namespace content
