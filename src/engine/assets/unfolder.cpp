/*
 * Turns data that holds directives into plain data. UnfoldFile checks the arguments, gathers the
 * variables along the chain of used pieces and then walks the tree, where maps, lists and scalars
 * each have their own handling. The whole walk shares one list of variables, which a repeat
 * lengthens for each copy and then cuts back. An empty optional means "left out": it travels up to
 * the enclosing map or list, which drops that entry.
 */
#include "engine/assets/unfolder.h"

#include <algorithm>

#include "engine/assets/resources.h"

namespace {

// Pieces that use each other in a circle would otherwise be followed without end.
constexpr int kLongestChainOfPieces = 16;

// The pointer leads into the arguments, so it is good only while they live unchanged. Null means
// that the argument was not given.
const Data* FindArgument(const Arguments& arguments, const Data& name) {
    const auto given =
        std::ranges::find_if(arguments, [&](const Data::Entry& entry) { return entry.key.Text() == name.Text(); });
    return given == arguments.end() ? nullptr : &given->value;
}

bool IsYesOrNo(const Data& value) {
    return value.IsScalar() && !value.IsQuoted() && (value.Text() == "true" || value.Text() == "false");
}

/// A parameter with `choices` takes one of them, and one whose default is yes or no takes `true` or `false`: in an
/// `if`, any other word would count as yes.
void CheckArguments(const Data& file, const Arguments& arguments) {
    const Data declared = file["params"];
    // Null if the file has none, and looking up a name in null gives null again, so such a file
    // needs no case of its own.
    const Data choices = file["choices"];
    for (const auto& [name, value] : arguments) {
        const Data allowed = choices[name.Text()];
        if (!allowed.IsNull()) {
            const std::vector<Data> words = allowed.Items();
            const auto same = [&](const Data& word) { return value.IsScalar() && word.Text() == value.Text(); };
            if (std::ranges::any_of(words, same)) continue;
            std::vector<std::string_view> valid;
            for (const Data& word : words) valid.push_back(word.Text());
            // A list or a map matches no choice and is reported as an empty word.
            value.FailUnknown(fmt::format("value of \"{}\"", name.Text()), value.IsScalar() ? value.Text() : "", valid);
        }
        // With a default of false, the argument no and a quoted "true" both fail here; with a
        // default of 3, neither is checked.
        if (IsYesOrNo(declared[name.Text()]) && !IsYesOrNo(value)) {
            value.Fail(fmt::format("\"{}\" is yes or no: expected true or false, found {}", name.Text(),
                                   value.IsQuoted() ? fmt::format("the text {} in quotes", Data::Excerpt(value.Text()))
                                   : value.IsScalar() ? Data::Excerpt(value.Text())
                                                      : "a list or a map"));
        }
    }
}

}  // namespace

Arguments Undeclared(Arguments arguments, const Data& file) {
    const Data declared = file["params"];
    std::erase_if(arguments, [&](const Data::Entry& argument) { return declared.Has(argument.key.Text()); });
    return arguments;
}

Data Unfolder::UnfoldFile(const Data& file, const Arguments& arguments) {
    if (file.IsMap()) CheckArguments(file, arguments);
    Variables variables = file.IsMap() && file.HasDirectives() ? Parameters(file, arguments, 0) : Variables();
    // Only the top map loses "params" and "choices"; deeper down they are ordinary keys. This
    // calls UnfoldMap directly because Unfold would return a file without directives whole, with
    // those keys still in it.
    return (file.IsMap() ? UnfoldMap(file, variables, {"params", "choices"}) : Unfold(file, variables))
        .value_or(Data());
}

Variables Unfolder::Parameters(const Data& file, const Arguments& arguments, int depth) {
    Variables variables;
    const Data base = file["use"];
    // A "use" that is itself an expression is not followed, as the variables that it needs are not
    // known yet.
    if (base.IsScalar() && !base.HasDirectives() && depth < kLongestChainOfPieces) {
        Arguments handedOn = Undeclared(arguments, file);
        // These go after the arguments, and the first of two with one name counts, so an argument
        // from outside beats what the file writes. Entries with directives are held back until the
        // loop at the end.
        std::ranges::copy_if(file.Entries(), std::back_inserter(handedOn),
                             [](const Data::Entry& entry) { return !entry.value.HasDirectives(); });
        variables = Parameters(Resources::ReadData(Resources::FindPiece(base), base), handedOn, depth + 1);
    }
    const size_t inheritedCount = variables.size();
    for (const auto& [name, fallback] : file["params"].Entries()) {
        const Data* given = FindArgument(arguments, name);
        // A default sees the variables of the base and the parameters declared above it, but none
        // declared below.
        variables.emplace_back(name.Text(), given ? *given : Unfold(fallback, variables).value_or(Data()));
    }
    // What the file works out for its base may depend on its own parameters, so it comes last.
    for (const auto& [name, value] : file.Entries()) {
        if (!value.HasDirectives() || FindArgument(arguments, name)) continue;
        // Say the base declares width: 2, and this file declares size: 3 and writes width: $size.
        // The list grows from width 2 to width 2, size 3, and here becomes width 3, size 3. Own
        // parameters, from inheritedCount on, are not touched.
        for (size_t i = 0; i < inheritedCount; ++i) {
            if (variables[i].first == name.Text())
                variables[i].second = Unfold(value, variables).value_or(variables[i].second);
        }
    }
    return variables;
}

std::optional<Data> Unfolder::Unfold(const Data& value, Variables& variables) {
    Spend(value);
    // Costs one unit of the budget however large the value is, since nothing below it is visited.
    if (!value.HasDirectives()) return value;
    if (value.IsMap()) return UnfoldMap(value, variables, {});
    if (value.IsList()) return UnfoldList(value, variables);
    const Data result = Evaluate(value, variables);
    return result.IsNull() ? std::nullopt : std::optional(result);
}

std::optional<Data> Unfolder::UnfoldMap(const Data& map, Variables& variables,
                                        std::initializer_list<std::string_view> skipped) {
    // The copies of a repeat come here without passing through Unfold, so this is what makes a
    // huge count run out of budget.
    Spend(map);
    // Comes before the entries, so nothing else in a map that is left out is evaluated or can
    // fail.
    if (map.Has("if") && !IsTruthy(Unfold(map["if"], variables).value_or(Data()))) return std::nullopt;
    std::vector<Data::Entry> entries;
    for (const auto& [key, value] : map.Entries()) {
        if (key.Text() == "if" || std::ranges::find(skipped, key.Text()) != skipped.end()) continue;
        // A key that is left out takes its value with it, unevaluated.
        const std::optional<Data> unfoldedKey = Unfold(key, variables);
        const std::optional<Data> unfolded = unfoldedKey ? Unfold(value, variables) : std::nullopt;
        if (unfolded) entries.emplace_back(*unfoldedKey, *unfolded);
    }
    return Data::Map(std::move(entries), map);
}

Data Unfolder::UnfoldList(const Data& list, Variables& variables) {
    std::vector<Data> items;
    for (const Data& item : list.Items()) {
        // Looked at before any "if", which is therefore judged anew for each copy and can use the
        // loop's variables.
        if (item.Has("repeat")) {
            AppendRepeats(item, variables, items);
        } else if (const std::optional<Data> unfolded = Unfold(item, variables)) {
            items.push_back(*unfolded);
        }
    }
    return Data::List(std::move(items), list);
}

void Unfolder::AppendRepeats(const Data& item, Variables& variables, std::vector<Data>& items) {
    // If this is left out it becomes null, which counts as a list of no items and gives no copies.
    const Data over = Unfold(item["repeat"], variables).value_or(Data());
    const bool counted = over.IsScalar();
    const int count = counted ? over.Int() : static_cast<int>(over.Items().size());
    if (count < 0) over.Fail(fmt::format("a count to repeat is 0 or more, not {}", count));
    const std::string name = item.Has("as") ? item["as"].Text() : counted ? "i" : "item";
    const size_t outerCount = variables.size();
    for (int i = 0; i < count; ++i) {
        // Repeating 2 as n gives n = 0, then 1. Repeating [a, b] as letter gives i = 0 and letter
        // = a, then i = 1 and letter = b.
        variables.emplace_back(counted ? name : "i", Data::Scalar(std::to_string(i), item));
        if (!counted) variables.emplace_back(name, over[i]);
        if (const std::optional<Data> copy = UnfoldMap(item, variables, {"repeat", "as"})) items.push_back(*copy);
        // Ends the scope of this copy's variables, so neither the next copy nor what follows the
        // list sees them.
        variables.resize(outerCount);
    }
}

void Unfolder::Spend(const Data& place) {
    if (--_budget < 0) place.Fail("this unfolds into too many values");
}
