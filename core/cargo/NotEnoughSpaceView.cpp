/*
 * Finds its text among the children, inactive ones included, and switches it on when an offer
 * reports too little space.
 */
#include "core/cargo/NotEnoughSpaceView.h"

#include "engine/ui/Text.h"
#include "offers/tanker/IdleConverterRVShipOffer.h"

namespace game {

using namespace engine;

void NotEnoughSpaceView::Started() {
    text = Ref<ui::Text>(Object().GetInChildren<ui::Text>(Search::IncludeInactive))->Object();
    IdleConverterRVShipOffer::OnNotEnoughSpace->Add(this, &NotEnoughSpaceView::Show);
}

}  // namespace game
