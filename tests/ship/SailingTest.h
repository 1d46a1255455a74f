/*
 * Gives movement tests a ship and an on-screen joystick without the rest of the game. The
 * constructor builds the ship first, since the joystick is then handed to its move controller, and
 * runs frames so that both are ready. Tests steer with Hold and Release, which feed touches to the
 * engine's input, and read the result from the ship's position or the controller.
 */
#pragma once

#include "core/startup/GameStateController.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "ship/movement/PlayerMoveController.h"
#include "ship/units/PlayerUnit.h"
#include "tests/support/TestEngine.h"

namespace test {

/// A bare ship at the origin of an empty sea, bow north, with a stick that covers the screen.
class SailingTest : public EngineTest {
protected:
    // BuildShip sets no layer on the ship, so SHIP, with the value 0, has to be the layer that new
    // objects start in.
    enum Layer { SHIP, OBSTACLE, ZONE };

    SailingTest() {
        *game::GameStateController::CurrentGameState = game::GameState::Playmode;
        engine::Physics::SetContact(SHIP, ZONE);
        Spawn([this](engine::SceneObject& root) { BuildShip(root); });
        Spawn([this](engine::SceneObject& screen) {
            screen.Add<engine::ui::Element>();
            screen.Add<engine::ui::Canvas>();
            engine::SceneObject& area = screen.AddChild("Stick");
            area.Add<engine::ui::Element>().Stretch();
            area.Add<engine::ui::Image>().blocksTouches = true;
            helm->SetupJoystick(area.Add<engine::ui::Joystick>());
        });
        Frames();
    }

    void Hold(engine::Vec2 direction) {
        const engine::Vec2 middle = engine::Vec2(options.screenSize) / 2.f;
        // A second Hold drags the finger that is already down, so the direction changes without
        // letting go of the stick.
        if (!helm->Joystick()->IsPressed()) engine::Input::Press(0, middle);
        // The press needs a frame of its own, so that the stick takes the middle as its start
        // before the finger moves.
        Frames();
        engine::Input::Move(0, middle + direction * 200.f);
        Frames(2);
    }
    void Release() {
        engine::Input::Lift(0);
        Frames(3);
    }
    engine::Vec3 ShipPosition() const { return ship->Object().Position(); }

    // The size is the full extent: a depth of 50 at z = 150 reaches from 125 to 175.
    static engine::SceneObject& AddBox(engine::SceneObject& object, Layer layer, engine::Vec3 at, engine::Vec3 size) {
        object.SetLayer(layer).SetPosition(at).Add<engine::BoxCollider>().SetSize(size);
        return object;
    }

    engine::Ref<game::PlayerUnit> ship;
    engine::Ref<game::PlayerMoveController> helm;

private:
    void BuildShip(engine::SceneObject& root) {
        root.SetTag(std::string(game::PlayerTrigger::PLAYER_TAG));
        root.Add<engine::SphereCollider>().isBody = true;
        ship = root.Add<game::PlayerUnit>();
        helm = root.Add<game::PlayerMoveController>();
        // The two components refer to each other, so both must be added before either is linked.
        ship->_moveController = helm;
        helm->_unit = ship;
        helm->_shipNosePoint = root.AddChild("Nose", {0, 0, 4});
        helm->_rollRoot = root.AddChild("Roll");
        helm->_layerMask = engine::MaskOf(SHIP, OBSTACLE);
        helm->_collisionRadius = 5;
        helm->_collisionStoppingCoef = 0.8f;
        helm->_collisionSmoothing = 0.1f;
        helm->_moveSpeed = 100;
        // With one shared rate of 5, speed, heading and heel all settle within a second or two,
        // and the tests' waits rely on it.
        helm->_acceleration = helm->_brakingAcceleration = helm->_rotateSpeed = helm->_rollSpeed = 5;
        helm->_breakingAngle = 60;
        helm->_rotationBreakCoefficient = 0.25f;
        helm->_rollMaxAngle = 30;
    }
};

}  // namespace test
