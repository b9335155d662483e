// Vector values on several threads: one value copied by many threads at once, whose copies are
// read, written, kept and destroyed there; the two handles of a block written at the same
// moment; and a value handed to a thread by copy.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/vector.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

using namespace ordavine;

namespace {
using F = Fraction<long long>;

#if ORDA_TEST_INSTRUMENTED
constexpr int rounds = 300;
#else
constexpr int rounds = 3000;
#endif

F fractionAt(int i, int j) { return F(i * 4 + j + 1, 7); }
bcd decimalAt(int i, int j) { return bcd(i * 7 - j); }

// The matrix holding valueAt(i, j) at row i, column j.
template <class M, class ValueAt>
M filled(ValueAt valueAt) {
  M m;
  for (int i = 0; i < M::rows; ++i)
    for (int j = 0; j < M::columns; ++j) m[i][j] = valueAt(i, j);
  return m;
}

// Whether m holds valueAt everywhere but at (row, column), which holds marked; read without
// un-sharing anything.
template <class M, class ValueAt, class T = typename M::ElementType::ElementType>
bool holds(const M& m, ValueAt valueAt, int row = -1, int column = -1, const T& marked = T()) {
  for (int i = 0; i < M::rows; ++i)
    for (int j = 0; j < M::columns; ++j)
      if (!(m[i][j] == (i == row && j == column ? marked : valueAt(i, j)))) return false;
  return true;
}

// A copy that a thread keeps for a while, and the element it marked (row -1 for none).
template <class M>
struct Kept {
  M value;
  int row = -1;
  int column = -1;
};

// Sixteen threads copy one matrix over and over, all through the same handle, and copy a second
// one through their own handles, whose original the caller gives up while they run: the last
// release of its blocks falls on one of them. Each writes one element of a copy (which un-shares
// the copy's block of rows and that row, both shared with the other threads'), keeps a few
// copies alive across rounds, and checks every value it reads. Afterwards the first matrix and
// its rows are held by one handle each again: no share was lost or counted twice.
template <class M, class ValueAt>
void copyOnManyThreads(ValueAt valueAt) {
  using T = typename M::ElementType::ElementType;
  const M shared = filled<M>(valueAt);
  M handedOut = filled<M>(valueAt);
  std::vector<int> wrong(16, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < wrong.size(); ++t)
    threads.emplace_back([&shared, mine = std::as_const(handedOut), &wrong, valueAt, t] {
      const T mark(static_cast<int>(t) + 100);
      std::array<Kept<M>, 3> kept;
      for (int k = 0; k < rounds; ++k) {
        const int row = static_cast<int>(t + k) % M::rows;
        const int column = k % M::columns;
        M copy = k % 2 == 0 ? shared : mine;
        const M second = copy;
        if (!holds(second, valueAt)) ++wrong[t];
        copy[row][column] = mark;
        if (!holds(copy, valueAt, row, column, mark) || !holds(second, valueAt)) ++wrong[t];
        Kept<M>& slot = kept[static_cast<std::size_t>(k) % kept.size()];
        if (k >= 3 && !holds(slot.value, valueAt, slot.row, slot.column, mark)) ++wrong[t];
        slot = k % 3 == 0 ? Kept<M>{second} : Kept<M>{copy, row, column};
      }
    });
  handedOut = M();
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < wrong.size(); ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
  EXPECT_TRUE(holds(shared, valueAt));
  EXPECT_EQ(shared.shareCount(), 1u);
  for (int i = 0; i < M::rows; ++i) EXPECT_EQ(shared.read()[i].shareCount(), 1u) << "row " << i;
}

TEST(VectorThreads, CopiesOfOneFractionMatrixOnManyThreads) {
  copyOnManyThreads<Matrix<F, 4, 4>>(fractionAt);
}

TEST(VectorThreads, CopiesOfOneDecimalMatrixOnManyThreads) {
  copyOnManyThreads<Matrix<bcd, 7, 7>>(decimalAt);
}

// An element that counts the live ones: a block that is never freed leaves its elements alive.
struct Counted {
  static inline std::atomic<int> alive = 0;
  int value = 0;
  Counted(int v = 0) : value(v) { ++alive; }
  Counted(const Counted& other) : value(other.value) { ++alive; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --alive; }
};

// Two threads write the two handles of one block at the same moment: both may find it shared
// and copy it, and then the second to give up its share of the old block must free it.
TEST(VectorThreads, TheTwoHoldersOfABlockWriteAtOnce) {
  using Row = Bra<Counted, 16>;
  {
    std::vector<Row> left;
    left.reserve(rounds);
    for (int k = 0; k < rounds; ++k) left.emplace_back(Counted(7));
    std::vector<Row> right = left;
    // The threads meet before each write, spinning, so that the writes start close together;
    // a thread that waits long yields, in case the two share a core.
    std::atomic<int> arrivals = 0;
    const auto writeAll = [&arrivals](std::vector<Row>& rows, int at) {
      for (int k = 0; k < rounds; ++k) {
        arrivals.fetch_add(1);
        for (int spins = 0; arrivals.load() < 2 * (k + 1); ++spins)
          if (spins > 1'000'000) std::this_thread::yield();
        rows[static_cast<std::size_t>(k)][at] = Counted(at);
      }
    };
    std::thread other(writeAll, std::ref(right), 1);
    writeAll(left, 0);
    other.join();
    for (std::size_t k = 0; k < left.size(); ++k) {
      const Row& l = left[k];
      const Row& r = right[k];
      ASSERT_FALSE(l.sharesBlockWith(r)) << k;
      EXPECT_TRUE(l.shareCount() == 1 && r.shareCount() == 1) << k;
      EXPECT_TRUE(l[0].value == 0 && l[1].value == 7 && r[0].value == 7 && r[1].value == 1) << k;
    }
  }
  EXPECT_EQ(Counted::alive, 0);
}

// The closure's copy of m reaches the thread by a move out of a temporary that the caller
// destroys at once, while the thread writes its copy and the caller writes its own.
TEST(VectorThreads, AValueCapturedByCopyIntoAThread) {
  for (int k = 0; k < 50; ++k) {
    Matrix<F, 4, 4> m = filled<Matrix<F, 4, 4>>(fractionAt);
    bool intact = false;
    std::thread thread([m, &intact]() mutable {
      m[1][2] = F(-1);
      intact = holds(m, fractionAt, 1, 2, F(-1)) && m.shareCount() == 1;
    });
    m[3][0] = F(-2);
    EXPECT_TRUE(holds(m, fractionAt, 3, 0, F(-2)));
    thread.join();
    EXPECT_TRUE(intact);
    EXPECT_EQ(m.shareCount(), 1u);
  }
}
}  // namespace
