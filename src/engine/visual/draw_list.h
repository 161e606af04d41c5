#pragma once

#include "engine/visual/material.h"
#include "engine/visual/model.h"

/// What one camera sees in one frame, as plain data. Visuals fill it in and the platform draws it.
struct DrawList {
    struct Solid {
        Model model;
        Mat4 matrix{1};
        Material material;
        bool shadows = true;
        /// A world matrix for each of the mesh's bones; empty for a rigid mesh.
        std::vector<Mat4> bones;
        /// Scenery, which is washed out and has no outline.
        bool backdrop = false;
        /// Something that a shot sets off, which is drawn with an amber edge.
        bool cue = false;

        bool operator==(const Solid&) const = default;
    };

    /// A flat, unlit picture: a sprite or else a text.
    struct Card {
        std::string sprite;
        std::string text;
        Color textColor;
        std::optional<Color> outline;
        Mat4 matrix{1};
        /// A side of 0 follows from the picture's shape. Of a text, only y counts: the height of a line.
        Vec2 size{};
        Color tint;
        bool onTop = false;
        int order = 0;

        bool operator==(const Card&) const = default;
    };

    Pose eye;
    std::vector<Solid> solids;
    std::vector<Card> cards;
};
