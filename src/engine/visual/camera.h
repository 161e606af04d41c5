#pragma once

#include "engine/scene/component.h"

/// A blur of the finished picture: it is shrunk to a quarter with four taps, blurred so many more times with four
/// taps each, and stretched back.
struct Blur {
    int iterations = 3;
    float spread = 0.6f;

    /// How many texels from each pixel the taps of a pass lie.
    float Reach(int iteration) const { return static_cast<float>(iteration) * spread + 0.5f; }
};

/// Looks along its object's +z, at the screen or at a texture of its own. Screen points are pixels with y upward.
class Camera final : public Component {
public:
    /// The enabled camera that draws to the screen; of several, the first tagged "MainCamera" or else the first.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// On a picture narrower than this (width / height) the view grows in height so that it keeps its width.
    void SetNarrowestAspect(float aspect) { _narrowestAspect = aspect; }
    /// Things that lie wholly beyond it are not drawn.
    float FarPlane() const { return _farPlane; }
    void SetFarPlane(float distance) { _farPlane = distance; }
    float NearPlane() const { return _nearPlane; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }
    /// Kept for scripts: the interface is always drawn over the one main camera.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// With a size, the camera draws to a texture, in studio light on a clear background, and not to the screen.
    void SetTargetSize(Vec2 pixels) { _targetSize = pixels; }
    bool DrawsToTexture() const { return _targetSize.x >= 1 && _targetSize.y >= 1; }
    /// The size of its texture or of the screen.
    Vec2 PixelSize() const;

    const std::optional<Blur>& GetBlur() const { return _blur; }
    void SetBlur(Blur blur) { _blur = blur; }
    void ClearBlur() { _blur.reset(); }

    /// Starts on the near plane; the direction has length 1.
    Ray RayThrough(Vec2 screenPoint) const;
    /// The point seen there at `depth` in front of the camera.
    Vec3 ScreenToWorld(Vec2 screenPoint, float depth) const;
    /// The screen point, with the depth in front of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;

    /// What the camera takes in on a picture of one shape.
    class View {
    public:
        /// Half the width and height of what is seen at that depth.
        Vec2 HalfAt(float depth) const;

    private:
        friend class Camera;
        float _aspect;
        /// Half the height at depth 1, or of an orthographic view at any depth.
        float _slope;
        /// How much more a picture narrower than the camera allows takes in.
        float _stretch;
        bool _orthographic;
    };
    View ViewOn(Vec2 pixelSize) const;

    /// Places points on the screen as `WorldToScreen` does, with the camera where it stands now: for many points at
    /// once, since the camera's pose and view are worked out only once.
    class Placing {
    public:
        Vec3 ToScreen(Vec3 point) const;

    private:
        friend class Camera;
        /// In the camera's own frame: x right, y up, z the depth in front of it.
        Vec3 ToView(Vec3 point) const;

        Quat _unturn;
        Vec3 _at;
        Vec2 _pixels;
        View _view;
    };
    Placing PlacingNow() const;
    /// Whether any part of a ball may be in view.
    bool Sees(Vec3 centre, float radius = 0) const;
    /// Half the width and height of what is seen at that depth, on a picture of that shape.
    Vec2 HalfView(float depth, Vec2 pixelSize) const;

    void Created() override;

private:
    float _fieldOfView = 60;
    float _narrowestAspect = 0;
    float _nearPlane = 0.3f;
    float _farPlane = 1000;
    bool _orthographic = false;
    float _orthographicSize = 5;
    LayerMask _layers = LayerMask::All();
    float _depth = 0;
    Vec2 _targetSize{};
    FIELDS(_fieldOfView, _narrowestAspect, _nearPlane, _farPlane, _orthographic, _orthographicSize, _layers, _depth,
           _targetSize)
    CALLS(SetFieldOfView)

    std::optional<Blur> _blur;
};
