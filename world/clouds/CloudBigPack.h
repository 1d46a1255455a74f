#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class CloudPack;

/// Makes the clouds at and below its object payable one after another, in hierarchy order.
class CloudBigPack : public engine::Component {
public:
    void OnUnlocked(CloudPack& pack);

private:
    void Created() override;

    std::vector<engine::Ref<CloudPack>> _packs;
};

}  // namespace game
