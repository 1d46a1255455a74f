/*
 * Builds a gunboat with its gun, shell pool and trigger sphere, places target ships around it and
 * lets simulated time run. A ship whose hull touches the sphere starts a battle, the gun fires
 * pooled shells at it, and each shell goes back to the pool after a hit or a splash. The battle
 * state in turn decides whether adverts may be shown, which the tests use as a second view of it.
 * Distances matter throughout: the sphere reaches 300, the gun less.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "offers/adverts/AdShower.h"
#include "ship/battle/BattleStateController.h"
#include "ship/battle/GunLeadTarget.h"
#include "ship/battle/Projectile.h"
#include "ship/battle/SalvoGun.h"
#include "ship/battle/TrigerBattle.h"
#include "ship/effects/EffectBuffers.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/BaseUnit.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using namespace engine;

/// A gunboat at the origin that fights whatever bears its own tag, and takes 10 hit points a second.
class GunTest : public test::EngineTest {
protected:
    enum Layer { HULL, REACH, SHELL };
    static constexpr float RADIUS = 300;

    GunTest() {
        // Hulls are paired with the trigger sphere and with shells; shells and the sphere are not
        // paired with each other.
        Physics::SetContact(HULL, REACH);
        Physics::SetContact(HULL, SHELL);
        // Hands out the explosions, and is made before any ship that could need one.
        Make<ExplosionBuffer>([](ExplosionBuffer& buffer) {
            buffer._template = {"Explosion", [](SceneObject& object) -> ExplosionEffect& {
                                    return object.Add<ExplosionEffect>([](auto& made) { made._destroyDelay = 0.5f; });
                                }};
        });
        Spawn([this](SceneObject& root) { BuildGunboat(root); });
    }

    static HealthSystem& AddShip(Vec3 position, int hitPoints = 100) {
        return Spawn([&](SceneObject& root) { AddHull(root.SetPosition(position), hitPoints); })
            .Require<HealthSystem>();
    }
    template <class T>
    static std::size_t CountMade() {
        // Inactive objects are included, so shells waiting in the pool are counted too.
        return SceneObject::FindAll<T>(Search::IncludeInactive).size();
    }

    Ref<SalvoGun> gun;
    Ref<TrigerBattle> trigger;
    Ref<BaseUnit> gunboat;
    int splashes = 0;

private:
    static HealthSystem& AddHull(SceneObject& root, int hitPoints) {
        root.SetTag("Ship");
        auto& hull = root.SetLayer(HULL).Add<BoxCollider>();
        // The hull is 100 long on z, so it reaches 50 beyond its position at bow and stern.
        hull.SetSize({20, 20, 100});
        hull.isBody = true;
        return root.Add<HealthSystem>([&](HealthSystem& health) { health._maxHealth = hitPoints; });
    }

    void BuildGunboat(SceneObject& root) {
        gunboat = root.Add<BaseUnit>();
        gunboat->_healthSystem = AddHull(root, 100);
        // It must not take itself for a target, and its shells pass through its own hull.
        root.SetTag("Gunboat");

        gun = root.Add<SalvoGun>();
        gun->_thisUnit = gunboat;
        gun->_cooldawn = 1;
        gun->_startPosition = root.AddChild("Barrel", {0, 8, 0});
        gun->_gunLead = root.Add<GunLeadTarget>();
        gun->_gunLead->_gunTransform = gun->_startPosition;
        gun->_gunLead->_speedRotation = 20;
        gun->_pool = root.Add<ProjectilePool>();
        gun->_pool->_template = {"Shell", [this](SceneObject& object) -> Projectile& { return BuildShell(object); }};
        gun->_moveProjectile._damage = 10;
        gun->_moveProjectile._movingPath = Curve::Through({{0, 0}, {0.5f, 1}, {1, 0}});
        gun->_moveProjectile._maxHeight = 20;
        gun->_moveProjectile._movingSpeed = 500;
        gun->_moveProjectile._showMeAffectedArea = false;

        SceneObject& reach = root.AddChild("Reach").SetLayer(REACH);
        reach.Add<SphereCollider>().SetRadius(RADIUS);
        // The trigger sits on a child object, so a test can switch it off without switching off
        // the gunboat.
        gun->_trigerBattle = trigger = reach.Add<TrigerBattle>();
        trigger->_tagEnemy = "Ship";
        root.Add<BattleStateController>()._guns = {gun};
    }

    Projectile& BuildShell(SceneObject& object) {
        object.SetLayer(SHELL).Add<SphereCollider>().isBody = true;
        auto& shell = object.Add<Projectile>();
        shell._splashTemplate = {"Splash", [](SceneObject& splash) -> ParticleSystem& {
                                     splash.Add<AudioSource>();
                                     return splash.Add<ParticleSystem>();
                                 }};
        // Either event sends the shell back to its pool, and a splash is counted besides.
        shell.OnHitInEnemy.Add(&shell, &Projectile::ReturnToPool);
        shell.OnHitInWater.Add(&shell, &Projectile::ReturnToPool);
        shell.OnHitInWater.Add([this] { ++splashes; });
        return shell;
    }
};

TEST_F(GunTest, SinksTheNearestFirstWithOneShellAndHoldsAdvertsMeanwhile) {
    // The far ship is added first and is the weaker one, so neither order nor health explains why
    // the other is sunk before it.
    HealthSystem& far = AddShip({200, 0, 0}, 20);
    HealthSystem& near = AddShip({-100, 0, 0}, 30);
    std::vector<bool> announced;
    // The listener is added before any time passes, so that it hears the battle begin.
    BattleStateController::onStartBattle->Add([&](bool hasBegun) { announced.push_back(hasBegun); });

    ASSERT_TRUE(AdvanceUntil([&] { return near.IsDead(); }));
    EXPECT_EQ(far.CurrentHealth(), 20);
    EXPECT_FALSE(AdShower::CanShowInterstitial());

    ASSERT_TRUE(AdvanceUntil([&] { return !gun->IsInBattle(); }));
    EXPECT_TRUE(far.IsDead());
    EXPECT_TRUE(AdShower::CanShowInterstitial());
    EXPECT_THAT(announced, testing::ElementsAre(true, false));
    // At 10 points a shell the two ships take three and two hits, yet one shell does for all five,
    // as it is back in the pool before each next shot. The two explosions share one effect in the
    // same way.
    EXPECT_EQ(CountMade<Projectile>(), 1);
    EXPECT_EQ(CountMade<ExplosionEffect>(), 1);
}

TEST_F(GunTest, HoldsFireBeyondItsRange) {
    // At 280 the ship is within the trigger's 300, so there is a battle, but the gun cannot reach
    // it. At 240 it can, and one hit leaves 90.
    HealthSystem& enemy = AddShip({280, 0, 0});
    Advance(3);
    EXPECT_TRUE(gun->IsInBattle());
    EXPECT_EQ(CountMade<Projectile>(), 0);

    enemy.Object().SetPosition({240, 0, 0});
    EXPECT_TRUE(AdvanceUntil([&] { return enemy.CurrentHealth() == 90; }, 1));
}

TEST_F(GunTest, AShipThatVanishesIsDroppedAlsoAfterTheTriggerWasSwitchedOff) {
    HealthSystem& enemy = AddShip({280, 0, 0});
    Advance(1);
    trigger->Object().SetActive(false);
    EXPECT_TRUE(AdShower::CanShowInterstitial());
    // Switched off, the trigger ends the battle; switched on again, it must find the ship that has
    // been there all along.
    trigger->Object().SetActive(true);
    EXPECT_FALSE(AdShower::CanShowInterstitial());

    // The ship goes without leaving the sphere in the usual way. It is kept for about five
    // seconds: still in battle after 4.9, dropped by 5.1.
    enemy.Object().SetActive(false).SetPosition({1000, 0, 0});
    Advance(4.9);
    EXPECT_TRUE(gun->IsInBattle());
    Advance(0.2);
    EXPECT_TRUE(AdShower::CanShowInterstitial());
}

TEST_F(GunTest, AShipDroppedAtTheRimIsFoughtWhenItClosesIn) {
    // The centre lies at 330, outside the sphere, but the hull's near end at 280 touches it.
    HealthSystem& enemy = AddShip({0, 0, RADIUS + 30});
    Advance(6);
    ASSERT_FALSE(gun->IsInBattle());

    // The hull was in contact before and after this move, so no new entry into the sphere can be
    // relied on to bring the ship back as a target.
    enemy.Object().SetPosition({0, 0, 150});
    EXPECT_TRUE(AdvanceUntil([&] { return enemy.CurrentHealth() < 100; }, 1));
}

TEST_F(GunTest, AMissSplashesOnItsAimPointAndSparesTheShooter) {
    // From now on the gunboat bears the tag that its shells look for.
    trigger->Object().SetActive(false);
    gunboat->Object().SetTag("Ship");

    // The second aim is the gunboat's own position, where the shell must come down through its
    // hull without harming it.
    for (const Vec3& aim : {Vec3(120, 0, 50), Vec3(0, 0, 0)}) {
        const int before = splashes;
        gun->Fire(aim);
        Advance(1);
        EXPECT_EQ(splashes, before + 1);
        const Vec3 landed = SceneObject::Find("Splash")->Position();
        EXPECT_LT(glm::distance(landed, aim), 0.5f);
    }
    EXPECT_EQ(gunboat->HealthSystem().CurrentHealth(), 100);
}

TEST_F(GunTest, AShellReturnedTwiceIsNotHandedOutTwice) {
    gun->Fire({100, 0, 0});
    auto& shell = *SceneObject::FindFirst<Projectile>();
    // Both events return the same shell. If the pool then held it twice, the two shots below would
    // share it and only one shell would be found.
    shell.OnHitInEnemy.Raise();
    shell.OnHitInWater.Raise();

    gun->Fire({100, 0, 0});
    gun->Fire({-100, 0, 0});
    EXPECT_EQ(SceneObject::FindAll<Projectile>().size(), 2);
}

}  // namespace
}  // namespace game
