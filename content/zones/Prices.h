#pragma once

#include "content/tables/Row.h"
#include "core/loaders/LoadableResourceUI.h"
#include "engine/scene/Template.h"
#include "presentation/tweens/ScaleTweens.h"

/// Prices: as a table states them, and as the world shows them.
namespace content {

/// A price as stated, with nothing paid.
using PriceRow = std::vector<game::LoadableResourceData>;

/// The kind of cargo that a table calls `name` ("red", "oil" ...); otherwise the row fails at `key`.
game::ContainerTypes CargoNamed(const Row& row, std::string_view key, std::string_view name);
/// From a table such as `{ coins = 200, crystals = 1, red = 6 }`. Cargo comes first.
PriceRow ReadPrice(const Row& table);
/// Fresh lines, for one owner to collect.
game::Price MakePrice(const PriceRow& row);

struct PricePanel {
    /// Grows into view when its tween is played forward.
    engine::SceneObject& object;
    game::ChangeScaleTween& tween;
    engine::ui::Text& title;
    /// The parent of the rows.
    engine::SceneObject& rows;
};

/// An empty white panel on a sign of its own, centred on `position`.
PricePanel AddPricePanel(engine::SceneObject& parent, engine::Vec3 position, std::string title);
engine::Template<game::LoadableResourceUI> PriceRowTemplate();

}  // namespace content
