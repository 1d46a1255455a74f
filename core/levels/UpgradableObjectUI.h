/*
 * Declares the price panel of one upgradable object, with its designer references and the rows now
 * on show. EnableUI and DisableUI are the public controls; filling is left to EnableUI and the
 * level event.
 */
#pragma once

#include "core/loaders/LoadableResourceData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace game {

class ChangeScaleTween;
class LoadableResourceUI;
class UpgradableObject;
struct ContainersDataList;
struct CurrencyDataList;

/// The panel that shows which level comes next and what it costs.
class UpgradableObjectUI : public engine::Component {
public:
    // Designer data
    engine::Ref<UpgradableObject> _upgradableObject;
    engine::Asset<ContainersDataList> _containersDataList;
    engine::Asset<CurrencyDataList> _currencyDataList;
    engine::Template<LoadableResourceUI> _rowTemplate;
    engine::Ref<engine::SceneObject> _fieldsParent;
    engine::Ref<engine::ui::Text> _lvlNumberText;
    engine::Ref<ChangeScaleTween> _enablingTween;

    void EnableUI();
    void DisableUI();

private:
    void Created() override;
    void FillResourcesList();

    // Shares its lines with the rows, as copying a Price copies pointers.
    Price _resources;
    // Kept so that the next refill can destroy them.
    std::vector<engine::Ref<LoadableResourceUI>> _currentFields;
};

}  // namespace game
