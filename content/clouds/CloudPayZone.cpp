#include "content/clouds/CloudPayZone.h"

#include "content/Layers.h"
#include "content/cargo/Containers.h"
#include "content/cargo/Currency.h"
#include "content/clouds/CloudRow.h"
#include "content/clouds/SeaDecor.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "content/widgets/Widgets.h"
#include "content/zones/PayZones.h"
#include "core/loaders/ResourceLoader.h"
#include "presentation/hud/WorldSigns.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/markers/MultipleResourcesLoaderView.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudUnlockFromMultipleLoader.h"
#include "world/map/GlobalMapReactors.h"
#include "world/switches/CloudSwitches.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float FRAME_SIZE = 130;
/// Payments fly this far toward the cloud: just into its rim, so that they are seen all the way.
constexpr float TILL_DISTANCE = 170;
constexpr const char* ICON = "cloud-open";
constexpr float SEA_TAG_SCALE = 1.5f;

/// Over the zone, on a canvas of the given layer.
PricePanel AddTag(SceneObject& zone, std::string name, const CloudRow& row, int layer, float scale) {
    SceneObject& place = zone.AddChild(std::move(name), {0, 50, 95}).SetLocalScale(Vec3(scale));
    const PricePanel panel = AddPricePanel(place, {}, row.name);
    panel.object.Parent()->SetLayer(layer);
    panel.title.color = palette::FAINT_INK;
    panel.tween._executeOnEnable = true;
    return panel;
}

/// On the map it grows as the map zooms out, to show where the world goes on.
PricePanel AddTag(SceneObject& zone, std::string name, const CloudRow& row, int layer, float nearestScale,
                  float farthestScale) {
    const PricePanel panel = AddTag(zone, std::move(name), row, layer, nearestScale);
    auto& scaler = panel.object.Parent()->Parent()->Add<GlobalMapObjectScaler>();
    scaler.minScale = nearestScale;
    scaler.maxScale = farthestScale;
    return panel;
}

/// At sea: whole on the screen, and clear of its buttons and cards, while its place is on the screen.
const PricePanel& KeptInView(const PricePanel& panel) {
    auto& keeper = panel.object.Parent()->Parent()->Add<KeepSignInsideScreen>();
    keeper._body = panel.object.Require<ui::Element>();
    keeper._margin = MARGIN / 2;
    return panel;
}

/// What is left to pay, in a row of the tag.
void AddLeftToPay(const PricePanel& panel, ResourceLoader& loader, const Sprite& icon) {
    SceneObject& row = AddElement(panel.rows, "Left to pay", {}).Object();
    AsRow(row, 10);
    auto& left = row.Add<ResourceLoaderUI>();
    left._resourceLoader = loader;
    left.IconSprite = icon;
    left._resourceIcon = AddIcon(row, "", Sized(64, 64));
    left._text = AddLabel(row, "", Sized(0, 68), 58);
    left._showTotalCount = false;
}

void AddBuoys(CloudPack& cloud) {
    SceneObject& untilOpen = cloud.Object().AddChild("Until it opens");
    untilOpen.Add<EnableObjectByCloud>().isEnable = false;
    SceneObject& buoys = untilOpen.AddChild("Buoys");
    for (const float side : {-1.f, 1.f}) AddBuoy(buoys, RIGHT * side * 0.7f * FRAME_SIZE);
    cloud._objectsForEnableFromOtherCloud = {buoys};
}

PlayerTrigger& AddMoneyPrice(CloudPack& cloud, SceneObject& zone, SceneObject& till, const CloudRow& row) {
    const LoadableResourceData& line = row.price.front();
    const Zone frame =
        AddZone(zone, row.name + " pay zone", {}, CurrencyData()->GetColorByType(line.CurrencyType), FRAME_SIZE);
    AddIcon(frame.sign, ICON, Sized(104, 104));
    cloud._unlockCost = line.TargetCount;
    cloud._moneyHolder = AddCurrencyHolder(till, line.CurrencyType);
    cloud._resourceLoader = AddPayInZone(zone, frame.trigger, cloud.MoneyHolder(), line.TargetCount)._resourceLoader;

    // At sea the tag stands over the zone; the map, seen from much further off, has a larger one of its own.
    const Sprite icon = CurrencyIcon(line.CurrencyType);
    AddLeftToPay(KeptInView(AddTag(zone, "Price tag", row, DETAIL_LAYER, SEA_TAG_SCALE)), *cloud._resourceLoader, icon);
    AddLeftToPay(AddTag(zone, "Map price tag", row, MAP_LAYER, 3.6f, 8), *cloud._resourceLoader, icon);
    return frame.trigger;
}

PlayerTrigger& AddPriceOfSeveralLines(CloudPack& cloud, SceneObject& zone, SceneObject& till, const CloudRow& row) {
    // The cloud's own counter stays idle. It is not one of coins, or golden chests would raise its price.
    cloud._moneyHolder = AddCurrencyHolder(till, CurrencyType::ShipPart);
    cloud._resourceLoader = zone.Add<ResourceLoader>();

    MultipleResourcesLoader& loader =
        AddPayZone({zone, {}, till.LocalPosition()}, row.name + " pay zone", ICON, palette::GOLD);
    loader._resourcesFilter = MakePrice(row.price);

    // One tag for sea and map alike: its rows are made as the cloud restores what was paid.
    const PricePanel panel = KeptInView(AddTag(zone, "Price tag", row, DEFAULT_LAYER, SEA_TAG_SCALE, 8));
    auto& view = cloud.Object().Add<MultipleResourcesLoaderView>();
    view.containersData = ContainersData();
    view.currencyData = CurrencyData();
    view.rowTemplate = PriceRowTemplate();
    view.parent = panel.rows;
    view.loader = loader;
    view.disableTween = panel.object.Add<ChangeScaleTween>([](ChangeScaleTween& shrink) {
        shrink._duration = 0.3f;
        shrink._easeType = Ease::InBack;
    });

    auto& unlock = cloud.Object().Add<CloudUnlockFromMultipleLoader>();
    unlock.loader = loader;
    unlock.loaderUI = view;
    unlock.delayForVFX = 1;
    unlock.OnUnlocked.Add(&AddSparkle(till, 160), &ParticleSystem::Play);
    unlock.OnUnlocked.Add(Sounding(sounds::Treasure()));
    return *loader._playerTrigger;
}

}  // namespace

PlayerTrigger& AddCloudPayZone(CloudPack& cloud, const CloudRow& row) {
    SceneObject& zone = cloud.Object().AddChild("Pay zone");
    // Not below the zone, which closes while the last pieces may still be in the air.
    SceneObject& till =
        cloud.Object().AddChild("Till", Normalized(cloud._visualRoot->LocalPosition()) * TILL_DISTANCE + UP * 30.f);
    AddBuoys(cloud);
    const bool isOnlyMoney = row.price.size() == 1 && row.price.front().InputResType == InputResourceType::Currency;
    return isOnlyMoney ? AddMoneyPrice(cloud, zone, till, row) : AddPriceOfSeveralLines(cloud, zone, till, row);
}

}  // namespace content
