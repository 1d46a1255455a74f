/*
 * Resolves where save files live under the application's data folder, and lets an override asset
 * be marked dirty only in the editor.
 */
#include "gamesaver/GameSaverSettings.h"

#include "engine/system/Application.h"
#include "gamesaver/JsonSaver.h"

namespace Calvir::GameSaver {

void ScriptableSaveDataBase::SetDirty() {
    if (engine::Application->isEditor) _isDirty = true;
}

int GameSaverSettings::DefaultEncryptionKey() {
    return TIDEHAUL_SAVE_KEY;
}

std::filesystem::path GameSaverSettings::SavesFullDirectory() const {
    // An absolute _savesRelativeDirectory would replace the data folder here instead of extending
    // it.
    return engine::Application->dataFolder / _savesRelativeDirectory;
}

std::filesystem::path GameSaverSettings::SavePath() const {
    return JsonSaver::PathOf(SavesFullDirectory(), _saveName);
}

}  // namespace Calvir::GameSaver
