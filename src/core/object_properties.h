#pragma once

#include "engine/scene/component.h"

/// Free-form tags on an object, which triggers test and scripts change.
class ObjectProperties final : public Component {
public:
    /// Adds the tag unless it is there.
    void SetProperties(std::string value);
    /// True if it was there.
    bool RemoveProperties(std::string value);
    bool HasProperty(std::string_view value) const;

    List<std::string> ListProperties;
    FIELDS(ListProperties)
    CALLS(SetProperties, RemoveProperties)
};
