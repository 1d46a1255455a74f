/*
 * Builds what the ship meets at sea: portals, the cards that announce an arrival, and whales. A
 * portal looks up its twin in the tables and not in the scene, so the two can be built in either
 * order. A whale is one looping clip: its sample function poses body, tail and foam from the time
 * alone, while cues at fixed seconds start the splashes and tell the whale when to begin or stop
 * disabling. The constants for the round tie poses and cues together.
 */
#include "content/quest/Encounters.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/effects/Effects.h"
#include "content/effects/Motion.h"
#include "content/quest/MapView.h"
#include "content/quest/SeaModels.h"
#include "content/scenes/PartScene.h"
#include "content/sounds/Sounds.h"
#include "content/tables/WorldTables.h"
#include "content/terrain/Terrain.h"
#include "content/widgets/Announcement.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Zones.h"
#include "engine/animation/Animation.h"
#include "presentation/audio/SoundPlayers.h"
#include "world/portals/PortalLogic.h"
#include "world/portals/Whale.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float PORTAL_SCALE = 1.3f;
/// Further from a whirlpool than the longest ship reaches.
constexpr Vec2 ARRIVAL{0, -290};

// Searches the portals of all parts by site name, and the first match wins. The result refers into
// the tables. A name that fits no portal throws, so a portal cannot be made without a place to
// arrive.
const Site& TwinOf(const PortalRow& portal) {
    for (const PartRow& part : Tables().parts) {
        for (const PortalRow& other : part.quest.portals) {
            if (other.site.name == portal.twin) return other.site;
        }
    }
    throw TableError("The twin of a portal is no portal: ", portal.twin);
}

void DressPortal(SceneObject& portal, const PortalRow& row) {
    // The colours follow the water the portal leads to, not the water it lies in. The same glow is
    // used for the stones and the twinkle.
    const Color glow = row.leadsToBlueWater ? Rgb(0x9BFFF0) : Rgb(0xC98BFF);
    const Asset<Mesh> water = row.leadsToBlueWater ? models::Whirlpool(palette::DARK_SEA, glow)
                                                   : models::Whirlpool(palette::DEEP_SEA, Rgb(0x2A1260));
    MeshRenderer& whirlpool = AddModel(portal, "Whirlpool", water);
    whirlpool.Object().SetLocalScale(Vec3(PORTAL_SCALE));
    SpinWhileSeen(whirlpool, 4, UP);
    AddModel(portal, "Stones", models::StandingStones(glow)).Object().SetLocalScale(Vec3(PORTAL_SCALE));
    AddTwinkle(portal.AddChild("Twinkle", UP * 20.f), 130, glow);
    AddOutlinedLabel(AddSign(portal, FORWARD * -135.f), "To " + row.destination, Sized(560, 70), 52);
    AddMapPin(portal, "whirlpool", MAP_LAYER);

    polygon::Outline stones;
    // A block behind the whirlpool, 210 wide at 105 and narrowing to 90 at 150. The other sides
    // stay open for the ship. Corners are given in the portal's own directions, and ToMap turns
    // them with the site's heading.
    for (const Vec2& corner : {Vec2(-105, 105), Vec2(105, 105), Vec2(45, 150), Vec2(-45, 150)})
        stones.push_back(row.site.ToMap(corner));
    AddBarrier(portal, stones);
}

/// Seconds of a whale's round: it breaks the surface, blows, dives with its tail in the air, and stays down a while.
constexpr float SURFACES = 0.7f, BLOWS = 1.9f, DIVES = 4.9f, IS_UNDER = 6, ROUND = 7.5f;

void PoseWhale(SceneObject& body, SceneObject& tail, SceneObject& foam, float seconds) {
    // Runs from -1 to 1 during the first 6 seconds and then stays at 1, which keeps the whale down
    // for the rest of the round.
    const float along = std::min(seconds / IS_UNDER, 1.f) * 2 - 1;
    const float pitch = 52 * along * along * along;
    // The fifth power keeps the body near the surface for long and then drops it fast. At 1.5
    // seconds along is -0.5, so the height is 4 - 3.3 = 0.7 and the pitch -6.5 degrees; at either
    // end the height is -101.
    body.SetLocalPosition({0, 4 - 105 * std::pow(std::abs(along), 5.f), 85 * along}).SetLocalEulerAngles({pitch, 0, 0});
    // The tail beats 14 degrees around 20. The pitch is added while it is positive, which raises
    // the tail for the dive but not on the way up.
    tail.SetLocalEulerAngles({20 + 14 * std::sin(seconds * 3) + std::max(pitch, 0.f), 0, 0});
    // The foam stays on the water and follows the body along its path. It grows from nothing when
    // the body is 26 below to the body's own scale at the surface.
    const float surfaced = InverseLerp(-26, 0, body.LocalPosition().y);
    foam.SetLocalPosition({0, 0.6f, body.LocalPosition().z}).SetLocalScale(body.LocalScale() * surfaced);
}

void MakeWhale(SceneObject& chain, const Site& site) {
    SceneObject& spot = chain.AddChild(site.name, AtHeight(site.at)).SetLocalEulerAngles({0, site.heading, 0});
    auto& whale = spot.Add<Whale>();
    whale._playerTrigger = AddAreaTrigger(spot.AddChild("Near"), Vec2(460));
    whale._delayBeforeDisable = ROUND;
    whale._playerTrigger->OnTriggerEnterEvent.Add(Sounding(sounds::Whale()));

    SceneObject& body = AddModel(spot, "Body", models::WhaleBody()).Object().SetLocalScale(Vec3(1.3f));
    // A child of the body, so it inherits the body's scale and pitch and its own angles come on
    // top.
    SceneObject& tail = AddModel(body, "Tail", models::WhaleTail(), models::WHALE_TAIL_JOINT).Object();
    SceneObject& foam = AddModel(spot, "Foam", models::WhaleFoam(), {}, Material::Decal()).Object();
    // Turns an effect into an action for a cue. Of the three effects, the spout hangs on the body
    // and moves with it, while the splashes stay where the whale breaks through the water.
    const auto playing = [](ParticleSystem& effect) { return [&effect] { effect.Play(); }; };
    auto& round = spot.Add<Animation>();
    round.playOnEnable = true;
    round.clips = {{.length = ROUND,
                    .loops = true,
                    .sample = [&](float seconds) { PoseWhale(body, tail, foam, seconds); },
                    .cues = {{0, [&whale] { whale.StopDisabling(); }},
                             {SURFACES, playing(AddSplash(spot.AddChild("Splash", FORWARD * -35.f), 110))},
                             {BLOWS, playing(AddSplash(body.AddChild("Spout", models::WHALE_BLOWHOLE), 60))},
                             {DIVES, playing(AddSplash(spot.AddChild("Splash", FORWARD * 60.f), 130))},
                             {IS_UNDER + 0.5f, [&whale] { whale.StartDisabling(); }}}}};
}

}  // namespace

void MakePortal(const PartScene& part, const PortalRow& row) {
    SceneObject& object = part.Place(row.site);
    DressPortal(object, row);

    auto& portal = object.Add<PortalLogic>();
    portal._playerTrigger = AddAreaTrigger(object.AddChild("Mouth"), Vec2(100));
    // The arrival point is a child of this portal but lies 290 before its twin. SetPosition is
    // given a map position, and the twin's own heading decides which side the ship comes out on.
    portal._targetPosition =
        object.AddChild("Arrival").SetPosition(AtHeight(TwinOf(row).ToMap(ARRIVAL))).Add<PortalTarget>();
    portal._delay = 0.35f;
    portal.isTeleportToBlueWater = row.leadsToBlueWater;
    portal._audio = object.Add<SoundPlayer>();
    portal._audio->clip = sounds::Portal();
    portal._audio->source = AddSound(object, sounds::Portal());
}

void MakeArrivalCards(SceneObject& hud) {
    // Each card is bound to one event of the listener, so the water entered decides which of the
    // two appears.
    auto& listener = hud.Add<PortalListener>();
    AddAnnouncement(hud, listener.onBermudeWater, "The Bermuda Water");
    AddAnnouncement(hud, listener.onBlueWater, "Blue water again!");
}

void MakeWhales(SceneObject& scene) {
    // The whales hang on the scene and not on a part's root, so one logic object covers the spots
    // of all parts.
    SceneObject& chain = scene.AddChild("Whales").SetLayer(DETAIL_LAYER);
    chain.Add<WhaleLogic>();
    for (const PartRow& part : Tables().parts) {
        for (const Site& site : part.quest.whales) MakeWhale(chain, site);
    }
}

}  // namespace content
