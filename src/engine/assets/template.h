#pragma once

#include "engine/scene/fields.h"

struct Blueprint;

/// A template file with its kit pieces unfolded, ready to be placed any number of times. See docs/templates.md.
/// As a field it is written as a kit piece's name or a resource path.
class Template {
public:
    Template() = default;

    /// Unfolds a parsed template; throws a `DataError` if it is faulty. `name` is for a root that gives none.
    static Template From(const Data& source, std::string_view name);

    explicit operator bool() const { return _blueprint != nullptr; }
    /// The file as it was written.
    const Data& Source() const;

    /// Makes the objects under `parent`, or at the root, and runs their callbacks. A fault in a field is logged as
    /// one error and places nothing. Placing an empty template throws `AbsentReference`.
    Ref<SceneObject> Place(Ref<SceneObject> parent = {}) const;
    /// The same, with the root at a position in the world before any callback runs.
    Ref<SceneObject> PlaceAt(Vec3 position, Ref<SceneObject> parent = {}) const;

private:
    friend class SceneGraph;

    std::shared_ptr<const Blueprint> _blueprint;
};

void ReadField(const Data& data, Template& value, const Names&);

namespace detail {
// Each stops the program if another file has registered the key.
bool RegisterShorthand(std::string_view key, const char* expansion, std::string_view file);
bool RegisterShorthand(std::string_view key, Data (*expand)(const Data& value), std::string_view file);
}  // namespace detail

/// Adds a key to the template format that stands for other keys of the same object. The expansion is YAML text in
/// which `$value` is what the template wrote, or a function from that value to a map. Its `objects` are appended.
///     REGISTER_SHORTHAND(model, "{MeshRenderer: {model: $value}}")
#define REGISTER_SHORTHAND(key, expansion)                                \
    [[maybe_unused]] static const bool NAME_WITH_LINE(kShorthandOfLine) = \
        ::detail::RegisterShorthand(#key, expansion, __FILE__);
