/*
 * Turns template data into typed values and writes them through the untyped pointers of a
 * `FieldList`. `FieldList::Read` matches each key to a field and calls that type's reader, which
 * ends in a `ReadField` overload here or in the header. References go through `Names`, which
 * resolves objects; a component is then searched for below the object found. Bad input ends in a
 * `Fail` call on the data at fault, which does not return.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace {

/// The word with neither case nor underscores.
std::string Folded(std::string_view word) {
    std::string folded;
    // Unsigned because `std::tolower` is undefined for negative values. "Switch_On" and "switchon"
    // both fold to "switchon".
    for (const unsigned char letter : word) {
        if (letter != '_') folded += static_cast<char>(std::tolower(letter));
    }
    return folded;
}

/// Picks "Door" out of "... [with auto Value = SwitchType::Door; ...]". A value with no name gives nothing.
std::string_view EnumeratorName(std::string_view signature) {
    signature.remove_prefix(signature.find("Value = "));
    const std::string_view value = signature.substr(0, signature.find_first_of(";]"));
    // A value without an enumerator is spelled as a cast, such as "(SwitchType)7". Its last ':' or
    // ')' is then the bracket, even if the type name holds "::", so the result is empty.
    const size_t start = value.find_last_of(":)");
    return start != std::string_view::npos && value[start] == ':' ? value.substr(start + 1) : std::string_view();
}

template <int Length>
glm::vec<Length, float> ReadVector(const Data& data, size_t fewest) {
    // A lone number fills every axis: 2 gives (2, 2, 2).
    if (!data.IsList()) return glm::vec<Length, float>(data.Float());
    if (data.Size() < fewest || data.Size() > Length) data.Fail(fmt::format("expected {} numbers", Length));
    // Zeroed first, so axes the list leaves out stay 0: [3, 4] as a `Vec3` gives (3, 4, 0).
    glm::vec<Length, float> vector{};
    for (size_t i = 0; i < data.Size(); ++i) vector[static_cast<int>(i)] = data[i].Float();
    return vector;
}

Color ReadHexColor(const Data& data) {
    const std::string& text = data.Text();
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    const bool wellFormed = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // Parsing stops at the first character that is not a hex digit, so ending early means a bad
    // digit. The length test comes first and keeps the number within 32 bits.
    if (!wellFormed || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        data.Fail("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    // Six digits get an opaque alpha appended: "#FF8000" becomes 0xFF8000FF, so red is 1, green
    // 128/255, blue 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color ReadNamedColor(const Data& data) {
    if (data.Text().starts_with('#')) return ReadHexColor(data);
    const Data palette = Resources::ReadData("Data/Palette", data);
    const Data color = palette[data.Text()];
    if (color.IsNull()) data.FailUnknown("colour", data.Text(), palette.Keys());
    // Palette entries must be hex themselves; one entry cannot name another.
    return ReadHexColor(color);
}

}  // namespace

Ref<SceneObject> Names::Find(const Data& name) const {
    name.Fail(fmt::format("\"{}\" cannot name an object here", name.Text()));
}

// A match on the named object wins over any below it. Otherwise exactly one object in the subtree
// may have a match; none or several is an error. Null gives an empty handle.
Handle detail::FindComponent(const Data& name, const Names& names, bool (*matches)(Component&),
                             const std::type_info& type) {
    if (name.IsNull()) return {};
    const Ref<SceneObject> named = names.Find(name);
    std::vector<Handle> found;
    for (const Ref<SceneObject> object : named->Subtree()) {
        const auto& components = object->Components();
        const auto match = std::ranges::find_if(components, [&](const auto& component) { return matches(*component); });
        if (match == components.end()) continue;
        if (object == named) return (*match)->Id();
        found.push_back((*match)->Id());
    }
    if (found.size() == 1) return found.front();
    name.Fail(
        fmt::format("\"{}\" has {} {}", name.Text(), found.empty() ? "no" : "several children with a", TypeName(type)));
}

void detail::FailTooFewItems(const Data& data, size_t fewest, size_t given) {
    data.Fail(fmt::format("expected a list of at least {} items, found {}", fewest, given));
}

int detail::ReadEnum(const Data& data, std::span<const std::string_view> signatures) {
    std::vector<std::string_view> valid;
    // The index is the enumerator's number, because the signatures are generated for 0 to 31 in
    // order. Unnamed values are skipped, so a number without an enumerator fails too.
    for (size_t value = 0; value < signatures.size(); ++value) {
        const std::string_view name = EnumeratorName(signatures[value]);
        if (name.empty()) continue;
        if (data.IsNumber() ? data.Int() == int(value) : Folded(name) == Folded(data.Text())) return int(value);
        valid.push_back(name);
    }
    data.FailUnknown("value", data.Text(), valid);
}

void ReadField(const Data& data, bool& value, const Names&) {
    value = data.Bool();
}

void ReadField(const Data& data, int& value, const Names&) {
    value = data.Int();
}

void ReadField(const Data& data, float& value, const Names&) {
    value = data.Float();
}

void ReadField(const Data& data, std::string& value, const Names&) {
    value = data.Text();
}

void ReadField(const Data& data, Vec2& value, const Names&) {
    value = ReadVector<2>(data, 2);
}

void ReadField(const Data& data, Vec3& value, const Names&) {
    value = ReadVector<3>(data, 2);
}

void ReadField(const Data& data, Vec4& value, const Names&) {
    value = ReadVector<4>(data, 4);
}

void ReadField(const Data& data, Color& value, const Names&) {
    if (!data.IsList()) {
        value = ReadNamedColor(data);
    } else if (data.Size() == 2) {
        // A list of two is a colour and its alpha, such as ["#FF8000", 0.5], which replaces the
        // alpha the colour had.
        value = ReadNamedColor(data[0]).WithAlpha(data[1].Float());
    } else {
        const Vec4 channels = ReadVector<4>(data, 3);
        // Three numbers leave the fourth channel at 0, so alpha is set to 1 here.
        value = {channels.r, channels.g, channels.b, data.Size() == 4 ? channels.a : 1};
    }
}

void ReadField(const Data& data, LayerMask& value, const Names&) {
    // Cleared first, so the data replaces the old mask instead of adding to it.
    value = {};
    for (const Data& layer : data.IsScalar() ? std::vector{data} : data.Items()) {
        value.bits |= layer.Text() == "all" ? LayerMask::All().bits : 1u << ReadLayer(layer);
    }
}

void ReadField(const Data& data, Data& value, const Names&) {
    value = data;
}

void ReadField(const Data& data, Ref<SceneObject>& value, const Names& names) {
    // Null clears the reference without asking `names`, so it also works where no object can be
    // named.
    value = data.IsNull() ? nullptr : names.Find(data);
}

void FieldList::Read(const Data& map, const Names& names) const {
    for (const auto& [key, value] : map.Entries()) {
        auto field = std::ranges::find(_fields, key.Text(), &Field::name);
        // The exact name is tried first, then "speed" finds "_speed".
        if (field == _fields.end()) field = std::ranges::find(_fields, '_' + key.Text(), &Field::name);
        if (field == _fields.end()) {
            std::vector<std::string_view> valid;
            for (const Field& known : _fields) valid.push_back(known.name);
            key.FailUnknown("field", key.Text(), valid);
        }
        field->type->read(value, field->value, names);
        if (!field->positive) continue;
        // Tests the numbers as written, not the stored field, so the z of 0 that [2, 3] gives a
        // `Vec3` does not fail. The field has already been overwritten when this fails.
        for (const Data& number : value.IsList() ? value.Items() : std::vector{value}) {
            if (number.Float() > 0) continue;
            const char* axes = value.IsList() ? " on every axis" : "";
            number.Fail(fmt::format("\"{}\" is more than 0{}, not {}", key.Text(), axes, number.Text()));
        }
    }
}

void FieldList::CopyFrom(const FieldList& source) const {
    // Pairs fields by position, so both lists must come from the same descriptions in the same
    // order. References are copied as they are and still point where the source's did until
    // `RemapAll` runs.
    for (size_t i = 0; i < _fields.size(); ++i) _fields[i].type->copy(source._fields[i].value, _fields[i].value);
}

void FieldList::RemapAll(const Remap& remap) const {
    for (const Field& field : _fields) field.type->remap(field.value, remap);
}

std::vector<std::string_view> FieldList::UnsetReferences() const {
    std::vector<std::string_view> unset;
    for (const Field& field : _fields) {
        // Types that cannot be unset have a null test and are passed over.
        if (!field.optional && field.type->unset && field.type->unset(field.value)) unset.push_back(field.name);
    }
    return unset;
}

std::string_view FieldList::TakeName(std::string_view& names) {
    // Cuts the first name off the front: "_speed, _target" yields "_speed" and leaves ", _target",
    // whose separators the next call strips. The result is a view into the caller's text.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

FieldGroup::FieldGroup(Component& owner, std::function<void(FieldList&)> describe)
    : _previous(std::exchange(owner._lastGroup, this)), _describe(std::move(describe)) {}

void FieldGroup::Describe(FieldList& list) const {
    // The chain runs from newest to oldest, so recursing first describes groups in construction
    // order, those of base classes before those of derived ones.
    if (_previous) _previous->Describe(list);
    _describe(list);
}
