/*
 * Checks that the world's tables refuse contradictions, that the shipped ones never ask for cargo
 * the player cannot get yet, and that zones keep clear of land and each other. The first fixture
 * edits a copy of the tables and collects the loader's complaint. The second lists every source of
 * cargo with the cloud over it and compares prices against that list. The last test measures the
 * zones of a running world instead of the tables.
 */
#include <fstream>
#include <sstream>

#include "content/tables/WorldTables.h"
#include "content/zones/Zones.h"
#include "core/zones/PlayerTriggerAnimation.h"
#include "tests/pilot/GameTest.h"

namespace content {
namespace {

using namespace engine;
using game::ContainerTypes;

/// The shipped tables, copied so that a test may spoil one line of them.
class SpoiltTablesTest : public test::EngineTest {
protected:
    SpoiltTablesTest() {
        std::filesystem::copy(Application->resourceFolder / "world", folder.Path(),
                              std::filesystem::copy_options::recursive);
    }

    /// What the loader says of the tables once `from` has been replaced by `to` in the home coast's file.
    std::string ComplaintAfter(const std::string& from, const std::string& to) const {
        const auto path = folder.Path() / "parts" / "home-coast.toml";
        std::stringstream original;
        original << std::ifstream(path).rdbuf();
        std::string text = original.str();
        const auto at = text.find(from);
        // If the tables no longer contain the text, the answer matches none of the expected
        // complaints, so the case fails instead of passing without having changed anything.
        if (at == std::string::npos) return "no " + from;
        // Only the first occurrence is replaced. The stream is a temporary and closes here, so the
        // loader below reads the finished file.
        std::ofstream(path) << text.replace(at, from.size(), to);
        try {
            WorldTables::Load(folder.Path());
        } catch (const TableError& error) {
            // Put back on this path as well as after a successful load, so that the next case
            // starts from the shipped text.
            std::ofstream(path) << original.str();
            return error.what();
        }
        std::ofstream(path) << original.str();
        return "none";
    }

    test::TemporaryFolder folder;
};

TEST_F(SpoiltTablesTest, ATakenNameOrIdANameOfNothingAndACircleOfCloudsAreRefused) {
    const std::tuple<const char*, const char*, const char*> cases[]{
        {"name = \"Southern Sands\"", "name = \"Southern Sands\"", "none"},
        {"name = \"Southern Sands\"", "name = \"Northern Sound\"", "name is taken: Northern Sound"},
        {"name = \"New York\"", "name = \"Norfolk\"", "name is taken: Norfolk"},
        {"id = 2\n", "id = 1\n", "id is taken"},
        {"after = \"Northern Sound\"", "after = \"Norfolk\"", "after names no cloud: Norfolk"},
        {"after = \"Northern Sound\"", "after = \"Gull Waters\"", "after comes round to itself"},
        {"load_at = \"Norfolk\"", "load_at = \"Nowhere\"", "load_at names nothing in the world: Nowhere"},
    };
    for (const auto& [from, to, complaint] : cases)
        EXPECT_THAT(ComplaintAfter(from, to), testing::HasSubstr(complaint)) << to;
}

/// Where each kind of cargo can be had, and when each price asks for it.
class WorldTablesTest : public test::EngineTest {
protected:
    struct Source {
        ContainerTypes cargo;
        // The cloud is empty for a source in waters open from the beginning. The name serves to
        // keep a place from supplying itself.
        std::string cloud, name;
    };

    // Cargo comes from three kinds of place: a port's exports, a converter's output and flotsam. A
    // new kind of source has to be added here, or prices that rely on it will be reported as
    // impossible to pay.
    WorldTablesTest() {
        for (const PartRow& part : Tables().parts) {
            for (const PortRow& port : part.ports) {
                for (const TradeRow& trade : port.exports)
                    sources.push_back({trade.type, port.site.cloud, port.site.name});
            }
            for (const ConverterRow& converter : part.converters) {
                sources.push_back({converter.output.cargo, converter.plant.site.cloud, converter.plant.site.name});
            }
            for (const FlotsamRow& flotsam : part.flotsam)
                sources.push_back({flotsam.cargo, flotsam.site.cloud, flotsam.site.name});
        }
    }

    /// Whatever lies under `earlier` is sure to be in reach once `later` is open.
    static bool IsOpenNoLaterThan(const std::string& earlier, const std::string& later) {
        // Follows the chain of clouds back from `later`. With B after A, asking for A from B
        // succeeds on the second round, and asking for B from A ends at the empty name. The match
        // is tested first, so an empty `earlier` always succeeds. Each name on the way must belong
        // to a cloud, since the result of the lookup is used directly.
        for (std::string cloud = later;; cloud = Tables().FindCloud(cloud)->after) {
            if (cloud == earlier) return true;
            if (cloud.empty()) return false;
        }
    }

    /// Each cargo line of `price`, asked for once `cloud` is open, is to be had by then somewhere but at `asker`.
    void ExpectToBeHad(const PriceRow& price, const std::string& cloud, const std::string& asker) const {
        for (const game::LoadableResourceData& line : price) {
            // Lines that ask for something other than cargo have no source in the list and are
            // passed over.
            if (line.InputResType != game::InputResourceType::Resources) continue;
            const bool isToBeHad = std::ranges::any_of(sources, [&](const Source& source) {
                // The asker itself does not count: a converter cannot be built or improved with
                // cargo that only it produces.
                return source.cargo == line.ResourceType && source.name != asker &&
                       IsOpenNoLaterThan(source.cloud, cloud);
            });
            EXPECT_TRUE(isToBeHad) << NameOf(line.ResourceType) << " for " << asker;
            // Counted even in a const method, hence the mutable field. The total shows at the end
            // that there was something to check.
            ++cargoLines;
        }
    }

    void ExpectToBeHad(const std::vector<PriceRow>& prices, const std::string& cloud, const std::string& asker) const {
        for (const PriceRow& price : prices) ExpectToBeHad(price, cloud, asker);
    }

    // Building and every level are asked for at the plant's own site, so the cargo must be in
    // reach once the cloud over that site is open.
    void ExpectToBeHad(const PlantRow& plant) const {
        ExpectToBeHad(plant.build, plant.site.cloud, plant.site.name);
        ExpectToBeHad(plant.levels, plant.site.cloud, plant.site.name);
    }

    std::vector<Source> sources;
    mutable int cargoLines = 0;
};

TEST_F(WorldTablesTest, EveryCargoThatAPriceAsksForCanBeHadBeforeItIsAsked) {
    for (const PartRow& part : Tables().parts) {
        // A cloud's price is paid while the cloud is still closed, so its cargo must be had once
        // the one before it is open. Passing the cloud's own name would accept cargo that lies
        // beneath it.
        for (const CloudRow& cloud : part.clouds) ExpectToBeHad(cloud.price, cloud.after, cloud.name);
        for (const PortRow& port : part.ports) {
            ExpectToBeHad(port.build, port.site.cloud, port.site.name);
            ExpectToBeHad(port.levels, port.site.cloud, port.site.name);
            ExpectToBeHad(port.cityLevels, port.site.cloud, port.site.name);
        }
        for (const ConverterRow& converter : part.converters) ExpectToBeHad(converter.plant);
        for (const FarmRow& farm : part.farms) ExpectToBeHad(farm.plant);
    }
    // Without a minimum, tables that lost their prices would pass with nothing compared.
    EXPECT_GT(cargoLines, 20);
}

using WorldZonesTest = test::GameTest;

TEST_F(WorldZonesTest, EveryZoneLiesInOpenWaterClearOfTheOthersWithRoomForTheLongestShip) {
    StartInOpenWorld();
    std::vector<std::pair<std::string, Vec2>> zones;
    for (const auto& zone : All<game::PlayerTriggerAnimation>())
        zones.emplace_back(zone->Object().Name(), Flat(zone->Object().Position()));
    // Guards the loops below, which would find no fault in an empty world.
    ASSERT_GT(zones.size(), 100u);
    for (std::size_t one = 0; one < zones.size(); ++one) {
        const auto& [name, at] = zones[one];
        EXPECT_GT(Tables().geography.DistanceToLand(at), ZONE_SIZE / 2) << name;
        // Starting after `one` compares each pair once and never a zone with itself: 101 zones
        // make 5,050 pairs.
        for (std::size_t other = one + 1; other < zones.size(); ++other) {
            const float apart = glm::distance(at, zones[other].second);
            // A building site gives way to the zone of its levels.
            if (apart < 1 && name.ends_with(" site") && zones[other].first.ends_with(" level")) continue;
            // One unit less than the spacing is tolerated.
            EXPECT_GT(apart, ZONE_SPACING - 1) << name << " and " << zones[other].first;
        }
    }
}

}  // namespace
}  // namespace content
