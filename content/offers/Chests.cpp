/*
 * Builds the rewards found at sea: wooden and golden chests, gift boxes at ports, and boxes of
 * coins that drop beside a cloud. Each builder puts together a tree of objects and models, adds a
 * logic component and hands it the triggers, tweens and coin holders it works with; those
 * components then decide when things happen. The clips pose a lid and its box from the seconds
 * gone by alone, so they can be sampled at any moment.
 */
#include "content/offers/Chests.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/cargo/Currency.h"
#include "content/effects/Effects.h"
#include "content/offers/TreasureModels.h"
#include "content/sounds/Sounds.h"
#include "content/widgets/Widgets.h"
#include "content/zones/PayZones.h"
#include "content/zones/Zones.h"
#include "core/currency/CurrencyZones.h"
#include "core/loaders/ResourceLoader.h"
#include "core/save/UniqueObjectID.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/animation/Animation.h"
#include "offers/coins/GoldenChestLogic.h"
#include "offers/coins/GoldenChestUI.h"
#include "offers/coins/NoMoneyBoxLogic.h"
#include "offers/coins/NoMoneyBoxSpawner.h"
#include "offers/rewards/ChestLogic.h"
#include "offers/rewards/GiftBoxLogic.h"
#include "presentation/behaviours/LegacyAnimationController.h"
#include "presentation/markers/WorldUIPointerTarget.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/PositionTweens.h"
#include "presentation/tweens/RotationTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/tweens/WaterObjectTween.h"
#include "world/clouds/CloudPack.h"
#include "world/map/GlobalMapReactors.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float OPEN_ANGLE = 108, LID_SECONDS = 0.4f;
constexpr float FRAME_SIZE = 110;
/// A chest lies beyond its zone, where the bow of a ship in the zone does not hide it.
constexpr Vec3 BEYOND_ZONE{0, 0, 170};
/// From a chest to its label or button.
constexpr Vec3 OVERHEAD{0, 95, 60};

/// A model that rocks on the water.
SceneObject& AddAfloat(SceneObject& parent, std::string name, const Asset<Mesh>& mesh) {
    SceneObject& model = AddModel(parent, std::move(name), mesh).Object();
    auto& rocking = model.Add<WaterObjectTween>();
    rocking.offsetMinPosition = rocking.offsetMaxPosition = 0.8f;
    rocking.offsetMinRotation = rocking.offsetMaxRotation = 3;
    return model;
}

/// Returns the lid, whose parent is the chest.
SceneObject& AddChestOnRaft(SceneObject& parent, const Asset<Mesh>& chest, const Asset<Mesh>& lid) {
    SceneObject& mooring = parent.AddChild("Mooring", BEYOND_ZONE).SetLayer(DETAIL_LAYER);
    // Foam and twinkle hang from the mooring and keep still; only the chest and its lid ride on
    // the raft that rocks.
    AddModel(mooring, "Foam", Shared<treasure::Foam>(), {}, Material::Decal());
    AddTwinkle(mooring.AddChild("Twinkle", UP * 20.f), 70);
    SceneObject& body = AddModel(AddAfloat(mooring, "Raft", Shared<treasure::Raft>()), "Chest", chest).Object();
    // The lid's object sits at the hinge, so turning it alone swings the lid about that edge.
    return AddModel(body, "Lid", lid, treasure::HINGE).Object();
}

AnimationClip LidClip(SceneObject& lid, bool opens) {
    const auto sample = [&lid, opens](float seconds) {
        // `OutBack` overshoots 1, so an opening lid swings past 108 degrees and settles back.
        // `OutBounce` stays at or below 1, so the angle of a closing lid, 108 * (1 - share),
        // touches 0 and rebounds but does not go below it, into the chest. Each clip starts from
        // its own end of the range, whatever angle the lid had.
        const float share = Eased(opens ? Ease::OutBack : Ease::OutBounce, seconds / LID_SECONDS);
        lid.SetLocalEulerAngles(RIGHT * OPEN_ANGLE * (opens ? share : 1 - share));
    };
    return {.name = opens ? "Open" : "Close", .length = LID_SECONDS, .sample = sample};
}

/// Something inside wants out.
AnimationClip Rattle(SceneObject& lid) {
    constexpr float SECONDS = 0.6f;
    const auto sample = [&lid](float seconds) {
        // Two full waves in 0.6 seconds, then stillness until the clip repeats at 2.2. At 0.075
        // seconds the swing is 1: the lid is 13 degrees open and the chest tilted by 4. At 0.225
        // it is -1: the chest tilts the other way, while `abs` keeps the lid opening outwards.
        const float swing = seconds < SECONDS ? std::sin(4 * PI * seconds / SECONDS) : 0;
        lid.SetLocalEulerAngles(RIGHT * 13.f * std::abs(swing));
        lid.Parent()->SetLocalEulerAngles(FORWARD * 4.f * swing);
    };
    return {.name = "Shake", .length = 2.2f, .loops = true, .sample = sample};
}

EnableObjectByScaleTween& AddVanishing(SceneObject& object) {
    auto& vanishing = object.Add<EnableObjectByScaleTween>();
    vanishing._duration = 0.6f;
    vanishing._easingTypeOnDisable = Ease::InBack;
    return vanishing;
}

CurrencyHolder& AddCoins(SceneObject& parent, Vec3 chest) {
    return AddCurrencyHolder(parent.AddChild("Coins", chest + UP * treasure::HINGE.y), CurrencyType::Coin);
}

SceneObject& AddChestMark(SceneObject& parent) {
    SceneObject& place = parent.AddChild("Map mark").SetLayer(MAP_LAYER);
    auto& scaler = place.Add<GlobalMapObjectScaler>();
    scaler.minScale = 3;
    scaler.maxScale = 12;
    AddIcon(AddWorldCanvas(place, "Canvas", {}), "chest", Sized(72, 72));
    return place;
}

void AddAmountLabel(GoldenChestLogic& chest) {
    SceneObject& tag = AddPanel(AddSign(*chest._chestBase, BEYOND_ZONE + OVERHEAD), "Amount", {}).Object();
    AsRow(tag, 10, {26, 12});
    AddIcon(tag, "coin", Sized(64, 64));

    auto& label = chest._chestBase->Add<GoldenChestWorldUI>();
    label._chestLogic = chest;
    label._playerTrigger = chest._playerTrigger;
    label._coinsText = AddLabel(tag, "", Sized(0, 68), 58);
    label._scaleTween = tag.Add<ChangeScaleTween>();
    label._scaleTween->_duration = 0.2f;
    label._scaleTween->_targetScale = Vec3(1);
}

/// The box crouches, and throws its lid.
AnimationClip Unwrapping(GiftBoxLogic& gift, SceneObject& lid) {
    constexpr float CROUCH = 0.25f, FLIGHT = 0.8f;
    const auto sample = [&lid](float seconds) {
        // The crouch is half a sine wave: at 0.125 seconds the box is 1.25 wide and 0.75 high, and
        // at 0.25 it is back to 1.
        const float squash = 0.25f * std::sin(PI * Clamp01(seconds / CROUCH));
        const float share = Clamp01((seconds - CROUCH) / FLIGHT);
        lid.Parent()->SetLocalScale({1 + squash, 1 - squash, 1 + squash});
        // The lid rises fastest at first, peaks about 67 units up at two thirds of the flight and
        // is 50 up at the end. The fourth power below keeps its size until late: 0.94 at half way
        // and 0 at the end, so it is gone without being switched off.
        lid.SetLocalPosition({50 * share, treasure::GIFT_TOP + 200 * share * (1 - 0.75f * share), 0});
        lid.SetLocalEulerAngles(Vec3(40, 90, -220) * share).SetLocalScale(Vec3(1 - std::pow(share, 4.f)));
    };
    // The cue fires at 0.35 seconds, 0.1 after the lid leaves the box. It holds `gift` by
    // reference, so the clip must not outlive it.
    return {.name = "Unwrap", .length = CROUCH + FLIGHT, .sample = sample, .cues = {{CROUCH + 0.1f, [&gift] {
                                                                                         gift.OnOpen();
                                                                                     }}}};
}

MovePositionTween& AddFall(SceneObject& object, float toHeight, float seconds) {
    auto& fall = object.Add<MovePositionTween>();
    fall.target = UP * toHeight;
    fall._duration = seconds;
    fall._easeType = Ease::InQuad;
    return fall;
}

NoMoneyBoxLogic& MakeNoMoneyBox(SceneObject& object) {
    auto& box = object.Add<NoMoneyBoxLogic>();
    // It takes in the pay zone, so that the button works from where the ship lies.
    box.playerTrigger = AddAreaTrigger(object.AddChild("Reach"), Vec2(440));
    box.buttonTarget = object.AddChild("Button", FORWARD * -115.f).Add<WorldUIPointerTarget>();
    box.currencyHolder = AddCoins(object, {});
    box.addCurrencyZone = AddPayOutZone(object.AddChild("Pay-out"), {}, *box.currencyHolder);
    box.disableTween = AddVanishing(object);

    SceneObject& body =
        AddModel(object.SetLayer(DETAIL_LAYER), "Box", Shared<treasure::RescueBox>(), UP * 420.f).Object();
    SceneObject& lid = AddModel(body, "Lid", Shared<treasure::RescueLid>(), treasure::HINGE).Object();
    lid.Add<Animation>().clips = {LidClip(lid, false), LidClip(lid, true)};
    box.anim = lid.Add<LegacyAnimationController>();

    ParticleSystem& splash = AddSplash(object.AddChild("Splash"), 110);
    box.downTween = AddFall(body, 0, 0.7f);
    // The body starts 420 up and drops to the water as soon as it is enabled; the other fall, from
    // there to -60, has to be told to play.
    box.downTween->playOnEnable = true;
    box.downTween->OnComplete.Add(&splash, &ParticleSystem::Play);
    box.downTween->OnComplete.Add(Sounding(sounds::Splash()));
    box.waterDisableTween = AddFall(body, -60, 1.4f);
    box.waterDisableTween->OnComplete.Add(&splash, &ParticleSystem::Play);
    // Only the body goes off: the splash hangs from the outer object, and would be cut short if
    // that were switched off too.
    box.waterDisableTween->OnComplete.Add(&body, [&body] { body.SetActive(false); });
    return box;
}

}  // namespace

void MakeChest(SceneObject& place, const ChestRow& row) {
    SceneObject& object = place.AddChild("Treasure");
    auto& chest = object.Add<ChestLogic>();
    chest._id = IdOf(place);
    chest._coinsCount = row.coins;
    chest._disableTween = AddVanishing(object);

    const Zone zone = AddZone(object, row.site.name + " zone", {}, palette::GOLD, FRAME_SIZE);
    AddIcon(zone.sign, "coin", Sized(90, 90));
    chest._playerTrigger = zone.trigger;
    chest._moneyHolder = AddCoins(object, BEYOND_ZONE);
    AddPayOutZone(object, zone.trigger, *chest._moneyHolder);

    auto& hinge =
        AddChestOnRaft(object, Shared<treasure::WoodenChest>(), Shared<treasure::WoodenLid>()).Add<RotationTween>();
    hinge._targetValue = RIGHT * OPEN_ANGLE;
    hinge._duration = LID_SECONDS;
    hinge._easeType = Ease::OutCubic;
    chest._rotationTween = hinge;
    zone.trigger.OnTriggerEnterEvent.Add(Sounding(sounds::Treasure()));

    // The mark hangs from the place, outside the object that vanishes, so it needs a component
    // that watches the chest to take it away.
    AddChestMark(place).Add<EnableDisableFromChests>().chests = {chest};
}

void MakeGoldenChest(SceneObject& place, const ChestRow& row) {
    auto& chest = place.Add<GoldenChestLogic>();
    // What shows the chest, such as its zone, sign and raft, goes under the base. The button, the
    // coins and the pay-out go under the place, so that they outlast a base that is switched off.
    SceneObject& base = place.AddChild("Treasure");
    chest._uniqueId = IdOf(place);
    chest._coinsCount = row.coins;
    chest._chestBase = base;
    chest._disableTween = AddVanishing(place);
    chest._disableTween->OnStarted.Add(Sounding(sounds::Treasure()));

    const Zone zone = AddZone(base, row.site.name + " zone", {}, palette::ORANGE, FRAME_SIZE);
    AddIcon(zone.sign, "video", Sized(100, 100));
    zone.trigger.OnTriggerEnterEvent.Add(Sounding(sounds::Pop()));
    chest._playerTrigger = zone.trigger;
    chest._buttonTarget = place.AddChild("Button", BEYOND_ZONE + OVERHEAD).Add<WorldUIPointerTarget>();
    chest._currencyHolder = AddCoins(place, BEYOND_ZONE);
    chest._addCurrencyZone = AddPayOutZone(place.AddChild("Pay-out"), {}, *chest._currencyHolder);

    SceneObject& lid = AddChestOnRaft(base, Shared<treasure::GoldenChest>(), Shared<treasure::GoldenLid>());
    chest._animator = lid.Add<Animator>();
    chest._animator->clips = {Rattle(lid), LidClip(lid, true), LidClip(lid, false)};
    chest._animator->SetBool("Shake", true);

    AddAmountLabel(chest);
    // Under the base, so it goes when the base or the place does, and needs no watcher as in
    // `MakeChest`.
    AddChestMark(base);
}

void AddGiftBox(SceneObject& port, Vec3 zone, int coins) {
    // Past the price panel that floats off the zone.
    constexpr Vec3 FROM_ZONE{85, 0, 165};
    SceneObject& object = port.AddChild(port.Name() + " gift", zone + FROM_ZONE).SetLayer(DETAIL_LAYER);
    IdOf(object);
    auto& gift = object.Add<GiftBoxLogic>();
    gift.reward = coins;
    // Centred half way back to the zone, at (-42.5, 0, -82.5) from the box, and as large as the
    // zone plus the distance between them. It thus spans from the far edge of the zone to the same
    // margin beyond the box, and a ship in the zone already touches it.
    gift.trigger = AddAreaTrigger(object.AddChild("Reach", FROM_ZONE / -2.f), Flat(FROM_ZONE) + ZONE_SIZE);
    gift.vfx = AddConfetti(object.AddChild("Confetti", UP * treasure::GIFT_TOP), 110);
    gift.audioEffect = AddSound(object, sounds::Treasure());

    // The growth scales this object and the unwrapping scales the box inside it. On a single
    // object the two would overwrite each other's scale.
    auto& growth = object.AddChild("Look").SetRotation(Euler(0, 25, 0)).Add<ChangeScaleTween>();
    growth._targetScale = Vec3(1);
    growth._duration = 0.45f;
    growth._easeType = Ease::InOutBack;
    gift.scaleTween = growth;

    SceneObject& box = AddAfloat(growth.Object(), "Box", Shared<treasure::GiftBox>());
    const AnimationClip unwrapping =
        Unwrapping(gift, AddModel(box, "Lid", Shared<treasure::GiftLid>(), UP * treasure::GIFT_TOP).Object());
    object.Add<Animation>().clips = {unwrapping};
    gift.openAnim = unwrapping.name;
}

void AddNoMoneyBox(CloudPack& cloud) {
    // Clear of the cloud, of the zone's buoys and of its price tag, which stands to the north.
    const Vec3 toCloud = Normalized(cloud._visualRoot->LocalPosition());
    // The box goes to the side of the line to the cloud: a visual at (300, 0, 100) lies mostly
    // along x, so the box drops at z -190; one at (50, 0, 300) sends it to x 200, and so does a
    // tie.
    const Vec3 place = std::abs(toCloud.x) > std::abs(toCloud.z) ? Vec3(0, 0, -190) : Vec3(200, 0, 0);

    auto& spawner = cloud.Object().AddChild("Box drop", place).Add<NoMoneyBoxSpawner>();
    spawner.boxTemplate = {"Box of coins", MakeNoMoneyBox};
    // Borrows the trigger of the loader's currency zone, so the cloud must have both before this
    // is called.
    spawner.playerTrigger = cloud.ResourceLoader().Object().Require<GetCurrencyZone>()._playerTrigger;
}

}  // namespace content
