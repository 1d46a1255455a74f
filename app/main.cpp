/*
 * Reads the command line, builds the game around a desktop window and runs it until the main loop
 * returns. Describe binds the options to the fields of Options, and Play uses them to open the
 * window, lock the data folder, make the engine, boot the content and enter the loop. A standard
 * exception from any of these steps ends in main's handler.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "content/Game.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Sprite.h"
#include "engine/system/Files.h"
#include "gamesaver/GameSaverBase.h"

namespace {

using namespace engine;

struct Options {
    std::string dataFolder;
    std::string size;
    std::string language;
};

void Describe(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", "Tidehaul " + ApplicationInfo::BuiltVersion());
    // The checks run while parsing, on given values only. An option left out keeps its empty
    // string.
    commandLine.add_option("--data-dir", options.dataFolder, "Where the save is kept")
        ->type_name("DIR")
        ->check(desktop::CheckFolder);
    commandLine.add_option("--size", options.size, "The window's size, such as 540x1080")
        ->type_name("WxH")
        ->check(desktop::CheckSize);
    commandLine.add_option("--language", options.language, "The consent dialog's language, such as de")
        ->type_name("CODE");
}

void Play(const Options& options) {
    files::SetStopNotice([](const std::string& reason) { desktop::ShowError("Tidehaul has to stop", reason); });
    Window window({.title = "Tidehaul", .size = desktop::ParseSize(options.size)});
    const auto dataFolder =
        options.dataFolder.empty() ? desktop::DataFolder("Tidehaul") : std::filesystem::absolute(options.dataFolder);
    // Declared before the engine, so it is destroyed after it: the folder stays locked until the
    // engine is gone.
    const desktop::FolderLock lock(dataFolder);

    Engine engine({.application = {.dataFolder = dataFolder,
                                   .language = options.language.empty() ? desktop::Language()
                                                                        : desktop::LanguageCode(options.language),
                                   .openUrl = desktop::OpenUrl},
                   .screenSize = window.Picture().Size(),
                   .seed = std::random_device()(),
                   .now = desktop::Now()});
    content::Boot();
    // The save has a folder of its own, and one that cannot be written would lose the whole session unseen.
    desktop::CheckWritable(Calvir::GameSaver::GameSaverBase::Settings().SavesFullDirectory());
    if (auto icon = Sprite{"logo"}.Picture(128)) window.SetIcon(std::move(*icon));
    MainLoop(engine, window).Run();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Tidehaul, a cargo-ship trading game", "tidehaul");
    Options options;
    Describe(commandLine, options);
    // Returns from main on a parse error, and also for --help and --version, so Play is not
    // reached then.
    CLI11_PARSE(commandLine, argc, argv);
    Play(options);
    return 0;
} catch (const std::exception& error) {
    // By now Play's locals are destroyed, so the dialog comes after the window, the engine and the
    // lock are gone.
    std::fprintf(stderr, "tidehaul: %s\n", error.what());
    // Started from a desktop's menu, there is nobody to read standard error.
    desktop::ShowError("Tidehaul cannot start", error.what());
    return 1;
}
