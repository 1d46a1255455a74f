#pragma once

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"

namespace game {

class CloudPack;
class GlobalMapCityView;
class Port;
class PortZone;

/// Makes the ports' labels on the map. The map's culling masks choose between its two canvases.
class GlobalMapCitiesManager : public engine::Component {
public:
    static inline engine::Singleton<GlobalMapCitiesManager> Instance;

    // Designer data
    engine::Ref<engine::SceneObject> nearCanvas, farCanvas;
    engine::Template<GlobalMapCityView> cityTemplate;

    void SetCity(engine::Ref<CloudPack> cloud, const Port& port, const std::vector<engine::Ref<PortZone>>& zones,
                 bool useRightFarPanel, engine::Vec3 position, engine::Quat rotation);

private:
    void Created() override { Instance.Claim(*this); }
};

/// Asks for the label of the port above it, at its own place.
class GlobalMapCityProvider : public engine::Component {
public:
    // Designer data
    bool useRightFarPanel = false;

private:
    void Created() override;
    void Started() override;
    engine::Routine AskForLabel();

    engine::Ref<CloudPack> cloud;
    engine::Ref<Port> port;
    std::vector<engine::Ref<PortZone>> zones;
};

}  // namespace game
