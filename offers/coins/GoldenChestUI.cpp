/*
 * Puts a golden chest's amount on a button that follows the chest on screen, and on a text in the
 * world. Both read the count from GoldenChestLogic and rewrite their text when its count event is
 * raised, so neither keeps a copy. Pressing the button only asks the chest for its coins.
 */
#include "offers/coins/GoldenChestUI.h"

#include "core/zones/PlayerTrigger.h"
#include "engine/ui/Text.h"
#include "offers/coins/GoldenChestLogic.h"
#include "presentation/markers/WorldUIPointerTarget.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

// The base pointer follows the chest's button target, not the chest itself. ChestLogic must be set
// first, because the label and the later callbacks read through it.
void GoldenChestButtonUI::SetupPointer(Component& target, Rect screenRect, Camera& mainCamera,
                                       SceneObject& playerTransform, float drawDistance, float disableOffset) {
    ChestLogic = dynamic_cast<GoldenChestLogic*>(&target);
    ChestLogic->OnCoinsCountChanged.Add(this, &GoldenChestButtonUI::OnChestCointCountChanged);
    WorldUIPointer::SetupPointer(ChestLogic->ButtonTarget(), screenRect, mainCamera, playerTransform, drawDistance,
                                 disableOffset);
    OnChestCointCountChanged();
}

// Visibility is decided anew on each call, so a closed or inactive chest loses its button without
// having to report it.
void GoldenChestButtonUI::AfterFrame() {
    const bool isOffered = ChestLogic && ChestLogic->IsOpened() && ChestLogic->Object().IsActive();
    isOffered ? WorldUIPointer::AfterFrame() : DisablePointer();
}

void GoldenChestButtonUI::OnButtonPressed() {
    ChestLogic->GetCoins();
}

void GoldenChestButtonUI::OnChestCointCountChanged() {
    _buttonText->SetValue(fmt::format("{} {}", _coinCode, ChestLogic->CoinsCount()));
}

void GoldenChestWorldUI::Started() {
    _playerTrigger->OnTriggerEnterEvent.Add(this, [this] { _scaleTween->Execute(false); });
    _playerTrigger->OnTriggerExitEvent.Add(this, [this] { _scaleTween->Execute(true); });
    _chestLogic->OnCoinsCountChanged.Add(this, &GoldenChestWorldUI::ShowCoins);
    // The ship is taken to be away at the start, so the amount begins in the state that a trigger
    // exit gives it.
    _scaleTween->Execute(true);
    ShowCoins();
}

void GoldenChestWorldUI::ShowCoins() {
    _coinsText->SetValue(std::to_string(_chestLogic->CoinsCount()));
}

}  // namespace game
