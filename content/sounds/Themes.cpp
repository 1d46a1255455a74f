/*
 * Composes three looping themes as code. A Form fixes tempo, metre and one chord to a bar, and so
 * the length of the loop; accompaniment patterns are spelt out on each bar's chord, and tunes are
 * laid over them from a given bar. Each Compose function adds instruments, echoes and the sounds
 * of nature to a Track, where the order matters because echoes take in only what is already there.
 * The public functions build their clip once and keep it.
 */
#include "content/sounds/Instruments.h"

// All three are in C major, so that they blend in a cross-fade and the coins' chimes belong to each.
namespace content::sounds {

using namespace engine;

namespace {

// The loudest sample of a finished theme. The whole track is scaled to it at the end, so the
// levels below set only the balance within a theme.
constexpr float THEME_PEAK = 0.26f;

/// The notes of one bar's accompaniment.
struct Chord {
    std::string_view root, fifth;
    std::array<std::string_view, 3> notes;

    /// Fills in a pattern for Play: {0} and {1} are the bass notes, {2} to {4} the chord from the bottom.
    std::string Spell(std::string_view pattern) const {
        // On the chord C, "{0}+{2}+{3}+{4}:4" becomes "C3+G3+C4+E4:4". The pattern is known only
        // at run time, hence fmt::runtime; a placeholder above {4} throws.
        return fmt::format(fmt::runtime(pattern), root, fifth, notes[0], notes[1], notes[2]);
    }
};

constexpr Chord C{"C3", "G2", {"G3", "C4", "E4"}};
constexpr Chord Dm{"D3", "A2", {"A3", "D4", "F4"}};
constexpr Chord Em{"E3", "B2", {"G3", "B3", "E4"}};
constexpr Chord F{"F2", "C3", {"A3", "C4", "F4"}};
constexpr Chord G{"G2", "D3", {"G3", "B3", "D4"}};
constexpr Chord Am{"A2", "E3", {"A3", "C4", "E4"}};

/// A tune's time and harmony, a chord to the bar.
struct Form {
    float beatsPerMinute;
    int beatsPerBar;
    std::vector<Chord> chords;

    float Beat() const { return 60 / beatsPerMinute; }
    // Also the time at which bar `count` starts, counted from zero: at 72 beats a minute and four
    // to the bar, bar 4 starts at 16 * 0.833 = 13.3 seconds.
    float Bars(std::size_t count) const { return float(count) * float(beatsPerBar) * Beat(); }
    float Seconds() const { return Bars(chords.size()); }

    /// Plays a pattern in every bar, on that bar's chord.
    void Accompany(Track& track, Instrument instrument, float level, std::string_view pattern) const {
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            Play(track, instrument, level, Bars(bar), Beat(), chords[bar].Spell(pattern));
        }
    }
    // The tune brings its own bars, and must fit between `fromBar` and the end of the form, or it
    // comes round onto the opening.
    void Sing(Track& track, Instrument instrument, float level, std::size_t fromBar, std::string_view tune) const {
        Play(track, instrument, level, Bars(fromBar), Beat(), tune);
    }
};

Clip MakeTheme(std::string name, const Form& form, void (*compose)(Track&, const Form&)) {
    // The form is captured by value, since the samples are composed later, when the caller's
    // temporary is gone. Its length is the clip's, so the last bar leads straight into the first.
    return MakeClip(std::move(name), form.Seconds(), THEME_PEAK, Track::Kind::Loop,
                    [form, compose](Track& track) { compose(track, form); });
}

/// Waves that overlap all through a loop: each rolls in low and runs out in a hiss.
void AddSurf(Track& track, float loopSeconds, float level, float waveSeconds) {
    // The next wave starts after 0.5 to 0.7 of this one, so two overlap at least: waves of 8
    // seconds start 4 to 5.6 seconds apart. The last runs over the end and round to the start.
    for (float at = 0; at < loopSeconds; at += waveSeconds * track.Chance(0.5f, 0.7f)) {
        const float size = level * track.Chance(0.6f, 1);
        track.Noise(at, waveSeconds, size, Glide(220, 600), Swell(0.4f));
        // The hiss starts 0.3 of the way in and ends with the wave, as 0.3 + 0.7 = 1.
        track.Noise(at + 0.3f * waveSeconds, 0.7f * waveSeconds, 0.35f * size, Glide(2000, 1100), Swell(0.25f));
    }
}

void AddGull(Track& track, float at, int cries, float level) {
    const float voice = track.Chance(1150, 1400);
    for (int cry = 0; cry < cries; ++cry) {
        // From 0.75 of the voice up to 1.05 at a fifth of the cry, then back down.
        const auto pitch = [&](float progress) { return voice * (0.75f + 0.3f * Swell(0.2f)(progress)); };
        // Cries of 0.3 seconds start 0.36 apart, which leaves a short gap. The second has half the
        // level of the first, the third a third.
        track.Tone(at + 0.36f * float(cry), 0.3f, level / float(1 + cry), {1, 0.5f, 0.2f}, pitch, Swell(0.25f));
    }
}

void AddSongbird(Track& track, float at, float level) {
    const float voice = track.Chance(2100, 2800);
    for (const float chirp : {0.f, 0.13f, 0.26f})
        track.Tone(at + chirp, 0.08f, level, {1}, Glide(voice, voice * 1.3f), Swell());
    // Takes up the pitch where the chirps ended, and falls below where they began.
    track.Tone(at + 0.45f, 0.22f, level, {1}, Glide(voice * 1.3f, voice * 0.85f), Swell(0.3f));
}

void ComposeOpenSea(Track& track, const Form& form) {
    form.Accompany(track, Strings, 0.08f, "{0}+{2}+{3}+{4}:4");
    form.Accompany(track, Harp, 0.26f, "{0}:0.5 {2}:0.5 {3}:0.5 {4} {3}:0.5 {2}");
    // Four bars of accompaniment come first. The flute's eight bars then end where the music box
    // takes over at bar 12, and its eight fill the loop to bar 20.
    form.Sing(track, Flute, 0.2f, 4,
              "G4 C5 E5:1.5 D5:0.5 | B4:3 G4 | A4 C5 F5:1.5 E5:0.5 | D5:3 - | "
              "E5:1.5 G5:0.5 A5 E5 | F5:1.5 E5:0.5 C5 A4 | D5:1.5 E5:0.5 D5 B4 | C5:3 -");
    form.Sing(track, MusicBox, 0.13f, 12,
              "-:2 E5 A5 | C6:2 A5:2 | -:2 F5 A5 | G5:4 | -:2 G5 E5 | C5:4 | -:2 A5 C6 | D6:2 B5:2");
    // Comes after the instruments and before the surf and gull, which therefore stay free of
    // echoes.
    track.Reverberate(2.6f, 0.7f);
    AddSurf(track, form.Seconds(), 0.13f, 8);
    AddGull(track, form.Bars(2), 2, 0.025f);
}

void ComposeHarbourTown(Track& track, const Form& form) {
    constexpr std::string_view CALL =
        "E4 G4 C5 | E5:2 D5 | C5:1.5 A4:0.5 C5 | G4:3 | A4 C5 F5 | E5:1.5 D5:0.5 C5 | D5 F5 E5 | D5:2 -";
    constexpr std::string_view ANSWER =
        "E5 D5 C5 | B4:2 G4 | A4:1.5 B4:0.5 C5 | E5:3 | F5 E5 D5 | E5 C5 G4 | D5:1.5 C5:0.5 B4 | C5:2 -";
    form.Accompany(track, Bass, 0.28f, "{0}");
    form.Accompany(track, Guitar, 0.1f, "- {2}+{3}+{4} {2}+{3}+{4}");
    form.Sing(track, Concertina, 0.22f, 0, CALL);
    form.Sing(track, Concertina, 0.22f, 8, ANSWER);
    form.Sing(track, MusicBox, 0.3f, 16, CALL);
    form.Sing(track, MusicBox, 0.3f, 24, ANSWER);
    // Bars count from zero, so these are the last bars of each half, where the answer rests on its
    // long final note.
    for (const std::size_t bar : {15, 31}) form.Sing(track, Bell, 0.08f, bar, "- G5:0.5 G5");
    // Laid in before the echoes, unlike the gull of the open sea, so these cries ring in the
    // town's space.
    for (const std::size_t bar : {7, 18, 27}) AddGull(track, form.Bars(bar) + 0.7f, 3, 0.045f);
    track.Reverberate(1.5f, 0.5f);
    AddSurf(track, form.Seconds(), 0.06f, 3.5f);
}

void AddShaker(Track& track, const Form& form) {
    // Two shakes to a beat: 2 * 4 * 20 = 160 for the tropics.
    const int shakes = 2 * form.beatsPerBar * int(form.chords.size());
    for (int shake = 0; shake < shakes; ++shake) {
        // Odd shakes fall between the beats and are twice as loud.
        track.Noise(float(shake) * form.Beat() / 2, 0.1f, shake % 2 ? 0.07f : 0.035f, Glide(4200, 4800), Swell(0.25f),
                    2);
    }
}

void ComposeTropics(Track& track, const Form& form) {
    form.Accompany(track, Bass, 0.22f, "{0}:1.5 {1}:1.5 {0}");
    form.Accompany(track, Marimba, 0.14f, "-:0.5 {2}+{4} {3}+{4}:0.5 -:0.5 {2}+{4} {3}:0.5");
    form.Accompany(track, HandDrum, 0.1f, "- C4:0.75 C4:1.25 G3:0.5 G3:0.5");
    AddShaker(track, form);
    form.Sing(track, SteelPan, 0.28f, 0,
              "E5:0.5 G5 E5:0.5 C5 E5 | F5:0.5 A5 F5:0.5 C5:2 | D5:0.5 G5 D5:0.5 B4 D5 | E5:1.5 C5:2.5 | "
              "E5:0.5 G5 E5:0.5 C5 G5 | A5:0.5 A5 G5:0.5 F5:2 | G5:0.5 F5 D5:0.5 B4 D5 | C5:4");
    // Follows the steel pan's eight bars and ends at bar 16. The last four bars have no tune,
    // which leaves room for two of the songbirds.
    form.Sing(track, Marimba, 0.3f, 8,
              "A4:0.5 C5:0.5 F5:1.5 E5:0.5 F5 | E5:1.5 G4:2.5 | G4:0.5 B4:0.5 D5:1.5 C5:0.5 D5 | C5:1.5 E5:2.5 | "
              "A4:0.5 C5:0.5 F5:1.5 G5:0.5 A5 | G5:1.5 E5:1.5 C5 | D5:0.5 F5 E5:0.5 D5 A4 | B4:1.5 D5:2.5");
    for (const std::size_t bar : {3, 9, 17, 19}) AddSongbird(track, form.Bars(bar) + 1.1f, 0.03f);
    track.Reverberate(1.3f, 0.45f);
    AddSurf(track, form.Seconds(), 0.08f, 6);
}

}  // namespace

Clip OpenSea() {
    static const Clip clip = MakeTheme(
        "Open sea", {72, 4, {C, Am, F, G, C, Em, F, G, Am, F, G, C, Am, F, Dm, G, C, Am, F, G}}, ComposeOpenSea);
    return clip;
}

Clip HarbourTown() {
    // The second row of chords repeats the first, because call and answer are played twice, 16
    // bars each time. A change to one row must be made in the other.
    static const Clip clip = MakeTheme("Harbour town", {126, 3, {C, C, F, C, F, C, Dm, G, C, Em, F, Am, Dm, C, G, C,
                                                                 C, C, F, C, F, C, Dm, G, C, Em, F, Am, Dm, C, G, C}},
                                       ComposeHarbourTown);
    return clip;
}

Clip Tropics() {
    static const Clip clip =
        MakeTheme("Tropics", {100, 4, {C, F, G, C, C, F, G, C, F, C, G, Am, F, C, Dm, G, C, F, C, G}}, ComposeTropics);
    return clip;
}

}  // namespace content::sounds
