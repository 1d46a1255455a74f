#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioMixer.h"
#include "engine/system/FileDescriptor.h"

namespace engine {
namespace {

/// Gives back the 3 dB that a mono voice loses by being shared between two speakers.
constexpr float PAN_COMPENSATION = 1.41f;

/// The sound drivers complain at length on standard error about each card that is not there.
ALCdevice* OpenSpeakersQuietly() {
    const FileDescriptor nowhere("/dev/null", O_WRONLY);
    const int standardError = ::dup(STDERR_FILENO);
    if (standardError < 0) return alcOpenDevice(nullptr);
    ::dup2(nowhere.Get(), STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    ::dup2(standardError, STDERR_FILENO);
    ::close(standardError);
    return device;
}

}  // namespace

/// An OpenAL device with its context, which is the current one.
struct AudioDevice::Output {
    Output(ALCdevice* opened, const ALCint* attributes, bool loopback)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr), isLoopback(loopback) {
        alcMakeContextCurrent(context);
    }
    ~Output() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    // No more voices than the channels, and no effect sends: the device keeps room for each one asked for.
    const ALCint attributes[] = {ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_TRUE,
                                 ALC_MONO_SOURCES,
                                 CHANNEL_COUNT,
                                 ALC_STEREO_SOURCES,
                                 0,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    auto device = Over(std::make_unique<Output>(OpenSpeakersQuietly(), attributes, false));
    if (!device) Log::Warning("There is no sound device; the game runs silent");
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, AudioClip::SAMPLE_RATE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    return Over(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true));
}

std::unique_ptr<AudioDevice> AudioDevice::Over(std::unique_ptr<Output> output) {
    return std::unique_ptr<AudioDevice>(output->context ? new AudioDevice(std::move(output)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Output> output) : _output(std::move(output)) {
    for (Channel& channel : _channels) alGenSources(1, &channel.source);
}

AudioDevice::~AudioDevice() {
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, sound] : _sounds) alDeleteBuffers(1, &sound.buffer);
}

void AudioDevice::Update(bool hasFocus) {
    if (!hasFocus) return Hold(true);
    alListenerf(AL_GAIN, PAN_COMPENSATION * Mixer->Gain());
    ChooseVoices();
    FreeChannels();
    Hold(false);
    for (const Voice& voice : _voices) Follow(voice);
}

std::vector<float> AudioDevice::Listen(double seconds) {
    const auto frames = ALCsizei(std::lround(seconds * AudioClip::SAMPLE_RATE));
    std::vector<float> samples(2 * std::size_t(frames));
    alcRenderSamplesSOFT(_output->device, samples.data(), frames);
    return samples;
}

void AudioDevice::Hold(bool isHeld) {
    if (std::exchange(_isHeld, isHeld) == isHeld) return;
    for (const Channel& channel : _channels) {
        ALint state = 0;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        if (isHeld) alSourcePause(channel.source);
        if (!isHeld && state == AL_PAUSED) alSourcePlay(channel.source);
    }
}

void AudioDevice::ChooseVoices() {
    _voices.clear();
    AudioSource::CollectVoices(_voices);
    std::ranges::sort(_voices, [](const Voice& a, const Voice& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.id > b.id;
    });
    if (_voices.size() > CHANNEL_COUNT) _voices.resize(CHANNEL_COUNT);
}

void AudioDevice::FreeChannels() {
    for (Channel& channel : _channels) {
        if (channel.voiceId == 0 || std::ranges::count(_voices, channel.voiceId, &Voice::id) > 0) continue;
        alSourceStop(channel.source);
        channel.voiceId = 0;
    }
}

void AudioDevice::Follow(const Voice& voice) {
    const unsigned buffer = BufferOf(voice.clip);
    if (buffer == 0) return;
    auto channel = std::ranges::find(_channels, voice.id, &Channel::voiceId);
    const bool isNew = channel == _channels.end();
    if (isNew) channel = std::ranges::find(_channels, 0u, &Channel::voiceId);

    alSourcef(channel->source, AL_GAIN, Clamp01(voice.gain));
    alSourcef(channel->source, AL_PITCH, voice.pitch);
    alSourcei(channel->source, AL_LOOPING, voice.loops);
    if (!isNew) return;

    channel->voiceId = voice.id;
    alSourcei(channel->source, AL_BUFFER, ALint(buffer));
    // A voice that has waited long for a channel joins where it has got to; a short wait must not cost its attack.
    constexpr double LONG_WAIT = 0.1;
    const double waited = Time::RealNow() - voice.startsAt;
    alSourcef(channel->source, AL_SEC_OFFSET, !voice.loops && waited > LONG_WAIT ? float(waited) * voice.pitch : 0);
    alSourcePlay(channel->source);
}

unsigned AudioDevice::BufferOf(const Asset<AudioClip>& clip) {
    const auto [entry, isNew] = _sounds.try_emplace(clip);
    Sound& sound = entry->second;
    if (isNew) sound.samples = std::async(std::launch::async, clip->synthesise);
    if (!sound.samples.valid()) return sound.buffer;
    // No frame waits for a sound. A loopback device has no frames to keep, and should hear the same every time.
    const bool isReady = sound.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!isReady && !_output->isLoopback) return 0;

    // Sixteen bits a sample are as much as a speaker tells apart, and half of what the device would keep of floats.
    const std::vector<float> samples = sound.samples.get();
    std::vector<std::int16_t> stored(samples.size());
    std::ranges::transform(samples, stored.begin(), [](float sample) {
        return std::int16_t(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
    });
    alGenBuffers(1, &sound.buffer);
    alBufferData(sound.buffer, AL_FORMAT_MONO16, stored.data(), ALsizei(std::span(stored).size_bytes()),
                 AudioClip::SAMPLE_RATE);
    return sound.buffer;
}

}  // namespace engine
