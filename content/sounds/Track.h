#pragma once

#include <functional>
#include <vector>

#include "content/sounds/Sounds.h"
#include "engine/base/Rng.h"

namespace content::sounds {

/// Something that changes in the course of a sound, from 0 at its start to 1 at its end.
using Contour = std::function<float(float progress)>;

/// From one frequency to another, evenly to the ear.
Contour Glide(float fromHertz, float toHertz);
/// Rises and falls smoothly, and is loudest at `peakAt`.
Contour Swell(float peakAt = 0.5f);
/// A quick soft rise, then a fall that is the faster the higher `steepness` is.
Contour Burst(float steepness);

/// One of the frequencies at which a struck or plucked thing rings.
struct Mode {
    /// To the note's own frequency.
    float ratio;
    float level;
    /// Until it has died away.
    float seconds;
};

/// The levels of a steady tone's harmonics, from the fundamental up.
using Timbre = std::vector<float>;

/// A stretch of sound that others are laid into. On a loop, what runs past the end comes round to the start, so that
/// there is no seam.
class Track {
public:
    enum class Kind { Once, Loop };

    Track(float seconds, Kind kind);

    void Strike(float at, float hertz, float level, const std::vector<Mode>& modes);
    void Tone(float at, float seconds, float level, const Timbre& timbre, const Contour& hertz,
              const Contour& envelope);
    /// Noise in a band around `hertz`: water, wind and blasts. A higher `focus` narrows the band.
    void Noise(float at, float seconds, float level, const Contour& hertz, const Contour& envelope, float focus = 0.7f);
    /// Adds the echoes of a space to everything laid in so far.
    void Reverberate(float seconds, float level);

    /// The same chance on every run.
    float Chance(float min, float max) { return _chance.Range(min, max); }
    /// The samples, without any offset, and scaled so that the loudest is `peak`.
    std::vector<float> Finish(float peak) &&;

private:
    /// Adds `next(i)` to each sample of a span.
    template <class Generator>
    void Lay(float at, float seconds, Generator next);
    /// Replaces each sample with what a filter makes of it. On a loop the filter hears the end first.
    template <class Filter>
    void Pass(float memorySeconds, Filter filter);

    std::vector<float> _samples;
    Kind _kind;
    engine::Rng _chance;
};

/// A clip whose samples `compose` lays down when they are first wanted.
Clip MakeClip(std::string name, float seconds, float peak, Track::Kind kind, std::function<void(Track&)> compose);

}  // namespace content::sounds
