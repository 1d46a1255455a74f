#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class ContainerPlaceholder;

/// A line of cargo slots.
struct PlacesLine {
    std::vector<engine::Ref<ContainerPlaceholder>> _placeholders;
};

/// Lines of cargo slots, side by side.
struct PlacesRow {
    explicit PlacesRow(std::size_t lineCount = 0) : _lines(lineCount) {}

    std::vector<PlacesLine> _lines;
};

/// Marks a grid of cargo slots. It has no behaviour.
class PlaceholderGridResizer : public engine::Component {};

}  // namespace game
