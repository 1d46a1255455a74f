/*
 * Boots the game by reading what it depends on, listing the scenes and loading the first. Four
 * scenes have fixed builders, and each row of the parts table adds one under its own name.
 * Contacts and the frame lock are set before that load, so they hold from the first scene on.
 */
#include "content/Game.h"

#include "content/Layers.h"
#include "content/scenes/Scenes.h"
#include "content/tables/WorldTables.h"
#include "core/save/GameSaver.h"
#include "core/startup/GameLoader.h"
#include "engine/physics/Physics.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"

namespace content {

using namespace engine;

namespace {

void SetUpContacts() {
    Physics::SetContact(PLAYER_LAYER, ZONE_LAYER);
    Physics::SetContact(SHELL_LAYER, PLAYER_LAYER);
    Physics::SetContact(SHELL_LAYER, ENEMY_LAYER);
    Physics::SetContact(GUN_REACH_LAYER, ENEMY_LAYER);
}

}  // namespace

void Boot() {
    // What the game cannot run without is read before the world, where no routine can swallow a failure.
    game::GameSaver::Settings();
    Font::Load();
    Material::NameShaders({SHADERS.begin(), SHADERS.end()});
    std::vector<SceneDefinition> scenes{
        {"Startup", BuildStartupScene}, {"Main", BuildMainScene}, {"Land", BuildLandScene}, {"UI", BuildUiScene}};
    for (const PartRow& part : Tables().parts) {
        // The builder keeps a reference to the row, so the tables must stay in place while scenes
        // can still be loaded.
        scenes.push_back({part.name, [&part](SceneObject& scene) { BuildPartScene(scene, part); }});
    }
    Scenes::Define(std::move(scenes));
    SetUpContacts();
    game::FPSLocker::Lock();
    Scenes::Load(0);
}

}  // namespace content
