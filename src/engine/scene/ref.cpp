/*
 * Gives each referent a slot in the shared table and takes the slot back in Retire. Raising the
 * slot's generation there makes every older handle absent, even once the slot is reused.
 */
#include "engine/scene/ref.h"

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/list.h"

namespace {

using detail::slots;

std::vector<uint32_t> freeSlots;
uint64_t nextSerial = 1;

}  // namespace

Referent::Referent() : _serial(nextSerial++) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }
    _id.slot = freeSlots.back();
    freeSlots.pop_back();
    slots[_id.slot].target = this;
    _id.generation = slots[_id.slot].generation;
}

Referent::~Referent() {
    Retire();
}

void Referent::Retire() {
    // After an explicit Retire the destructor comes here again; the handle no longer resolves, so
    // the slot is not freed twice.
    if (!_id.Resolve()) return;
    slots[_id.slot] = {nullptr, _id.generation + 1};
    freeSlots.push_back(_id.slot);
}

void detail::ThrowAbsent(const std::type_info& type) {
    throw AbsentReference(fmt::format("used a {} that is unset or destroyed", TypeName(type)));
}

void detail::ThrowPastTheEnd(size_t index, size_t size) {
    throw AbsentReference(
        fmt::format("used item {} of a list of {}, counting from 0", static_cast<ptrdiff_t>(index), size));
}

Handle detail::ObjectOfComponent(Handle component) {
    const auto* found = dynamic_cast<const Component*>(component.Resolve());
    return found ? found->Object().Id() : Handle{};
}
