#include "core/cargo/NotEnoughSpaceView.h"

#include "engine/ui/Text.h"

namespace game {

using namespace engine;

void NotEnoughSpaceView::Started() {
    text = Ref<ui::Text>(Object().GetInChildren<ui::Text>(Search::IncludeInactive))->Object();
}

}  // namespace game
