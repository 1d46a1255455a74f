/*
 * Reads the command line, starts an engine on a data folder and feeds a script to it from a file
 * or standard input. Options carries the choices from Describe to Drive. A standard exception from
 * either ends in main, as one line on standard error and exit code 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/platform/Desktop.h"
#include "tests/pilot/program/Commands.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace engine;

struct Options {
    std::string dataFolder;
    std::uint64_t seed = EngineOptions().seed;
    double now = EngineOptions().now.time_since_epoch().count();
    std::string size = "540x1080";
    std::string language = "en";
    std::string script;
};

void Describe(CLI::App& commandLine, Options& options) {
    // Has to come before the options, which take over these settings as they are added; it makes
    // the help show their defaults.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--data-dir", options.dataFolder, "Where the save is kept; without it, nothing is kept")
        ->type_name("DIR");
    commandLine.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
    commandLine.add_option("--now", options.now, "The wall clock at the start")
        ->type_name("UNIX_SECONDS")
        ->check(CLI::Range(0., 1e11));
    commandLine.add_option("--size", options.size, "The screen's size")->type_name("WxH")->check(desktop::CheckSize);
    commandLine.add_option("--language", options.language, "The system's language")->type_name("CODE");
    commandLine.add_option("SCRIPT", options.script, "Commands, one a line; without it, standard input")
        ->check(CLI::ExistingFile);
    commandLine.footer(
        "Commands: wait SECONDS, stick X Y, release, sail NAME, sail X Z, tap NAME, drag DX DY, pinch PIXELS,\n"
        "away SECONDS, play [SECONDS], shot FILE, report, census, kill");
}

void Drive(const Options& options) {
    std::ifstream file(options.script);
    // An empty name leaves the stream failed as well, so only a script that was named is an error.
    if (!options.script.empty() && !file) throw pilot::Failure("cannot read {}", options.script);

    // Declared first and so destroyed last: the lock and the engine use the folder until they are
    // gone.
    std::optional<test::TemporaryFolder> scratch;
    const auto dataFolder =
        options.dataFolder.empty() ? scratch.emplace().Path() : std::filesystem::absolute(options.dataFolder);
    const desktop::FolderLock lock(dataFolder);
    // ParseSize can be dereferenced because CheckSize has run on a given size during parsing.
    Engine engine({.application = {.dataFolder = dataFolder, .language = desktop::LanguageCode(options.language)},
                   .screenSize = *desktop::ParseSize(options.size),
                   .seed = options.seed,
                   .now = WallTime(std::chrono::duration<double>(options.now))});
    pilot::Driver driver(engine);
    pilot::RunScript(options.script.empty() ? std::cin : file, driver);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Drives Tidehaul as a player would, on a simulated clock", "pilot");
    Options options;
    Describe(commandLine, options);
    // On bad options or a call for help this returns from main with the library's exit code, and
    // Drive is not reached.
    CLI11_PARSE(commandLine, argc, argv);
    Drive(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pilot: " << error.what() << '\n';
    return 1;
}
