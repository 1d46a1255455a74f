/*
 * Builds the scene objects behind a cloud's opening: the registry, the dissolve and the burst. The
 * dissolve and the burst are each put together on a child object and then handed to an effect
 * component on the parent.
 */
#include "content/Palette.h"
#include "content/clouds/CloudRenderer.h"
#include "content/clouds/Clouds.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "presentation/tweens/ScaleTweens.h"
#include "world/clouds/CloudEffects.h"
#include "world/clouds/GlobalCloudsList.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

void AddDissolve(SceneObject& object) {
    SceneObject& puffs = object.AddChild("Puffs");
    auto& effect = object.Add<CloudDisolveEffect>();
    effect._visualRoot = puffs;
    effect._shapeController = puffs.Add<CloudRenderer>();

    auto& swell = puffs.Add<ChangeScaleTween>();
    swell._duration = 0.7f;
    swell._easeType = Ease::OutBack;
    swell._targetScale = {1.02f, 1.2f, 1.02f};
    swell.OnStart.Add(Sounding(sounds::CloudWhoosh()));
    effect._visualRootScaleTween = swell;

    auto& melt = puffs.Add<CloudDisolveAnimation>();
    melt._disolveTime = 2.4f;
    // The renderer lets its furthest puffs begin to pop as late as (0.94 + 0.06) * 0.72 = 0.72, so
    // the value has to run on to 1 for them to finish.
    melt._endValue = 1;
    // Only the child goes inactive; the object that holds the effect stays as it is.
    melt.OnCompleted.Add(&puffs, [&puffs] { puffs.SetActive(false); });
    effect._disolveAnimation = melt;
}

void AddBurst(SceneObject& object) {
    SceneObject& place = object.AddChild("Burst");
    ParticleSystem& billows = AddPuff(place, 130);
    // A copy, since the ambient power set next would otherwise change the shared lit material.
    billows.material = std::make_shared<Material>(*Material::Lit());
    billows.material->SetFloat("_AmbientPower", 0.16f);
    billows.burst = 20;
    billows.speed = {300, 800};
    billows.birthExtents = {50, 20, 50};
    billows.layers = {AddSparkle(place, 260, palette::GOLD), AddConfetti(place, 200)};
    object.Add<CloudExplosionEffect>()._explosioneffect = billows;
}

}  // namespace

void AddCloudServices(SceneObject& scene) {
    scene.AddChild("Cloud registry").Add<GlobalCloudsList>();
    AddDissolve(scene.AddChild("Cloud dissolve"));
    AddBurst(scene.AddChild("Cloud explosion"));
}

}  // namespace content
