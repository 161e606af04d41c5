#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/visual/mesh.h"
#include "engine/visual/primitives.h"

/// One checked entry of a model: a primitive or a group of further shapes. See docs/models.md.
class Shape {
public:
    /// A list of shapes, one shape, or the path of a model file. Throws a `DataError` if it is faulty.
    static Shape ReadModel(const Data& data);

    void AddTo(Mesh& mesh) const { AddTo(mesh, Mat4(1), false); }

private:
    /// What a group hands down to its shapes.
    struct Style {
        Surface surface;
        float alpha = 1;
        std::string bone;
        std::map<std::string, Color> slotColors;
        int depth = 0;

        void Read(const Data& shape);
    };

    static Shape ReadList(const Data& data, const Style& style);
    static Shape ReadShape(const Data& data, Style style);
    void ReadPlacing(const Data& data);

    void AddTo(Mesh& mesh, const Mat4& parent, bool otherSide) const;
    Surface SurfaceIn(Mesh& mesh, bool otherSide) const;

    Primitive::Builder _build;
    std::vector<Shape> _members;
    Surface _surface;
    std::string _bone;
    /// How many shapes and groups it takes to build this one, copies included.
    int64_t _pieces = 1;

    Vec3 _at{};
    Mat4 _turnAndScale{1};
    bool _standsOnBase = false;
    /// The axes that are flipped in each copy; the first flips none.
    std::vector<Vec3> _mirrors{Vec3(1)};
    int _copies = 1;
    Vec3 _step{};
    Vec3 _turn{};
};
