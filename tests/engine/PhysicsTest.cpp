/*
 * Moves a ship and a long box-shaped zone about, runs one physics step at a time and reads from
 * the probes' journal which contacts were reported. The other tests put queries to the colliders
 * in place or compare bare shapes without an engine.
 */
#include "engine/physics/Physics.h"
#include "tests/engine/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public ProbeTest {
protected:
    enum { BODY = 1, ZONE = 2 };

    PhysicsTest() {
        Physics::SetContact(BODY, ZONE);
        Spawn([&](SceneObject& root) {
            ship = AddProbe(root, "ship").Object().SetLayer(BODY).SetPosition({100, 0, 0});
            ship->Add<SphereCollider>().isBody = true;
            zone = AddProbe(root, "zone").Object().SetLayer(ZONE).Add<BoxCollider>();
            zone->SetSize({20, 2, 2});
        });
        // Takes the calls of going live out of the journal, so that the tests see contacts alone.
        Step();
    }

    Journal Step() {
        // The small extra keeps rounding from leaving the tick just short of a step.
        run->Tick(Time::PHYSICS_STEP + 1e-6);
        return Take();
    }

    Ref<SceneObject> ship;
    Ref<BoxCollider> zone;
};

TEST_F(PhysicsTest, BothObjectsHearOfEnteringStayingAtRestAndLeaving) {
    ship->SetPosition({9, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("zone.Entered", "ship.Entered"));
    EXPECT_THAT(Step(), ElementsAre("zone.Stayed", "ship.Stayed"));
    // The ship rests while the zone turns away: 9 units out it is now about 6.4 from the zone's
    // long axis, and the zone is only 1 deep on each side.
    zone->Object().SetRotation(Euler(0, 45, 0));
    EXPECT_THAT(Step(), ElementsAre("zone.Exited", "ship.Exited"));

    Physics::SetContact(BODY, ZONE, false);
    ship->SetPosition(Vec3(0));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, SwitchingAColliderOffRaisesNoExitAndOnRaisesAnEnter) {
    ship->SetPosition(Vec3(0));
    Step();
    zone->SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());
    zone->SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("zone.Entered", "ship.Entered"));
}

TEST_F(PhysicsTest, QueriesFollowAMovedParentAndRespectLayers) {
    // Doubled and moved along with its parent, the zone now reaches from -20 to 20 in x, so a
    // sphere of 1.5 at 21 touches it.
    zone->Object().Parent()->SetPosition({0, 0, 50}).SetLocalScale(Vec3(2));
    std::vector<Collider*> found;
    Physics::OverlapSphere({21, 0, 50}, 1.5f, MaskOf(ZONE), found);
    EXPECT_THAT(found, ElementsAre(zone.Get()));
    EXPECT_FALSE(Physics::CheckSphere({21, 0, 50}, 1.5f, MaskOf(BODY)));
    EXPECT_EQ(zone->ClosestPoint({30, 0, 50}), Vec3(20, 0, 50));
    // A point inside the box is its own closest point and comes back unchanged.
    EXPECT_EQ(zone->ClosestPoint({3.3f, 0.1f, 50.7f}), Vec3(3.3f, 0.1f, 50.7f));
}

TEST(ShapeTest, TurnedBoxesOverlapOnlyWhereTheyReallyDo) {
    const Shape plank{Vec3(0), glm::mat3_cast(Euler(0, 45, 0)), {1, 1, 10}};
    EXPECT_TRUE(plank.Overlaps({{6, 0, 6}, glm::mat3(1), Vec3(1)}));
    // The plank points towards (1, 0, 1), so this box lies about 8.5 to its side, although the
    // upright boxes around the two do overlap.
    EXPECT_FALSE(plank.Overlaps({{-6, 0, 6}, glm::mat3(1), Vec3(1)}));
}

}  // namespace
}  // namespace engine
