/*
 * Keeps the tags in a plain list, compared exactly and searched from the front.
 */
#include "core/object_properties.h"

#include <algorithm>

REGISTER_COMPONENT(ObjectProperties)

void ObjectProperties::SetProperties(std::string value) {
    if (!HasProperty(value)) ListProperties.push_back(std::move(value));
}

bool ObjectProperties::RemoveProperties(std::string value) {
    const auto found = std::ranges::find(ListProperties, value);
    if (found == ListProperties.end()) return false;
    // Takes out the first copy only, so a tag listed twice in `ListProperties` needs two calls.
    ListProperties.erase(found);
    return true;
}

bool ObjectProperties::HasProperty(std::string_view value) const {
    return std::ranges::find(ListProperties, value) != ListProperties.end();
}
