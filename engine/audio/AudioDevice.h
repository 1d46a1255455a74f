#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace engine {

/// Makes heard what the sources play. It only follows them, so the game is the same without one.
/// There is one at a time.
class AudioDevice {
public:
    /// This many voices sound at once: those of the lowest priority numbers, and among equals the latest.
    static constexpr std::size_t CHANNEL_COUNT = 32;

    /// The system's speakers. Null, after one warning, when there are none.
    static std::unique_ptr<AudioDevice> Open();
    /// A device that plays into Listen, with no limiter to hide a mix that is too loud.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// To be called after each frame, and when focus is lost: without focus, everything is held.
    void Update(bool hasFocus);
    /// The next stretch of a loopback device's output, left and right samples in turn.
    std::vector<float> Listen(double seconds);

private:
    struct Output;
    struct Channel {
        unsigned source = 0;
        /// 0 while free.
        std::uint64_t voiceId = 0;
    };
    struct Sound {
        std::future<std::vector<float>> samples;
        unsigned buffer = 0;
    };

    explicit AudioDevice(std::unique_ptr<Output> output);
    /// Null if the output did not open.
    static std::unique_ptr<AudioDevice> Over(std::unique_ptr<Output> output);

    void Hold(bool isHeld);
    void ChooseVoices();
    void FreeChannels();
    void Follow(const Voice& voice);
    /// 0 while the clip's samples are still being made.
    unsigned BufferOf(const Asset<AudioClip>& clip);

    std::unique_ptr<Output> _output;
    bool _isHeld = false;
    std::array<Channel, CHANNEL_COUNT> _channels;
    std::map<Asset<AudioClip>, Sound> _sounds;
    std::vector<Voice> _voices;
};

}  // namespace engine
