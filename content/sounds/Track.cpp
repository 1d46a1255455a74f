/*
 * Synthesises sounds sample by sample. Strike, Tone and Noise each hand a generator to Lay, which
 * adds it to the track with soft edges, while Reverberate and Finish run a filter over the whole
 * track through Pass. Echoes therefore apply only to what was laid in before them, and Finish
 * comes last, since it gives the samples away. MakeClip wraps these steps in a function that the
 * clip can run later.
 */
#include "content/sounds/Track.h"

#include <complex>
#include <span>

namespace content::sounds {

using namespace engine;

namespace {

constexpr float RATE = AudioClip::SAMPLE_RATE;
/// No sound begins or ends faster than this, so none clicks.
constexpr float SOFTEST_EDGE = 0.004f;
/// Partials above this only hiss.
constexpr float HIGHEST_HERTZ = 11000;

std::size_t SampleCount(float seconds) {
    return std::size_t(std::lround(seconds * RATE));
}

/// The factor on a signal, applied every `step` seconds, that makes it die away in `seconds`.
float Decay(float step, float seconds) {
    // A thousandth of the level counts as silence. With a step of 0.5 and 2 seconds the factor is
    // 0.178, and four steps of it make 0.001.
    return std::pow(0.001f, step / seconds);
}

/// A contour as a table, which is quicker to read at every sample.
class Lookup {
public:
    Lookup(const Contour& contour, std::size_t length) : _stepsPerSample(float(STEPS) / float(length)) {
        // The last two entries both hold the contour's end, so a read at exactly `length` still
        // finds a neighbour to blend with.
        for (std::size_t i = 0; i < _values.size(); ++i) _values[i] = contour(std::min(float(i) / STEPS, 1.f));
    }
    float operator()(float sample) const {
        // With a length of 1024, sample 3 lands at 1.5, halfway between entries 1 and 2.
        const float along = sample * _stepsPerSample;
        const auto step = std::size_t(along);
        return LerpUnclamped(_values[step], _values[step + 1], along - float(step));
    }

private:
    static constexpr int STEPS = 512;
    std::array<float, STEPS + 2> _values;
    float _stepsPerSample;
};

class DelayLine {
public:
    explicit DelayLine(std::size_t length) : _samples(length) {}

    /// An echo that repeats, a little duller each time.
    float Echo(float input, float feedback) {
        // The slot under the cursor was written one full length ago, so it is read before Push
        // overwrites it.
        const float echo = _samples[_cursor];
        // A low-pass filter inside the loop: high frequencies lose more on each round.
        _dulled += 0.55f * (echo - _dulled);
        Push(input + _dulled * feedback);
        return echo;
    }
    /// Smears a sound in time without colouring it.
    float Diffuse(float input) {
        // An all-pass filter. The same 0.5 must stand in both lines, or some frequencies would
        // come out louder than others.
        const float output = _samples[_cursor] - 0.5f * input;
        Push(input + 0.5f * output);
        return output;
    }
    float Seconds() const { return float(_samples.size()) / RATE; }

private:
    void Push(float sample) {
        _samples[_cursor] = sample;
        if (++_cursor == _samples.size()) _cursor = 0;
    }

    std::vector<float> _samples;
    std::size_t _cursor = 0;
    float _dulled = 0;
};

}  // namespace

Contour Glide(float fromHertz, float toHertz) {
    // Equal times give equal ratios: from 220 to 880, halfway is 440. Both ends must be above
    // zero.
    return [=](float progress) { return fromHertz * std::pow(toHertz / fromHertz, progress); };
}

Contour Swell(float peakAt) {
    return [=](float progress) {
        return glm::smoothstep(0.f, 1.f, progress < peakAt ? progress / peakAt : (1 - progress) / (1 - peakAt));
    };
}

Contour Burst(float steepness) {
    // The rise takes the first eightieth. The last factor brings the sound to zero at its end,
    // which the exponential alone never reaches.
    return [=](float progress) { return Clamp01(progress * 80) * std::exp(-steepness * progress) * (1 - progress); };
}

Track::Track(float seconds, Kind kind) : _samples(SampleCount(seconds)), _kind(kind) {}

template <class Generator>
void Track::Lay(float at, float seconds, Generator next) {
    const std::size_t count = SampleCount(seconds);
    std::size_t cursor = SampleCount(at) % _samples.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Ramps up from zero over the first 4 milliseconds and down over the last, whatever the
        // generator does.
        const float edge = std::min(float(std::min(i, count - i)) * (1 / (SOFTEST_EDGE * RATE)), 1.f);
        _samples[cursor] += edge * next(float(i));
        if (++cursor < _samples.size()) continue;
        // What runs past the end of a single sound is dropped.
        if (_kind == Kind::Once) return;
        cursor = 0;
    }
}

template <class Filter>
void Track::Pass(float memorySeconds, Filter filter) {
    if (_kind == Kind::Loop) {
        // Fills the filter's memory as if the loop had already been playing, and throws the
        // results away. The same filter object then runs over the track, so its state carries
        // across the seam.
        for (const float sample : std::span(_samples).last(std::min(SampleCount(memorySeconds), _samples.size()))) {
            filter(sample);
        }
    }
    for (float& sample : _samples) sample = filter(sample);
}

void Track::Strike(float at, float hertz, float level, const std::vector<Mode>& modes) {
    for (const Mode& mode : modes) {
        if (hertz * mode.ratio > HIGHEST_HERTZ) continue;
        // A point that spirals in to the origin: a dying sine for four multiplications a sample.
        const auto turn = std::polar(Decay(1 / RATE, mode.seconds), 2 * PI * hertz * mode.ratio / RATE);
        // Starting on the x axis makes y begin near zero. The point moves on at each call, so Lay
        // must call once a sample, in order.
        Lay(at, mode.seconds, [turn, point = Vec2(level * mode.level, 0)](float) mutable {
            point = {point.x * turn.real() - point.y * turn.imag(), point.x * turn.imag() + point.y * turn.real()};
            return point.y;
        });
    }
}

void Track::Tone(float at, float seconds, float level, const Timbre& timbre, const Contour& hertz,
                 const Contour& envelope) {
    const auto cycle = [&](float phase) {
        float sum = 0;
        for (float harmonic = 1; const float share : timbre) sum += share * std::sin(2 * PI * harmonic++ * phase);
        return sum;
    };
    // `wave` has length 1 because it is read by phase, from 0 to 1, and not by sample.
    const Lookup wave(cycle, 1), pitch(hertz, SampleCount(seconds)), loudness(envelope, SampleCount(seconds));
    Lay(at, seconds, [&, phase = 0.f](float i) mutable {
        // Adding up the phase keeps the wave unbroken while the pitch glides.
        phase += pitch(i) * (1 / RATE);
        if (phase >= 1) phase -= 1;
        return level * loudness(i) * wave(phase);
    });
}

void Track::Noise(float at, float seconds, float level, const Contour& hertz, const Contour& envelope, float focus) {
    // Two integrators in a ring make a band filter that can be retuned as it runs. Its output grows with the band's
    // width, which `loudness` takes out again.
    const auto tuningAt = [&](float progress) { return std::min(2 * PI * hertz(progress) / RATE, 0.7f); };
    const auto loudnessAt = [&](float progress) { return envelope(progress) / std::sqrt(tuningAt(progress) * focus); };
    const Lookup tuning(tuningAt, SampleCount(seconds)), loudness(loudnessAt, SampleCount(seconds));
    Lay(at, seconds, [&, damping = 1 / focus, low = 0.f, band = 0.f, softened = 0.f](float i) mutable {
        const float step = tuning(i);
        // `low` moves first and `band` then uses its new value. Updating both from old values
        // would feed energy into the ring.
        low += step * band;
        band += step * (Chance(-1, 1) - low - damping * band);
        softened += std::min(2 * step, 1.f) * (band - softened);
        return level * loudness(i) * softened;
    });
}

void Track::Reverberate(float seconds, float level) {
    // Prime lengths, so that the echoes never fall into step.
    std::array walls{DelayLine(1319), DelayLine(1523), DelayLine(1747), DelayLine(1973), DelayLine(2203)};
    std::array diffusers{DelayLine(223), DelayLine(541)};
    std::array<float, walls.size()> feedback{};
    // A longer wall is passed less often, so it needs a lower factor to fade in the same time: a
    // round of 0.04 seconds in a 2-second echo gives 0.87.
    std::ranges::transform(walls, feedback.begin(),
                           [&](const DelayLine& wall) { return Decay(wall.Seconds(), seconds); });
    Pass(2 * seconds, [&](float dry) {
        float wet = 0;
        for (std::size_t i = 0; i < walls.size(); ++i) wet += walls[i].Echo(dry, feedback[i]);
        for (DelayLine& diffuser : diffusers) wet = diffuser.Diffuse(wet);
        return dry + wet * level / float(walls.size());
    });
}

std::vector<float> Track::Finish(float peak) && {
    constexpr float LOWEST_HERTZ = 25;
    Pass(0.5f, [offset = 0.f](float sample) mutable {
        // `offset` follows only what is slower than about 25 hertz, and taking it away centres the
        // wave on zero.
        offset += 2 * PI * LOWEST_HERTZ / RATE * (sample - offset);
        return sample - offset;
    });
    if (_kind == Kind::Once) {
        const std::size_t tail = _samples.size() / 5;
        // Fades the last fifth, down to zero at the final sample. A loop is left alone, as a fade
        // would open a gap at its seam.
        for (std::size_t i = 0; i < tail; ++i) _samples[_samples.size() - 1 - i] *= float(i) / float(tail);
    }
    const auto [lowest, highest] = std::ranges::minmax(_samples);
    // Measured after the fade, so the peak is exact: with extremes of -0.5 and 0.4, a peak of 0.26
    // gives a scale of 0.52.
    const float scale = peak / std::max(-lowest, highest);
    for (float& sample : _samples) sample *= scale;
    return std::move(_samples);
}

Clip MakeClip(std::string name, float seconds, float peak, Track::Kind kind, std::function<void(Track&)> compose) {
    // Captures copies, because it runs after this function has returned. Each run starts a new
    // track.
    const auto synthesise = [=] {
        Track track(seconds, kind);
        compose(track);
        return std::move(track).Finish(peak);
    };
    return MakeAsset(AudioClip{std::move(name), seconds, synthesise});
}

}  // namespace content::sounds
