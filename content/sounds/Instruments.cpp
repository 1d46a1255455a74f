/*
 * Turns written notes into sound on a track. Play splits a line of text into words, finds each
 * pitch with Hertz and calls the chosen instrument once per note. Struck and plucked instruments
 * give Strike a set of partials and ignore the note's length; blown and bowed ones go through
 * Sustain, which shapes pitch and loudness over that length. All share one signature, so that any
 * of them can be handed to Play.
 */
#include "content/sounds/Instruments.h"

#include <charconv>
#include <ranges>

namespace content::sounds {

using namespace engine;

namespace {

/// A note that is blown or bowed.
struct Sustain {
    Timbre timbre;
    // Seconds, like the release. Both must be above 0, as smoothstep is undefined when its edges
    // are equal.
    float attack;
    float release;
    /// As a share of the frequency. It sets in gradually.
    float vibrato = 0;

    void Play(Track& track, float at, float seconds, float hertz, float level) const {
        // The release is added after the written length, so a flute note of 0.5 s sounds for 0.72
        // s and overlaps the next.
        const float length = seconds + release;
        const auto pitch = [&](float progress) {
            const float time = progress * length;
            // The curves get progress from 0 to 1, so it is turned back into seconds to keep the
            // vibrato at 5 Hz for any length. Its depth grows to full over the first half second.
            return hertz * (1 + vibrato * Clamp01(time * 2) * std::sin(2 * PI * 5 * time));
        };
        const auto envelope = [&](float progress) {
            const float time = progress * length;
            // A product, so a short note is never cut off: if attack and release overlap, it only
            // peaks lower.
            const float edges = glm::smoothstep(0.f, attack, time) * glm::smoothstep(0.f, release, length - time);
            return edges * (1 - 0.3f * progress);
        };
        track.Tone(at, length, level, timbre, pitch, envelope);
    }
};

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(text, separator)) {
        // Drops empty pieces, so extra spaces do no harm. The words are views into `text`, which
        // must outlive them.
        if (!word.empty()) words.emplace_back(word.begin(), word.end());
    }
    return words;
}

}  // namespace

// The partials at 1 and 1.003 beat slowly against each other, about 1.3 times a second at A4. That
// is the bell's shimmer.
void Bell(Track& track, float at, float, float hertz, float level) {
    track.Strike(at, hertz, level,
                 {{1, 1, 2.2f}, {1.003f, 0.4f, 1.8f}, {2, 0.3f, 1.2f}, {3.01f, 0.14f, 0.6f}, {4.2f, 0.06f, 0.3f}});
}

void MusicBox(Track& track, float at, float, float hertz, float level) {
    track.Strike(at, hertz, level, {{1, 1, 1.5f}, {2, 0.14f, 0.6f}, {5.4f, 0.05f, 0.12f}});
}

void Marimba(Track& track, float at, float, float hertz, float level) {
    track.Strike(at, hertz, level, {{1, 1, 0.6f}, {4, 0.22f, 0.16f}, {9.8f, 0.04f, 0.05f}});
}

void SteelPan(Track& track, float at, float, float hertz, float level) {
    track.Strike(at, hertz, level,
                 {{1, 1, 1.3f}, {2, 0.4f, 1.1f}, {2.008f, 0.25f, 1}, {3, 0.2f, 0.5f}, {4.02f, 0.07f, 0.3f}});
}

void Harp(Track& track, float at, float, float hertz, float level) {
    track.Strike(at, hertz, level, {{1, 1, 2.8f}, {2, 0.35f, 1.5f}, {3, 0.12f, 0.8f}, {4, 0.05f, 0.4f}});
}

void Guitar(Track& track, float at, float, float hertz, float level) {
    track.Strike(at, hertz, level,
                 {{1, 1, 0.9f}, {2, 0.55f, 0.6f}, {3, 0.3f, 0.45f}, {4, 0.12f, 0.3f}, {6, 0.05f, 0.15f}});
}

void Bass(Track& track, float at, float, float hertz, float level) {
    // Strong harmonics, since a phone's speaker loses the fundamental.
    track.Strike(at, hertz, level, {{1, 1, 1.6f}, {2, 0.6f, 1.1f}, {3, 0.25f, 0.6f}, {4, 0.1f, 0.3f}});
}

// The partials are not whole multiples, so the ear hears a drum more than a note.
void HandDrum(Track& track, float at, float, float hertz, float level) {
    track.Strike(at, hertz, level, {{1, 1, 0.22f}, {1.59f, 0.4f, 0.1f}, {2.3f, 0.2f, 0.06f}});
}

void Flute(Track& track, float at, float seconds, float hertz, float level) {
    Sustain{{1, 0.2f, 0.07f}, 0.1f, 0.22f, 0.004f}.Play(track, at, seconds, hertz, level);
}

void Concertina(Track& track, float at, float seconds, float hertz, float level) {
    // Two reeds, a hair apart.
    const Sustain reed{{1, 0.4f, 0.4f, 0.12f, 0.12f, 0.04f}, 0.06f, 0.1f};
    // Notes are cut to 92% to part them a little. At A4 the reeds sound at 439.56 and 441.76 and
    // beat about twice a second; their levels add up to `level`.
    reed.Play(track, at, seconds * 0.92f, hertz * 0.999f, level * 0.7f);
    reed.Play(track, at, seconds * 0.92f, hertz * 1.004f, level * 0.3f);
}

void Horn(Track& track, float at, float seconds, float hertz, float level) {
    Sustain{{1, 0.65f, 0.4f, 0.2f, 0.09f, 0.04f}, 0.03f, 0.09f, 0.003f}.Play(track, at, seconds * 0.85f, hertz, level);
}

void Strings(Track& track, float at, float seconds, float hertz, float level) {
    // With 1.1 s to swell and 1.1 s to fade, chords melt into each other. A note shorter than that
    // does not reach its full level.
    const Sustain section{{1, 0.35f, 0.15f, 0.06f}, 1.1f, 1.1f};
    section.Play(track, at, seconds, hertz * 0.999f, level * 0.7f);
    section.Play(track, at, seconds, hertz * 1.002f, level * 0.3f);
}

float Hertz(std::string_view note) {
    // The place of a letter is its distance from C in semitones, and the blanks are the black
    // keys. C5 is 0 - 9 + 12 = 3 above A4, or about 523 Hz. A note must be a letter from A to G
    // and one digit.
    constexpr std::string_view KEYS = "C D EF G A B";
    const int semitonesFromA4 = int(KEYS.find(note.at(0))) - int(KEYS.find('A')) + 12 * (note.at(1) - '4');
    return 440 * std::exp2(float(semitonesFromA4) / 12);
}

void Play(Track& track, Instrument instrument, float level, float at, float beatSeconds, std::string_view notes) {
    for (const std::string_view word : Split(notes, ' ')) {
        // Skipped before any time is counted, so a bar line takes no beat.
        if (word == "|") continue;
        const auto parts = Split(word, ':');
        float beats = 1;
        // Leaves `beats` at 1 if there is no number to read.
        if (parts.size() > 1) std::from_chars(parts[1].begin(), parts[1].end(), beats);
        for (const std::string_view note : Split(parts[0], '+')) {
            // No player strikes twice alike.
            if (note != "-") instrument(track, at, beats * beatSeconds, Hertz(note), level * track.Chance(0.85f, 1));
        }
        // Moves on once per word, after all notes of a chord have started together. In "C4 E4:2
        // -:0.5 C4+G4" the words start at beats 0, 1, 3 and 3.5.
        at += beats * beatSeconds;
    }
}

}  // namespace content::sounds
