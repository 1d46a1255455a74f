/*
 * Takes stock of what the ship can sail to, as seen from where it is when a Survey is built. The
 * constructor brings the chart up to date and then fills the four lists, and each candidate zone
 * passes through StopAt, which drops what is closed, shunned or out of reach. Prices, quantities
 * and the ship's place are copied then and do not follow the game, so a new Survey is needed once
 * the ship has moved or traded. A bill differs: it keeps a function that works out its debt anew.
 */
#include "tests/pilot/player/Survey.h"

#include "core/buildables/BuildableObject.h"
#include "core/cargo/SpecialCargoManager.h"
#include "core/currency/CurrencyHolder.h"
#include "core/currency/CurrencyObjectsHolder.h"
#include "core/currency/CurrencyZones.h"
#include "core/levels/UpgradableObject.h"
#include "core/loaders/MultipleResourcesLoader.h"
#include "core/loaders/ResourceLoader.h"
#include "core/ports/PortBuyZone.h"
#include "core/ports/PortSellZone.h"
#include "core/zones/PlayerTrigger.h"
#include "ship/movement/BaseMoveController.h"
#include "tests/pilot/driver/Sight.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudUnlockFromMultipleLoader.h"
#include "world/production/IdleConverter.h"

namespace pilot {

using namespace engine;
using namespace game;

namespace {

// An amount of zero or less adds nothing, so what is paid up stays equal to Debt(), which AddBill
// takes to mean that nothing is owed. Any type but Coin counts as crystals.
void AddMoney(Debt& debt, CurrencyType type, int amount) {
    if (amount > 0) (type == CurrencyType::Coin ? debt.coins : debt.crystals) += amount;
}

Debt DebtAt(const GetCurrencyZone& zone) {
    Debt debt;
    if (!zone._resourceLoader->IsUnlocked()) AddMoney(debt, zone._type, zone._resourceLoader->CountToFillLoader());
    return debt;
}

Debt DebtAt(const MultipleResourcesLoader& loader) {
    Debt debt;
    for (const PriceLine& line : UnpaidLines(loader.ResourcesFilter())) {
        if (line->InputResType == InputResourceType::Currency) {
            AddMoney(debt, line->CurrencyType, line->TargetCountRemain());
        } else {
            debt.cargo[line->ResourceType] += line->TargetCountRemain();
        }
    }
    return debt;
}

/// The name of the port, building or cloud that the component belongs to.
std::string PlaceName(const Component& component) {
    const Component* owner = component.Object().GetInParents<UnlockableObject>();
    if (!owner) owner = component.Object().GetInParents<CloudPack>();
    return (owner ? *owner : component).Object().Name();
}

}  // namespace

// All types but Special share one hold and so compete for the same empty places: the rooms for two
// such types must not be added together.
ContainersManager& HoldFor(ContainerTypes type) {
    return type == ContainerTypes::Special ? Ship().SpecialCargoManager() : Ship().ContainerManager();
}

int RoomFor(ContainerTypes type) {
    if (type == ContainerTypes::Special && Ship().SpecialCargoManager().IsLocked()) return 0;
    return HoldFor(type).EmptyPlacesCount();
}

int Aboard(ContainerTypes type) {
    return HoldFor(type).Count(type);
}

Survey::Survey(Chart& chart, Shunned isShunned)
    : _chart(chart), _isShunned(std::move(isShunned)), _shipPlace(PlaceOf(Ship())) {
    // The chart comes first, as StopAt measures every distance on it.
    _chart.Update();
    ListMarkets();
    ListBills();
    ListPurses();
}

std::optional<Stop> Survey::StopAt(Ref<PlayerTrigger> zone, std::string name) const {
    if (!zone || !IsPresent(*zone) || IsShunned(*zone)) return std::nullopt;
    const Stop stop{zone, Flat(AreaOf(*zone).center), std::move(name)};
    return std::isfinite(SecondsTo(stop)) ? std::optional(stop) : std::nullopt;
}

// No way gives infinity, which stays infinite after the division, so StopAt can test for it with
// isfinite. A distance of 100 at a top speed of 20 gives 5 seconds.
float Survey::Seconds(Vec2 from, Vec2 to) const {
    return _chart.Distance(from, to).value_or(std::numeric_limits<float>::infinity()) /
           Ship().MoveController().MaxSpeed();
}

std::optional<Market> Survey::MarketAt(PortZone& zone) const {
    const auto stop = StopAt(zone._trigger, PlaceName(zone));
    if (!stop) return std::nullopt;
    // The 0 is the quantity, which ListMarkets fills in, as it means stock for a supply and free
    // room for an outlet.
    return Market{*stop,
                  zone,
                  zone.ContainerType(),
                  zone.Cost(),
                  0,
                  zone.ContainerManager().PlacesCount(),
                  zone.Object().GetInParents<IdleConverter>()};
}

void Survey::ListMarkets() {
    for (const auto& zone : AllPresent<PortBuyZone>()) {
        if (const auto market = MarketAt(*zone))
            supplies.emplace_back(*market).quantity = zone->ContainerManager().ContainersTotalCount();
    }
    for (const auto& zone : AllPresent<PortSellZone>()) {
        // An endless buyer gets the largest int, so that a minimum with the load aboard yields the
        // load.
        const int room =
            zone->_lastIsInfinite ? std::numeric_limits<int>::max() : zone->ContainerManager().EmptyPlacesCount();
        if (const auto market = MarketAt(*zone)) outlets.emplace_back(*market).quantity = room;
    }
}

void Survey::ListBills() {
    for (const auto& zone : AllPresent<GetCurrencyZone>()) {
        AddBill(zone->_playerTrigger, PlaceName(*zone), Bill::Kind::Cloud, [zone] { return DebtAt(*zone); });
    }
    const auto addLoader = [this](Ref<MultipleResourcesLoader> loader, Bill::Kind kind) {
        // The owners come from AllPlaced, so the loader's own presence has to be checked here.
        if (!IsPresent(*loader) || loader->IsLocked) return;
        AddBill(loader->_playerTrigger, PlaceName(*loader), kind, [loader] { return DebtAt(*loader); });
    };
    for (const auto& cloud : AllPlaced<CloudUnlockFromMultipleLoader>()) addLoader(cloud->loader, Bill::Kind::Cloud);
    for (const auto& site : AllPlaced<BuildableObject>()) addLoader(site->_resourceLoader, Bill::Kind::Building);
    for (const auto& levels : AllPlaced<UpgradableObject>()) addLoader(levels->_resourceLoader, Bill::Kind::Level);
}

void Survey::AddBill(Ref<PlayerTrigger> zone, std::string name, Bill::Kind kind, std::function<Debt()> owed) {
    if (owed() == Debt()) return;
    if (const auto stop = StopAt(zone, std::move(name))) bills.push_back({*stop, kind, std::move(owed)});
}

void Survey::ListPurses() {
    for (const auto& zone : AllPresent<AddCurrencyZone>()) {
        // A zone without a trigger counts as holding no coins and is skipped before StopAt.
        const int coins = zone->_playerTrigger ? zone->CurrencyObjectHolder().MoneyHolder().CurrencyCount() : 0;
        if (coins <= 0) continue;
        if (const auto stop = StopAt(zone->_playerTrigger, zone->Object().Parent()->Name()))
            purses.push_back({*stop, coins});
    }
}

}  // namespace pilot
