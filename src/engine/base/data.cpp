#include "engine/base/data.h"

#include <fmt/core.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <set>
#include <sstream>

struct Data::Node {
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    bool hasDirectives = false;
    bool quoted = false;
    int line = 0;
    const std::string* file = nullptr;
    /// Not a number for a scalar that is none.
    float number = NAN;
    uint64_t hash = 0;
    std::string text;
    /// A map's keys and values alternate.
    std::vector<Data> children;
};

namespace {

/// Sizes are multiplied together, and far larger ones would overflow in the simulation.
constexpr float kLargestNumber = 1e10f;

uint64_t Stir(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return hash ^ (hash >> 29);
}

float ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && std::abs(number) < 3.4028236e38 ? float(number) : NAN;
}

size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        size_t diagonal = row[0]++;
        for (size_t j = 0; j < b.size(); ++j) {
            const bool same =
                std::tolower(static_cast<unsigned char>(a[i])) == std::tolower(static_cast<unsigned char>(b[j]));
            diagonal = std::exchange(row[j + 1], std::min({row[j + 1] + 1, row[j] + 1, diagonal + (same ? 0 : 1)}));
        }
    }
    return row.back();
}

/// The line on which indentation and brackets together first nest values more than `deepest` deep, or else the last
/// line. It counts as the parsed file does: a list under a key is a level of its own, and so is each of its items.
int LineTooDeep(std::string_view text, int deepest) {
    struct Level {
        size_t column;
        bool isList;
    };
    std::vector<Level> levels;
    int brackets = 0;
    int line = 0;
    for (size_t start = 0; start <= text.size(); start = text.find('\n', start) + 1) {
        ++line;
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = text.substr(start, end - start);
        size_t column = row.find_first_not_of(' ');
        if (column != std::string_view::npos && row[column] != '#' && brackets == 0) {
            const bool isItem = row.substr(column).starts_with("- ");
            while (!levels.empty() && (levels.back().column > column ||
                                       (levels.back().column == column && (levels.back().isList || !isItem)))) {
                levels.pop_back();
            }
            for (; row.substr(column).starts_with("- "); column = row.find_first_not_of(' ', column + 1)) {
                levels.push_back({column, true});
            }
            levels.push_back({column, false});
        }
        for (const char letter : row) {
            brackets += letter == '[' || letter == '{' ? 1 : letter == ']' || letter == '}' ? -1 : 0;
            if (static_cast<int>(levels.size()) + brackets > deepest) return line;
        }
        if (static_cast<int>(levels.size()) > deepest || end == text.size()) break;
    }
    return line;
}

/// How long a valid UTF-8 sequence at the start of `text` is, or 0 if it is not one: overlong forms, halves of
/// surrogate pairs and code points past U+10FFFF included.
size_t Utf8Length(std::string_view text) {
    const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (length == 0) return 0;
    for (size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
    }
    const unsigned second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

/// What is wrong with the first character of `text` that no data file may hold, if it is one: a control character
/// other than a tab or a line break, or bytes that are not UTF-8. Sets `length` to the character's length.
std::optional<std::string> Unwritable(std::string_view text, size_t& length) {
    length = Utf8Length(text);
    if (length == 0) return "bytes that are not UTF-8";
    const auto letter = static_cast<unsigned char>(text.front());
    if ((letter < 0x20 && letter != '\t' && letter != '\n' && letter != '\r') || letter == 0x7F)
        return fmt::format("the control character {:#04x}", letter);
    return std::nullopt;
}

/// The line and the fault of the first character in `text` that no data file may hold.
std::optional<std::pair<int, std::string>> FirstUnwritable(std::string_view text) {
    int line = 1;
    for (size_t at = 0, length = 0; at < text.size(); at += length) {
        if (const auto fault = Unwritable(text.substr(at), length)) return std::pair(line, *fault);
        line += text[at] == '\n';
    }
    return std::nullopt;
}

/// Sees where the documents of a stream begin.
class DocumentStarts final : public YAML::EventHandler {
public:
    std::vector<int> lines;

    void OnDocumentStart(const YAML::Mark& mark) override { lines.push_back(mark.line + 1); }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}
};

/// The text of a line, from 1; empty past the last.
std::string_view LineOf(std::string_view text, int line) {
    size_t start = 0;
    for (int at = 1; at < line; ++at) {
        start = text.find('\n', start);
        if (start == std::string_view::npos) return {};
        ++start;
    }
    return text.substr(start, text.find('\n', start) - start);
}

/// File names are few, so they are kept for good and every value just points at its own.
const std::string* InternFileName(std::string_view file) {
    static std::set<std::string, std::less<>> names;
    return &*names.emplace(file).first;
}

}  // namespace

/// Makes the nodes, from YAML or from code.
class DataParser {
public:
    using Kind = Data::Node::Kind;

    explicit DataParser(std::string_view file) : _file(InternFileName(file)) {}

    Data Parse(std::string_view text) {
        // Parsing takes a few hundred times the file's size, so a huge file is turned away before it is read.
        if (text.size() > kLongestFile) {
            const auto lines = std::ranges::count(text.substr(0, kLongestFile), '\n');
            Place(static_cast<int>(lines) + 1)
                .Fail(fmt::format("the file goes on here past {} kB, the most that a data file may have",
                                  kLongestFile / 1024));
        }
        if (const auto unwritable = FirstUnwritable(text))
            Place(unwritable->first).Fail(fmt::format("the file holds {} here", unwritable->second));
        try {
            const std::vector<YAML::Node> documents = YAML::LoadAll(std::string(text));
            if (documents.size() > 1) FailSecondDocument(text);
            if (documents.empty() || documents.front().IsNull()) FailEmpty(text);
            return Convert(documents.front(), 1, 0);
        } catch (const YAML::DeepRecursion&) {
            // The parser's own guard goes far deeper than ours, and names no useful line.
            Place(LineTooDeep(text, kMaxDepth)).Fail(kTooDeep);
        } catch (const YAML::Exception& error) {
            Place(std::max(error.mark.line, 0) + 1).Fail(error.msg);
        }
    }

    static Data Make(Kind kind, std::string text, std::vector<Data> children, const Data& origin) {
        auto node = std::make_shared<Data::Node>();
        node->kind = kind;
        if (origin._node) {
            node->file = origin._node->file;
            node->line = origin._node->line;
        }
        if (kind == Kind::Scalar) node->number = ParseNumber(text);
        node->hasDirectives = text.find('$') != std::string::npos;
        node->hash = Stir(static_cast<uint64_t>(kind), std::hash<std::string>()(text));
        for (size_t i = 0; i < children.size(); ++i) {
            const bool isKey = kind == Kind::Map && i % 2 == 0;
            const bool isDirective = isKey && (children[i].Text() == "if" || children[i].Text() == "repeat");
            node->hasDirectives |= isDirective || children[i].HasDirectives();
            node->hash = Stir(node->hash, children[i].Hash());
        }
        node->text = std::move(text);
        node->children = std::move(children);

        Data data;
        data._node = std::move(node);
        data._scope = origin._scope;
        return data;
    }

private:
    /// Some twenty times the largest file that the game has, and what parsing it takes stays well below 100 MB.
    static constexpr size_t kLongestFile = 256 * 1024;
    // Aliases can make a short file endless or enormous.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxValues = 200'000;
    static constexpr const char* kTooDeep = "the file is nested too deeply here";

    /// A file is one document: whatever follows a second "---", or an end marker "...", would be dropped unseen.
    [[noreturn]] void FailSecondDocument(std::string_view text) const {
        std::istringstream stream{std::string(text)};
        YAML::Parser parser(stream);
        DocumentStarts starts;
        while (parser.HandleNextDocument(starts)) {
        }
        const int line = starts.lines.size() > 1 ? starts.lines[1] : 1;
        Place(line).Fail(LineOf(text, line).starts_with("---")
                             ? "a second document starts here, and a file holds only one"
                             : "the file goes on after its end marker \"...\"");
    }

    /// A file of nothing but comments, or of `~`, is a slip too: the file that was meant is something else.
    [[noreturn]] void FailEmpty(std::string_view text) const {
        std::optional<int> comment;
        int line = 0;
        for (std::string_view rest = text; !rest.empty();) {
            ++line;
            const size_t end = rest.find('\n');
            const std::string_view row = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            const size_t start = row.find_first_not_of(" \t\r");
            if (start == std::string_view::npos) continue;
            if (row[start] != '#') Place(line).Fail("the file holds no value");
            if (!comment) comment = line;
        }
        Place(comment.value_or(1)).Fail(comment ? "the file holds only comments" : "the file is empty");
    }

    Data Place(int line) const {
        Data place;
        place._node = std::make_shared<Data::Node>(Data::Node{.line = line, .file = _file});
        return place;
    }

    Data Convert(const YAML::Node& yaml, int outerLine, int depth) {
        const int line = yaml.IsNull() || yaml.Mark().is_null() ? outerLine : yaml.Mark().line + 1;
        const Data place = Place(line);
        if (depth > kMaxDepth) place.Fail(kTooDeep);
        if (++_values > kMaxValues) place.Fail("the file has too many values");
        if (yaml.IsScalar()) {
            // An escape in quotes can make what the file itself may not hold.
            const std::string& text = yaml.Scalar();
            for (size_t at = 0, length = 0; at < text.size(); at += length) {
                if (const auto fault = Unwritable(std::string_view(text).substr(at), length))
                    place.Fail(fmt::format("this text holds {}", *fault));
            }
            Data scalar = Make(Kind::Scalar, text, {}, place);
            // The parser tags a scalar in quotes "!", and a plain one "?".
            std::const_pointer_cast<Data::Node>(scalar._node)->quoted = yaml.Tag() == "!";
            return scalar;
        }

        std::vector<Data> children;
        if (yaml.IsSequence()) {
            for (const YAML::Node& item : yaml) children.push_back(Convert(item, line, depth + 1));
            return Make(Kind::List, {}, std::move(children), place);
        }
        if (!yaml.IsMap()) return place;

        std::set<std::string> keys;
        for (const auto& entry : yaml) {
            const Data key = Convert(entry.first, line, depth + 1);
            if (!keys.insert(key.Text()).second) key.Fail(fmt::format("the key \"{}\" is given twice", key.Text()));
            children.push_back(key);
            children.push_back(Convert(entry.second, key._node->line, depth + 1));
        }
        return Make(Kind::Map, {}, std::move(children), place);
    }

    const std::string* _file;
    int _values = 0;
};

Data Data::Parse(std::string_view text, std::string_view file) {
    return DataParser(file).Parse(text);
}

Data Data::Scalar(std::string text, const Data& origin) {
    return DataParser::Make(Node::Kind::Scalar, std::move(text), {}, origin);
}

Data Data::List(std::vector<Data> items, const Data& origin) {
    return DataParser::Make(Node::Kind::List, {}, std::move(items), origin);
}

Data Data::Map(std::vector<Entry> entries, const Data& origin) {
    std::vector<Data> children;
    children.reserve(entries.size() * 2);
    for (Entry& entry : entries) {
        children.push_back(std::move(entry.key));
        children.push_back(std::move(entry.value));
    }
    return DataParser::Make(Node::Kind::Map, {}, std::move(children), origin);
}

bool Data::IsNull() const {
    return !_node || _node->kind == Node::Kind::Null;
}

bool Data::IsScalar() const {
    return _node && _node->kind == Node::Kind::Scalar;
}

bool Data::IsList() const {
    return _node && _node->kind == Node::Kind::List;
}

bool Data::IsMap() const {
    return _node && _node->kind == Node::Kind::Map;
}

bool Data::IsNumber() const {
    return _node && std::isfinite(_node->number);
}

bool Data::IsQuoted() const {
    return _node && _node->quoted;
}

namespace {

[[noreturn]] void FailKind(const Data& data, std::string_view expected) {
    const std::string found = data.IsScalar() ? Data::Excerpt(data.Text())
                              : data.IsList() ? "a list"
                              : data.IsMap()  ? "a map"
                                              : "nothing";
    data.Fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace

const std::string& Data::Text() const {
    if (!IsScalar()) FailKind(*this, "a word or a text");
    return _node->text;
}

float Data::Float() const {
    if (!IsNumber()) FailKind(*this, "a finite number");
    if (std::abs(_node->number) > kLargestNumber) FailKind(*this, "a number of ten digits at most");
    return _node->number;
}

int Data::Int() const {
    const double number = IsNumber() ? std::strtod(_node->text.c_str(), nullptr) : NAN;
    if (!(std::abs(number) <= INT32_MAX) || number != std::floor(number)) FailKind(*this, "a whole number");
    return static_cast<int>(number);
}

bool Data::Bool() const {
    if (IsQuoted()) Fail(fmt::format("expected true or false, found the text {} in quotes", Excerpt(Text())));
    if (!IsScalar() || (Text() != "true" && Text() != "false")) FailKind(*this, "true or false");
    return Text() == "true";
}

std::vector<Data> Data::Items() const {
    if (IsNull()) return {};
    if (!IsList()) FailKind(*this, "a list");
    std::vector<Data> items;
    items.reserve(_node->children.size());
    for (const Data& child : _node->children) items.push_back(Adopt(child));
    return items;
}

std::vector<Data::Entry> Data::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) FailKind(*this, "a map");
    std::vector<Entry> entries;
    entries.reserve(Size());
    for (size_t i = 0; i < _node->children.size(); i += 2) {
        entries.emplace_back(Adopt(_node->children[i]), Adopt(_node->children[i + 1]));
    }
    return entries;
}

size_t Data::Size() const {
    if (IsScalar()) FailKind(*this, "a list or a map");
    return IsNull() ? 0 : _node->children.size() / (IsMap() ? 2 : 1);
}

Data Data::operator[](size_t index) const {
    if (!IsList() || index >= Size()) FailKind(*this, fmt::format("a list of at least {} values", index + 1));
    return Adopt(_node->children[index]);
}

Data Data::operator[](std::string_view key) const {
    if (IsNull()) return *this;
    if (!IsMap()) FailKind(*this, "a map");
    for (size_t i = 0; i < _node->children.size(); i += 2) {
        if (_node->children[i]._node->text == key) return Adopt(_node->children[i + 1]);
    }
    return DataParser::Make(Node::Kind::Null, {}, {}, *this);
}

bool Data::Has(std::string_view key) const {
    if (!IsMap()) return false;
    for (size_t i = 0; i < _node->children.size(); i += 2) {
        if (_node->children[i]._node->text == key) return true;
    }
    return false;
}

std::vector<std::string_view> Data::Keys() const {
    std::vector<std::string_view> keys;
    for (const Entry& entry : Entries()) keys.push_back(entry.key.Text());
    return keys;
}

void Data::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.Text()) == keys.end())
            entry.key.FailUnknown("key", entry.key.Text(), keys);
    }
}

uint64_t Data::Hash() const {
    return IsNull() ? 0 : _node->hash;
}

std::string Data::Where() const {
    return _node && _node->file ? fmt::format("{}:{}", *_node->file, _node->line) : "code";
}

void Data::Fail(std::string_view message) const {
    throw DataError(fmt::format("{}: {}", Where(), message));
}

std::string Data::Excerpt(std::string_view text) {
    // An error that quoted a huge value whole would bury the line that it is about.
    constexpr size_t kLongest = 60;
    constexpr size_t kStart = 40;
    if (text.size() <= kLongest) return fmt::format("\"{}\"", text);
    return fmt::format("\"{}...\" ({} characters)", text.substr(0, kStart), text.size());
}

void Data::FailUnknown(std::string_view what, std::string_view word, std::span<const std::string_view> valid) const {
    // Comparing a huge word with every valid one would take minutes, and no valid word is anywhere near as long.
    if (word.size() > kLongestName) {
        Fail(fmt::format("unknown {} {}: none has more than {} characters", what, Excerpt(word), kLongestName));
    }
    const auto nearest =
        std::ranges::min_element(valid, {}, [word](std::string_view other) { return EditDistance(word, other); });
    const std::string hint = nearest == valid.end() ? "" : fmt::format("; the nearest is \"{}\"", *nearest);
    Fail(fmt::format("unknown {} \"{}\"{}", what, word, hint));
}

bool Data::HasDirectives() const {
    return _node && _node->hasDirectives;
}

Data Data::InScope(int scope) const {
    Data scoped = *this;
    scoped._scope = scope;
    return scoped;
}

Data Data::Adopt(const Data& child) const {
    return child._scope == 0 ? child.InScope(_scope) : child;
}
