/*
 * Works out the value of a scalar with a `$` in it, either as one expression or as a text with
 * `${...}` parts filled in. `Evaluate` picks between the two, and `Interpolate` hands each part to
 * an `Evaluator` of its own. An `Evaluator` reads its text once from left to right, each method
 * taking what it knows off the front of `_rest` and returning a finished value, so there is no
 * syntax tree. Parts whose value is not wanted must therefore still be parsed, with `_taken` false
 * to silence their arithmetic.
 */
#include "engine/assets/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "engine/base/random.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
/// Parameters that each repeat the one before would double it without end.
constexpr size_t kLongestText = 10'000;

// Angles are in degrees, so `sin(30)` is 0.5. `noise` seeds a new stream from its argument, so one
// argument gives the same number however often it is asked in a run.
const std::map<std::string_view, double (*)(double)> kFunctions{
    {"sin", [](double x) { return std::sin(x * kRadiansPerDegree); }},
    {"cos", [](double x) { return std::cos(x * kRadiansPerDegree); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"noise", [](double x) -> double { return RandomStream(std::hash<double>()(x)).Range(0.0f, 1.0f); }},
};

/// Evaluates while it parses, by recursive descent: one method for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Data& origin, const Variables& variables)
        : _rest(text), _origin(origin), _variables(variables) {}

    // Text left over is a fault: `1 2` stops at the 2 instead of yielding 1.
    Data Run() {
        const Data value = Choice();
        SkipSpaces();
        if (!_rest.empty()) Fail(fmt::format("cannot read {}", Data::Excerpt(_rest)));
        return value;
    }

private:
    // Every way the grammar can recurse goes through `Branch`, which counts against this, so deep
    // nesting ends in a `DataError` and not in a stack overflow.
    static constexpr int kMaxDepth = 64;

    // Both outcomes are parsed to get past them, but only one counts. The last part is a `Choice`
    // again, so `a ? b : c ? d : e` groups to the right.
    Data Choice() {
        const Data test = Either();
        if (!Take("?")) return test;
        const bool first = IsTruthy(test);
        const Data whenTrue = Branch(first, &Evaluator::Choice);
        Expect(":");
        const Data whenFalse = Branch(!first, &Evaluator::Choice);
        return first ? whenTrue : whenFalse;
    }

    // Yields the operand that decided, not true or false: `0 or 5` is 5, and `3 or 5` is 3.
    Data Either() {
        Data value = Both();
        while (TakeWord("or")) {
            const Data other = Branch(!IsTruthy(value), &Evaluator::Both);
            if (!IsTruthy(value)) value = other;
        }
        return value;
    }

    Data Both() {
        Data value = Negation();
        while (TakeWord("and")) {
            // In `0 and 1 / 0` the division is parsed but not taken, so the result is 0 and
            // nothing fails.
            const Data other = Branch(IsTruthy(value), &Evaluator::Negation);
            if (IsTruthy(value)) value = other;
        }
        return value;
    }

    // Binds more loosely than a comparison: `not 1 == 2` means `not (1 == 2)`, which is true.
    Data Negation() { return TakeWord("not") ? Truth(!IsTruthy(Branch(true, &Evaluator::Negation))) : Comparison(); }

    // Comparisons do not chain: `1 < 2 < 3` leaves `< 3` unread, and `Run` fails.
    Data Comparison() {
        const Data left = Sum();
        if (Take("==")) return Truth(Equal(left, Sum()));
        if (Take("!=")) return Truth(!Equal(left, Sum()));
        // The two-letter signs must be tried before `<` and `>`, which would otherwise match their
        // first letter and leave the `=` behind.
        if (Take("<=")) return Truth(ToNumber(left) <= ToNumber(Sum()));
        if (Take(">=")) return Truth(ToNumber(left) >= ToNumber(Sum()));
        if (Take("<")) return Truth(ToNumber(left) < ToNumber(Sum()));
        if (Take(">")) return Truth(ToNumber(left) > ToNumber(Sum()));
        return left;
    }

    // The loop groups to the left: `10 - 4 - 3` is 3.
    Data Sum() {
        Data value = Product();
        while (true) {
            if (Take("+")) {
                value = Number(ToNumber(value) + ToNumber(Product()));
            } else if (Take("-")) {
                value = Number(ToNumber(value) - ToNumber(Product()));
            } else {
                return value;
            }
        }
    }

    Data Product() {
        Data value = Atom();
        while (true) {
            if (Take("*")) {
                value = Number(ToNumber(value) * ToNumber(Atom()));
            } else if (Take("/")) {
                value = Number(ToNumber(value) / ToNumber(Atom()));
            } else if (Take("%")) {
                // The result has the sign of the left side: `-1 % 3` is -1. A zero on the right
                // gives no finite number, which `Number` reports if the part is taken.
                value = Number(std::fmod(ToNumber(value), ToNumber(Atom())));
            } else {
                return value;
            }
        }
    }

    Data Atom() {
        if (Take("-")) return Number(-ToNumber(Branch(true, &Evaluator::Atom)));
        if (Take("~")) return {};
        if (Take("$")) return Variable();
        if (Take("(")) {
            const Data value = Branch(true, &Evaluator::Choice);
            Expect(")");
            return value;
        }
        if (_rest.starts_with('.') || (!_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest.front())))) {
            double number = 0;
            _rest = {std::from_chars(_rest.begin(), _rest.end(), number).ptr, _rest.end()};
            return Number(number);
        }
        const std::string_view word = Word();
        // A word without a bracket after it is plain text, so `$kind == red` needs no quotes.
        return Take("(") ? Function(word) : Data::Scalar(std::string(word), _origin);
    }

    Data Variable() {
        const std::string_view name = Word();
        // Searched from the back, so that the later of two variables with one name wins.
        const auto found = std::find_if(_variables.rbegin(), _variables.rend(),
                                        [&](const auto& known) { return known.first == name; });
        if (found == _variables.rend()) {
            std::vector<std::string_view> valid;
            for (const auto& known : _variables) valid.push_back(known.first);
            // Does not look at `_taken`: an unknown name fails even in a part whose value is
            // dropped.
            _origin.FailUnknown("parameter", name, valid);
        }
        Data value = found->second;
        while (_rest.starts_with('.')) {
            _rest.remove_prefix(1);
            value = PartOf(value, Word());
        }
        return value;
    }

    /// Like a vector field: a lone number stands for every axis, and a missing axis is 0.
    Data PartOf(const Data& value, std::string_view part) const {
        if (value.IsMap()) return value[part];
        if (!value.IsList()) return value;
        // For the list `[2, 5]`, `.y` is 5 and `.z` is 0, while the index `.2` is past the end and
        // gives null.
        size_t index = part.size() == 1 ? std::string_view("xyzw").find(part) : std::string_view::npos;
        if (index != std::string_view::npos) return index < value.Size() ? value[index] : Number(0);
        if (std::from_chars(part.begin(), part.end(), index).ptr != part.end())
            Fail(fmt::format("a list has no \"{}\"", part));
        return index < value.Size() ? value[index] : Data();
    }

    Data Function(std::string_view name) {
        Data value = Branch(true, &Evaluator::Choice);
        if (name == "min" || name == "max") {
            while (Take(",")) {
                const Data other = Branch(true, &Evaluator::Choice);
                // With `max(3, 7)`, `7 < 3` is false and so is `name == "min"`; they agree, so 7
                // replaces 3. With `min` they differ and 3 stays.
                if ((ToNumber(other) < ToNumber(value)) == (name == "min")) value = other;
            }
        } else if (name == "count") {
            value = Number(value.IsScalar() ? 1 : static_cast<double>(value.Size()));
        } else if (const auto function = kFunctions.find(name); function != kFunctions.end()) {
            value = Number(function->second(ToNumber(value)));
        } else {
            Fail(fmt::format("there is no function \"{}\"", name));
        }
        Expect(")");
        return value;
    }

    /// Parses a part. The arithmetic in one that is not `taken` cannot fail, so a test can guard against `~`.
    Data Branch(bool taken, Data (Evaluator::*parse)()) {
        if (++_depth > kMaxDepth) Fail("it is nested too deeply");
        // Combined with the outer state, so that a chosen part inside a dropped one stays dropped.
        const bool outer = std::exchange(_taken, _taken && taken);
        const Data value = (this->*parse)();
        _taken = outer;
        --_depth;
        return value;
    }

    // Numbers compare by value, so `1 == 1.0` holds however they are written.
    static bool Equal(const Data& a, const Data& b) {
        return a.IsNumber() && b.IsNumber() ? a.Float() == b.Float() : a.Hash() == b.Hash();
    }

    // Truth values count as 1 and 0, so `($i > 2) * 5` is 5 or 0. In a part not taken, anything
    // else that is no number passes as 0.
    double ToNumber(const Data& value) const {
        if (value.IsNumber()) return value.Float();
        if (value.IsScalar() && (value.Text() == "true" || value.Text() == "false")) return value.Bool();
        if (_taken)
            Fail(fmt::format("{} is not a number", value.IsScalar() ? Data::Excerpt(value.Text()) : "a value"), value);
        return 0;
    }

    Data Number(double number) const {
        // Checked as a float: 1e39 fits a double but is refused here.
        if (_taken && !std::isfinite(static_cast<float>(number))) Fail("the result is not a finite number");
        // Each step is rounded to seven digits, so `0.1 + 0.2` equals `0.3`. Adding 0.0 turns -0
        // into 0, which would otherwise be written as `-0`.
        return Data::Scalar(fmt::format("{:.7g}", number + 0.0), _origin);
    }

    Data Truth(bool value) const { return Data::Scalar(value ? "true" : "false", _origin); }

    // `-` and `.` are left out, since they subtract and pick parts; `#ff8800` is one word.
    static bool IsWordLetter(char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '#' || letter == '@';
    }

    std::string_view Word() {
        const std::string_view word(_rest.begin(), std::ranges::find_if_not(_rest, IsWordLetter));
        if (word.empty())
            Fail(_rest.empty() ? "it ends too soon" : fmt::format("cannot read {}", Data::Excerpt(_rest)));
        _rest.remove_prefix(word.size());
        return word;
    }

    // With nothing but spaces left the search returns `npos`, which `min` cuts to the length.
    void SkipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }

    bool Take(std::string_view token) {
        SkipSpaces();
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    // The letter after the word is checked first, so that `order` is not read as `or` and `der`.
    bool TakeWord(std::string_view word) {
        SkipSpaces();
        return !(_rest.size() > word.size() && IsWordLetter(_rest[word.size()])) && Take(word);
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail(fmt::format("expected \"{}\"", token));
    }

    /// A `culprit` written elsewhere, as a stage's value for a piece's parameter, names its own line first.
    [[noreturn]] void Fail(std::string_view message, const Data& culprit = {}) const {
        const std::string text = fmt::format("in {}: {}", Data::Excerpt(_origin.Text()), message);
        const std::string written = culprit.Where();
        if (written != "code" && written != _origin.Where())
            culprit.Fail(fmt::format("{} ({})", text, _origin.Where()));
        _origin.Fail(text);
    }

    // Only a view: the text passed in must outlive the evaluator.
    std::string_view _rest;
    const Data& _origin;
    const Variables& _variables;
    bool _taken = true;
    int _depth = 0;
};

// With `i` at 3, `x${i+1}` becomes `$i+1` inside and yields `x4`. `$$` writes one `$`, so `$${i}`
// comes out as `${i}`; a `${` that is never closed is copied as it stands.
Data Interpolate(const Data& scalar, const Variables& variables) {
    std::string result;
    std::string_view rest = scalar.Text();
    while (!rest.empty()) {
        const size_t close = rest.find('}');
        if (rest.starts_with("${") && close != std::string_view::npos) {
            // "${i}" is short for "${$i}".
            std::string inner(rest.substr(2, close - 2));
            if (inner.find('$') == std::string::npos) inner.insert(0, "$");
            result += Evaluator(inner, scalar, variables).Run().Text();
            if (result.size() > kLongestText) scalar.Fail("this unfolds into too long a text");
            rest.remove_prefix(close + 1);
        } else {
            result += rest.front();
            rest.remove_prefix(rest.starts_with("$$") ? 2 : 1);
        }
    }
    return Data::Scalar(std::move(result), scalar);
}

}  // namespace

// A lone expression keeps the kind of its value, so `$points` can yield a list, whereas a text
// always yields a scalar.
Data Evaluate(const Data& scalar, const Variables& variables) {
    const std::string& text = scalar.Text();
    const bool isText = text.find("${") != std::string::npos || text.find("$$") != std::string::npos;
    return isText ? Interpolate(scalar, variables) : Evaluator(text, scalar, variables).Run();
}

// An empty list or map counts as true, as only scalars and null are tested.
bool IsTruthy(const Data& value) {
    if (value.IsNumber()) return value.Float() != 0;
    return !value.IsNull() && !(value.IsScalar() && value.Text() == "false");
}
