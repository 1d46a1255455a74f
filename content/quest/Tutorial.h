#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

struct PartScene;
struct TutorialRow;
struct UpgradeScreen;

/// The tutorial's steps and their hints, among the ports and clouds of a world part.
void MakeTutorial(const PartScene& part, const TutorialRow& row);
/// The hand that shows the way into the upgrade screen during that step, and slides away while the screen is open.
void MakeUpgradePointer(engine::SceneObject& hud, const UpgradeScreen& upgrades);

}  // namespace content
