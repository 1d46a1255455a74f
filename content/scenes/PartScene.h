#pragma once

#include <map>
#include <string>

#include "content/tables/Site.h"
#include "engine/scene/SceneObject.h"

namespace game {
class CloudPack;
}

namespace content {

struct PartRow;

/// A world part's scene while it is being built.
struct PartScene {
    const PartRow& row;
    engine::SceneObject& root;
    /// What is hidden while the ship is on the other continent.
    engine::SceneObject& contents;
    /// By name. What is added straight to a cloud's object is seen even while the cloud is closed.
    std::map<std::string, engine::Ref<game::CloudPack>> clouds;
    /// For each cloud, by name, the parent of what stands under it.
    std::map<std::string, engine::Ref<engine::SceneObject>> underCloud;

    /// An object with the site's name and pose, below its cloud if it has one.
    engine::SceneObject& Place(const Site& site) const;
};

}  // namespace content
