#pragma once

#include "content/production/ProductionRows.h"
#include "engine/scene/SceneObject.h"

namespace game {
class IdleConverter;
class IdleMoneyFarm;
}  // namespace game

/// Each builds on an object that has the row's name and place.
namespace content {

game::IdleConverter& MakeConverter(engine::SceneObject& object, const ConverterRow& row);
game::IdleMoneyFarm& MakeFarm(engine::SceneObject& object, const FarmRow& row);

}  // namespace content
