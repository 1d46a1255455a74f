/*
 * Gives a converter's offer its button in the world. The button needs both the offer's description
 * and the UI manager, which can come in either order, so SetupTarget and the wait begun in Started
 * both lead to AskForButton. A press ties the offer to the coming video, hides the target and asks
 * for the video.
 */
#include "offers/cargo/ForceConvertButton.h"

#include "core/cargo/ContainersDataList.h"
#include "engine/ui/Text.h"
#include "offers/adverts/AdShower.h"
#include "offers/cargo/IdleConverterRVOffer.h"

namespace game {

using namespace engine;

void ForceConvertButtonTarget::SetupTarget(BaseIdleConverterRVOffer& targetLogic, ContainerTypes inputType,
                                           ContainerTypes outputType) {
    _targetLogic = targetLogic;
    _inputContainersType = inputType;
    _outputContainersType = outputType;
    _isSetuped = true;
    if (ConverterOffersUIManager::IsReady()) AskForButton();
}

void ForceConvertButtonTarget::Started() {
    RunToCompletion([this] { return AwaitManager(); });
}

Routine ForceConvertButtonTarget::AwaitManager() {
    co_await Until(ConverterOffersUIManager::IsReady);
    // If the target is not set up yet, SetupTarget will ask for the button itself, as the manager
    // is ready by then.
    if (_isSetuped) AskForButton();
}

void ForceConvertButtonTarget::AskForButton() {
    // The exchange returns the old flag while setting it, so the first call makes the button and
    // later ones do nothing.
    if (!std::exchange(_hasButton, true)) ConverterOffersUIManager::Instance->SetupConvertUI(*this);
}

void ForceConvertButton::SetupButton(BaseIdleConverterRVOffer& target, ContainerTypes outputContainerType) {
    _targetRvOfferLogic = target;
    _getText->color = _containersDataList->GetContainerColor(outputContainerType);
    _getText->SetValue(std::to_string(target.ContainerCountToAdd()));
    _outputContainerIcon->sprite = _containersDataList->GetContainerIcon(outputContainerType);
}

void ForceConvertButton::OnButtonPressed() {
    // The button can still be pressed while it shrinks away.
    if (!_targetRvOfferLogic || !_target->IsVisible) return;
    _targetRvOfferLogic->SetupRVEvent();
    _target->IsVisible = false;
    AdShower::ShowRV("boost");
}

void ConverterOffersUIManager::SetupConvertUI(ForceConvertButtonTarget& target) {
    ForceConvertButton& button = _buttonTemplate.Instantiate(Object());
    // TargetLogic() dereferences the stored offer, so the target must have been set up; both
    // callers of AskForButton see to that.
    button.SetupButton(target.TargetLogic(), target.OutputContainersType());
    Bind(button, target);
}

}  // namespace game
