/*
 * Makes the models, icons and colours of money, the pool of flying pieces, and the balances and
 * zones that exchange them. A balance is a pair of components that point at each other, and a zone
 * is wired to both through the holder it is given. Paying in and paying out share one setup;
 * paying in adds a price and a link from the holder's event to the zone's counter. Meshes and the
 * data list are built once, on first use.
 */
#include "content/cargo/Currency.h"

#include "content/Models.h"
#include "content/Palette.h"
#include "core/currency/CurrencyBuffer.h"
#include "core/loaders/ResourceLoader.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Money in the air has to be seen from the travel view.
constexpr float FLYING_SCALE = 2;

constexpr Color CRYSTAL = Rgb(0xC266FF);
constexpr Color STEEL = Rgb(0x9FB4C7);

/// A disc with a rim and a raised face on each side.
Asset<Mesh> DiscMesh(Color rim, Color face, int sides) {
    MeshBuilder mesh;
    // Leaning back, it shows its face to a camera that looks down on it.
    MeshBuilder disc = mesh.At({}, Euler(-60, 0, 0));
    // The rim spans -0.5 to 0.5 and the narrower face -0.65 to 0.65, so the face stands out by
    // 0.15 on both sides with just two cylinders.
    disc.Cylinder({0, -0.5f, 0}, 3.6f, 1, rim, sides);
    disc.Cylinder({0, -0.65f, 0}, 2.6f, 1.3f, face, sides);
    return mesh.Finish();
}

Asset<Mesh> CrystalMesh() {
    MeshBuilder mesh;
    // Both parts meet in the ring of radius 3.4 at height 1. They are separate only so that the
    // upper one can have a lighter colour.
    mesh.Lathe({}, {{0, -5}, {3.4f, 1}}, CRYSTAL, 6).Lathe({}, {{3.4f, 1}, {1.9f, 3.4f}}, Rgb(0xE2B3FF), 6);
    return mesh.Finish();
}

Template<CurrencyObject> PieceTemplate(CurrencyType type) {
    return {std::string(NameOf(type)), [type](SceneObject& object) -> CurrencyObject& {
                // The scale goes on the child, which leaves the root's own scale at its default. A
                // coin 7.2 across flies at 14.4.
                AddModel(object, "Model", CurrencyMesh(type)).Object().SetLocalScale(Vec3(FLYING_SCALE));
                auto& piece = object.Add<CurrencyObject>();
                piece.type = type;
                return piece;
            }};
}

// Serves both directions, so a Zone type must have the fields set here. The holder has to be
// complete first, because its type and its CurrencyObjectsHolder are read from it.
template <class Zone>
Zone& AddZone(SceneObject& object, Ref<PlayerTrigger> trigger, CurrencyHolder& holder, float delayBeforeStart) {
    auto& loader = object.Add<ResourceLoader>();
    loader._delayBeforeStart = delayBeforeStart;
    return object.Add<Zone>([&](Zone& zone) {
        zone._type = holder.Type();
        zone._resourceLoader = loader;
        zone._coinsHolder = holder.CurrencyObjectsHolder();
        zone._playerTrigger = trigger;
        zone._decraseDelayCoef = 0.012f;
        zone._minimalDelay = 0.015f;
    });
}

}  // namespace

Sprite CurrencyIcon(CurrencyType type) {
    return CurrencyData()->GetIconByType(type);
}

const Asset<Mesh>& CurrencyMesh(CurrencyType type) {
    static RunLocal<std::array<Asset<Mesh>, 3>> meshes{[] {
        // Looked up by the numeric value of CurrencyType, so the order matters: coin, crystal,
        // ship part. The icons and colours of CurrencyData are listed in the same order.
        return std::array{DiscMesh(Rgb(0xFFB820), Rgb(0xFFE470), 10), CrystalMesh(),
                          DiscMesh(STEEL, Shade(STEEL, 0.6f), 6)};
    }};
    return meshes->at(std::size_t(type));
}

const Asset<CurrencyDataList>& CurrencyData() {
    static RunLocal<Asset<CurrencyDataList>> list{[] {
        return MakeAsset(CurrencyDataList{._icons = {{"coin"}, {"crystal"}, {"ship-part"}},
                                          ._colors = {palette::GOLD, CRYSTAL, STEEL}});
    }};
    return *list;
}

void AddCurrencyPool(SceneObject& scene) {
    scene.AddChild("Currency pool").Add<CurrencyBuffer>([](CurrencyBuffer& pool) {
        for (const CurrencyType type : {CurrencyType::Coin, CurrencyType::Crystal, CurrencyType::ShipPart}) {
            pool.pairs.emplace_back(type, PieceTemplate(type));
        }
    });
}

CurrencyHolder& AddCurrencyHolder(SceneObject& object, CurrencyType type, int balance) {
    auto& holder = object.Add<CurrencyHolder>();
    auto& flights = object.Add<CurrencyObjectsHolder>();
    holder._type = type;
    holder._moneyCount = balance;
    // The two components need each other, so both are added before either link is set.
    holder._currencyObjectsHolder = flights;
    flights._coinsHolder = holder;
    return holder;
}

GetCurrencyZone& AddPayInZone(SceneObject& object, PlayerTrigger& trigger, CurrencyHolder& holder, int price) {
    auto& zone = AddZone<GetCurrencyZone>(object, trigger, holder, 0.3f);
    zone._resourceLoader->_targetCount = price;
    // The counter advances when money reaches the holder, not when it leaves the ship, so pieces
    // still in the air do not count toward the price.
    holder.OnMoneyAdded.Add(zone._resourceLoader, &ResourceLoader::LoadResource);
    return zone;
}

// The trigger is a Ref here, since it may be empty; a pay-in zone takes a plain reference and so
// needs one.
AddCurrencyZone& AddPayOutZone(SceneObject& object, Ref<PlayerTrigger> trigger, CurrencyHolder& holder) {
    return AddZone<AddCurrencyZone>(object, trigger, holder, 0.15f);
}

}  // namespace content
