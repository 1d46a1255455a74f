#include <csignal>
#include <fstream>
#include <sstream>

#include "core/save/SavePosition.h"
#include "engine/system/Files.h"
#include "gamesaver/JsonSaver.h"
#include "tests/pilot/GameTest.h"
#include "tests/support/Process.h"
#include "tests/support/Sanitizers.h"

namespace {

using namespace engine;
using namespace game;
using namespace pilot;
using test::Eventually;
using test::Process;
using testing::AllOf;
using testing::HasSubstr;
using Command = std::vector<std::string>;
namespace fs = std::filesystem;

/// The real program, in a real window on a display of the test's own.
class WindowTest : public test::GameTest {
protected:
    static constexpr Int2 SIZE{270, 540};

    explicit WindowTest(Int2 display = SIZE) : _server(Xvfb(display)) { ShowOn(_server); }

    /// An X server without a window manager, on a screen that starts that large.
    static Command Xvfb(Int2 size) {
        // Without -noreset the server would restart whenever its last client goes.
        return {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)};
    }
    /// What the test starts from now on shows on that server, once it is up.
    void ShowOn(Process& server) {
        EXPECT_TRUE(Eventually([&] { return server.Output().ends_with('\n') || !server.IsRunning(); }));
        _display = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
    }

    /// Without the test's display, there is none.
    Command Game(const Command& arguments, bool hasDisplay = true,
                 const std::string& program = Process::Built("tidehaul")) const {
        // Whatever it is started with, it never plays on the user's own save.
        Command command{"env",
                        "--unset=DISPLAY",
                        "--unset=WAYLAND_DISPLAY",
                        "--unset=SDL_VIDEODRIVER",
                        "--unset=XDG_RUNTIME_DIR",
                        "ALSOFT_DRIVERS=null",
                        fmt::format("XDG_DATA_HOME={}", (dataFolder.Path() / "home").native())};
        if (hasDisplay) command.insert(command.end(), {_display, "SDL_VIDEODRIVER=x11"});
        command.push_back(program);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }
    Command GameOn(const std::filesystem::path& folder, const std::string& program = Process::Built("tidehaul")) const {
        return Game({"--data-dir", folder, "--size", fmt::format("{}x{}", SIZE.x, SIZE.y)}, true, program);
    }

    Command Xdotool(const Command& arguments) const {
        Command command{"env", _display, "xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    Command Xrandr(const Command& arguments) const {
        Command command{"env", _display, "xrandr"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    /// The id of the game's window of that title, once it is shown; empty if the game ends first.
    /// xdotool's search does not find a message box, so xwininfo looks for it.
    std::string WindowOf(Process& game, const std::string& title) const {
        std::string window;
        Eventually([&] {
            Process look({"env", _display, "xwininfo", "-name", title});
            const std::string output = look.Wait() == 0 ? look.Output() : "";
            // "xwininfo: Window id: 0x200007 "Tidehaul cannot start""
            const std::size_t at = output.find("Window id: ");
            if (at != std::string::npos) std::istringstream(output.substr(at + 11)) >> window;
            return !window.empty() || !game.IsRunning();
        });
        return window;
    }

    /// Presses Return on the message box, which may well be larger than the display.
    void AnswerMessageBox(Process& game, const std::string& reason) const {
        const std::string box = WindowOf(game, "Tidehaul cannot start");
        ASSERT_FALSE(box.empty()) << reason << ": no message box waits to be read\n" << game.Errors();
        EXPECT_EQ(Process(Xdotool({"key", "--window", box, "Return"})).Wait(), 0);
        EXPECT_TRUE(game.Wait(std::chrono::seconds(20))) << reason << ": the message box is not answered";
    }

    /// Drags across the window, from a place in it counted from its top left. The stroke's y is upward.
    void DragMouse(const std::string& window, Int2 from, Vec2 stroke) const {
        const Int2 to = from + Int2(stroke * Vec2(1, -1));
        const std::string script = fmt::format(
            "mouseup 1\nmousemove --window {0} {1} {2}\nmousedown 1\nsleep 0.2\nmousemove --window {0} {3} {4}\n"
            "sleep 1\n",
            window, from.x, from.y, to.x, to.y);
        EXPECT_EQ(Process({"env", _display, "xdotool", "-"}, script).Wait(), 0);
    }

    /// Plays the game in the window, dragging from that place until the ship has sailed to the next port, and
    /// quits with SIGTERM.
    void DragToTheNextPort(const Command& command, Int2 from) {
        Start(SkipTutorial);
        const Vec2 home = PlaceOf(Ship());
        const Vec2 nextPort =
            PlaceOf(Nearest<SavePosition>([&](auto& point) { return glm::distance(PlaceOf(point), home) > 400; }));
        const auto saveFolder = GameSaver::Settings().SavesFullDirectory();
        const int key = GameSaver::GetEncryptionKeyWithCurrentSettings();
        Quit();
        const auto hasArrived = [&] {
            using namespace Calvir::GameSaver;
            const auto save =
                FromJson<SaveGame>(JsonSaver::EncryptOrDecrypt(*files::Read(saveFolder / "SData.json"), key));
            return Vec2(save.LastPosition.X, save.LastPosition.Z) == nextPort;
        };

        Process game(command);
        const std::string window = WindowOf(game, "Tidehaul");
        ASSERT_FALSE(window.empty()) << game.Errors();
        EXPECT_TRUE(Eventually([&] {
            DragMouse(window, from, glm::normalize(nextPort - home) * 100.f);
            return hasArrived() || !game.IsRunning();
        }));
        EXPECT_TRUE(hasArrived()) << game.Errors();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
    }

private:
    // However many of its waits are for what never comes, a test fails within half a minute (80 s under a
    // sanitizer). On a busy machine the longest passes in 15 s (25 s under a sanitizer).
    const test::Deadline _deadline{std::chrono::seconds(test::IS_SANITIZED ? 80 : 27)};
    Process _server;
    std::string _display;
};

TEST_F(WindowTest, AMouseDragSailsTheShipToTheNextPortAndSigtermQuitsInOrder) {
    DragToTheNextPort(GameOn(dataFolder.Path()), {SIZE.x / 2, SIZE.y * 2 / 3});
}

/// A landscape window, whose picture stands between two bars.
class WideWindowTest : public WindowTest {
protected:
    static constexpr Int2 WIDE{1600, 900};

    WideWindowTest() : WindowTest({1920, 1080}) {}
};

TEST_F(WideWindowTest, ADragThatStartsInABarSteersAsOneInThePictureDoes) {
    DragToTheNextPort(Game({"--data-dir", dataFolder.Path(), "--size", fmt::format("{}x{}", WIDE.x, WIDE.y)}),
                      {WIDE.x / 10, WIDE.y * 2 / 3});
}

TEST_F(WindowTest, AWindowLargerThanTheDisplayIsFittedToItInItsShape) {
    Process game(Game({"--data-dir", dataFolder.Path(), "--size", "540x1080"}));
    // Room is left for a title bar.
    EXPECT_TRUE(game.Tells("and is 251x502")) << game.Errors();
    Process look(Xdotool({"getwindowgeometry", "--shell", WindowOf(game, "Tidehaul")}));
    EXPECT_EQ(look.Wait(), 0);
    EXPECT_THAT(look.Output(), AllOf(HasSubstr("WIDTH=251"), HasSubstr("HEIGHT=502")));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

TEST_F(WindowTest, AWindowOnADisplayThatShrinksWithoutAWindowManagerIsFittedToItInItsShape) {
    Process server(Xvfb({1080, 2160}));
    ShowOn(server);
    Process game(Game({"--data-dir", dataFolder.Path()}));
    const std::string window = WindowOf(game, "Tidehaul");
    ASSERT_FALSE(window.empty()) << game.Errors();
    const auto geometry = [&] {
        Process look(Xdotool({"getwindowgeometry", "--shell", window}));
        return look.Wait() == 0 ? look.Output() : "";
    };
    EXPECT_THAT(geometry(), AllOf(HasSubstr("WIDTH=1004\n"), HasSubstr("HEIGHT=2008\n")));

    const std::string mode = "540x1080";
    for (const Command& change :
         {Command{"--newmode", mode, "40", "540", "540", "540", "540", "1080", "1080", "1080", "1080"},
          Command{"--addmode", "screen", mode}, Command{"--output", "screen", "--mode", mode}}) {
        Process xrandr(Xrandr(change));
        ASSERT_EQ(xrandr.Wait(), 0) << xrandr.Errors();
    }
    EXPECT_TRUE(game.Tells("The window of 1004x2008 no longer fits its display, and is 502x1004")) << game.Errors();
    // In the middle of the display.
    EXPECT_TRUE(Eventually(
        [&] {
            const std::string shown = geometry();
            return shown.find("X=19\nY=38\nWIDTH=502\nHEIGHT=1004\n") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << geometry();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

TEST_F(WindowTest, ALanguageItDoesNotKnowIsToldOnceAndThePlayGoesOn) {
    Process game(Game({"--data-dir", dataFolder.Path(), "--size", "270x540", "--language", "XX_yy.UTF-8"}));
    const std::string told = "There is no language 'xx'";
    EXPECT_TRUE(game.Tells(told));
    EXPECT_TRUE(game.Tells("World parts is loaded")) << game.Errors();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    const std::string errors = game.Errors();
    EXPECT_NE(errors.find(told), std::string::npos);
    EXPECT_EQ(errors.find(told), errors.rfind(told));
}

TEST_F(WindowTest, AStartThatCannotWorkSaysWhyAndChangesNothing) {
    const test::TemporaryFolder scratch;
    const auto unmade = scratch.Path() / "unmade", taken = scratch.Path() / "taken", file = scratch.Path() / "file";
    std::ofstream(file) << "not a folder";
    // Where the save goes within the data folder, and where even root cannot write.
    const auto unwritableSaves = scratch.Path() / "saves";
    fs::create_directories(unwritableSaves);
    const auto savesFolder = unwritableSaves / GameSaver::Settings().SavesRelativeDirectory();
    fs::create_directory_symlink("/proc", savesFolder);
    Process first(GameOn(taken));
    ASSERT_TRUE(first.Tells("Game loading started")) << first.Errors();

    // Refused options are told where the game was started; what goes wrong later is shown on the display too.
    const std::tuple<Command, std::string, bool> cases[] = {
        {Game({"--data-dir", unmade, "--fast"}), "--fast", false},
        {Game({"--data-dir", unmade, "--size", "wide"}), "540x1080", false},
        {Game({"--data-dir", unmade, "--size", "1920x300"}), "180x320", false},
        {Game({"--data-dir", ""}), "empty", false},
        {Game({"--data-dir", unmade}, false), "no display", false},
        {GameOn(file / "below"), "below", true},
        {GameOn(taken), "taken", true},
        {GameOn(unwritableSaves), savesFolder.native() + " cannot be written", true},
    };
    for (const auto& [command, reason, showsBox] : cases) {
        Process game(command);
        if (showsBox) {
            EXPECT_TRUE(game.Tells(reason)) << reason << "\n" << game.Errors();
            AnswerMessageBox(game, reason);
        }
        EXPECT_THAT(game.Wait(), testing::Optional(testing::AllOf(testing::Gt(0), testing::Lt(128)))) << reason;
        EXPECT_THAT(game.Errors(), HasSubstr(reason));
        EXPECT_THAT(game.Errors(), Not(HasSubstr("Game loading started")));
    }
    EXPECT_FALSE(std::filesystem::exists(unmade));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "home"));
    first.Signal(SIGINT);
    EXPECT_EQ(first.Wait(), 0);
}

TEST_F(WindowTest, ADamagedInstallStopsTheStartAndSaysWhichFileAndWhy) {
    const test::TemporaryFolder install;
    const fs::path program = install.Path() / "tidehaul", resources = install.Path() / "Resources";
    fs::copy_file(Process::Built("tidehaul"), program);
    fs::copy(Application->resourceFolder, resources, fs::copy_options::recursive);
    const auto cutShort = [](const fs::path& file) { files::Write(file, files::Read(file)->substr(0, 200)); };
    const std::tuple<std::string, std::function<void(const fs::path&)>, std::string> cases[] = {
        {"GameSaverSettings.json", [](const fs::path& file) { files::Write(file, ""); }, "cannot be read: it is empty"},
        {"shaders/common.glsl", cutShort, "does not compile: "},
        // X refuses a box as wide as a megabyte-long line.
        {"GameSaverSettings.json",
         [](const fs::path& file) { files::Write(file, "{\"_saveName\": \"" + std::string(1'000'000, 'k')); },
         "cannot be read: it does not parse: "},
        {"world/map.toml",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         },
         "cannot be read: Is a directory"},
    };
    for (const auto& [name, damage, reason] : cases) {
        const fs::path file = resources / name;
        const std::string told = "tidehaul: " + file.native() + " " + reason;
        damage(file);
        Process game(GameOn(dataFolder.Path(), program));
        const auto says = [&](const std::string& text) { return game.Errors().find(text) != std::string::npos; };
        EXPECT_TRUE(
            Eventually([&] { return says("tidehaul: ") || says("World parts is loaded") || !game.IsRunning(); }));
        fs::remove_all(file);
        fs::copy_file(ApplicationInfo::ResourcesBesideProgram() / name, file);
        if (!says(told)) {
            ADD_FAILURE() << name << ": " << game.Errors().substr(0, 2000);
            continue;
        }
        const std::size_t line = game.Errors().find(told);
        EXPECT_LT(game.Errors().find('\n', line) - line, 2000) << name;
        AnswerMessageBox(game, name);
        EXPECT_EQ(game.Wait(), 1) << name;
    }
}

}  // namespace
