/*
 * Turns a DrawList into a picture with OpenGL ES, and hands that picture to the window or to a
 * Bitmap. Device::Draw gathers the list first, since gathering fills the atlas, then brings the
 * atlas texture up to date, draws the world into a multisampled target, resolves it into the
 * picture, and lays the canvases on top. Meshes and their index buffers go to the device when
 * first drawn and are kept between frames. Much of the code relies on what an earlier call left
 * bound, above all the atlas texture, the vertex array and the framebuffer, so the order of calls
 * matters.
 */
#include "engine/platform/Graphics.h"

#include <cstdint>
#include <optional>
#include <span>

#include "engine/base/Log.h"
#include "engine/platform/GlObject.h"
#include "engine/platform/Shader.h"
#include "engine/render/DrawList.h"
#include "engine/system/Screen.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// OpenGL ES 3.0 promises at least four samples for the color and depth formats used here, so there
// is no need to ask the device.
constexpr int SAMPLES = 4;
/// A software rasteriser starts on what it has been sent only when told to. Telling it every so many triangles lets
/// its threads fill in the picture while the rest is still being sent.
constexpr int TRIANGLES_A_FLUSH = 10000;
/// About ten seconds.
constexpr std::uint64_t UNSEEN_FRAMES_KEPT = 600;

/// The attribute locations of common.glsl.
enum Attribute : GLuint { POSITION, NORMAL, COLOR, POSE_X, POSE_Y, POSE_Z, TINT, UV };

// Records where an attribute lies in Record, for the vertex array and the GL_ARRAY_BUFFER bound at
// the time, so both must be bound first. Types other than float are normalised: a color byte of
// 255 reaches the shader as 1.0.
template <class Record>
void Describe(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // GL takes offsets as pointers.
    const auto* pointer = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Record), pointer);
}

// Replaces the buffer's whole contents and leaves it bound, which the Describe calls after it rely
// on. A GL_ELEMENT_ARRAY_BUFFER is also noted in the bound vertex array, so the right one must be
// bound before.
template <class Record>
void Fill(GLenum target, const GlBuffer& buffer, const std::vector<Record>& records, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, GLsizeiptr(records.size() * sizeof(Record)), records.data(), usage);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// A mesh on the device, for as long as anybody holds the original.
struct DeviceMesh {
    struct Indices {
        GlBuffer buffer;
        std::size_t count = 0;
    };

    // Weak, so that the device's copy does not keep the original alive. Draw drops the entry once
    // this has expired.
    std::weak_ptr<const Mesh> original;
    /// The number of the frame that last drew it.
    std::uint64_t lastDrawn = 0;
    GlVertexArray layout;
    GlBuffer vertices, instances;
    // One index buffer for each aspect drawn so far, all of them over the same vertices.
    std::map<Aspect, Indices> indices;

    explicit DeviceMesh(const Asset<Mesh>& mesh) : original(mesh) {
        glBindVertexArray(layout.Name());
        Fill(GL_ARRAY_BUFFER, vertices, mesh->vertices, GL_STATIC_DRAW);
        Describe<Vertex>(POSITION, 3, GL_FLOAT, offsetof(Vertex, position));
        Describe<Vertex>(NORMAL, 4, GL_INT_2_10_10_10_REV, offsetof(Vertex, normal));
        Describe<Vertex>(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
        // The locations from POSE_X to TINT are 3 to 6, which gives the offsets 0, 16, 32 and 48.
        // This holds as long as Instance begins with four Vec4 in the order of the enum. The
        // divisor makes them advance once an instance and not once a vertex.
        for (GLuint attribute = POSE_X; attribute <= TINT; ++attribute) {
            Describe<DrawList::Instance>(attribute, 4, GL_FLOAT, (attribute - POSE_X) * sizeof(Vec4));
            glVertexAttribDivisor(attribute, 1);
        }
    }

    /// Makes it the mesh to draw, and tells how many indices it has in that aspect.
    std::size_t Bind(Aspect aspect) {
        // Comes before the index buffer is filled or bound, as that binding belongs to the vertex
        // array and would otherwise change another mesh's.
        glBindVertexArray(layout.Name());
        const auto [entry, isNew] = indices.try_emplace(aspect);
        auto& [buffer, count] = entry->second;
        if (isNew) {
            // The original must still be alive here. It is, since the batch being drawn holds it.
            const std::vector<std::uint32_t> seen = aspect.IndicesOf(*original.lock());
            Fill(GL_ELEMENT_ARRAY_BUFFER, buffer, seen, GL_STATIC_DRAW);
            count = seen.size();
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.Name());
        return count;
    }
};

/// The world is drawn with several samples a pixel. Canvases smooth their own edges, and go on the resolved picture.
struct Targets {
    Int2 size;
    GlRenderbuffer worldColor, worldDepth, pictureColor;
    GlFramebuffer world, picture;

    explicit Targets(Int2 pixels) : size(pixels) {
        Attach(world, GL_COLOR_ATTACHMENT0, worldColor, GL_RGBA8, SAMPLES);
        Attach(world, GL_DEPTH_ATTACHMENT, worldDepth, GL_DEPTH_COMPONENT24, SAMPLES);
        Attach(picture, GL_COLOR_ATTACHMENT0, pictureColor, GL_RGBA8, 0);
    }

    // Gives the buffer storage of the target's size and hangs it in the slot. With 0 samples it is
    // an ordinary buffer of one sample a pixel.
    void Attach(const GlFramebuffer& target, GLenum slot, const GlRenderbuffer& buffer, GLenum format,
                int samples) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer.Name());
    }

    // Leaves `to` bound for drawing, and Draw counts on that. From a multisampled source the
    // corner must be zero, because OpenGL ES resolves samples only between equal rectangles; hence
    // the window gets its shifted copy from the picture and not from the world.
    void Copy(const GlFramebuffer& from, GLuint to, Int2 corner) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
};

}  // namespace

class Graphics::Device {
public:
    Device() : _atlas(glm::min(Atlas::LARGEST, Int2(LargestTexture()))) {
        // Done in the body, because MakeAtlasTexture sets _atlasTextureSize, and that member's own
        // initialiser would set it back to zero if this ran in the initialiser list.
        _atlasTexture = MakeAtlasTexture(_atlas.Size());

        glBindVertexArray(_flatLayout.Name());
        glBindBuffer(GL_ARRAY_BUFFER, _flatVertices.Name());
        Describe<FlatVertex>(POSITION, 3, GL_FLOAT, offsetof(FlatVertex, position));
        Describe<FlatVertex>(UV, 2, GL_FLOAT, offsetof(FlatVertex, uv));
        Describe<FlatVertex>(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
        // The flat shader's edges travel in the location that meshes use for normals.
        Describe<FlatVertex>(NORMAL, 3, GL_FLOAT, offsetof(FlatVertex, edges));

        glFrontFace(GL_CW);
        // Lets a surface at exactly the depth already drawn pass, so the later one shows.
        glDepthFunc(GL_LEQUAL);
    }

    DrawStats Draw() {
        // Empty only before the first picture, since CompileShaders puts in at least the flat
        // shader.
        if (_shaders.empty()) CompileShaders();
        const DrawList list = Gather();
        _stats = {};
        _flushedAt = 0;
        _frame.SetFloat("uPixelsPerUnit", list.pixelsPerUnit);
        // What has not been seen for a while leaves the device, so that sailing the whole world or zooming the map
        // out does not keep every mesh there twice. It comes back when next drawn.
        ++_frameNumber;
        // With 600 frames kept, a mesh last drawn in frame 100 is still there in frame 700 and
        // goes in frame 701. Expired ones must go before anything is drawn: the map's key is an
        // address, and a new mesh at a reused address would find the old one's buffers.
        std::erase_if(_meshes, [this](const auto& entry) {
            return entry.second.original.expired() || _frameNumber - entry.second.lastDrawn > UNSEEN_FRAMES_KEPT;
        });
        // The texture must have the atlas's size before the uploads, whose places refer to the
        // atlas as it is now. They go to whichever texture is bound, which is the atlas's since
        // MakeAtlasTexture bound it.
        if (_atlas.Size() != _atlasTextureSize) GrowAtlasTexture();
        for (const auto& [at, bitmap] : _atlas.TakeUploads()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            bitmap.pixels.data());
        }

        const Int2 size(Screen::Size());
        // Made anew when the Screen's size changes, as all the buffers have a fixed size.
        if (!targets || targets->size != size) targets.emplace(size);
        glViewport(0, 0, size.x, size.y);
        DrawWorld(list);

        // Resolves the samples and leaves the picture bound, so both DrawFlat calls below draw on
        // it.
        targets->Copy(targets->world, targets->picture.Name(), Int2(0));
        glDisable(GL_DEPTH_TEST);
        DrawFlat(list.overWorld, list.viewProjection);
        // Takes pixels to GL's range of -1 to 1, from the lower left corner. On a screen 540 wide,
        // x = 0 becomes -1, 270 becomes 0 and 540 becomes 1.
        DrawFlat(list.onScreen, Pose({-1, -1, 0}, NO_ROTATION, {2.f / Screen::Size(), 0}));
        return _stats;
    }

    // Empty until the first Draw. Read and CopyToWindow throw std::bad_optional_access before
    // that.
    std::optional<Targets> targets;

private:
    static int LargestTexture() {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        return largest;
    }

    /// Every shader that the game names, and every one of the install, at the first picture, so that one that is
    /// missing or cannot be used stops the start, and not the play when it is first needed.
    void CompileShaders() {
        _shaders.try_emplace(_flat.shader, _flat.shader);
        for (const std::string& name : Material::NamedShaders()) _shaders.try_emplace(name, name);
        for (const std::string& name : Shader::Installed()) _shaders.try_emplace(name, name);
    }

    /// The list holds texture coordinates as shares of the atlas's size, so what was gathered before the atlas grew
    /// is gathered again, which now only looks its pictures up.
    DrawList Gather() {
        ui::UpdateLayout();
        const Int2 size = _atlas.Size();
        // A picture 256 texels down an atlas 512 high has the coordinate 0.5. Once the atlas is
        // 1024 high that must be 0.25, so a list begun at the old size cannot be used.
        if (DrawList list(_atlas); !_atlas.IsFull() && _atlas.Size() == size) return list;
        if (_atlas.IsFull()) {
            Log::Warning("The pictures on screen fill an atlas of {}x{}, which starts again", _atlas.Size().x,
                         _atlas.Size().y);
            _atlas = Atlas(_atlas.Largest(), _atlas.Size());
        }
        return DrawList(_atlas);
    }

    // Leaves the new texture bound and notes its size. glTexStorage2D fixes the size for good, so
    // growing takes another texture.
    std::unique_ptr<GlTexture> MakeAtlasTexture(Int2 size) {
        auto texture = std::make_unique<GlTexture>();
        glBindTexture(GL_TEXTURE_2D, texture->Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        _atlasTextureSize = size;
        return texture;
    }

    /// Keeps what the old texture holds, at the same texels.
    void GrowAtlasTexture() {
        // Taken before MakeAtlasTexture overwrites the old size.
        const Int2 kept = glm::min(_atlasTextureSize, _atlas.Size());
        const GlFramebuffer old;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, old.Name());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _atlasTexture->Name(), 0);
        auto larger = MakeAtlasTexture(_atlas.Size());
        // Reads from the framebuffer that holds the old texture, and writes to the larger one that
        // MakeAtlasTexture has just bound. The old texture may be deleted only after this.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kept.x, kept.y);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        _atlasTexture = std::move(larger);
    }

    void DrawWorld(const DrawList& list) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets->world.Name());
        // The depth mask applies to glClear as well, and the last frame's blended drawing may have
        // left it off.
        glDepthMask(GL_TRUE);
        glClearColor(list.background.r, list.background.g, list.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);

        const auto batches = list.SortedBatches();
        // Splits the sorted batches at the first blended one of order 0 or more. What stands
        // before it, opaque batches and blended ones of negative order, is drawn under the flat
        // corners of inWorld, and the rest over them.
        const auto overDecals = std::ranges::find_if(batches, [](const DrawList::Batch* batch) {
            return batch->material->blend != Material::Blend::Opaque && batch->material->order >= 0;
        });
        for (const auto* batch : std::span(batches.begin(), overDecals)) DrawBatch(*batch, list.viewProjection);
        DrawFlat(list.inWorld, list.viewProjection);
        for (const auto* batch : std::span(overDecals, batches.end())) DrawBatch(*batch, list.viewProjection);
    }

    // Sets all the state that depends on the material, so nothing carries over from the draw
    // before. Blended materials are still tested against depth but do not write it, so they hide
    // nothing drawn later.
    void Apply(const Material& material, const ShaderProperties* ownProperties, const Mat4& viewProjection) {
        const bool isOpaque = material.blend == Material::Blend::Opaque;
        Switch(GL_BLEND, !isOpaque);
        Switch(GL_CULL_FACE, !material.isTwoSided);
        glDepthMask(isOpaque);
        // With a source of 0.4 at alpha 0.5 over 0.6, Alpha gives 0.2 + 0.3 = 0.5 and Additive
        // gives 0.2 + 0.6 = 0.8. The alpha channel has factors of its own, so blending over an
        // opaque pixel leaves it opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Material::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                            GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _shaders.try_emplace(material.shader, material.shader)
            .first->second.Use(viewProjection, {ownProperties, &material, &_frame});
    }

    void DrawBatch(const DrawList::Batch& batch, const Mat4& viewProjection) {
        // Built in place in the map, as a DeviceMesh can be neither copied nor moved.
        DeviceMesh& mesh = _meshes.try_emplace(batch.mesh.get(), batch.mesh).first->second;
        mesh.lastDrawn = _frameNumber;
        const std::size_t corners = mesh.Bind(batch.aspect);
        if (corners == 0) return;
        Apply(*batch.material, batch.ownProperties, viewProjection);
        // The mesh's layout already points at this buffer, so new contents need no new Describe.
        Fill(GL_ARRAY_BUFFER, mesh.instances, batch.instances, GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(corners), GL_UNSIGNED_INT, nullptr,
                                GLsizei(batch.instances.size()));
        Count(corners * batch.instances.size());
        // If 9000 triangles are sent since the last flush and a batch adds 2000, it flushes at
        // 11000 and next at 21000 or later.
        if (_stats.triangles - _flushedAt >= TRIANGLES_A_FLUSH) {
            glFlush();
            _flushedAt = _stats.triangles;
        }
    }

    void DrawFlat(const std::vector<FlatVertex>& corners, const Mat4& viewProjection) {
        if (corners.empty()) return;
        Apply(_flat, nullptr, viewProjection);
        glBindVertexArray(_flatLayout.Name());
        Fill(GL_ARRAY_BUFFER, _flatVertices, corners, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(corners.size()));
        Count(corners.size());
    }

    // For indexed instances the corners are multiplied out first: 36 indices drawn 5 times are 180
    // corners, so 60 triangles in one draw call.
    void Count(std::size_t corners) {
        _stats.triangles += int(corners / 3);
        ++_stats.drawCalls;
    }

    const Material _flat{{}, "flat", Material::Blend::Alpha, 0, true};
    Atlas _atlas;
    std::unique_ptr<GlTexture> _atlasTexture;
    Int2 _atlasTextureSize{0};
    GlVertexArray _flatLayout;
    GlBuffer _flatVertices;
    std::map<std::string, Shader> _shaders;
    std::map<const Mesh*, DeviceMesh> _meshes;
    std::uint64_t _frameNumber = 0;
    /// The count of triangles at the last flush.
    int _flushedAt = 0;
    ShaderProperties _frame;
    DrawStats _stats;
};

Graphics::Graphics() : _device(std::make_unique<Device>()) {}

// Defined here, where Device is complete, because the unique_ptr needs that to delete it.
Graphics::~Graphics() = default;

DrawStats Graphics::Draw() {
    return _device->Draw();
}

void Graphics::Finish() const {
    glFinish();
}

// Reads the resolved picture, since glReadPixels cannot read a multisampled framebuffer. It holds
// what the last Draw made, at the size of that time.
Bitmap Graphics::Read() const {
    const Targets& targets = _device->targets.value();
    Bitmap bitmap(targets.size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.picture.Name());
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL counts rows from the bottom.
    for (int y = 0; y < bitmap.size.y / 2; ++y) {
        // Swaps rows from the outside in: of 1080 rows, 0 with 1079 and so on to 539 with 540.
        // With an odd height the middle row stays where it is.
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.size.x, &bitmap.At(0, bitmap.size.y - 1 - y));
    }
    // Whatever alpha the shaders left in the target is dropped, so the bitmap is opaque
    // throughout.
    for (PackedColor& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Graphics::CopyToWindow(Int2 corner) const {
    const Targets& targets = _device->targets.value();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A corner of zero means there are no bars to paint. Otherwise the whole window takes the
    // bars' color first, and the picture then covers its middle.
    if (corner != Int2(0)) {
        glClearColor(0.04f, 0.09f, 0.15f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    targets.Copy(targets.picture, 0, corner);
}

}  // namespace engine
