/*
 * Remembers across runs which zones have been picked up, under the id of their object. When
 * created, a zone looks up its record: a count of zero or less destroys it, and a missing record
 * is written with the starting count. A pick-up writes zero.
 */
#include "core/cargo/PicableZoneSaver.h"

#include "core/save/GameSaver.h"
#include "core/save/UniqueObjectID.h"
#include "core/transfer/PickableZone.h"

namespace game {

using namespace engine;

RunLocal<PicableZoneSaver> PicableZoneSaver::_instance;

bool PicableZoneSaver::TryGetCountContainers(const std::string& id, int& count) {
    // Noted before the lookup, so that zones without a record are listed too.
    _zoneIds.insert(id);
    const ZoneContainersSaveDate* record = GameSaver::Save().ZoneContainers.Find(id);
    count = record ? record->CountContainers : -1;
    return record;
}

void PicableZoneSaver::SaveContainer(const std::string& id, int count) {
    GameSaver::Save().ZoneContainers.FindOrAdd({id}).SetCountContainers(count, id);
    GameSaver::SaveChanged();
}

void PicableZoneSaver::OverSaveDate() {
    // The exchange returns the old flag, so when many zones are destroyed together only the first
    // one saves.
    if (!std::exchange(_isSaveData, true)) GameSaver::SaveChanged();
}

void PicableZoneInitialization::Created() {
    _zoneSaver = &PicableZoneSaver::GetSaver();
    _objectID = Object().Require<UniqueObjectID>();
    _picableZone = Object().Require<PickableZone>();

    if (int count = 0; _zoneSaver->TryGetCountContainers(_objectID->Value(), count)) {
        _isZoneDisable = count <= 0;
    } else {
        _zoneSaver->SaveContainer(_objectID->Value(), _countContainers);
    }

    // It leaves before subscribing, so a zone that is already used up reports no pick-up.
    if (_isZoneDisable) return Object().Destroy();
    _picableZone->OnPickedUp.Add(this, &PicableZoneInitialization::OnPickedUp);
}

void PicableZoneInitialization::Destroyed() {
    _zoneSaver->OverSaveDate();
}

void PicableZoneInitialization::OnPickedUp() {
    _zoneSaver->SaveContainer(_objectID->Value(), 0);
}

}  // namespace game
