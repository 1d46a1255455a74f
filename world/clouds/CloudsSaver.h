#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class CloudPack;
struct CloudData;

/// Restores the clouds of one world part and keeps their records: an unlock at once, and a partial payment, with the
/// coins in the air, whenever the save is written.
class CloudsSaver : public engine::Component {
public:
    /// Of the object that carries a world part's saver.
    static constexpr const char* OBJECT_NAME = "[CLOUDS]";

    // Designer data
    std::vector<engine::Ref<CloudPack>> _clouds;

    engine::Event<> OnInitilized;

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<engine::Ref<CloudPack>>& WorldClouds() const { return _clouds; }

    void SaveClouds();
    void OnCloudUnlocked(CloudPack& cloud);

    /// The cloud's record in the save. One that is missing is appended, but not yet written.
    static CloudData& RecordOf(const CloudPack& cloud);

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void FillIn();
    engine::Routine LandWhatWasInTheAir();
    static void Restore(CloudPack& cloud);
    void ListenIfLocked(CloudPack& cloud);

    bool _isInitialized = false;
};

}  // namespace game
