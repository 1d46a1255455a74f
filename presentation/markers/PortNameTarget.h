#pragma once

#include "presentation/markers/WorldUIPointerTarget.h"

namespace game {

/// The anchor of a port's name plate.
class PortNameTarget : public WorldUIPointerTarget {
public:
    // Designer data
    std::string _nameToDisplay;

    const std::string& NameToDisplay() const { return _nameToDisplay; }

private:
    void Started() override;
    engine::Routine AskForMarker();
};

}  // namespace game
