// The header-only parts of the C++ library over fixed-width integers:
// std::array, <algorithm> (sort, stable_sort, find, find_if, count_if,
// binary_search, lower_bound, min/max, reverse, rotate), <numeric>
// (accumulate, iota, inner_product), std::optional, std::pair, std::tuple
// and structured bindings, <type_traits>, <limits>, <utility> and <cstdint>.
// Every configuration must print what the host's build prints. With
// newlib-nano, whose printf is small: with full newlib's, the -O0 build does
// not fit the 64 KiB of near code.
// REQUIRES: clang
// RUN: %run-c --host-reference --clang-arg=-mnano %s | FileCheck %s
// RUN: %run-c --host-reference --configs=RL78_S1:-O2,RL78_S3:-Os --clang-arg=-mnano --clang-arg=-m64bit-doubles %s | FileCheck %s
// A few lines of the host's output, for orientation:
// CHECK: sorted -32768 -300 -7 0 3 3 12 99 1000 32767
// CHECK: find 7 -1 count 6
// CHECK: accumulate 809 inner -1074009740
// CHECK: optional 250 none 77
// CHECK: tuple -2 150 22562 4 53
// CHECK: done

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

static_assert(std::is_same<std::int16_t, short>::value ||
                  sizeof(std::int16_t) == 2,
              "int16_t is 16 bits");
static_assert(std::numeric_limits<std::uint8_t>::max() == 255, "");
static_assert(std::numeric_limits<std::int32_t>::min() == -2147483647 - 1, "");
static_assert(std::is_trivially_copyable<std::array<int16_t, 3>>::value, "");
static_assert(std::is_signed_v<std::int64_t> && !std::is_signed_v<std::size_t>,
              "");
static_assert(std::is_base_of_v<std::integral_constant<bool, true>,
                                std::true_type>,
              "");
static_assert(sizeof(std::uintptr_t) >= sizeof(void *), "");

template <typename T, std::size_t N>
static void print(const char *what, const std::array<T, N> &a) {
  std::printf("%s", what);
  for (const T &x : a)
    std::printf(" %ld", (long)x);
  std::printf("\n");
}

struct Reading {
  uint8_t channel;
  int16_t value;
};

static std::optional<int32_t> parse(const char *s) {
  int32_t v = 0;
  if (!*s)
    return std::nullopt;
  for (; *s; ++s) {
    if (*s < '0' || *s > '9')
      return std::nullopt;
    v = v * 10 + (*s - '0');
  }
  return v;
}

static std::tuple<int16_t, int16_t, int32_t, std::size_t>
stats(const int16_t *p, std::size_t n) {
  auto [lo, hi] = std::minmax_element(p, p + n);
  int32_t sq = 0;
  for (std::size_t i = 0; i < n; ++i)
    sq += int32_t(p[i]) * p[i];
  return {*lo, *hi, sq, n};
}

constexpr std::array<uint8_t, 5> kPrimes = {2, 3, 5, 7, 11};
constexpr int sumOf(const std::array<uint8_t, 5> &a) {
  int s = 0;
  for (uint8_t x : a)
    s += x;
  return s;
}
constexpr int kPrimeSum = sumOf(kPrimes);
static_assert(kPrimeSum == 28 && std::get<4>(kPrimes) == 11,
              "constexpr std::array");

static volatile int16_t seed[] = {99, -7, 3, 32767, 0, -32768, 1000, 3, -300, 12};

int main() {
  std::array<int16_t, 10> a;
  for (std::size_t i = 0; i < a.size(); ++i)
    a[i] = seed[i];
  print("input", a);
  std::array<int16_t, 10> b = a;
  std::sort(a.begin(), a.end());
  print("sorted", a);
  std::sort(b.begin(), b.end(), std::greater<int16_t>());
  print("descending", b);
  std::printf("equal %d %d\n", a == b,
              std::equal(a.begin(), a.end(), b.rbegin()));

  auto it = std::find(a.begin(), a.end(), 99);
  auto none = std::find(a.begin(), a.end(), 5);
  long count = std::count_if(a.begin(), a.end(), [](int16_t v) { return v > 0; });
  std::printf("find %ld %ld count %ld\n", (long)(it - a.begin()),
              none == a.end() ? -1L : (long)(none - a.begin()), count);
  std::printf("search %d %d lower %ld\n",
              std::binary_search(a.begin(), a.end(), 1000),
              std::binary_search(a.begin(), a.end(), 1001),
              (long)(std::lower_bound(a.begin(), a.end(), 4) - a.begin()));
  std::printf("minmax %ld %ld %ld\n", (long)*std::min_element(a.begin(), a.end()),
              (long)*std::max_element(a.begin(), a.end()),
              (long)std::clamp<int16_t>(5000, -10, 1200));

  int32_t sum = std::accumulate(a.begin(), a.end(), int32_t(0));
  // The products in 32 bits (int16_t operands would multiply as int).
  int32_t inner = std::inner_product(
      a.begin(), a.begin() + 5, b.begin(), int32_t(0), std::plus<int32_t>(),
      [](int32_t x, int32_t y) { return x * y; });
  std::printf("accumulate %ld inner %ld\n", (long)sum, (long)inner);

  std::array<uint8_t, 12> seq;
  std::iota(seq.begin(), seq.end(), uint8_t(250));
  std::reverse(seq.begin(), seq.end());
  std::rotate(seq.begin(), seq.begin() + 3, seq.end());
  print("iota", seq);

  // Records sorted by a member, stable for equal keys.
  std::array<Reading, 7> rs = {{{3, 10}, {1, 20}, {3, -5}, {2, 7},
                                {1, 20}, {0, 99}, {2, -1}}};
  std::stable_sort(rs.begin(), rs.end(), [](const Reading &x, const Reading &y) {
    return x.channel < y.channel;
  });
  std::printf("readings");
  for (const Reading &r : rs)
    std::printf(" %u:%d", (unsigned)r.channel, (int)r.value);
  std::printf("\n");

  std::optional<int32_t> p1 = parse("250"), p2 = parse("2x5"), p3;
  std::printf("optional %ld %s %ld\n", (long)p1.value_or(-1),
              p2 ? "some" : "none", (long)p3.value_or(77));
  p3 = p1;
  *p3 += 5;
  std::printf("optional2 %d %ld %d\n", p3.has_value(), (long)*p3, p1 < p3);
  p3.reset();

  std::pair<int16_t, const char *> pr = std::make_pair(int16_t(-9), "pair");
  auto pr2 = pr;
  pr2.first = 4;
  std::printf("%s %d %d %d\n", pr.second, pr.first, pr < pr2,
              std::max(pr, pr2).first);

  int16_t data[] = {7, -2, 150, 3};
  auto [lo, hi, sq, n] = stats(data, 4);
  std::printf("tuple %d %d %ld %u %ld\n", lo, hi, (long)sq, (unsigned)n,
              (long)std::get<2>(stats(data, 2)));
  std::tuple<int, char, int64_t> t(1, 'x', -1234567890123LL);
  std::get<0>(t) += 41;
  int i1;
  char c1;
  int64_t l1;
  std::tie(i1, c1, l1) = t;
  std::printf("tie %d %c %08lx%08lx %u\n", i1, c1,
              (unsigned long)(uint64_t(l1) >> 32), (unsigned long)(l1 & 0xffffffff),
              (unsigned)std::tuple_size<decltype(t)>::value);

  int16_t s1 = 5, s2 = 9;
  std::swap(s1, s2);
  int16_t old = std::exchange(s1, int16_t(-1));
  std::printf("swap %d %d %d primes %d\n", s1, s2, old, kPrimeSum);
  std::printf("done\n");
  return 0;
}
