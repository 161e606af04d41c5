/*
 * Draws each frame into an offscreen picture, which can then be presented, read back or saved.
 * Waiting photos are rendered first, then the main camera's view, then the interface over it.
 * While the interface is drawn, it calls back for the textures of cameras that widgets show, and
 * these are kept between frames and redrawn only when their view changes.
 */
#include "platform/render/renderer.h"

#include <filesystem>
#include <list>

#include "engine/device/device.h"
#include "engine/visual/camera.h"
#include "engine/visual/photos.h"
#include "platform/render/gl_context.h"
#include "platform/render/interface_pass.h"
#include "platform/render/png_file.h"
#include "platform/render/scene_pass.h"

namespace {

void ClearToInk() {
    // A scissor rectangle left over from earlier drawing would limit the clearing to its own area.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.122f, 0.165f, 0.267f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class Renderer::Painter {
public:
    void Draw() {
        const glm::ivec2 size(Screen::Width(), Screen::Height());
        if (_picture.Size() != size) _picture = RenderTarget(size);
        // Photos come before the count is reset, so they do not add to the frame's draw calls.
        for (const Photos::Photo& photo : Photos::Take()) Save(photo);
        _drawCalls = 0;
        if (const Ref<Camera> camera = Camera::Main()) {
            DrawView(*camera, SceneView::Of(*camera, size), _picture);
        } else {
            _picture.Bind();
            ClearToInk();
        }
        // Previews whose camera is gone are dropped, which frees their textures.
        std::erase_if(_previews, [](const Preview& preview) { return !preview.camera; });
        // The interface draws into whatever is bound, and drawing the view may have left another
        // framebuffer there.
        _picture.Bind();
        const int interfaceCalls =
            _interface.Draw(size.x, size.y, [this](const Camera& camera) { return TextureOf(camera); });
        _drawCalls += interfaceCalls;
    }

    int DrawCalls() const { return _drawCalls; }
    const RenderTarget& Picture() const { return _picture; }

private:
    /// A camera's texture, with what it shows.
    struct Preview {
        Ref<Camera> camera;
        RenderTarget target;
        std::optional<SceneView> shown;
    };

    void DrawView(const Camera& camera, const SceneView& view, const RenderTarget& target) {
        _drawCalls += _scene.Draw(view, target);
        if (camera.GetBlur()) _drawCalls += _scene.ApplyBlur(*camera.GetBlur(), target);
    }

    void Save(const Photos::Photo& photo) {
        if (!photo.camera) return;
        const RenderTarget target(glm::ivec2(photo.camera->PixelSize()));
        DrawView(*photo.camera, SceneView::Of(*photo.camera, target.Size()), target);
        // A folder that cannot be made is reported when the file cannot be written.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(photo.path).parent_path(), ignored);
        WritePng(target.Read(), photo.path);
    }

    unsigned TextureOf(const Camera& camera) {
        // With 0, the interface draws the widget as an ordinary sprite or label.
        if (!camera.DrawsToTexture()) return 0;
        const glm::ivec2 size = camera.PixelSize();
        auto preview = std::ranges::find(_previews, Ref<Camera>(&camera), &Preview::camera);
        if (preview == _previews.end()) preview = _previews.insert(preview, {&camera, RenderTarget(size)});
        // A new size replaces the whole entry, so `shown` is empty again and the camera is drawn
        // below.
        if (preview->target.Size() != size) *preview = {&camera, RenderTarget(size)};

        SceneView view = SceneView::Of(camera, size);
        const std::optional<SceneView>& shown = preview->shown;
        // Drawing is skipped when matrix, solids and cards all equal those last drawn, and the old
        // texture is returned as it is.
        if (!shown || shown->viewProjection != view.viewProjection || shown->list.solids != view.list.solids ||
            shown->list.cards != view.list.cards) {
            DrawView(camera, view, preview->target);
            preview->shown = std::move(view);
        }
        _picture.Bind();
        return preview->target.Texture().Id();
    }

    ScenePass _scene;
    InterfacePass _interface;
    RenderTarget _picture{{1, 1}};
    std::list<Preview> _previews;
    int _drawCalls = 0;
};

Renderer::Renderer()
    : _ownContext(GlContext::AnyCurrent() ? nullptr : std::make_unique<GlContext>()),
      _painter(std::make_unique<Painter>()) {}

// Defined here because `Painter` is a complete type only after its definition above.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    _painter->Draw();
}

int Renderer::DrawCalls() const {
    return _painter->DrawCalls();
}

Bitmap Renderer::ReadPixels() const {
    return _painter->Picture().Read();
}

bool Renderer::SavePng(const std::string& path) const {
    return WritePng(ReadPixels(), path);
}

void Renderer::Present(int windowWidth, int windowHeight) const {
    const RenderTarget& picture = _painter->Picture();
    // A picture 1440 wide in a window 1920 wide leaves 480 spare, so it starts at 240, between two
    // bars of the clear colour. It is centred and never stretched; in a smaller window the corner
    // turns negative and the edges are cut off.
    const glm::ivec2 spare = glm::ivec2(windowWidth, windowHeight) - picture.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (spare != glm::ivec2(0)) ClearToInk();
    picture.CopyTo(0, spare / 2, picture.Size());
}
