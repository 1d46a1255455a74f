/*
 * Splits a refill's button into a target that holds what is to be shown, a button that shows it
 * and takes the press, and a manager that builds the one for the other. The target does not know
 * its button; changes reach it through OnChanged.
 */
#pragma once

#include "core/cargo/ContainerTypes.h"
#include "engine/base/Asset.h"
#include "engine/base/Event.h"
#include "presentation/markers/OfferButtonSpawners.h"
#include "presentation/markers/WorldUIPointerTarget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class FillPortByRVLogic;
struct ContainersDataList;

/// The anchor of a refill's button.
class FillPortButtonTarget : public WorldUIPointerTarget {
public:
    // Raised by SetupTarget after all three values are stored, so a listener reads a matching set.
    engine::Event<> OnChanged;

    // Empty until SetupTarget has run.
    engine::Ref<FillPortByRVLogic> TargetLogic() const { return _targetLogic; }
    // The storage's capacity, not its present stock.
    int ContainersMaxCount() const { return _containersMaxCount; }
    ContainerTypes ContainersType() const { return _containersType; }

    // May be called again, as happens when the storage grows.
    void SetupTarget(FillPortByRVLogic& targetLogic, int containerMaxCount, ContainerTypes type);

private:
    void Started() override;
    engine::Routine AskForButton();

    engine::Ref<FillPortByRVLogic> _targetLogic;
    int _containersMaxCount = 0;
    ContainerTypes _containersType = ContainerTypes::None;
};

/// The video button of a refill. It shows the stock as it will be.
class FillPortButton : public WorldUIPointer {
public:
    // Designer data
    engine::Asset<ContainersDataList> _containersDataList;
    // Its object must carry a ui::Stack, which SetupButton marks for a new layout.
    engine::Ref<engine::ui::Element> _containersDataHolderTransform;
    engine::Ref<engine::ui::Image> _containerIcon;
    engine::Ref<engine::ui::Text> _countText;

    void SetupButton(engine::Ref<FillPortByRVLogic> target, ContainerTypes containerType, int containersCount);
    void OnButtonPressed();

private:
    // While this is empty, a press does nothing.
    engine::Ref<FillPortByRVLogic> _targetFillLogic;
};

/// Makes a FillPortButton for each FillPortButtonTarget.
class FillPortWorldUIManager : public OfferButtonSpawner<FillPortWorldUIManager, FillPortButton> {
public:
    void SetupPortUI(FillPortButtonTarget& target);
};

}  // namespace game
