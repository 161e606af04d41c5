#include "engine/assets/resources.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <list>
#include <set>
#include <typeindex>

#include "engine/assets/unfolder.h"
#include "engine/engine.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kYaml = ".yaml";
constexpr std::array kPieceFolders{"kit", "characters", "effects"};
/// Stages are large and played one after another, so only the latest few are kept.
constexpr std::string_view kStageFolder = "stages/";
constexpr size_t kStagesKept = 3;

template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

/// The build folder lies in the project: its own assets are generated, and the written ones are beside it.
std::vector<fs::path> ProgramAssetFolders() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return {programFolder / "assets", programFolder.parent_path() / "assets"};
}

std::map<std::string, std::string, std::less<>> IndexPieces();

/// What the files hold, worked out once. Files do not change while the program runs, so engines that see the same
/// files share one shelf, however many of them the process runs one after another.
struct Shelf {
    ByPath<Data> parsed;
    ByPath<Data> unfolded;
    ByPath<Template> templates;
    std::deque<std::string> stagesKept;
    /// From a piece's bare name to its path.
    std::map<std::string, std::string, std::less<>> pieces;
    std::map<std::type_index, std::shared_ptr<void>> kept;
    /// Where files were found on disk.
    ByPath<std::string> located;
};

/// The shelves of the latest few sets of files, the latest first, by the folders and the texts provided.
constexpr size_t kShelvesKept = 2;
std::list<std::pair<std::string, std::shared_ptr<Shelf>>>& Shelves() {
    static std::list<std::pair<std::string, std::shared_ptr<Shelf>>> shelves;
    return shelves;
}

/// Files on disk by their real place, parsed once for every shelf. Stages are left to the shelves, which forget them.
ByPath<Data>& ParsedOnDisk() {
    static ByPath<Data> parsed;
    return parsed;
}

struct Library {
    Library() {
        const std::vector<std::string>& chosen = Engine::Options().assetFolders;
        for (const fs::path& folder :
             chosen.empty() ? ProgramAssetFolders() : std::vector<fs::path>(chosen.begin(), chosen.end())) {
            std::error_code missing;
            const fs::path real = fs::canonical(folder, missing);
            if (!missing) folders.push_back(real);
        }
    }

    /// The shelf for the files that this engine sees now.
    Shelf& Files() {
        if (shelf) return *shelf;
        std::string key;
        for (const fs::path& folder : folders) key += fmt::format("{}\n", folder.native());
        for (const auto& [path, text] : provided)
            key += fmt::format("\n{}\n{}{}", path, text.has_value(), text.value_or(""));
        auto& shelves = Shelves();
        const auto found = std::ranges::find(shelves, key, &std::pair<std::string, std::shared_ptr<Shelf>>::first);
        if (found != shelves.end()) {
            shelves.splice(shelves.begin(), shelves, found);
            shelf = shelves.front().second;
        } else {
            shelves.emplace_front(std::move(key), std::make_shared<Shelf>());
            if (shelves.size() > kShelvesKept) shelves.pop_back();
            shelf = shelves.front().second;
            // Indexed at once, so that two pieces of one name stop the program as it starts.
            shelf->pieces = IndexPieces();
        }
        return *shelf;
    }

    std::vector<fs::path> folders;
    ByPath<std::optional<std::string>> provided;
    /// Empty until first asked for, and again after `Provide`.
    std::shared_ptr<Shelf> shelf;
};

/// The real place of `path` if that lies within `folder`, whatever dots and links it goes through.
std::optional<fs::path> Within(const fs::path& folder, std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return std::nullopt;
    std::error_code missing;
    const fs::path real = fs::canonical(folder / path, missing);
    const bool inside = std::ranges::mismatch(folder, real).in1 == folder.end();
    return !missing && inside ? std::optional(real) : std::nullopt;
}

std::optional<std::string> ReadWhole(const std::string& place) {
    std::ifstream file(place, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

void ForgetOldStages(Shelf& shelf) {
    while (shelf.stagesKept.size() > kStagesKept) {
        shelf.templates.erase(shelf.stagesKept.front());
        shelf.parsed.erase(shelf.stagesKept.front());
        shelf.stagesKept.pop_front();
    }
}

Template LoadTemplateOrThrow(const Data& name) {
    Shelf& shelf = PerRun<Library>().Files();
    if (const auto known = shelf.templates.find(name.Text()); known != shelf.templates.end()) return known->second;
    const std::string path = Resources::FindPiece(name);
    const Template loaded = Template::From(Resources::ReadData(path, name), FileName(path));
    shelf.templates.emplace(name.Text(), loaded);
    if (path.starts_with(kStageFolder)) shelf.stagesKept.push_back(path);
    ForgetOldStages(shelf);
    return loaded;
}

/// Every piece below the folders of pieces, by its bare name. Two of one name stop the program, which could not tell
/// which of them a template means.
std::map<std::string, std::string, std::less<>> IndexPieces() {
    std::map<std::string, std::string, std::less<>> pieces;
    for (const char* folder : kPieceFolders) {
        for (const std::string& path : Resources::List(folder)) {
            const auto [taken, added] = pieces.emplace(FileName(path), path);
            if (!added) {
                Log::Stop(
                    fmt::format("two pieces are named \"{}\": {}.yaml and {}.yaml", taken->first, taken->second, path));
            }
        }
    }
    return pieces;
}

}  // namespace

std::optional<std::string> Resources::Locate(std::string_view path) {
    Library& library = PerRun<Library>();
    // Only what was found is kept: a file may yet be written where none was.
    ByPath<std::string>& located = library.Files().located;
    if (const auto known = located.find(path); known != located.end()) return known->second;
    for (const fs::path& folder : library.folders) {
        std::error_code ignored;
        const std::optional<fs::path> real = Within(folder, path);
        if (real && fs::is_regular_file(*real, ignored)) return located.emplace(path, real->string()).first->second;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view path) {
    const std::optional<std::string> located = Locate(path);
    return located ? ReadWhole(*located) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view ending) {
    const Library& library = PerRun<Library>();
    std::set<std::string> paths;
    for (const fs::path& root : library.folders) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(Within(root, folder).value_or(""), ignored)) {
            const std::string path = entry.path().native().substr(root.native().size() + 1);
            if (path.ends_with(ending) && entry.is_regular_file(ignored))
                paths.insert(path.substr(0, path.size() - ending.size()));
        }
    }
    for (const auto& [path, text] : library.provided) {
        if (ending != kYaml || !path.starts_with((fs::path(folder) / "").native())) continue;
        if (text) {
            paths.insert(path);
        } else {
            paths.erase(path);
        }
    }
    return {paths.begin(), paths.end()};
}

bool Resources::Exists(std::string_view path) {
    Library& library = PerRun<Library>();
    if (const auto provided = library.provided.find(path); provided != library.provided.end())
        return provided->second.has_value();
    return library.Files().parsed.contains(path) || Locate(fmt::format("{}{}", path, kYaml));
}

Data Resources::ReadData(std::string_view path, const Data& askedFrom) {
    Library& library = PerRun<Library>();
    Shelf& shelf = library.Files();
    if (const auto known = shelf.parsed.find(path); known != shelf.parsed.end()) return known->second;
    const std::string file = fmt::format("{}{}", path, kYaml);
    if (const auto provided = library.provided.find(path); provided != library.provided.end()) {
        if (!provided->second) askedFrom.Fail(fmt::format("there is no file \"{}\"", file));
        return shelf.parsed.emplace(path, Data::Parse(*provided->second, file)).first->second;
    }
    const std::optional<std::string> located = Locate(file);
    if (!located) askedFrom.Fail(fmt::format("there is no file \"{}\"", file));
    const bool lasting = !path.starts_with(kStageFolder);
    const auto onDisk = ParsedOnDisk().find(*located);
    if (lasting && onDisk != ParsedOnDisk().end()) return shelf.parsed.emplace(path, onDisk->second).first->second;

    const std::optional<std::string> text = ReadWhole(*located);
    if (!text) askedFrom.Fail(fmt::format("the file \"{}\" cannot be read", file));
    const Data parsed = Data::Parse(*text, file);
    if (lasting) ParsedOnDisk().emplace(*located, parsed);
    return shelf.parsed.emplace(path, parsed).first->second;
}

Data Resources::ReadUnfolded(std::string_view path, const Data& askedFrom) {
    Shelf& shelf = PerRun<Library>().Files();
    if (const auto known = shelf.unfolded.find(path); known != shelf.unfolded.end()) return known->second;
    const Data unfolded = Unfolder().UnfoldFile(ReadData(path, askedFrom));
    return shelf.unfolded.emplace(path, unfolded).first->second;
}

std::string Resources::FindPiece(const Data& name) {
    const std::string& text = name.Text();
    if (text.find('/') != std::string::npos) return text;
    const auto& pieces = PerRun<Library>().Files().pieces;
    if (const auto found = pieces.find(text); found != pieces.end()) return found->second;
    if (Exists(text)) return text;

    std::vector<std::string_view> valid;
    for (const auto& piece : pieces) valid.push_back(piece.first);
    name.FailUnknown("piece", text, valid);
}

Template Resources::LoadTemplate(std::string_view path) {
    try {
        return LoadTemplateOrThrow(Data::Scalar(std::string(path)));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

void Resources::Provide(std::string_view path, std::optional<std::string> text) {
    Library& library = PerRun<Library>();
    library.provided.insert_or_assign(std::string(path), std::move(text));
    library.shelf.reset();
}

void Resources::Withdraw(std::string_view path) {
    Library& library = PerRun<Library>();
    if (const auto provided = library.provided.find(path); provided != library.provided.end()) {
        library.provided.erase(provided);
        library.shelf.reset();
    }
}

std::shared_ptr<void>& Resources::KeptSlot(const std::type_info& type) {
    return PerRun<Library>().Files().kept[type];
}

void ReadField(const Data& data, Template& value, const Names&) {
    value = data.IsNull() ? Template() : LoadTemplateOrThrow(data);
}
