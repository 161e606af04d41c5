#pragma once

#include "engine/scene/component.h"

/// A template with every piece, parameter and override worked out: plain data to make objects from.
struct Blueprint {
    struct ComponentPlan {
        std::string className;
        Component::Factory make;
        Data fields;
        /// Values that later keys replaced. They are read before `fields`, so that a slip in one is found too.
        std::vector<Data> replaced;
    };

    struct ObjectPlan {
        std::string name = "Object";
        std::string tag;
        int layer = 0;
        bool shown = true;
        Vec3 position{};
        Vec3 angles{};
        Vec3 scale{1};
        std::vector<ComponentPlan> components;
        int parent = -1;
        std::vector<int> children;
        /// The scope of the file that lists it.
        int declaredIn = 0;
        /// Where the template that is placed uses the piece that this object belongs to, if it does.
        Data usedAt;
        /// The name as the file that lists the object wrote it; null if it has another's name or the default.
        Data namedAt;
    };

    /// The text of a fault in a piece that the placed template uses at `usedAt`: the template's line comes first.
    static std::string InPiece(const DataError& fault, const Data& usedAt);

    /// Throws a `DataError` if the template is faulty.
    static Blueprint From(const Data& source, std::string_view name);

    /// The object that a name or path stands for in a field of the object `self`.
    int Find(const Data& name, int self) const;
    /// The object that a path leads to, starting below `start`.
    int FindBelow(int start, std::string_view path, const Data& origin) const;

    Data source;
    /// The root first, and every parent before its children.
    std::vector<ObjectPlan> objects;
    /// The root object of each scope: of the template's own file, and of each use of a piece.
    std::vector<int> scopeRoots{0};

private:
    int FindNamed(int start, std::string_view name, const Data& origin,
                  const std::function<bool(int)>& preferred) const;
};
