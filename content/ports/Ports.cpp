/*
 * Builds the working ports of a world part from their rows: scenery, trade zones, triggers,
 * building site, upgrades and celebration. A short-lived PortBuilder assembles each one on a scene
 * object, and what happens later runs through event links between the components it leaves behind.
 * Whatever must stay hidden until the port is built hangs under one town object, which the
 * completion event switches on. The trade zones have to exist before the levels, which are worked
 * out from the zones' cargo and cost. MakePorts links waiting ports to their neighbours in a
 * second pass.
 */
#include "content/ports/Ports.h"

#include "content/Layers.h"
#include "content/cargo/ContainerModels.h"
#include "content/effects/Effects.h"
#include "content/ports/PortLooks.h"
#include "content/sounds/Sounds.h"
#include "content/sounds/Soundscape.h"
#include "content/tables/WorldTables.h"
#include "content/widgets/Widgets.h"
#include "content/zones/PayZones.h"
#include "content/zones/Scenery.h"
#include "content/zones/TradeZones.h"
#include "core/buildables/UnlockByOtherBuildables.h"
#include "core/cargo/ContainersManager.h"
#include "core/cargo/SpecialCargoBuyZoneLogic.h"
#include "core/levels/ObjectsByLevel.h"
#include "core/levels/UpgradableCity.h"
#include "core/ports/Port.h"
#include "core/ports/PortUpgradeSystem.h"
#include "core/ports/VFXPortUnlocked.h"
#include "core/save/SavePosition.h"
#include "core/save/SpecialObjectSaver.h"
#include "engine/physics/Collider.h"
#include "presentation/audio/SoundPlayers.h"
#include "presentation/camera/NearCameraZone.h"
#include "presentation/markers/PortNameTarget.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/SpecialTweens.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// What each level adds to the price that a port pays, as a share of the first.
constexpr float PRICE_RISE_PER_LEVEL = 0.15f;
constexpr int MOST_STOCK_ROWS = 12;
constexpr Int3 IMPORT_STORAGE{3, 2, 6};

/// Each level adds a layer. Special cargo comes one at a time.
Int3 StockSize(const PortRow& row, ContainerTypes type, int level) {
    if (type == ContainerTypes::Special) return Int3(1);
    constexpr int WIDTH = ContainersManager::C_MAXSIZE_X;
    // Rows are chosen for a stack about two layers high, and past the limit of rows the stack
    // grows upwards instead. With a width of 3, a stock of 18 gives 3 rows and 2 layers, and 108
    // gives 12 rows and 3 layers.
    const int rows = std::clamp(row.stock / (2 * WIDTH), 1, MOST_STOCK_ROWS);
    const int layers = std::max(1, row.stock / (rows * WIDTH));
    return {WIDTH, std::min(layers + level, ContainersManager::C_MAXSIZE_Y), rows};
}

/// A round price stays round, unless it is too small for that.
int RisePerLevel(int price) {
    // A price of 120 should rise by 18, which becomes 20 in steps of 5; one of 40 rises by 6 in
    // steps of 1. A price of 3 or less does not rise, as its share rounds to zero.
    const int step = price < 50 ? 1 : 5;
    return step * int(std::round(float(price) * PRICE_RISE_PER_LEVEL / float(step)));
}

// Special cargo in a port without flags is refilled like any other.
bool IsSoldOnce(const PortRow& row, ContainerTypes type) {
    return type == ContainerTypes::Special && !row.specialFlags.empty();
}

float RefillSeconds(const PortRow& row, ContainerTypes type) {
    // Over thirty years in seconds, as the zone is given a time and not a switch.
    constexpr float NEVER = 1e9f;
    return IsSoldOnce(row, type) ? NEVER : row.refill;
}

// Lives only as long as the call to Build, so the event handlers capture scene objects by
// reference and never `this`.
class PortBuilder {
public:
    PortBuilder(SceneObject& object, const PortRow& row)
        : _row(row),
          _layout(row),
          _looks(row),
          _object(object),
          _port(object.Add<Port>()),
          _town(object.AddChild("Town")) {}

    Port& Build() {
        // The order matters: AddScenery sets the office that AddLevels lets grow, and AddTrade
        // makes the zones that Level goes through.
        AddScenery();
        AddApproach();
        AddTrade();
        if (_row.NeedsBuilding()) AddSite();
        if (_row.levels.empty()) {
            _looks.AddQuarter(_town, 0);
        } else {
            AddLevels();
        }
        if (!_row.cityLevels.empty()) AddCity();
        // One that its neighbours complete does so again at every start, and would be cheered every time.
        if (_row.builtAfter.empty()) AddCelebration();
        return _port;
    }

private:
    PayPlace PayPlaceAt(float x) const {
        return {_object, PortLayout::ZoneAt(x), PortLayout::YardAt(x), PortLayout::PanelAt(x)};
    }

    void AddScenery() {
        _looks.AddQuay(_object);
        RiseWhenShown(_looks.AddHarbour(_town));
        _office = _looks.AddOffice(_town);

        constexpr float DEPTH = 130;
        // The box is set back by half its depth, so that its front face lies on the quay's front.
        SceneObject& wall = _object.AddChild("Quay wall", FORWARD * (PortLayout::QUAY_FRONT - DEPTH / 2));
        wall.SetLayer(OBSTACLE_LAYER).Add<BoxCollider>().SetSize({_layout.QuayLength(), 200, DEPTH});
        SceneObject& mole = wall.AddChild("Mole", RIGHT * _layout.MoleAt().x);
        mole.Add<BoxCollider>().SetSize({2 * PortLayout::MOLE_RADIUS, 200, DEPTH});

        auto& name = _object.AddChild("Name", _layout.NamePlateAt()).Add<PortNameTarget>();
        name._nameToDisplay = _row.site.name;
        _port._portName = name;
    }

    /// The near view and the save point.
    void AddApproach() {
        SceneObject& basin = _object.AddChild("Near view", PortLayout::ZoneAt(0));
        basin.Add<NearCameraZone>()._playerTrigger = AddAreaTrigger(basin, {_layout.QuayLength(), 200});
        _port._nearCameraZone = basin;

        SceneObject& anchorage = _object.AddChild("Anchorage", FORWARD * PortLayout::ANCHORAGE_Z);
        // The trigger that saves is centred on the near view but reaches 30 units further at
        // either end of the quay. The save position itself sits on the anchorage, a fixed point in
        // front of the port.
        SceneObject& reach = basin.AddChild("Save point reach");
        PlayerTrigger& approach = AddAreaTrigger(reach, {_layout.QuayLength() + 60, 2 * PortLayout::ANCHORAGE_Z});
        approach.OnTriggerEnterEvent.Add(&anchorage.Add<SavePosition>(), &SavePosition::SavePlayerPosition);
        AddHarbourTheme(basin, approach);
    }

    void AddTrade() {
        for (std::size_t i = 0; i < _row.imports.size(); ++i) {
            // The position in the list picks the berth, here and for the exports below.
            const auto [type, price] = _row.imports[i];
            const float x = _layout.ImportX(i);
            const TradePlan plan{type, price, PortLayout::ZoneAt(x), PortLayout::YardAt(x), IMPORT_STORAGE};
            _port._portZones.emplace_back(AddSellZone(_object, plan));
        }
        for (std::size_t i = 0; i < _row.exports.size(); ++i) {
            const auto [type, price] = _row.exports[i];
            const float x = _layout.ExportX(i);
            const TradePlan plan{type,
                                 price,
                                 PortLayout::ZoneAt(x),
                                 PortLayout::YardAt(x),
                                 StockSize(_row, type, 0),
                                 StockSize(_row, type, int(_row.levels.size()))};
            // The plan holds the stock of the first level and of the last. `levels` leaves out the
            // first level, so its size is the index of the last: three prices make levels 0 to 3.
            PortBuyZone& zone = AddBuyZone(_object, plan, RefillSeconds(_row, type));
            _port._portZones.emplace_back(zone);
            if (IsSoldOnce(_row, type)) OfferOnce(zone);
        }
    }

    /// The cargo is on offer from the day the port stands, and its zone is gone at the first start after the purchase.
    void OfferOnce(PortBuyZone& zone) {
        // Completion of the port sets the first flag, which shows the zone; a purchase sets the
        // second. CheckTrade lets through either no flags or two, and IsSoldOnce rules out none,
        // so both indices exist.
        SceneObject& object = _object.AddChild("Special offer");
        auto& onOffer = object.Add<SpecialObjectSaver>();
        auto& bought = object.Add<SpecialObjectSaver>();
        onOffer._uniqueID = _row.specialFlags[0];
        bought._uniqueID = _row.specialFlags[1];
        _port.OnBuildingCompleted.Add(&onOffer, &SpecialObjectSaver::Activate);
        onOffer.OnActivated.Add(&zone, [&zone] { zone.Object().SetActive(true); });
        zone.OnContainerBought.Add(&bought, &SpecialObjectSaver::Activate);

        auto& logic = object.Add<SpecialCargoBuyZoneLogic>();
        logic._buyZone = zone.Object();
        logic._specialCargoSaver = onOffer;
        logic._currentSaver = bought;
        logic.OnCompletedActivation.Add(&zone, [&zone] { zone.SetState(false); });
    }

    void AddSite() {
        // The building site takes the same berth as the level zone that AddLevels places later.
        const PayPlace place = PayPlaceAt(_layout.OfficeX());
        // The decor hangs on the port's object and not on the town, or it would be hidden along
        // with it.
        AddBuildingSite(_object, place, _row.build, _looks.AddSiteDecor(_object));
        _town.SetActive(false);
        _port.OnBuildingCompleted.Add(&_town, [&town = _town] { town.SetActive(true); });
        if (!_row.builtAfter.empty()) WaitForNeighbours(place);
    }

    /// The neighbours are wired once every port of the part is there.
    void WaitForNeighbours(const PayPlace& place) {
        const PricePanel notice = AddPricePanel(_object, place.zone, "opens once you build");
        notice.tween._executeOnEnable = true;
        for (const std::string& name : _row.builtAfter) AddLabel(notice.rows, name, Sized(0, 42), 36, palette::BLUE);
        _port.OnBuildingCompleted.Add(&notice.object, [&panel = notice.object] { panel.SetActive(false); });

        // Once the neighbours stand, the decor is cleared through the tween that the building site
        // already uses, so that tween must be set by now.
        auto& clearing = _object.Require<BuildableObject>()._disableVfxTween->Object().Add<DisableDecorTween>();
        _object.Add<UnlockByOtherBuildables>().OnUnlocked.Add(&clearing, &DisableDecorTween::Disable);
    }

    // Level 0 is the state at the start and has no price; level `index` takes the price at `index
    // - 1`.
    PortUpgradeLevel Level(int index) const {
        PortUpgradeLevel level;
        if (index > 0) level._upgradePrice = MakePrice(_row.levels[index - 1]);
        for (const Ref<PortZone>& zone : _port.PortZones()) {
            // A level gives exports more stock at the same cost, and imports a better price with
            // the same storage. An import at 120 pays 140 at level 1 and 160 at level 2.
            if (dynamic_cast<PortBuyZone*>(zone.Get())) {
                level._zonesUpgrades.push_back({zone, StockSize(_row, zone->ContainerType(), index),
                                                RefillSeconds(_row, zone->ContainerType()), zone->Cost()});
            } else {
                level._zonesUpgrades.push_back(
                    {zone, IMPORT_STORAGE, 0, zone->Cost() + RisePerLevel(zone->Cost()) * index});
            }
        }
        return level;
    }

    void AddLevels() {
        auto& system = _object.Add<PortUpgradeSystem>();
        auto& quarters = _object.Add<ObjectsByLevel>();
        system._currentPort = _port;
        // Runs one past the last price, because the first level has none. Level data and quarters
        // share their index.
        for (int index = 0; index <= std::ssize(_row.levels); ++index) {
            system._levelsData.push_back(Level(index));
            quarters._objects.emplace_back(_looks.AddQuarter(_town, index));
        }
        AddLevelZone(system, PayPlaceAt(_layout.OfficeX()));
        AddLevelGrowth(system, *_office, 0.1f);
    }

    void AddCity() {
        // The upgrades of the city go on the parent, which MakePort puts in only for rows with
        // city levels.
        auto& city = _object.Parent()->Add<UpgradableCity>();
        city._levelsData.resize(_row.cityLevels.size() + 1);
        for (int index = 0; UpgradableCityLevel & level : city._levelsData) {
            if (index > 0) level._upgradePrice = MakePrice(_row.cityLevels[index - 1]);
            level._objectsToEnable = {_looks.AddCityQuarter(_town, index++).SetActive(false)};
        }
        // The low houses of level 0 vanish when level 1 comes; later quarters are added to what is
        // there. Element 1 exists because AddCity is called only with at least one city price.
        city._levelsData[1]._objectToDisable = city._levelsData[0]._objectsToEnable;
        AddLevelZone(city, PayPlaceAt(_layout.CityX()), "city");
    }

    void AddCelebration() {
        SceneObject& object = _object.AddChild("Celebration");
        auto& sound = object.Add<PlayRandomSound>();
        sound._clips = {sounds::Fanfare()};
        sound._audioSource = AddSound(object, sounds::Fanfare());

        auto& effect = object.Add<VFXPortUnlocked>();
        effect.soundPlayer = sound;
        effect.startDelay = 0.5f;
        effect.delayBetweenVFX = 0.25f;
        for (int berth = 0; berth < _layout.BerthCount(); ++berth) {
            AddConfetti(object.AddChild("Confetti", PortLayout::YardAt(_layout.BerthX(float(berth)))), 140);
        }
    }

    const PortRow& _row;
    PortLayout _layout;
    PortLooks _looks;
    SceneObject& _object;
    Port& _port;
    /// All that is hidden until the port is built.
    SceneObject& _town;
    Ref<SceneObject> _office;
};

// The port component belongs to the scene object, so the reference outlives the temporary builder.
Port& MakePort(const PartScene& part, const PortRow& row) {
    SceneObject& placed = part.Place(row.site);
    if (row.cityLevels.empty()) return PortBuilder(placed, row).Build();
    placed.SetName(row.site.name + " City");
    return PortBuilder(placed.AddChild(row.site.name), row).Build();
}

}  // namespace

void MakePorts(const PartScene& part) {
    std::map<std::string, Ref<Port>> ports;
    for (const PortRow& row : part.row.ports) ports[row.site.name] = MakePort(part, row);
    // A second pass, since a port may wait for one that stands later in the list. ReadPorts has
    // made sure that each name is there, so the lookup adds no empty entry.
    for (const PortRow& row : part.row.ports) {
        for (const std::string& name : row.builtAfter) {
            ports[row.site.name]->Object().Require<UnlockByOtherBuildables>()._unlockByBuildNextBuildables.push_back(
                ports[name]);
        }
    }
}

}  // namespace content
