/*
 * Turns a table into price lines, copies those lines for an owner, and builds the panel and row
 * template that display them. ReadPrice yields a plain PriceRow that can be reused, and MakePrice
 * turns it into the shared lines that payments change.
 */
#include "content/zones/Prices.h"

#include "content/widgets/Widgets.h"
#include "content/zones/Zones.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// Icon and text start blank, and LoadableResourceUI holds both so that it can fill them for its
// line.
LoadableResourceUI& MakePriceRow(SceneObject& object) {
    object.Add<ui::Element>();
    AsRow(object, 8);
    auto& push = object.Add<PushScaleTween>();
    push._duration = 0.15f;
    push._scaleChange = Vec3(0.12f);

    auto& row = object.Add<LoadableResourceUI>();
    row._resourceIcon = AddIcon(object, "", Sized(48, 48));
    row._countsText = AddOutlinedLabel(object, "", Sized(0, 48), 38);
    row._countsText->outline = 0.02f;
    row._pushScaleTween = push;
    return row;
}

}  // namespace

// Letter case is ignored, so "red" and "RED" match the same type. The search starts at 1, so the
// type at index 0 cannot be named in a table. Fail must not return, as there is no value to give
// back after it.
ContainerTypes CargoNamed(const Row& row, std::string_view key, std::string_view name) {
    for (int index = 1; index < CONTAINER_TYPE_COUNT; ++index) {
        if (ui::ToUpper(CONTAINER_TYPE_NAMES[index]) == ui::ToUpper(name)) return ContainerTypes(index);
    }
    row.Fail(key, "is no kind of cargo");
}

PriceRow ReadPrice(const Row& table) {
    // Two lists keep cargo in front whatever the order of the keys: coins = 200, red = 6 becomes
    // red 6, then coins 200.
    PriceRow cargo, money;
    for (const std::string& key : table.Keys()) {
        const int count = table.AtLeast(key, 1);
        if (key == "coins" || key == "crystals") {
            money.push_back(*CurrencyLine(key == "coins" ? CurrencyType::Coin : CurrencyType::Crystal, count));
        } else {
            cargo.push_back(*CargoLine(CargoNamed(table, key, key), count));
        }
    }
    cargo.insert(cargo.end(), money.begin(), money.end());
    return cargo;
}

Price MakePrice(const PriceRow& row) {
    Price price;
    // Copies the line into a new shared object, so paying one price leaves the row and other
    // prices made from it untouched.
    for (const LoadableResourceData& line : row) price.push_back(std::make_shared<LoadableResourceData>(line));
    return price;
}

PricePanel AddPricePanel(SceneObject& parent, Vec3 position, std::string title) {
    SceneObject& panel = AddPanel(AddSign(parent, position), "Price", Sized(0, 0), 28).Object();
    AsColumn(panel, 2, {20, 12});
    auto& tween = panel.Add<ChangeScaleTween>();
    tween._duration = 0.3f;
    tween._easeType = Ease::OutCubic;
    tween._overrideCurrentScale = true;
    tween._targetScale = Vec3(1);

    // The heading is added before the rows, which puts it above them in the column.
    ui::Text& heading = AddLabel(panel, std::move(title), Sized(0, 40), 34);
    SceneObject& rows = AddElement(panel, "Rows", Sized(0, 0)).Object();
    AsColumn(rows, 2);
    return {panel, tween, heading, rows};
}

Template<LoadableResourceUI> PriceRowTemplate() {
    return {"Price row", MakePriceRow};
}

}  // namespace content
