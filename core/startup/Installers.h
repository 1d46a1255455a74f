#pragma once

#include "engine/scene/Template.h"

namespace game {

class CameraController;
class TutorialLogic;

/// Makes a scene's one-of-a-kind objects as the scene goes live. What it makes is reached through its `Instance`.
class SceneInstaller : public engine::Component {
public:
    virtual void InstallBindings() = 0;

private:
    void Created() override { InstallBindings(); }
};

class MainCameraInstaller : public SceneInstaller {
public:
    // Designer data
    engine::Template<CameraController> _cameraController;

    void InstallBindings() override { _cameraController.Instantiate(Object().Scene()); }
};

/// The tutorial is already in its scene, so there is nothing to make.
class TutorialInstaller : public SceneInstaller {
public:
    // Designer data
    engine::Ref<TutorialLogic> _tutorialLogic;

    void InstallBindings() override {}
};

}  // namespace game
