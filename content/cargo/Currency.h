#pragma once

#include "core/currency/CurrencyDataList.h"
#include "core/currency/CurrencyObjectsHolder.h"
#include "core/currency/CurrencyZones.h"
#include "engine/base/Asset.h"
#include "engine/render/Mesh.h"

/// Money: how it looks, where it is kept and how it changes hands.
namespace content {

/// A coin in a text.
inline constexpr const char* COIN_CODE = "<sprite name=\"coin\">";

engine::Sprite CurrencyIcon(game::CurrencyType type);
/// Upright and centred on its origin; about 7 across. A coin faces along Z.
const engine::Asset<engine::Mesh>& CurrencyMesh(game::CurrencyType type);
const engine::Asset<game::CurrencyDataList>& CurrencyData();

/// The pool of flying money, of which the game has one.
void AddCurrencyPool(engine::SceneObject& scene);

/// A balance, with the CurrencyObjectsHolder beside it. Its money takes off from this object and lands on it.
game::CurrencyHolder& AddCurrencyHolder(engine::SceneObject& object, game::CurrencyType type, int balance = 0);

/// A zone that pays `price` into `holder` while the ship waits in the trigger. Its ResourceLoader, on the same
/// object, counts every piece that lands.
game::GetCurrencyZone& AddPayInZone(engine::SceneObject& object, game::PlayerTrigger& trigger,
                                    game::CurrencyHolder& holder, int price);

/// A zone that flies the balance of `holder` to the ship: while the ship is in the trigger, or, without a trigger,
/// after StartLoading. Its ResourceLoader is on the same object.
game::AddCurrencyZone& AddPayOutZone(engine::SceneObject& object, engine::Ref<game::PlayerTrigger> trigger,
                                     game::CurrencyHolder& holder);

}  // namespace content
