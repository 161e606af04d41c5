/*
 * Turns a template's data into a flat list of object plans that refer to each other by index. The
 * builder starts with the root and applies descriptions to it recursively: a used piece first,
 * then the object's own keys over it, then what `set` changes further down. Each file that is
 * applied opens a scope, and `Find` later uses the scope of a name to look it up among the objects
 * of the file that wrote it. Component classes and shorthands come from registries that other code
 * fills.
 */
#include "engine/assets/blueprint.h"

#include <algorithm>
#include <set>

#include "engine/assets/resources.h"
#include "engine/assets/unfolder.h"

namespace {

using Shorthand = std::function<Data(const Data& value)>;

// Keys that `Apply` treats as the object's own. Another key is an argument of the used piece, a
// component class if it starts with a capital, or else a shorthand.
constexpr std::array<std::string_view, 11> kObjectKeys{"name", "use",    "at",         "rotate",  "scale", "layer",
                                                       "tag",  "active", "components", "objects", "set"};
constexpr size_t kMaxObjects = 20'000;

/// What code has registered under a name, and the source file that did it.
template <class Value>
struct Registered {
    Value value;
    std::string_view file;
};

// Keys and files are held as views, so the registered strings must live as long as the registry,
// as literals do.
template <class Value>
using Registry = std::map<std::string_view, Registered<Value>>;

Registry<Component::Factory>& ComponentClasses() {
    // Local to the function, so that it is constructed on first use, even if a static initialiser
    // in another source file registers before this one's have run.
    static Registry<Component::Factory> classes;
    return classes;
}

Registry<Shorthand>& Shorthands() {
    static Registry<Shorthand> shorthands;
    return shorthands;
}

template <class Map>
std::vector<std::string_view> KeysOf(const Map& map) {
    std::vector<std::string_view> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

template <class Value>
bool Register(Registry<Value>& registry, std::string_view what, std::string_view name, Value value,
              std::string_view file) {
    // `try_emplace` leaves an existing entry alone, so `taken` still names the first file when a
    // second one claims the name.
    const auto [taken, added] = registry.try_emplace(name, Registered<Value>{std::move(value), file});
    if (!added) {
        Log::Stop(fmt::format("two {} are registered as \"{}\": one in {} and one in {}", what, name,
                              taken->second.file, file));
    }
    return true;
}

bool IsClassName(std::string_view key) {
    // The cast matters, as `isupper` is undefined for a negative `char`.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

/// Takes the first step off a path.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // "Arm/Hand" gives "Arm" and leaves "Hand". The last step has no slash after it, so the length
    // is capped at what is left.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

/// The file of a place, "file:line".
std::string_view FileOf(std::string_view place) {
    // The last colon, as the path itself may contain one: "a.yaml:12" gives "a.yaml".
    return place.substr(0, place.rfind(':'));
}

// Good for a single `Build`, which moves the blueprint out at the end. Plans are addressed by
// index, because adding an object can move them all in memory.
class BlueprintBuilder {
public:
    Blueprint Build(const Data& source, std::string_view name) {
        _blueprint.source = source;
        _blueprint.objects.emplace_back();
        // The root is object 0 and the template's own text is scope 0, the one that `Find` falls
        // back on.
        const Data root = _unfolder.UnfoldFile(source.InScope(NewScope(0)));
        // A template that is no more than the use of another, as the trial of a stage is, leaves it to that one to
        // name the lines of its pieces' faults.
        if (root.IsMap() && root.Size() == 1 && root.Has("use")) _ownPieces = 1;
        Apply(root, 0, {});
        if (!root.Has("name")) Plan(0).name = name;
        // Only now, since a `set` further up may still rename objects or give them children.
        RefuseTwins();
        return std::move(_blueprint);
    }

private:
    Blueprint::ObjectPlan& Plan(int index) { return _blueprint.objects[index]; }

    /// Two objects side by side that one file names alike: no name or path could tell them apart, so one of them is
    /// surely a slip, such as a line written twice. The copies of one `repeat` are meant to be alike, as those that a
    /// script knows by their name are, and they share the very name that was written.
    void RefuseTwins() {
        for (const Blueprint::ObjectPlan& parent : _blueprint.objects) {
            std::map<std::string_view, const Data*> named;
            for (const int child : parent.children) {
                const Blueprint::ObjectPlan& object = Plan(child);
                // The two differ if a later `use` under `set` has given the object the name of its
                // piece; the line at `namedAt` is then no longer to blame.
                if (object.namedAt.IsNull() || object.name != object.namedAt.Text()) continue;
                const auto [first, added] = named.emplace(object.name, &object.namedAt);
                // Compares addresses and not text: copies from one `repeat` share a single string,
                // whereas two written lines have one each.
                const bool copies = &first->second->Text() == &object.namedAt.Text();
                if (!added && !copies && first->second->Scope() == object.namedAt.Scope()) {
                    object.namedAt.Fail(
                        fmt::format("a second object beside the first is named \"{}\" ({}), and no "
                                    "name or path could tell them apart",
                                    object.name, first->second->Where()));
                }
            }
        }
    }

    int NewScope(int root) {
        // A scope's number is its index in `scopeRoots`, where its root object is kept for names
        // that are looked up from the top of their file.
        _blueprint.scopeRoots.push_back(root);
        return static_cast<int>(_blueprint.scopeRoots.size()) - 1;
    }

    /// Applies one description to an object. `inherited` are arguments that the piece being applied does not declare
    /// and hands on to the piece it uses. Returns the parameters of the pieces below.
    std::set<std::string> Apply(const Data& description, int index, const Arguments& inherited) {
        const std::vector<Data::Entry> entries = description.Entries();
        std::set<std::string> parameters;
        if (description.Has("use")) {
            Arguments arguments = inherited;
            // Class names and shorthands go along too, since it is not known yet which keys the
            // piece declares as parameters.
            std::ranges::copy_if(entries, std::back_inserter(arguments), [](const Data::Entry& entry) {
                return std::ranges::find(kObjectKeys, entry.key.Text()) == kObjectKeys.end();
            });
            parameters = UsePiece(description["use"], index, arguments);
            // Kept by object for `ApplyShorthand`, which uses it to explain a parameter that turns
            // up under `set`.
            _parametersOf[index] = parameters;
        }
        for (const auto& [key, value] : entries) {
            const bool isObjectKey = std::ranges::find(kObjectKeys, key.Text()) != kObjectKeys.end();
            if (isObjectKey) {
                ApplyObjectKey(key.Text(), value, index);
            } else if (!parameters.contains(key.Text())) {
                IsClassName(key.Text()) ? ApplyComponent(key, value, index)
                                        : ApplyShorthand(key, value, index, parameters);
            }
        }
        // Last, so that a path can reach the objects that the piece brought as well as those
        // listed under `objects` here.
        for (const auto& [path, overrides] : description["set"].Entries()) {
            Apply(overrides, _blueprint.FindBelow(index, path.Text(), path), {});
        }
        return parameters;
    }

    // Applies the named piece to an object that exists already, so the piece's root and the object
    // that uses it are one. Returns the piece's parameters together with those of the pieces it is
    // built on.
    std::set<std::string> UsePiece(const Data& name, int index, const Arguments& arguments) {
        const std::string path = Resources::FindPiece(name);
        // `_piecesInUse` is the chain from the outermost piece down to this one, so a path found
        // in it closes a circle. The same piece used twice side by side is fine, since it is taken
        // off after each use.
        if (std::ranges::find(_piecesInUse, path) != _piecesInUse.end())
            name.Fail(fmt::format("\"{}\" uses itself", name.Text()));
        const Data file = Resources::ReadData(path, name).InScope(NewScope(index));
        // With `_ownPieces` at 0, this holds for a `use` in the template itself. At 1 it holds one
        // level further down, inside the piece that the template consists of.
        const bool outermost = _piecesInUse.size() == _ownPieces;
        if (outermost) _usedAt = name;
        Plan(index).usedAt = _usedAt;
        std::set<std::string> parameters;
        try {
            const Data body = _unfolder.UnfoldFile(file, arguments);
            _piecesInUse.push_back(path);
            // Arguments that this file does not declare travel on to the piece that it uses in
            // turn.
            parameters = Apply(body, index, Undeclared(arguments, file));
            _piecesInUse.pop_back();
            // A piece without a name of its own is called after the last part of its path. A
            // `name` beside the `use` is applied later and wins.
            if (!body.Has("name")) Plan(index).name = path.substr(path.rfind('/') + 1);
        } catch (const DataError& fault) {
            // Added at the outermost piece alone, so that a fault deep in nested pieces names one
            // place of use and not the whole chain.
            if (outermost) throw DataError(Blueprint::InPiece(fault, name));
            throw;
        }

        for (const std::string_view parameter : file["params"].Keys()) parameters.emplace(parameter);
        return parameters;
    }

    void ApplyObjectKey(std::string_view key, const Data& value, int index) {
        if (key == "name") {
            const std::string& name = value.Text();
            if (name.size() > Data::kLongestName)
                value.Fail(fmt::format("a name has at most {} characters, not {}", Data::kLongestName, name.size()));
            // A path is taken apart at its slashes, so no field could ever reach such an object.
            if (name.find('/') != std::string::npos || name == "." || name == "..")
                value.Fail(
                    fmt::format("the name \"{}\" would be read as a path: a name holds no \"/\", and is not "
                                "\".\" or \"..\"",
                                name));
            Plan(index).name = name;
            // Only a name that the object's own file gives it is that file's to keep apart from its neighbours'.
            Plan(index).namedAt = value.Scope() == Plan(index).declaredIn ? value : Data();
        }
        if (key == "tag") Plan(index).tag = value.Text();
        if (key == "layer") Plan(index).layer = ReadLayer(value);
        if (key == "active") Plan(index).shown = value.Bool();
        if (key == "at") Plan(index).position = Read<Vec3>(value);
        // A single number turns about z: 90 becomes (0, 0, 90).
        if (key == "rotate") Plan(index).angles = value.IsList() ? Read<Vec3>(value) : Vec3(0, 0, value.Float());
        // Two numbers leave the depth alone: [2, 3] becomes (2, 3, 1).
        if (key == "scale")
            Plan(index).scale = value.IsList() && value.Size() == 2 ? Vec3(Read<Vec2>(value), 1) : Read<Vec3>(value);
        if (key == "components") {
            for (const auto& [className, fields] : value.Entries()) ApplyComponent(className, fields, index);
        }
        if (key == "objects") {
            for (const Data& child : value.Items()) AddChild(child, index);
        }
    }

    void AddChild(const Data& description, int parent) {
        // Checked before the object is added, so the list, root included, does not grow past
        // `kMaxObjects`.
        if (_blueprint.objects.size() >= kMaxObjects) description.Fail("the template has too many objects");
        const int index = static_cast<int>(_blueprint.objects.size());
        _blueprint.objects.push_back({.parent = parent, .declaredIn = description.Scope()});
        Plan(parent).children.push_back(index);
        // Objects inside a piece inherit its place of use, which `Assembly::Place` needs to report
        // a faulty field. Those in the template's own text get none here.
        if (_piecesInUse.size() > _ownPieces) Plan(index).usedAt = _usedAt;
        Apply(description, index, {});
    }

    // The form of `fields` decides. The word "remove" drops the components of this class, a list
    // replaces them all, and anything else overrides the first one or adds one if there is none.
    void ApplyComponent(const Data& className, const Data& fields, int index) {
        const auto known = ComponentClasses().find(className.Text());
        if (known == ComponentClasses().end())
            className.FailUnknown("class", className.Text(), KeysOf(ComponentClasses()));

        std::vector<Blueprint::ComponentPlan>& components = Plan(index).components;
        const auto sameClass = [&](const Blueprint::ComponentPlan& plan) { return plan.className == className.Text(); };
        const bool remove = fields.IsScalar() && fields.Text() == "remove";
        // Removing a class that the object lacks is no error, and an empty list has the same
        // effect as "remove".
        if (remove || fields.IsList()) std::erase_if(components, sameClass);
        if (remove) return;

        if (const auto existing = std::ranges::find_if(components, sameClass); existing != components.end()) {
            // If a list has made several of one class, this reaches the first only; the others can
            // be changed by giving the whole list again.
            Override(*existing, fields);
            return;
        }
        for (const Data& one : fields.IsList() ? fields.Items() : std::vector{fields}) {
            components.push_back({className.Text(), known->second.value, one});
        }
    }

    static void Override(Blueprint::ComponentPlan& plan, const Data& fields) {
        // Merges key by key. {speed: 2, size: 1} overridden by {speed: 5} becomes {size: 1, speed:
        // 5}, and {speed: 2} goes to `replaced`, from which `Assembly::Place` still checks it.
        std::vector<Data::Entry> merged = plan.fields.Entries();
        std::vector<Data::Entry> replaced;
        std::ranges::copy_if(merged, std::back_inserter(replaced),
                             [&](const Data::Entry& entry) { return fields.Has(entry.key.Text()); });
        if (!replaced.empty()) plan.replaced.push_back(Data::Map(std::move(replaced), plan.fields));
        // After the copy above, which needs the old entries that this takes out.
        std::erase_if(merged, [&](const Data::Entry& entry) { return fields.Has(entry.key.Text()); });
        std::ranges::copy(fields.Entries(), std::back_inserter(merged));
        plan.fields = Data::Map(std::move(merged), fields);
    }

    void ApplyShorthand(const Data& key, const Data& value, int index, const std::set<std::string>& parameters) {
        const auto shorthand = Shorthands().find(key.Text());
        if (shorthand == Shorthands().end()) {
            // `parameters` covers the description at hand only, and one under `set` usually has no
            // `use`. The map still knows what the object was built from, so the message can say
            // where the key belongs.
            if (_parametersOf[index].contains(key.Text())) {
                key.Fail(
                    fmt::format("\"{}\" is a parameter, so it goes beside the \"use\" of \"{}\", not under \"set\"",
                                key.Text(), Plan(index).name));
            }
            std::vector<std::string_view> valid = KeysOf(Shorthands());
            // The suggestions cover whatever could have stood here: shorthands, the piece's
            // parameters and the object keys.
            valid.insert(valid.end(), parameters.begin(), parameters.end());
            valid.insert(valid.end(), kObjectKeys.begin(), kObjectKeys.end());
            key.FailUnknown("key", key.Text(), valid);
        }
        // An expansion is a description like any other and may hold components, children or
        // further shorthands. It takes the scope of the key, so that names in it are looked up as
        // if written there.
        Apply(shorthand->second.value(value).InScope(key.Scope()), index, {});
    }

    Blueprint _blueprint;
    Unfolder _unfolder;
    std::vector<std::string> _piecesInUse;
    /// The `use` in the placed template of the piece being applied.
    Data _usedAt;
    /// How many of the pieces in use are the placed template's own text.
    size_t _ownPieces = 0;
    /// By object, the parameters of the piece that it was built from.
    std::map<int, std::set<std::string>> _parametersOf;
};

}  // namespace

Blueprint Blueprint::From(const Data& source, std::string_view name) {
    return BlueprintBuilder().Build(source, name);
}

// Resolves a name as the object `self` sees it. "./Hand" starts at the object itself, "/Hand" at
// the root of the file that wrote it, and "Arm/Hand" looks for an Arm anywhere below that root and
// then for a Hand below the Arm.
int Blueprint::Find(const Data& name, int self) const {
    std::string_view path = name.Text();
    // A scope number that this blueprint does not have counts as the template's own.
    const int scope = name.Scope() < static_cast<int>(scopeRoots.size()) ? name.Scope() : 0;
    const int root = scopeRoots[scope];
    if (path.starts_with('.')) return FindBelow(self, path, name);
    if (path.starts_with('/')) return FindBelow(root, path.substr(1), name);
    // Objects that the same file declares come first, so a like-named object inside a used piece
    // does not make the name ambiguous.
    const int first =
        FindNamed(root, TakeStep(path), name, [&](int index) { return objects[index].declaredIn == scope; });
    return FindBelow(first, path, name);
}

int Blueprint::FindBelow(int start, std::string_view path, const Data& origin) const {
    int found = start;
    while (!path.empty()) {
        const std::string_view step = TakeStep(path);
        if (step == "..") {
            found = objects[found].parent;
            // The root's parent is negative and must not be used as an index in the next round.
            if (found < 0) origin.Fail("the root has no parent");
        } else if (step != ".") {
            // A step may skip levels, but a direct child wins over a deeper object of the same
            // name.
            found = FindNamed(found, step, origin, [&](int index) { return objects[index].parent == found; });
        }
    }
    return found;
}

int Blueprint::FindNamed(int start, std::string_view name, const Data& origin,
                         const std::function<bool(int)>& preferred) const {
    // Walked level by level while it grows, hence the index: `insert` would invalidate an
    // iterator. The start object is not in it, so it cannot find itself.
    std::vector<int> descendants = objects[start].children;
    std::vector<int> matches;
    for (size_t i = 0; i < descendants.size(); ++i) {
        const ObjectPlan& object = objects[descendants[i]];
        if (object.name == name) matches.push_back(descendants[i]);
        descendants.insert(descendants.end(), object.children.begin(), object.children.end());
    }
    // A preference narrows the matches only if at least one satisfies it. Of two Hands, a single
    // preferred one wins; if neither or both are preferred, the name is ambiguous.
    if (std::ranges::any_of(matches, preferred)) std::erase_if(matches, std::not_fn(preferred));
    if (matches.size() == 1) return matches.front();
    if (!matches.empty())
        origin.Fail(fmt::format("the name \"{}\" is ambiguous: {} objects bear it", name, matches.size()));

    std::vector<std::string_view> valid;
    for (const int index : descendants) valid.push_back(objects[index].name);
    // The walk above went through the whole subtree, so `descendants` holds each name that would
    // have been valid.
    origin.FailUnknown("name", name, valid);
}

bool detail::RegisterComponent(std::string_view name, Component::Factory make, std::string_view file) {
    return Register(ComponentClasses(), "component classes", name, make, file);
}

std::string_view SourceFileOfComponent(std::string_view name) {
    const auto known = ComponentClasses().find(name);
    // An unknown class gives an empty view and not an error.
    return known == ComponentClasses().end() ? std::string_view() : known->second.file;
}

bool detail::RegisterShorthand(std::string_view key, Data (*expand)(const Data& value), std::string_view file) {
    return Register(Shorthands(), "shorthands", key, Shorthand(expand), file);
}

bool detail::RegisterShorthand(std::string_view key, const char* expansion, std::string_view file) {
    const auto expand = [key, expansion, parsed = Data()](const Data& value) mutable {
        // Parsed when it is first used and then kept in the lambda, which is why that is
        // `mutable`. A faulty expansion therefore shows up at its first use and not at
        // registration.
        if (parsed.IsNull()) parsed = Data::Parse(expansion, fmt::format("the shorthand \"{}\"", key));
        // The expansion refers to what was written after the key as the variable "value".
        Variables variables{{"value", value}};
        return Unfolder().Unfold(parsed, variables).value_or(Data());
    };
    return Register(Shorthands(), "shorthands", key, Shorthand(expand), file);
}

// Puts the place of use before a fault from another file. With a piece "Door" used at a.yaml:4, a
// fault "b.yaml:9: ..." becomes "a.yaml:4: in the piece "Door" used here, b.yaml:9: ...".
std::string Blueprint::InPiece(const DataError& fault, const Data& usedAt) {
    const std::string_view text = fault.what();
    const std::string place = usedAt.Where();
    // A fault in the template's own file is at its line already.
    if (place == "code" || text.starts_with(fmt::format("{}:", FileOf(place)))) return std::string(text);
    return fmt::format("{}: in the piece \"{}\" used here, {}", place, usedAt.Text(), text);
}
