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

    static float Advance(char32_t letter);
    static Glyph Render(char32_t letter);
};

}  // namespace engine
