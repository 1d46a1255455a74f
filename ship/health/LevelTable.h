#pragma once

#include <utility>
#include <vector>

namespace game {

template <class Level>
bool HasLevel(const std::vector<Level>& levels, int index) {
    return index >= 0 && std::cmp_less(index, levels.size());
}

/// One figure of a level, or -1 when the table has no such level.
template <class Level, class Figure>
Figure FigureOfLevel(const std::vector<Level>& levels, int index, Figure Level::*figure) {
    return HasLevel(levels, index) ? levels[std::size_t(index)].*figure : Figure(-1);
}

}  // namespace game
