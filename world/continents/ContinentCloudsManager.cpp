/*
 * Switches continent markers on and off so that the chosen continent is the one shown.
 * LoadContinent records the choice and either applies it at once or leaves it to
 * ShowFirstContinent, which waits until the expected number of markers has registered and a choice
 * has been made.
 */
#include "world/continents/ContinentCloudsManager.h"

#include "world/continents/ContinentMarker.h"

namespace game {

using namespace engine;

namespace {

/// Seconds in which every world part can restore itself, before any is hidden.
constexpr float START_UP_GRACE = 2;

}  // namespace

Routine ContinentCloudsManager::ShowFirstContinent() {
    co_await Until([this] { return currContinentsCount() == continentCount && isLoadContinent; });
    co_await Seconds(START_UP_GRACE);
    // Read after the waits, so the latest LoadContinent call wins.
    SetContinent(currContinent, true, true);
}

void ContinentCloudsManager::LoadContinent(Continent continent, bool forceLoad) {
    currContinent = continent;
    isLoadContinent = true;
    if (forceLoad) SetContinent(continent, true, true);
}

void ContinentCloudsManager::SetContinent(Continent continent, bool isActive, bool disableOtherContinents) {
    for (const auto& marker : continents) {
        if (!marker) continue;
        if (marker->Continent() == continent) {
            // Hiding a continent leaves the others as they are; only showing one can hide the
            // rest.
            marker->SetState(isActive);
        } else if (isActive && disableOtherContinents) {
            marker->SetState(false);
        }
    }
}

void ContinentCloudsManager::AddContinentMarker(ContinentMarker& continent) {
    continents.emplace_back(continent);
    if (currContinentsCount() > continentCount) Log::Error("Маркеров больше, чем в счётчике. Пофикси!");
}

}  // namespace game
