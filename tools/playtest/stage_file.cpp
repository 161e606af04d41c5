/*
 * Turns stage templates and tap files into the StageFile and Route values that the players work
 * from. Load takes a template from the game's resources and LoadFromDisk takes one from any path;
 * both end in Parse, which reads each route through ReadRoute, ReadTap and ReadCue. Values that
 * make no sense are refused at the place in the template where they stand, while a missing file, a
 * missing route or a bad line of a tap file throws BadRequest.
 */
#include "playtest/stage_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/common_define.h"
#include "engine/assets/blueprint.h"
#include "engine/assets/resources.h"

namespace {

constexpr std::string_view kPathPrefix = "stages/Stage_";
constexpr std::string_view kScriptFolder = "src/stages/";
constexpr std::string_view kSharedFolder = "src/stages/shared/";

// The whole rest of the path must be the number: "stages/Stage_12" gives 12, while
// "stages/Stage_12b" stops at the b and gives 0. No digits, or a number too large for an int,
// leave 0 as well, so 0 means "not a numbered stage".
int NumberOf(std::string_view path) {
    int number = 0;
    if (!path.starts_with(kPathPrefix)) return 0;
    return std::from_chars(path.begin() + kPathPrefix.size(), path.end(), number).ptr == path.end() ? number : 0;
}

// Counted from 1, so the stage at index 2 of the list has position 3. None for a stage that the
// list leaves out.
std::optional<int> PositionOf(int number) {
    const std::vector<int>& order = CommonDefine::GetListStage();
    const auto found = std::ranges::find(order, number);
    return found == order.end() ? std::nullopt : std::optional(static_cast<int>(found - order.begin()) + 1);
}

Cue ReadCue(const Data& data) {
    data.AllowKeys({"when", "after"});
    const Data zone = data["when"];
    zone.AllowKeys({"watched", "at", "size"});
    Cue cue{.watched = zone["watched"].Text(), .at = Read<Vec3>(zone["at"])};
    if (zone.Has("size")) {
        cue.size = Read<Vec3>(zone["size"]);
        // As a hint's zone, `[x, y]` lies flat in the plane of play.
        const Data size = zone["size"];
        // The numbers are checked as written, not as they stand in cue.size, so that the axis left
        // out of `[x, y]` is not refused. A single number is treated as a list of one.
        for (const Data& number : size.IsList() ? size.Items() : std::vector{size}) {
            // Written as "not more than 0" so that a value that is not a number is refused too.
            if (!(number.Float() > 0)) number.Fail("a cue's box is more than 0 on every axis");
        }
    }
    if (data.Has("after")) cue.after = data["after"].Float();
    if (cue.after < 0) data.Fail("a tap cannot come before its cue");
    if (cue.after > Route::kLongestRun)
        data["after"].Fail(
            fmt::format("a tap so long after its cue comes after the run's end at {} s", Route::kLongestRun));
    return cue;
}

// The first item is a time or, as a map, a cue. The second is a target's name, which an offset may
// follow, or a list, which leaves the target empty and gives only a place. So `[1.5, Lever, [0,
// 0.2]]` is a tap at 1.5 s on "Lever", moved by that offset.
Tap ReadTap(const Data& data) {
    Tap tap{.where = data.Where()};
    if (data[0].IsMap()) {
        tap.cue = ReadCue(data[0]);
    } else {
        tap.seconds = data[0].Float();
        // Play begins at 0 and a route is played for so long, so a tap outside would never be made.
        if (tap.seconds < 0 || tap.seconds > Route::kLongestRun) {
            data[0].Fail(fmt::format("a tap comes from 0 s to the run's end at {} s, not at {} s", Route::kLongestRun,
                                     tap.seconds));
        }
    }
    if (data[1].IsList()) {
        tap.offset = Read<Vec3>(data[1]);
    } else {
        tap.target = data[1].Text();
        if (data.Size() > 2) tap.offset = Read<Vec3>(data[2]);
    }
    return tap;
}

Route ReadRoute(const Data& name, const Data& data) {
    data.AllowKeys({"taps", "expect"});
    Route route{.name = name.Text(), .expected = Read<Outcome>(data["expect"]), .where = name.Where()};
    for (const Data& tap : data["taps"].Items()) route.taps.push_back(ReadTap(tap));
    // A tap with a cue waits for the one before, so only the others have times to keep in order.
    std::vector<float> times;
    for (const Tap& tap : route.taps) {
        if (!tap.cue) times.push_back(tap.seconds);
    }
    // Equal times pass. Times 1 and 3 with a cued tap between them are in order; 3 and then 1 are
    // refused, whatever stands between.
    if (!std::ranges::is_sorted(times)) data.Fail("the taps are not in order of time");
    return route;
}

/// `root` is `text` parsed.
StageFile Parse(std::string path, std::string text, const Data& root) {
    // The number must be read before the path is moved away; initialisers in braces run in the
    // order written, so these lines must keep theirs.
    StageFile file{
        .number = NumberOf(path),
        .path = std::move(path),
        .text = std::move(text),
    };
    file.position = PositionOf(file.number);
    if (root.Has("title")) file.title = root["title"].Text();
    // Either just the setting's name, or a map with the name under `use` and perhaps a `variant`.
    if (const Data setting = root["setting"]; !setting.IsNull()) {
        file.settingWhere = setting.Where();
        file.setting = setting.IsMap() ? setting["use"].Text() : setting.Text();
        if (setting.IsMap() && setting.Has("variant")) file.variant = setting["variant"].Int();
    }
    for (const auto& [name, route] : root["routes"].Entries()) file.routes.push_back(ReadRoute(name, route));
    // A misspelt check is refused here; otherwise it would excuse nothing and nobody would be
    // told. A new check that can be excused must be added to this list.
    root["except"].AllowKeys(
        {"timing", "tap_area", "idle", "small_people", "person_inside", "thrown_out", "vanish", "death_read", "blast"});
    for (const auto& [check, reason] : root["except"].Entries()) file.except[check.Text()] = reason.Text();
    return file;
}

std::string ReadFromDisk(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw BadRequest(fmt::format("{}: the file cannot be read", path));
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

// Gives the class name of the first component whose source lies in the stages' folder, or an empty
// string if there is none. It parses the text anew at each call.
std::string StageFile::Script() const {
    // The template with its pieces worked out, since a piece's `set` may be where the script is added.
    const Blueprint blueprint = Blueprint::From(Data::Parse(text, path + ".yaml"), path);
    for (const Blueprint::ObjectPlan& object : blueprint.objects) {
        for (const Blueprint::ComponentPlan& component : object.components) {
            const std::string_view file = SourceFileOfComponent(component.className);
            // The shared folder lies inside the script folder, so a shared script passes the first
            // test and needs the second to be left out.
            if (file.starts_with(kScriptFolder) && !file.starts_with(kSharedFolder)) return component.className;
        }
    }
    return "";
}

const char* NameOf(Outcome outcome) {
    return outcome == Outcome::Win ? "WIN" : outcome == Outcome::Lose ? "LOSE" : "NONE";
}

StageFile StageFile::Load(int number) {
    const std::string path = fmt::format("{}{}", kPathPrefix, number);
    std::optional<std::string> text = Resources::ReadFile(path + ".yaml");
    // Tested before the data is read, so that a wrong number is answered with the template's name.
    if (!text) throw BadRequest(fmt::format("{}.yaml: there is no such template", path));
    // As the game reads it, so that the process parses it once.
    const Data root = Resources::ReadData(path);
    return Parse(path, std::move(*text), root);
}

StageFile StageFile::LoadFromDisk(const std::string& path) {
    // The file is named as if it were among the resources: "/tmp/Stage_12.yaml" becomes
    // "stages/Stage_12", and so gets the number 12 and that stage's position.
    const std::string resource = "stages/" + std::filesystem::path(path).stem().string();
    std::string text = ReadFromDisk(path);
    // Parsed from the text just read, not through Resources, and before Parse takes that text
    // over.
    const Data root = Data::Parse(text, resource + ".yaml");
    return Parse(resource, std::move(text), root);
}

std::vector<int> StageFile::AllNumbers() {
    std::vector<int> numbers;
    for (const std::string& path : Resources::List("stages")) {
        if (NumberOf(path) > 0) numbers.push_back(NumberOf(path));
    }
    // Listed stages come in their order of play, the others after them by number: with a MaxStage
    // of 40, an unlisted stage 7 sorts as 47. This needs MaxStage to be no less than the length of
    // the list.
    std::ranges::sort(numbers, {},
                      [](int number) { return PositionOf(number).value_or(CommonDefine::MaxStage() + number); });
    return numbers;
}

Route StageFile::ReadTapFile(const std::string& path) {
    Route route{.name = path, .where = path};
    std::istringstream lines(ReadFromDisk(path));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // The line is counted before blank ones are skipped, so `where` matches what an editor
        // shows. The pixel is given a value at once, because the reading below writes through it.
        Tap tap{.pixel = Vec2{}, .where = fmt::format("{}:{}", path, ++lineNumber)};
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!(std::istringstream(line) >> tap.seconds >> tap.pixel->x >> tap.pixel->y)) {
            throw BadRequest(tap.where + ": expected \"seconds x y\"");
        }
        route.taps.push_back(tap);
    }
    // Unlike a template's taps, these may stand in any order; taps at the same second keep the
    // order of the file.
    std::ranges::stable_sort(route.taps, {}, &Tap::seconds);
    return route;
}

// The pointer leads into `routes`, so it holds only while this StageFile lives and its routes are
// not changed. The same goes for the reference that RequireRoute returns.
const Route* StageFile::FindRoute(std::string_view name) const {
    const auto found = std::ranges::find(routes, name, &Route::name);
    return found == routes.end() ? nullptr : &*found;
}

const Route& StageFile::RequireRoute(std::string_view name) const {
    const Route* route = FindRoute(name);
    if (!route) throw BadRequest(fmt::format("{}.yaml: there is no route \"{}\"", path, name));
    return *route;
}
