#pragma once

#include "core/cargo/ContainerTypes.h"
#include "engine/base/Asset.h"
#include "presentation/markers/OfferButtonSpawners.h"
#include "presentation/markers/WorldUIPointerTarget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class BaseIdleConverterRVOffer;
struct ContainersDataList;

/// The anchor of the button of a converter's or a tanker's offer.
class ForceConvertButtonTarget : public WorldUIPointerTarget {
public:
    BaseIdleConverterRVOffer& TargetLogic() const { return *_targetLogic; }
    ContainerTypes InputContainersType() const { return _inputContainersType; }
    ContainerTypes OutputContainersType() const { return _outputContainersType; }

    void SetupTarget(BaseIdleConverterRVOffer& targetLogic, ContainerTypes inputType, ContainerTypes outputType);

private:
    void Started() override;
    engine::Routine AwaitManager();
    /// It gets one button, whichever of its set-up and the manager comes last.
    void AskForButton();

    engine::Ref<BaseIdleConverterRVOffer> _targetLogic;
    ContainerTypes _inputContainersType = ContainerTypes::None;
    ContainerTypes _outputContainersType = ContainerTypes::None;
    bool _isSetuped = false;
    bool _hasButton = false;
};

/// The video button that offers a batch of a converter's product.
class ForceConvertButton : public WorldUIPointer {
public:
    // Designer data
    engine::Asset<ContainersDataList> _containersDataList;
    engine::Ref<engine::ui::Text> _getText;
    engine::Ref<engine::ui::Image> _outputContainerIcon;

    void SetupButton(BaseIdleConverterRVOffer& target, ContainerTypes outputContainerType);
    void OnButtonPressed();

private:
    engine::Ref<BaseIdleConverterRVOffer> _targetRvOfferLogic;
};

/// Makes a ForceConvertButton for each ForceConvertButtonTarget.
class ConverterOffersUIManager : public OfferButtonSpawner<ConverterOffersUIManager, ForceConvertButton> {
public:
    void SetupConvertUI(ForceConvertButtonTarget& target);
};

}  // namespace game
