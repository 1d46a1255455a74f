/*
 * Writes the price of a trade zone and the progress of a resource loader, each refreshed by an
 * event of its source.
 */
#include "presentation/hud/WorldSigns.h"

#include "core/loaders/ResourceLoader.h"
#include "core/ports/PortBuyZone.h"
#include "engine/ui/Text.h"

namespace game {

void PortZoneTriggerUI::Created() {
    _portZone->OnCostChanged.Add(this, &PortZoneTriggerUI::ChangeCost);
}

void PortZoneTriggerUI::ChangeCost() {
    if (_portZone->Cost() <= 0) {
        std::string words = _zeroCostText;
        // Each space becomes a line break, so "not for sale" would take three lines.
        std::ranges::replace(words, ' ', '\n');
        return _triggerText->SetValue(std::move(words));
    }
    // The zone's runtime type picks the word: a PortBuyZone reads "buy", any other zone "sell".
    const bool isBuyZone = dynamic_cast<PortBuyZone*>(_portZone.Get());
    _triggerText->SetValue(fmt::format("{}{} {}", isBuyZone ? "buy\n" : "sell\n", _coinCode, _portZone->Cost()));
}

void ResourceLoaderUI::Started() {
    _resourceLoader->OnresourcesCountChanged.Add(this, &ResourceLoaderUI::UpdateText);
    // The icon is set only here; later updates touch just the text.
    _resourceIcon->sprite = IconSprite;
    UpdateText();
}

void ResourceLoaderUI::UpdateText() {
    const ResourceLoader& loader = *_resourceLoader;
    _text->SetValue(_showTotalCount ? fmt::format("{}/{}", loader.CurrentCount(), loader.TargetCount())
                                    : std::to_string(loader.CountToFillLoader()));
}

}  // namespace game
