/*
 * Keeps a button over a coin box while the box can be claimed, and passes a press on to the box.
 * SetupPointer binds the box and writes the label once, so the box must know its count by then.
 */
#include "offers/coins/NoMoneyBoxButtonUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "offers/coins/NoMoneyBoxLogic.h"
#include "presentation/markers/WorldUIPointerTarget.h"

namespace game {

using namespace engine;

void NoMoneyBoxButtonUI::SetupPointer(Component& target, Rect screenRect, Camera& mainCamera,
                                      SceneObject& playerTransform, float drawDistance, float disableOffset) {
    BoxLogic = dynamic_cast<NoMoneyBoxLogic*>(&target);
    WorldUIPointer::SetupPointer(BoxLogic->ButtonTarget(), screenRect, mainCamera, playerTransform, drawDistance,
                                 disableOffset);
    buttonText->SetValue(fmt::format("{} {}", coinCode, BoxLogic->CoinsCount()));
}

void NoMoneyBoxButtonUI::AfterFrame() {
    // InProgress covers both paying out and sinking, so the button goes away in either case, even
    // if the box still counts as opened.
    const bool isOffered = BoxLogic && BoxLogic->IsOpened() && BoxLogic->Object().IsActive() && !BoxLogic->InProgress();
    isOffered ? WorldUIPointer::AfterFrame() : DisablePointer();
}

void NoMoneyBoxButtonUI::Started() {
    btn->OnClick.Add(this, &NoMoneyBoxButtonUI::OnButtonPressed);
}

void NoMoneyBoxButtonUI::OnButtonPressed() {
    BoxLogic->GetCoins();
}

}  // namespace game
