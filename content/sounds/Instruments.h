#pragma once

#include <string_view>

#include "content/sounds/Track.h"

namespace content::sounds {

/// Lays one note into a track. An instrument that is struck or plucked rings for as long as it likes.
using Instrument = void (*)(Track& track, float at, float seconds, float hertz, float level);

void Bell(Track& track, float at, float seconds, float hertz, float level);
void MusicBox(Track& track, float at, float seconds, float hertz, float level);
void Marimba(Track& track, float at, float seconds, float hertz, float level);
void SteelPan(Track& track, float at, float seconds, float hertz, float level);
void Harp(Track& track, float at, float seconds, float hertz, float level);
void Guitar(Track& track, float at, float seconds, float hertz, float level);
void Bass(Track& track, float at, float seconds, float hertz, float level);
void HandDrum(Track& track, float at, float seconds, float hertz, float level);
void Flute(Track& track, float at, float seconds, float hertz, float level);
void Concertina(Track& track, float at, float seconds, float hertz, float level);
void Horn(Track& track, float at, float seconds, float hertz, float level);
void Strings(Track& track, float at, float seconds, float hertz, float level);

/// The frequency of a white key, such as "A4".
float Hertz(std::string_view note);

/// Plays notes in turn, from `at` on: "C4 E4:2 -:0.5 C4+G4". A note lasts one beat unless it says otherwise, "-" is a
/// rest, "+" joins a chord, and "|" only parts the bars for the eye.
void Play(Track& track, Instrument instrument, float level, float at, float beatSeconds, std::string_view notes);

}  // namespace content::sounds
