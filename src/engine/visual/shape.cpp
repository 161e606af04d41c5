/*
 * Reads a model into a tree of shapes, then turns the tree into triangles. ReadModel goes through
 * ReadList and ReadShape, which hand a Style down by value, so that a shape affects its own
 * members but not its siblings. AddTo later walks the finished tree, multiplying matrices on the
 * way down and swapping left and right bones under a mirror. Nesting, copies and total pieces are
 * limited while reading, which bounds the work of AddTo.
 */
#include "engine/visual/shape.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/resources.h"

namespace {

constexpr int kDeepestNesting = 24;
constexpr int kMostCopies = 1000;
/// Copies of copies multiply, so their total has a limit of its own.
constexpr int kMostPieces = 50'000;

constexpr std::array<std::string_view, 19> kCommonKeys = {
    "at",    "rotate", "scale", "axis",  "base", "mirror", "copies", "step",  "turn",   "color",
    "shade", "alpha",  "slot",  "slots", "glow", "gloss",  "bone",   "group", "include"};

template <class T>
void ReadIfGiven(const Data& shape, std::string_view key, T& value) {
    if (const Data given = shape[key]; !given.IsNull()) value = Read<T>(given);
}

/// One number is a turn about z, as it is for objects.
Vec3 ReadAngles(const Data& data) {
    if (data.IsNull()) return Vec3(0);
    return data.IsScalar() ? Vec3(0, 0, data.Float()) : Read<Vec3>(data);
}

// Shapes stand along y, and these turns lay that axis along +x or +z.
Quat ReadAxis(const Data& data) {
    if (data.IsNull() || data.Text() == "y") return kNoRotation;
    if (data.Text() == "x") return FromEuler({0, 0, -90});
    if (data.Text() == "z") return FromEuler({90, 0, 0});
    data.Fail("an axis is x, y or z");
}

/// Null for a group.
const Primitive* KindOf(const Data& shape) {
    const std::span<const Primitive> all = Primitive::All();
    const auto found = std::ranges::find_if(all, [&](const Primitive& kind) { return shape.Has(kind.key); });
    const Primitive* kind = found == all.end() ? nullptr : &*found;
    const bool isGroup = shape.Has("group") || shape.Has("include");
    if (kind && isGroup) shape.Fail("a shape cannot also be a group");

    std::vector<std::string_view> valid(kCommonKeys.begin(), kCommonKeys.end());
    for (const Primitive& candidate : all) {
        // A group takes only the common keys, and a known kind adds its own options. With neither,
        // all keys count as valid, so that a misspelt kind is reported by name before the missing
        // kind is.
        if (isGroup || (kind && kind != &candidate)) continue;
        valid.push_back(candidate.key);
        valid.insert(valid.end(), candidate.options.begin(), candidate.options.end());
    }
    for (const Data::Entry& entry : shape.Entries()) {
        if (std::ranges::count(valid, entry.key.Text()) == 0)
            entry.key.FailUnknown("shape key", entry.key.Text(), valid);
    }
    if (!kind && !isGroup) shape.Fail("a shape needs a kind, such as box or group");
    return kind;
}

/// "ArmL" for "ArmR", "LeftHand" for "RightHand" and so on; a bone in the middle stays as it is.
std::string OppositeBone(std::string name) {
    for (const auto& [side, other] :
         {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"Right", "Left"}}) {
        if (const size_t at = name.find(side); at != std::string::npos) return name.replace(at, side.size(), other);
    }
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

}  // namespace

void Shape::Style::Read(const Data& shape) {
    // The outermost group has the last word, so that an included model can be recoloured.
    std::map<std::string, Color> slots;
    ReadIfGiven(shape, "slots", slots);
    slotColors.merge(slots);

    // An own colour must also drop the inherited slot, or the slot's filling would replace it
    // below. A slot given beside the colour is read afterwards and stays.
    if (!shape["color"].IsNull()) surface.slot.clear();
    ReadIfGiven(shape, "color", surface.color);
    ReadIfGiven(shape, "slot", surface.slot);
    ReadIfGiven(shape, "glow", surface.glow);
    ReadIfGiven(shape, "gloss", surface.gloss);
    ReadIfGiven(shape, "alpha", alpha);
    ReadIfGiven(shape, "bone", bone);
    if (!shape["shade"].IsNull()) surface.shade *= shape["shade"].Float();
    if (const auto filled = slotColors.find(surface.slot); filled != slotColors.end()) surface.color = filled->second;
    if (++depth > kDeepestNesting) shape.Fail("shapes are nested too deeply; does a model include itself?");
}

Shape Shape::ReadModel(const Data& data) {
    return ReadList(data, {});
}

Shape Shape::ReadList(const Data& data, const Style& style) {
    Data list = data.IsScalar() ? Resources::ReadUnfolded(data.Text(), data) : data;
    if (list.IsMap() && list.Has("shapes")) list = list["shapes"];
    Shape group;
    for (const Data& item : list.IsMap() ? std::vector{list} : list.Items()) {
        group._pieces += group._members.emplace_back(ReadShape(item, style))._pieces;
        if (group._pieces > kMostPieces) item.Fail("the model has too many shapes");
    }
    return group;
}

Shape Shape::ReadShape(const Data& data, Style style) {
    if (data.IsList()) return ReadList(data, style);
    const Primitive* kind = KindOf(data);
    // Must come before ReadList, which hands the style on to the members.
    style.Read(data);
    Shape shape = kind ? Shape() : ReadList(data[data.Has("group") ? "group" : "include"], style);
    shape.ReadPlacing(data);
    if (kind) {
        shape._build = kind->read(data[kind->key], data);
        shape._surface = style.surface;
        // Alpha waits until here, so that a colour given further down does not undo the alpha of
        // its group.
        shape._surface.color.a *= style.alpha;
        shape._bone = style.bone;
    }
    return shape;
}

void Shape::ReadPlacing(const Data& data) {
    Vec3 scale(1);
    std::string mirror;
    ReadIfGiven(data, "at", _at);
    ReadIfGiven(data, "scale", scale);
    ReadIfGiven(data, "base", _standsOnBase);
    ReadIfGiven(data, "mirror", mirror);
    ReadIfGiven(data, "copies", _copies);
    ReadIfGiven(data, "step", _step);
    _turn = ReadAngles(data["turn"]);
    // Acts from right to left: scale along the shape's own axes, then axis, then rotate.
    _turnAndScale = glm::scale(glm::mat4_cast(FromEuler(ReadAngles(data["rotate"])) * ReadAxis(data["axis"])), scale);
    if (_copies > kMostCopies) data["copies"].Fail(fmt::format("at most {} copies", kMostCopies));
    for (const char axis : mirror) {
        if (axis < 'x' || axis > 'z' || mirror.size() > 3) data["mirror"].Fail("a mirror is made of x, y and z");
        // Goes over a copy, as push_back may move the list. Each axis doubles it: xz gives no
        // flip, x, z, and both.
        for (Vec3 flipped : std::vector(_mirrors)) {
            flipped[axis - 'x'] *= -1;
            _mirrors.push_back(flipped);
        }
    }
    // All of the right side multiplies: a group of 4 pieces with 10 copies, one mirror axis and a
    // base counts 4 * (10 * 2 + 1) = 84, the 1 being the measuring pass. Zero copies still count
    // as one.
    _pieces *= std::max(_copies, 1) * std::ssize(_mirrors) + (_standsOnBase ? 1 : 0);
}

Surface Shape::SurfaceIn(Mesh& mesh, bool otherSide) const {
    Surface surface = _surface;
    if (_bone.empty()) return surface;
    const std::string bone = otherSide ? OppositeBone(_bone) : _bone;
    surface.bone = static_cast<int>(std::ranges::find(mesh.bones, bone) - mesh.bones.begin());
    if (surface.bone == std::ssize(mesh.bones)) mesh.bones.push_back(bone);
    return surface;
}

void Shape::AddTo(Mesh& mesh, const Mat4& parent, bool otherSide) const {
    // Built once and shared by the measuring pass and all copies and mirrors.
    const Geometry geometry = _build ? _build() : Geometry();
    const auto addOne = [&](Mesh& target, const Mat4& placing, bool flipped) {
        if (_build) target.Add(geometry, SurfaceIn(target, flipped), placing);
        for (const Shape& member : _members) member.AddTo(target, placing, flipped);
    };
    Vec3 at = _at;
    if (_standsOnBase) {
        Mesh measured;
        // Measured after turn and scale, so a centred box of height 2 has its lowest point at -1
        // and is lifted by 1.
        addOne(measured, _turnAndScale, false);
        at.y -= measured.bounds.min.y;
    }
    const Mat4 placing = glm::translate(Mat4(1), at) * _turnAndScale;
    for (const Vec3 mirror : _mirrors) {
        for (int copy = 0; copy < _copies; ++copy) {
            // Turn and step work about the parent's origin, not the shape's centre: six copies at
            // (1, 0, 0) with a turn of 60 form a ring about z. The mirror acts after both and
            // flips the whole row.
            const Mat4 moved = glm::translate(glm::scale(parent, mirror), _step * static_cast<float>(copy));
            const Mat4 turned = glm::mat4_cast(FromEuler(_turn * static_cast<float>(copy)));
            // Two flips of x cancel out, and flips of y or z leave the sides alone.
            addOne(mesh, moved * turned * placing, otherSide != (mirror.x < 0));
        }
    }
}
