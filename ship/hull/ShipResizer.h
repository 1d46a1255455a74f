#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Template.h"
#include "ship/hull/ShipPart.h"

namespace game {

class MovePositionBackZTween;
class PlayerUnit;

/// Builds the hull to its length out of middle segments, and keeps the hold sized to it and standing on it.
class ShipResizer : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerUnit> _unit;
    engine::Ref<ShipBase> _backPartBase;
    engine::Ref<ShipBase> _forwardPartBase;
    engine::Template<ShipPart> _middlePartTemplate;
    /// Holds every module and slides back to keep the ship centred. It carries a MovePositionBackZTween.
    engine::Ref<engine::SceneObject> _partsParent;
    /// How far back it has slid at the longest hull.
    float _centerMaxOffset = 30;
    int _cranePartsFrequency = 4;
    /// At least 1.
    int _baseLength = 1;
    int _baseHeight = 1;

    engine::Event<> OnValuesChanged;

    ShipBase& BackPart() const { return *_backPartBase; }
    ShipBase& FrontPart() const { return *_forwardPartBase; }
    /// Stern first.
    const std::vector<engine::Ref<ShipPart>>& ShipMiddleParts() const { return _parts; }
    int BaseLength() const { return _baseLength; }
    int BaseHeight() const { return _baseHeight; }
    /// In middle segments.
    int CurrentLengthLevel() const { return _currentLength; }
    /// In layers of cargo.
    int CurrentHeightLevel() const { return _currentHeight; }

    /// New segments drop in from above, unless they come from the save.
    void ChangeLength(int newSize, bool isFromSave);
    void ChangeHeight(int newSize);

private:
    void Created() override;
    ShipPart& AddSegment();
    /// Where the next module attaches, in the space of the row.
    engine::Vec3 FrontOf(const ShipPart& part) const;
    void DropIn(ShipPart& segment);
    void PlaceBow();
    void CenterRow();
    engine::Routine FollowRow();
    void PlaceHold();

    int _currentLength = 0;
    int _currentHeight = 0;
    float _currentCenterOffset = 0;
    std::vector<engine::Ref<ShipPart>> _parts;
    /// Where the bow's model rests.
    engine::Vec3 _endForwardModelPos{0};
    engine::Ref<MovePositionBackZTween> parentTween;
    engine::RoutineHandle _followRoutine;
};

}  // namespace game
