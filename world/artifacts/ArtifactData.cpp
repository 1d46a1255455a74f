/*
 * Keeps each artifact's state as a text in its save record and finds artifacts by id or state.
 * Every read of a state goes through CheckOldSave, which carries the old flags over once, and so
 * may itself change the state and raise onStateChanged. The container's searches by state read the
 * artifacts in turn, with the same effects.
 */
#include "world/artifacts/ArtifactData.h"

#include <array>

#include "core/save/GameSaver.h"

namespace game {

using namespace engine;

namespace {

// Indexed by ArtifactState, so the order must follow the enum: Ship is 1 in both. The texts are
// stored in saves; after a renaming, State() would no longer know the old text and would reset it
// to None.
constexpr std::array<std::string_view, 3> STATE_NAMES{"None", "Ship", "Complete"};

std::string_view NameOf(ArtifactState state) {
    return STATE_NAMES[std::size_t(state)];
}

bool IsOldFlagSet(int index) {
    // A negative index becomes a huge unsigned number, fails the size check and counts as not set.
    const auto& flags = GameSaver::Save().SpecialsSave;
    return std::size_t(index) < flags.size() && flags[std::size_t(index)];
}

}  // namespace

ArtifactSaveData& ArtifactData::SaveData() {
    if (saveData) return *saveData;
    auto& records = GameSaver::Save().ArtifactsData;
    // The pointer is kept for later calls, so the record must stay at its address.
    saveData = records.Find(id);
    if (!saveData) {
        saveData = &records.FindOrAdd({id});
        GameSaver::SaveChanged();
    }
    return *saveData;
}

ArtifactState ArtifactData::State() {
    CheckOldSave();
    const auto name = std::ranges::find(STATE_NAMES, SaveData().State);
    if (name != STATE_NAMES.end()) return ArtifactState(name - STATE_NAMES.begin());

    SaveData().State = NameOf(ArtifactState::None);
    GameSaver::SaveChanged();
    return ArtifactState::None;
}

void ArtifactData::SetState(ArtifactState state) {
    SaveData().State = NameOf(state);
    GameSaver::SaveChanged();
    // Raised even when the state is the same as before.
    onStateChanged.Raise(State());
}

void ArtifactData::DebugState() {
    Log::Info("Container id = {0}, state = {1}", id, NameOf(State()));
}

void ArtifactData::CheckOldSave() {
    // Marked first, since writing the state reads it back.
    const bool wasLoaded = std::exchange(SaveData().OldSaveWasLoaded, true);
    // Start flag alone gives Ship, both flags give Complete. Without the start flag the state is
    // left as it is, whatever the end flag says.
    if (useOldSave && !wasLoaded && IsOldFlagSet(startPointId))
        SetState(IsOldFlagSet(endPointId) ? ArtifactState::Complete : ArtifactState::Ship);
    GameSaver::SaveChanged();
}

ArtifactData* ArtifactsContainer::GetArtifactDataById(std::string_view id) const {
    const auto found = std::ranges::find(artifactsData, id, &ArtifactData::id);
    return found == artifactsData.end() ? nullptr : found->get();
}

ArtifactData* ArtifactsContainer::GetArtifactDataByState(ArtifactState state) const {
    // Stops at the first match, so list order decides between several artifacts in the same state.
    const auto found = std::ranges::find(artifactsData, state, &ArtifactData::State);
    return found == artifactsData.end() ? nullptr : found->get();
}

int ArtifactsContainer::GetArtifactsCountByState(ArtifactState state) const {
    return int(std::ranges::count(artifactsData, state, &ArtifactData::State));
}

void ArtifactsContainer::SetAllArtifacts(ArtifactState state) const {
    for (const auto& artifact : artifactsData) artifact->SetState(state);
}

void ArtifactsContainer::DebugStateAllArtifact() const {
    for (const auto& artifact : artifactsData) artifact->DebugState();
}

}  // namespace game
