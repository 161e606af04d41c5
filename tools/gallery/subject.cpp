/*
 * Turns one command line word into subjects, each holding the template text that places it.
 * `FindSubjects` tries the readings in order: an object in braces, a file on disk, a folder of the
 * assets, and last a single asset. `FromAsset` writes the text from what the asset contains and
 * which folder it is in.
 */
#include "gallery/subject.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"

namespace {

constexpr float kUsualFrameWidth = 14;
/// Characters are built facing away from the camera. This turns them to a three-quarter view.
constexpr const char* kFacingCamera = "rotate: [0, 200, 0]";

bool IsModel(const Data& content) {
    return content.IsList() || content.Has("shapes");
}

Subject FromAsset(const std::string& path) {
    // Doubled braces are how fmt writes a single one: `kit/crate` gets the label `crate` and the
    // text `{use: kit/crate}`.
    Subject subject{.label = std::filesystem::path(path).filename(), .yaml = fmt::format("{{use: {}}}", path)};
    try {
        // A bare model cannot stand as an object, so it is wrapped in one. A name that is no asset
        // path by itself keeps the `use` form.
        if (Resources::Exists(path) && IsModel(Resources::ReadData(path)))
            subject.yaml = fmt::format("{{model: {}}}", path);
    } catch (const DataError&) {
        // Placing it reports the fault, and the other subjects are still shown.
    }
    // The folder cases come after the general one because they overwrite its text.
    if (path.starts_with("characters/")) subject.yaml = fmt::format("{{use: {}, {}}}", path, kFacingCamera);
    if (path.starts_with("models/person/looks/")) {
        subject.yaml = fmt::format("{{use: person, look: {}, {}}}", subject.label, kFacingCamera);
    }
    if (path.starts_with("Skin/")) {
        subject.yaml = fmt::format("{{use: person, Mannequin: {{skinned: Figure, skinOnject: {}}}, {}}}", subject.label,
                                   kFacingCamera);
    }
    // A setting is recognised by its full path or by its name within the settings folder.
    if (path.starts_with("kit/settings/") || Resources::Exists("kit/settings/" + path))
        subject.frameWidth = kUsualFrameWidth;
    return subject;
}

Subject FromFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return {.label = path.stem(), .yaml = text.str(), .file = path};
}

}  // namespace

std::vector<Subject> FindSubjects(const std::string& word) {
    // The label is the text without its outer braces: `{use: crate}` is captioned `use: crate`.
    if (word.starts_with('{')) return {{.label = word.substr(1, word.size() - 2), .yaml = word}};
    if (std::filesystem::is_regular_file(word)) return {FromFile(word)};

    // Asset folders are listed without the leading `assets/` or a closing slash, so `assets/kit/`
    // becomes `kit`.
    std::string folder = word.starts_with("assets/") ? word.substr(word.find('/') + 1) : word;
    if (folder.ends_with('/')) folder.pop_back();
    std::vector<Subject> subjects;
    for (const std::string& path : Resources::List(folder)) subjects.push_back(FromAsset(path));
    // A word that lists nothing is taken as one asset, so the result is never empty and an unknown
    // name shows up as a fault when placed.
    if (subjects.empty()) subjects.push_back(FromAsset(word));
    return subjects;
}
