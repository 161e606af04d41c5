#pragma once

#include <string>
#include <vector>

#include "engine/base/data.h"

/// The parameters and repeat counters in force. Of two with one name the later counts.
using Variables = std::vector<std::pair<std::string, Data>>;

/// The value of a scalar that has a `$` in it: an expression, or a text with `${...}` in it.
Data Evaluate(const Data& scalar, const Variables& variables);

/// Everything but `false`, 0 and null.
bool IsTruthy(const Data& value);
