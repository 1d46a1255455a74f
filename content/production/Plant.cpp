/*
 * Equips a building with what converters and farms have in common: a barrier, an approach with
 * camera zone and name, a building site, a level zone and a map mark. The constructor does the
 * fixed part, and OfferLevels and MarkOnMap are called by the owner afterwards. What must happen
 * later is hooked to events of the building and its site. Those handlers hold scene objects, not
 * the Plant, so a Plant may be a local that ends once the building is set up.
 */
#include "content/production/Plant.h"

#include "content/Layers.h"
#include "content/effects/Effects.h"
#include "content/ports/Dockside.h"
#include "content/sounds/Sounds.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Scenery.h"
#include "core/levels/ObjectsByLevel.h"
#include "engine/physics/Collider.h"
#include "presentation/camera/NearCameraZone.h"
#include "presentation/markers/PortNameTarget.h"
#include "world/map/GlobalMapReactors.h"

namespace content {

using namespace engine;
using namespace game;

Plant::Plant(UnlockableBuildableObject& building, const PlantRow& row, int berths)
    : _building(building), _row(row), _berths(berths), _works(building.Object().AddChild("Works", ON_DECK)) {
    SceneObject& barrier = building.Object().AddChild("Barrier").SetLayer(OBSTACLE_LAYER);
    barrier.Add<BoxCollider>().SetSize(AtHeight(DeckSize(), 200));
    AddApproach();
    // Without a building price there is no site, and the works are never hidden.
    if (!row.build.empty()) AddSite();
}

void Plant::OfferLevels(UpgradableObject& levels, const std::function<SceneObject&(int)>& addExtension) const {
    AddLevelZone(levels, Office());
    auto& extensions = _building.Object().Add<ObjectsByLevel>();
    // Runs from level 0, so the extensions line up with the level numbers. The callback is used up
    // within this call and may capture locals by reference.
    for (int level = 0; level < LevelCount(); ++level)
        extensions._objects.emplace_back(RiseWhenShown(addExtension(level)));
}

void Plant::MarkOnMap(const std::vector<Sprite>& icons) const {
    SceneObject& place = _building.Object().AddChild("Map mark").SetLayer(MAP_LAYER);
    auto& scaler = place.Add<GlobalMapObjectScaler>();
    scaler.minScale = 3;
    scaler.maxScale = 12;
    SceneObject& mark = AddPanel(AddWorldCanvas(place, "Canvas", {}), "Mark", {}).Object();
    AsRow(mark, 4, {14, 10});
    for (const Sprite& icon : icons) AddIcon(mark, icon.name, Sized(56, 56));
}

PayPlace Plant::Office() const {
    // Needs at least two berths. With two it is berth 0, half a ZONE_SPACING west of the middle.
    const int berth = _berths - 2;
    return {_building.Object(), ZoneAt(berth), YardAt(berth) - FORWARD * 46.f};
}

void Plant::AddApproach() const {
    SceneObject& object = _building.Object();
    // Takes only z from the zone, so the area is centred on the whole row. Its width, the deck's
    // plus 20, is ZONE_SPACING for each berth.
    SceneObject& basin = object.AddChild("Near view", FORWARD * ZoneAt(0).z);
    basin.Add<NearCameraZone>()._playerTrigger = AddAreaTrigger(basin, {DeckSize().x + 20, 200});

    auto& name = object.AddChild("Name", {0, 120, DECK_DEPTH / 2}).Add<PortNameTarget>();
    name._nameToDisplay = _row.site.name;
    // A plant under a cloud keeps its name hidden until it is unlocked.
    name.IsVisible = _row.site.cloud.empty();
    _building.OnUnlocked.Add(&name, [&name] { name.IsVisible = true; });
}

void Plant::AddSite() const {
    SceneObject& object = _building.Object();
    SceneObject& decor = object.AddChild("Building site", ON_DECK);
    Scenery plot(decor);
    const Vec2 size = DeckSize() - Vec2(60, 50);
    dockside::Fence(plot.Mesh(), size);
    // Positions are fractions of the fenced size, so the plot spreads out with the number of
    // berths.
    plot.Place({-0.2f * size.x, 14}, 180, [](MeshBuilder mesh) { return dockside::Scaffolding(mesh, {70, 34, 44}); });
    plot.Place({0.3f * size.x, 24}, 170, dockside::TowerCrane);
    plot.Place({0.25f * size.x, -26}, 20, dockside::BuildingMaterials);
    plot.Finish("Plot");

    BuildableObject& site = AddBuildingSite(object, Office(), _row.build, decor);
    RiseWhenShown(_works).SetActive(false);
    // Binds the scene object itself; capturing `this` would leave the handler with a Plant that
    // may be gone by then.
    _building.OnBuildingCompleted.Add(&_works, [&works = _works] { works.SetActive(true); });
    site.OnBuildCompleted.Add(&AddConfetti(object.AddChild("Confetti", ON_DECK), 200), &ParticleSystem::Play);
    site.OnBuildCompleted.Add(Sounding(sounds::Fanfare()));
}

}  // namespace content
