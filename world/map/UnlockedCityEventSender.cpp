/*
 * Records the unlocking of a port's city in the save and in analytics. A routine waits for the
 * port's cloud to be initialized and then subscribes to its unlocking; a port without a cloud is
 * left out.
 */
#include "world/map/UnlockedCityEventSender.h"

#include "core/log/AnalyticEventsSender.h"
#include "core/ports/Port.h"
#include "core/save/GameSaver.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

void UnlockedCityEventSender::Started() {
    RunToCompletion([this] { return FollowCloud(); });
}

Routine UnlockedCityEventSender::FollowCloud() {
    const Ref<CloudPack> cloud = Object().Require<Port>().Clouds();
    if (!cloud) co_return;
    co_await Until([&] { return cloud->IsInitialized(); });
    // A cloud that is already unlocked at this point is not subscribed to, so its city is not
    // counted again on a later start.
    if (!cloud->IsUnlocked()) cloud->OnUnlocked.Add(this, &UnlockedCityEventSender::SendUnlcokedCityEvent);
}

void UnlockedCityEventSender::SendUnlcokedCityEvent() const {
    // A damaged save may already hold the highest count there is.
    int& count = GameSaver::Save().UnlockedCitiesCount;
    if (count < std::numeric_limits<int>::max()) ++count;
    GameSaver::SaveChanged();
    // Two events go out: one without a name, and one with the name of this object.
    AnalyticEventsSender::OnCityUnlocked();
    AnalyticEventsSender::OnCityUnlocked(Object().Name());
}

}  // namespace game
