/*
 * Carries out a script that drives the game. RunScript splits a line into a name and the rest, Run
 * looks the name up in two tables, and Arguments reads the rest as the command asks for it.
 * Answers leave as single lines of JSON on standard output, to which Play also writes its
 * timeline. An exception from a command reaches RunScript, which adds the line to the message and
 * ends the script.
 */
#include "tests/pilot/program/Commands.h"

#include <csignal>
#include <iostream>
#include <sstream>

#include "core/cargo/ContainersManager.h"
#include "core/save/GameSaver.h"
#include "engine/platform/Graphics.h"
#include "engine/scene/Stage.h"
#include "gamesaver/RecordJson.h"
#include "tests/pilot/driver/Sight.h"
#include "tests/pilot/player/Player.h"

namespace pilot {

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

constexpr double LONGEST_WAIT = 1e7;

/// The rest of a command's line.
class Arguments {
public:
    explicit Arguments(std::string text) : _text(std::move(text)) {}

    bool IsEmpty() const { return _text.empty(); }

    /// May hold blanks, and may be in double quotes.
    std::string Name() const {
        if (IsEmpty()) throw Failure("expected a name");
        // A lone quote both starts and ends the text, so the length is checked: it stays a name,
        // while two quotes give an empty one.
        const bool isQuoted = _text.size() > 1 && _text.starts_with('"') && _text.ends_with('"');
        return isQuoted ? _text.substr(1, _text.size() - 2) : _text;
    }
    float Number() const { return Required(Numbers<1>(), "a number")[0]; }
    double Seconds(double longest = LONGEST_WAIT) const {
        const double seconds = Number();
        if (seconds < 0 || seconds > longest) throw Failure("expected from 0 to {} seconds", longest);
        return seconds;
    }
    // Lets sail tell a place from a name: 3 4 is a point, but 3 4 5 is taken as a name.
    bool IsPoint() const { return Numbers<2>().has_value(); }
    Vec2 Point() const {
        const auto [x, y] = Required(Numbers<2>(), "two numbers");
        return {x, y};
    }

private:
    template <std::size_t COUNT>
    std::optional<std::array<float, COUNT>> Numbers() const {
        std::istringstream words(_text);
        std::array<float, COUNT> numbers{};
        for (float& number : numbers) words >> number;
        // The end must be reached with the last number, so 5x is refused. Even a trailing blank
        // would be, so RunScript has to trim the line first.
        return words && words.eof() ? std::optional(numbers) : std::nullopt;
    }

    template <class T>
    static T Required(const std::optional<T>& value, std::string_view what) {
        if (!value) throw Failure("expected {}", what);
        return *value;
    }

    std::string _text;
};

void Print(const Json& answer) {
    // Invalid UTF-8 is replaced, as dump would throw on it otherwise. The flush lets a waiting
    // reader see the answer at once and gets it out before a kill.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

// The save is parsed so that it nests as an object and not as a quoted string. The flat place's y
// is the world's z.
void Report() {
    Print({{"x", PlaceOf(Ship()).x},
           {"z", PlaceOf(Ship()).y},
           {"coins", Coins()},
           {"crystals", Crystals()},
           {"cargo", Ship().ContainerManager().ContainersTotalCount()},
           {"texts", VisibleTexts()},
           {"save", Json::parse(Calvir::GameSaver::ToJson(game::GameSaver::Save()))}});
}

void PlayAndSumUp(Driver& driver, std::optional<double> seconds) {
    const Voyage voyage = Play(driver, seconds, std::cout);
    const auto tenths = [](std::optional<double> time) { return time ? Json(std::round(*time * 10) / 10) : Json(); };
    Print({{"finished", voyage.finished},
           {"seconds", tenths(voyage.seconds)},
           {"firstSale", tenths(voyage.firstSale)},
           {"firstCloud", tenths(voyage.firstCloud)},
           {"firstUpgrade", tenths(voyage.firstUpgrade)},
           {"longestWait", tenths(voyage.longestWait)},
           {"clouds", voyage.clouds},
           {"cloudsOpen", voyage.cloudsOpen},
           {"ports", voyage.ports},
           {"errors", voyage.errors}});
    // Checked after printing, so the summary is out even when the script fails. A play that was
    // given a time may end unfinished.
    if (!seconds && !voyage.finished) throw Failure("the player has come to a dead end");
}

void Shoot(Driver& driver, const std::string& file) {
    const DrawStats stats = driver.Shot(file);
    Log::Info("{}: {} triangles in {} draw calls", file, stats.triangles, stats.drawCalls);
}

void Run(const std::string& name, const Arguments& arguments, Driver& driver) {
    const std::map<std::string, std::function<void()>> withArguments{
        {"wait", [&] { driver.Wait(arguments.Seconds()); }},
        {"stick", [&] { driver.Stick(arguments.Point()); }},
        {"sail", [&] { arguments.IsPoint() ? driver.Sail(arguments.Point()) : driver.Sail(arguments.Name()); }},
        {"tap", [&] { driver.Tap(arguments.Name()); }},
        {"drag", [&] { driver.Drag(arguments.Point()); }},
        {"pinch", [&] { driver.Pinch(arguments.Number()); }},
        {"away", [&] { driver.Away(arguments.Seconds(1e10)); }},
        {"play",
         [&] { PlayAndSumUp(driver, arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Seconds())); }},
        {"shot", [&] { Shoot(driver, arguments.Name()); }},
    };
    // Run refuses arguments for these. SIGKILL cannot be caught, so kill ends the process with no
    // destructor run.
    const std::map<std::string, std::function<void()>> plain{
        {"release", [&] { driver.Release(); }},
        {"report", Report},
        {"census", [] { Print(TheStage->Census()); }},
        {"kill", [] { std::raise(SIGKILL); }},
    };
    if (withArguments.contains(name)) return withArguments.at(name)();
    if (!plain.contains(name)) throw Failure("there is no such command");
    if (!arguments.IsEmpty()) throw Failure("expected nothing after the command");
    plain.at(name)();
}

}  // namespace

void RunScript(std::istream& script, Driver& driver) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // On a blank line nothing is found, npos + 1 wraps to 0 and the whole line goes. The \r is
        // for lines that end in CR LF.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        std::istringstream words(line);
        std::string name, rest;
        if (!(words >> name) || name.starts_with('#')) continue;
        // When nothing follows the name, the read fails and rest stays empty.
        std::getline(words >> std::ws, rest);
        try {
            Run(name, Arguments(rest), driver);
        } catch (const std::exception& error) {
            throw Failure("line {}: {}: {}", number, line, error.what());
        }
    }
}

}  // namespace pilot
