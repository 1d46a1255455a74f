#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/RunLocal.h"
#include "gamesaver/GameSaverSettings.h"

namespace engine {
struct Bitmap;
}

namespace Calvir::GameSaver {

/// The part of the save service that is the same for every kind of record.
class GameSaverBase {
public:
    static inline engine::RunLocal<engine::Event<>> OnSavesDeleted;

    /// From the settings resource, or the defaults when there is none. Read on first use, which throws an
    /// engine::files::InstallError when the resource is there but cannot be read, or makes no sense.
    static GameSaverSettings& Settings() { return *_settings; }
    static std::string GetProfileFileName(const std::string& name) { return Settings()._profilePrefix + name; }
    /// 0 when this kind of build writes plain text.
    static int GetEncryptionKeyWithCurrentSettings();

    /// As a PNG file in the save folder, never scrambled.
    static void SaveTexture(const engine::Bitmap& texture, const std::string& name);
    static std::optional<engine::Bitmap> LoadTexture(const std::string& name);

    /// Deletes the files in the save folder, but not its sub-folders.
    static void DeleteSaves();
    /// Also makes the service forget what it holds in memory.
    static void DeleteAllSaves();

private:
    static engine::RunLocal<GameSaverSettings> _settings;
};

}  // namespace Calvir::GameSaver
