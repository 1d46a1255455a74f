/*
 * Reads rows of floating cargo and turns each into a patch of rafts, every raft with one slot and
 * a pick-up zone. What follows a pick-up depends on the row: with a respawn time a spawner refills
 * the slot, and without one the raft shrinks away and is destroyed. Single-use rafts carry an id
 * made from the site's name, by which the game can tell them apart.
 */
#include "content/cargo/Flotsam.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/Palette.h"
#include "content/cargo/CargoKind.h"
#include "content/cargo/Containers.h"
#include "content/scenes/PartScene.h"
#include "content/sounds/Sounds.h"
#include "content/tables/PartReader.h"
#include "content/tables/Row.h"
#include "core/cargo/PicableZoneSaver.h"
#include "core/save/UniqueObjectID.h"
#include "core/transfer/PickableZone.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "presentation/tweens/WaterObjectTween.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float REACH = 18;
/// Larger than life, to be seen from afar.
constexpr float MAGNIFIED = 1.6f;
/// Between neighbours in a patch.
constexpr float SCATTER = 36;
// In degrees. Turning by this much per piece keeps successive pieces from lining up in spokes.
constexpr float GOLDEN_ANGLE = 137.5f;

void Raft(MeshBuilder& mesh) {
    for (int plank = -2; plank <= 2; ++plank) {
        // Planks are 2.2 wide and 2.5 apart, leaving gaps of 0.3. The remainder of -1 by 2 is -1,
        // which still counts as true, so odd planks on both sides are the shorter, darker ones.
        mesh.Box({0, -1, 2.5f * float(plank)}, {plank % 2 ? 13 : 14.5f, 2.2f, 2.2f},
                 Shade(palette::WOOD, plank % 2 ? 1.15f : 1.3f));
    }
}

void Foam(MeshBuilder& mesh) {
    mesh.SoftPatch(UP * 0.3f, {23, 21}, 3.5f, WithAlpha(palette::FOAM, 0.75f));
}

/// An empty slot afloat, whose container goes to the ship that touches it.
PickableZone& MakePickUp(SceneObject& object) {
    SceneObject& raft = AddRaft(object);

    auto& rocking = raft.Add<WaterObjectTween>();
    rocking.offsetMinPosition = rocking.offsetMaxPosition = 0.7f;
    rocking.offsetMinRotation = rocking.offsetMaxRotation = 6;

    // This has to follow AddRaft, which puts the same object on DETAIL_LAYER and would otherwise
    // replace the layer of the zone.
    auto& trigger = object.SetLayer(ZONE_LAYER).Add<SphereCollider>();
    trigger.SetRadius(REACH);

    auto& zone = object.Add<PickableZone>();
    // The slot hangs on the rocking planks, so the container moves with them, while the trigger
    // stays on the still object above.
    zone._placeholder = AddSlot(raft, UP * 1.2f);
    zone._playerTrigger = trigger;
    zone._isPickable = true;
    zone.OnPickedUp.Add(Sounding(sounds::Handover()));
    return zone;
}

/// Its one container is taken once in a game.
void MakeOneOff(PickableZone& zone, ContainerTypes cargo, std::string id) {
    ContainersData()->GetContainer(cargo).Instantiate(zone._placeholder->Object());
    zone.Object().Add<UniqueObjectID>()._id = std::move(id);
    zone.Object().Add<PicableZoneInitialization>();
    // Here `raft` is the whole piece with its foam and trigger, not just the planks. It is
    // destroyed only once the shrinking has ended.
    zone.OnPickedUp.Add(&zone, [&raft = zone.Object()] {
        tween::Scale(raft, Vec3(0), 0.5f).SetEase(Ease::InBack).OnComplete(&raft, &SceneObject::Destroy);
    });
}

}  // namespace

SceneObject& AddRaft(SceneObject& parent) {
    // Foam and planks are siblings, so a caller can rock the returned planks without tilting the
    // foam.
    AddModel(parent.SetLayer(DETAIL_LAYER), "Foam", Shared<Foam>(), Vec3(0), Material::Decal());
    return AddModel(parent, "Raft", Shared<Raft>()).Object();
}

FlotsamRow ReadFlotsam(const Row& row, PartReader& part) {
    FlotsamRow flotsam{part.ReadSite(row), ReadCargoKind(row, "cargo"), row.AtLeast("count", 1)};
    // A row without this key leaves the optional empty, and MakeFlotsam takes that to mean a
    // single-use container.
    if (row.Has("respawn")) flotsam.respawnSeconds = row.AtLeast("respawn", 1.f);
    return flotsam;
}

void MakeFlotsam(const PartScene& part, const FlotsamRow& row) {
    SceneObject& patch = part.Place(row.site);
    for (int i = 0; i < row.count; ++i) {
        const Quat turn = Euler(0, GOLDEN_ANGLE * float(i), 0);
        // The first piece lies at the centre, the next at 36 * sqrt(1.5) = 44 and then at 62. The
        // square root keeps the density even as the patch grows.
        SceneObject& piece = patch.AddChild("Adrift", turn * FORWARD * (SCATTER * std::sqrt(1.5f * float(i))))
                                 .SetLocalRotation(turn)
                                 .SetLocalScale(Vec3(MAGNIFIED));
        PickableZone& zone = MakePickUp(piece);
        if (row.respawnSeconds) {
            auto& spawner = piece.Add<ContainerSpawner>();
            spawner._currentType = row.cargo;
            spawner._respawnDelayInSec = *row.respawnSeconds;
        } else {
            // Numbered from 1, as in "Reef 1" and "Reef 2". Renaming a site changes the ids, and
            // rows that share a site name would share them too.
            MakeOneOff(zone, row.cargo, fmt::format("{} {}", row.site.name, i + 1));
        }
    }
}

}  // namespace content
