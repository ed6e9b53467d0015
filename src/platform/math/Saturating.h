#pragma once
// Integer sums that stop at the type's limits instead of wrapping: a score or a counter that
// reaches the top of an int (an edited save, a scene's starting value) stays there.
//
//   TotalScore = engine::SaturatingAdd(TotalScore, 20);   // 2147483647 stays 2147483647

#include <concepts>
#include <limits>

namespace engine {

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Counts one more, stopping at the type's maximum.
template <std::signed_integral T>
constexpr void SaturatingIncrement(T& counter) {
    counter = SaturatingAdd(counter, T{1});
}

}  // namespace engine
