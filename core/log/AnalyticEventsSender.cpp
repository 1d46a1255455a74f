/*
 * Turns milestones of play into formatted log lines. The two container trades write to the log
 * directly; the other methods go through Tagged, which puts a common marker in front. The city
 * messages also read a count from the current save.
 */
#include "core/log/AnalyticEventsSender.h"

#include "core/cargo/ContainerTypes.h"
#include "core/save/GameSaver.h"
#include "engine/base/Log.h"

namespace game {

using engine::Log;

namespace {

// The text is formatted first and then passed on as an argument, so braces in a name are not taken
// for placeholders. The format_string parameter lets the compiler check each format against its
// arguments.
template <class... Args>
void Tagged(fmt::format_string<Args...> format, Args&&... args) {
    Log::Info("<color=#00ff00ff>Analytics:</color> {}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

void AnalyticEventsSender::OnTutorialStepStarted(std::string_view stepName) {
    Tagged("Started {}", stepName);
}

void AnalyticEventsSender::OnTutorialStepCompleted(std::string_view stepName) {
    Tagged("Completed {}", stepName);
}

void AnalyticEventsSender::OnTutorialCompleted() {
    Tagged("Tutorial Completed");
}

void AnalyticEventsSender::OnCloudUnlocked(std::string_view cloudName) {
    Tagged("Unlocked cloud - {}", cloudName);
}

// The count is read from the save at the moment of the call, so it includes the new city only if
// the caller has already raised UnlockedCitiesCount.
void AnalyticEventsSender::OnCityUnlocked() {
    Tagged("Unlocked city - {}", GameSaver::Save().UnlockedCitiesCount);
}

void AnalyticEventsSender::OnCityUnlocked(std::string_view cityName) {
    Tagged("Unlocked city - {}:{}", GameSaver::Save().UnlockedCitiesCount, cityName);
}

void AnalyticEventsSender::OnObjectBuilded(std::string_view objectName) {
    Tagged("Builded {}", objectName);
}

void AnalyticEventsSender::OnObjectUpgraded(std::string_view objectName, int level) {
    Tagged("Upgraded {} to level {}", objectName, level);
}

// Writes the same line as OnObjectUpgraded, so the log does not tell the two apart.
void AnalyticEventsSender::OnUpgrade(std::string_view upgradeName, int level) {
    OnObjectUpgraded(upgradeName, level);
}

// Carries no Analytics marker, so a search for the marker finds neither purchases nor sales.
void AnalyticEventsSender::OnContainersBought(ContainerTypes type, int count, std::string_view portName) {
    Log::Info("Bought {} containers of type {} at {} ", count, NameOf(type), portName);
}

void AnalyticEventsSender::OnContainersSold(ContainerTypes type, int count, std::string_view portName) {
    Log::Info("Sold {} containers of type {} at {}", count, NameOf(type), portName);
}

void AnalyticEventsSender::OnChestUsed(std::string_view chestName) {
    Tagged("Used chest {}", chestName);
}

void AnalyticEventsSender::OnShowedUpgradeRV(std::string_view upgradeName, int /*level*/) {
    Tagged("Upgraded {} by RV", upgradeName);
}

void AnalyticEventsSender::OnShowedGetFuelRV() {
    Tagged("GetFuelByRV");
}

void AnalyticEventsSender::OnRefillStorageByRV(std::string_view portName) {
    Tagged("RefillStorageByRV: {}", portName);
}

void AnalyticEventsSender::OnNoMoneyBoxUsed() {
    Tagged("Used NoMoneyBox");
}

void AnalyticEventsSender::OnEnemyKilled(std::string_view zoneName) {
    Tagged("Killed enemy at zone {}", zoneName);
}

// The count is the caller's; nothing is summed here.
void AnalyticEventsSender::SendKilledEnemiesInfo(std::string_view zoneName, int killedCount) {
    Tagged("Number of enemies killed in zone {} by this session: {}", zoneName, killedCount);
}

}  // namespace game
