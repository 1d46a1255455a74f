#include "content/offers/Offers.h"

#include "content/offers/Chests.h"
#include "content/offers/Tanker.h"
#include "content/ports/PortLayout.h"
#include "content/scenes/PartScene.h"
#include "content/tables/WorldTables.h"
#include "core/currency/CurrencyHolder.h"
#include "core/ports/Port.h"
#include "core/ports/PortBuyZone.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/cargo/FillPortButton.h"
#include "offers/cargo/FillPortByRVLogic.h"
#include "offers/cargo/ForceConvertButton.h"
#include "offers/cargo/IdleConverterRVOffer.h"
#include "offers/coins/ChestMultiplier.h"
#include "offers/rating/RateUsShowers.h"
#include "world/clouds/CloudPack.h"
#include "world/production/IdleConverter.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// From a zone to its offer's button: south of it, clear of the price and of the ship.
constexpr Vec3 BELOW_ZONE{0, 0, -125};
/// How far west a button goes when its zone lies on the east side of a plant that may be wider than the screen, so
/// that it grows inwards from the zone and ends beside the zone's stock counter.
constexpr Vec3 INWARDS_OF_EAST_ZONE{-95, 0, 0};

template <class T>
T& Named(const PartScene& part, std::string_view name) {
    const auto all = part.contents.GetAllInChildren<T>(Search::IncludeInactive);
    return **std::ranges::find(all, name, [](const Ref<T>& each) -> std::string_view { return each->Object().Name(); });
}

template <class Target>
Target& AddButtonBelow(SceneObject& offer, const PortZone& zone) {
    return offer.AddChild("Button").SetPosition(zone.PlayerTrigger().Object().Position() + BELOW_ZONE).Add<Target>();
}

void AddRefills(const PartScene& part) {
    for (const auto& zone : part.contents.GetAllInChildren<PortBuyZone>(Search::IncludeInactive)) {
        // Free cargo is back in moments, and special cargo comes one at a time.
        if (!zone->Spawner() || zone->Cost() == 0 || zone->ContainerType() == ContainerTypes::Special) continue;
        auto& refill = zone->Object().AddChild("Refill").Add<FillPortByRVLogic>();
        refill._buttonTarget = AddButtonBelow<FillPortButtonTarget>(refill.Object(), *zone);
    }
}

void AddConverterOffer(IdleConverter& converter, int count) {
    auto& offer = converter.Object().AddChild("Offer").Add<IdleConverterRVOffer>();
    offer._containersToAddByRV = count;
    auto& button = AddButtonBelow<ForceConvertButtonTarget>(offer.Object(), converter.OutputZone());
    if (button.Object().Position().x > converter.Object().Position().x)
        button.Object().SetPosition(button.Object().Position() + INWARDS_OF_EAST_ZONE);
    offer._buttonTarget = button;
}

void AddGift(const PartScene& part, const GiftRow& gift) {
    const PortRow& port =
        *std::ranges::find(part.row.ports, gift.port, [](const PortRow& row) { return row.site.name; });
    AddGiftBox(Named<Port>(part, gift.port).Object(), PortLayout::ZoneAt(PortLayout(port).OfficeX()), gift.coins);
}

void AddCloudOffers(const PartScene& part) {
    for (const CloudRow& row : part.row.clouds) {
        CloudPack& cloud = *part.clouds.at(row.name);
        // The first cloud belongs to the tutorial.
        if (!row.after.empty() && cloud.MoneyHolder().Type() == CurrencyType::Coin) AddNoMoneyBox(cloud);
    }

    const OfferRows& rows = part.row.offers;
    if (rows.multiplier) {
        auto& multiplier = part.clouds.at(rows.multiplier->cloud)->Object().Add<ChestMultiplier>();
        multiplier._multiplier = rows.multiplier->factor;
        multiplier._chestNames = rows.multiplier->chests;
    }
    if (!rows.ratingCloud.empty()) {
        // After the cloud's cut-scene.
        part.clouds.at(rows.ratingCloud)->Object().Add<RateUsShowerAfterCloudUnlocked>()._delayBeforeShow = 3.5f;
    }
}

}  // namespace

void MakeOffers(const PartScene& part) {
    const OfferRows& rows = part.row.offers;
    for (const ChestRow& chest : rows.chests) MakeChest(part.Place(chest.site), chest);
    for (const ChestRow& chest : rows.goldenChests) MakeGoldenChest(part.Place(chest.site), chest);
    for (const GiftRow& gift : rows.gifts) AddGift(part, gift);
    for (const ConverterOfferRow& offer : rows.converterOffers)
        AddConverterOffer(Named<IdleConverter>(part, offer.converter), offer.count);
    for (const TankerRow& tanker : rows.tankers) {
        auto& condition = part.underCloud.at(tanker.cloud)->AddChild("Tanker's route").Add<UnlockableObject>();
        AddTanker(Named<IdleConverter>(part, tanker.converter), condition, tanker);
    }
    AddRefills(part);
    AddCloudOffers(part);
}

}  // namespace content
