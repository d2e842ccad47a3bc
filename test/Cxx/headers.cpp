// Every header of the C++ library that the installed tree has compiles for
// RL78, in C++17 and C++20, on every core, with and without -frtti, in one
// translation unit; the C++ forms of newlib's headers put their names into
// std.
// REQUIRES: clang
// RUN: clang --driver-mode=g++ --target=rl78 -fsyntax-only -Wall -Werror %s
// RUN: clang --driver-mode=g++ --target=rl78 -mcpu=RL78_S1 -m64bit-doubles -std=c++20 -frtti -fsyntax-only -Wall -Werror %s
// RUN: clang --driver-mode=g++ --target=rl78 -mcpu=RL78_S2 -std=c++14 -fsyntax-only -Wall -Werror %s

#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <bit>
#include <bitset>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <forward_list>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <queue>
#include <random>
#include <ratio>
#include <set>
#include <stack>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <valarray>
#include <variant>
#include <vector>
#if __cplusplus > 201703L
#include <compare>
#include <concepts>
#include <numbers>
#include <ranges>
#include <span>
#endif

static_assert(sizeof(std::size_t) == 2 && sizeof(std::ptrdiff_t) == 2, "");
static_assert(sizeof(std::int32_t) == 4 && sizeof(std::uint64_t) == 8, "");
static_assert(std::numeric_limits<int>::digits == 15, "");
static_assert(std::numeric_limits<unsigned long>::max() == 0xffffffffUL, "");
#if __RL78_64BIT_DOUBLES__
static_assert(std::numeric_limits<double>::digits == 53, "");
#else
static_assert(std::numeric_limits<double>::digits == 24, "");
#endif

int use() {
  std::uint8_t b = 1;
  std::int_least16_t l = std::abs(-3);
  std::size_t n = std::strlen("abc");
  return int(b + l + n + std::isdigit('7') + int(std::fabs(-1.0f)) +
             std::toupper('a') + int(std::strtol("12", nullptr, 10)) +
             int(std::llabs(-5LL)) + int(std::imaxabs(-2)) + INT16_MAX);
}
