/*
 * Builds a part's clouds from its table rows and ties them to each other, to their saver and to
 * the camera. Each row becomes an object at its pay point, with puffs, a barrier, a pay zone and a
 * cut scene. Once all of them stand, the links between clouds are made by name, also across parts.
 * Veiling is a separate, later step, which works on what has been placed under the clouds by then.
 */
#include "content/clouds/Clouds.h"

#include "content/Layers.h"
#include "content/clouds/CloudPayZone.h"
#include "content/clouds/CloudRenderer.h"
#include "content/scenes/PartScene.h"
#include "content/tables/WorldTables.h"
#include "content/terrain/Terrain.h"
#include "content/zones/CutScenes.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "offers/adverts/CloudInterstitialTrigger.h"
#include "presentation/camera/CutSceneCameras.h"
#include "presentation/tweens/PositionTweens.h"
#include "world/clouds/CloudBigPack.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudsSaver.h"
#include "world/opening/WorldPartOpenProcessHolder.h"
#include "world/switches/CloudSwitches.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// The point of the outline that faces the pay zone.
Vec2 FrontOf(const CloudRow& row) {
    // The outline must not be empty. Every edge is tried, the closing one included: for a square
    // from (0, 0) to (100, 100) and a pay point at (50, -40), the corner (0, 0) gives way to (50,
    // 0) on the lower edge.
    Vec2 front = row.outline.front();
    for (std::size_t i = 0; i < row.outline.size(); ++i) {
        const Vec2 point =
            polygon::ClosestOnSegment(row.outline[i], row.outline[(i + 1) % row.outline.size()], row.payAt);
        if (glm::distance(point, row.payAt) < glm::distance(front, row.payAt)) front = point;
    }
    return front;
}

/// The effects of the opening spread from `origin`.
CloudRenderer& AddPuffs(SceneObject& cloud, const CloudRow& row, Vec2 origin) {
    // The renderer times each puff by its distance from its own origin, so the points shift back
    // by as much as the object moves: with the origin at (300, 200), a corner at (350, 260)
    // becomes (50, 60).
    polygon::Outline outline = row.outline;
    for (Vec2& point : outline) point -= origin;
    auto& puffs = cloud.AddChild("Puffs").SetLayer(DEFAULT_LAYER).SetPosition(AtHeight(origin)).Add<CloudRenderer>();
    puffs.SetPoints(std::move(outline));
    return puffs;
}

/// As the cloud bursts, the view follows the puffs to the town that they hid.
void GlideToPort(CloudAreaCamera& camera, const PortRow& port) {
    SceneObject& dolly = *camera._vcam->follow;
    auto& glide = dolly.Add<ChangePositionToTransformTween>();
    glide.target = camera.Object().AddChild("Town").SetPosition(AtHeight(port.site.at) - camera._vcam->followOffset);
    glide._duration = 1.7f;
    // Replaces the 1.8 from `AddCutScene`, which therefore has to run first, and outlasts the 1.7
    // of the glide.
    camera._disableDelay = 2.6f;
    camera._cloudPack->OnUnlocked.Add(&glide, [&glide] { glide.Execute(true); });
}

void AddCutScene(CloudPack& cloud, PlayerTrigger& trigger, Vec2 focus) {
    VirtualCamera& view = AddCutSceneView(cloud.Object(), "Cloud camera", focus, 640);
    auto& camera = cloud.Object().Add<CloudAreaCamera>();
    camera._enableDelay = 0.5f;
    camera._disableDelay = 1.8f;
    camera._vcam = view;
    camera._cameraObject = view.Object();
    camera._cloudPack = cloud;
    camera._playerTrigger = trigger;
}

CloudPack& MakeCloud(SceneObject& parent, const CloudRow& row) {
    SceneObject& object = parent.AddChild(row.name).SetPosition(AtHeight(row.payAt));
    const Vec2 front = FrontOf(row);
    auto& cloud = object.Add<CloudPack>();
    object.Add<CloudInterstitialTrigger>();
    cloud.ID = row.id;
    cloud._cloudMainShape = AddPuffs(object, row, front);
    // Taken from the shape, so the shape has to be set first.
    cloud._visualRoot = cloud._cloudMainShape->Object();
    cloud._collidersRoot = AddBarrier(object, row.outline);
    AddCutScene(cloud, AddCloudPayZone(cloud, row), front);
    cloud._cloudLogicObject = object.AddChild("Under the cloud");
    return cloud;
}

SceneObject& PackOf(const PartScene& part, const CloudRow& row) {
    if (row.pack.empty()) return part.contents;
    // The first row that names a pack makes it, and later rows find it by that name, so their
    // clouds become its children in table order.
    if (SceneObject* pack = part.contents.FindBelow(row.pack)) return *pack;
    SceneObject& pack = part.contents.AddChild(row.pack);
    pack.Add<CloudBigPack>();
    // A pack makes its first cloud payable when created. The cloud before that one must have the last word.
    pack.SetSiblingIndex(0);
    return pack;
}

// Goes through the rows of all parts, since a link may cross from one to another. If this part has
// A and B, a row B after A puts B on A's list, and a row C after B in another part leaves the name
// "C" with B. A cloud here that follows one elsewhere keeps that one's name, which is empty if it
// follows none. Rows with neither end here are passed over.
void LinkChains(const PartScene& part) {
    for (const PartRow& other : Tables().parts) {
        for (const CloudRow& row : other.clouds) {
            const auto cloud = part.clouds.find(row.name), before = part.clouds.find(row.after);
            const bool isHere = cloud != part.clouds.end(), followsOneHere = before != part.clouds.end();
            if (isHere && followsOneHere) {
                before->second->_nextCloudsForUnlock.push_back(cloud->second);
            } else if (isHere) {
                cloud->second->_unlockingCloudName = row.after;
            } else if (followsOneHere) {
                before->second->_nextCloudsForUnlockFromOtherScene.push_back(row.name);
            }
        }
    }
}

void AddOpeningCount(CloudsSaver& saver, const PartRow& row) {
    auto& setupper = saver.Object().Add<WorldPartSetupper>();
    setupper._currentPartAsset = row.asset;
    auto& holder = saver.Object().Add<WorldPartOpenProcessHolder>();
    holder._currentCloudSaver = saver;
    holder._worldPartSetupper = setupper;
    holder._worldOpenPointsSettings = MakeAsset(WorldOpenPointsSettings());
}

}  // namespace

void MakeClouds(PartScene& part) {
    auto& saver = part.root.AddChild(CloudsSaver::OBJECT_NAME).Add<CloudsSaver>();
    for (const CloudRow& row : part.row.clouds) {
        CloudPack& cloud = MakeCloud(PackOf(part, row), row);
        // If several ports name this cloud, the view glides to the first of them.
        const auto port =
            std::ranges::find(part.row.ports, row.name, [](const PortRow& each) { return each.site.cloud; });
        if (port != part.row.ports.end()) GlideToPort(cloud.Object().Require<CloudAreaCamera>(), *port);
        saver._clouds.emplace_back(cloud);
        part.clouds[row.name] = cloud;
        part.underCloud[row.name] = cloud.CloudLogicObject();
    }
    // Looks clouds up in the part's map, so it has to wait until the loop has filled it.
    LinkChains(part);
    AddOpeningCount(saver, part.row);
}

void VeilWhatIsUnderClouds(const PartScene& part) {
    for (const auto& [name, under] : part.underCloud) {
        for (const auto& renderer : under->GetAllInChildren<Renderer>(Search::IncludeInactive)) {
            SceneObject& object = renderer->Object();
            // An object with several renderers gets one switch, because the second visit finds the
            // first one's. Objects with a collider keep their layer.
            if (object.Get<SwitchLayersByCloud>() || object.Get<Collider>()) continue;
            auto& veil = object.Add<SwitchLayersByCloud>();
            // The layer it has at this moment is the one it will get back, so layers must be set
            // before the veiling.
            veil.enableMask = object.Layer();
            veil.disableMask = VEILED_LAYER;
        }
    }
}

}  // namespace content
