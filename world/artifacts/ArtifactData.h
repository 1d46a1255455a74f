#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace game {

class MoveableObject;
struct ArtifactSaveData;

enum class ArtifactState { None, Ship, Complete };

/// One fetch errand, and the way to its saved state. Reading the state asks for a save: never do so each frame.
class ArtifactData {
public:
    // Designer data
    std::string id;
    engine::Sprite icon;
    /// What is put back on the ship after a restart.
    engine::Template<MoveableObject> objectTemplate;
    /// Earlier versions kept the errand as two of the one-shot object flags.
    bool useOldSave = false;
    int startPointId = 0;
    int endPointId = 0;

    engine::Event<ArtifactState> onStateChanged;

    const std::string& Id() const { return id; }
    const engine::Sprite& Icon() const { return icon; }
    bool UseOldSave() const { return useOldSave; }
    ArtifactSaveData& SaveData();

    ArtifactState State();
    void SetState(ArtifactState state);
    void SetNoneState() { SetState(ArtifactState::None); }
    void SetShipState() { SetState(ArtifactState::Ship); }
    void SetCompleteState() { SetState(ArtifactState::Complete); }
    void DebugState();

private:
    void CheckOldSave();

    ArtifactSaveData* saveData = nullptr;
};

/// Every artifact of the game, in a fixed order. The list never changes; the artifacts' states do.
class ArtifactsContainer {
public:
    // Designer data
    std::vector<std::shared_ptr<ArtifactData>> artifactsData;

    const std::vector<std::shared_ptr<ArtifactData>>& Artifacts() const { return artifactsData; }
    /// Null when there is none.
    ArtifactData* GetArtifactDataById(std::string_view id) const;
    ArtifactData* GetArtifactDataByState(ArtifactState state) const;
    int GetArtifactsCountByState(ArtifactState state) const;

    void SetAllArtifacts(ArtifactState state) const;
    void SetAllToNone() const { SetAllArtifacts(ArtifactState::None); }
    void SetAllToComplete() const { SetAllArtifacts(ArtifactState::Complete); }
    void DebugStateAllArtifact() const;
};

}  // namespace game
