#pragma once

#include "engine/scene/Template.h"

namespace game {

class BuildableObject;
class ChangeScaleTween;
class LoadableResourceUI;
struct ContainersDataList;
struct CurrencyDataList;

/// The price panel of a building site, shown from the opening of its cloud until it is built.
class BuildableObjectUI : public engine::Component {
public:
    // Designer data
    engine::Ref<BuildableObject> _buildableObject;
    engine::Asset<ContainersDataList> _containersDataList;
    engine::Asset<CurrencyDataList> _currencyDataList;
    engine::Template<LoadableResourceUI> _rowTemplate;
    engine::Ref<engine::SceneObject> _uiParent;
    engine::Ref<ChangeScaleTween> _enableTween;

    void EnableUI();
    void DisableUI();

private:
    void Started() override;
    engine::Routine SetUp();
    /// False when a line asks for nothing that can be shown.
    bool AddRows();
    engine::Routine Disable();

    std::vector<engine::Ref<LoadableResourceUI>> _uiElements;
    engine::RoutineHandle _disableRoutine;
};

}  // namespace game
