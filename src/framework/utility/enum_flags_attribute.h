#pragma once

#include "engine/scene/fields.h"
#include "framework/utility/enum_utility.h"

/// A field that holds a set of an enumeration's flags. A template gives one name or a list of names.
template <class Flag>
class EnumFlagsAttribute {
public:
    bool Has(Flag flag) const { return EnumExtensions::HasFlag(_flags, flag); }

    friend void ReadField(const Data& data, EnumFlagsAttribute& field, const Names& names) {
        std::vector<Flag> flags;
        ReadField(data, flags, names);
        int bits = 0;
        for (const Flag flag : flags) bits |= static_cast<int>(flag);
        field._flags = static_cast<Flag>(bits);
    }

private:
    Flag _flags{};
};
