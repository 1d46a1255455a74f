#pragma once

#include "content/ports/Buildings.h"
#include "content/ports/PortLayout.h"

namespace content {

/// Draws one port. Everything that varies comes from its name, so it looks the same in every run and like no other.
/// Each function adds a child to `parent`, which is in the port's own space.
class PortLooks {
public:
    explicit PortLooks(const PortRow& row);

    /// The bare quay, which is there before the port is built.
    engine::SceneObject& AddQuay(engine::SceneObject& parent) const;
    /// Cranes, sheds, yards and the landmark.
    engine::SceneObject& AddHarbour(engine::SceneObject& parent);
    engine::SceneObject& AddOffice(engine::SceneObject& parent) const;
    /// The houses that come with a level.
    engine::SceneObject& AddQuarter(engine::SceneObject& parent, int level);
    /// What a city has at a level: at first low houses, which give way to ever higher towers.
    engine::SceneObject& AddCityQuarter(engine::SceneObject& parent, int level);
    /// Its children are the fence, the scaffolding and the rest of a building site.
    engine::SceneObject& AddSiteDecor(engine::SceneObject& parent);

private:
    void FindLots();
    void SetDowntownAside();
    engine::Color CranePaint() const;

    const PortRow& _row;
    PortLayout _layout;
    const buildings::Style& _style;
    engine::Rng _rng;
    float _groundHeight = 0;
    /// The ground that can be built on, in the order in which it is.
    std::vector<engine::Vec2> _townLots, _cityLots;
};

}  // namespace content
