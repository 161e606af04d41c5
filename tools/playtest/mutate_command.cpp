// Slips made on purpose in every stage's template, each played in a process of its own: whatever the slip, the game
// must neither crash nor hang, and every error must name its file and line. A slip that is a fault wherever it is
// made, such as a second document or a negative mass, must also be refused.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/base/random.h"
#include "playtest/commands.h"
#include "playtest/players.h"
#include "playtest/progress.h"
#include "playtest/report.h"

namespace {

namespace fs = std::filesystem;

enum class Mistake {
    LineLost,
    LineDoubled,
    LineMovedIn,
    LinesSwapped,
    ValueReplaced,
    ValueMadeHuge,
    FileCut,
    ListEmptied,
    ListCutShort,
    KeyLost,
    // Each of these is a fault wherever it is made, so a mutant of one of them that passes is a finding too.
    SecondDocument,
    EndMarker,
    CommentsOnly,
    NulByte,
    InvalidBytes,
    SizeNotPositive,
    TapOutOfTime,
    SlashInName,
    Count
};

constexpr auto kFirstFault = Mistake::SecondDocument;

constexpr std::array<const char*, static_cast<size_t>(Mistake::Count)> kSlipNames{
    "line lost",     "line doubled", "line moved in",  "lines swapped",     "value replaced",  "value made huge",
    "file cut",      "list emptied", "list cut short", "key lost",          "second document", "end marker",
    "comments only", "NUL byte",     "invalid bytes",  "size not positive", "tap out of time", "slash in name"};

/// What a slip or an attack puts in place of a value.
constexpr std::array kValues{
    "maybe",    "off",     "~",      "-1",  "1e40",     "[1, 2]",    "{}",     "Ghost",
    "$ghost",   "[",       "{a: ",   "nan", "\"true\"", "Ghost/Arm", "remove", "[[[[[[[[[[]]]]]]]]]]",
    "*nothing", "&a [*a]", "\"#12\""};

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// Where the bracket that opens at `open` closes, or the end.
size_t Closing(const std::string& text, size_t open) {
    int depth = 0;
    for (size_t at = open; at < text.size(); ++at) {
        depth += text[at] == '[' || text[at] == '{' ? 1 : text[at] == ']' || text[at] == '}' ? -1 : 0;
        if (depth == 0) return at;
    }
    return text.size();
}

/// The last comma at the top level of the brackets from `open` to `close`, or `open`.
size_t LastComma(const std::string& text, size_t open, size_t close) {
    size_t last = open;
    int depth = 0;
    for (size_t at = open + 1; at < close; ++at) {
        depth += text[at] == '[' || text[at] == '{' ? 1 : text[at] == ']' || text[at] == '}' ? -1 : 0;
        if (depth == 0 && text[at] == ',') last = at;
    }
    return last;
}

/// Every place at which `what` starts.
std::vector<size_t> PlacesOf(const std::string& text, std::string_view what) {
    std::vector<size_t> places;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) places.push_back(at);
    return places;
}

bool HoldsValue(std::string_view line) {
    const size_t start = line.find_first_not_of(' ');
    return start != std::string_view::npos && line[start] != '#';
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

/// The places at which the values of these keys start, as "key: value" or "{key: value".
std::vector<size_t> ValuesOf(const std::string& text, std::initializer_list<std::string_view> keys) {
    std::vector<size_t> values;
    for (const std::string_view key : keys) {
        for (const size_t at : PlacesOf(text, fmt::format("{}: ", key))) {
            const bool wholeKey = at == 0 || text[at - 1] == ' ' || text[at - 1] == '{';
            if (wholeKey) values.push_back(at + key.size() + 2);
        }
    }
    return values;
}

/// Where the value that starts at `from` ends: at a comma, a bracket that closes it or the end of the line.
size_t ValueEnd(const std::string& text, size_t from) {
    if (from < text.size() && (text[from] == '[' || text[from] == '{')) return Closing(text, from) + 1;
    return std::min(text.find_first_of(",}]\n", from), text.size());
}

/// The sizes that must be more than 0: those of components written in brackets, and of the routes' cues.
std::vector<size_t> SizesOf(const std::string& text) {
    std::vector<size_t> sizes;
    for (const char* component : {"RigidBody: {", "BoxCollider: {", "SphereCollider: {", "CapsuleCollider: {",
                                  "CylinderCollider: {", "RopeTapArea: {", "when: {"}) {
        for (const size_t open : PlacesOf(text, component)) {
            const size_t close = Closing(text, open + std::string_view(component).size() - 1);
            const std::string inside = text.substr(0, close);
            for (const size_t value : ValuesOf(inside, {"mass", "size", "radius", "height"})) {
                if (value > open) sizes.push_back(value);
            }
        }
    }
    return sizes;
}

/// The seconds of the taps of the routes, as the "1" of "[[1, Prop]]": the first items of the lists in a `taps`.
std::vector<size_t> TapTimesOf(const std::string& text) {
    std::vector<size_t> times;
    const size_t routes = text.starts_with("routes:") ? 0 : text.find("\nroutes:");
    if (routes == std::string::npos) return times;
    for (const size_t taps : PlacesOf(text.substr(routes), "taps: [")) {
        const size_t open = routes + taps + 6;
        const size_t close = Closing(text, open);
        int depth = 0;
        for (size_t at = open; at < close; ++at) {
            depth += text[at] == '[' || text[at] == '{' ? 1 : text[at] == ']' || text[at] == '}' ? -1 : 0;
            const char next = text[at + 1];
            if (depth == 2 && text[at] == '[' && (std::isdigit(static_cast<unsigned char>(next)) || next == '-'))
                times.push_back(at + 1);
        }
    }
    return times;
}

/// One of the slips that are faults wherever they are made, or nothing where the file has no place for it.
std::optional<std::string> MakeFault(const std::string& text, Mistake slip, RandomStream& random) {
    const auto pick = [&](size_t count) { return static_cast<size_t>(random.Range(0, static_cast<int>(count))); };
    std::vector<std::string> lines = LinesOf(text);
    // Before a line that holds a value, and after the first, so that something always follows.
    std::vector<size_t> before;
    for (size_t at = 1; at < lines.size(); ++at) {
        if (HoldsValue(lines[at])) before.push_back(at);
    }
    const auto insert = [&](size_t at, std::string_view what) {
        return text.substr(0, at) + std::string(what) + text.substr(at);
    };
    const auto replace = [&](size_t at, std::string_view with) {
        return text.substr(0, at) + std::string(with) + text.substr(ValueEnd(text, at));
    };
    switch (slip) {
        case Mistake::SecondDocument:
        case Mistake::EndMarker: {
            if (before.empty()) return std::nullopt;
            const size_t at = before[pick(before.size())];
            lines.insert(lines.begin() + static_cast<long>(at), slip == Mistake::EndMarker ? "..." : "---");
            return Joined(lines);
        }
        case Mistake::CommentsOnly: {
            std::erase_if(lines, [](const std::string& line) { return HoldsValue(line); });
            return Joined(lines);
        }
        case Mistake::NulByte:
        case Mistake::InvalidBytes: {
            const std::vector<size_t> names = ValuesOf(text, {"name", "title"});
            if (names.empty()) return std::nullopt;
            const size_t at = names[pick(names.size())];
            if (slip == Mistake::NulByte) {
                // The byte itself, or an escape that makes it.
                return random.Range(0, 2) == 0 ? insert(at + 1, std::string_view("\0", 1))
                                               : replace(at, "\"Ghost\\0\"");
            }
            constexpr std::array<std::string_view, 5> kBytes{"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80",
                                                             "\xF5\x80\x80\x80"};
            return insert(at + 1, kBytes[pick(kBytes.size())]);
        }
        case Mistake::SizeNotPositive: {
            const std::vector<size_t> sizes = SizesOf(text);
            if (sizes.empty()) return std::nullopt;
            constexpr std::array kSizes{"0", "-0.5", "[-1, 1, 1]", "[1, 0, 1]", "-1e-6"};
            return replace(sizes[pick(sizes.size())], kSizes[pick(kSizes.size())]);
        }
        case Mistake::TapOutOfTime: {
            const std::vector<size_t> times = TapTimesOf(text);
            if (times.empty()) return std::nullopt;
            constexpr std::array kTimes{"-0.5", "-30", "60.5", "75", "1e6"};
            return replace(times[pick(times.size())], kTimes[pick(kTimes.size())]);
        }
        case Mistake::SlashInName: {
            const std::vector<size_t> names = ValuesOf(text, {"name"});
            if (names.empty()) return std::nullopt;
            return insert(names[pick(names.size())] + 1, "/");
        }
        default: return std::nullopt;
    }
}

/// One slip. A slip where the file has no place for it falls back to a line lost, and then `isFault` is false.
std::string Mutate(const std::string& text, Mistake slip, RandomStream& random, bool& isFault) {
    const auto pick = [&](size_t count) { return static_cast<size_t>(random.Range(0, static_cast<int>(count))); };
    isFault = false;
    if (slip >= kFirstFault) {
        if (std::optional<std::string> faulty = MakeFault(text, slip, random)) {
            isFault = true;
            return *faulty;
        }
    }
    if (slip == Mistake::ListEmptied || slip == Mistake::ListCutShort) {
        const std::vector<size_t> lists = PlacesOf(text, ": [");
        if (!lists.empty()) {
            const size_t open = lists[pick(lists.size())] + 2;
            const size_t close = Closing(text, open);
            const size_t from = slip == Mistake::ListEmptied ? open : LastComma(text, open, close);
            return text.substr(0, from + 1) + text.substr(close);
        }
    }
    if (slip == Mistake::KeyLost) {
        // A key of a map in brackets, with its value: `, key: value` up to the next comma or the map's end.
        const std::vector<size_t> keys = PlacesOf(text, ", ");
        if (!keys.empty()) {
            const size_t from = keys[pick(keys.size())];
            size_t to = from + 2;
            for (int depth = 0; to < text.size() && text[to] != '\n'; ++to) {
                if (depth == 0 && (text[to] == ',' || text[to] == '}' || text[to] == ']')) break;
                depth += text[to] == '[' || text[to] == '{' ? 1 : text[to] == ']' || text[to] == '}' ? -1 : 0;
            }
            return text.substr(0, from) + text.substr(to);
        }
    }
    std::vector<std::string> lines = LinesOf(text);
    const size_t at = pick(lines.size());
    std::string& line = lines[at];
    const size_t colon = line.find(": ", pick(line.size() + 1));
    const size_t value = colon == std::string::npos ? line.size() : colon + 2;
    const size_t length = std::min(line.find_first_of(",}]", value), line.size()) - value;
    switch (slip) {
        case Mistake::LineDoubled: lines.insert(lines.begin() + static_cast<long>(at), line); break;
        case Mistake::LineMovedIn: line.insert(0, "  "); break;
        case Mistake::LinesSwapped:
            if (at + 1 < lines.size()) std::swap(line, lines[at + 1]);
            break;
        case Mistake::ValueReplaced: line.replace(value, length, kValues[pick(kValues.size())]); break;
        case Mistake::ValueMadeHuge: line.replace(value, length, std::string(400 + pick(50'000), '9')); break;
        case Mistake::FileCut: return text.substr(0, pick(text.size()));
        default: lines.erase(lines.begin() + static_cast<long>(at)); break;
    }
    std::string mutant;
    for (const std::string& kept : lines) mutant += kept + '\n';
    return mutant;
}

/// Whether a finding names a file and a line, as "stages/Stage_1.yaml:12".
bool HasPlace(std::string_view finding) {
    for (size_t at = finding.find(".yaml:"); at != std::string_view::npos; at = finding.find(".yaml:", at + 1)) {
        const size_t digit = at + 6;
        if (at > 0 && digit < finding.size() && finding[digit] >= '0' && finding[digit] <= '9') return true;
    }
    return false;
}

/// In the process of the mutant: places the stage and plays its winning route, or waits, for a while. Each finding
/// goes on a line of the file `out`.
void PlayMutant(const std::string& file, const std::string& out, float seconds) {
    Log::PrintFrom(Log::Level::Silent);
    std::vector<std::string> findings;
    try {
        const StageFile stage = StageFile::LoadFromDisk(file);
        Playthrough game({}, &stage);
        try {
            game.AwaitStage();
            if (game.Result() == Outcome::None) {
                game.BeginPlay();
                if (const Route* win = stage.FindRoute("win")) {
                    PlayRoute(game, *win, {.maxSeconds = seconds});
                } else {
                    game.RunSeconds(seconds);
                }
            }
        } catch (const PlaytestFailure&) {
            // A route that the slip has broken, as a tap on an object that is gone, is no fault of the game's.
        }
        findings.insert(findings.end(), game.Errors().begin(), game.Errors().end());
    } catch (const std::exception& failure) {
        findings.push_back(failure.what());
    }
    std::ofstream written(out);
    for (std::string& finding : findings) {
        std::ranges::replace(finding, '\n', ' ');
        written << finding << '\n';
    }
}

struct Mutant {
    int stage;
    Mistake slip;
    /// The slip is a fault wherever it is made, so the mutant must be refused.
    bool isFault;
    std::string file;
    std::chrono::steady_clock::time_point started;
};

}  // namespace

bool MutateStages(int count, uint64_t seed, int jobs, float seconds, const std::string& keep) {
    const std::vector<int> numbers = AllStageNumbers();
    std::map<int, std::string> texts;
    for (const int number : numbers) texts[number] = LoadStage(number).text;

    const fs::path folder = fs::temp_directory_path() / fmt::format("mutants-{}", getpid());
    fs::create_directories(folder);
    const auto limit = std::chrono::duration<float>(seconds * 4 + 60);

    std::map<pid_t, Mutant> running;
    std::array<int, static_cast<size_t>(Mistake::Count)> bySlip{};
    std::array<int, static_cast<size_t>(Mistake::Count)> foundBySlip{};
    std::array<int, static_cast<size_t>(Mistake::Count)> faultsBySlip{};
    std::array<int, static_cast<size_t>(Mistake::Count)> acceptedBySlip{};
    int crashes = 0, hangs = 0, findings = 0, placeless = 0, faulty = 0, accepted = 0;
    Json examples = Json::array();
    const auto note = [&](const Mutant& mutant, const std::string& what) {
        Json example{{"stage", mutant.stage}, {"slip", kSlipNames[static_cast<size_t>(mutant.slip)]}, {"what", what}};
        if (!keep.empty()) {
            fs::create_directories(keep);
            const fs::path kept =
                fs::path(keep) / fmt::format("{}-{}", examples.size(), fs::path(mutant.file).filename().string());
            fs::copy_file(mutant.file, kept, fs::copy_options::overwrite_existing);
            example["file"] = kept.string();
        }
        examples.push_back(example);
    };

    int started = 0, done = 0;
    while (done < count) {
        if (started < count && std::ssize(running) < jobs) {
            RandomStream random(seed + static_cast<uint64_t>(started));
            const int number = numbers[static_cast<size_t>(started) % numbers.size()];
            const auto slip = static_cast<Mistake>(started % static_cast<int>(Mistake::Count));
            // Named as the stage is, in a folder of its own, since a template's file name is its resource path.
            const fs::path place = folder / std::to_string(started);
            fs::create_directories(place);
            const std::string file = (place / fmt::format("Stage_{}.yaml", number)).string();
            bool isFault = false;
            std::ofstream(file) << Mutate(texts[number], slip, random, isFault);
            const pid_t worker = fork();
            if (worker < 0) throw std::runtime_error("cannot start another process");
            if (worker == 0) {
                PlayMutant(file, file + ".findings", seconds);
                std::_Exit(0);
            }
            running[worker] = {number, slip, isFault, file, std::chrono::steady_clock::now()};
            ++bySlip[static_cast<size_t>(slip)];
            faultsBySlip[static_cast<size_t>(slip)] += isFault;
            ++started;
            continue;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended <= 0) {
            for (const auto& [worker, mutant] : running) {
                if (std::chrono::steady_clock::now() - mutant.started > limit) kill(worker, SIGKILL);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        const Mutant mutant = running.extract(ended).mapped();
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++hangs;
            note(mutant, "it did not end in time");
        } else if (WIFSIGNALED(status) || WEXITSTATUS(status) != 0) {
            ++crashes;
            note(mutant, WIFSIGNALED(status) ? fmt::format("the game crashed with signal {}", WTERMSIG(status))
                                             : fmt::format("the game ended with status {}", WEXITSTATUS(status)));
        } else {
            std::ifstream written(mutant.file + ".findings");
            bool any = false;
            for (std::string finding; std::getline(written, finding);) {
                ++findings;
                any = true;
                if (HasPlace(finding)) continue;
                ++placeless;
                note(mutant, finding.substr(0, 300));
            }
            faulty += any;
            foundBySlip[static_cast<size_t>(mutant.slip)] += any;
            if (mutant.isFault && !any) {
                ++accepted;
                ++acceptedBySlip[static_cast<size_t>(mutant.slip)];
                note(mutant, "a fault passed without an error");
            }
        }
        fs::remove_all(fs::path(mutant.file).parent_path());
        ShowProgress(++done, static_cast<size_t>(count));
    }
    fs::remove_all(folder);

    Json slips = Json::object();
    for (size_t kind = 0; kind < bySlip.size(); ++kind) {
        slips[kSlipNames[kind]] = {{"mutants", bySlip[kind]}, {"with findings", foundBySlip[kind]}};
        if (kind >= static_cast<size_t>(kFirstFault)) {
            slips[kSlipNames[kind]]["faults made"] = faultsBySlip[kind];
            slips[kSlipNames[kind]]["faults accepted"] = acceptedBySlip[kind];
        }
    }
    Report({{"mutants", count},
            {"stages", numbers.size()},
            {"slips", slips},
            {"crashes", crashes},
            {"hangs", hangs},
            {"mutants with findings", faulty},
            {"findings", findings},
            {"findings without a place", placeless},
            {"faults accepted", accepted},
            {"examples", examples}});
    return crashes == 0 && hangs == 0 && placeless == 0 && accepted == 0;
}
