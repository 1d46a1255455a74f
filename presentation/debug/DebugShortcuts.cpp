/*
 * Debug actions that move the ship to a port, finish the tutorial or unlock the clouds. The
 * teleporter waits for the game to load, then fills its drop-down and its list of points in the
 * same order, so that the selected index picks the matching point.
 */
#include "presentation/debug/DebugShortcuts.h"

#include "core/ports/Port.h"
#include "core/save/SavePosition.h"
#include "core/startup/GameStateController.h"
#include "ship/units/PlayerUnit.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudsSaver.h"
#include "world/continents/ContinentMarker.h"
#include "world/tutorial/TutorialLogic.h"

namespace game {

using namespace engine;

void DebugTeleporter::TeleportToSelectedPoint() {
    const auto index = std::size_t(_dropdown->Value());
    // Until ListPorts has run there is neither ship nor point, and the call does nothing. A
    // selection of -1 would turn into a huge index and is refused too.
    if (!_playerRootTransform || index >= _positions.size()) return;
    const SceneObject& point = _positions[index]->Object();
    // The ship keeps its own height and takes only the horizontal place from the point.
    _playerRootTransform->SetPosition(AtHeight(Flat(point.Position()), _playerRootTransform->Position().y));

    // The ship has skipped the border that would have shown the port's continent.
    const auto* marker = point.GetInParents<ContinentMarker>();
    if (marker && ContinentCloudsManager::Instance)
        ContinentCloudsManager::Instance->LoadContinent(marker->Continent(), true);
}

void DebugTeleporter::Started() {
    RunToCompletion([this] { return ListPorts(); });
}

Routine DebugTeleporter::ListPorts() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    _playerRootTransform = PlayerUnit::Instance->Object();

    auto ports = SceneObject::FindAll<Port>(Search::IncludeInactive);
    std::ranges::sort(ports, {}, [](const Ref<Port>& port) { return port->Object().Name(); });
    std::vector<std::string> portNames;
    for (const Ref<Port>& port : ports) {
        auto* position = port->Object().GetInChildren<SavePosition>(Search::IncludeInactive);
        // Skipped before either list grows, so that names and points keep the same indices.
        if (!position) continue;
        _positions.emplace_back(position);
        portNames.push_back(port->Object().Name());
    }
    _dropdown->SetOptions(std::move(portNames));
}

void DebugTutorialDisabler::DisableTutorial() {
    // Kept after the first successful search, so later calls reuse it.
    if (!_tutorialLogic) _tutorialLogic = TutorialLogic::Instance.Get();
    if (!_tutorialLogic) return;
    _tutorialLogic->ForceComplete();
    if (const auto arrow = _tutorialLogic->PlayerArrowHandler()) arrow->ClearTarget();
}

void DebugWorldUnlocker::UnlockWorld() {
    // Savers on inactive objects are included, so clouds that are not shown at the moment are
    // opened as well.
    for (const auto& saver : SceneObject::FindAll<CloudsSaver>(Search::IncludeInactive)) {
        for (const Ref<CloudPack>& cloud : saver->WorldClouds()) {
            if (!cloud->IsUnlocked()) cloud->SilentUnlock();
        }
    }
}

}  // namespace game
