/*
 * Offers the milestones as static calls, so no instance is needed. Names come in as string views
 * and are put into the text before the call returns, so the caller need not keep them alive
 * afterwards.
 */
#pragma once

#include <string_view>

namespace game {

// A scoped enum without a stated type has int beneath it, and the full definition must keep that
// to match this declaration.
enum class ContainerTypes;

/// Milestones of play. Each writes one line to the log; nothing leaves the device.
class AnalyticEventsSender {
public:
    static void OnTutorialStepStarted(std::string_view stepName);
    static void OnTutorialStepCompleted(std::string_view stepName);
    static void OnTutorialCompleted();

    static void OnCloudUnlocked(std::string_view cloudName);
    static void OnCityUnlocked();
    static void OnCityUnlocked(std::string_view cityName);
    static void OnObjectBuilded(std::string_view objectName);
    static void OnObjectUpgraded(std::string_view objectName, int level);
    static void OnUpgrade(std::string_view upgradeName, int level);

    static void OnContainersBought(ContainerTypes type, int count, std::string_view portName);
    static void OnContainersSold(ContainerTypes type, int count, std::string_view portName);

    static void OnChestUsed(std::string_view chestName);
    // The level is accepted but not logged.
    static void OnShowedUpgradeRV(std::string_view upgradeName, int level);
    static void OnShowedGetFuelRV();
    static void OnRefillStorageByRV(std::string_view portName);
    static void OnNoMoneyBoxUsed();

    static void OnEnemyKilled(std::string_view zoneName);
    static void SendKilledEnemiesInfo(std::string_view zoneName, int killedCount);
};

}  // namespace game
