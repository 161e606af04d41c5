#pragma once

/// The renderer's GLSL. Colours arrive and leave in sRGB; light is added up in linear colour, for which the
/// square of sRGB stands in.
struct Shaders {
    static const char* const meshVertex;
    static const char* const meshFragment;
    static const char* const shadowVertex;
    static const char* const shadowFragment;
    /// One triangle that covers the screen at the far plane, and needs no buffer.
    static const char* const screenVertex;
    static const char* const skyFragment;
    /// Draws a line round the play pieces, which `meshFragment` has marked in the picture's alpha.
    static const char* const outlineFragment;
    static const char* const blurFragment;
    static const char* const spriteVertex;
    static const char* const spriteFragment;

    /// `meshFragment` takes lamps when LAMPS is defined as this, and draws plain scenery when DISTANT is defined.
    static constexpr int kMaxLamps = 6;
};
