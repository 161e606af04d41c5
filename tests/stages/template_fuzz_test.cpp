#include <gmock/gmock.h>

#include <chrono>

#include "engine/base/random.h"
#include "support/game_test.h"

namespace {

constexpr int kMutants = 300;
constexpr auto kMostSeconds = std::chrono::seconds(40);

/// What a slip or an attack puts in place of a value.
constexpr std::array kValues{"maybe",
                             "off",
                             "~",
                             "-1",
                             "1e40",
                             "[1, 2]",
                             "{}",
                             "Ghost",
                             "$ghost",
                             "[",
                             "{a: ",
                             "*nothing",
                             "&a [*a]",
                             "\"#12\"",
                             "Ghost/Arm",
                             "remove",
                             "[[[[[[[[[[]]]]]]]]]]"};

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// A list in brackets that follows a key, emptied or cut by its last item.
std::string ShortenList(const std::string& text, size_t open, bool empty) {
    size_t close = open;
    size_t lastComma = open;
    for (int depth = 0; close < text.size(); ++close) {
        depth += text[close] == '[' || text[close] == '{' ? 1 : text[close] == ']' || text[close] == '}' ? -1 : 0;
        if (depth == 1 && text[close] == ',') lastComma = close;
        if (depth == 0) break;
    }
    return text.substr(0, (empty ? open : lastComma) + 1) + text.substr(std::min(close, text.size()));
}

/// One slip in one line: a line lost, doubled, moved in or swapped, a value replaced or made huge, a list emptied or
/// cut short, or the file cut.
std::string Mutate(const std::string& text, RandomStream& random) {
    std::vector<std::string> lines = LinesOf(text);
    const auto pick = [&](size_t count) { return static_cast<size_t>(random.Range(0, static_cast<int>(count))); };
    const int slip = random.Range(0, 9);
    if (slip >= 7) {
        std::vector<size_t> lists;
        for (size_t at = text.find(": ["); at != std::string::npos; at = text.find(": [", at + 1))
            lists.push_back(at + 2);
        if (!lists.empty()) return ShortenList(text, lists[pick(lists.size())], slip == 7);
    }
    const size_t at = pick(lines.size());
    std::string& line = lines[at];
    const size_t colon = line.find(": ", pick(line.size() + 1));
    const size_t value = colon == std::string::npos ? line.size() : colon + 2;
    const size_t length = std::min(line.find_first_of(",}]", value), line.size()) - value;
    switch (slip) {
        case 0: lines.erase(lines.begin() + static_cast<long>(at)); break;
        case 1: lines.insert(lines.begin() + static_cast<long>(at), line); break;
        case 2: line.insert(0, "  "); break;
        case 3:
            if (at + 1 < lines.size()) std::swap(line, lines[at + 1]);
            break;
        case 4: line.replace(value, length, kValues[pick(kValues.size())]); break;
        case 5: line.replace(value, length, std::string(400, 'W')); break;
        case 6: return text.substr(0, pick(text.size()));
        default: lines.erase(lines.begin() + static_cast<long>(at)); break;
    }
    std::string mutant;
    for (const std::string& kept : lines) mutant += kept + '\n';
    return mutant;
}

class TemplateFuzzTest : public GameTest {};

// Mutants of the real templates, placed in the running game: whatever the slip, the result is a stage or errors
// that each give the file and line, soon, and never a crash.
TEST_F(TemplateFuzzTest, EverySlipInARealTemplateIsAnErrorWithItsPlace) {
    Boot(kPlainPosition);
    std::vector<std::string> paths = Resources::List("stages");
    for (const char* folder : {"kit", "characters", "effects"}) {
        for (const std::string& piece : Resources::List(folder)) paths.push_back(piece);
    }

    // The place may follow the component whose callback met the fault, in brackets after its name. A plain scan, since
    // an error may be long.
    const auto hasPlace = [](std::string_view error) {
        for (size_t at = error.find(".yaml:"); at != std::string_view::npos; at = error.find(".yaml:", at + 1)) {
            const size_t digits = at + 6;
            const size_t end = error.find_first_not_of("0123456789", digits);
            const bool closed =
                end != std::string_view::npos && error.substr(end).starts_with(error[end] == ')' ? "): " : ": ");
            if (at > 0 && end > digits && closed) return true;
        }
        return false;
    };
    const auto start = std::chrono::steady_clock::now();
    RandomStream random(11);
    int faulty = 0;
    for (int i = 0; i < kMutants; ++i) {
        const std::string& path = paths[static_cast<size_t>(random.Range(0, static_cast<int>(paths.size())))];
        const std::string mutant = Mutate(*Resources::ReadFile(path + ".yaml"), random);
        SCOPED_TRACE(path + ".yaml as:\n" + mutant);
        Resources::Provide(path, mutant);
        if (const Template placed = Resources::LoadTemplate(path)) {
            if (const Ref<SceneObject> root = placed.Place()) Destroy(root);
        }
        RunFrames(1);
        const std::vector<std::string> errors = TakeErrors();
        faulty += !errors.empty();
        for (const std::string& error : errors) EXPECT_TRUE(hasPlace(error)) << error;
        Resources::Provide(path, *Resources::ReadFile(path + ".yaml"));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, kMostSeconds);
    // Most slips are caught; a mutant that still loads is one that changed nothing that matters.
    EXPECT_GT(faulty, kMutants / 3);
}

}  // namespace
