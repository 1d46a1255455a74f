/*
 * Listens to the game through a loopback audio device and checks what is heard, how loud it is and
 * which theme plays. A listening component mixes every frame, keeping the loudest peak and the
 * names of the audible clips. The tests sell cargo, fight, switch settings or restart, and then
 * question it. The vibration test counts pulses through a replaced callback instead.
 */
#include "content/sounds/Sounds.h"
#include "content/tables/WorldTables.h"
#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/ContainersManager.h"
#include "core/ports/PortSellZone.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Haptics.h"
#include "presentation/audio/ThemeTriggers.h"
#include "ship/enemies/EnemySpawner.h"
#include "tests/pilot/GameTest.h"
#include "tests/support/Loudness.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

/// Mixes each frame through a loopback device.
class Ear : public Component {
public:
    /// In decibels, since it was last asked.
    float TakePeak() { return std::exchange(_peak, -INFINITY); }

    std::set<std::string> clipsHeard;

private:
    void AfterFrame() override {
        _device->Update(true);
        // As much sound is taken as the frame lasted in unscaled time, so a slowed or paused game
        // is still heard in full.
        _peak = std::max(_peak, PeakDecibels(_device->Listen(Time::UnscaledDelta())));
        std::vector<Voice> voices;
        AudioSource::CollectVoices(voices);
        for (const Voice& voice : voices) {
            // A voice that plays at zero gain does not count as heard.
            if (voice.gain > 0) clipsHeard.insert(voice.clip->name);
        }
    }

    std::unique_ptr<AudioDevice> _device = AudioDevice::OpenLoopback();
    float _peak = -INFINITY;
};

class SoundTest : public GameTest {
protected:
    static AmbientType Theme() { return AmbientSoundManager::Instance->CurrentType(); }

    void SellAFullHold() {
        const auto& zone = Nearest<PortSellZone>();
        ContainersManager& hold = Ship().ContainerManager();
        // Each pass fills one empty place, which ends the loop. The containers are of the type
        // this zone buys, so the whole hold can be sold there.
        while (hold.HasEmptyPlaces())
            hold.GetEmptyPlace()->PlaceObject(ContainersBuffer::GetContainer(zone.ContainerType()));
        player->Sail(zone.Object());
        ASSERT_TRUE(player->WaitUntil([&] { return !hold.HasContainers(); }, 120));
    }
    /// Restarts with an ear that is there before the game is.
    Ear& RestartListening() {
        // The player is built from the run, so it is dropped before the restart and made again
        // afterwards. The ear is created in between, before any frame has been played.
        player.reset();
        EngineTest::Restart();
        auto& ear = Make<Ear>();
        player.emplace(*run);
        player->Wait(3);
        return ear;
    }
    // This flips the setting, so a second call with the same name switches it back. Clearing the
    // screen first uncovers the button, and clearing it afterwards lets the ship sail again.
    void Toggle(std::string_view setting) {
        player->ClearScreen();
        player->Tap("SettingsButton");
        player->Wait(0.5);
        player->Tap(setting);
        player->ClearScreen();
    }
};

TEST_F(SoundTest, ABigSaleAndABattleAreHeardAndDoNotClip) {
    StartInOpenWorld([](SaveGame& save) { std::ranges::fill(save.UpgradeLevels, 10); });
    auto& ear = Make<Ear>();
    SellAFullHold();
    PutShipAt(PlaceOf(Nearest<EnemySpawner>()));
    player->Wait(20);

    using namespace content::sounds;
    for (const Clip& clip :
         {HarbourTown(), ShipEngine(), ContainerThud(), Handover(), CoinChimes()[0], Cannon(), Hit(), Explosion()}) {
        EXPECT_THAT(ear.clipsHeard, testing::Contains(clip->name));
    }
    // The peak was not taken before, so it spans both the sale and the battle. Full scale is 0
    // decibels, and reaching it would mean clipping.
    EXPECT_THAT(ear.TakePeak(), testing::AllOf(testing::Gt(-15), testing::Lt(0)));
}

TEST_F(SoundTest, SwitchedOffItIsSilentAlsoFromTheFirstFrameAfterARestart) {
    StartInOpenWorld();
    auto& ear = Make<Ear>();
    Toggle("Sound");
    // This shows that there was sound before the switch and also empties the peak, so the next
    // reading covers the sale alone.
    EXPECT_GT(ear.TakePeak(), -30);
    SellAFullHold();
    EXPECT_LT(ear.TakePeak(), -70);

    Ear& earFromTheStart = RestartListening();
    EXPECT_LT(earFromTheStart.TakePeak(), -70);
    // Sound that returns with the switch proves that the silence came from the setting and not
    // from a deaf ear.
    Toggle("Sound");
    EXPECT_GT(earFromTheStart.TakePeak(), -30);
}

TEST_F(SoundTest, NothingRestoredFromTheSaveIsCelebratedAgain) {
    StartInOpenWorld([](SaveGame& save) { std::ranges::fill(save.UpgradeLevels, 3); });
    // What the open clouds have earned is paid out in this run.
    player->Wait(60);
    // Only the two background clips may be heard in the first 3 seconds. Either may be missing,
    // but a sound for an upgrade or a payment fails the test.
    EXPECT_THAT(RestartListening().clipsHeard, testing::IsSubsetOf({"Open sea", "Harbour town"}));
}

TEST_F(SoundTest, VibrationStaysOffAfterARestart) {
    int pulses = 0;
    StartInOpenWorld();
    Haptics->rumble = [&](float, float) { ++pulses; };
    Toggle("Vibration");
    // The pulses made by the toggle prove that the callback works. They are set back to 0 so that
    // the later count belongs to the sale alone.
    EXPECT_GT(std::exchange(pulses, 0), 0);

    Restart();
    Haptics->rumble = [&](float, float) { ++pulses; };
    SellAFullHold();
    EXPECT_EQ(pulses, 0);
}

TEST_F(SoundTest, EveryHarbourHasTheTownsThemeAndItsWatersTheirOwn) {
    StartInOpenWorld();
    std::set<AmbientType> atSea;
    std::vector<content::Site> ports;
    // One port, the first, stands for each part of the world.
    for (const content::PartRow& part : content::Tables().parts) ports.push_back(part.ports.front().site);
    for (const content::Site& port : ports) {
        SCOPED_TRACE(port.name);
        // The ship comes in from a point 750 units off the port, so it enters the harbour anew
        // each time.
        player->Sail(port.ToMap({0, 750}));
        player->Sail(port.name);
        EXPECT_EQ(Theme(), AmbientType::Urban);

        // The game that is closed in port starts with the town's theme, which must still end at the harbour's mouth.
        if (atSea.empty()) Restart();
        player->Sail(port.ToMap({0, 750}));
        EXPECT_EQ(Theme(), content::ThemeAt(PlaceOf(Ship())));
        atSea.insert(Theme());
    }
    // The set drops repeats and sorts by enum value, so this order is that of the enum and not of
    // the voyage.
    EXPECT_THAT(atSea, testing::ElementsAre(AmbientType::Tropical, AmbientType::Discovery));
}

}  // namespace
}  // namespace game
