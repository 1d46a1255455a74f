/*
 * Joins a refill offer to its button in the world. The offer describes itself to the target, the
 * target waits for the UI manager and asks it for a button, and the manager dresses that button at
 * once and again whenever the target changes. A press ties the offer to the coming video, hides
 * the target and asks for the video.
 */
#include "offers/cargo/FillPortButton.h"

#include "core/cargo/ContainersDataList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "offers/adverts/AdShower.h"
#include "offers/cargo/FillPortByRVLogic.h"

namespace game {

using namespace engine;

void FillPortButtonTarget::SetupTarget(FillPortByRVLogic& targetLogic, int containerMaxCount, ContainerTypes type) {
    _targetLogic = targetLogic;
    _containersMaxCount = containerMaxCount;
    _containersType = type;
    // A button made later reads the stored values itself, so a call that comes before the button
    // loses nothing.
    OnChanged.Raise();
}

void FillPortButtonTarget::Started() {
    RunToCompletion([this] { return AskForButton(); });
}

Routine FillPortButtonTarget::AskForButton() {
    co_await Until(FillPortWorldUIManager::IsReady);
    FillPortWorldUIManager::Instance->SetupPortUI(*this);
}

void FillPortButton::SetupButton(Ref<FillPortByRVLogic> target, ContainerTypes containerType, int containersCount) {
    _targetFillLogic = target;
    _containerIcon->sprite = _containersDataList->GetContainerIcon(containerType);
    // Both numbers are the capacity, so a storage of 12 places reads 12/12.
    _countText->SetValue(fmt::format("{0}/{0}", containersCount));
    _countText->color = _containersDataList->GetContainerColor(containerType);
    _containersDataHolderTransform->Object().Require<ui::Stack>().MarkDirty();
}

void FillPortButton::OnButtonPressed() {
    if (!_targetFillLogic) return;
    // Comes before ShowRV, so that the offer is already waiting when the video's result arrives.
    _targetFillLogic->SetupRVEvent();
    _target->IsVisible = false;
    AdShower::ShowRV("boost");
}

void FillPortWorldUIManager::SetupPortUI(FillPortButtonTarget& target) {
    FillPortButton& button = _buttonTemplate.Instantiate(Object());
    const auto dress = [&button, &target] {
        button.SetupButton(target.TargetLogic(), target.ContainersType(), target.ContainersMaxCount());
    };
    dress();
    target.OnChanged.Add(&button, dress);
    Bind(button, target);
}

}  // namespace game
