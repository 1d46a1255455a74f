#include "core/buildables/UnlockByOtherBuildables.h"

#include "core/buildables/BuildableObject.h"
#include "core/loaders/MultipleResourcesLoader.h"
#include "core/unlock/UnlockableBuildableObject.h"

namespace game {

using namespace engine;

void UnlockByOtherBuildables::Created() {
    _curBuildable = Object().Get<BuildableObject>();
}

void UnlockByOtherBuildables::Started() {
    RunToCompletion([this] { return WatchBuildings(); });
}

Routine UnlockByOtherBuildables::WatchBuildings() {
    co_await Until([this] { return _curBuildable->IsInitialized(); });
    _curBuildable->ResourceLoader().Object().SetActive(false);

    // All the waiting comes before the counting, so a set-up that has to begin again counts nothing twice.
    co_await Until([this] {
        return std::ranges::all_of(_unlockByBuildNextBuildables, &UnlockableBuildableObject::IsBuildLogicInitialized);
    });
    for (const Ref<UnlockableBuildableObject>& other : _unlockByBuildNextBuildables) {
        if (!other->HasBuildableObjectComponent() || other->IsBuilded()) {
            ++_buildedCount;
        } else {
            other->OnBuildingCompleted.Add(this, &UnlockByOtherBuildables::OnOtherBuilded);
        }
    }
    CompleteIfUnlocked();
}

void UnlockByOtherBuildables::OnOtherBuilded() {
    ++_buildedCount;
    CompleteIfUnlocked();
}

void UnlockByOtherBuildables::CompleteIfUnlocked() {
    if (!IsUnlocked()) return;
    // A building restored as built has been reported, and asked for its advert, when it was built.
    if (!_curBuildable->IsBuilded()) _curBuildable->CompleteBuilding();
    OnUnlocked.Raise();
}

}  // namespace game
