#pragma once

#include <string>

#include "gamesaver/GameSaverBase.h"

namespace Calvir::GameSaver {

/// Keeps one root record and any number of named profiles in memory, each read from its file on first use.
/// Main thread only. The bodies are in GameSaverGenericImpl.h, for the one file that instantiates the service.
template <class TSave, class TProfile>
class GameSaverGeneric : public GameSaverBase {
public:
    using SaveEvent = engine::RunLocal<engine::Event<>>;
    using ProfileEvent = engine::RunLocal<engine::Event<const std::string&>>;

    static inline SaveEvent OnBeforeSavingSave, OnSavedSave, OnBeforeLoadSave, OnLoadedSave;
    static inline ProfileEvent OnBeforeLoadProfile, OnLoadedProfile, OnBeforeSavingProfile, OnSavedProfile;

    /// The live root record. Change it in place, then call SaveChanged.
    static TSave& Save();
    /// Has the record written at the end of this frame, or at the orderly stop if that comes first. Whoever keeps a
    /// part of it that changes often may instead fill that part in when `OnBeforeSavingSave` is raised.
    static void SaveChanged();

    static TProfile& GetProfile(const std::string& name);
    static void SaveProfile(const std::string& name);

private:
    struct Records;

    static Records& Cached();
    static void WriteIfChanged();
    static void WriteSave();
    static void WriteProfile(const std::string& name);
    static void SavesDeleted();
};

}  // namespace Calvir::GameSaver
