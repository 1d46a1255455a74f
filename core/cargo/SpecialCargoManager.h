#pragma once

#include "core/cargo/ContainersManager.h"

namespace game {

/// The ship's one-slot hold for special cargo, locked until the ship is long enough.
class SpecialCargoManager : public ContainersManager {
public:
    bool IsLocked() const { return _isLocked; }
    /// Null until the grid has collected its slots.
    ContainerPlaceholder* SpecialSlot() const { return PlaceholderAt({0, 0, 0}); }
    void Unlock();

    void GetPlaceholders() override;
    ContainerPlaceholder* GetEmptyPlace() override;
    ContainerPlaceholder* GetPlaceWithContainerOfType(ContainerTypes type) override;

private:
    bool _isLocked = true;
};

}  // namespace game
