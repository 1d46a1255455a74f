#pragma once

#include <map>
#include <optional>

#include "engine/system/Application.h"
#include "engine/system/Persistence.h"
#include "gamesaver/GameSaverGeneric.h"
#include "gamesaver/JsonSaver.h"

namespace Calvir::GameSaver {

/// Where one record is kept: its file, or in the editor the asset that stands in for it.
template <class T>
class RecordStore {
public:
    static RecordStore OfSave() {
        const GameSaverSettings& settings = GameSaverBase::Settings();
        return {settings.SaveName(), settings._saveOverride.get()};
    }
    static RecordStore OfProfile(const std::string& name) {
        return {GameSaverBase::GetProfileFileName(name), GameSaverBase::Settings().TryGetProfileOverride<T>(name)};
    }

    /// A record that is not there yet is made and written at once.
    void Load(std::optional<T>& record) const {
        record = Read();
        if (!record) {
            record.emplace();
            Write(record);
        } else if constexpr (HAS_RECEIVER) {
            record->OnAfterDeserialize();
        }
    }

    void Write(std::optional<T>& record) const {
        if constexpr (HAS_RECEIVER) {
            if (record) record->OnBeforeSerialize();
        }
        if (!_override) return JsonSaver::SaveToJson(record, PrepareSaver(), _fileName);
        if (auto* asset = TypedOverride()) asset->SaveObject() = record;
        _override->SetDirty();
    }

private:
    static constexpr bool HAS_RECEIVER = std::derived_from<T, ISaveLoadReciever>;

    RecordStore(std::string fileName, ScriptableSaveDataBase* editorOverride)
        : _fileName(std::move(fileName)), _override(engine::Application->isEditor ? editorOverride : nullptr) {}

    std::optional<T> Read() const {
        if (!_override) return JsonSaver::LoadJson<T>(PrepareSaver(), _fileName);
        return TypedOverride() ? TypedOverride()->SaveObject() : std::nullopt;
    }

    /// Hands the saver the key in force, and gives the folder to use it in.
    static std::filesystem::path PrepareSaver() {
        *JsonSaver::EncryptionKey = GameSaverBase::GetEncryptionKeyWithCurrentSettings();
        return GameSaverBase::Settings().SavesFullDirectory();
    }

    auto* TypedOverride() const { return dynamic_cast<ScriptableSaveDataGeneric<T>*>(_override); }

    std::string _fileName;
    ScriptableSaveDataBase* _override;
};

template <class TSave, class TProfile>
struct GameSaverGeneric<TSave, TProfile>::Records {
    Records() {
        OnSavesDeleted->Add(&SavesDeleted);
        engine::Persistence::AddWriter(&WriteIfChanged);
    }

    std::optional<TSave> s_save;
    /// Changed since the last write.
    bool s_isChanged = false;
    std::map<std::string, std::optional<TProfile>> s_profiles;
};

template <class TSave, class TProfile>
auto GameSaverGeneric<TSave, TProfile>::Cached() -> Records& {
    static engine::RunLocal<Records> records;
    return *records;
}

template <class TSave, class TProfile>
TSave& GameSaverGeneric<TSave, TProfile>::Save() {
    std::optional<TSave>& save = Cached().s_save;
    if (!save) {
        OnBeforeLoadSave->Raise();
        RecordStore<TSave>::OfSave().Load(save);
        OnLoadedSave->Raise();
    }
    return save.value();
}

template <class TSave, class TProfile>
void GameSaverGeneric<TSave, TProfile>::SaveChanged() {
    // Writing a record that was never read would empty its file.
    Save();
    Cached().s_isChanged = true;
}

template <class TSave, class TProfile>
void GameSaverGeneric<TSave, TProfile>::WriteIfChanged() {
    if (Cached().s_isChanged) WriteSave();
}

template <class TSave, class TProfile>
void GameSaverGeneric<TSave, TProfile>::WriteSave() {
    OnBeforeSavingSave->Raise();
    // What the listeners fill in goes into this very write.
    Cached().s_isChanged = false;
    RecordStore<TSave>::OfSave().Write(Cached().s_save);
    OnSavedSave->Raise();
}

template <class TSave, class TProfile>
TProfile& GameSaverGeneric<TSave, TProfile>::GetProfile(const std::string& name) {
    std::optional<TProfile>& profile = Cached().s_profiles[name];
    if (!profile) {
        OnBeforeLoadProfile->Raise(name);
        RecordStore<TProfile>::OfProfile(name).Load(profile);
        OnLoadedProfile->Raise(name);
    }
    return profile.value();
}

template <class TSave, class TProfile>
void GameSaverGeneric<TSave, TProfile>::SaveProfile(const std::string& name) {
    GetProfile(name);
    WriteProfile(name);
}

template <class TSave, class TProfile>
void GameSaverGeneric<TSave, TProfile>::WriteProfile(const std::string& name) {
    OnBeforeSavingProfile->Raise(name);
    RecordStore<TProfile>::OfProfile(name).Write(Cached().s_profiles[name]);
    OnSavedProfile->Raise(name);
}

template <class TSave, class TProfile>
void GameSaverGeneric<TSave, TProfile>::SavesDeleted() {
    Cached().s_save.reset();
    for (auto& [name, profile] : Cached().s_profiles) {
        profile.reset();
        SaveProfile(name);
    }
    // Read again, a file that is gone gives a new record, which is written at once.
    SaveChanged();
}

}  // namespace Calvir::GameSaver
