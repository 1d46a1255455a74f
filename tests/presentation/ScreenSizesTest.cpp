#include "Packages/com.px.sdk.core.privacy/PXPrivacyDialog.h"
#include "core/save/SavePosition.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Layout.h"
#include "tests/pilot/GameTest.h"

namespace game {
namespace {

using namespace engine;

/// The busiest view of the finished world, as the drawing benchmark finds it.
constexpr std::string_view BUSIEST_PORT = "Halifax";
/// Long enough for the dialog's and the camera's tweens, and those of the markers, to end.
constexpr double SETTLING_SECONDS = 3;
constexpr int STEADY_FRAMES = 30;

/// At a phone's size, the size the game picks on a 1080 x 1920 display, the one it picks on a 4K display, and a
/// 4K display's own.
class ScreenSizesTest : public test::GameTest, public testing::WithParamInterface<Int2> {
protected:
    ScreenSizesTest() { options.screenSize = GetParam(); }

    /// Gathers the screen as the device does every frame, into one atlas.
    void Gather() {
        ui::UpdateLayout();
        const Int2 size = atlas.Size();
        std::optional<DrawList> list(std::in_place, atlas);
        // What was gathered before the atlas grew points at its old size, and is gathered again.
        if (atlas.Size() != size) list.emplace(atlas);
        ASSERT_FALSE(atlas.IsFull());
        for (const auto* triangles : {&list->inWorld, &list->overWorld, &list->onScreen}) {
            for (const FlatVertex& corner : *triangles) {
                // Off the texture lie only the disc and the solid colour.
                const bool isOnTexture = corner.uv.x >= 0 && corner.uv.y >= 0 && corner.uv.x <= 1 && corner.uv.y <= 1;
                ASSERT_TRUE(isOnTexture || (corner.uv.x <= -1 && corner.uv.y <= -1))
                    << "a picture is missing at " << corner.position.x << ", " << corner.position.y;
            }
        }
    }

    /// Every picture is in the atlas, and after the first frame no letter or icon is made again and the atlas does
    /// not grow.
    void ExpectSteady() {
        Advance(SETTLING_SECONDS);
        Gather();
        atlas.TakeUploads();
        const Int2 size = atlas.Size();
        for (int frame = 0; frame < STEADY_FRAMES && !HasFatalFailure(); ++frame) {
            Frames();
            Gather();
            EXPECT_EQ(atlas.TakeUploads().size(), 0u) << "frame " << frame;
        }
        EXPECT_EQ(atlas.Size(), size);
    }

    Atlas atlas;
};

TEST_P(ScreenSizesTest, TheConsentDialogInEveryLanguageFindsEveryPictureAndMakesNoneAgain) {
    for (const char* language : {"de", "ru", "fr", "pl", "es", "it", "pt", "ro", "hu", "cs", "nl", "da", "sv", "en"}) {
        SCOPED_TRACE(language);
        options.application.language = language;
        atlas = Atlas();
        Boot();
        ASSERT_FALSE(SceneObject::FindAll<px::PXPrivacyDialog>().empty()) << "the consent dialog is not shown";
        ExpectSteady();
        if (HasFatalFailure()) return;
    }
}

TEST_P(ScreenSizesTest, TheBusiestViewFindsEveryPictureAndMakesNoneAgain) {
    Boot();
    const auto port = pilot::FindPresent(BUSIEST_PORT);
    ASSERT_TRUE(port);
    const Vec2 roadstead = pilot::PlaceOf(*port->GetInChildren<SavePosition>(Search::IncludeInactive));
    Start([finish = pilot::FinishedWorld(), roadstead](SaveGame& save) {
        save = {.LastPosition = {roadstead.x, roadstead.y}};
        finish(save);
    });
    ExpectSteady();
}

INSTANTIATE_TEST_SUITE_P(, ScreenSizesTest,
                         testing::Values(Int2(540, 1080), Int2(892, 1785), Int2(1004, 2008), Int2(2160, 3840)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace game
