/*
 * Loads the save settings and handles the save folder's textures and clean-up. The settings are
 * read through _settings on first use, and the folder and the key both come from them, so broken
 * settings surface at whichever call needs them first.
 */
#include "gamesaver/GameSaverBase.h"

#include "engine/render/Bitmap.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "gamesaver/JsonSaver.h"

namespace Calvir::GameSaver {
namespace {

namespace fs = std::filesystem;

/// Broken settings stop the start: with another key, a sound save would pass for unreadable and be set aside.
GameSaverSettings LoadSettings() {
    const fs::path path = JsonSaver::PathOf(engine::Application->resourceFolder, "GameSaverSettings");
    const auto text = engine::files::ReadInstalled(path);
    // A missing resource is no error and gives the defaults; only one that is there but does not
    // parse throws.
    if (!text) return {};
    try {
        return FromJson<GameSaverSettings>(*text);
    } catch (const nlohmann::json::exception& error) {
        throw engine::files::InstallError(path, fmt::format("it does not parse: {}", error.what()));
    }
}

fs::path TexturePath(const std::string& name) {
    return GameSaverBase::Settings().SavesFullDirectory() / (name + ".png");
}

}  // namespace

constinit engine::RunLocal<GameSaverSettings> GameSaverBase::_settings{[] { return LoadSettings(); }};

int GameSaverBase::GetEncryptionKeyWithCurrentSettings() {
    const GameSaverSettings& settings = Settings();
    const bool isDevelopment = engine::Application->isDevelopmentBuild || engine::Application->isEditor;
    // Development builds and the editor share one switch, release builds have the other.
    return (isDevelopment ? settings._encryptInDevBuilds : settings._encryptInRelease) ? settings._encryptionKey : 0;
}

void GameSaverBase::SaveTexture(const engine::Bitmap& texture, const std::string& name) {
    engine::files::Write(TexturePath(name), texture.ToPng());
}

std::optional<engine::Bitmap> GameSaverBase::LoadTexture(const std::string& name) {
    const auto bytes = engine::files::Read(TexturePath(name));
    return bytes ? engine::Bitmap::FromPng(*bytes) : std::nullopt;
}

void GameSaverBase::DeleteSaves() {
    const fs::path directory = Settings().SavesFullDirectory();
    // Iterating over a folder that does not exist would throw, and there is nothing to delete
    // before the first save.
    if (!fs::exists(directory)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (!entry.is_directory()) fs::remove(entry);
    }
}

void GameSaverBase::DeleteAllSaves() {
    DeleteSaves();
    // Raised after the files are gone, so a listener that reads the folder again does not find
    // them.
    OnSavesDeleted->Raise();
}

}  // namespace Calvir::GameSaver
