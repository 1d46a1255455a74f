#pragma once

namespace game {
class CloudPack;
class PlayerTrigger;
}  // namespace game

namespace content {

struct CloudRow;

/// Gives a cloud its price and the zone in front of it in which that is paid. Returns the zone's sensor.
game::PlayerTrigger& AddCloudPayZone(game::CloudPack& cloud, const CloudRow& row);

}  // namespace content
