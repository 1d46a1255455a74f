/*
 * Adds a row to the panel for each line of a price, and plays the panel away when the loader
 * reports that its resources are loaded.
 */
#include "presentation/markers/MultipleResourcesLoaderView.h"

#include "core/loaders/LoadableResourceUI.h"
#include "core/loaders/MultipleResourcesLoader.h"
#include "engine/ui/Layout.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void MultipleResourcesLoaderView::Started() {
    loader->OnResourcesLoaded.Add(this, &MultipleResourcesLoaderView::Hide);
}

// Adds to the rows already under the parent and clears none.
void MultipleResourcesLoaderView::SpawnUI(const Price& resources) {
    for (const PriceLine& line : resources)
        rowTemplate.Instantiate(*parent).Initialize(*containersData, *currencyData, line);
    ui::UpdateLayout();
}

void MultipleResourcesLoaderView::Hide() {
    // Switching the object off at once would hide the panel before the tween could be seen.
    disableTween->OnComplete.Add(this, [this] { disableTween->Object().SetActive(false); });
    disableTween->Execute(true);
}

}  // namespace game
