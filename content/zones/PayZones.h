#pragma once

#include "content/zones/Prices.h"
#include "content/zones/Zones.h"
#include "core/buildables/BuildableObject.h"
#include "core/levels/UpgradableObjectVFX.h"
#include "core/loaders/MultipleResourcesLoader.h"
#include "core/save/UniqueObjectID.h"

/// The zones in which a price of several lines is paid: for a building, a level, or anything else.
namespace content {

/// No cargo has this colour, so a pay zone is never taken for a trade zone.
inline constexpr engine::Color PAY_ZONE_COLOR = engine::Rgb(0xFFFFFF, 0.3f);

struct PayPlace {
    /// The positions are in its space.
    engine::SceneObject& parent;
    engine::Vec3 zone;
    /// Where the payment lands.
    engine::Vec3 delivery;
    engine::Vec3 panel = delivery + engine::UP * 14.f;
};

/// The id on the object, which is added, as the object's name, if it has none.
game::UniqueObjectID& IdOf(engine::SceneObject& object);
/// The shared bounce, with its tween. Keep other scale tweens off that object.
game::BounceEffect& AddBounce(engine::SceneObject& object);

/// A zone with an icon, and its loader. What is delivered vanishes, so there is always room for more.
game::MultipleResourcesLoader& AddPayZone(const PayPlace& place, std::string name, std::string icon,
                                          engine::Color color);

/// Makes `owner`, which has an UnlockableBuildableObject, wait to be built: a zone named "<owner> site" and its panel.
/// The children of `decor` (fence, scaffolding) bounce while it is paid for and vanish once it is built.
game::BuildableObject& AddBuildingSite(engine::SceneObject& owner, const PayPlace& place, const PriceRow& price,
                                       engine::SceneObject& decor);

/// Gives an upgradable its id, a zone named "<its object> level", the panel, and the cheer at a new level.
void AddLevelZone(game::UpgradableObject& upgradable, const PayPlace& place, std::string icon = "level-up",
                  engine::Color color = PAY_ZONE_COLOR);
/// Makes a model bounce at every payment, and grow by that share with every level. It also scales the model's
/// parent, which must hold nothing else.
game::UpgradableObjectVFX& AddLevelGrowth(game::UpgradableObject& upgradable, engine::SceneObject& model, float growth);

}  // namespace content
