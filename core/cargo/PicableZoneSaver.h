#pragma once

#include <set>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class PickableZone;
class UniqueObjectID;

/// Keeps in the save how many containers each one-off pick-up zone has left.
class PicableZoneSaver {
public:
    static PicableZoneSaver& GetSaver() { return *_instance; }

    /// `count` is -1 for a zone without a record.
    bool TryGetCountContainers(const std::string& id, int& count);
    void SaveContainer(const std::string& id, int count);
    /// Saves, once in a run.
    void OverSaveDate();
    /// Of every zone that has looked for its record in this run, also of those picked up since, which are gone.
    const std::set<std::string>& ZoneIds() const { return _zoneIds; }

private:
    static engine::RunLocal<PicableZoneSaver> _instance;
    bool _isSaveData = false;
    std::set<std::string> _zoneIds;
};

/// Makes a pick-up zone a one-off: once picked up, it is gone in every later run.
class PicableZoneInitialization : public engine::Component {
public:
    // Designer data
    int _countContainers = 1;

    void OnPickedUp();

private:
    void Created() override;
    void Destroyed() override;

    PicableZoneSaver* _zoneSaver = nullptr;
    engine::Ref<UniqueObjectID> _objectID;
    engine::Ref<PickableZone> _picableZone;
    bool _isZoneDisable = false;
};

}  // namespace game
