// An elimination over doubles runs on arrays of its own instead of on the rows' blocks; it must
// give the bits of the elimination over the blocks, which a double in a class of its own, not
// trivially copyable, still takes. Both sides see the same systems: random, ill-conditioned,
// near-singular, singular, scaled far up and far down, and with NaN and infinite entries.

#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/solve.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace ordavine;

// A double that the elimination keeps in row blocks: its copy is the class's own. Some of its
// operators are only required, never called, so it stands outside the anonymous namespace.
struct Boxed {
  double v = 0;
  Boxed() = default;
  Boxed(double x) : v(x) {}
  Boxed(const Boxed& other) : v(other.v) {}
  Boxed& operator=(const Boxed& other) {
    v = other.v;
    return *this;
  }
  ~Boxed() = default;
  friend Boxed operator+(const Boxed& a, const Boxed& b) { return a.v + b.v; }
  friend Boxed operator-(const Boxed& a, const Boxed& b) { return a.v - b.v; }
  friend Boxed operator-(const Boxed& a) { return -a.v; }
  friend Boxed operator*(const Boxed& a, const Boxed& b) { return a.v * b.v; }
  friend Boxed operator/(const Boxed& a, const Boxed& b) { return a.v / b.v; }
  friend bool operator==(const Boxed& a, const Boxed& b) { return a.v == b.v; }
};

template <>
struct ordavine::ElementTraits<Boxed> {
  static constexpr bool exact = false;
  static constexpr double epsilon = std::numeric_limits<double>::epsilon();
  static double magnitude(const Boxed& x) { return std::fabs(x.v); }
  static bool isFinite(const Boxed& x) { return std::isfinite(x.v); }
};

namespace {

constexpr int n = 5;
constexpr int k = 3;  // columns of the matrix right-hand side

static_assert(detail::EliminatesInArrays<double, n, 1> && detail::EliminatesInArrays<double, n, n>);
static_assert(!detail::EliminatesInArrays<Boxed, n, 1>, "the reference must take the row blocks");

struct System {
  std::string name;
  double a[n][n];
  double b[n][k];
};

double valueOf(double x) { return x; }
double valueOf(const Boxed& x) { return x.v; }

template <class T>
Matrix<T, n, n> matrixOf(const System& s) {
  Matrix<T, n, n> m;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m[i][j] = T(s.a[i][j]);
  return m;
}

template <class T>
Ket<T, n> columnOf(const System& s) {
  Ket<T, n> x;
  for (int i = 0; i < n; ++i) x[i] = T(s.b[i][0]);
  return x;
}

template <class T>
Ket<Bra<T, k>, n> columnsOf(const System& s) {
  Ket<Bra<T, k>, n> x;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < k; ++j) x[i][j] = T(s.b[i][j]);
  return x;
}

// Every entry's bits, row by row; a NaN included, as its bits are.
template <class T, int N>
std::vector<std::uint64_t> bits(const Ket<T, N>& x) {
  std::vector<std::uint64_t> out;
  for (const T& e : x) out.push_back(std::bit_cast<std::uint64_t>(valueOf(e)));
  return out;
}
template <class T, int N, int C>
std::vector<std::uint64_t> bits(const Ket<Bra<T, C>, N>& x) {
  std::vector<std::uint64_t> out;
  for (const Bra<T, C>& row : x)
    for (const T& e : row) out.push_back(std::bit_cast<std::uint64_t>(valueOf(e)));
  return out;
}

// The result's bits, or its failure alone.
struct Outcome {
  std::optional<Failure> failure;
  std::vector<std::uint64_t> bits;
  bool operator==(const Outcome&) const = default;
};
template <class R>
Outcome outcomeOf(const R& r) {
  if (!r) return {r.failure(), {}};
  return {std::nullopt, bits(*r)};
}

std::vector<System> systems() {
  std::vector<System> out;
  std::uint64_t state = 0x2545F4914F6CDD1DULL;
  const auto draw = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0 * 2 - 1;  // in [-1, 1)
  };
  const auto make = [&](std::string name, auto entry) {
    System s{std::move(name), {}, {}};
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) s.a[i][j] = entry(i, j);
      for (int j = 0; j < k; ++j) s.b[i][j] = draw();
    }
    out.push_back(s);
    return s;
  };
  for (int r = 0; r < 4; ++r) make("random " + std::to_string(r), [&](int, int) { return draw(); });
  make("Hilbert", [](int i, int j) { return 1.0 / (i + j + 1); });
  // Row 4 is row 0 plus rounding's worth: a pivot that is zero but for rounding.
  System near = make("near-singular", [&](int, int) { return draw(); });
  for (int j = 0; j < n; ++j) near.a[4][j] = near.a[0][j] * (1 + 1e-15);
  near.name = "near-singular, row 4 = row 0 (1 + 1e-15)";
  out.push_back(near);
  System singular = near;
  for (int j = 0; j < n; ++j) singular.a[3][j] = 2 * singular.a[1][j];
  singular.name = "singular, row 3 = 2 row 1";
  out.push_back(singular);
  make("zero diagonal", [&](int i, int j) { return i == j ? 0.0 : draw(); });
  make("column 2 zero", [&](int, int j) { return j == 2 ? 0.0 : draw(); });
  make("scaled by 1e200", [&](int, int) { return draw() * 1e200; });
  make("scaled by 1e-200", [&](int, int) { return draw() * 1e-200; });
  make("mixed 1e200 and 1e-200", [&](int i, int) { return draw() * (i % 2 ? 1e200 : 1e-200); });
  make("a NaN", [&](int i, int j) { return i == 2 && j == 3 ? std::nan("") : draw(); });
  make("a NaN on the first pivot", [&](int i, int j) { return i + j == 0 ? std::nan("") : draw(); });
  make("an infinity", [&](int i, int j) { return i == 1 && j == 1 ? HUGE_VAL : draw(); });
  make("a negative infinity", [&](int i, int j) { return i == 4 && j == 0 ? -HUGE_VAL : draw(); });
  System nanRight = out.front();
  nanRight.b[3][0] = nanRight.b[3][2] = std::nan("");
  nanRight.name = "random 0, a NaN on the right";
  out.push_back(nanRight);
  System overflowing = out.front();
  for (auto& row : overflowing.a) row[0] *= 1e-300;
  for (auto& row : overflowing.b) row[0] *= 1e300;
  overflowing.name = "random 0, a solution beyond double's range";
  out.push_back(overflowing);
  return out;
}

TEST(EliminationInArrays, GivesTheBitsOfTheEliminationOverRowBlocks) {
  for (const System& s : systems()) {
    SCOPED_TRACE(s.name);
    const auto a = matrixOf<double>(s);
    const auto boxedA = matrixOf<Boxed>(s);
    const auto b = columnOf<double>(s);
    const auto boxedB = columnOf<Boxed>(s);
    const auto columns = columnsOf<double>(s);
    const auto boxedColumns = columnsOf<Boxed>(s);

    EXPECT_EQ(bits(b / a), bits(boxedB / boxedA));
    EXPECT_EQ(bits(columns / a), bits(boxedColumns / boxedA));
    EXPECT_EQ(bits(Ket<Bra<double, n>, n>(1.0) / a), bits(Ket<Bra<Boxed, n>, n>(Boxed(1.0)) / boxedA));
    EXPECT_EQ(outcomeOf(solve(a, b)), outcomeOf(solve(boxedA, boxedB)));
    EXPECT_EQ(outcomeOf(solve(a, columns)), outcomeOf(solve(boxedA, boxedColumns)));
    EXPECT_EQ(outcomeOf(solve(a, b, Tolerance{0})), outcomeOf(solve(boxedA, boxedB, Tolerance{0})));
    EXPECT_EQ(outcomeOf(solve(a, b, Tolerance{1e-3})), outcomeOf(solve(boxedA, boxedB, Tolerance{1e-3})));
    EXPECT_EQ(outcomeOf(inverse(a)), outcomeOf(inverse(boxedA)));
    EXPECT_EQ(outcomeOf(inverse(a, Tolerance{0})), outcomeOf(inverse(boxedA, Tolerance{0})));
  }
}

// A right-hand side of another element type keeps its own arithmetic: over complex entries,
// each part of the solution is the solution of that part, as the elimination over the rows'
// blocks gives it.
TEST(EliminationInArrays, ARightHandSideOfAnotherTypeKeepsItsArithmetic) {
  for (const System& s : systems()) {
    SCOPED_TRACE(s.name);
    const auto a = matrixOf<double>(s);
    const auto re = columnOf<double>(s);
    Ket<std::complex<double>, n> z;
    Ket<double, n> im;
    for (int i = 0; i < n; ++i) {
      im[i] = re[i] * 0.5 - 1;
      z[i] = {re[i], im[i]};
    }
    const Ket<std::complex<double>, n> x = z / a;
    const Ket<double, n> xr = re / a, xi = im / a;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(x[i].real()), std::bit_cast<std::uint64_t>(xr[i])) << i;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(x[i].imag()), std::bit_cast<std::uint64_t>(xi[i])) << i;
    }
    EXPECT_EQ(solve(a, z).has_value(), solve(a, re).has_value());
  }
}

// The table reaches every outcome, so that agreeing is not agreeing on one kind of answer.
TEST(EliminationInArrays, SystemsReachEveryOutcome) {
  bool value = false, singular = false, notFinite = false;
  for (const System& s : systems()) {
    const auto x = solve(matrixOf<double>(s), columnOf<double>(s));
    value = value || x.has_value();
    singular = singular || x.failure() == Failure::singular;
    notFinite = notFinite || x.failure() == Failure::notFinite;
  }
  EXPECT_TRUE(value && singular && notFinite);
}

}  // namespace
