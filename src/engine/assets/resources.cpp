#include "engine/assets/resources.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>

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

    std::vector<fs::path> folders;
    ByPath<std::optional<std::string>> provided;
    ByPath<Data> parsed;
    ByPath<Data> unfolded;
    ByPath<Template> templates;
    std::deque<std::string> stagesKept;
    /// From a piece's bare name to its path.
    std::optional<std::multimap<std::string, std::string, std::less<>>> pieces;
};

/// The real place of `path` if that lies within `folder`, whatever dots and links it goes through.
std::optional<fs::path> Within(const fs::path& folder, std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return std::nullopt;
    std::error_code missing;
    const fs::path real = fs::canonical(folder / path, missing);
    const bool inside = std::ranges::mismatch(folder, real).in1 == folder.end();
    return !missing && inside ? std::optional(real) : std::nullopt;
}

std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

void ForgetOldStages(Library& library) {
    while (library.stagesKept.size() > kStagesKept) {
        library.templates.erase(library.stagesKept.front());
        library.parsed.erase(library.stagesKept.front());
        library.stagesKept.pop_front();
    }
}

Template LoadTemplateOrThrow(const Data& name) {
    Library& library = PerRun<Library>();
    if (const auto known = library.templates.find(name.Text()); known != library.templates.end()) return known->second;
    const std::string path = Resources::FindPiece(name);
    const Template loaded = Template::From(Resources::ReadData(path, name), FileName(path));
    library.templates.emplace(name.Text(), loaded);
    if (path.starts_with(kStageFolder)) library.stagesKept.push_back(path);
    ForgetOldStages(library);
    return loaded;
}

}  // namespace

std::optional<std::string> Resources::Locate(std::string_view path) {
    for (const fs::path& folder : PerRun<Library>().folders) {
        std::error_code ignored;
        const std::optional<fs::path> real = Within(folder, path);
        if (real && fs::is_regular_file(*real, ignored)) return real->string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view path) {
    const std::optional<std::string> located = Locate(path);
    std::ifstream file(located.value_or(""), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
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
    const Library& library = PerRun<Library>();
    if (const auto provided = library.provided.find(path); provided != library.provided.end())
        return provided->second.has_value();
    return library.parsed.contains(path) || Locate(fmt::format("{}{}", path, kYaml));
}

Data Resources::ReadData(std::string_view path, const Data& askedFrom) {
    Library& library = PerRun<Library>();
    if (const auto known = library.parsed.find(path); known != library.parsed.end()) return known->second;
    const std::string file = fmt::format("{}{}", path, kYaml);
    const auto provided = library.provided.find(path);
    const std::optional<std::string> text = provided != library.provided.end() ? provided->second : ReadFile(file);
    if (!text) askedFrom.Fail(fmt::format("there is no file \"{}\"", file));
    return library.parsed.emplace(path, Data::Parse(*text, file)).first->second;
}

Data Resources::ReadUnfolded(std::string_view path, const Data& askedFrom) {
    Library& library = PerRun<Library>();
    if (const auto known = library.unfolded.find(path); known != library.unfolded.end()) return known->second;
    return library.unfolded.emplace(path, Unfolder().UnfoldFile(ReadData(path, askedFrom))).first->second;
}

std::string Resources::FindPiece(const Data& name) {
    const std::string& text = name.Text();
    if (text.find('/') != std::string::npos) return text;
    auto& pieces = PerRun<Library>().pieces;
    if (!pieces) {
        pieces.emplace();
        for (const char* folder : kPieceFolders) {
            for (const std::string& path : List(folder)) pieces->emplace(FileName(path), path);
        }
    }
    const auto [first, last] = pieces->equal_range(text);
    if (first != last && std::next(first) != last) {
        name.Fail(fmt::format("the piece \"{}\" is ambiguous: it is both {} and {}", text, first->second,
                              std::next(first)->second));
    }
    if (first != last) return first->second;
    if (Exists(text)) return text;

    std::vector<std::string_view> valid;
    for (const auto& piece : *pieces) valid.push_back(piece.first);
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
    library.parsed.erase(std::string(path));
    library.unfolded.clear();
    library.templates.clear();
    library.pieces.reset();
}

void ReadField(const Data& data, Template& value, const Names&) {
    value = data.IsNull() ? Template() : LoadTemplateOrThrow(data);
}
