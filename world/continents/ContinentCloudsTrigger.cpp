/*
 * Turns the player's passage through a trigger box into SetContinent calls. Entering and leaving
 * are both judged by the side the collider is on, so a full crossing asks for the same direction
 * twice, while a ship that turns back asks for the opposite one as it leaves.
 */
#include "world/continents/ContinentCloudsTrigger.h"

#include "core/zones/PlayerTrigger.h"
#include "engine/physics/Collider.h"

namespace game {

using namespace engine;

void ContinentCloudsTrigger::TriggerEntered(Collider& other) {
    if (other.HasTag(PlayerTrigger::PLAYER_TAG)) Cross(SideOf(other) < 0);
}

void ContinentCloudsTrigger::TriggerExited(Collider& other) {
    if (other.HasTag(PlayerTrigger::PLAYER_TAG)) Cross(SideOf(other) > 0);
}

float ContinentCloudsTrigger::SideOf(const Collider& other) const {
    return glm::dot(other.Object().Position() - Object().Position(), Object().Forward());
}

void ContinentCloudsTrigger::Cross(bool isForward) const {
    using enum ContinentCloudsManager::Direction;
    // The first entry for a direction wins; a later duplicate has no effect.
    const auto listed = std::ranges::find(directionList, isForward ? Forward : Backward, &DirectionTypePair::Direction);
    const DirectionTypePair pair = listed == directionList.end() ? DirectionTypePair{} : *listed;
    ContinentCloudsManager::Instance->SetContinent(pair.Type, pair.EnableContinent, pair.DisableOtherContinents);
}

}  // namespace game
