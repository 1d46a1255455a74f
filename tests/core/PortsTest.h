#pragma once

#include "content/tables/WorldTables.h"
#include "core/buildables/BuildableObject.h"
#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/ContainersManager.h"
#include "core/loaders/MultipleResourcesLoader.h"
#include "core/ports/Port.h"
#include "core/ports/PortBuyZone.h"
#include "core/ports/PortSellZone.h"
#include "core/ports/PortUpgradeSystem.h"
#include "core/zones/PlayerTrigger.h"
#include "tests/pilot/GameTest.h"

namespace test {

/// The shipped game, with its ports found by what their rows say.
class PortsTest : public GameTest {
protected:
    using RowFilter = std::function<bool(const content::PortRow&)>;

    /// A copy of the first such row, since the tables are loaded anew at every start.
    static content::PortRow RowWhere(const RowFilter& isWanted) {
        for (const content::PartRow& part : content::Tables().parts) {
            const auto found = std::ranges::find_if(part.ports, isWanted);
            if (found != part.ports.end()) return *found;
        }
        throw std::logic_error("The world has no such port");
    }
    static content::PortRow FirstSite() {
        return RowWhere([](const content::PortRow& row) { return !row.build.empty(); });
    }
    static game::Port& PortNamed(const std::string& name) {
        for (const auto& port : pilot::AllPlaced<game::Port>()) {
            if (port->Object().Name() == name) return *port;
        }
        throw std::logic_error("No port is named " + name);
    }
    template <class T = game::Port>
    static T& Of(const content::PortRow& row) {
        return PortNamed(row.site.name).Object().Require<T>();
    }

    static game::ContainersManager& Hold() { return Ship().ContainerManager(); }
    static void Stow(game::ContainerTypes type, int count) {
        for (int i = 0; i < count; ++i) Hold().GetEmptyPlace()->PlaceObject(game::ContainersBuffer::GetContainer(type));
    }
    /// Starts at a port's anchorage, rich, with every cloud open and a ship that can carry any price.
    void StartOff(const content::PortRow& row, const SaveEdit& prepare = {}) {
        StartInOpenWorld([&](game::SaveGame& save) {
            const engine::Vec2 place = Offshore(row);
            save.LastPosition.X = place.x;
            save.LastPosition.Z = place.y;
            save.MoneyCount = FORTUNE;
            save.UpgradeLevels = {16, 4, 0};
            if (prepare) prepare(save);
        });
    }
    static engine::Vec2 Offshore(const content::PortRow& row) { return row.site.ToMap({0, 260}); }

    void MoorAt(const engine::Component& zone) { PutShipAt(PlaceOf(zone)); }
    /// Puts aboard the cargo that the loader asks for, and waits in its zone until all is paid.
    void PayInFull(const game::MultipleResourcesLoader& loader) {
        const game::Price price = loader.ResourcesFilter();
        for (const game::PriceLine& line : price) {
            if (line->InputResType == game::InputResourceType::Resources)
                Stow(line->ResourceType, line->TargetCountRemain());
        }
        MoorAt(loader);
        ASSERT_TRUE(player->WaitUntil([&] { return game::IsPaid(price); }, 60));
    }

    static constexpr int FORTUNE = 1'000'000;
};

}  // namespace test
