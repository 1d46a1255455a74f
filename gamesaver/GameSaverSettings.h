#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamesaver/SavedFields.h"

namespace Calvir::GameSaver {

/// An asset that stands in for a save file in the editor.
class ScriptableSaveDataBase {
public:
    virtual ~ScriptableSaveDataBase() = default;

    void SetDirty();
    bool IsDirty() const { return _isDirty; }

private:
    bool _isDirty = false;
};

template <class T>
class ScriptableSaveDataGeneric : public ScriptableSaveDataBase {
public:
    std::optional<T>& SaveObject() { return _saveObject; }

private:
    std::optional<T> _saveObject;
};

/// Where and how the save files are written.
struct GameSaverSettings {
    struct ProfileOverride {
        std::string Name;
        std::shared_ptr<ScriptableSaveDataBase> Profile;
    };

    std::string _saveName = "SData";
    std::string _profilePrefix = "Profile_";
    std::string _defaultProfileName = "Default";
    std::string _savesRelativeDirectory = "Prog";
    std::shared_ptr<ScriptableSaveDataBase> _saveOverride;
    std::vector<ProfileOverride> _profileOverrides;
    bool _encryptInDevBuilds = false;
    bool _encryptInRelease = true;
    /// Keeps a save from being edited by hand, no more. 0 writes plain text.
    int _encryptionKey = DefaultEncryptionKey();

    SAVED_FIELDS(_saveName, _profilePrefix, _defaultProfileName, _savesRelativeDirectory, _encryptInDevBuilds,
                 _encryptInRelease, _encryptionKey)

    static int DefaultEncryptionKey();

    const std::string& SaveName() const { return _saveName; }
    void SetSaveName(std::string name) { _saveName = std::move(name); }
    const std::string& SavesRelativeDirectory() const { return _savesRelativeDirectory; }
    void SetSavesRelativeDirectory(std::string directory) { _savesRelativeDirectory = std::move(directory); }
    std::filesystem::path SavesFullDirectory() const;
    std::filesystem::path SavePath() const;

    /// The first override of that name that holds a T, or null.
    template <class T>
    ScriptableSaveDataGeneric<T>* TryGetProfileOverride(const std::string& name) const {
        for (const ProfileOverride& entry : _profileOverrides) {
            auto* asset = dynamic_cast<ScriptableSaveDataGeneric<T>*>(entry.Profile.get());
            if (asset && entry.Name == name) return asset;
        }
        return nullptr;
    }
};

}  // namespace Calvir::GameSaver
