#pragma once

#include <vector>

#include "engine/render/TrailRenderer.h"

namespace game {

/// Wipes the trails of something that jumps, so that they do not streak across the sea.
class TrailController : public engine::Component {
public:
    // Designer data
    std::vector<engine::Ref<engine::TrailRenderer>> _trails;

    void ClearTrails() {
        for (const auto& trail : _trails) trail->Clear();
    }
};

}  // namespace game
