/*
 * Builds the gate between two continents, its borders, and the signpost that points to it. A gate
 * belongs to a cloud pack: the price, the money holder, the resource loader and the root for the
 * closing colliders come from it, so the cloud must be in part.clouds before MakeGate runs. The
 * controller gets the sockets, the leaves and the effects, and the reveal adds a camera and a
 * target for showing the gate. Gate parts are laid out in the gate's own directions, with the ship
 * coming from negative z.
 */
#include "content/quest/Gate.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/effects/Effects.h"
#include "content/effects/Motion.h"
#include "content/quest/Artifacts.h"
#include "content/quest/MapView.h"
#include "content/quest/QuestRows.h"
#include "content/quest/SeaModels.h"
#include "content/scenes/PartScene.h"
#include "content/ship/CameraRig.h"
#include "content/sounds/Sounds.h"
#include "content/terrain/Terrain.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Zones.h"
#include "core/currency/CurrencyHolder.h"
#include "core/loaders/ResourceLoader.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "presentation/tweens/SpecialTweens.h"
#include "world/artifacts/GateController.h"
#include "world/artifacts/GateShower.h"
#include "world/clouds/CloudPack.h"
#include "world/continents/ContinentCloudsTrigger.h"
#include "world/map/GlobalMapReactors.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

using Continent = ContinentCloudsManager::Continent;
using Direction = ContinentCloudsManager::Direction;

// Shared by the swing of the leaves and the glow of the crystals, so that both take the same time.
constexpr float OPENING_SECONDS = 2.6f;
constexpr float TOWER_SCALE = 1.25f;

void AddTowers(SceneObject& gate, float width) {
    const Asset<Mesh> tower = models::GateTower(), gem = models::Gem();
    for (const float side : {-1.f, 1.f}) {
        SceneObject& object = AddModel(gate, "Tower", tower, RIGHT * (side * width / 2)).Object();
        // The shadow hangs on the gate and is therefore not enlarged with the tower. It takes its
        // place from the tower, which has to exist first.
        AddShadow(gate, object.LocalPosition() + Vec3(-15, 10, 15), Vec2(3 * models::GATE_TOWER_RADIUS));
        object.SetLocalScale(Vec3(TOWER_SCALE));
        MeshRenderer& beacon = AddModel(object, "Beacon", gem, UP * (models::GATE_TOWER_HEIGHT + 30));
        // The gem is about 1 high, so this is its size before the tower's scale: 66 * 1.25 = 82.5.
        beacon.Object().SetLocalScale(Vec3(66));
        SpinWhileSeen(beacon, 8, UP);
    }
}

/// The leaves swing away from the ship, and come to lie along the banks.
Animator& AddLeaves(SceneObject& gate, float width) {
    // Each leaf is half the width, so the two meet in the middle. The right one is the same mesh
    // turned around.
    const Asset<Mesh> leaf = models::GateLeaf(width / 2);
    SceneObject& left = AddModel(gate, "Leaf", leaf, RIGHT * (-width / 2)).Object();
    SceneObject& right = AddModel(gate, "Leaf", leaf, RIGHT * (width / 2)).Object().SetLocalEulerAngles({0, 180, 0});
    const auto swing = [&left, &right](float seconds) {
        // Smoothstep starts and ends gently: after half the time, 1.3 seconds, the angle is 46
        // degrees. It stops at 92, slightly more than a right angle, and holds there if the time
        // runs past the end.
        const float angle = 92 * glm::smoothstep(0.f, OPENING_SECONDS, seconds);
        left.SetLocalEulerAngles({0, -angle, 0});
        right.SetLocalEulerAngles({0, 180 + angle, 0});
    };
    auto& animator = gate.Add<Animator>();
    // The clip bears the controller's own key, and a different name would part the two.
    animator.clips = {{.name = GateController::GATE_ANIM_KEY, .length = OPENING_SECONDS, .sample = swing}};
    return animator;
}

/// In a row along the left bank, before the gate.
std::vector<Ref<AmbientTween>> AddSockets(SceneObject& gate, float width, int count) {
    const Asset<Mesh> pillar = models::GateSocket(), gem = models::Gem();
    std::vector<Ref<AmbientTween>> sockets;
    for (int i = 0; i < count; ++i) {
        // The first socket is the furthest from the gate. With three of them they stand at -228,
        // -166 and -104, so the list runs towards the gate.
        const Vec3 foot{-width / 2 + 10, 0, -42 - 62 * float(count - i)};
        SceneObject& socket = AddModel(gate, "Socket", pillar, foot).Object().SetLocalScale(Vec3(1.3f));
        SceneObject& crystal = AddModel(socket, "Crystal", gem, UP * (models::SOCKET_HEIGHT + 10)).Object();
        auto& glow = crystal.SetLocalScale(Vec3(38)).Add<AmbientTween>();
        glow.duration = OPENING_SECONDS;
        glow.end = 0.5f;
        sockets.emplace_back(glow);
    }
    return sockets;
}

/// The banks, as the towers and the open leaves widen them, and the leaves for as long as they are shut.
void AddBarriers(SceneObject& gate, const GateRow& row, const CloudPack& cloud) {
    // Takes two opposite corners in the gate's directions and converts all four one by one, so the
    // block turns with the gate's heading.
    const auto block = [&](SceneObject& parent, Vec2 from, Vec2 to) {
        const Site& site = row.site;
        AddBarrier(parent, polygon::Outline{site.ToMap(from), site.ToMap({to.x, from.y}), site.ToMap(to),
                                            site.ToMap({from.x, to.y})});
    };
    // The free channel is 40 narrower on each side than the gate. For a width of 400, half is 200
    // and the channel reaches from -160 to 160.
    const float half = row.width / 2, channel = half - 40;
    block(gate, {-half - 200, -half + 30}, {-channel, half});
    block(gate, {channel, -50}, {half + 200, half});
    // Hung on the cloud's root for colliders and not on the gate, so that it goes when those do
    // and leaves the banks standing.
    block(*cloud._collidersRoot, {-half, -25}, {half, 220});
}

void AddController(SceneObject& gate, CloudPack& cloud, float width) {
    auto& controller = gate.Add<GateController>();
    controller.currencyHolder = cloud.MoneyHolder();
    controller.resourceLoader = cloud.ResourceLoader();
    controller.container = Artifacts();
    // One socket for each unit of the cloud's price, so the row of pillars shows the whole cost.
    controller.crystals = AddSockets(gate, width, cloud.UnlockCost());
    controller.gateAnim = AddLeaves(gate, width);
    controller.vfx = AddSparkle(gate.AddChild("Burst", UP * 60.f), width, Rgb(0xE0B4FF));
    controller.crystalSfx = AddSound(gate, sounds::Crystal());
    controller.gateSfx = AddSound(gate, sounds::GateOpening());
}

void AddReveal(SceneObject& parent, const SceneObject& gate, const CloudPack& cloud) {
    SceneObject& reveal = parent.AddChild("Gate reveal");
    SceneObject& unlessMap = reveal.AddChild("Unless on the map");
    // The camera lies below this object, so whatever switches it for the map also covers the
    // camera.
    unlessMap.Add<GlobalMapObjectEnabler>().isEnable = false;
    auto& view = unlessMap.AddChild("Gate camera").SetActive(false).Add<VirtualCamera>();
    // The camera follows the reveal itself, which is put 60 before the gate. The gate must already
    // have its place and heading for that.
    view.follow = reveal.SetPosition(gate.ToWorld(-FORWARD * 60.f));
    view.Object().SetLocalEulerAngles({CAMERA_TILT, 0, 0});
    view.lens.orthographicSize = 600;
    view.priority = 100;
    view.blendIn = 1.6f;

    // Sits on the reveal, outside the object that depends on the map, so it is not switched along
    // with the camera.
    auto& shower = reveal.Add<GateShower>();
    shower.cam = view;
    // The way leads to the cloud's position, which need not be the gate's.
    shower.target = parent.AddChild("Way to the gate").SetPosition(cloud.Object().Position());
    shower.container = Artifacts();
}

/// Between the two borders both continents are shown, so that neither is seen to appear or vanish.
void AddBorder(SceneObject& parent, const GateRow& row, float side,
               std::vector<ContinentCloudsTrigger::DirectionTypePair> crossings) {
    SceneObject& border = parent.AddChild("Border").SetLayer(ZONE_LAYER);
    // A side of -1 puts the border before the gate and 1 puts it beyond, both turned with the
    // gate.
    border.SetPosition(AtHeight(row.site.ToMap({0, side * row.borderDistance})))
        .SetRotation(Euler(0, row.site.heading, 0));
    // Half as wide again as the gate, so that a ship near the bank crosses it too.
    border.Add<BoxCollider>().SetSize({1.5f * row.width, 100, 40});
    border.Add<ContinentCloudsTrigger>().directionList = std::move(crossings);
}

}  // namespace

void MakeGate(const PartScene& part, const GateRow& row) {
    CloudPack& cloud = *part.clouds.at(row.cloud);
    // The gate is seen from both continents.
    cloud.Object().SetParent(&part.root);
    SceneObject& gate = cloud.Object().AddChild(row.site.name);
    // The gate is a child of the cloud but has a place of its own on the map. This comes before
    // the steps below because the reveal converts a point through the gate.
    gate.SetPosition(AtHeight(row.site.at)).SetRotation(Euler(0, row.site.heading, 0));
    AddTowers(gate, row.width);
    AddController(gate, cloud, row.width);
    AddBarriers(gate, row, cloud);
    AddMapPin(gate.AddChild("Beside the gate", RIGHT * row.width), "gate", MAP_LAYER);
    AddReveal(part.root, gate, cloud);

    // Both borders list the same directions and continents. They differ in the last flag of each
    // entry, which is the other way round at the second border.
    AddBorder(
        part.root, row, -1,
        {{Direction::Forward, Continent::Europe, true, false}, {Direction::Backward, Continent::America, true, true}});
    AddBorder(
        part.root, row, 1,
        {{Direction::Forward, Continent::Europe, true, true}, {Direction::Backward, Continent::America, true, false}});
}

void MakeSignpost(const PartScene& part, const Site& site) {
    SceneObject& post = part.Place(site);
    AddModel(post, "Buoy", models::Buoy()).Object().SetLocalScale(Vec3(1.4f));
    SceneObject& board = AddPanel(AddSign(post, UP * 110.f), "Board", Sized(400, 130)).Object();
    AddIcon(board, "gate", {ui::LEFT, {18, 0}, Vec2(100)});
    // The words are fixed, so the site has to lie to the west of the gate.
    AddLabel(board, "The gate lies<br>to the east", {ui::RIGHT_EDGE, {-18, 0}, {250, 100}}, 40);

    // Outside what the continent hides, so that it hears of every delivery.
    auto& pointer = part.root.Add<PlayerArrowOnArtifactsComplete>();
    pointer.target = post;
    pointer.container = Artifacts();
}

}  // namespace content
