/*
 * Shows a ship's hit points in three ways, all fed by its HealthSystem. A bar over the ship
 * follows them with two fills of different speed, smoke and flames change with the stage of
 * damage, and a sound answers the death event. The components are added to the ship, or to a child
 * of it, and wired to the system and to each other here.
 */
#include "content/battle/Damage.h"

#include "content/Palette.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "engine/ui/Canvas.h"
#include "presentation/behaviours/ViewBehaviours.h"
#include "presentation/screen/Healthbar.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/FillTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "ship/enemies/DeathAudioFXHandler.h"
#include "ship/health/HealthSystem.h"
#include "ship/health/UnitDamageHandler.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr Vec2 BAR_SIZE{64, 13};

// The corner radius is the bar's full height, more than half of any pill here, so the ends come
// out round.
ui::Image& AddPill(SceneObject& object, float margin, Color color) {
    object.Add<ui::Element>().Stretch(Vec2(margin));
    auto& pill = object.Add<ui::Image>();
    pill.color = color;
    pill.cornerRadius = BAR_SIZE.y;
    return pill;
}

// The margin of 3 keeps the fill inside the track and its border of 1.5.
ImageFillAmountTween& AddFill(SceneObject& object, Color color, float seconds) {
    AddPill(object, 3, color).fill = ui::Image::Fill::Horizontal;
    return object.Add<ImageFillAmountTween>([&](ImageFillAmountTween& tween) { tween._duration = seconds; });
}

}  // namespace

void AddHealthbar(HealthSystem& health, Vec3 position, Color color) {
    SceneObject& holder = health.Object().AddChild("Healthbar", position);
    // The canvas starts hidden and is what the enabler scales in and out. The Healthbar sits on
    // the holder above it, so it is not switched off together with the canvas.
    SceneObject& canvas = holder.AddChild("Canvas").SetActive(false);
    canvas.Add<ui::Element>().SetSize(BAR_SIZE);
    canvas.Add<ui::Canvas>().space = ui::Canvas::Space::World;
    canvas.Add<AlwaysLookAtCamera>();
    SceneObject& frame = canvas.AddChild("Frame");
    ui::Image& track = AddPill(frame, 0, palette::INK);
    track.borderWidth = 1.5f;
    track.borderColor = palette::PAPER;

    auto& bar = holder.Add<Healthbar>();
    bar._healthSystem = health;
    // The white fill takes 0.35 seconds and the coloured one 0.12, so after a hit the lost part
    // shows for a moment as a white strip.
    bar._backTween = AddFill(frame.AddChild("Lost"), WHITE, 0.35f);
    bar._mainTween = AddFill(frame.AddChild("Left"), color, 0.12f);
    bar._backSlider = bar._backTween->Image();
    bar._mainSlider = bar._mainTween->Image();
    bar._healthbarEnabler = canvas.Add<EnableObjectByScaleTween>();
    bar._healthbarEnabler->_duration = 0.2f;
    bar._pushScaleTween = frame.Add<PushScaleTween>();
    bar._pushScaleTween->_duration = 0.2f;
    bar._pushScaleTween->_scaleChange = Vec3(0.18f);
}

void AddDamageStages(HealthSystem& health, SceneObject& hearth) {
    ParticleSystem& smoke = AddSmoke(hearth, 15, Rgb(0x565A66));
    ParticleSystem& flames = AddFlames(hearth, 13);
    smoke.rate = 7;
    // Neither may start by itself when the ship appears: the stages alone decide.
    smoke.playOnEnable = flames.playOnEnable = false;

    auto& stages = health.Object().Add<UnitDamageHandler>();
    stages._healthSystem = health;
    // Each stage states both effects in full, so it looks the same whether the ship came to it by
    // damage or by repair.
    const auto addStage = [&](float share, bool smokes, bool burns) {
        Event<>& entered = stages._states.emplace_back(HealthState{share}).OnStateApplied;
        entered.Add(&smoke, smokes ? &ParticleSystem::Play : &ParticleSystem::Stop);
        entered.Add(&flames, burns ? &ParticleSystem::Play : &ParticleSystem::Stop);
    };
    // The first stage stops both effects, for a ship that is whole.
    addStage(1, false, false);
    addStage(0.65f, true, false);
    addStage(0.35f, true, true);
}

void AddDeathSound(HealthSystem& health) {
    auto& sound = health.Object().Add<DeathAudioFXHandler>();
    // The template carries a builder, so the sound gets an object of its own and need not live on
    // the ship that is dying.
    sound._template = {"Death Sound",
                       [](SceneObject& object) -> AudioSource& { return AddSound(object, sounds::Explosion()); }};
    health.OnDeath.Add(&sound, &DeathAudioFXHandler::PlayAudio);
}

}  // namespace content
