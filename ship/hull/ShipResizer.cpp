/*
 * Adds or removes middle segments until the hull has the wanted length, then moves the bow to the
 * new end and slides the whole row back to centre it. The container manager is told of each new
 * size, and its offset is updated while the row slides. _parts runs from stern to bow, and each
 * new segment attaches to the last one in it. OnValuesChanged comes last, so listeners read the
 * new size.
 */
#include "ship/hull/ShipResizer.h"

#include "core/cargo/ContainersManager.h"
#include "presentation/tweens/PositionTweens.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

namespace {

constexpr float DROP_HEIGHT = 60;

}  // namespace

void ShipResizer::Created() {
    // Read before PlaceBow first displaces the model, since every later slide ends here.
    _endForwardModelPos = FrontPart().ShipPart().Model().Object().LocalPosition();
    parentTween = _partsParent->Require<MovePositionBackZTween>();
}

void ShipResizer::ChangeLength(int newSize, bool isFromSave) {
    // The bow needs a segment to stand on.
    newSize = std::max(newSize, 1);
    if (newSize == _currentLength) return;

    _unit->ContainerManager().ChangeLength(newSize);
    while (std::ssize(_parts) < newSize) {
        ShipPart& segment = AddSegment();
        if (!isFromSave) DropIn(segment);
    }
    for (; std::ssize(_parts) > newSize; _parts.pop_back()) _parts.back()->Object().Destroy();

    PlaceBow();
    _currentLength = newSize;
    // Reads _currentLength, so the new length must be stored first.
    CenterRow();
    OnValuesChanged.Raise();
}

void ShipResizer::ChangeHeight(int newSize) {
    if (newSize == _currentHeight) return;

    _currentHeight = newSize;
    _unit->ContainerManager().ChangeHeight(newSize);
    OnValuesChanged.Raise();
}

ShipPart& ShipResizer::AddSegment() {
    const ShipPart& previous = _parts.empty() ? BackPart().ShipPart() : *_parts.back();
    ShipPart& segment = _middlePartTemplate.Instantiate(*_partsParent);
    segment.Object().SetLocalPosition(FrontOf(previous));
    // Counts the segments before this one is added: with a frequency of 4, the first, fifth and
    // ninth get their extras.
    if (segment.Extras() && std::ssize(_parts) % _cranePartsFrequency == 0) segment.Extras()->SetActive(true);
    _parts.emplace_back(segment);
    return segment;
}

// Climbs from the connection point to the row, applying each object's scale, rotation and position
// in that order. The part must sit somewhere below _partsParent, which ends the climb.
Vec3 ShipResizer::FrontOf(const ShipPart& part) const {
    // Summed in local space, which stays exact while the ship is far out, heeled over or scaled to nothing.
    Vec3 point{0};
    for (const SceneObject* at = &part.ForwardConnectionPoint(); at != _partsParent.Get(); at = at->Parent()) {
        point = at->LocalPosition() + at->LocalRotation() * (point * at->LocalScale());
    }
    return point;
}

void ShipResizer::DropIn(ShipPart& segment) {
    SceneObject& model = segment.Model().Object();
    const Vec3 rest = model.LocalPosition();
    model.SetLocalPosition({rest.x, DROP_HEIGHT, rest.z});
    model.Require<MovePositionTween>().Execute(rest, true);
    // Needs a first segment in _parts, which AddSegment has stored by now.
    PlaceHold();
}

void ShipResizer::PlaceBow() {
    SceneObject& bow = FrontPart().Object();
    SceneObject& model = FrontPart().ShipPart().Model().Object();
    const Vec3 front = FrontOf(*_parts.back());
    const Vec3 place{0, front.y, front.z};

    // The model stays behind for a moment, and slides out after its base.
    model.SetLocalPosition(model.LocalPosition() + bow.LocalPosition() - place);
    // Comes after the model's shift, which needs the old base position: a base going from z 10 to
    // 12 shifts the model by -2, so it appears to stay put.
    bow.SetLocalPosition(place);
    model.Require<MovePositionBackZTween>().Execute(_endForwardModelPos, true);
}

void ShipResizer::CenterRow() {
    const int longest = _unit->UpgradeSystem().LengthMaxLevel() + _baseLength;
    // With a base length of 1, a top level of 9 and _centerMaxOffset 30, a hull of 5 segments
    // slides to -15.
    _currentCenterOffset = -(_centerMaxOffset * float(_currentLength) / float(longest));
    const Vec3 position = _partsParent->LocalPosition();
    parentTween->Execute({position.x, position.y, _currentCenterOffset}, true);

    // A second length change may come during the slide; only the newest routine should follow the
    // row.
    _followRoutine.Cancel();
    _followRoutine = Run(FollowRow());
}

Routine ShipResizer::FollowRow() {
    while (!parentTween->IsCompleted()) {
        PlaceHold();
        co_await NextFrame();
    }
    // The loop ends without placing the hold at the row's final position, so this does it.
    PlaceHold();
}

void ShipResizer::PlaceHold() {
    // The middle of the first segment: a row at -15 with segments 2 long gives -14.
    const float firstRow = _partsParent->LocalPosition().z + _parts.front()->PartSize() * 0.5f;
    _unit->ContainerManager().UpdatePositionOffset(0, 0, firstRow);
}

}  // namespace game
