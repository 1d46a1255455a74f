#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

struct PartScene;
struct PortalRow;

void MakePortal(const PartScene& part, const PortalRow& row);
/// The card that names the water in which the ship has come out of a portal.
void MakeArrivalCards(engine::SceneObject& hud);
/// The whale spots of all world parts, as one chain.
void MakeWhales(engine::SceneObject& scene);

}  // namespace content
