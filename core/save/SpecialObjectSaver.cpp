/*
 * Reads and sets one saved flag, and at start-up announces a flag already set once the clouds
 * saver is initialised.
 */
#include "core/save/SpecialObjectSaver.h"

#include "core/save/GameSaver.h"
#include "world/clouds/CloudsSaver.h"

namespace game {

using namespace engine;

bool SpecialObjectSaver::IsActivated() const {
    const std::vector<bool>& flags = GameSaver::Save().SpecialsSave;
    return _uniqueID < std::ssize(flags) && flags.at(_uniqueID);
}

void SpecialObjectSaver::Activate() {
    std::vector<bool>& flags = GameSaver::Save().SpecialsSave;
    // A shorter saved list is padded to the default 10 flags, and a longer one keeps its length;
    // an index beyond that makes at() throw.
    flags.resize(std::max(flags.size(), SaveGame().SpecialsSave.size()));
    flags.at(_uniqueID) = true;
    GameSaver::SaveChanged();
    OnActivated.Raise();
}

void SpecialObjectSaver::Started() {
    RunToCompletion([this] { return Restore(); });
}

Routine SpecialObjectSaver::Restore() {
    const SceneObject* clouds = SceneObject::Find(CloudsSaver::OBJECT_NAME);
    const Ref<CloudsSaver> saver = clouds ? clouds->Get<CloudsSaver>() : nullptr;
    if (!saver) co_return;
    co_await Until([&] { return saver->IsInitialized(); });
    if (IsActivated()) OnActivatedFromSave.Raise();
    // Set after the event has been raised, so whoever waits for it finds the saved state applied.
    _isInitialized = true;
}

}  // namespace game
