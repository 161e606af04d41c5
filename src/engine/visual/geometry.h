#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string_view>
#include <vector>

/// Bare triangles with normals. A triangle (a, b, c) faces along cross(b - a, c - a).
struct Geometry {
    struct Point {
        glm::vec3 position;
        glm::vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    /// Adds a flat convex face that looks towards `outward`, whichever way its corners run.
    void AddFace(std::span<const glm::vec3> corners, glm::vec3 outward);
    /// Joins three points so that the triangle agrees with their normals. One with no area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the last `rows` x `columns` points, which were added row by row.
    void AddGrid(int rows, int columns);
    void Append(const Geometry& other);
    /// Gives every triangle its own flat normal.
    void Facet();

    /// How a profile is swept round the y axis.
    struct Turning {
        int sides = 16;
        float arc = 360;
        bool smooth = true;
        float crease = 37;  ///< Degrees; sharper corners of the profile stay sharp.
    };

    /// Positive for an outline that runs anticlockwise.
    static float SignedArea(std::span<const glm::vec2> outline);

    static Geometry Box(glm::vec3 size, float bevel);
    static Geometry RoundedBox(glm::vec3 size, float radius);
    /// Sweeps (radius, y) points that run anticlockwise round the solid. Gentle corners are shaded smooth.
    static Geometry Lathe(std::span<const glm::vec2> profile, Turning turning);
    static Geometry Extrusion(std::vector<glm::vec2> outline, float depth, float bevel);
    /// A rod along a path, whose radius runs from `firstRadius` to `lastRadius`.
    static Geometry Tube(std::span<const glm::vec3> path, float firstRadius, float lastRadius, int sides);
    /// A faceted lump of about unit radius.
    static Geometry Rock(int seed, float roughness);
    static Geometry Text(std::string_view text, float height, float depth);
};
