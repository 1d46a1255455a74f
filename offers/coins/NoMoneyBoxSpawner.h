#pragma once

#include "core/currency/CurrencyType.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class CloudPack;
class NoMoneyBoxLogic;
class PlayerTrigger;
class PlayerUnit;

/// Drops a box of coins here when the player runs out while paying for the cloud above it; once a run.
class NoMoneyBoxSpawner : public engine::Component {
public:
    // Designer data
    engine::Template<NoMoneyBoxLogic> boxTemplate;
    /// Of the cloud's pay zone.
    engine::Ref<PlayerTrigger> playerTrigger;
    /// The box holds this many times the cloud's price.
    float multiplyCost = 2;

    engine::Event<> OnBoxSpawn;

private:
    void Started() override;
    void OnPlayerEnter(PlayerUnit& player);
    void OnPlayerExit(PlayerUnit& player);
    void OnCurrencyIsOver(CurrencyType type);

    engine::Ref<CloudPack> cloud;
    bool wasSpawned = false;
};

}  // namespace game
