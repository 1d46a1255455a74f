/*
 * Turns objects on or off, or moves them between layers, as clouds open. The single-cloud switches
 * set their state at creation or start and again from OnCloudUnlocked. EnableObjectByClouds
 * instead completes its own list once the global list is ready, and evaluates it again as clouds
 * that were closed open.
 */
#include "world/switches/CloudSwitches.h"

#include "world/clouds/CloudPack.h"
#include "world/clouds/GlobalCloudsList.h"

namespace game {

void EnableObjectByCloud::Created() {
    UnlockableObject::Created();
    Apply();
}

void EnableObjectByCloud::OnCloudUnlocked(CloudPack& pack) {
    UnlockableObject::OnCloudUnlocked(pack);
    Apply();
}

void SwitchLayersByCloud::Created() {
    UnlockableObject::Created();
    Apply();
}

void SwitchLayersByCloud::OnCloudUnlocked(CloudPack& pack) {
    UnlockableObject::OnCloudUnlocked(pack);
    Apply();
}

void UnlockableObjectHider::Started() {
    UnlockableObject::Started();
    Object().SetActive(IsUnlockedByCloud());
}

void UnlockableObjectHider::OnCloudUnlocked(CloudPack& pack) {
    UnlockableObject::OnCloudUnlocked(pack);
    Object().SetActive(true);
}

void EnableObjectByClouds::Started() {
    if (GlobalCloudsList::IsInit()) return SetUp();
    GlobalCloudsList::OnInit->Add(this, &EnableObjectByClouds::SetUp);
}

void EnableObjectByClouds::SetUp() {
    // Clouds of other scenes are found by object name and appended to those set by the designer.
    std::ranges::copy_if(GlobalCloudsList::CloudsList(), std::back_inserter(clouds), [this](const auto& cloud) {
        return std::ranges::count(cloudsFromAnotherScenes, cloud->Object().Name()) > 0;
    });
    Apply();
    for (const auto& cloud : clouds) {
        if (!cloud->IsUnlocked()) cloud->OnUnlocked.Add(this, &EnableObjectByClouds::Apply);
    }
    // Set last, so that the Apply call above gives the object its starting state without raising
    // OnConditionMet.
    isInited = true;
}

void EnableObjectByClouds::Apply() {
    const bool holds = enableFromAllClouds ? std::ranges::all_of(clouds, &CloudPack::IsUnlocked)
                                           : std::ranges::any_of(clouds, &CloudPack::IsUnlocked);
    // With isReverse the result flips: a condition that holds gives true != true, and the object
    // is hidden.
    Object().SetActive(holds != isReverse);
    if (holds && isInited) OnConditionMet.Raise();
}

}  // namespace game
