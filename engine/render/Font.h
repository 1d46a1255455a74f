#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// The one typeface. Measures are shares of the font size.
class Font {
public:
    static constexpr float CAP_HEIGHT = 0.711f;
    static constexpr float LINE_HEIGHT = 1.2f;
    /// How far from a letter's edge its distance field reaches, on either side.
    static constexpr float FIELD_REACH = 1.f / 6;

    /// A letter as a distance field in the alpha channel, 0.5 on its edge, which stays sharp at any size.
    struct Glyph {
        Bitmap field;
        /// What the field covers, from the letter's origin on the baseline.
        Rect rect;
    };

    /// Opens the application's font file and checks that every letter of it loads, once a process. Throws a
    /// files::InstallError, which names the file and the reason, when it cannot: no game runs on without its letters.
    /// Whatever is asked of the font first loads it in the same way.
    static void Load();
    /// 0 for a letter that does not load.
    static float Advance(char32_t letter);
    /// Nothing drawn for a letter that does not load.
    static Glyph Render(char32_t letter);
};

}  // namespace engine
