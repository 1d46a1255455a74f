#pragma once

#include "engine/ui/Element.h"

namespace engine::ui {

/// Lines up the active child elements of its object in a row or a column, and follows them as they change.
class Stack : public Component {
public:
    enum class Direction { Row, Column };

    // Designer data
    Direction direction = Direction::Row;
    float spacing = 0;
    Vec2 padding{0};
    /// Where the children sit when there is room to spare.
    Vec2 alignment = CENTER;
    /// Whether its own element shrinks and grows to hold them.
    bool fitsWidth = true, fitsHeight = true;
    Vec2 minSize{0};

    void MarkDirty();

private:
    friend void UpdateLayout();

    void Enabled() override { MarkDirty(); }
    void Arrange();

    bool _isDirty = false;
};

/// Brings every stack and self-sizing text up to date now. The engine does so before each picture.
void UpdateLayout();

}  // namespace engine::ui
