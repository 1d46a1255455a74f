/*
 * Sets up the artifact errands: the shared list of artifacts, the ship's arrow and hold, the
 * shrines where artifacts lie and the keepers who want them. A shrine and its keeper hold no
 * reference to each other. Both use the artifact's id, which is the name of its row's site,
 * together with the one container that Artifacts returns, and so do the hold, the arrow and the
 * hiders. Shrine and keeper share the steps that place the islet and its holder, then add their
 * own reactions to the holder's events. The ship needs its hull before it gets its hold.
 */
#include "content/quest/Artifacts.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/cargo/Currency.h"
#include "content/effects/Effects.h"
#include "content/effects/Motion.h"
#include "content/quest/MapView.h"
#include "content/quest/SeaModels.h"
#include "content/scenes/PartScene.h"
#include "content/ship/ShipBody.h"
#include "content/sounds/Sounds.h"
#include "content/tables/WorldTables.h"
#include "content/terrain/Terrain.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Zones.h"
#include "core/currency/CurrencyObject.h"
#include "presentation/camera/NearCameraZone.h"
#include "presentation/markers/NeedUpgradeNotification.h"
#include "presentation/markers/WorldUIHandler.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "ship/health/HealthSystem.h"
#include "ship/hull/LengthFollowers.h"
#include "ship/hull/ShipPart.h"
#include "ship/hull/ShipResizer.h"
#include "ship/units/PlayerUnit.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/arrow/PlayerArrowTargeter.h"
#include "world/artifacts/ArtifactHider.h"
#include "world/artifacts/ArtifactHolders.h"
#include "world/artifacts/ArtifactsManager.h"
#include "world/artifacts/EmodjiController.h"

namespace content {

using namespace engine;
using namespace game;
using models::Relic;

namespace {

// Measures taken from the models must be multiplied by this, because the islet's mesh is scaled
// while the objects placed on it are not its children. The shore comes to 93 and the pedestal to
// (-24, 31.5, -27).
constexpr float ISLET_SCALE = 1.5f;
constexpr float SHORE = models::ISLET_RADIUS * ISLET_SCALE;
constexpr Vec3 PEDESTAL = models::PEDESTAL_TOP * ISLET_SCALE;
// 85 off the shore on the side the models face, so at -178. The zone, the camera area, the
// bubble's area and the landing are all centred here.
constexpr Vec3 MOORING{0, 0, -SHORE - 85};
constexpr Color QUEST_VIOLET = Rgb(0xC98BFF);

std::string IconOf(Relic relic) {
    // The names stand in the order of Relic, whose number is the index.
    return std::array{"artifact-idol", "artifact-pearl", "artifact-trident"}[std::size_t(relic)];
}

// Makes the artifact for the container's template, for the shrine and for the keeper, so that it
// looks the same wherever it turns up.
MoveableObject& BuildArtifact(SceneObject& object, Relic relic) {
    AddModel(object, "Model", models::Artifact(relic)).Object().SetLocalScale(Vec3(1.6f));
    AddTwinkle(object.AddChild("Twinkle", UP * 20.f), 44);
    return object.Add<MoveableObject>();
}

std::shared_ptr<ArtifactData> Describe(const ArtifactRow& row) {
    auto artifact = std::make_shared<ArtifactData>();
    // Holders, hiders and keepers' rows find the artifact by this name, so renaming the site means
    // changing the keeper's row too.
    artifact->id = row.site.name;
    artifact->icon = {IconOf(row.relic)};
    // The template is a recipe that builds a new artifact at each call. It copies the relic and so
    // does not depend on the row.
    artifact->objectTemplate = {
        "Artifact", [relic = row.relic](SceneObject & object) -> auto& {return BuildArtifact(object, relic);
}
};  // namespace
// Taking the front or back of an empty list is undefined, hence the check. With a single old flag,
// start and end get the same id.
artifact->useOldSave = !row.oldFlags.empty();
if (artifact->useOldSave) {
    artifact->startPointId = row.oldFlags.front();
    artifact->endPointId = row.oldFlags.back();
}
return artifact;
}  // namespace content

RunLocal<Asset<ArtifactsContainer>> artifacts{[] {
    ArtifactsContainer all;
    for (const PartRow& part : Tables().parts)
        std::ranges::transform(part.quest.artifacts, std::back_inserter(all.artifactsData), Describe);
    return MakeAsset(std::move(all));
}};

// A keeper's row names its artifact but not the kind, so the kind is looked up in the tables of
// all parts. The first match wins. An unknown id throws, which stops the building of the keeper
// before its islet is placed.
Relic RelicOf(const std::string& id) {
    for (const PartRow& part : Tables().parts) {
        for (const ArtifactRow& row : part.quest.artifacts) {
            if (row.site.name == id) return row.relic;
        }
    }
    throw TableError("A keeper asks for something that is no artifact: ", id);
}

void AddArrow(PlayerUnit& ship) {
    SceneObject& pivot = ship.Object().AddChild("Arrow").SetLayer(LANDMARK_LAYER);
    auto& arrow = pivot.Add<PlayerArrowHandler>();
    arrow._lookSpeed = 9;
    arrow._minDistance = 170;
    arrow._artifactsContainer = Artifacts();
    ship._playerArrowHandler = arrow;

    SceneObject& arm = pivot.AddChild("Arm").SetLocalScale(Vec3(1.45f));
    auto& reach = arm.Add<ArrowRadiusResizer>();
    // Half the length of the ship at level 0 plus a margin of 42. The growth below is half a
    // segment for the same reason: a radius counts from the middle.
    reach._staticRadius = ShipLength(0) / 2 + 42;
    reach._multLevelLength = hull::SEGMENT_LENGTH / 2;

    MeshRenderer& model = AddModel(arm, "Model", models::Arrow(), UP * 8.f);
    SwayWhileSeen(model, 1, FORWARD * 7.f);
    model.Object().Add<WorldUIObject>();
    // Death and revival switch the arrow's visibility alone. The handlers keep a reference to the
    // ship, whose own health system calls them.
    ship.HealthSystem().OnDeath.Add([&ship] { ShowArrow(ship, false); });
    ship.HealthSystem().OnRevived.Add([&ship] { ShowArrow(ship, true); });
}

SceneObject& PlaceIslet(const PartScene& part, const Site& site, Asset<Mesh> mesh) {
    SceneObject& islet = part.Place(site);
    AddModel(islet, "Islet", std::move(mesh)).Object().SetLocalScale(Vec3(ISLET_SCALE));
    polygon::Outline shore;
    // Eight corners at 93 + 6 = 99 from the middle. The straight sides between them come in to
    // about 91.5, so the barrier follows the shore closely. The corners are map positions, and the
    // site's heading plays no part in them.
    for (int corner = 0; corner < 8; ++corner)
        shore.push_back(site.at + Flat(Euler(0, -45 * float(corner), 0) * FORWARD) * (SHORE + 6));
    AddBarrier(islet, shore);
    SceneObject& closeBy = islet.AddChild("Close by", MOORING);
    closeBy.Add<NearCameraZone>()._playerTrigger = AddAreaTrigger(closeBy, Vec2(110));
    return islet;
}

/// The holder of an islet, with its zone and its pedestal.
template <class Holder>
Holder& AddHolder(SceneObject& islet, const std::string& artifactId, Relic relic) {
    // Fits both kinds of holder because it touches just the members they have in common. The
    // callers add what differs.
    const Zone zone = AddZone(islet, islet.Name() + " mooring", MOORING, QUEST_VIOLET);
    AddIcon(zone.sign, IconOf(relic), Sized(120, 120));
    auto& holder = islet.Add<Holder>();
    holder.artifactId = artifactId;
    holder.container = Artifacts();
    holder.trigger = zone.trigger;
    // An empty object on top of the pedestal. The callers hang the artifact and its sparkle or
    // confetti on it.
    holder.movablePosition = islet.AddChild("Pedestal", PEDESTAL);
    holder.onStartMoving.Add(Sounding(sounds::Treasure()));
    return holder;
}

ArtifactHider& AddHider(const BaseArtifactHolder& holder, ArtifactState state, bool followsChanges) {
    auto& hider = holder.Object().Add<ArtifactHider>();
    // Read from the holder, so the holder must have its id before it gets a hider. The lists of
    // objects are left to the caller, which fills them through the returned reference.
    hider.id = holder.ArtifactId();
    hider.container = Artifacts();
    hider.enableState = state;
    hider.isSubOnStateChange = followsChanges;
    return hider;
}

void AddLengthNotice(SceneObject& islet, PlayerTrigger& trigger) {
    // 110 further out than the mooring, on the side away from the islet.
    SceneObject& notice = AddPanel(AddSign(islet, MOORING - FORWARD * 110.f), "Notice", Sized(560, 150)).Object();
    AddLabel(notice, "Too heavy for this ship!<br>Upgrade its length first.", Inset(18), 44);
    auto& warning = islet.Add<NeedUpgradeNotification>();
    warning._playerTrigger = trigger;
    // The notice starts inactive, and the tween that is to show it sits on the notice itself.
    warning._scaleTween = notice.SetActive(false).Add<EnableObjectByScaleTween>();
    warning._scaleTween->_duration = 0.25f;
}

SceneObject& AddEmoji(SceneObject& bubble, std::string icon) {
    return AddIcon(bubble, std::move(icon), Inset(20)).Object().SetActive(false);
}

void AddSpeechBubble(SceneObject& islet, const KeeperRow& row, Relic relic) {
    SceneObject& sign = AddSign(islet, models::KEEPER_SPOT * ISLET_SCALE + Vec3(12, 72, 0));
    // The scale starts at 0 and the tween below aims at 1, so the bubble is invisible until it is
    // played.
    SceneObject& bubble = AddElement(sign, "Bubble", Sized(190, 170)).Object().SetLocalScale(Vec3(0));
    bubble.Require<ui::Element>().SetPivot({0.2f, -0.2f}).SetAnchoredPosition({});
    AddBox(bubble, "Tail", {ui::BOTTOM_LEFT, {26, -34}, Vec2(30)}, palette::PAPER, 15);
    AddPanel(bubble, "Cloud", FILL, 64);

    auto& giver = islet.Add<EmodjiController>();
    giver.id = row.artifact;
    giver.container = Artifacts();
    // An area of 260, against 110 for the camera's at the same spot, so the keeper notices the
    // ship from further off.
    giver.trigger = AddAreaTrigger(islet.AddChild("Earshot", MOORING), Vec2(260));
    giver.bubbleTween = bubble.Add<ChangeScaleTween>();
    giver.bubbleTween->_targetScale = Vec3(1);
    giver.bubbleTween->_duration = 0.25f;
    giver.bubbleTween->_easeType = Ease::OutQuad;
    giver.handEmoji = AddEmoji(bubble, "emoji-hand");
    giver.heartEyesEmoji = AddEmoji(bubble, "emoji-love");
    giver.pathGateEmoji = AddEmoji(bubble, "gate");
    giver.pathEmoji = AddEmoji(bubble, "emoji-path");
    // The artifact's icon is a child of the path picture and therefore shows and hides with it.
    AddIcon(*giver.pathEmoji, IconOf(relic), {ui::TOP_RIGHT, {8, 8}, Vec2(100)});

    // Mute until the ship comes by: the first picture appears while the game starts, far from the ship.
    AudioSource& voice = AddSound(islet, nullptr, 0);
    islet.Add<EmojiListener>().clip = sounds::Pop();
    // The volume stays at 1 after the first visit, as nothing here lowers it again.
    giver.trigger->OnTriggerEnterEvent.Add(&voice, [&voice] { voice.volume = 1; });
}

}  // namespace

const Asset<ArtifactsContainer>& Artifacts() {
    return *artifacts;
}

void ShowArrow(PlayerUnit& ship, bool isShown) {
    // Switches the renderer and leaves the object active, so the arrow's components stay in place
    // and keep their target. The search includes inactive objects, so the model is found even
    // while its object is off.
    ship.PlayerArrowHandler().Object().GetInChildren<MeshRenderer>(Search::IncludeInactive)->SetEnabled(isShown);
}

void AddArrowAndArtifactHold(PlayerUnit& ship) {
    AddArrow(ship);
    // The way to the bow leads through the resizer's front part, which is why the hull has to
    // exist by now. As a child of the bow's model, the figurehead stays with the bow.
    SceneObject& bow = ship.ShipResizer().FrontPart().ShipPart().Model().Object();
    auto& hold = ship.Object().Add<ArtifactsManager>();
    hold.container = Artifacts();
    hold.defaultParent = bow.AddChild("Figurehead", {0, hull::DECK_HEIGHT + 1, hull::BOW_LENGTH - 5});
    // The models face backwards along z while the bow points forwards, so half a turn makes the
    // artifact look ahead.
    hold.defaultParent->SetLocalEulerAngles({0, 180, 0});
    hold.onPlaceObject.Add(Sounding(sounds::ContainerThud()));
    ship._artifactsManager = hold;
    ship.Object().Add<ArtifactSpawner>().container = Artifacts();
}

void MakeShrine(const PartScene& part, const ArtifactRow& row) {
    SceneObject& islet = PlaceIslet(part, row.site, models::ShrineIslet());
    auto& holder = AddHolder<GetArtifactHolder>(islet, row.site.name, row.relic);
    holder.artifact = BuildArtifact(holder.movablePosition->AddChild("Artifact"), row.relic);
    holder.onStartMoving.Add(&AddSparkle(holder.movablePosition->AddChild("Sparkle"), 110), &ParticleSystem::Play);
    AddLengthNotice(islet, *holder.trigger);

    auto& targeter = islet.Add<PlayerArrowTargeter>();
    targeter._playerTrigger = holder.trigger;
    targeter._artifactHolder = holder;
    // Applies the target as soon as the artifact leaves the pedestal.
    holder.onStartMoving.Add(&targeter, [&targeter] { targeter.ApplyTarget(true); });

    // The artifact itself is hidden only at a start: once taken, it is aboard.
    AddHider(holder, ArtifactState::None, false).enableObjects = {holder.artifact->Object(), holder.trigger->Object()};
    // The pin is not carried off as the artifact is, so its hider also listens for changes of
    // state during play.
    AddHider(holder, ArtifactState::None, true).enableObjects = {AddMapPin(islet, IconOf(row.relic), MAP_LAYER)};
}

void MakeKeeper(const PartScene& part, const KeeperRow& row) {
    // Comes first because the islet, the keeper, the icons and the artifact all depend on the
    // kind.
    const Relic relic = RelicOf(row.artifact);
    SceneObject& islet = PlaceIslet(part, row.site, models::KeeperIslet(relic));
    MeshRenderer& keeper = AddModel(islet, "Keeper", models::Keeper(relic), models::KEEPER_SPOT * ISLET_SCALE);
    keeper.Object().SetLocalScale(Vec3(2));
    SwayWhileSeen(keeper, 0.9f, UP * 3.f);
    AddSpeechBubble(islet, row, relic);

    auto& holder = AddHolder<GiveArtifactHolder>(islet, row.artifact, relic);
    // A second copy of the artifact, already in place on the keeper's pedestal. The hider at the
    // end ties it to the Complete state.
    holder.artifact = BuildArtifact(holder.movablePosition->AddChild("Artifact"), relic).Object();
    holder.onPlaceObject.Add(&AddConfetti(holder.movablePosition->AddChild("Confetti"), 140), &ParticleSystem::Play);
    holder.onPlaceObject.Add(Sounding(sounds::Fanfare()));
    islet.AddChild(row.site.name + " landing", MOORING).Add<ArtifactTargetMarker>().artifactId = row.artifact;

    // Prepared as one crystal but left inactive, for the holder to use.
    holder.reward = islet.AddChild("Reward").SetActive(false).Add<CurrencyObject>();
    holder.reward->type = CurrencyType::Crystal;
    holder.reward->Cost = 1;
    holder.reward->isAddToBuffer = false;
    AddModel(holder.reward->Object(), "Model", CurrencyMesh(CurrencyType::Crystal)).Object().SetLocalScale(Vec3(4));

    // Added last, since its lists need the artifact and the trigger. Completion swaps the two: the
    // artifact is shown, while the mooring and the map pin go. Because it follows changes, this
    // does not wait for the next start.
    ArtifactHider& hider = AddHider(holder, ArtifactState::Complete, true);
    hider.enableObjects = {holder.artifact};
    hider.disableObjects = {holder.trigger->Object(), AddMapPin(islet, "emoji-hand", NEAR_MAP_LAYER)};
}

}  // namespace content
