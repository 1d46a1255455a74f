/*
 * Fills a port's map label and keeps it current. The setters run once, while the label is being
 * built. After that two events drive it: a change of a zone's cost rewrites the price in that
 * zone's row, and the unlocking of the cloud shows both views.
 */
#include "world/map/GlobalMapCityView.h"

#include "core/cargo/ContainersDataList.h"
#include "core/ports/Port.h"
#include "core/ports/PortBuyZone.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "presentation/markers/PortNameTarget.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

void GlobalMapCityInfo::Show(PortZone& zone, const ContainersDataList& containersData) {
    _zone = zone;
    Icon().sprite = containersData.GetContainerIcon(zone.ContainerType());
    // A zone that is not a PortBuyZone, or derived from it, is labelled "sell".
    ActionText().SetValue(dynamic_cast<PortBuyZone*>(&zone) ? "buy" : "sell");
    ActionText().color = CostText().color = containersData.GetContainerColor(zone.ContainerType());
    // Writes the first price; the event below covers later changes.
    ShowCost();
    zone.OnCostChanged.Add(this, &GlobalMapCityInfo::ShowCost);
}

void GlobalMapCityInfo::ShowCost() const {
    // A cost of 0 or less reads "free", a cost of 25 reads "25".
    CostText().SetValue(_zone->Cost() <= 0 ? "free" : std::to_string(_zone->Cost()));
}

void GlobalMapCityView::SetCityName(const Port& port) {
    for (const auto& text : cityTexts) text->SetValue(port.PortNameComponent()->NameToDisplay());
}

void GlobalMapCityView::SpawnContainersInfo(const std::vector<Ref<PortZone>>& zones) {
    for (const auto& zone : zones) infoTemplate.Instantiate(*infoParent).Show(*zone, *containersData);
}

void GlobalMapCityView::SetLeftRightFarPanel(bool useRight) {
    rightFarPanel->SetActive(useRight);
    leftFarPanel->SetActive(!useRight);
}

void GlobalMapCityView::SetParent(SceneObject& nearParent, SceneObject& farParent, Vec3 position, Quat rotation) {
    Object().SetPosition(position).SetRotation(rotation);
    nearView->SetParent(&nearParent);
    farView->SetParent(&farParent);

    // Reads back what SetCityName wrote, so that must have run. at(0) throws when cityTexts is
    // empty, so a label needs at least one text.
    const std::string& city = cityTexts.at(0)->Value();
    nearView->SetName(city + " Near View");
    farView->SetName(city + " FarView View");
}

void GlobalMapCityView::SetCloud(Ref<CloudPack> cloud) {
    // Without a cloud, or with one already unlocked, the views stay as they are and nothing is
    // subscribed.
    if (!cloud || cloud->IsUnlocked()) return;
    cloud->OnUnlocked.Add(this, &GlobalMapCityView::EnableCityInfo);
    ShowForms(false);
}

// SetParent has put the views under separate canvases, so each is switched on its own.
void GlobalMapCityView::ShowForms(bool isShown) const {
    nearView->SetActive(isShown);
    farView->SetActive(isShown);
}

}  // namespace game
