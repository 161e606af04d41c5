#pragma once

#include "engine/scene/fields.h"

/// A number as the argument of a call that is bound in a template: `with: {Value: 2}`.
struct IntObject {
    int Value = 0;
    RECORD(Value)
};
