/*
 * Puts a ship of 100 hit points through damage, death, regeneration, immunity, damage stages and
 * upgrades. The fixture makes a fresh HealthSystem for each test, which then calls it directly and
 * moves time on with Advance where healing matters. Listeners write into a local list, so a test
 * can check the order of events and that none comes twice.
 */
#include "engine/system/Application.h"
#include "ship/health/HealthSystem.h"
#include "ship/health/HealthUpgrades.h"
#include "ship/health/UnitDamageHandler.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using testing::ElementsAre;

class HealthTest : public test::EngineTest {
protected:
    HealthSystem& health = Make<HealthSystem>([](HealthSystem& made) {
        made._maxHealth = 100;
        made._regeneration = true;
        // The first heal comes 2 + 1 = 3 seconds after a hit, the delay and then one cooldown. The
        // waits in the regeneration test depend on that sum.
        made._regenerationDelayStart = 2;
        made._regenerationHP = 30;
        made._regenerationCooldawn = 1;
    });
};

TEST_F(HealthTest, AShipDiesOnceAndStaysDead) {
    std::vector<std::string> heard;
    health.ApplyDamage(10);
    health.OnHealthChanged.Add([&] { heard.push_back("changed"); });
    health.OnDamageApplied.Add([&] { heard.push_back("hit"); });
    health.OnDeath.Add([&] { heard.push_back("dead"); });

    health.ApplyDamage(500);
    Advance(10);
    health.ApplyDamage(500);

    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_THAT(heard, ElementsAre("changed", "hit", "dead"));
}

TEST_F(HealthTest, EveryHitRestartsTheWaitForRegeneration) {
    health.ApplyDamage(30);
    Advance(2.5);
    // At 2.5 seconds the first heal is still half a second away. If this hit did not restart the
    // wait, 30 points would arrive during the next 2.9 seconds.
    health.ApplyDamage(10);
    Advance(2.9);
    EXPECT_EQ(health.CurrentHealth(), 60);
    Advance(0.3);
    EXPECT_EQ(health.CurrentHealth(), 90);
    // The next heal of 30 is cut to the 10 points that are missing.
    Advance(5);
    EXPECT_EQ(health.CurrentHealth(), 100);
}

TEST_F(HealthTest, ImmunityHoldsAnywhereButGodModeOnlyInTheEditor) {
    health.SetCanBeDamaged(false);
    health.AddDamage();
    EXPECT_EQ(health.CurrentHealth(), 100);

    health.ReversCanBeDamaged();
    health.SetGodMode(true);
    health.AddDamage();
    EXPECT_EQ(health.CurrentHealth(), 90);

    engine::Application->isEditor = true;
    health.AddDamage();
    EXPECT_EQ(health.CurrentHealth(), 90);
}

TEST_F(HealthTest, AStageIsAnnouncedWhenItIsEnteredFromEitherSide) {
    std::vector<float> stages;
    Make<UnitDamageHandler>([&](UnitDamageHandler& handler) {
        handler._healthSystem = health;
        for (const float threshold : {1.f, 0.6f, 0.3f}) {
            handler._states.push_back({threshold});
            handler._states.back().OnStateApplied.Add([&stages, threshold] { stages.push_back(threshold); });
        }
    });

    health.ApplyDamage(39);
    EXPECT_THAT(stages, ElementsAre());
    // From 61 to 60 of 100 the share meets 0.6 exactly, so a threshold belongs to its own stage.
    health.ApplyDamage(1);
    EXPECT_THAT(stages, ElementsAre(0.6f));
    health.ApplyDamage(10);
    health.ApplyDamage(30);
    health.ResetHealth();
    EXPECT_THAT(stages, ElementsAre(0.6f, 0.3f, 1.f));
}

TEST_F(HealthTest, UpgradesRefillAndEndWithTheirTable) {
    auto& upgrades = Make<PlayerHealthUpgradeController>();
    upgrades._healthSystem = health;
    upgrades._healthUpgrade = engine::MakeAsset(HealthUpgradeData{{{.Healt = 100}, {.Healt = 150}}});
    health.ApplyDamage(40);

    EXPECT_TRUE(upgrades.HealthUpgradeUp());
    // The table has two rows, so there is one step to take, and an index past either end gives -1.
    EXPECT_FALSE(upgrades.HealthUpgradeUp());
    EXPECT_EQ(health.CurrentHealth(), 150);
    EXPECT_EQ(upgrades._healthUpgrade->GetHealth(2), -1);
    EXPECT_EQ(upgrades._healthUpgrade->GetHealth(-1), -1);
}

}  // namespace
}  // namespace game
