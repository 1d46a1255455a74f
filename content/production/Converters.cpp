/*
 * Builds a converter from its row: either a refinery that turns one cargo into another, or a well
 * that yields cargo from nothing. Whether the row has an input decides the berths, the models and
 * the belts. The converter holds the zones, the timer and the belts, and its start, finish and
 * stall events drive the smoke, the belts and the clock. The zones are made at the size of the
 * first level, and the upgrade system gets the sizes and times of the later ones.
 */
#include "content/Layers.h"
#include "content/Models.h"
#include "content/Palette.h"
#include "content/cargo/Containers.h"
#include "content/effects/Effects.h"
#include "content/effects/Motion.h"
#include "content/production/OilModels.h"
#include "content/production/Plant.h"
#include "content/production/Production.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Scenery.h"
#include "content/zones/TradeZones.h"
#include "presentation/behaviours/SimpleTimer.h"
#include "presentation/markers/ContainerPointerTarget.h"
#include "presentation/screen/TimerViews.h"
#include "world/production/ConverterBelts.h"
#include "world/production/IdleConverter.h"
#include "world/production/ProductionLevels.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// The time for a product at each level, as a share of that at the level before.
constexpr float SPEED_UP = 0.75f;
/// The line on which the belts run, behind the yards.
constexpr float BELT_Z = -6;

/// Each level adds a layer.
Int3 StockSize(int level) {
    // Only the layers depend on the level, so a yard covers the same ground at each one.
    return {ContainersManager::C_MAXSIZE_X, std::min(2 + level, ContainersManager::C_MAXSIZE_Y), 10};
}

class ConverterBuilder {
public:
    // A refinery has its input at berth 0 and its output at berth 2, which leaves the middle to
    // the plant. A well has its output at berth 1. The plant is given 3 or 2 accordingly.
    ConverterBuilder(SceneObject& object, const ConverterRow& row)
        : _row(row),
          _object(object),
          _converter(object.Add<IdleConverter>()),
          _outputBerth(row.input ? 2 : 1),
          _plant(_converter, row.plant, _outputBerth + 1) {}

    IdleConverter& Build() {
        _converter._id = IdOf(_object);
        // Has to come before AddOutput and AddClock, which both pass this timer on.
        _converter._timer = _object.Add<SimpleTimer>();
        AddRig();
        AddOutput();
        if (_row.input) {
            // A well skips this, so its converter gets neither an input zone nor an input belt.
            AddInput();
            AddRefinery();
            _plant.MarkOnMap({CargoIcon(_row.input->cargo), {"turns-into"}, CargoIcon(_row.output.cargo)});
        } else {
            AddWell();
            _plant.MarkOnMap({CargoIcon(_row.output.cargo)});
        }
        AddClock();
        AddLevels();
        return _converter;
    }

private:
    void AddRig() const {
        Scenery rig(_object);
        oil::Rig(rig.Mesh(), _plant.DeckSize(), Plant::DECK_HEIGHT);
        rig.Finish("Rig");
        AddShadow(_object, {6, 0, -2}, _plant.DeckSize());
    }

    // The stock sizes are those of the first and the last level, as in the ports' plans.
    TradePlan PlanOf(const ConverterRow::Side& side, int berth) const {
        return {side.cargo,           side.price,   _plant.ZoneAt(berth),
                _plant.YardAt(berth), StockSize(0), StockSize(_plant.LevelCount() - 1)};
    }

    void LayOutYard(PortZone& zone, int berth) const {
        // The converter restores its stock into the grid before it is built or its cloud is open.
        zone.ContainerManager().Object().SetActive(true);
        zone.Pointer().Object().SetLocalPosition(_plant.ZoneAt(berth) + Vec3(0, 0, -92));

        // The two sides of the footprint are swapped, because the patch lies a quarter turn from
        // the grid's own axes. The 10 leaves a margin of 5 on each side.
        const Vec2 size = Vec2(GridFootprint(StockSize(0)).y, GridFootprint(StockSize(0)).x) + 10.f;
        const Color cargo = CargoColor(zone.ContainerType());
        MeshBuilder yard;
        // The paler patch is 4 units smaller, which leaves a border of 2 in the cargo's full
        // colour. It lies slightly higher so that the two surfaces do not flicker through each
        // other.
        yard.Patch({}, size, cargo).Patch(UP * 0.05f, size - 4.f, Lerp(cargo, WHITE, 0.75f));
        AddModel(_plant.Works(), "Yard", yard.Finish(), AtHeight(Flat(_plant.YardAt(berth)), 0.15f));
    }

    void AddInput() const {
        _converter._inputResourceType = _row.input->cargo;
        _converter._inputResAmountAtStart = _row.input->gift;
        _converter._inputZone = AddSellZone(_object, PlanOf(*_row.input, 0), false);
        LayOutYard(*_converter._inputZone, 0);
    }

    void AddOutput() const {
        _converter._outputResourceType = _row.output.cargo;
        _converter._outputResAmountAtStart = _row.output.gift;
        _converter._outputZone = AddBuyZone(_object, PlanOf(_row.output, _outputBerth));
        _converter._outputZone->Pointer()._timer = _converter._timer;
        LayOutYard(*_converter._outputZone, _outputBerth);
    }

    /// It runs east from there.
    RollerContainerAnimation& AddBelt(float fromX) const {
        SceneObject& frame = AddModel(_plant.Works(), "Belt", Shared<oil::BeltFrame>(), {fromX, 0, BELT_Z}).Object();
        // The belt's model is long in z, and the quarter turn lays it along x. The start and end
        // points below are children of the surface, so they are still given in z.
        frame.SetLayer(DETAIL_LAYER).SetLocalEulerAngles({0, 90, 0});
        // Each belt has a material of its own, although the meshes are shared, so a change to one
        // belt's material leaves the others alone.
        const auto material = std::make_shared<Material>(Material{{}, "belt"});
        SceneObject& surface = AddModel(frame, "Surface", Shared<oil::BeltSurface>(), {}, material).Object();

        frame.Add<ConverterAnimationController>()._converter = _converter;
        auto& scroll = surface.Add<RollerAnimation>();
        scroll._speedCoefficient = 0.05f;
        _converter.OnStartedConvertation.Add(&scroll, &RollerAnimation::StartAnimation);
        _converter.OnFinishedConvertation.Add(&scroll, &RollerAnimation::StopAnimation);

        auto& belt = surface.Add<RollerContainerAnimation>();
        belt._rollerAnimationController = scroll;
        belt._startPosition = surface.AddChild("Start", {0, oil::BELT_HEIGHT, 5});
        belt._endPosition = surface.AddChild("End", {0, oil::BELT_HEIGHT, oil::BELT_LENGTH - 5});
        return belt;
    }

    void RunWhileWorking(ParticleSystem& effect) const {
        // Keeps the effect still until the first conversion starts.
        effect.playOnEnable = false;
        _converter.OnStartedConvertation.Add(&effect, &ParticleSystem::Play);
        _converter.OnFinishedConvertation.Add(&effect, &ParticleSystem::Stop);
    }

    void AddRefinery() const {
        constexpr Vec3 PLACE{0, 0, BELT_Z};
        Scenery works(_plant.Works());
        works.Place(Flat(PLACE), 0, oil::CrackingPlant).Place({148, 50}, 0, oil::GasSphere);
        works.Place({-150, 52}, 0, oil::CrewQuarters).Finish("Refinery");
        RunWhileWorking(AddSmoke(_plant.Works().AddChild("Smoke", PLACE + oil::CHIMNEY_TOP), 16));
        RunWhileWorking(AddFlames(_plant.Works().AddChild("Flare", PLACE + oil::FLARE_TIP), 14));
        // Both belts run east, so the input belt begins one belt length west of the plant and ends
        // at its wall, while the output belt begins at the opposite wall. With a plant 100 wide
        // and belts 40 long, they run from -90 to -50 and from 50 to 90.
        _converter._inputRollerContainerHandler = AddBelt(-oil::PLANT_WIDTH / 2 - oil::BELT_LENGTH);
        _converter._outputRollerContainerHandler = AddBelt(oil::PLANT_WIDTH / 2);
    }

    void AddWell() const {
        constexpr Vec3 PUMP{-52, 0, BELT_Z};
        Scenery works(_plant.Works());
        works.Place(Flat(PUMP), 0, oil::PumpFrame).Place({-92, 42}, 0, oil::Derrick).Finish("Well");
        // The beam swings to 15 degrees at a quarter of the cycle and to -15 at three quarters. It
        // is level at both ends, so the cycle repeats without a jump. Unlike the refinery's
        // effects, it is not tied to the converter's events.
        MoveWhileSeen(AddModel(_plant.Works(), "Pump beam", Shared<oil::PumpBeam>(), PUMP + oil::PUMP_PIVOT), 2.4f,
                      [](SceneObject& beam, float share) {
                          beam.SetLocalEulerAngles({0, 0, 15 * std::sin(2 * PI * share)});
                      });
        _converter._outputRollerContainerHandler = AddBelt(PUMP.x + 30);
    }

    /// Over the output belt, while a product is in work.
    void AddClock() const {
        SceneObject& sign = AddSign(_plant.Works(), {_plant.BerthX(_outputBerth) + 26, 20, BELT_Z});
        SceneObject& face = AddBox(sign, "Clock", Sized(112, 48), palette::INK, 24).Object();
        face.SetActive(false);
        _converter.OnStartedConvertation.Add(&face, [&face] { face.SetActive(true); });
        // The clock is hidden by a stall and not by the end of a conversion, so it does not blink
        // between one product and the next.
        for (Event<>* stall : {&_converter.OnHasNoInputContainers, &_converter.OnHasNoOutputContainers}) {
            stall->Add(&face, [&face] { face.SetActive(false); });
        }

        auto& clock = sign.Add<TimerTextUI>();
        clock._timer = _converter._timer;
        clock._isInversed = true;
        clock._timerText = AddLabel(face, "", Inset(6), 32, palette::PAPER);
    }

    /// A refinery's tanks stand on both sides of its plant in turn; a well's in a row.
    SceneObject& AddTank(int level) const {
        // A refinery's tanks for levels 0 to 3 stand at x = -62, 62, -104 and 104; the western
        // ones bear the input's colour and the eastern ones the output's. A well's stand at -36,
        // 10 and 56, all in the output's colour.
        const bool isWest = _row.input && level % 2 == 0;
        // A pair of tanks to each level, one on either side.
        const float x = _row.input
                            ? (isWest ? -1.f : 1.f) * (62 + 42 * float(level / 2))  // NOLINT(bugprone-integer-division)
                            : 46 * float(level) - 36;
        const Color band = CargoColor(isWest ? _row.input->cargo : _row.output.cargo);
        Scenery tank(_plant.Works());
        return tank.Place({x, 50}, 0, [&](MeshBuilder mesh) { return oil::Tank(mesh, band); }).Finish("Tank");
    }

    void AddLevels() const {
        auto& levels = _object.Add<IdleConverterUpgradeSystem>();
        levels._currentConverter = _converter;
        for (int level = 0; level < _plant.LevelCount(); ++level) {
            // Input and output get the same stock. The time shrinks by a quarter with each level:
            // 20 seconds become 15, then 11.25.
            levels._levelsData.push_back({{_plant.PriceOf(level)},
                                          StockSize(level),
                                          StockSize(level),
                                          _row.ratio,
                                          _row.seconds * std::pow(SPEED_UP, float(level))});
        }
        _plant.OfferLevels(levels, [this](int level) -> SceneObject& { return AddTank(level); });
    }

    const ConverterRow& _row;
    SceneObject& _object;
    IdleConverter& _converter;
    // Must stay declared before `_plant`, as members are initialised in this order and the plant
    // is built from it.
    int _outputBerth;
    Plant _plant;
};

}  // namespace

// The builder is gone after this line, but the converter stays with `object`.
IdleConverter& MakeConverter(SceneObject& object, const ConverterRow& row) {
    return ConverterBuilder(object, row).Build();
}

}  // namespace content
