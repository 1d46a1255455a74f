/*
 * Plays the real world to check what wells, refineries and money farms produce while watched,
 * hidden, left for another window, closed or stalled. Most tests write the plants into the save as
 * built, take a count, let time pass and compare, often by a sum of inputs and products that has
 * to stay whole. The lookups search the world at every call instead of keeping references, so they
 * still work after a restart. Time away comes in two parts, the real seconds and the change of the
 * wall clock, and only the first may earn anything in the end.
 */
#include "content/production/Production.h"
#include "content/tables/WorldTables.h"
#include "core/cargo/ContainersManager.h"
#include "core/currency/CurrencyHolder.h"
#include "core/loaders/MultipleResourcesLoader.h"
#include "core/ports/PortBuyZone.h"
#include "core/ports/PortSellZone.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/scene/Scenes.h"
#include "tests/pilot/GameTest.h"
#include "world/clouds/CloudPack.h"
#include "world/production/ConverterBelts.h"
#include "world/production/IdleConverter.h"
#include "world/production/IdleMoneyFarm.h"
#include "world/production/ProductionLevels.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

constexpr double HOUR = 3600;

/// Stalled is the process stopped, the machine asleep or a debugger holding the game, while the window keeps focus.
enum class Absence { OtherWindow, Closed, OtherContinent, Stalled };

class ProductionTest : public GameTest {
protected:
    /// The first of its kind in the world.
    template <class T>
    static T& First(const std::function<bool(T&)>& isWanted = [](T&) { return true; }) {
        const auto all = All<T>();
        const auto found = std::ranges::find_if(all, [&](const auto& each) { return isWanted(*each); });
        return *(found == all.end() ? Ref<T>() : *found);
    }
    static IdleConverter& Refinery() {
        // An input zone marks a converter that needs material; it is null on one that makes its
        // product from nothing.
        return First<IdleConverter>([](auto& converter) { return bool(converter.InputZone()); });
    }
    static IdleConverter& Well() {
        // This one has no site to build, so the opening of its cloud puts it to work.
        return First<IdleConverter>([](auto& converter) { return !converter.HasBuildableObjectComponent(); });
    }
    static IdleMoneyFarm& Farm() { return First<IdleMoneyFarm>(); }

    // The converter must have an input zone, as the default has.
    static int Inputs(const IdleConverter& converter = Refinery()) {
        return converter.InputZone()->ContainerManager().ContainersTotalCount();
    }
    static int Outputs(const IdleConverter& converter = Refinery()) {
        return converter.OutputZone().ContainerManager().ContainersTotalCount();
    }
    /// With the product in work.
    static int Made(const IdleConverter& converter = Refinery()) { return Outputs(converter) + converter.IsInWork(); }
    static int Takings() { return Farm()._moneyHolder->CurrencyCount(); }
    static const MoneyFarmUpgradeLevel& FarmLevel() {
        return Farm().Object().Require<MoneyFarmUpgradeSystem>().CurrentLevelData();
    }

    void StartWithAllBuilt(int refineryInputs = 0, const SaveEdit& prepare = {}) {
        StartInOpenWorld([&](SaveGame& save) {
            // The caller's edit runs first, so the coins, built flags and input counts set below
            // win over it. Its loops over ConvertersData reach the records that the open world's
            // save already holds.
            if (prepare) prepare(save);
            save.MoneyCount = 500;
            for (const content::PartRow& part : content::Tables().parts) {
                for (const auto& farm : part.farms)
                    save.BuildableObjectsSave.FindOrAdd({farm.plant.site.name}).IsBuilded = true;
                for (const auto& converter : part.converters) {
                    save.BuildableObjectsSave.FindOrAdd({converter.plant.site.name}).IsBuilded = true;
                    // Every converter in the tables gets the same stock, so it does not matter
                    // which one a lookup finds.
                    save.ConvertersData.FindOrAdd({converter.plant.site.name}).InputCount = refineryInputs;
                }
            }
        });
    }

    /// Stops in a zone without the voyage there.
    void Visit(const PlayerTrigger& zone, double seconds) {
        player->ClearScreen();
        // Set down 170 units short, the ship sails the rest and enters the trigger by its own
        // movement.
        PutShipAt(PlaceOf(zone) - Vec2(0, 170));
        player->Sail(zone.Object());
        player->Wait(seconds);
    }
    void EmptyTheFarm() {
        // Five seconds are for the coins to come aboard. The ship must then leave, since a farm
        // earns nothing while the ship lies at it.
        Visit(*Farm()._playerTrigger, 5);
        PutShipAt(PlaceOf(Ship()) - Vec2(0, 200));
    }

    /// A time away: closed or in another window, for so many seconds of real time, after which the wall clock reads
    /// `error` seconds off the truth.
    struct ClockStep {
        bool isClosed;
        double away;
        double error;
    };
    /// Plays a second before each step and after the last. Returns the seconds that really passed.
    double Follow(const std::vector<ClockStep>& steps) {
        // The error is the clock's standing offset, while Restart and Away take only its change.
        // Going from a day slow to right is a shift of plus one day, and a second step at a day
        // slow is a shift of 0. Real time counts anew from each start, so play measures its own
        // span, and after a restart the bare reading is what the start took.
        double error = 0, passed = 0;
        const auto play = [&] {
            const double start = Time::RealNow();
            player->Wait(1);
            passed += Time::RealNow() - start;
        };
        for (const auto& [isClosed, away, newError] : steps) {
            play();
            // A closed game can tell the time away only by the wall clock, so both parts go in as
            // one sum; three seconds away with the clock set a day back is 3 minus a day.
            isClosed ? Restart(away + newError - error) : player->Away(away, newError - error);
            error = newError;
            // A start takes time too.
            passed += away + (isClosed ? Time::RealNow() : 0);
        }
        play();
        return passed;
    }
};

TEST_F(ProductionTest, AWellUnderAClosedCloudMakesNothingLiveOrAwayAndCountsTimeAwayFromItsOpening) {
    Start(SkipTutorial);
    CloudPack& cloud = *Well().Clouds();
    ASSERT_FALSE(cloud.IsUnlocked());
    // Neither live play nor an hour away may produce anything, and the hour must not be paid later
    // when the cloud opens.
    player->Wait(5);
    Restart(HOUR);
    EXPECT_EQ(Outputs(Well()), 0);

    Well().Clouds()->Unlock();
    player->Frames(2);
    const int gift = Outputs(Well());
    // Four and a half products keep the expectation clear of a boundary: int() drops the half, and
    // four are expected on top of the gift.
    const double away = 4.5 * Well().ProductionTime();
    Restart(away);
    // Stamps are kept to the second, and the product in work counts as made.
    EXPECT_NEAR(Outputs(Well()), gift + int(away / Well().ProductionTime()), 1.0);
}

TEST_F(ProductionTest, OilFromTheWellIsRefinedIntoFuelForSale) {
    StartWithAllBuilt();
    const ContainersManager& hold = Ship().ContainerManager();
    // Long enough to fill the whole hold, with a second to spare for each product.
    player->Wait(hold.PlacesCount() * (Well().ProductionTime() + 1));
    Visit(Well().OutputZone().PlayerTrigger(), 4);
    const int oil = hold.Count(Well().OutputResourceType());
    ASSERT_EQ(oil, hold.PlacesCount());

    Visit(Refinery().InputZone()->PlayerTrigger(), 4);
    const SceneObject& belt = Refinery()._outputRollerContainerHandler->Object();
    // The belt is caught with a container on it during the first product; once all the oil is used
    // up it has to be empty again.
    EXPECT_TRUE(player->WaitUntil([&] { return belt.GetInChildren<Container>(); }, Refinery().ProductionTime() + 1));
    player->Wait(oil * (Refinery().ProductionTime() + 1));
    EXPECT_EQ(belt.GetInChildren<Container>(), nullptr);
    EXPECT_EQ(Inputs(), 0);

    // Read after the oil is delivered and before the fuel is fetched, so the difference is the
    // price of the fuel alone. The refinery takes CurrentCost inputs a product, so the oil is
    // divided by it.
    const int coins = Coins(), fuel = oil / Refinery().CurrentCost();
    Visit(Refinery().OutputZone().PlayerTrigger(), 4);
    EXPECT_EQ(hold.Count(Refinery().OutputResourceType()), fuel);
    EXPECT_EQ(Coins(), coins - fuel * Refinery().OutputZone().Cost());
}

TEST_F(ProductionTest, ARefineryWaitsForAWholeBatchAndClearsAnUnseenBeltWhenItComesIntoView) {
    StartWithAllBuilt(8);
    const Int3 size = Refinery().OutputZone().ContainerManager().Size();
    // Read before the cost changes, since a product in work has taken its inputs at the old cost.
    // With 8 inputs and nothing in work, two batches of 3 go and 2 stay; with 7 and one in work,
    // three products come out and 1 stays.
    const int batches = Inputs() / 3, underWay = Refinery().IsInWork(), left = Inputs() % 3;
    Refinery().SetParameters(size, size, 3, 1);
    player->Wait(12);
    EXPECT_EQ(Outputs(), batches + underWay);
    EXPECT_EQ(Inputs(), left);

    const SceneObject& belt = Refinery()._inputRollerContainerHandler->Object();
    // Out of sight nothing is cleared away, so every input that was used still lies on the belt.
    // Once the ship is near, it has to be empty within two seconds.
    EXPECT_EQ(belt.GetAllInChildren<Container>().size(), 8 - left);
    PutShipAt(PlaceOf(Refinery()) - Vec2(0, 330));
    EXPECT_TRUE(player->WaitUntil([&] { return !belt.GetInChildren<Container>(); }, 2));
}

TEST_F(ProductionTest, AWellWithoutASiteGetsItsGiftAndItsLevelsWhenItsCloudOpensAndTheGiftOnlyThen) {
    Start(SkipTutorial);
    const auto offersLevels = [] {
        return Well().Object().Require<UpgradableObject>().ResourceLoader().Object().IsActive();
    };
    EXPECT_FALSE(offersLevels());
    Well().Clouds()->Unlock();
    // The gift is there at once, without a frame between.
    EXPECT_EQ(Outputs(Well()), Well()._outputResAmountAtStart);
    EXPECT_TRUE(offersLevels());

    // The restart follows immediately, so a gift given again would show as double the amount.
    Restart();
    EXPECT_EQ(Outputs(Well()), Well()._outputResAmountAtStart);
    EXPECT_TRUE(offersLevels());
}

TEST_F(ProductionTest, AFarmPaysOutPausesUnderTheShipAndRefillsAtItsLevelsRate) {
    StartWithAllBuilt();
    const int cap = FarmLevel().MoneyMaxCount(), coins = Coins();
    // Far longer than the payout needs: the farm would have earned again by now if it did not
    // pause under the ship.
    Visit(*Farm()._playerTrigger, 30);
    EXPECT_EQ(Coins(), coins + cap);
    EXPECT_EQ(Takings(), 0);
    EXPECT_THAT(VisibleTexts(), testing::Contains(fmt::format("max: {}", cap)));

    PutShipAt(PlaceOf(Ship()) - Vec2(0, 200));
    // A tenth of the fill time brings a tenth of the cap, within a hundredth of it.
    player->Wait(FarmLevel().MoneyFillTime() / 10);
    EXPECT_NEAR(Takings(), cap / 10.0, cap / 100.0);
}

// Each test here runs once for every kind of absence, and Leave hides how that kind is brought
// about, so the expectations are the same for all.
class TimeAwayTest : public ProductionTest, public testing::WithParamInterface<Absence> {
protected:
    /// Meanwhile the clock may be set by `clockShift` too; less than no time away is the clock set back.
    void Leave(double seconds, double clockShift = 0) {
        switch (GetParam()) {
            // The window keeps running, so real time and the clock's shift are told apart.
            case Absence::OtherWindow: return player->Away(seconds, clockShift);
            // After a restart only the wall clock tells how long it was, so the two are added.
            case Absence::Closed: return Restart(seconds + clockShift);
            case Absence::OtherContinent:
                // The first pass hides both plants and spends the time away, the second shows them
                // again, so they are always active when Leave returns.
                for (const bool isShown : {false, true}) {
                    Refinery().Object().SetActive(isShown);
                    Farm().Object().SetActive(isShown);
                    if (!isShown) player->Away(seconds, clockShift);
                }
                return;
            case Absence::Stalled:
                // A tick cannot run backwards, so a negative time is made a shift of the clock:
                // Leave(-HOUR) becomes a tick of 0 seconds with the clock an hour back.
                if (seconds < 0) std::swap(seconds, clockShift);
                if (clockShift != 0) run->SetWallClock(Time::UtcNow() + std::chrono::duration<double>(clockShift));
                run->Tick(seconds);
        }
    }
};

TEST_P(TimeAwayTest, IsCreditedOnceToARefineryWhichLosesNothing) {
    constexpr int STOCK = 30;
    StartWithAllBuilt(STOCK);
    const auto madeWhileAway = [this](double seconds, double clockShift = 0) {
        // From a product just begun, so that the one in work cannot be finished by the frame after the return.
        player->WaitUntil([] { return !Refinery().IsInWork(); }, Refinery().ProductionTime() + 1);
        player->WaitUntil([] { return Refinery().IsInWork(); }, 2);
        const int before = Made();
        Leave(seconds, clockShift);
        // With the next product begun, both counts include one in work. Closed for ten products
        // with none finished before, the count is 1 on leaving and 12 on return; less the 1 before
        // and the 1 begun since, that is 10.
        player->WaitUntil([] { return Refinery().IsInWork(); }, 2);
        // Interrupted work counts as finished, and the next product has been begun since.
        return Made() - before - (GetParam() != Absence::OtherWindow && GetParam() != Absence::Stalled);
    };
    // Ten whole products fit, and the remaining fifth must not be rounded up to an eleventh.
    EXPECT_EQ(madeWhileAway(10.2 * Refinery().ProductionTime()), 10);
    EXPECT_EQ(madeWhileAway(0), 0);
    EXPECT_EQ(madeWhileAway(-HOUR), 0);
    // The clock set right again: the hour it was back is not time away.
    EXPECT_EQ(madeWhileAway(0, HOUR), 0);
    // The sum stays whole because this refinery takes one input a product; at two it would shrink
    // with each one.
    EXPECT_EQ(Inputs() + Made(), STOCK);

    // An hour is more than the stock lasts. The wait after it lets a product still in work come
    // out, so that all 30 lie in the output zone.
    Leave(HOUR);
    player->Wait(2 * Refinery().ProductionTime());
    EXPECT_EQ(Outputs(), STOCK);
    EXPECT_FALSE(Well().OutputZone().ContainerManager().HasEmptyPlaces());
}

TEST_P(TimeAwayTest, IsCreditedOnceToAFarmUpToItsCap) {
    StartWithAllBuilt();
    EmptyTheFarm();
    const int cap = FarmLevel().MoneyMaxCount();
    // Stamps are kept to the second.
    const double slack = 2 + 3 * cap / FarmLevel().MoneyFillTime();

    // A quarter of the fill time stays well under the cap, which would otherwise hide time
    // credited twice.
    Leave(FarmLevel().MoneyFillTime() / 4);
    EXPECT_NEAR(Takings(), cap / 4.0, slack);
    Leave(0);
    Leave(-HOUR);
    // The clock set right again: the hour it was back is not time away.
    Leave(0, HOUR);
    // Still the same quarter: none of the three absences since lasted any real time. The slack is
    // doubled for their rounding.
    EXPECT_NEAR(Takings(), cap / 4.0, 2 * slack);

    player->Wait(0.2);
    Leave(HOUR);
    player->Wait(5);
    EXPECT_EQ(Takings(), cap);
}

INSTANTIATE_TEST_SUITE_P(Absences, TimeAwayTest,
                         testing::Values(Absence::OtherWindow, Absence::Closed, Absence::OtherContinent,
                                         Absence::Stalled));

TEST_F(ProductionTest, EveryFarmAtEveryLevelEarnsItsRateWhetherWatchedOrLeftAloneForAMinute) {
    constexpr double MINUTE = 60;
    StartWithAllBuilt();
    // Names and places are kept instead of references, because every round below starts the game
    // anew.
    std::map<std::string, Vec2> farms;
    int levels = 0;
    for (const auto& farm : All<IdleMoneyFarm>()) {
        // On its own continent, clear of its zone.
        farms[farm->Object().Name()] = PlaceOf(*farm->_playerTrigger) - Vec2(0, 370);
        levels = std::max(levels, farm->Object().Require<MoneyFarmUpgradeSystem>().MaxLevel());
    }
    ASSERT_GT(levels, 1);
    for (const auto& [name, place] : farms) {
        for (int level = 0; level < levels; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", name, level));
            StartWithAllBuilt(0, [&](SaveGame& save) {
                // The saved position puts the ship on the farm's own continent, so that the farm
                // is active and can be watched.
                save.LastPosition = {place.x, place.y};
                save.UpgradableObjectsSave.FindOrAdd({name}).CurrentLevel = level;
            });
            IdleMoneyFarm& farm = First<IdleMoneyFarm>([&](auto& each) { return each.Object().Name() == name; });
            const auto& data = farm.Object().Require<MoneyFarmUpgradeSystem>().CurrentLevelData();
            ASSERT_TRUE(farm.Object().IsActive());
            // From nothing, as after it has been full.
            const auto fromNothing = [&] {
                // Filling up, passing a frame and emptying brings the farm to the same state
                // before both minutes, which lets their results be compared exactly.
                farm._moneyHolder->ForceSetMoney(data.MoneyMaxCount());
                player->Frames();
                farm._moneyHolder->ForceSetMoney(0);
            };
            fromNothing();
            player->Wait(MINUTE);
            // One more frame, to match the one that passes on the return from the other window.
            player->Frames();
            const int watched = farm._moneyHolder->CurrencyCount();
            fromNothing();
            player->Away(MINUTE);
            EXPECT_EQ(watched, farm._moneyHolder->CurrencyCount());
            // Both went on for a frame after the minute.
            const double seconds = MINUTE + pilot::Driver::FRAME;
            // The expected income is the cap divided by the fill time, times the seconds; a cap of
            // 100 filled in 50 seconds would give about 120.
            EXPECT_NEAR(watched, seconds * data.MoneyMaxCount() / data.MoneyFillTime(), 1.0);
        }
    }
}

TEST_F(ProductionTest, AFarmOutsideTheCloudsWorksAndTakesItsLevels) {
    Start(SkipTutorial);
    const auto& parts = content::Tables().parts;
    content::FarmRow row = std::ranges::find_if(parts, [](const auto& part) { return !part.farms.empty(); })->farms[0];
    // The row of an ordinary farm is borrowed, and without its build part the copy stands finished
    // from the start.
    row.plant.build = {};
    SceneObject& object = Scenes::Persistent().Build("Offshore Farm", [&](SceneObject& made) {
        // Far enough from the ship's place to lie under no cloud, which the assertion below makes
        // sure of.
        made.SetPosition(AtHeight(PlaceOf(Ship()) + Vec2(0, 1500)));
        content::MakeFarm(made, row);
    });
    const auto& farm = object.Require<IdleMoneyFarm>();
    const auto& levels = object.Require<MoneyFarmUpgradeSystem>();
    ASSERT_EQ(farm.Clouds(), nullptr);

    player->Wait(1);
    EXPECT_TRUE(levels.IsInitialized());
    EXPECT_TRUE(levels.ResourceLoader().Object().IsActive());
    EXPECT_EQ(farm._moneyHolder->CurrencyCount(), row.coins);
    EXPECT_TRUE(farm._playerTrigger->Object().IsActive());

    farm._moneyHolder->ForceSetMoney(0);
    // One coin takes the row's seconds divided by its coins. Time for two and a half must give 2,
    // since a coin begun does not count.
    player->Wait(2.5 * row.seconds / float(row.coins));
    EXPECT_EQ(farm._moneyHolder->CurrencyCount(), 2);
}

TEST_F(ProductionTest, TimeSpentHiddenIsStillCreditedAfterQuittingThere) {
    StartWithAllBuilt(30);
    EmptyTheFarm();
    // Neither plant is shown again before the game quits, so the hour must get through the save to
    // be credited at the next start.
    Refinery().Object().SetActive(false);
    Farm().Object().SetActive(false);
    player->Away(HOUR);
    Restart();
    EXPECT_EQ(Outputs(), 30);
    EXPECT_EQ(Takings(), FarmLevel().MoneyMaxCount());
}

TEST_F(ProductionTest, AClockSetBackAndRightAgainPaysTheRealTimeAwayOnceOverRestartsAndAbsences) {
    constexpr double DAY = 24 * HOUR;
    constexpr int STOCK = 50;
    // The seconds that the clock once runs ahead are paid at once, and not again once it is right: the time away
    // after it goes unpaid until that is made up.
    const std::vector<ClockStep> wrong = {{true, 3, -DAY}, {false, 4, -DAY}, {true, 2, -60},    {false, 3, 0},
                                          {true, 2, 10},   {true, 2, -HOUR}, {false, 3, -HOUR}, {true, 12, 0}};
    // The same voyage under a clock that is right.
    std::vector<ClockStep> right = wrong;
    // Without errors only the times away remain, 31 seconds over eight steps, the same as in the
    // wrong voyage.
    for (ClockStep& step : right) step.error = 0;

    std::vector<std::pair<int, int>> earned;
    for (const auto& steps : {right, wrong}) {
        // Emptied outputs leave room, so that full places do not cut the refinery's work short.
        StartWithAllBuilt(STOCK, [](SaveGame& save) {
            for (auto& record : save.ConvertersData) record.OutputCount = 0;
        });
        EmptyTheFarm();
        const int made = Made(), takings = Takings(), stock = Inputs() + made;
        // Both voyages end with a right clock. The last absence, 12 seconds, is longer than the 10
        // that the clock once ran ahead, so what was paid early can be made up by the end.
        const double passed = Follow(steps);
        earned.emplace_back(Takings() - takings, Made() - made);
        // Stamps are kept to the second, and every start begins a new coin.
        const double rate = FarmLevel().MoneyMaxCount() / FarmLevel().MoneyFillTime();
        // Measured against the real seconds, within three seconds' income, so neither the lost day
        // nor the hour may show up as earnings.
        EXPECT_NEAR(earned.back().first, passed * rate, 3 * rate);
        EXPECT_EQ(Inputs() + Made(), stock);
    }
    const auto& [rightly, wrongly] = std::pair{earned[0], earned[1]};
    EXPECT_NEAR(wrongly.first, rightly.first, 2 * FarmLevel().MoneyMaxCount() / FarmLevel().MoneyFillTime());
    EXPECT_NEAR(wrongly.second, rightly.second, 1.0);
}

TEST_F(ProductionTest, ARefineryOfTwoInputsAProductTakesTwoForEachAlsoAwayAndKeepsALoneOne) {
    const auto twoForOne = []() -> IdleConverter& {
        // The input zone is asked for first, which leaves out converters that take no material.
        return First<IdleConverter>([](auto& each) { return each.InputZone() && each.CurrentCost() == 2; });
    };
    for (const bool isClosed : {true, false}) {
        SCOPED_TRACE(isClosed ? "closed" : "in another window");
        // One input is too few for a product, and 1000 is meant to exceed what the zone holds.
        for (const int stock : {1, 1000}) {
            StartWithAllBuilt(stock, [](SaveGame& save) {
                for (auto& record : save.ConvertersData) record.OutputCount = 0;
            });
            ASSERT_EQ(twoForOne().CurrentCost(), 2);
            // Counted in the world and not taken from the save, because the zone may hold less
            // than the stock asked for. The check below therefore says only that inputs and
            // products together come to no more than the stock.
            const int inputs = Inputs(twoForOne()), made = Made(twoForOne());
            // Each batch is taken as a product begins.
            ASSERT_EQ(inputs + 2 * made, std::min(stock, inputs + 2 * made));
            if (stock == 1) {
                // Even a forced conversion must not use up half a batch.
                twoForOne().ForceConvertAllResources();
                EXPECT_EQ(Inputs(twoForOne()), 1);
            }
            isClosed ? Restart(HOUR) : player->Away(HOUR);
            player->Frames();
            // A product counts for the two inputs it took: 7 inputs with none made end as 3
            // products and 1 input, and both sums are 7.
            EXPECT_EQ(Inputs(twoForOne()) + 2 * Made(twoForOne()), inputs + 2 * made);
            EXPECT_EQ(Inputs(twoForOne()), inputs % 2);
        }
    }
}

TEST_F(ProductionTest, AProductInWorkKeepsItsPlaceWhileTheOutputsFillAway) {
    StartWithAllBuilt();
    // The first start only serves to learn the number of places, which the save of the second one
    // needs.
    const int room = Refinery().OutputZone().ContainerManager().PlacesCount();
    StartWithAllBuilt(50, [&](SaveGame& save) {
        // Ten places stay free for 50 inputs, so room and not material sets the limit.
        for (auto& record : save.ConvertersData) record.OutputCount = room - 10;
    });
    // The hour has to begin with a product in work, or there would be no place to keep.
    ASSERT_TRUE(player->WaitUntil([] { return Refinery().IsInWork(); }, 2));
    const int stock = Inputs() + Made();
    player->Away(HOUR);
    ASSERT_TRUE(player->WaitUntil([] { return !Refinery().IsInWork(); }, Refinery().ProductionTime() + 1));
    // One of the ten free places belongs to the product in work, so the time away may fill nine.
    // Had it filled ten, the last product would have nowhere to go; as it is, 40 inputs remain and
    // the sum holds.
    EXPECT_EQ(Outputs(), room);
    EXPECT_EQ(Inputs() + Outputs(), stock);

    // Forced at once, too.
    StartWithAllBuilt(50, [&](SaveGame& save) {
        for (auto& record : save.ConvertersData) record.OutputCount = room - 10;
    });
    ASSERT_TRUE(player->WaitUntil([] { return Refinery().IsInWork(); }, 2));
    // The second round must start from the same sum as the first, for the last check compares with
    // it.
    ASSERT_EQ(Inputs() + Made(), stock);
    Refinery().ForceConvertAllResources();
    ASSERT_TRUE(player->WaitUntil([] { return !Refinery().IsInWork(); }, Refinery().ProductionTime() + 1));
    EXPECT_EQ(Outputs(), room);
    EXPECT_EQ(Inputs() + Outputs(), stock);
}

}  // namespace
}  // namespace game
