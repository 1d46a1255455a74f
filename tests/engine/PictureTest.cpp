/*
 * Judges rendering by what comes out of it: draw calls, pixels, index lists and projected points.
 * Tests that look at pixels set up the scene, open an offscreen window, call Draw and then Read
 * the picture; those on projection, visibility and meshes do without a window. The fixture's
 * screen and camera let world positions be read as pixel positions. A second fixture restarts the
 * engine over a copy of its resources and damages files there to see what is reported.
 */
#include "engine/platform/Window.h"
#include "engine/render/Aspect.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Polygon.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// The camera looks straight down on the origin, and a unit is a pixel.
class PictureTest : public ProbeTest {
protected:
    PictureTest() {
        // Half the view is 200 units high and half the screen 200 pixels. World x runs right and z
        // runs up, so (50, 0, 100) is 150 from the left and 300 from the bottom, which is row 100
        // of a picture counted from the top.
        Screen::Resize({200, 400});
        camera.lens.orthographicSize = 200;
        camera.Object().SetPosition({0, 500, 0}).SetRotation(Euler(90, 0, 0));
    }

    MeshRenderer& AddBlock(Vec3 position, Color tint = WHITE) {
        auto& renderer = Spawn().SetPosition(position).Add<MeshRenderer>();
        renderer.mesh = block;
        renderer.tint = tint;
        return renderer;
    }

    // Members are made before the constructor's body, which can therefore place the camera.
    Camera& camera = Make<Camera>();
    // A cube with sides of 20 units, shared as one mesh by the blocks that AddBlock makes.
    Asset<Mesh> block = MeshBuilder().Box({}, Vec3(20), WHITE).Finish();
};

TEST_F(PictureTest, WhatIsInViewAndOnTheCamerasLayersIsDrawnInOneCallUnderTheScreen) {
    AddBlock({50, 0, 100}, Rgb(0xFF0000));
    // Fifty units below the red block and thus hidden by it, whatever the order of drawing.
    AddBlock({50, -50, 100}, Rgb(0x00FF00));
    AddBlock({500, 0, 0});
    AddBlock({-50, 0, 100}).Object().SetLayer(3);
    // Takes out only layer 3, so the block at -50 must leave its pixel black.
    camera.cullingMask = ~MaskOf(3);
    Spawn([](SceneObject& screen) {
        screen.Add<ui::Element>();
        screen.Add<ui::Canvas>().referenceSize = Screen::Size();
        auto& pie =
            screen.AddChild("Pie").Add<ui::Element>().Place(ui::CENTER, {}, Vec2(100)).Object().Add<ui::Image>();
        // A corner radius of half the side makes the image a disc.
        pie.cornerRadius = 50;
        pie.fill = ui::Image::Fill::Radial;
        pie.fillAmount = 0.75f;
    });

    Window window({.isOffscreen = true});
    // The blocks share a mesh and take one call, and the screen takes the other.
    EXPECT_EQ(window.Graphics().Draw().drawCalls, 2);
    // Goes through PNG and back, so the encoding is tested along with the picture.
    const Bitmap picture = Bitmap::FromPng(window.Graphics().Read().ToPng()).value();
    // The disc's centre is (100, 200). Three of its quarters are white and the upper left is
    // missing; (146, 246) lies within the square but about 65 from the centre, beyond the radius
    // of 50.
    const std::pair<Int2, Color> expected[]{{{150, 100}, Rgb(0xFF0000)}, {{50, 100}, BLACK}, {{120, 180}, WHITE},
                                            {{80, 220}, WHITE},          {{80, 180}, BLACK}, {{146, 246}, BLACK}};
    for (const auto& [at, color] : expected) {
        EXPECT_LT(glm::distance(Color(picture.At(at.x, at.y)) / 255.f, color), 0.02) << at.x << ", " << at.y;
    }
}

TEST_F(PictureTest, AMeshOutOfViewForLongerThanTheDeviceKeepsItIsDrawnWholeWhenSeenAgain) {
    // This hides the fixture's mesh of the same name, which AddBlock still uses.
    MeshRenderer& block = AddBlock({50, 0, 100}, Rgb(0xFF0000));
    Window window({.isOffscreen = true});
    const auto redAtBlock = [&] {
        const Bitmap picture = window.Graphics().Read();
        return glm::distance(Color(picture.At(150, 100)) / 255.f, Color(Rgb(0xFF0000))) < 0.02f;
    };
    window.Graphics().Draw();
    EXPECT_TRUE(redAtBlock());

    block.Object().SetActive(false);
    // These pictures have to outlast the device's hold on an unused mesh. If that hold is made
    // longer, the number must grow with it, or the test no longer reaches the case it is for.
    for (int frame = 0; frame < 700; ++frame) window.Graphics().Draw();
    EXPECT_FALSE(redAtBlock());
    block.Object().SetActive(true);
    // The block must be back in the very first picture after its return, not one later.
    EXPECT_EQ(window.Graphics().Draw().drawCalls, 1);
    EXPECT_TRUE(redAtBlock());
}

TEST_F(PictureTest, IconsThatOutgrowTheAtlasAreAllDrawnAndWhatItHeldBeforeStays) {
    // Each takes a third of the atlas's first width and half its height.
    constexpr float SIDE = 300;
    // A point of each icon, from its top left, that lies in one colour.
    constexpr Vec2 FLAT_SPOT{0.21f, 0.72f};
    // Two rows of three with 350 between centres, so icons of 300 do not touch and all fit on the
    // screen set below.
    const std::pair<const char*, Vec2> icons[]{{"cargo-red", {-350, 175}}, {"cargo-green", {0, 175}},
                                               {"cargo-blue", {350, 175}}, {"cargo-yellow", {-350, -175}},
                                               {"cargo-black", {0, -175}}, {"cargo-special", {350, -175}}};
    Screen::Resize({1100, 750});
    auto& screen = Spawn([](SceneObject& screen) {
        screen.Add<ui::Element>();
        screen.Add<ui::Canvas>().referenceSize = Screen::Size();
    });
    Window window({.isOffscreen = true});
    const auto drawnIcons = [&] {
        const Bitmap picture = window.Graphics().Read();
        // Counts the icons whose flat spot on the screen has the colour of the same spot in the
        // icon drawn alone from its file.
        return std::ranges::count_if(icons, [&](const auto& icon) {
            const Bitmap alone =
                Bitmap::FromSvg(files::ReadResource(std::string("icons/") + icon.first + ".svg").value(), 512).value();
            const Int2 inIcon(FLAT_SPOT * Vec2(alone.size));
            // Places on the canvas count upwards from the middle and rows of the picture downwards
            // from the top, hence the changed sign.
            const Vec2 center = Vec2(Screen::Size()) / 2.f + Vec2(icon.second.x, -icon.second.y);
            const Int2 onScreen(center + (FLAT_SPOT - 0.5f) * SIDE);
            return glm::distance(Color(picture.At(onScreen.x, onScreen.y)), Color(alone.At(inIcon.x, inIcon.y))) <
                   0.02f * 255;
        });
    };
    const auto show = [&](std::span<const std::pair<const char*, Vec2>> shown) {
        for (const auto& [name, place] : shown) {
            screen.AddChild(name)
                .Add<ui::Element>()
                .Place(ui::CENTER, place, Vec2(SIDE))
                .Object()
                .Add<ui::Image>()
                .sprite = {name};
        }
    };
    // Three icons go in first, so that the atlas already holds something when it has to grow.
    show(std::span(icons).first(3));
    window.Graphics().Draw();
    EXPECT_EQ(drawnIcons(), 3);

    show(std::span(icons).last(3));
    // Looks at several pictures in a row, as an icon could be missing in the one where the atlas
    // grows or lost in one after it.
    for (int frame = 0; frame < 3; ++frame) {
        window.Graphics().Draw();
        EXPECT_EQ(drawnIcons(), 6) << "frame " << frame;
    }
}

TEST_F(PictureTest, AnAspectLeavesOutOnlyTrianglesThatFaceAwayAreTooSmallToSeeOrLookAtCoveredSides) {
    const Asset<Mesh> model = MeshBuilder().Ball({}, 30, WHITE).Append(*block).Finish();
    const Vec3 sight = Euler(50, 0, 0) * FORWARD;
    // Counts the triangles turned towards the viewer, whose normal points against the line of
    // sight. It does not ask Aspect, so it can serve as the measure for it.
    const auto countFacing = [&](const Mat4& pose, const std::vector<std::uint32_t>& indices) {
        int facing = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) {
                return Vec3(pose * Vec4(model->vertices[indices[i + n]].position, 1));
            };
            // The value grows with the triangle's area, and the margin of 0.1 leaves out those
            // that are edge-on or flattened to nothing, where rounding would decide.
            facing += glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), sight) < -0.1f;
        }
        return facing;
    };
    // The second scale mirrors the model and so reverses its winding; the third flattens it and
    // leaves some triangles without area.
    for (const Vec3& scale : {Vec3(1), Vec3(-1, 1, 1), Vec3(3, 0, 1)}) {
        for (int heading = 0; heading < 360; heading += 30) {
            const Mat4 pose = Pose({}, Euler(float(heading) / 10, float(heading), 0), scale);
            const std::vector<std::uint32_t> seen = Aspect(pose, sight, 1).IndicesOf(*model);
            // Something must have been left out, and the next check shows that none of it faced
            // the viewer.
            EXPECT_LT(seen.size(), model->indices.size());
            EXPECT_EQ(countFacing(pose, seen), countFacing(pose, model->indices)) << heading;
        }
    }

    // An aspect made without arguments leaves nothing out and keeps the order of the indices.
    EXPECT_EQ(Aspect().IndicesOf(*model), model->indices);
    // At 0.1 pixels to the unit the top is 2 pixels wide and keeps its two triangles, six indices.
    // At 0.02 it is 0.4 pixels wide and goes as well.
    EXPECT_EQ(Aspect(Mat4(1), -UP, 0.1f).IndicesOf(*block).size(), 6) << "the top, two pixels wide";
    EXPECT_TRUE(Aspect(Mat4(1), -UP, 0.02f).IndicesOf(*block).empty());

    const Vec3 slanting = glm::normalize(Vec3(-1, -1, -1));
    // Along this diagonal three sides of the block are seen, 18 indices. Covering the top leaves
    // 12, covering all three leaves none, and covering the bottom, which was out of sight anyway,
    // changes nothing.
    EXPECT_EQ(Aspect(Mat4(1), slanting, 1, Aspect::SidesOf(UP)).IndicesOf(*block).size(), 12) << "two sides";
    EXPECT_EQ(Aspect(Mat4(1), slanting, 1, Aspect::SidesOf(-slanting)).IndicesOf(*block).size(), 0);
    EXPECT_EQ(Aspect(Mat4(1), slanting, 1, Aspect::SidesOf(-UP)).IndicesOf(*block).size(), 18);
}

TEST_F(PictureTest, ProjectionAndVisibilityNeedNoDevice) {
    // The third number is the distance from the camera, which stands 500 above the ground.
    EXPECT_LT(glm::distance(camera.WorldToScreen({50, 0, 100}), Vec3(150, 300, 500)), 0.01);
    EXPECT_LT(glm::distance(camera.ScreenToGround({150, 300}), Vec3(50, 0, 100)), 0.01);

    // The view ends at x 100. Centred on 105 the block still reaches in to 95; at 115 it begins at
    // 105 and is out.
    SceneObject& object = AddBlock({105, 0, 0}).Object();
    Watch(object);
    // Drops the calls of going live, so that Started is the first entry left.
    Take();
    Frames(2);
    object.SetPosition({115, 0, 0});
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("Test.Started", "Test.Visible", "Test.Invisible"));
}

TEST_F(PictureTest, ATallerScreenThanTheNarrowestAspectSeesAsWideAndFurtherUp) {
    camera.narrowestAspect = 0.5f;
    Screen::Resize({180, 400});
    // The screen's aspect is 0.45, below the narrowest of 0.5. The half width stays at 200 * 0.5 =
    // 100, and the half height grows to 100 / 0.45, about 222.2.
    EXPECT_LT(glm::distance(camera.HalfView(), Vec2(100, 222.2f)), 0.1);
    EXPECT_LT(glm::distance(camera.WorldToScreen({100, 0, 0}), Vec3(180, 200, 500)), 0.01);

    // A wider screen than that sees the lens's own height.
    Screen::Resize({300, 400});
    // At an aspect of 0.75 the half height is the lens's 200 and the half width 200 * 0.75 = 150.
    EXPECT_EQ(camera.HalfView(), Vec2(150, 200));
}
TEST_F(PictureTest, AfterFrameSeesTheCameraWhereItWillBeDrawnFrom) {
    auto& ship = AddProbe<BusyProbe>(Spawn(), "ship");
    Make<VirtualCamera>().follow = ship.Object();
    Vec2 onScreen(0);
    // The ship moves in each Frame, so a camera that followed only after AfterFrame would show it
    // 10 pixels off the middle.
    ship.on["Frame"] = [&] { ship.Object().SetPosition(ship.Object().Position() + RIGHT * 10.f); };
    ship.on["AfterFrame"] = [&] { onScreen = camera.WorldToScreen(ship.Object().Position()); };
    Frames(3);
    EXPECT_EQ(onScreen, Screen::Size() / 2.f);
}

TEST_F(PictureTest, TheVirtualCameraEnabledLastTakesTheViewAndGivesItBack) {
    const auto addView = [](float size) -> VirtualCamera& {
        // The size is set in the initialiser, so the view has it before it goes live.
        return Make<VirtualCamera>([=](VirtualCamera& view) { view.lens.orthographicSize = size; });
    };
    addView(100);
    Frames();
    // With no other view to blend from, the first one applies in full within a frame.
    EXPECT_EQ(camera.lens.orthographicSize, 100);

    VirtualCamera& wide = addView(400);
    Advance(wide.blendIn / 2);
    // Halfway from 100 to 400 is about 200 and not 250: the blend goes by ratio, doubling in each
    // half.
    EXPECT_NEAR(camera.lens.orthographicSize, 200, 10);
    wide.Object().SetActive(false);
    Advance(1);
    EXPECT_EQ(camera.lens.orthographicSize, 100);
}

TEST(MeshTest, SolidsFaceOutwardsAlsoWhenMirrored) {
    const polygon::Outline square{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const float mirror : {1.f, -1.f}) {
        MeshBuilder mesh;
        // The view writes into the same mesh through its own placement, so what is added to it
        // comes out of mesh.Finish.
        MeshBuilder view = mesh.At({}, NO_ROTATION, {mirror, 1, 1}).Closed();
        view.BevelBox(-UP, Vec3(2), 0.3f, WHITE)
            .Cone(-UP, 1, 2, WHITE)
            .Ball({}, 1, WHITE)
            .Prism(square, -1, 1, WHITE, WHITE)
            .Beam(-RIGHT, RIGHT, 1, WHITE);
        const Asset<Mesh> solid = mesh.Finish();
        // Each solid is convex and surrounds the origin, so an outward normal agrees with the
        // vertex's own direction. A solid placed off the origin would not suit this check.
        for (const Vertex& vertex : solid->vertices) ASSERT_GT(glm::dot(Vec3(vertex.normal), vertex.position), 0);
    }
}

TEST(MeshTest, ANormalKeepsItsDirectionInThirtyTwoBits) {
    for (const Vec3& normal : {UP, -UP, RIGHT, -RIGHT, FORWARD, -FORWARD, glm::normalize(Vec3(-1, 2, -3))}) {
        const Vec3 kept = PackedNormal(normal);
        EXPECT_LT(glm::distance(kept, normal), 0.004f) << normal.x << " " << normal.y << " " << normal.z;
    }
    // The axes are cut one by one, so a vector that is too long is not scaled to unit length.
    EXPECT_EQ(Vec3(PackedNormal(Vec3(-7, 0, 7))), Vec3(-1, 0, 1)) << "beyond a unit, each axis stops at one";
}

TEST(MeshTest, AConcaveOutlineIsCoveredExactly) {
    const polygon::Outline comb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                                {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    float area = 0;
    // Absolute areas are added, so overlapping triangles of opposite winding cannot cancel out.
    for (const auto& [a, b, c] : polygon::Triangulate(comb))
        area += std::abs(polygon::SignedArea(std::array{comb[a], comb[b], comb[c]}));
    // The base is 5 by 1 and each of the three teeth 1 by 2, which makes 5 + 6. Filling the two
    // gaps would give 15.
    EXPECT_FLOAT_EQ(area, 11);
}

/// The shipped shaders and icons, copied so that a test may damage one of them.
class InstalledPicturesTest : public test::EngineTest {
protected:
    InstalledPicturesTest() {
        for (const char* folder : {"shaders", "icons"})
            std::filesystem::copy(Application->resourceFolder / folder, resources.Path() / folder);
        options.application.resourceFolder = resources.Path();
        // The folder is an option given to an engine as it starts, so the one already running has
        // to be replaced.
        Restart();
    }

    /// The file below the copy, cut to `length` bytes.
    std::filesystem::path CutShort(const std::string& name, std::size_t length) const {
        auto file = resources.Path() / name;
        // The file is read in full before Write is called with the result, so both can use the
        // same path. A length of 0 leaves an empty file.
        files::Write(file, files::Read(file).value().substr(0, length));
        return file;
    }

    test::TemporaryFolder resources;
};

TEST_F(InstalledPicturesTest, AShaderThatCannotBeUsedStopsTheFirstPictureNamingItsOwnFile) {
    // Cut short, a shader does not compile; the belt is not in the first picture.
    const std::tuple<std::string, std::size_t, std::string> cases[]{
        {"shaders/common.glsl", 200, "does not compile: "},
        {"shaders/belt.glsl", 200, "does not compile: "},
        {"shaders/cloud.glsl", 0, "cannot be read: it is empty"},
    };
    for (const auto& [name, length, reason] : cases) {
        const auto file = CutShort(name, length);
        // Each case has a new window, so its first picture is drawn with the damaged file in
        // place.
        Window window({.isOffscreen = true});
        // Only the start of the message is compared, because what follows a failed compilation is
        // the driver's own text.
        EXPECT_THAT([&] { window.Graphics().Draw(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(file.native() + " " + reason)));
        // Puts the whole file back, so that the next case meets only its own damage.
        std::filesystem::copy_file(ApplicationInfo::ResourcesBesideProgram() / name, file,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // One that the game names is needed even when it has gone from the install.
    const auto roam = resources.Path() / "shaders/roam.glsl";
    std::filesystem::remove(roam);
    // The name has to be given before the first picture, which is when the missing file is
    // noticed.
    Material::NameShaders({"roam"});
    Window window({.isOffscreen = true});
    EXPECT_THAT([&] { window.Graphics().Draw(); }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                                                       roam.native() + " cannot be read: No such file or directory")));
}

TEST_F(InstalledPicturesTest, AnIconThatDoesNotDecodeWholeIsBlankAndToldOfOnce) {
    // The undamaged icons must all decode first, or the errors further down could have another
    // cause.
    for (const auto& entry : std::filesystem::directory_iterator(resources.Path() / "icons"))
        EXPECT_TRUE(Bitmap::FromSvg(files::Read(entry.path()).value(), 32)) << entry.path().filename();

    const auto coin = CutShort("icons/coin.svg", 300), folder = resources.Path() / "icons/chest.svg";
    std::filesystem::remove(folder);
    // A folder in the icon's place exists but cannot be read as a file, which sets it apart from
    // the icon that is missing altogether.
    std::filesystem::create_directory(folder);
    Atlas atlas;
    // Each icon is asked for at two sizes, six requests in all, yet only three errors may follow.
    for (const float pixels : {64.f, 128.f}) {
        for (const char* icon : {"coin", "chest", "nowhere"}) atlas.Icon({icon}, pixels);
    }
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
        // Blank means wholly transparent, so a broken icon leaves no half-drawn remains.
        EXPECT_TRUE(std::ranges::all_of(upload.bitmap.pixels, [](PackedColor pixel) { return pixel.a == 0; }));
    }
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(
                                  "There is no icon 'coin': " + coin.native() + " does not decode whole",
                                  "There is no icon 'chest': " + folder.native() + " cannot be read: Is a directory",
                                  "There is no icon 'nowhere': " + (resources.Path() / "icons/nowhere.svg").native() +
                                      " is missing"));
}

}  // namespace
}  // namespace engine
