/*
 * Builds the scenery of one port from its row: quay, harbour, office, town and city quarters, and
 * the building site shown with them or in their place as the caller decides. The constructor fixes
 * layout and style, seeds a generator from the port's name and sorts the building lots. The Add
 * methods then collect models in a Scenery and finish it as an object under the given parent.
 * Those that vary their models share that one generator, so calling them in another order changes
 * what the port looks like.
 */
#include "content/ports/PortLooks.h"

#include <array>

#include "content/Models.h"
#include "content/Palette.h"
#include "content/cargo/ContainerModels.h"
#include "content/ports/Dockside.h"
#include "content/tables/WorldTables.h"
#include "content/terrain/NatureModels.h"
#include "content/terrain/Terrain.h"
#include "content/zones/Scenery.h"

namespace content {

using namespace engine;
using buildings::Style;

namespace {

// Side of a square building lot. FindLots spaces the lots by it and Pave covers one with it, so
// the paving of neighbours joins up.
constexpr float LOT = 40;
constexpr int LOT_ROWS = 3;
/// Of a port's lots, those built on at its first level.
constexpr float FIRST_QUARTER_SHARE = 0.4f;
constexpr float LANDMARK_SCALE = 1.3f;
constexpr Color PAVING = Rgb(0xE9DFC8);
constexpr Vec3 ON_DECK = UP * PortLayout::DECK_HEIGHT;

const Style& StyleOf(PortRow::Style style) {
    using enum Style::Roof;
    // Indexed by PortRow::Style, so the entries must keep the order of that enum. The values are
    // walls, roofs, roof shapes and most floors. A value listed twice is likelier to be picked.
    // The order of the roofs matters too: the office and several landmarks take the first colour,
    // others the last.
    static const std::array<Style, 7> STYLES{{
        {{Rgb(0xFFF6E5), Rgb(0xF7D98B), Rgb(0xA9D3EC), Rgb(0xE58C78), Rgb(0xC9E3C0)},
         {Rgb(0xD9543F), Rgb(0xB8503C), Rgb(0x4F79A8)},
         {Gable, Gable, Hip},
         2},
        {{Rgb(0xFFE9A8), Rgb(0xFFA9A0), Rgb(0x8FE0D0), Rgb(0xFFC17A), Rgb(0xC9B4F2)},
         {Rgb(0xEE7B45), Rgb(0xE2603F), Rgb(0x2FB3A6)},
         {Hip, Hip, Flat},
         2},
        {{Rgb(0xFFFBF0), Rgb(0xFFFBF0), Rgb(0xFBDD8E), Rgb(0xF6C1B0)},
         {Rgb(0xE5733F), Rgb(0xD8613A), Rgb(0xEE8A4C)},
         {Hip, Gable},
         3},
        {{Rgb(0xFFF6E2), Rgb(0xF2D3A0), Rgb(0xE9B583)}, {Rgb(0x2B8FEA), Rgb(0xE5733F), Rgb(0x2FB3A6)}, {Flat}, 2},
        {{Rgb(0xCF7A5C), Rgb(0xB9654A), Rgb(0xF3E6CD), Rgb(0xE0A477)},
         {Rgb(0x5F86B8), Rgb(0xC9573F), Rgb(0x4FB39C)},
         {Gable},
         3},
        {{Rgb(0xFFF6E5), Rgb(0xCF4A3C), Rgb(0xF2B844), Rgb(0xCF4A3C), Rgb(0x5C93C9)},
         {Rgb(0x58709A), Rgb(0xB5543F), Rgb(0x4FA592)},
         {Gable},
         2},
        {{Rgb(0x9AA0B5), Rgb(0x8A8399), Rgb(0xA8B5B0)}, {Rgb(0x4B3F6B), Rgb(0x3B4A5C), Rgb(0x3F7F7A)}, {Gable, Hip}, 2},
    }};
    return STYLES.at(std::size_t(style));
}

const Mesh& TreeOf(PortRow::Style style) {
    using enum PortRow::Style;
    if (style == Ghost) return *Shared<nature::Boulder>();
    if (style == Nordic) return *Shared<nature::Pine>();
    // Styles not named here get palms.
    return style == Clapboard || style == Brick ? *Shared<nature::Oak>() : *Shared<nature::Palm>();
}

Vec3 DrawLandmark(MeshBuilder mesh, PortRow::Landmark landmark, const Style& style) {
    using namespace buildings;
    // Indexed by PortRow::Landmark, so the order must match that enum. at() throws for a value
    // beyond the table.
    constexpr std::array LANDMARKS{Lighthouse, Church, ClockTower, Windmill, Fort, Silos, Dome, WaterTower};
    return LANDMARKS.at(std::size_t(landmark))(std::move(mesh), style);
}

/// The same on every platform, unlike std::hash.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    // The cast gives the same number whether char is signed or not, and unsigned overflow simply
    // wraps. "AB" gives 65 * 131 + 66 = 8581.
    for (const char letter : name) seed = seed * 131 + std::uint8_t(letter);
    return seed;
}

/// The `index`-th of `count` shares of the lots, of which the first has its own size.
std::span<const Vec2> ShareOf(std::span<const Vec2> lots, int index, int count, float firstShare) {
    // Number of lots used up after a share. With 16 lots, 3 shares and a first share of 0.5 the
    // ends are 8, 12 and 16, so the shares hold 8, 4 and 4. Taking both bounds from the same
    // function leaves no lot out between shares and gives none twice. A single share lies halfway
    // between its own size and all lots.
    const auto end = [&](int share) {
        if (share < 0) return std::size_t(0);
        return std::size_t(float(lots.size()) *
                           Lerp(firstShare, 1.f, count > 1 ? float(share) / float(count - 1) : 0.5f));
    };
    return lots.subspan(end(index - 1), end(index) - end(index - 1));
}

void Pave(Scenery& scenery, Vec2 lot, Rng& rng) {
    scenery.Mesh().Patch(AtHeight(lot, 0.15f), Vec2(LOT), Shade(PAVING, rng.Range(0.96f, 1.f)));
}

void Plant(Scenery& scenery, Vec2 at, const Mesh& tree) {
    // The angle comes from the position, so trees differ without a draw from the generator.
    scenery.Place(at, 7 * at.x, [&](MeshBuilder mesh) {
        mesh.Append(tree);
        return Vec3(14, 22, 14);
    });
}

/// A fountain in front of the harbour office, and a tree on either side.
void LayOutSquare(Scenery& deck, float x, const Mesh& tree) {
    constexpr Color MARBLE = Rgb(0xF6F1E6);
    MeshBuilder square = deck.Mesh().At({x, 0.1f, PortLayout::YARD_Z});
    square.Ring({}, 0, 17, Rgb(0xE8B98A), Rgb(0xE8B98A), 12).Cylinder({}, 10, 2, MARBLE, 10);
    square.Ring(UP * 2.1f, 0, 8.4f, palette::FOAM, palette::SHALLOWS, 10);
    square.Lathe({}, {{1.4f, 0}, {1, 6}, {4, 7.5f}}, MARBLE, 6).Ball(UP * 9.f, 2.2f, palette::SHALLOWS, 0);
    // The office is 46 wide, so beds 44 to either side with a radius of 11 stay clear of it.
    for (const float side : {-44.f, 44.f}) {
        const Vec2 bed{x + side, PortLayout::BUILDINGS_Z + 10};
        deck.Mesh().Ring(AtHeight(bed, 0.1f), 0, 11, palette::GRASS, palette::GRASS, 8);
        Plant(deck, bed, tree);
    }
}

/// Where the stock of a berth stands, marked in the colour of its cargo.
void PaintYard(MeshBuilder& mesh, float x, Color cargo) {
    const Vec3 at{x, 0.1f, PortLayout::YARD_Z};
    // The second patch is 4 smaller both ways and mostly grey, which leaves a border 2 wide in the
    // full colour. The lift of 0.05 keeps the two from flickering.
    mesh.Patch(at, {106, 35}, cargo).Patch(at + UP * 0.05f, {102, 31}, Lerp(cargo, Rgb(0xC4C2BC), 0.8f));
}

}  // namespace

PortLooks::PortLooks(const PortRow& row)
    : _row(row), _layout(row), _style(StyleOf(row.style)), _rng(SeedOf(row.site.name)) {
    // Needs the layout, and draws from the generator, so it runs once these are set up.
    FindLots();
}

void PortLooks::FindLots() {
    const auto& lands = Tables().geography.lands;
    // The land is the one whose coast encloses a point one lot behind the middle of the waterline.
    const auto land = std::ranges::find_if(lands, [&](const LandRow& each) {
        return polygon::Contains(each.coast, _row.site.ToMap({0, -LOT}));
    });
    // Without land the lists of lots stay empty, and the town quarters have nothing to build on.
    if (land == lands.end()) return;
    _groundHeight = GroundHeight(land->kind);

    // The rank is a distance from the office in which sideways steps count 0.3, plus a random 0 to
    // 30. Before that addition a lot straight behind the office in the first row has 76, one 100
    // further along the quay about 82, and one in the third row 156.
    std::vector<std::pair<float, Vec2>> ranked;
    // About two columns more than the quay is long at either end. Rows lie at z = -76, -116 and
    // -156.
    const int columns = int(_layout.QuayLength() / LOT) + 4;
    for (int index = 0; index < columns * LOT_ROWS; ++index) {
        const Vec2 lot{
            LOT * (float(index % columns) - float(columns - 1) / 2),
            PortLayout::QUAY_BACK - LOT * (float(index / columns) + 0.5f)};  // NOLINT(bugprone-integer-division)
        // Drops lots that are not far enough inland: past the beach and another 24, a little more
        // than half a lot, so a house keeps off the sand.
        if (Tables().geography.DistanceToLand(_row.site.ToMap(lot)) > -(BEACH_WIDTH + LOT * 0.6f)) continue;
        // A town spreads from behind its office, along the quay sooner than inland.
        ranked.emplace_back(glm::length(Vec2(0.3f * (lot.x - _layout.OfficeX()), lot.y)) + _rng.Range(0.f, 30.f), lot);
    }
    // Lowest rank first. ShareOf cuts this list from the front, so the order here is the order in
    // which the town grows.
    std::ranges::stable_sort(ranked, {}, &std::pair<float, Vec2>::first);
    for (const auto& [rank, lot] : ranked) _townLots.push_back(lot);
    if (!_row.cityLevels.empty()) SetDowntownAside();
}

void PortLooks::SetDowntownAside() {
    // A city takes the better half of the ground, and its own berth, where its towers are in full view.
    const auto half = _townLots.begin() + std::ssize(_townLots) / 2;
    // The first half holds the lowest ranks. It moves over, so no lot is in both lists; with an
    // odd number the town keeps the extra one.
    _cityLots.assign(_townLots.begin(), half);
    _townLots.erase(_townLots.begin(), half);
    for (int step = 0; step < 3; ++step) {
        // Three lots around the middle of the city's berth: one in front at z = -4, and one to
        // each side, a lot away and set back to -34.
        const Vec2 onQuay{_layout.CityX() + LOT * float(step - 1), step == 1 ? -4 : PortLayout::BUILDINGS_Z + 4};
        _cityLots.insert(_cityLots.begin() + step * std::ssize(_cityLots) / 3 + step, onQuay);
    }
}

Color PortLooks::CranePaint() const {
    // Picked by the name and not by a draw, so all cranes of a port and the flag on its office
    // share one colour.
    constexpr std::array PAINTS{palette::GOLD, palette::ORANGE, palette::BLUE, palette::HULL_RED, Rgb(0x2FB3A6)};
    return PAINTS[SeedOf(_row.site.name) % PAINTS.size()];
}

SceneObject& PortLooks::AddQuay(SceneObject& parent) const {
    const Vec2 size{_layout.QuayLength(), PortLayout::QUAY_FRONT - PortLayout::QUAY_BACK};
    const Vec2 middle{0, PortLayout::QUAY_FRONT - size.y / 2};
    Scenery quay(parent);
    // The wall is 1 longer than the deck is high, so its foot lies under the waterline.
    dockside::Quay(quay.Mesh().At(AtHeight(middle, PortLayout::DECK_HEIGHT)), size, PortLayout::DECK_HEIGHT + 1);
    quay.Mesh().Patch(AtHeight(middle, 0.5f), size + 7.f, palette::FOAM);
    const Vec3 mole = AtHeight(_layout.MoleAt());
    // The mole reaches 14 into the quay. Its top is 0.1 below the deck, and even its paving 0.05
    // higher stays under it, so the two don't flicker where they overlap.
    constexpr float RADIUS = PortLayout::MOLE_RADIUS, TOP = PortLayout::DECK_HEIGHT - 0.1f;
    quay.Mesh()
        .Ring(mole + UP * 0.5f, 0, RADIUS + 6, palette::FOAM, palette::FOAM, 14)
        .Lathe(mole, {{RADIUS + 2, 0}, {RADIUS, TOP}}, Rgb(0xB9BDBF), 14)
        .Ring(mole + UP * (TOP + 0.05f), 0, RADIUS - 4, PAVING, PAVING, 14);
    return quay.Finish("Quay");
}

SceneObject& PortLooks::AddHarbour(SceneObject& parent) {
    Scenery deck(parent);
    // Sets out one cargo berth. Shed and lorry go to opposite sides of the middle, and `away`
    // mirrors the whole group for berths on the other side of the office.
    const auto equipBerth = [&](float x, game::ContainerTypes cargo) {
        PaintYard(deck.Mesh(), x, CargoColor(cargo));
        // The shed keeps away from the office, which may stand in the next gap.
        const float away = x < _layout.OfficeX() ? -1.f : 1.f;
        deck.Place({x + away * 26, PortLayout::BUILDINGS_Z}, 0, [&](MeshBuilder mesh) {
            return buildings::Shed(mesh, _rng.Range(44.f, 64.f), _rng.Pick(_style.roofs));
        });
        deck.Place({x - away * 17, PortLayout::BUILDINGS_Z + 4}, _rng.Range(-25.f, 25.f),
                   [&](MeshBuilder mesh) { return dockside::Lorry(mesh, CargoColor(cargo)); });
        deck.Place({x - away * 31, PortLayout::BUILDINGS_Z - 6}, 0,
                   [&](MeshBuilder mesh) { return dockside::Crates(mesh, _rng); });
    };
    for (std::size_t i = 0; i < _row.imports.size(); ++i) equipBerth(_layout.ImportX(i), _row.imports[i].type);
    for (std::size_t i = 0; i < _row.exports.size(); ++i) equipBerth(_layout.ExportX(i), _row.exports[i].type);

    if (_layout.HasOfficeBerth()) LayOutSquare(deck, _layout.OfficeX(), TreeOf(_row.style));

    // Cranes stand on the borders between berths, where they leave the yards free: BerthX(gap -
    // 0.5) is halfway between berths gap - 1 and gap. A port with one berth has none.
    for (int gap = 1; gap < _layout.BerthCount(); ++gap) {
        deck.Place({_layout.BerthX(float(gap) - 0.5f), 6}, 0, [&](MeshBuilder mesh) {
            return _rng.Value() < 0.5f ? dockside::GantryCrane(mesh, CranePaint())
                                       : dockside::JibCrane(mesh, CranePaint(), _rng.Range(-40.f, 40.f));
        });
    }
    for (const float end : {-1.f, 1.f})
        dockside::LampPost(deck.Mesh().At({end * (_layout.QuayLength() / 2 - 6), 0, 17}));

    // Whichever way the port faces, its landmark turns its best side south, to the viewer.
    deck.Place(_layout.MoleAt(), 205 - _row.site.heading, [&](MeshBuilder mesh) {
        // The model is scaled inside, so the room it returns has to be scaled by the same factor.
        return LANDMARK_SCALE * DrawLandmark(mesh.At({}, 0, LANDMARK_SCALE), _row.landmark, _style);
    });
    return deck.Finish("Harbour", ON_DECK);
}

SceneObject& PortLooks::AddOffice(SceneObject& parent) const {
    // The object carries the position and the model is built around its own origin.
    Scenery office(parent.AddChild("Office", ON_DECK + Vec3(_layout.OfficeX(), 0, PortLayout::BUILDINGS_Z - 2)));
    office.Place({}, 0, [&](MeshBuilder mesh) { return buildings::HarbourOffice(mesh, _style, CranePaint()); });
    return office.Finish("Model");
}

SceneObject& PortLooks::AddQuarter(SceneObject& parent, int level) {
    Scenery quarter(parent);
    // Level 0 is the quarter a port starts with, hence one share more than there are levels in the
    // row.
    for (const Vec2& lot : ShareOf(_townLots, level, int(_row.levels.size()) + 1, FIRST_QUARTER_SHARE)) {
        if (_rng.Value() < 0.22f) {
            Plant(quarter, lot + _rng.InsideUnitCircle() * 6.f, TreeOf(_row.style));
        } else {
            // The paving stays on the grid of lots, while the house on it is moved by up to 2 and
            // turned at random.
            Pave(quarter, lot, _rng);
            quarter.Place(lot + _rng.InsideUnitCircle() * 2.f, 90.f * float(_rng.Range(0, 4)) + _rng.Range(12.f, 34.f),
                          [&](MeshBuilder mesh) { return buildings::House(mesh, _style, _rng); });
        }
    }
    return RiseWhenShown(quarter.Finish(fmt::format("Quarter {}", level + 1), UP * _groundHeight));
}

SceneObject& PortLooks::AddCityQuarter(SceneObject& parent, int level) {
    // A first share of 1 / count makes all shares equal. Levels 0 and 1 both use share 0, first
    // with houses and then with towers, and level 2 goes on to share 1.
    const int count = int(_row.cityLevels.size());
    Scenery quarter(parent);
    // The first towers stand where the low houses stood.
    for (const Vec2& lot : ShareOf(_cityLots, std::max(level - 1, 0), count, 1.f / float(count))) {
        Pave(quarter, lot, _rng);
        quarter.Place(lot, 20, [&](MeshBuilder mesh) {
            // The range of floors climbs with the level: 4 to 8 at level 1, 6 to 12 at level 3.
            return level == 0 ? buildings::House(mesh, _style, _rng)
                              : buildings::Highrise(mesh, _rng.Range(3 + level, 6 + 2 * level), _rng);
        });
    }
    return RiseWhenShown(quarter.Finish(fmt::format("Downtown {}", level + 1), UP * _groundHeight), 1.1f);
}

SceneObject& PortLooks::AddSiteDecor(SceneObject& parent) {
    SceneObject& decor = parent.AddChild("Building site", ON_DECK);
    // The middle of the deck moved back by 4, which is -19. A plot 66 deep then reaches from -52
    // to 14, inside the quay's -56 to 26.
    const float middle = (PortLayout::QUAY_FRONT + PortLayout::QUAY_BACK) / 2 - 4;
    for (int berth = 0; berth < _layout.BerthCount(); ++berth) {
        const float x = _layout.BerthX(float(berth));
        Scenery plot(decor);
        plot.Mesh().Patch(UP * 0.2f, {ZONE_SPACING - 16, 66}, Rgb(0xD9B47C));
        dockside::Fence(plot.Mesh(), {ZONE_SPACING - 16, 66});
        plot.Place({-24, -12}, 0, [&](MeshBuilder mesh) {
            return dockside::Scaffolding(mesh, {_rng.Range(38.f, 52.f), _rng.Range(16.f, 28.f), 26});
        });
        plot.Place({_rng.Range(-30.f, 30.f), 19}, _rng.Range(-30.f, 30.f), dockside::BuildingMaterials);
        // Tower cranes stand on every other berth, starting with the first, and the rest get a
        // lorry.
        if (berth % 2 == 0) {
            plot.Place({34, -14}, _rng.Range(140.f, 260.f), dockside::TowerCrane);
        } else {
            plot.Place({34, -12}, _rng.Range(0.f, 90.f),
                       [](MeshBuilder mesh) { return dockside::Lorry(mesh, palette::ORANGE); });
        }
        plot.Finish("Plot", {x, 0, middle});
    }
    Scenery mole(decor);
    mole.Place({}, 20, [](MeshBuilder mesh) { return dockside::Scaffolding(mesh, {32, 44, 32}); });
    mole.Finish("Mole", AtHeight(_layout.MoleAt()));

    Scenery wood(decor);
    // Trees grow on the lots that the town quarters build on, one on about half of them, moved by
    // up to 16 to hide the grid.
    for (const Vec2& lot : _townLots) {
        if (_rng.Value() < 0.55f) Plant(wood, lot + _rng.InsideUnitCircle() * 16.f, TreeOf(_row.style));
    }
    // The parent is already raised to the deck, so that height is taken off again to stand the
    // trees on the ground.
    wood.Finish("Wood", UP * _groundHeight - ON_DECK);
    return decor;
}

}  // namespace content
