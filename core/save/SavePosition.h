#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerUnit;

/// A save point: the ship starts the next run at the last one it entered.
class SavePosition : public engine::Component {
public:
    /// Wired to the enter event of the point's trigger. It saves the point's position, not the ship's.
    void SavePlayerPosition(PlayerUnit&);
};

}  // namespace game
