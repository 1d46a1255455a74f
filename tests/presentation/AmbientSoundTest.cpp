/*
 * Checks the ambient themes as they are heard, through fades, restarts, missing clips and a border
 * that picks a theme, and also a random draw that must not repeat. The fixture names each clip
 * after its theme's number, so that the voices Heard collects can be matched to themes. After a
 * Restart a new manager has to be made, which picks up the stored theme.
 */
#include "engine/physics/Physics.h"
#include "engine/system/Preferences.h"
#include "presentation/audio/CoinsSoundPlayer.h"
#include "presentation/audio/ThemeTriggers.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using namespace engine;
using enum AmbientType;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

class AmbientSoundTest : public test::EngineTest {
protected:
    static AmbientSoundManager& MakeManager(std::vector<AmbientType> withClips = {Urban, Tropical, Discovery}) {
        return Make<AmbientSoundManager>([&](AmbientSoundManager& manager) {
            for (const AmbientType type : withClips)
                manager.audioList.push_back({type, MakeAsset(AudioClip{Name(type), 9})});
        });
    }
    static std::string Name(AmbientType type) { return std::to_string(int(type)); }
    static auto At(AmbientType type, float volume) { return Pair(Name(type), FloatNear(volume, 0.04f)); }

    /// The volume of each clip that can be heard.
    static std::map<std::string, float> Heard() {
        std::vector<Voice> voices;
        AudioSource::CollectVoices(voices);
        // The map sorts by clip name, so ElementsAre has to list the themes in that order,
        // whichever started first.
        std::map<std::string, float> heard;
        for (const Voice& voice : voices) {
            if (voice.gain > 0) heard[voice.clip->name] = voice.gain;
        }
        return heard;
    }
};

TEST_F(AmbientSoundTest, AThemeFadesInOverTheOldOneAndPlaysAtOnceAfterARestart) {
    auto& manager = MakeManager();
    // Discovery is the theme at the start, so asking for it is refused without an error; the one
    // error comes from None.
    EXPECT_FALSE(manager.ChangeAmbientTypeTo(Discovery));
    EXPECT_FALSE(manager.ChangeAmbientTypeTo(None));
    EXPECT_THAT(TakeErrors(), ElementsAre("Incorrect type or no type selected!"));

    EXPECT_TRUE(manager.ChangeAmbientTypeTo(Urban));
    // The new theme gains 1 a second and the old one loses 2: after 0.25 seconds they are at 0.25
    // and 1 - 0.5 = 0.5.
    Advance(0.25);
    EXPECT_THAT(Heard(), ElementsAre(At(Urban, 0.25f), At(Discovery, 0.5f)));
    Advance(1);
    EXPECT_THAT(Heard(), ElementsAre(At(Urban, 1)));

    Restart();
    MakeManager();
    EXPECT_THAT(Heard(), ElementsAre(At(Urban, 1)));
}

TEST_F(AmbientSoundTest, TurningBackInMidFadeGoesOnFromThePresentVolumes) {
    auto& manager = MakeManager();
    manager.ChangeAmbientTypeTo(Urban);
    Advance(0.4);
    manager.ChangeAmbientTypeTo(Discovery);
    Advance(0.1);
    // At 0.4 seconds Urban was at 0.4 and Discovery at 0.2; in 0.1 more, Urban loses 0.2 and
    // Discovery gains 0.1.
    EXPECT_THAT(Heard(), ElementsAre(At(Urban, 0.2f), At(Discovery, 0.3f)));
}

TEST_F(AmbientSoundTest, AStoredThemeOutOfRangeIsTheOpenSea) {
    for (const int stored : {-1, 0, 4}) {
        Restart();
        Preferences::SetInt("Audio_Theme", stored);
        EXPECT_EQ(MakeManager().CurrentType(), Discovery);
    }
}

TEST_F(AmbientSoundTest, MissingClipsAreSilent) {
    // First the old theme has a clip and the new one has none, then neither has.
    for (const auto& withClips : {std::vector{Discovery}, std::vector<AmbientType>{}}) {
        Restart();
        MakeManager(withClips).ChangeAmbientTypeTo(withClips.empty() ? Tropical : Urban);
        Advance(1);
        EXPECT_THAT(Heard(), testing::IsEmpty());
    }
    Make<CoinsSoundPlayer>().PlayRandomAddCoinSound(1, 1, 0);
}

TEST_F(AmbientSoundTest, ABorderPicksTheThemeOfTheSideThatIsMadeFor) {
    const auto& manager = MakeManager();
    Physics::SetContact(0, 0);
    Spawn([](SceneObject& border) {
        border.Add<BoxCollider>().SetSize(Vec3(10));
        border.Add<AreaThemeTrigger>().directionList = {{1, Tropical}, {-1, Urban}};
    });
    SceneObject& ship =
        Spawn([](SceneObject& object) { object.SetPosition(FORWARD * -20.f).Add<SphereCollider>().isBody = true; });
    // The box reaches from -5 to 5. Entering at -4 from behind gives the theme ahead, and backing
    // out to -20 the one behind; passing through to 20 changes nothing, and coming back in at 4
    // gives Urban.
    const std::pair<float, AmbientType> voyage[] = {
        {-4, Tropical}, {-20, Urban}, {-4, Tropical}, {20, Tropical}, {4, Urban}};
    for (const auto& [z, theme] : voyage) {
        ship.SetPosition(FORWARD * z);
        Frames(3);
        EXPECT_EQ(manager.CurrentType(), theme) << z;
    }
}

TEST_F(AmbientSoundTest, NoChimeIsDrawnTwiceRunningUnlessItIsTheOnlyOne) {
    RandomNotRepeated three(0, 3), one(0, 1);
    for (int draw = 0, last = -1; draw < 100; ++draw) {
        const int next = three.GetNext();
        // exchange hands back the former draw and stores this one; the -1 lets the first draw
        // pass.
        ASSERT_NE(next, std::exchange(last, next));
        ASSERT_THAT(next, testing::AnyOf(0, 1, 2));
        ASSERT_EQ(one.GetNext(), 0);
    }
}

}  // namespace
}  // namespace game
