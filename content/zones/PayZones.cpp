/*
 * Wires zones, price panels and tweens around a building or an upgradable, then leaves the work to
 * events. A pay zone's loader collects the payment, the BuildableObject or UpgradableObject that
 * holds the loader reacts to it, and a panel shows the price in rows. AddLevelZone looks for a
 * BuildableObject on its owner, so AddBuildingSite has to run first where an object gets both.
 * AddLevelGrowth needs neither zone, just the upgradable and its model.
 */
#include "content/zones/PayZones.h"

#include "content/cargo/Containers.h"
#include "content/cargo/Currency.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "content/widgets/Widgets.h"
#include "core/buildables/BuildableObjectUI.h"
#include "core/levels/UpgradableObject.h"
#include "core/levels/UpgradableObjectUI.h"
#include "presentation/tweens/BounceEffects.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/tweens/SpecialTweens.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// Coins and cargo share one landing point. The grid has a single slot, which is made infinite so
// that one delivery does not block the next.
void AddDelivery(MultipleResourcesLoader& loader, const PayPlace& place) {
    // Not below the zone, which may close while the last items are still in the air.
    SceneObject& delivery = place.parent.AddChild("Delivery", place.delivery);
    loader.TargetCurrencyHolder = AddCurrencyHolder(delivery, CurrencyType::Coin).CurrencyObjectsHolder();
    loader.TargetContainersManager = AddContainerGrid(delivery, Int3(1));
    delivery.GetInChildren<ContainerPlaceholder>()->SetIsInfinite(true);
}

/// A level zone opens under the ship that has just paid for the building. Like any new level, it waits for a touch
/// of the stick before it takes more.
void HoldBackAfter(BuildableObject& site, MultipleResourcesLoader& loader) {
    // The ship may already lie inside when this zone opens, so it has to count from the moment of
    // enabling. The lock below then holds payment back for the 0.3 seconds after the building is
    // completed.
    loader._playerTrigger->_triggerUnitOnEnable = true;
    auto& pause = site.Object().Add<DelayTween>();
    pause._duration = 0.3f;
    site.OnBuildCompleted.Add(&pause, &DelayTween::StartTimer);
    site.OnBuildCompleted.Add(&loader, [&loader] { loader.IsLocked = true; });
    pause.OnTimeEnd.Add(&loader, [&loader] { loader.IsLocked = false; });
}

template <class PanelUI>
PanelUI& AddRowsTo(const PricePanel& panel) {
    auto& view = panel.object.Add<PanelUI>();
    view._containersDataList = ContainersData();
    view._currencyDataList = CurrencyData();
    view._rowTemplate = PriceRowTemplate();
    return view;
}

}  // namespace

// An id that is already there wins. BuildableObject finds its save record by this id, so where the
// name is used it must be unique among such objects, and renaming the object loses its saved
// progress.
UniqueObjectID& IdOf(SceneObject& object) {
    if (auto* id = object.Get<UniqueObjectID>()) return *id;
    return object.Add<UniqueObjectID>([&](UniqueObjectID& id) { id._id = object.Name(); });
}

BounceEffect& AddBounce(SceneObject& object) {
    static RunLocal<Asset<BounceEffectDefaults>> defaults{[] { return MakeAsset(BounceEffectDefaults()); }};
    // AddLevelGrowth fetches this tween from the same object to time its growth.
    object.Add<PushScaleTween>();
    return object.Add<BounceEffect>([](BounceEffect& bounce) { bounce._defaultsAsset = *defaults; });
}

// The loader sits on the zone's own object, so callers reach the zone through loader.Object().
MultipleResourcesLoader& AddPayZone(const PayPlace& place, std::string name, std::string icon, Color color) {
    const Zone zone = AddZone(place.parent, std::move(name), place.zone, color);
    AddIcon(zone.sign, std::move(icon), Sized(84, 84));

    auto& loader = zone.object.Add<MultipleResourcesLoader>();
    loader._playerTrigger = zone.trigger;
    loader._delayBeforeStart = 0.5f;
    loader._getResourceDelay = 0.16f;
    loader._decreaseDelayCoef = 0.012f;
    loader._minDelay = 0.03f;
    AddDelivery(loader, place);
    return loader;
}

BuildableObject& AddBuildingSite(SceneObject& owner, const PayPlace& place, const PriceRow& price, SceneObject& decor) {
    MultipleResourcesLoader& loader = AddPayZone(place, owner.Name() + " site", "hammer", PAY_ZONE_COLOR);
    // BuildableObject::ClearSite plays this tween with Execute(false) once the price is paid. The
    // zone is switched off from OnComplete, because doing so at once would hide it before it had
    // shrunk.
    auto& shrink = loader.Object().Add<ChangeScaleTween>();
    shrink._duration = 0.3f;
    shrink._easeType = Ease::InBack;
    shrink._targetScale = Vec3(1);
    shrink.OnComplete.Add([&zone = loader.Object()] { zone.SetActive(false); });

    auto& site = owner.Add<BuildableObject>();
    site._uniqueID = IdOf(owner);
    site._resourceLoader = loader;
    // The site gets lines of its own, since payments are counted in them and the same PriceRow may
    // serve elsewhere.
    site._buildPrice = MakePrice(price);
    // This tween also marks the root of the decor: BuildableObject takes the object it sits on as
    // the parent of the fence and scaffolding.
    site._disableVfxTween = decor.Add<EnableObjectByScaleTween>();
    site._disableResourceLoaderTween = shrink;
    site.OnResourceAdded.Add(&AddBounce(decor), &BounceEffect::Bounce);

    const PricePanel panel = AddPricePanel(place.parent, place.panel, "build:");
    auto& view = AddRowsTo<BuildableObjectUI>(panel);
    view._buildableObject = site;
    view._uiParent = panel.rows;
    view._enableTween = panel.tween;
    return site;
}

void AddLevelZone(UpgradableObject& upgradable, const PayPlace& place, std::string icon, Color color) {
    SceneObject& owner = upgradable.Object();
    upgradable._objectID = IdOf(owner);
    upgradable._resourceLoader = AddPayZone(place, owner.Name() + " level", std::move(icon), color);
    // Without a site on the owner there is no completion to wait for, and the zone keeps the plain
    // stop trigger.
    if (auto* site = owner.Get<BuildableObject>()) HoldBackAfter(*site, *upgradable._resourceLoader);

    // The title starts empty because the view receives it below as the text for the level number.
    const PricePanel panel = AddPricePanel(place.parent, place.panel, "");
    auto& view = AddRowsTo<UpgradableObjectUI>(panel);
    view._upgradableObject = upgradable;
    view._fieldsParent = panel.rows;
    view._lvlNumberText = panel.title;
    view._enablingTween = panel.tween;

    // The confetti hangs on the place's parent rather than on the zone, so closing the zone does
    // not hide it.
    upgradable.OnLevelUpgraded.Add(&AddConfetti(place.parent.AddChild("Cheer", place.delivery), 130),
                                   &ParticleSystem::Play);
    upgradable.OnLevelUpgraded.Add(Sounding(sounds::LevelUp()));
}

// Two scales are kept apart: the growth works on the parent and the bounce on the model, so they
// multiply. On one object the two tweens would overwrite each other. The model must have a parent.
UpgradableObjectVFX& AddLevelGrowth(UpgradableObject& upgradable, SceneObject& model, float growth) {
    SceneObject& root = *model.Parent();
    auto& grow = root.Add<ChangeScaleTween>();
    grow._duration = 0.5f;
    grow._easeType = Ease::OutBack;
    grow._targetScale = Vec3(1);

    auto& effect = upgradable.Object().Add<UpgradableObjectVFX>();
    effect._modelRoot = root;
    effect._vfxRoot = model;
    effect._rootLvlUpBounce = AddBounce(model);
    effect._rootScaleChanger = grow;
    effect._scaleChangeDelta = growth;
    // The effect aims the growth and then bounces, so the bounce is the growth's cue.
    model.Require<PushScaleTween>().OnStart.Add(&grow, [&grow] { grow.Execute(true); });
    return effect;
}

}  // namespace content
