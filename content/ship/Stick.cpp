/*
 * Builds the on-screen joystick: a clear area that fills the screen, a ring in it and a knob in
 * the ring. The same stick is then handed to the initializer and to the input handler, both of
 * which sit on the screen object.
 */
#include "content/ship/Stick.h"

#include "content/widgets/Widgets.h"
#include "engine/ui/Joystick.h"
#include "ship/movement/PlayerInput.h"

namespace content {

using namespace engine;

namespace {

constexpr float RING = 300, KNOB = 140;

SceneObject& AddRing(SceneObject& area) {
    ui::Image& ring = AddBox(area, "Ring", Sized(RING, RING), Rgb(0xFFFFFF, 0.3f), RING);
    ring.borderWidth = 8;
    ring.borderColor = palette::PAPER;
    return ring.Object();
}

SceneObject& AddKnob(SceneObject& ring) {
    ui::Image& knob = AddBox(ring, "Knob", Sized(KNOB, KNOB), palette::PAPER, KNOB);
    knob.shadowColor = palette::SHADOW;
    knob.shadowOffset = {0, -8};
    knob.shadowBlur = 14;
    AddBox(knob.Object(), "Dimple", Inset(30), palette::MIST, KNOB);
    return knob.Object();
}

}  // namespace

void MakeStick(SceneObject& scene) {
    SceneObject& screen = AddScreen(scene, "StickScreen", STICK_ORDER);
    ui::Image& area = AddBox(screen, "Stick", FILL, CLEAR);
    area.blocksTouches = true;

    auto& stick = area.Object().Add<ui::Joystick>();
    // At 120 from the ring's centre the knob, 70 from middle to edge, reaches 190 and overhangs
    // the ring's 150 by 40.
    stick.radius = 120;
    stick.base = AddRing(area.Object());
    // The knob is a child of the ring, so the base has to be set first.
    stick.handle = AddKnob(*stick.base);
    screen.Add<game::JoystickInitializer>()._joystick = stick;
    screen.Add<game::PlayerInputHandler>()._inputJoy = stick;
}

}  // namespace content
