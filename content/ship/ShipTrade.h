#pragma once

namespace game {
class PlayerUnit;
}

namespace content {

/// Gives a ship that is being built its wallet, its mover and its profit counter.
void AddShipTrade(game::PlayerUnit& ship);

/// The labels that float over a ship with a hold and a wallet: coins gained and spent, and "not enough space".
void AddShipLabels(game::PlayerUnit& ship);

}  // namespace content
