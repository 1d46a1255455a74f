/*
 * Moves a container's renderers to layer 16 when it lands in the slot and to layer 0 when it is
 * taken out.
 */
#include "core/cargo/ContainerLayerChanger.h"

#include "core/cargo/ContainerPlaceholder.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

void PutOnLayer(const Container& container, int layer) {
    for (const auto& renderer : container.Renderers()) renderer->Object().SetLayer(layer);
}

}  // namespace

void ContainerLayerChanger::Started() {
    // A container that the slot found below itself in Created() raised no event, so it is handled
    // here.
    if (holder->HasContainer()) PutOnLayer(*holder->CurrentContainer(), VISIBLE_MASK);
    holder->OnPlacedContainer.Add(this, [](Container& container) { PutOnLayer(container, VISIBLE_MASK); });
    holder->OnRemovedContainer.Add(this, [](Container& container) { PutOnLayer(container, DEFAULT_MASK); });
}

}  // namespace game
