#pragma once

#include "engine/scene/Singleton.h"

namespace game {

class ContinentMarker;

/// Shows the continent that the ship is on, and keeps the other out of the scene.
class ContinentCloudsManager : public engine::Component {
public:
    enum class Continent { America, Europe };
    /// Along a border's forward axis, or against it.
    enum class Direction { Forward, Backward };

    static inline engine::Singleton<ContinentCloudsManager> Instance;

    // Designer data
    /// How many markers will register.
    int continentCount = 2;

    /// Names the continent to show once start-up is over; with `forceLoad` it is also shown at once.
    void LoadContinent(Continent continent, bool forceLoad);
    void SetContinent(Continent continent, bool isActive, bool disableOtherContinents);
    void AddContinentMarker(ContinentMarker& continent);

private:
    void Created() override { Instance.Claim(*this); }
    void Started() override { Run(ShowFirstContinent()); }
    engine::Routine ShowFirstContinent();
    int currContinentsCount() const { return int(continents.size()); }

    std::vector<engine::Ref<ContinentMarker>> continents;
    Continent currContinent = Continent::America;
    bool isLoadContinent = false;
};

}  // namespace game
