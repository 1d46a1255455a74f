/*
 * Checks that starting and stopping an effect also starts and stops the particle system listed as
 * its layer, even though the layer, on a child object, goes live after it.
 */
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

using ParticleLayersTest = test::EngineTest;

TEST_F(ParticleLayersTest, ALayerThatIsEnabledAfterItsEffectStillPlaysAndStopsWithIt) {
    Ref<ParticleSystem> effect, layer;
    SceneObject& object = Spawn([&](SceneObject& root) {
        effect = root.Add<ParticleSystem>();
        layer = root.AddChild("Layer").Add<ParticleSystem>();
        // A looping layer does not run out by itself, so only Stop can end it.
        layer->loop = true;
        effect->playOnEnable = true;
        effect->layers = {layer};
    });
    EXPECT_TRUE(layer->IsEmitting());
    effect->Stop();
    EXPECT_FALSE(layer->IsEmitting());

    // What is asked of a hidden effect is not made up for later.
    effect->playOnEnable = false;
    // With playOnEnable off, only a remembered Play could start the layer again.
    object.SetActive(false);
    effect->Play();
    object.SetActive(true);
    EXPECT_FALSE(layer->IsEmitting());
}

}  // namespace
}  // namespace engine
