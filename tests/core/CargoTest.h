/*
 * Gives cargo and currency tests a scene with container and currency pools and, on request, a ship
 * small enough to count by hand. The pools come first, in the constructor, because filling a hold
 * or restoring a save takes containers from them. BuildShip sets the ship member, and Launch also
 * lets a second pass so that saved cargo and balances are in place.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/cargo/Containers.h"
#include "content/cargo/Currency.h"
#include "content/ship/ShipBody.h"
#include "content/ship/ShipTrade.h"
#include "core/cargo/ContainersBuffer.h"
#include "core/save/GameSaver.h"
#include "core/transfer/ObjectsMover.h"
#include "engine/physics/Collider.h"
#include "offers/adverts/ShowInterstitialOnIdleState.h"
#include "ship/movement/PlayerMoveController.h"
#include "ship/units/PlayerUnit.h"
#include "tests/support/TestEngine.h"

namespace test {

/// The pools, and on request a moored ship with a hold, a wallet and three short upgrade tables.
class CargoTest : public EngineTest {
protected:
    CargoTest() { AddPools(); }

    /// It has not had its first frame yet.
    void BuildShip() {
        Spawn([this](engine::SceneObject& root) {
            ship = root.Add<game::PlayerUnit>();
            root.Add<engine::BoxCollider>().SetSize({26, 30, content::ShipLength(4)});
            ship->_moveController = root.Add<game::PlayerMoveController>();
            // Both components are assigned because the ship refers to them, and disabled so that
            // they do not act by themselves during a test. The second can still be asked whether
            // the ship is busy.
            ship->_moveController->SetEnabled(false);
            ship->_interstitialOnIdleState = root.Add<game::ShowInterstitialOnIdleState>();
            ship->_interstitialOnIdleState->SetEnabled(false);
            engine::SceneObject& body = root.AddChild("Body");
            content::AddShipBody(*ship, body, body, Upgrades());
            content::AddShipTrade(*ship);
        });
    }
    void Launch() {
        BuildShip();
        Advance(1);
    }
    // The constructor does not run again after Restart, so the pools are added by hand, before the
    // ship that needs them.
    void Relaunch() {
        Restart();
        AddPools();
        Launch();
    }

    // Frames pass before the grid is handed out, so that it is set up when the test first fills
    // it. The reference lasts until the grid is destroyed or the game restarts.
    game::ContainersManager& MakeGrid(engine::Int3 size, engine::Vec3 at = {100, 0, 0}) {
        auto& object = Spawn([&](engine::SceneObject& grid) {
            content::AddContainerGrid(grid.SetPosition(at), size, {3, 4, 6});
        });
        Frames();
        return object.Require<game::ContainersManager>();
    }
    // Asks for an empty place anew for each container, so the order of the types is the order of
    // filling. The grid must have room for the whole list.
    static void Fill(game::ContainersManager& grid, std::initializer_list<game::ContainerTypes> types) {
        for (const auto type : types) grid.GetEmptyPlace()->PlaceObject(game::ContainersBuffer::GetContainer(type));
    }
    static game::ContainerTypes TypeAt(const game::ContainersManager& grid, engine::Int3 index) {
        const auto container = grid.PlaceholderAt(index)->CurrentContainer();
        return container ? container->ContainerType() : game::ContainerTypes::None;
    }
    // Counts active containers in the whole scene, whatever grid they are in. Those resting in the
    // pool are inactive and left out.
    static int ContainersInSight() { return int(engine::SceneObject::FindAll<game::Container>().size()); }
    game::ContainersManager& Hold() const { return ship->ContainerManager(); }

    engine::Ref<game::PlayerUnit> ship;

    static void AddPools() {
        Spawn([](engine::SceneObject& managers) {
            content::AddContainerPool(managers);
            content::AddCurrencyPool(managers);
        });
    }

private:
    // A price of 0 ends a table. Length has three paid steps, so the 4 rows can grow to 7; height
    // has two, starting from one layer.
    static content::UpgradeTable Upgrades() {
        return {.rows = 4,
                .layers = 1,
                .specialCargoLevel = 2,
                .length = engine::MakeAsset(game::LengthUpgradeSettings{{10, 20, 30, 0}}),
                .height = engine::MakeAsset(game::HeightUpgradeSettings{{50, 60, 0}}),
                .speed = engine::MakeAsset(game::SpeedUpgradeSettings{{{100, 1.9f}, {150, 0}}})};
    }
};

}  // namespace test
