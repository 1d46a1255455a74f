#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "clients/adverts/PlaceholderCard.h"
#include "content/tables/WorldTables.h"
#include "core/currency/CurrencyHolder.h"
#include "core/currency/OwedCurrency.h"
#include "core/transfer/ObjectsMover.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/base/Rng.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "gamesaver/JsonSaver.h"
#include "offers/adverts/AdShower.h"
#include "offers/coins/GoldenChestLogic.h"
#include "offers/coins/NoMoneyBoxLogic.h"
#include "offers/coins/NoMoneyBoxSpawner.h"
#include "tests/pilot/GameTest.h"
#include "tests/pilot/player/Player.h"
#include "tests/support/Process.h"
#include "tests/support/Sanitizers.h"
#include "world/clouds/CloudPack.h"
#include "world/opening/WorldOpenProgressbarUI.h"
#include "world/production/IdleMoneyFarm.h"
#include "world/production/ProductionLevels.h"

namespace {

using namespace engine;
using namespace game;
using Calvir::GameSaver::JsonSaver;
using Json = nlohmann::json;
namespace fs = std::filesystem;
using pilot::PlaceOf;
using pilot::Ship;
using test::Process;
using testing::HasSubstr;
using testing::Not;

/// A farm as the player saw it at some moment, with its level's cap and rate.
struct FarmSeen {
    int coins = 0;
    WallTime at;
    int cap = 0;
    double coinsPerSecond = 0;
};

/// What the game keeps of one moment: the save and the preferences, as a restarted game writes them again, and each
/// farm of the continent it starts on, as it shows once it has loaded.
struct Kept {
    Json save, preferences;
    std::map<std::string, FarmSeen> farms;
};

/// The moments of play at which a crash is tried, by what is going on then.
enum class Moment { Sailing, Trading, Paying, Owed, Opening, Advert };
constexpr std::array MOMENT_NAMES{"sailing", "trading", "paying", "owed coins", "opening a world part", "advert"};

/// A crash and an orderly stop at one moment: the data folder as a kill leaves it, and as a focus loss leaves it.
struct Twins {
    std::string moment;
    WallTime at;
    fs::path killed, stopped;
    /// The farms to hold to their tables' rates from here on, as they were at the moment.
    std::map<std::string, FarmSeen> farms;
    /// Fields that the save must hold after either restart.
    Json saved = Json::object();
};

/// Takes the game twice at many moments of play, once as a kill would leave it and once after a focus loss there, and
/// holds that the two, started again at the same time, come back the same.
class CrashTest : public test::GameTest {
protected:
    /// Between two frames the files are what a kill leaves; the focus loss that follows is the orderly stop.
    /// With `saved`, the fields that the save must then hold.
    void TakeTwins(const std::string& moment, bool holdsFarmsToTheirRates = false, Json saved = Json::object()) {
        const fs::path pair = twinsFolder.Path() / std::to_string(twins.size());
        fs::create_directories(pair);
        fs::copy(dataFolder.Path(), pair / "killed", fs::copy_options::recursive);
        run->SetFocus(false);
        fs::copy(dataFolder.Path(), pair / "stopped", fs::copy_options::recursive);
        run->SetFocus(true);
        twins.push_back({moment, Time::UtcNow(), pair / "killed", pair / "stopped",
                         holdsFarmsToTheirRates ? FarmsSeen() : std::map<std::string, FarmSeen>(), std::move(saved)});
    }

    static std::map<std::string, FarmSeen> FarmsSeen() {
        std::map<std::string, FarmSeen> seen;
        for (const auto& farm : All<IdleMoneyFarm>()) {
            if (!farm->Object().IsActive()) continue;
            const auto& level = farm->Object().Require<MoneyFarmUpgradeSystem>().CurrentLevelData();
            seen[farm->Object().Name()] = {farm->_moneyHolder->CurrencyCount(), Time::UtcNow(), level.MoneyMaxCount(),
                                           level.MoneyMaxCount() / double(level.MoneyFillTime())};
        }
        return seen;
    }

    /// What the table's rate makes of a farm as it was seen then, by the time it is seen again.
    static void ExpectEarnedAtItsRate(const std::string& farm, const FarmSeen& then, const FarmSeen& now) {
        const double expected =
            std::min<double>(then.cap, then.coins + then.coinsPerSecond * (now.at - then.at).count());
        // The records are kept to the second.
        EXPECT_NEAR(now.coins, expected, then.coinsPerSecond + 1) << farm;
    }

    /// Starts the game from that folder at that time, lets it restore itself, and has it write what it holds.
    Kept Resume(const fs::path& folder, WallTime at) {
        Quit();
        fs::remove_all(dataFolder.Path());
        fs::copy(folder, dataFolder.Path(), fs::copy_options::recursive);
        options.now = at;
        Boot();
        Kept kept{.farms = FarmsSeen()};
        player->Wait(2);
        const int key = GameSaver::GetEncryptionKeyWithCurrentSettings();
        const fs::path savePath = GameSaver::Settings().SavePath();
        run->SetFocus(false);
        kept.save = Json::parse(JsonSaver::EncryptOrDecrypt(files::Read(savePath).value(), key));
        kept.preferences = Json::parse(files::Read(dataFolder.Path() / Preferences::FILE_NAME).value());
        Quit();
        return kept;
    }

    /// The game's own preferences: the time stamps and balances of the production buildings.
    static Json GameKeys(const Json& preferences) {
        Json kept = Json::object();
        for (const auto& [key, value] : preferences.items()) {
            if (key.starts_with("IdleConverter ") || key.starts_with("IdleMoneyFarm ")) kept[key] = value;
        }
        return kept;
    }

    /// Both twins of every pair, started a little or a long while after their moment, so that time away is counted
    /// too. A long while alone would fill every farm and empty every converter, whatever the twins held.
    void ExpectEveryPairAlike() {
        ASSERT_FALSE(twins.empty());
        for (std::size_t n = 0; n < twins.size(); ++n) {
            const Twins& pair = twins[n];
            SCOPED_TRACE(pair.moment);
            const WallTime later = pair.at + (n % 2 == 0 ? std::chrono::seconds(7) : std::chrono::minutes(20));
            const Kept killed = Resume(pair.killed, later), stopped = Resume(pair.stopped, later);
            EXPECT_EQ(Json::diff(stopped.save, killed.save), Json::array()) << "in the save";
            EXPECT_EQ(Json::diff(GameKeys(stopped.preferences), GameKeys(killed.preferences)), Json::array())
                << "in the preferences";
            for (const auto& [farm, then] : pair.farms) {
                for (const Kept* restarted : {&killed, &stopped}) {
                    ASSERT_TRUE(restarted->farms.contains(farm)) << farm << " should be on the continent of the start";
                    ExpectEarnedAtItsRate(farm, then, restarted->farms.at(farm));
                }
            }
            for (const auto& [field, value] : pair.saved.items()) {
                EXPECT_EQ(killed.save[field], value) << field << " after a kill";
                EXPECT_EQ(stopped.save[field], value) << field << " after an orderly stop";
            }
        }
        TakeErrors();
    }

    bool AnyCloudIsBeingPaid() const {
        return std::ranges::any_of(clouds, [](const auto& cloud) { return cloud->MoneyHolder().AmountFlyingIn() > 0; });
    }

    Moment MomentNow() const {
        if (Time::Scale() == 0) return Moment::Advert;
        if (WorldOpenProgressbarUI::Instance && WorldOpenProgressbarUI::Instance->OwesReward()) return Moment::Opening;
        if (OwedCurrency::Total(CurrencyType::Coin) > 0) return Moment::Owed;
        if (AnyCloudIsBeingPaid()) return Moment::Paying;
        if (Ship().ObjectsMover().FlightCount() > 0) return Moment::Trading;
        return Moment::Sailing;
    }

    /// Tries each kind of moment up to `perKind` times, at least `apart` seconds of play after the last of its kind.
    void TakeTwinsNowAndThen(int perKind, double apart) {
        clouds = All<CloudPack>();
        std::map<Moment, int> taken;
        std::map<Moment, double> last;
        double lastOfAny = 0;
        player->betweenFrames = [=, this]() mutable {
            const double now = Time::RealNow();
            if (now - lastOfAny < 2) return;
            const Moment moment = MomentNow();
            // Sailing is most of the time, so it is tried only now and then.
            const double wait = moment == Moment::Sailing ? 2 * apart : apart;
            if (taken[moment] >= perKind || (taken[moment] > 0 && now - last[moment] < wait)) return;
            ++taken[moment];
            last[moment] = lastOfAny = now;
            TakeTwins(MOMENT_NAMES.at(std::size_t(moment)));
        };
    }

    /// The pilot in a process of its own, which can be killed for real.
    Process Pilot(const std::string& script) const {
        return Process({Process::Built("pilot"), "--data-dir", dataFolder.Path() / "data", "--size", "200x400"},
                       script);
    }
    static Json FirstAnswerOf(const Process& pilot) {
        std::istringstream lines(pilot.Output());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with('{')) return Json::parse(line);
        }
        return {};
    }

    std::vector<Ref<CloudPack>> clouds;
    test::TemporaryFolder twinsFolder;
    std::vector<Twins> twins;
};

/// What a save holds as done for good: the ship's upgrades, the clouds opened, the sites built and the levels reached.
std::set<std::string> FinishedIn(const Json& save) {
    std::set<std::string> done;
    for (std::size_t upgrade = 0; upgrade < save["UpgradeLevels"].size(); ++upgrade) {
        for (int level = 1; level <= save["UpgradeLevels"][upgrade]; ++level)
            done.insert(fmt::format("upgrade {} to {}", upgrade, level));
    }
    for (const Json& cloud : save["CloudsData"]) {
        if (cloud["IsUnlocked"]) done.insert(fmt::format("cloud {}", int(cloud["CloudID"])));
    }
    for (const Json& site : save["BuildableObjectsSave"]) {
        if (site["IsBuilded"]) done.insert(fmt::format("site {}", std::string(site["ID"])));
    }
    for (const Json& port : save["UpgradableObjectsSave"]) {
        for (int level = 1; level <= port["CurrentLevel"]; ++level)
            done.insert(fmt::format("{} at level {}", std::string(port["ID"]), level));
    }
    return done;
}

TEST_F(CrashTest, KilledForRealAtAnyMomentItStartsAgainFromAWholeSaveWithAllItHadFinished) {
    Rng rng(3);
    const auto saves = dataFolder.Path() / "data" / GameSaver::Settings().SavesRelativeDirectory();
    const auto finishedOnDisc = [&, key = GameSaver::GetEncryptionKeyWithCurrentSettings()] {
        const auto text = files::Read(saves / (GameSaver::Settings().SaveName() + ".json"));
        return text ? FinishedIn(Json::parse(JsonSaver::EncryptOrDecrypt(*text, key))) : std::set<std::string>();
    };
    std::set<std::string> finished;
    for (int kill = 0; kill < (test::IS_SANITIZED ? 5 : 12) && !HasFailure(); ++kill) {
        // Some die while loading, most while playing, and some while writing.
        Process player = Pilot("play\n");
        if (kill % 4 != 3) {
            // However slow the machine, each voyage goes on past what the last one finished.
            ASSERT_TRUE(test::Eventually([&] {
                return !std::ranges::includes(finished, finishedOnDisc()) || !player.IsRunning();
            })) << "after kill "
                << kill;
            ASSERT_TRUE(player.IsRunning()) << player.Errors();
        }
        std::this_thread::sleep_for(std::chrono::duration<float>(rng.Range(0.f, test::IS_SANITIZED ? 10.f : 3.f)));
        player.Signal(SIGKILL);
        ASSERT_EQ(player.Wait(), 128 + SIGKILL) << player.Errors();

        Process resumed = Pilot("report\n");
        ASSERT_EQ(resumed.Wait(), 0) << resumed.Errors();
        EXPECT_THAT(resumed.Errors(), Not(HasSubstr("cannot be read"))) << "after kill " << kill;
        const std::set<std::string> now = FinishedIn(FirstAnswerOf(resumed)["save"]);
        std::vector<std::string> lost;
        std::ranges::set_difference(finished, now, std::back_inserter(lost));
        EXPECT_THAT(lost, testing::IsEmpty()) << "after kill " << kill;
        finished = now;
    }
    for (const auto& entry : std::filesystem::directory_iterator(saves))
        EXPECT_THAT(entry.path().filename().native(), Not(HasSubstr("unreadable")));
}

TEST_F(CrashTest, AtAnyMomentOfAVoyageACrashKeepsWhatAnOrderlyStopWouldHaveKept) {
    Start();
    // The whole voyage; under the sanitizers, until the first world part has opened.
    TakeTwinsNowAndThen(test::IS_SANITIZED ? 1 : 6, 600);
    std::ostringstream timeline;
    const pilot::Voyage voyage =
        pilot::Play(*player, test::IS_SANITIZED ? std::optional(1800.0) : std::nullopt, timeline);
    EXPECT_TRUE(test::IS_SANITIZED || voyage.finished) << timeline.str();
    player->betweenFrames = {};

    std::map<std::string, int> kinds;
    for (const Twins& pair : twins) ++kinds[pair.moment];
    for (const char* kind : MOMENT_NAMES)
        EXPECT_GT(kinds[kind], 0) << "no moment of " << kind << "\n" << timeline.str();
    ExpectEveryPairAlike();
}

TEST_F(CrashTest, AGoldenChestsVideoAndItsPayOutAreKeptOnceWhateverTheMomentOfTheCrash) {
    Boot();
    const int chestCloud = All<GoldenChestLogic>().at(0)->Clouds()->ID;
    const auto askForTheVideo = [&] {
        // Each time from a new game.
        Quit();
        fs::remove_all(dataFolder.Path());
        Start([=](SaveGame& save) {
            SkipTutorial(save);
            for (int cloud = 1; cloud <= chestCloud; ++cloud) save.CloudsData.FindOrAdd({cloud}).IsUnlocked = true;
        });
        PutShipAt(PlaceOf(*All<GoldenChestLogic>().at(0)->_playerTrigger));
        // Lets the button appear and a video load, and keeps interstitials out of the way.
        AdShower::IncrementLockCounter(1);
        player->Wait(3);
        player->Tap("Golden chest video");
        ASSERT_TRUE(pilot::SightOf(clients::PlaceholderCard::BUTTON_NAME).pixel.has_value());
    };

    askForTheVideo();
    for (int moment = 0; moment < 3; ++moment) {
        player->Wait(clients::PlaceholderCard::VIDEO_SECONDS / 4);
        TakeTwins("a video in flight");
    }
    // An orderly stop pays out the rest at once, so each moment of the pay-out needs a voyage of its own.
    for (const double intoThePayOut : {0.0, 0.1, 0.3}) {
        askForTheVideo();
        const int before = test::Coins(), promised = All<GoldenChestLogic>().at(0)->CoinsCount();
        ASSERT_TRUE(player->WaitUntil([&] { return Ship().ObjectsMover().FlightCount() > 0; }, 12));
        player->Wait(intoThePayOut);
        ASSERT_LT(test::Coins(), before + promised) << "the chest should still be paying out";
        TakeTwins("the chest paying out");
    }
    ExpectEveryPairAlike();
}

TEST_F(CrashTest, AFarmBeingEmptiedAndRefineriesAtWorkAreKeptAsTheyWere) {
    StartInOpenWorld([](SaveGame& save) {
        for (const content::PartRow& part : content::Tables().parts) {
            for (const auto& farm : part.farms)
                save.BuildableObjectsSave.FindOrAdd({farm.plant.site.name}).IsBuilded = true;
            for (const auto& converter : part.converters) {
                save.BuildableObjectsSave.FindOrAdd({converter.plant.site.name}).IsBuilded = true;
                save.ConvertersData.FindOrAdd({converter.plant.site.name}).InputCount = 30;
            }
        }
    });
    // Long enough for the farm to fill a little and for the refineries to be in the middle of their work.
    player->Wait(20);
    IdleMoneyFarm& farm = *All<IdleMoneyFarm>().at(0);
    PutShipAt(PlaceOf(*farm._playerTrigger) - Vec2(0, 170));
    player->Sail(farm._playerTrigger->Object());
    for (int moment = 0; moment < 4; ++moment) {
        TakeTwins("a farm being emptied");
        player->Wait(0.4);
    }
    ExpectEveryPairAlike();
}

TEST_F(CrashTest, AFastFarmIsKeptAtItsRateAlsoAfterALongAdvertAndThirtyLossesOfFocus) {
    Boot();
    const auto rateOf = [](const IdleMoneyFarm& farm) {
        const auto& levels = farm.Object().Require<MoneyFarmUpgradeSystem>();
        const MoneyFarmUpgradeLevel& last = levels._levelsData.back();
        return last.MoneyMaxCount() / double(last.MoneyFillTime());
    };
    const auto farms = All<IdleMoneyFarm>();
    const IdleMoneyFarm& fastest =
        **std::ranges::max_element(farms, {}, [&](const auto& farm) { return rateOf(*farm); });
    const std::string name = fastest.Object().Name();
    ASSERT_GT(rateOf(fastest), 60) << "faster than a coin a frame";
    // At its last level, with the ship at rest on its continent and clear of its zone.
    const Vec2 berth = PlaceOf(*fastest._playerTrigger) - Vec2(0, 370);
    Start([=, finished = pilot::FinishedWorld()](SaveGame& save) {
        finished(save);
        save.LastPosition = {berth.x, berth.y};
    });
    // An interstitial would stop the clock at a moment of its own choosing.
    AdShower::IncrementLockCounter(1);
    IdleMoneyFarm& farm = *pilot::FindPresent(name)->Get<IdleMoneyFarm>();
    ASSERT_TRUE(farm.Object().IsActive());
    farm._moneyHolder->ForceSetMoney(0);
    const auto seen = [&] { return FarmsSeen().at(name); };

    FarmSeen before = seen();
    player->Wait(5);
    ExpectEarnedAtItsRate(name, before, seen());
    for (int moment = 0; moment < 2; ++moment) {
        TakeTwins("a fast farm", true);
        player->Wait(0.3);
    }

    before = seen();
    clients::PlaceholderCard::Open(clients::AdFormat::Interstitial);
    player->Wait(30);
    TakeTwins("under a long advert", true);
    player->Wait(30);
    EXPECT_EQ(seen().coins, before.coins) << "the game's time stood still";
    player->Tap(clients::PlaceholderCard::BUTTON_NAME);
    TakeTwins("after a long advert", true);

    before = seen();
    for (int loss = 0; loss < 30; ++loss) player->Away(0);
    ExpectEarnedAtItsRate(name, before, seen());
    TakeTwins("after thirty losses of focus", true);
    ExpectEveryPairAlike();
}

TEST_F(CrashTest, ANoMoneyBoxPayingOutIsOwedInCoinsAloneWhateverTheMomentOfTheCrash) {
    constexpr int CRYSTALS = 2, SHIP_PARTS = 3;
    for (const double intoThePayOut : {0.0, 0.1, 0.3}) {
        // Each time from a new game, since an orderly stop pays out the rest at once.
        Quit();
        fs::remove_all(dataFolder.Path());
        Start([](SaveGame& save) {
            SkipTutorial(save);
            save.CloudsData.FindOrAdd({1}).IsUnlocked = true;
            save.CrystalsCount = CRYSTALS;
            save.ShipPartsCount = SHIP_PARTS;
        });
        auto& spawner = Nearest<NoMoneyBoxSpawner>([](auto& each) { return each.playerTrigger->Object().IsActive(); });
        PutShipAt(PlaceOf(*spawner.playerTrigger));
        AdShower::IncrementLockCounter(1);
        player->Wait(3);
        ASSERT_EQ(test::Coins(), 0) << "the cloud should have taken every coin";
        const int promised = All<NoMoneyBoxLogic>().at(0)->CoinsCount();
        player->Tap("Box video");
        player->Wait(clients::PlaceholderCard::VIDEO_SECONDS);
        ASSERT_TRUE(player->WaitUntil([&] { return Ship().ObjectsMover().FlightCount() > 0; }, 2));
        player->Wait(intoThePayOut);
        ASSERT_LT(test::Coins(), promised) << "the box should still be paying out";
        TakeTwins("a box paying out", false,
                  {{"MoneyCount", promised}, {"CrystalsCount", CRYSTALS}, {"ShipPartsCount", SHIP_PARTS}});
    }
    ExpectEveryPairAlike();
}

}  // namespace
