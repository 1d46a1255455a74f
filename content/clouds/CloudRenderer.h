#pragma once

#include <array>
#include <vector>

#include "engine/render/OutlineRenderer.h"

namespace content {

/// Heaps puffs over its outline, low and small at the rim and towering within, and lays their shadow on the water.
/// Only the puffs in view are drawn, and the wider the view, the fewer and larger they are. The same outline always
/// gives the same heap. With a dissolve value the puffs pop in a wave that spreads from the object's origin.
class CloudRenderer : public engine::OutlineRenderer {
public:
    struct Puff {
        engine::Vec3 center;
        float radius;
        float heading;
        /// The dissolve value at which it begins to pop.
        float popsAt;
    };
    using Heap = std::vector<Puff>;

    engine::Bounds WorldBounds() const override { return _bounds.Transformed(Object().WorldMatrix()); }
    void Draw(engine::DrawList& list) const override;

private:
    static constexpr int DETAIL_LEVELS = 4;

    void Reshaped() override;

    engine::Bounds _bounds;
    /// These are made when first drawn. The finest heap comes first.
    mutable std::array<Heap, DETAIL_LEVELS> _heaps;
    mutable engine::Asset<engine::Mesh> _shadow;
};

}  // namespace content
