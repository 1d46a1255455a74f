/*
 * Sets an enemy ship at a home point and moves the player around it, to check when it gives chase,
 * where it stops and when it turns back. The fixture wires the enemy by hand with quick turning
 * and braking, so that each manoeuvre ends within the time a test waits. A separate test ticks a
 * countdown past its end.
 */
#include "engine/scene/Scenes.h"
#include "ship/enemies/CountdownTimer.h"
#include "ship/enemies/EnemyMoveController.h"
#include "ship/health/HealthSystem.h"
#include "tests/ship/SailingTest.h"

namespace game {
namespace {

using namespace engine;

class ChaseTest : public test::SailingTest {
protected:
    static constexpr Vec3 HOME{0, 0, 2000};

    ChaseTest() {
        // The centre of the leash is an object of its own, so it stays at home while the enemy
        // sails.
        const Ref<SceneObject> zone = Scenes::Persistent().AddChild("Zone", HOME);
        Spawn([&](SceneObject& root) {
            auto& unit = root.SetPosition(HOME).Add<BaseUnit>();
            unit._healthSystem = root.Add<HealthSystem>([](HealthSystem& health) { health._maxHealth = 1; });
            enemy = root.Add<EnemyMoveController>();
            enemy->_unit = unit;
            enemy->maxDistancePoint = zone;
            enemy->_shipNosePoint = enemy->_rollRoot = root.AddChild("Hull");
            enemy->_moveSpeed = 100;
            enemy->_acceleration = enemy->_brakingAcceleration = enemy->_rotateSpeed = 5;
        });
    }

    void PutPlayer(Vec3 fromHome, double thenWait) {
        ship->Object().SetPosition(HOME + fromHome);
        Advance(thenWait);
    }
    float DistanceTo(Vec3 point) const { return glm::distance(enemy->Object().Position(), point); }

    Ref<EnemyMoveController> enemy;
};

TEST_F(ChaseTest, FollowsWithinItsLeashAndThenSailsHome) {
    enemy->_rotationBreakCoefficient = 1;
    // The chase begins at a distance of 400: at 401 the enemy does not stir, at 399 it follows.
    PutPlayer({0, 0, 401}, 1);
    EXPECT_EQ(DistanceTo(HOME), 0);
    PutPlayer({0, 0, 399}, 0.1);
    EXPECT_TRUE(enemy->IsChasing());

    // The leash of 1000 is measured from home and not from the enemy, so 990 is still followed and
    // 1010 is given up.
    PutPlayer({0, 0, 990}, 15);
    EXPECT_NEAR(DistanceTo(ShipPosition()), 185, 15);
    EXPECT_FALSE(enemy->IsMoving());

    PutPlayer({0, 0, 1010}, 15);
    EXPECT_FALSE(enemy->IsChasing());
    EXPECT_LT(DistanceTo(HOME), 50);
    EXPECT_FALSE(enemy->IsMoving());
}

TEST_F(ChaseTest, TurnsToFaceAPlayerWhoLiesAbeam) {
    PutPlayer({150, 0, 0}, 3);
    EXPECT_LE(Angle(enemy->Object().Forward(), ShipPosition() - enemy->Object().Position()), 45);
    EXPECT_FALSE(enemy->IsMoving());
}

TEST(CountdownTimerTest, FinishesOnce) {
    CountdownTimer timer(1);
    int finishes = 0;
    timer.OnCountdownFinished.Add([&] { ++finishes; });
    timer.TickTimer(0.75f);
    EXPECT_EQ(finishes, 0);
    // 0.75 and 0.25 add up to exactly 1, so reaching the limit is enough to finish, and the tick
    // after it must not announce the end again.
    timer.TickTimer(0.25f);
    timer.TickTimer(1);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace game
