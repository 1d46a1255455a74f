/*
 * Composes the short effects of the game and the loop of the ship's engine. Each public function
 * passes a composer to Effect, which keeps the finished clip for later calls; the coin chimes are
 * kept as a list instead. A composer lays tones, noises, strikes and short phrases for instruments
 * onto a track, at times in seconds from the start of the clip. Where it reverberates, it does so
 * last, after all the parts are laid.
 */
#include "content/sounds/Instruments.h"

namespace content::sounds {

using namespace engine;

namespace {

/// The one clip that `compose` makes: every lambda has a type, and so a static, of its own.
template <class Composer>
Clip Effect(const char* name, float seconds, float peak, Composer compose, Track::Kind kind = Track::Kind::Once) {
    // Only the first call builds the clip. Later calls with the same composer type get it back
    // whatever name, length or peak they pass, so two effects must not share one composer.
    static const Clip clip = MakeClip(name, seconds, peak, kind, compose);
    return clip;
}

/// The falling low note in the heart of a knock or a blast.
void AddThump(Track& track, float at, float seconds, float level, float hertz) {
    // The pitch drops to less than half on the way: a thump at 170 ends near 77.
    track.Tone(at, seconds, level, {1, 0.4f, 0.15f}, Glide(hertz, hertz / 2.2f), Burst(4));
}

void AddBubbles(Track& track, float from, float to, int count, float level) {
    for (int bubble = 0; bubble < count; ++bubble) {
        // Drawn on its own line because both ends of the glide need it. Each bubble rises by 1.6
        // times, so one at 450 ends at 720.
        const float hertz = track.Chance(450, 1200);
        // Bubbles start at random and may overlap. The last can sound until 0.06 s after `to`,
        // which has to fit in the clip.
        track.Tone(track.Chance(from, to), 0.06f, level, {1}, Glide(hertz, hertz * 1.6f), Burst(2));
    }
}

void AddSplinters(Track& track, float from, float to, int count, float level) {
    for (int splinter = 0; splinter < count; ++splinter) {
        const float at = track.Chance(from, to);
        // Later splinters are weaker: full level at `from`, 30% of it at `to`. In Hit, 0.35 falls
        // to about 0.1.
        HandDrum(track, at, 0, track.Chance(300, 900), level * (1 - 0.7f * InverseLerp(from, to, at)));
    }
}

// Calls MakeClip directly, because all the chimes share one lambda type: through Effect each would
// come back as the first one made. The pitch is worked out here and captured by value, so the
// composer does not depend on `note` when the samples are made later.
Clip CoinChime(const char* note) {
    return MakeClip(fmt::format("Coin {}", note), 0.45f, 0.2f, Track::Kind::Once, [hertz = Hertz(note)](Track& track) {
        track.Strike(0, hertz, 1, {{1, 1, 0.45f}, {2, 0.25f, 0.25f}, {2.76f, 0.15f, 0.1f}, {5.4f, 0.05f, 0.05f}});
        // A fainter second strike, 0.045 s behind and an octave up, gives the coin its double
        // ring.
        track.Strike(0.045f, hertz, 0.35f, {{2, 1, 0.3f}});
    });
}

}  // namespace

Clip ShipEngine() {
    constexpr int STROKES = 16;
    constexpr float STROKE = 0.15f;
    const auto compose = [](Track& track) {
        for (int stroke = 0; stroke < STROKES; ++stroke) {
            const float at = float(stroke) * STROKE;
            // Every second stroke is weaker, which gives the beat of an engine. STROKES must stay
            // even, or two strong strokes would meet where the 2.4 s loop starts over.
            const float force = (stroke % 2 ? 0.7f : 1) * track.Chance(0.9f, 1);
            track.Tone(at, 0.2f, force, {1, 0.7f, 0.4f, 0.2f, 0.08f}, Glide(Hertz("D2"), Hertz("C2")), Swell(0.12f));
            track.Noise(at, 0.12f, 0.5f * force, Glide(420, 260), Swell(0.15f), 1.5f);
            // Lasts six strokes, 0.9 s, so that several of these overlap and blend into a steady
            // wash under the beat.
            track.Noise(at, 6 * STROKE, 0.16f, Glide(700, 1100), Swell());
        }
    };
    return Effect("Ship's engine", STROKES * STROKE, 0.2f, compose, Track::Kind::Loop);
}

std::vector<Clip> CoinChimes() {
    // A pentatonic scale, so that any run of them is a tune.
    static const std::vector chimes{CoinChime("G5"), CoinChime("A5"), CoinChime("C6"),
                                    CoinChime("D6"), CoinChime("E6"), CoinChime("G6")};
    return chimes;
}

Clip Handover() {
    return Effect("Handover", 0.12f, 0.14f, [](Track& track) {
        track.Tone(0, 0.11f, 1, {1, 0.15f}, Glide(Hertz("G4"), Hertz("G5")), Burst(3));
    });
}

Clip ContainerThud() {
    return Effect("Container's thud", 0.25f, 0.3f, [](Track& track) {
        AddThump(track, 0, 0.16f, 0.8f, 170);
        track.Strike(0, Hertz("G3"), 0.7f,
                     {{1, 1, 0.2f}, {2.02f, 0.6f, 0.14f}, {3.4f, 0.35f, 0.1f}, {5.3f, 0.15f, 0.06f}});
        track.Noise(0, 0.04f, 0.4f, Glide(1400, 700), Burst(3));
    });
}

Clip CloudWhoosh() {
    return Effect("Cloud's whoosh", 2.6f, 0.4f, [](Track& track) {
        track.Noise(0, 1.5f, 1, Glide(240, 2200), Swell(0.25f), 1.4f);
        track.Noise(0, 0.8f, 0.7f, Glide(200, 110), Swell(0.15f));
        // Ten notes 0.07 s apart: the run starts at 0.25 s and its last note at 0.88 s, while the
        // first rush of air is still going.
        Play(track, Harp, 0.26f, 0.25f, 0.07f, "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6");
        track.Reverberate(1.8f, 0.6f);
    });
}

Clip Fanfare() {
    return Effect("Fanfare", 2.6f, 0.4f, [](Track& track) {
        // The four parts are separate calls that share one beat of 0.13 s, so their rests must add
        // up. The tune's last G5, the second chord, the low C3 and the first bell all fall on beat
        // 6, at 0.78 s. A change to one line's lengths means changing the others.
        Play(track, Horn, 0.5f, 0, 0.13f, "G4 C5 E5 G5:2 E5 G5:7");
        Play(track, Horn, 0.24f, 0, 0.13f, "-:3 C4+E4:2 - C4+G4+E5:7");
        Play(track, Bass, 0.5f, 0, 0.13f, "-:3 G2:3 C3");
        Play(track, Bell, 0.16f, 0, 0.13f, "-:6 C6:0.6 E6:0.6 G6");
        track.Reverberate(1.4f, 0.6f);
    });
}

Clip LevelUp() {
    return Effect("Level up", 1.3f, 0.3f, [](Track& track) {
        Play(track, Marimba, 1, 0, 0.07f, "C5 E5 G5 C6");
        // Starts at 0.21 s, three beats of 0.07 s in, together with the marimba's last note.
        Play(track, MusicBox, 0.5f, 0.21f, 0.07f, "C6+E6");
        track.Reverberate(1, 0.5f);
    });
}

Clip Treasure() {
    return Effect("Treasure", 1.9f, 0.3f, [](Track& track) {
        HandDrum(track, 0, 0, Hertz("C4"), 1.2f);
        Play(track, MusicBox, 0.6f, 0.08f, 0.06f, "G5 C6 E6 D6 G6 E6 A6:1.5 G6+C7");
        track.Reverberate(1.5f, 0.7f);
    });
}

Clip Crystal() {
    return Effect("Crystal", 2.2f, 0.26f, [](Track& track) {
        Play(track, Bell, 1, 0, 0.09f, "A5 E6");
        track.Reverberate(2, 0.9f);
    });
}

Clip GateOpening() {
    return Effect("Gate opening", 4.5f, 0.42f, [](Track& track) {
        track.Noise(0, 2.8f, 0.8f, Glide(80, 190), Swell(0.3f), 1.5f);
        // The second chord starts at 1.2 s and is held for 1.68 s. With the strings' release of
        // 1.1 s it dies away at 3.98 s, inside the 4.5 s clip.
        Play(track, Strings, 0.24f, 0, 1.2f, "F3+C4+A4 C3+G3+E4+C5:1.4");
        Play(track, Bell, 0.2f, 1.1f, 0.14f, "C5 G5 C6 D6 E6 G6");
        track.Reverberate(2.4f, 0.8f);
    });
}

Clip Cannon() {
    return Effect("Cannon", 0.8f, 0.36f, [](Track& track) {
        AddThump(track, 0, 0.35f, 1, 150);
        track.Noise(0, 0.5f, 1.5f, Glide(900, 130), Burst(6));
        track.Reverberate(0.8f, 0.4f);
    });
}

Clip Splash() {
    return Effect("Splash", 0.8f, 0.22f, [](Track& track) {
        track.Tone(0, 0.1f, 0.5f, {1}, Glide(180, 420), Burst(2));
        track.Noise(0.01f, 0.7f, 1, Glide(2200, 700),
                    [](float progress) { return Swell(0.08f)(progress) * (1 - progress); });
        AddBubbles(track, 0.12f, 0.6f, 7, 0.18f);
    });
}

Clip Hit() {
    return Effect("Hit", 0.45f, 0.3f, [](Track& track) {
        AddThump(track, 0, 0.2f, 1, 210);
        track.Noise(0, 0.22f, 1.2f, Glide(1800, 450), Burst(5));
        AddSplinters(track, 0.01f, 0.2f, 5, 0.35f);
    });
}

Clip Explosion() {
    return Effect("Explosion", 2.2f, 0.45f, [](Track& track) {
        AddThump(track, 0, 0.7f, 0.9f, 110);
        // A second thump, lower and weaker, follows 0.17 s behind and makes the blast roll.
        AddThump(track, 0.17f, 0.6f, 0.5f, 90);
        track.Noise(0, 1.6f, 1.6f, Glide(800, 70), Burst(4));
        AddSplinters(track, 0.08f, 0.8f, 10, 0.22f);
        // Bubbles begin at 0.8 s, just where the splinters stop.
        AddBubbles(track, 0.8f, 1.8f, 12, 0.07f);
        track.Reverberate(1.5f, 0.5f);
    });
}

Clip Whale() {
    return Effect("Whale", 4.5f, 0.32f, [](Track& track) {
        const Timbre voice{1, 0.5f, 0.22f, 0.08f};
        // Makes a pitch curve that climbs from `low` towards `high` and sinks back, with the top
        // at the `peakAt` share of the call. The sine adds a waver of 0.8% either way, about eight
        // times in a call. The inner lambda copies its values, since it outlives the parameters.
        const auto call = [](const char* low, const char* high, float peakAt) {
            return [=](float progress) {
                return Lerp(Hertz(low), Hertz(high), Swell(peakAt)(progress)) * (1 + 0.008f * std::sin(50 * progress));
            };
        };
        track.Tone(0, 1.7f, 1, voice, call("G3", "E4", 0.6f), Swell(0.4f));
        // Answers before the first call is over: they overlap from 1.5 to 1.7 s.
        track.Tone(1.5f, 1.8f, 0.7f, voice, call("C4", "G4", 0.25f), Swell(0.25f));
        track.Reverberate(2.8f, 1);
    });
}

Clip Portal() {
    return Effect("Portal", 2.4f, 0.34f, [](Track& track) {
        // The loudness flutters between 40% and 100% of the swell, about 11 times in a sound. The
        // noise lasts 1.4 s and the tone 1.2 s, so their flutters drift apart.
        const auto whirl = [](float progress) {
            return Swell(0.3f)(progress) * (0.7f + 0.3f * std::sin(70 * progress));
        };
        track.Noise(0, 1.4f, 0.8f, Glide(2600, 300), whirl, 4);
        track.Tone(0, 1.2f, 0.3f, {1, 0.3f}, Glide(Hertz("A3"), Hertz("A5")), whirl);
        Play(track, MusicBox, 0.25f, 0.45f, 0.09f, "A6 E6 D6 A5 E5");
        track.Reverberate(2, 0.8f);
    });
}

Clip Pop() {
    return Effect("Pop", 0.2f, 0.18f, [](Track& track) {
        track.Tone(0, 0.07f, 1, {1}, Glide(Hertz("C4"), Hertz("C5")), Burst(1.5f));
        // Comes in 0.01 s before the first blip ends, so there is no gap, and is over at 0.18 s.
        track.Tone(0.06f, 0.12f, 0.8f, {1}, Glide(Hertz("G4"), Hertz("C6")), Burst(3));
    });
}

Clip Click() {
    return Effect("Click", 0.09f, 0.2f, [](Track& track) {
        // The partial at half the frequency puts some body an octave below the G5.
        track.Strike(0, Hertz("G5"), 1, {{0.5f, 0.6f, 0.08f}, {1, 1, 0.06f}, {2.4f, 0.3f, 0.03f}});
    });
}

}  // namespace content::sounds
