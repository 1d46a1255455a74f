#pragma once

#include "engine/base/Color.h"

/// The colours that more than one thing wears.
namespace content::palette {

using engine::Rgb;

inline constexpr auto DEEP_SEA = Rgb(0x1FA9D6);
inline constexpr auto SHALLOWS = Rgb(0x6FDDE0);
inline constexpr auto DARK_SEA = Rgb(0x27406B);
inline constexpr auto FOAM = Rgb(0xF4FEFF);
inline constexpr auto SAND = Rgb(0xF4DFA5);
inline constexpr auto GRASS = Rgb(0x7CC85A);
inline constexpr auto ROCK = Rgb(0xA39E99);
inline constexpr auto SNOW = Rgb(0xF1F8FF);
inline constexpr auto WOOD = Rgb(0xA9744A);
inline constexpr auto STEEL = Rgb(0x5F7083);
inline constexpr auto HULL_RED = Rgb(0xE0483C);
/// Of a soft shadow on the ground or the water.
inline constexpr auto SHADOW = Rgb(0x0B2C4F, 0.26f);

inline constexpr auto PAPER = Rgb(0xFFFFFF);
/// A well or a row inside a panel.
inline constexpr auto MIST = Rgb(0xE6F1F8);
inline constexpr auto INK = Rgb(0x17324D);
inline constexpr auto FAINT_INK = Rgb(0x6C859C);
inline constexpr auto GOLD = Rgb(0xFFC933);
inline constexpr auto GREEN = Rgb(0x43C150);
inline constexpr auto BLUE = Rgb(0x2B8FEA);
inline constexpr auto ORANGE = Rgb(0xFF9330);
inline constexpr auto RED = Rgb(0xF0503F);
inline constexpr auto GREY = Rgb(0xA9B7C4);

}  // namespace content::palette
