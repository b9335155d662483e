#pragma once
// Vector<T,N>: N elements of T with value semantics over shared storage. A handle holds one
// pointer to a reference-counted block that keeps the elements inline, right after the count.
// Copying shares the block; the first write through a handle whose block is shared gives that
// handle a private copy of one level (copy-on-write). Bra and Ket (row and column) and Matrix
// (a column of rows) derive from it and add no data.
//
// Reading and writing. Through a const handle, [] and begin()/end() read: they never un-share.
// Through a non-const handle they write: [] and begin() un-share the block first (a range-for
// over a non-const handle un-shares once, at begin()). So a reference or iterator taken from a
// non-const handle belongs to that handle only until the handle is copied: the copy shares the
// block, and a write through the old reference would show in both. Take such references again
// after copying, and read a non-const handle through std::as_const (or read()) to leave it
// shared. An index i must satisfy 0 <= i < N; builds without NDEBUG check it with an assertion,
// others pay nothing.
//
// Threads, by the standard library's rule: any number of threads may use one value through const
// operations at once, copying it included, and handles that share a block may be copied, written,
// assigned and destroyed on different threads at once, since the share count is atomic. Writing
// or assigning to one handle while another thread uses that same handle is the caller's race.
//
// Moving a handle takes its block over and leaves the count alone. The moved-from handle holds
// no block: it may be assigned to, swapped and destroyed, and nothing else (reading, writing or
// copying it fails an assertion in builds without NDEBUG).

#include <ordavine/platform.h>
#include <ordavine/vector/element.h>
#include <ordavine/vector/share_count.h>

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace ordavine {

template <class T, int N>
class Vector;

// Vector<T,N> itself or a class derived from it: Bra, Ket, Matrix and the tensor levels.
template <class V>
concept VectorKind = requires {
  typename V::ElementType;
  V::size;
} && std::derived_from<V, Vector<typename V::ElementType, V::size>>;

template <class T, int N>
class Vector {
  static_assert(N > 0, "a Vector holds at least one element");

public:
  using ElementType = T;
  static constexpr int size = N;

  // The static analyzer cannot follow share counts: it takes any release as the one that frees
  // the block and reports every later use of a handle that might share it.
  // NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)

  // A new block with its elements default-constructed in index order; a Vector element gets
  // its whole tree of blocks before the next element starts.
  Vector() : block_(new Block) {}
  Vector(const Vector& v) : block_(share(v.block_)) {}
  Vector(Vector&& v) noexcept : block_(std::exchange(v.block_, nullptr)) {}
  // Taking the new share before giving up the old one makes a = a and a = b (already shared)
  // leave the count as it was, so self-assignment needs no test of its own.
  Vector& operator=(const Vector& v) {  // NOLINT(bugprone-unhandled-self-assignment)
    Block* const old = block_;
    block_ = share(v.block_);
    release(old);
    return *this;
  }
  // The old block is given up at once, by the destructor of the handle it is swapped into; so
  // v = std::move(v) leaves v as it was.
  Vector& operator=(Vector&& v) noexcept {
    Vector taken(std::move(v));
    swap(taken);
    return *this;
  }
  ~Vector() { release(block_); }

  // The elements for looking: never copies, never allocates.
  const T* read() const {
    assert(block_ != nullptr && "a moved-from Vector holds no elements");
    return block_->elem;
  }
  // NOLINTEND(clang-analyzer-cplusplus.NewDelete)
  // The elements for changing: un-shares the block first.
  T* write() {
    detach();
    return block_->elem;
  }
  // Gives this handle a private block when the block is shared. Only one level is copied:
  // Vector elements of the copy share their blocks with the original's. The other holders may
  // have given up their shares on other threads since the test, so the old share is released
  // as any other: it may be the last.
  void detach() {
    assert(block_ != nullptr && "a moved-from Vector holds no elements");
    if (block_->refs.shared()) {
      Block* const copy = copyOf(*block_);
      release(block_);
      block_ = copy;
    }
  }
  // Element i of write().
  T& operator[](int i) {
    assert(0 <= i && i < N && "Vector index out of range");
    return write()[i];
  }
  // Element i of read(): looks without un-sharing.
  const T& operator[](int i) const {
    assert(0 <= i && i < N && "Vector index out of range");
    return read()[i];
  }

  // The elements in index order, as a contiguous range of T.
  const T* begin() const { return read(); }
  const T* end() const { return read() + N; }
  const T* cbegin() const { return read(); }
  const T* cend() const { return read() + N; }
  // For changing: begin() un-shares, and end() then finds the block already private.
  T* begin() { return write(); }
  T* end() { return write() + N; }

  // Exchanges the blocks of two handles; no count changes, nothing is copied.
  void swap(Vector& other) noexcept {
    Block* const held = block_;
    block_ = other.block_;
    other.block_ = held;
  }

  // How many handles share this handle's block (0 for a moved-from handle, which holds none),
  // and whether two handles share one; for tests and diagnostics, which may look but not change.
  std::uint32_t shareCount() const { return block_ != nullptr ? block_->refs.value() : 0; }
  bool sharesBlockWith(const Vector& other) const { return block_ == other.block_; }

protected:
  // Builds the block from its N elements, each copied into place in index order: nothing is
  // default-constructed first. For the constructor from a list of elements.
  struct FromElements {};
  template <class... E>
    requires(sizeof...(E) == N && (std::same_as<E, T> && ...))
  Vector(FromElements /*unused*/, const E&... elements) : block_(new Block{{}, {elements...}}) {}

private:
  struct Block {
    detail::ShareCount refs;  // one share when made
    T elem[N]{};              // constructed in index order, destroyed last to first
  };

  // A new block of one share, its elements copied from block's in index order.
  static Block* copyOf(const Block& block) {
    return [&block]<std::size_t... I>(std::index_sequence<I...>) {
      return new Block{{}, {block.elem[I]...}};
    }(std::make_index_sequence<N>{});
  }

  // A new share of block, or a private copy of it when its count is already the largest the
  // platform's plain unsigned holds (65,535 handles on the 16-bit platform): the count never
  // wraps.
  static Block* share(Block* block) {
    assert(block != nullptr && "a moved-from Vector cannot be copied");
    return block->refs.tryTake(platformRules.plainUnsignedMax()) ? block : copyOf(*block);
  }

  // Gives up one share of block, if the handle holds one; the last share frees it, after its
  // elements.
  static void release(Block* block) noexcept {
    if (block != nullptr && block->refs.release()) delete block;
  }

  Block* block_;
};

namespace detail {

// Whether a value of type S can be placed into an element of type E: S is E, or E is a Vector
// kind whose elements (or theirs, and so on down) are of type S.
template <class E, class S>
constexpr bool holdsValueOf() {
  if constexpr (std::same_as<E, S>) {
    return true;
  } else if constexpr (VectorKind<E>) {
    return holdsValueOf<typename E::ElementType, S>();
  } else {
    return false;
  }
}

template <class E, class S>
concept Holds = holdsValueOf<E, S>();

// S lies below E: E is a Vector kind whose elements, or theirs, and so on, are of type S.
template <class E, class S>
concept HoldsBelow = !std::same_as<E, S> && Holds<E, S>;

// Places v into x, the element at index i of its Vector, by the Kronecker rule: an element of
// type S takes v; a Vector element passes v down to its element at the same index i and a new
// zero to the others. So the value lands where all indices on the way down are equal.
template <class S, class E>
  requires Holds<E, S>
void place(E& x, int i, const S& v) {
  if constexpr (std::same_as<E, S>) {
    x = v;
  } else {
    typename E::ElementType* elements = x.write();
    for (int j = 0; j < E::size; ++j) {
      if (j == i) {
        place(elements[j], j, v);
      } else {
        place(elements[j], j, S(0));
      }
    }
  }
}

// Construction from a value: the outermost level hands v to every element unchanged.
template <class T, int N, class S>
void placeEverywhere(Vector<T, N>& x, const S& v) {
  T* elements = x.write();
  for (int i = 0; i < N; ++i) place(elements[i], i, v);
}

template <class T, std::size_t>
struct Repeat {
  using type = T;
};

// The base of Bra and Ket is declared in a namespace of its own, so that detail does not join
// the namespaces that argument-dependent lookup searches for every row and column.
namespace bases {

// Vector<T,N> with a constructor from its N elements, one parameter for each, so that a brace
// list of any other length does not compile and an element may be a brace list itself:
// Bra<Q,3>{1, 2, 3}, Matrix<Q,2,2>{{1, 2}, {3, 4}}. (A single value is construction from a
// value instead, which the kinds declare themselves.)
template <class T, int N, class = std::make_index_sequence<N >= 0 ? N : 0>>
class ListedVector;

template <class T, int N, std::size_t... I>
class ListedVector<T, N, std::index_sequence<I...>> : public Vector<T, N> {
public:
  ListedVector() = default;
  ListedVector(const typename Repeat<T, I>::type&... elements)
    requires(N > 1)
      : Vector<T, N>(typename Vector<T, N>::FromElements{}, elements...) {}
  // A list of another length, declared so that the error says why at once.
  template <class... A>
    requires(sizeof...(A) > 1 && sizeof...(A) != N)
  ListedVector(const A&... elements) = delete;  // not a brace list of exactly N elements
};

}  // namespace bases

using bases::ListedVector;

}  // namespace detail

// A row vector.
template <class T, int N>
class Bra : public detail::ListedVector<T, N> {
public:
  using detail::ListedVector<T, N>::ListedVector;  // from a brace list of exactly N elements
  Bra() = default;
  // v in every element.
  explicit Bra(const T& v) { detail::placeEverywhere(*this, v); }
  // v from further down the nesting: v times a generalised Kronecker delta, which puts S's
  // zero wherever the indices differ.
  template <class S>
    requires detail::HoldsBelow<T, S> && HasZero<S>
  explicit Bra(const S& v) {
    detail::placeEverywhere(*this, v);
  }
};

// A column vector.
template <class T, int N>
class Ket : public detail::ListedVector<T, N> {
public:
  using detail::ListedVector<T, N>::ListedVector;  // from a brace list of exactly N elements
  Ket() = default;
  explicit Ket(const T& v) { detail::placeEverywhere(*this, v); }
  template <class S>
    requires detail::HoldsBelow<T, S> && HasZero<S>
  explicit Ket(const S& v) {
    detail::placeEverywhere(*this, v);
  }
};

// Exchanging two rows or two columns exchanges their handles.
template <class T, int N>
void swap(Bra<T, N>& a, Bra<T, N>& b) noexcept {
  a.swap(b);
}

template <class T, int N>
void swap(Ket<T, N>& a, Ket<T, N>& b) noexcept {
  a.swap(b);
}

// A matrix of R rows of C elements: a column of rows. Arithmetic returns matrices as their
// Ket<Bra<T,C>,R> base; the converting constructor turns one back into a Matrix by sharing.
template <class T, int R, int C>
class Matrix : public Ket<Bra<T, C>, R> {
  using Base = Ket<Bra<T, C>, R>;

public:
  static constexpr int rows = R;
  static constexpr int columns = C;

  // From its R rows, Matrix<Q,2,2>{{1, 2}, {3, 4}}, and the column's other constructors.
  using Base::Base;
  Matrix() = default;
  // v on the diagonal, T's zero elsewhere.
  explicit Matrix(const T& v)
    requires HasZero<T>
      : Base(v) {}
  // Declared so that the error names the reason at once.
  explicit Matrix(const T& v)  // deleted: T has no zero (HasZero) to place off the diagonal
    requires(!HasZero<T>)
  = delete;
  // v times the identity at every level: T(v) on the diagonal, T's zero elsewhere, for a v
  // further down the nesting or any other value T is built from (such as the int 0 or 1). So
  // Matrix<Matrix<Q,2,2>,2,2>(Q(5)) is five times the identity, and T(0) and T(1) are the zero
  // and the one of every matrix element type, however deep. (For the same argument a
  // constructor of Matrix is chosen over the one it inherits from the column, which would place
  // the value by the Kronecker rule of tensors.)
  template <class S>
    requires(!std::same_as<S, T>) &&
            (!VectorKind<S> || detail::HoldsBelow<T, S>) && HasZero<T> && std::constructible_from<T, const S&>
  explicit Matrix(const S& v) : Base(T(v)) {}
  Matrix(const Base& m) : Base(m) {}
  // A computed column of rows becomes a Matrix by taking its block over.
  Matrix(Base&& m) noexcept : Base(std::move(m)) {}
};

namespace detail {

template <class V>
concept RowKind = VectorKind<V> && std::derived_from<V, Bra<typename V::ElementType, V::size>>;

template <class V>
concept ColumnKind = VectorKind<V> && std::derived_from<V, Ket<typename V::ElementType, V::size>>;

}  // namespace detail

}  // namespace ordavine
