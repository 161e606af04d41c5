#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace detail {

[[noreturn]] void ThrowPastTheEnd(size_t index, size_t size);

template <class T>
struct IsPlainVector : std::false_type {};

template <class T, class Allocator>
struct IsPlainVector<std::vector<T, Allocator>> : std::true_type {};

}  // namespace detail

/// A list that data sets: a vector whose items are checked. Reading past its end throws `AbsentReference`, as using
/// an unset reference does, so that a list which a template gives too short ends one callback and not the game.
/// `Fewest` is how many items the code counts on, as `List<Ref<Enermy>, 2>` for a script that uses the first two: a
/// template that gives fewer, or leaves the list out, is an error at its line before anything plays.
template <class T, size_t Fewest = 0>
class List : public std::vector<T> {
    using Base = std::vector<T>;
    using Item = typename Base::reference;
    using ConstItem = typename Base::const_reference;

public:
    static constexpr size_t kFewest = Fewest;

    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}
    using Base::operator=;

    Item operator[](size_t index) { return Base::operator[](Checked(index)); }
    ConstItem operator[](size_t index) const { return Base::operator[](Checked(index)); }
    Item at(size_t index) { return (*this)[index]; }
    ConstItem at(size_t index) const { return (*this)[index]; }
    Item front() { return (*this)[0]; }
    ConstItem front() const { return (*this)[0]; }
    Item back() { return (*this)[this->empty() ? 0 : this->size() - 1]; }
    ConstItem back() const { return (*this)[this->empty() ? 0 : this->size() - 1]; }

private:
    size_t Checked(size_t index) const {
        if (index >= this->size()) detail::ThrowPastTheEnd(index, this->size());
        return index;
    }
};
