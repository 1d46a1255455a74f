#pragma once

#include "content/offers/OfferRows.h"

namespace game {
class IdleConverter;
class UnlockableObject;
}  // namespace game

namespace content {

/// A tanker with the converter's product. It is called in from the converter's buy zone, once `condition` is unlocked.
void AddTanker(game::IdleConverter& converter, game::UnlockableObject& condition, const TankerRow& row);

}  // namespace content
