#pragma once

#include "core/loaders/LoadableResourceData.h"
#include "engine/scene/Template.h"

namespace game {

class ChangeScaleTween;
class LoadableResourceUI;
class MultipleResourcesLoader;
struct ContainersDataList;
struct CurrencyDataList;

/// The price panel of a pay zone with several lines. It goes away when they are all paid.
class MultipleResourcesLoaderView : public engine::Component {
public:
    // Designer data
    engine::Asset<ContainersDataList> containersData;
    engine::Asset<CurrencyDataList> currencyData;
    engine::Template<LoadableResourceUI> rowTemplate;
    /// Hides the panel when played forward.
    engine::Ref<ChangeScaleTween> disableTween;
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<MultipleResourcesLoader> loader;

    void SpawnUI(const Price& resources);
    void Hide();

private:
    void Started() override;
};

}  // namespace game
