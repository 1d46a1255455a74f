/*
 * Checks the shipped port tables for places a ship cannot use and for cargo that nobody takes. The
 * fixture gathers the ports of all parts in one list and maps each cloud to the one that must be
 * opened before it. Walking that map backwards tells whether one port is open by the time another
 * is.
 */
#include "content/ports/PortLayout.h"
#include "content/tables/WorldTables.h"
#include "tests/support/TestEngine.h"

namespace content {
namespace {

using namespace engine;

class PortRowsTest : public test::EngineTest {
protected:
    PortRowsTest() {
        for (const PartRow& part : Tables().parts) {
            ports.insert(ports.end(), part.ports.begin(), part.ports.end());
            for (const CloudRow& cloud : part.clouds) cloudBefore[cloud.name] = cloud.after;
        }
    }

    /// Whether `port` is sure to be trading by the time that `other` is.
    bool IsOpenNoLaterThan(const PortRow& port, const PortRow& other) const {
        // A port that must be built first may stay unbuilt, so it can never be counted on.
        if (port.NeedsBuilding()) return false;
        // Walks back from the other port's cloud. If B comes after A, a port under A is found from
        // B in one step, while from A the walk reaches the empty name without meeting B. A port
        // under no cloud matches that empty name, which is why the comparison comes before the
        // test for empty.
        for (std::string cloud = other.site.cloud; cloud != port.site.cloud; cloud = cloudBefore.at(cloud)) {
            if (cloud.empty()) return false;
        }
        return true;
    }

    std::vector<PortRow> ports;
    std::map<std::string, std::string> cloudBefore;
};

TEST_F(PortRowsTest, EveryBerthAndAnchorageLiesInOpenWaterUnderThePortsOwnCloud) {
    for (const PortRow& port : ports) {
        const PortLayout layout(port);
        // Places are in the port's own coordinates, and ToMap turns them into the map's before
        // land and clouds are looked up.
        std::vector<Vec2> places{{0, PortLayout::ANCHORAGE_Z}};
        for (int berth = 0; berth < layout.BerthCount(); ++berth)
            places.push_back({layout.BerthX(berth), PortLayout::ZONES_Z});

        for (const Vec2& place : places) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", port.site.name, place.x, place.y));
            const CloudRow* cloud = Tables().CloudOver(port.site.ToMap(place));
            EXPECT_GT(Tables().geography.DistanceToLand(port.site.ToMap(place)), ZONE_SIZE / 2);
            EXPECT_EQ(cloud ? cloud->name : "", port.site.cloud);
        }
    }
}

TEST_F(PortRowsTest, WhateverCanBeBoughtCanBeSoldSomewhereThatIsOpenByThen) {
    for (const PortRow& seller : ports) {
        for (const TradeRow& cargo : seller.exports) {
            // Special cargo has a hold of its own, so it is never in the way.
            if (cargo.type == game::ContainerTypes::Special) continue;
            // The seller is among the candidates too, so a port that buys back what it sells
            // satisfies this.
            const auto takesIt = [&](const PortRow& buyer) {
                return std::ranges::count(buyer.imports, cargo.type, &TradeRow::type) &&
                       IsOpenNoLaterThan(buyer, seller);
            };
            EXPECT_TRUE(std::ranges::any_of(ports, takesIt)) << NameOf(cargo.type) << " from " << seller.site.name;
        }
    }
}

}  // namespace
}  // namespace content
