/*
 * Puts containers together and builds the grids, slots and spawners that handle them.
 * ContainersData wraps a builder for each type in a shared list, which the pool then draws on. A
 * grid gets its slots once, for the largest size it may reach, and those outside its current size
 * are merely switched off. Spawners are added to a finished grid, on the same object.
 */
#include "content/cargo/Containers.h"

#include "content/cargo/StackShell.h"
#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/SpawnersQueue.h"
#include "engine/render/Renderer.h"
#include "presentation/behaviours/SimpleTimer.h"
#include "presentation/tweens/ScaleTweens.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

Container& MakeContainer(SceneObject& object, ContainerTypes type) {
    // The mover scales the root, so the container's own animations work on a child.
    SceneObject& model = object.AddChild("Model");
    model.Add<MeshRenderer>().mesh = ContainerMesh(type);

    // On landing the model squashes: wider along X and Z, lower along Y.
    auto& bounce = model.Add<PushScaleTween>();
    bounce._duration = 0.22f;
    bounce._scaleChange = {0.2f, -0.22f, 0.2f};

    auto& shrink = model.Add<ChangeScaleTween>();
    shrink._duration = 0.25f;
    shrink._easeType = Ease::InBack;

    // The component sits on the root but is handed the tweens of the child, so both kinds of
    // scaling can run without overwriting each other.
    auto& container = object.Add<Container>();
    container._containerType = type;
    container._pushScaleTween = bounce;
    container._changeScaleOnDisableTween = shrink;
    return container;
}

Asset<ContainersDataList> MakeDataList() {
    ContainersDataList list;
    for (std::size_t index = 0; index < CONTAINER_TYPE_COUNT; ++index) {
        const auto type = ContainerTypes(index);
        // The position in the list is the type's numeric value. The builder runs long after this
        // loop, so it captures `type` by value.
        list._containers[index] = {fmt::format("{} container", NameOf(type)),
                                   [type](SceneObject& object) -> Container& { return MakeContainer(object, type); }};
        list._icons[index] = list._timerIcons[index] = CargoIcon(type);
        list._colors[index] = CargoColor(type);
    }
    return MakeAsset(std::move(list));
}

}  // namespace

const Asset<ContainersDataList>& ContainersData() {
    static RunLocal<Asset<ContainersDataList>> list{[] { return MakeDataList(); }};
    return *list;
}

void AddContainerPool(SceneObject& scene) {
    scene.AddChild("Container pool").Add<ContainersBuffer>([](ContainersBuffer& pool) {
        pool._containersList = ContainersData();
    });
    scene.AddChild("Spawners queue").Add<SpawnersQueue>();
}

ContainerPlaceholder& AddSlot(SceneObject& parent, Vec3 position) {
    return parent.AddChild("Slot", position).Add<ContainerPlaceholder>();
}

void LayOutSlots(ContainersManager& grid, Int3 size, Int3 largest) {
    // Taken per axis, so the slots always suffice for the starting size: a size of (2, 1, 3) with
    // a largest of (1, 2, 2) gives (2, 2, 3).
    largest = glm::max(largest, size);
    grid._containerSpacing = CONTAINER_SPACING;
    // The layout of the columns depends on the width.
    grid._size = largest;
    // Halfway between two opposite corners of the bottom layer. Shifting the slots back by it
    // centres them in X and Z, while upper layers do not affect the height.
    const Vec3 middle = (grid.CalculatePosiion(0, 0, 0) + grid.CalculatePosiion(largest.x - 1, 0, largest.z - 1)) / 2.f;
    grid._parentOfPlaceholders = grid.Object().AddChild("Slots", -middle);

    for (int number = 0; number < grid.PlacesCount(); ++number) {
        const Int3 index = NthSlotIndex(number, largest);
        ContainerPlaceholder& slot =
            AddSlot(*grid._parentOfPlaceholders, grid.CalculatePosiion(index.x, index.y, index.z));
        slot.PlaceholderIndex = index;
        // With a size of (2, 1, 2) in a largest of (2, 2, 2), slot (1, 1, 0) is made but inactive,
        // as its layer 1 is not below 1.
        slot.Object().SetActive(glm::all(glm::lessThan(index, size)));
    }
    // Only now, since the positions above had to be computed for the largest width.
    grid._size = size;
}

ContainersManager& AddContainerGrid(SceneObject& object, Int3 size, Int3 largest) {
    auto& grid = object.Add<ContainersManager>([&](ContainersManager& grid) { LayOutSlots(grid, size, largest); });
    // It looks up the ContainersManager on its own object when it starts, so it belongs on the
    // same object as the grid.
    object.Add<StackShell>();
    return grid;
}

ContainerSpawner& AddSpawner(ContainersManager& grid, ContainerTypes type, float refillSeconds) {
    // Each spawner gets a timer of its own, so several on one grid do not share a countdown.
    auto& timer = grid.Object().Add<SimpleTimer>();
    return grid.Object().Add<ContainerSpawner>([&](ContainerSpawner& spawner) {
        spawner._manager = grid;
        spawner._timer = timer;
        spawner._currentType = type;
        spawner._respawnDelayInSec = refillSeconds;
    });
}

}  // namespace content
