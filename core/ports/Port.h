/*
 * Declares a building that trades: designer references beside child zones found at run time, and
 * overrides of the unlocking hooks. The two hooks for the finished state, one of them for a loaded
 * save, open the zones in the same way; those for a locked cloud and an unfinished building close
 * them.
 */
#pragma once

#include "core/unlock/UnlockableBuildableObject.h"

namespace game {

class PortBuyZone;
class PortNameTarget;
class PortSellZone;
class PortZone;
class SavePosition;

/// A harbour. Its trade zones and its name show once it is both unlocked and built.
class Port : public UnlockableBuildableObject {
public:
    // Designer data
    engine::Ref<PortNameTarget> _portName;
    /// May be empty.
    engine::Ref<engine::SceneObject> _nearCameraZone;
    // Set by the designer and separate from the buy and sell lists; SetChildStates does not go
    // through it.
    std::vector<engine::Ref<PortZone>> _portZones;
    bool ShowPortName = true;

    engine::Ref<PortNameTarget> PortNameComponent() const { return _portName; }
    const std::vector<engine::Ref<PortZone>>& PortZones() const { return _portZones; }
    // Empty until Created has run, as is SellZones.
    const std::vector<engine::Ref<PortBuyZone>>& BuyZones() const { return _buyZones; }
    const std::vector<engine::Ref<PortSellZone>>& SellZones() const { return _sellZones; }
    engine::Ref<SavePosition> PortSavePosition() const { return _portSavePosition; }

    void SetChildStates(bool isActive);
    void OnBuildingNotCompeltedAtLoad() override;

private:
    void Created() override;
    void OnCloundNotUnlocked() override;
    void OnCloudUnlocked(CloudPack& pack) override;
    void OnUnlockedAndBuilded() override { SetChildStates(true); }
    void OnUnlockedAndBuildedBySave() override { SetChildStates(true); }

    std::vector<engine::Ref<PortBuyZone>> _buyZones;
    std::vector<engine::Ref<PortSellZone>> _sellZones;
    engine::Ref<SavePosition> _portSavePosition;
};

}  // namespace game
