#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

class Component;
class SceneObject;
class Referent;

/// Thrown when an absent reference is used. The engine catches it at the callback's edge and logs an error.
class AbsentReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A slot and its generation: names one object or component for good, and nothing once that is destroyed.
/// Slots are reused, so never order by them.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    Referent* Resolve() const;
    bool operator==(const Handle&) const = default;
};

/// What a `Ref` can name: a scene object or a component.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

    Handle Id() const { return _id; }
    /// Grows with every object and component made: the order to use where one is needed.
    uint64_t Serial() const { return _serial; }

protected:
    Referent();
    /// From now on every reference to this reads as absent.
    void Retire();

private:
    Handle _id;
    uint64_t _serial;
};

namespace detail {
[[noreturn]] void ThrowAbsent(const std::type_info& type);
Handle ObjectOfComponent(Handle component);

struct Slot {
    Referent* target = nullptr;
    uint32_t generation = 1;
};
/// What each slot holds now. The table outlasts engines, so that a reference left in a static variable never comes
/// back to life. Every use of a reference reads it, so it is read inline.
inline std::vector<Slot> slots;
}  // namespace detail

inline Referent* Handle::Resolve() const {
    return slot < detail::slots.size() && detail::slots[slot].generation == generation ? detail::slots[slot].target
                                                                                       : nullptr;
}

/// A checked reference to a scene object, a component or an interface that a component implements.
/// It is false when unset or when its target was destroyed, and using it then throws `AbsentReference`.
/// A reference to a component converts to one to its scene object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) : _id(target ? IdOf(*target) : Handle{}) {}
    explicit Ref(Handle id) : _id(id) {}

    template <class U>
    requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& derived) : _id(derived.Id()) {}

    template <class U>
    requires(std::is_same_v<T, SceneObject> && !std::is_same_v<U, SceneObject>) Ref(const Ref<U>& component)
        : _id(detail::ObjectOfComponent(component.Id())) {}

    explicit operator bool() const { return _id.Resolve() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = TryGet();
        if (!target) detail::ThrowAbsent(typeid(T));
        return *target;
    }

    /// Null when absent. The pointer is good until the end of the frame.
    T* TryGet() const {
        if constexpr (std::is_base_of_v<Referent, T>) {
            return static_cast<T*>(_id.Resolve());
        } else {
            return dynamic_cast<T*>(_id.Resolve());
        }
    }

    /// The same target as a `U`, or absent if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_id.Resolve()) ? Ref<U>(_id) : Ref<U>();
    }

    Handle Id() const { return _id; }
    /// All absent references are equal.
    bool operator==(const Ref& other) const { return _id.Resolve() == other._id.Resolve(); }

private:
    static Handle IdOf(const T& target) {
        if constexpr (std::is_base_of_v<Referent, T>) {
            return target.Id();
        } else {
            return dynamic_cast<const Referent&>(target).Id();
        }
    }

    Handle _id;
};
