#pragma once

#include <optional>

#include "engine/assets/expression.h"

/// Values for a file's parameters. Of two with one name the first counts.
using Arguments = std::vector<Data::Entry>;

/// The arguments that `file` does not declare, and so hands on to the piece that it uses.
Arguments Undeclared(Arguments arguments, const Data& file);

/// Works out the parameters, expressions, `repeat`s and `if`s of data files. Parts that have none are shared, not
/// copied. One unfolder has one budget of work, so that no file can make it run for ever.
class Unfolder {
public:
    /// The file without its `params`, which `arguments` override.
    Data UnfoldFile(const Data& file, const Arguments& arguments = {});
    /// Nothing if the value is left out.
    std::optional<Data> Unfold(const Data& value, Variables& variables);

private:
    /// Those of the piece that the file uses, then its own.
    Variables Parameters(const Data& file, const Arguments& arguments, int depth);
    std::optional<Data> UnfoldMap(const Data& map, Variables& variables,
                                  std::initializer_list<std::string_view> skipped);
    Data UnfoldList(const Data& list, Variables& variables);
    void AppendRepeats(const Data& item, Variables& variables, std::vector<Data>& items);
    void Spend(const Data& place);

    int _budget = 1'000'000;
};
