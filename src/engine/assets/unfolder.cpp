#include "engine/assets/unfolder.h"

#include <algorithm>

Data Unfolder::UnfoldFile(const Data& file, const std::vector<Data::Entry>& arguments) {
    Variables variables;
    if (!file.IsMap()) return Unfold(file, variables).value_or(Data());
    for (const auto& [name, fallback] : file["params"].Entries()) {
        const auto given = std::ranges::find(arguments, name.Text(), [](const Data::Entry& entry) { return entry.key.Text(); });
        const Data value = given != arguments.end() ? given->value : Unfold(fallback, variables).value_or(Data());
        variables.emplace_back(name.Text(), value);
    }
    return UnfoldMap(file, variables, {"params"}).value_or(Data());
}

std::optional<Data> Unfolder::Unfold(const Data& value, Variables& variables) {
    Spend(value);
    if (!value.HasDirectives()) return value;
    if (value.IsMap()) return UnfoldMap(value, variables, {});
    if (value.IsList()) return UnfoldList(value, variables);
    const Data result = Evaluate(value, variables);
    return result.IsNull() ? std::nullopt : std::optional(result);
}

std::optional<Data> Unfolder::UnfoldMap(const Data& map, Variables& variables, std::initializer_list<std::string_view> skipped) {
    Spend(map);
    if (map.Has("if") && !IsTruthy(Unfold(map["if"], variables).value_or(Data()))) return std::nullopt;
    std::vector<Data::Entry> entries;
    for (const auto& [key, value] : map.Entries()) {
        if (key.Text() == "if" || std::ranges::find(skipped, key.Text()) != skipped.end()) continue;
        const std::optional<Data> unfoldedKey = Unfold(key, variables);
        const std::optional<Data> unfolded = unfoldedKey ? Unfold(value, variables) : std::nullopt;
        if (unfolded) entries.emplace_back(*unfoldedKey, *unfolded);
    }
    return Data::Map(std::move(entries), map);
}

Data Unfolder::UnfoldList(const Data& list, Variables& variables) {
    std::vector<Data> items;
    for (const Data& item : list.Items()) {
        if (item.Has("repeat")) {
            AppendRepeats(item, variables, items);
        } else if (const std::optional<Data> unfolded = Unfold(item, variables)) {
            items.push_back(*unfolded);
        }
    }
    return Data::List(std::move(items), list);
}

void Unfolder::AppendRepeats(const Data& item, Variables& variables, std::vector<Data>& items) {
    const Data over = Unfold(item["repeat"], variables).value_or(Data());
    const bool counted = over.IsScalar();
    const int count = counted ? over.Int() : static_cast<int>(over.Items().size());
    const std::string counter = item.Has("as") ? item["as"].Text() : "i";
    const size_t outerCount = variables.size();
    for (int i = 0; i < count; ++i) {
        variables.emplace_back(counter, Data::Scalar(std::to_string(i), item));
        if (!counted) variables.emplace_back("item", over[i]);
        if (const std::optional<Data> copy = UnfoldMap(item, variables, {"repeat", "as"})) items.push_back(*copy);
        variables.resize(outerCount);
    }
}

void Unfolder::Spend(const Data& place) {
    if (--_budget < 0) place.Fail("this unfolds into too many values");
}
