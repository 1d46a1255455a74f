/*
 * Plays a synthetic tone through a loopback device and measures how loud the output is.
 * LoudnessAfter moves the engine and the device on together, frame by frame, and judges the last
 * frame alone, so each test sets up sources, lets time pass and compares decibels. Time adds up
 * over the calls within a test.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "tests/support/Loudness.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

constexpr float SILENCE = -90;

class AudioTest : public test::EngineTest {
protected:
    /// Half a second of a steady tone.
    static AudioSource& MakeTone(float volume = 1) {
        const auto synthesise = [] {
            std::vector<float> samples(AudioClip::SAMPLE_RATE / 2);
            // One period is 50 samples, and the peak of 0.5 is about -6 dB before any volume or
            // mixing.
            for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * PI * float(i % 50) / 50);
            return samples;
        };
        return Make<AudioSource>([&](AudioSource& source) {
            source.clip = MakeAsset(AudioClip{"Tone", 0.5f, synthesise});
            source.volume = volume;
        });
    }
    /// The loudness of the last frame of that time.
    float LoudnessAfter(double seconds) {
        std::vector<float> heard;
        for (long frame = std::lround(seconds / FRAME); frame > 0; --frame) {
            Frames();
            device->Update(run->HasFocus());
            // Called every frame although only the last result is kept, so that the device's
            // output keeps pace with the game.
            heard = device->Listen(FRAME);
        }
        return test::PeakDecibels(heard);
    }

    std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
};

TEST_F(AudioTest, ALoopFollowsItsVolumeTheMixerAndTheFocusUntilItsSourceIsDisabled) {
    AudioSource& source = MakeTone();
    source.loop = true;
    source.Play();
    // 1.2 s is longer than the clip's half second, so the tone is still heard only because it
    // loops.
    const float full = LoudnessAfter(1.2);
    EXPECT_GT(full, -15);

    source.volume = 0.5f;
    Mixer->SetFloat("MainVolume", -20);
    // Half the volume takes off 6 dB and the mixer another 20, hence 26.
    EXPECT_NEAR(LoudnessAfter(0.1), full - 26, 0.2);
    run->SetFocus(false);
    EXPECT_LT(LoudnessAfter(0.2), SILENCE);
    run->SetFocus(true);
    EXPECT_NEAR(LoudnessAfter(0.1), full - 26, 0.2);
    source.Object().SetActive(false);
    EXPECT_LT(LoudnessAfter(0.2), SILENCE);
}

TEST_F(AudioTest, ADelayedSoundWaitsAndAHigherPitchEndsItSooner) {
    AudioSource& source = MakeTone();
    // Twice the pitch halves the tone to 0.25 s, so it sounds from 0.3 to 0.55 s. The checks fall
    // at 0.25, 0.45 and 0.7 s.
    source.pitch = 2;
    source.PlayDelayed(0.3f);
    EXPECT_LT(LoudnessAfter(0.25), SILENCE);
    EXPECT_GT(LoudnessAfter(0.2), -15);
    EXPECT_LT(LoudnessAfter(0.25), SILENCE);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOfOneFrameDoNotAddUp) {
    AudioSource& source = MakeTone();
    // Twenty equal tones added up would be 26 dB louder than one, far above the upper bound.
    for (int i = 0; i < 20; ++i) source.PlayOneShot(source.clip);
    EXPECT_THAT(LoudnessAfter(0.1), testing::AllOf(testing::Gt(-15), testing::Lt(-5)));
}

TEST_F(AudioTest, WhenChannelsRunShortThePriorityDecides) {
    AudioSource& audible = MakeTone();
    audible.Play();
    // With the audible tone this makes one source more than there are channels, and the silent
    // ones still claim theirs.
    for (std::size_t i = 0; i < AudioDevice::CHANNEL_COUNT; ++i) MakeTone(0).Play();
    EXPECT_LT(LoudnessAfter(0.1), SILENCE);
    // Play is not called again: the tone is still within its half second and has to win a channel
    // back by priority.
    audible.priority = 1;
    EXPECT_GT(LoudnessAfter(0.1), -15);
}

}  // namespace
}  // namespace engine
