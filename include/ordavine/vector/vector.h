#pragma once
// Vector<T,N>: N elements of T with value semantics over shared storage. A handle holds one
// pointer to a reference-counted block that keeps the elements inline, right after the count.
// Copying shares the block; the first write through a handle whose block is shared gives that
// handle a private copy of one level (copy-on-write). Bra and Ket (row and column) and Matrix
// (a column of rows) derive from it and add no data.

#include <ordavine/platform.h>
#include <ordavine/vector/element.h>

#include <concepts>
#include <cstdint>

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
  // Taking the new share before giving up the old one makes a = a and a = b (already shared)
  // leave the count as it was, so self-assignment needs no test of its own.
  Vector& operator=(const Vector& v) {  // NOLINT(bugprone-unhandled-self-assignment)
    Block* const old = block_;
    block_ = share(v.block_);
    release(old);
    return *this;
  }
  ~Vector() { release(block_); }

  // The elements for looking: never copies, never allocates.
  const T* read() const { return block_->elem; }
  // NOLINTEND(clang-analyzer-cplusplus.NewDelete)
  // The elements for changing: un-shares the block first.
  T* write() {
    detach();
    return block_->elem;
  }
  // Gives this handle a private block when the block is shared. Only one level is copied:
  // Vector elements of the copy share their blocks with the original's.
  void detach() {
    if (block_->refs > 1) {
      Block* copy = new Block(*block_);
      copy->refs = 1;
      --block_->refs;
      block_ = copy;
    }
  }
  // Element i of write(); i is not checked.
  T& operator[](int i) { return write()[i]; }

  // Exchanges the blocks of two handles; no count changes, nothing is copied.
  void swap(Vector& other) noexcept {
    Block* const held = block_;
    block_ = other.block_;
    other.block_ = held;
  }

  // How many handles share this handle's block, and whether two handles share one; for tests
  // and diagnostics, which may look but not change.
  std::uint32_t shareCount() const { return block_->refs; }
  bool sharesBlockWith(const Vector& other) const { return block_ == other.block_; }

private:
  struct Block {
    std::uint32_t refs = 1;
    T elem[N]{};  // constructed in index order, destroyed last to first
  };

  // A new share of block, or a private copy of it when its count is already the largest the
  // platform's plain unsigned holds (65,535 handles on the 16-bit platform): the count never
  // wraps.
  static Block* share(Block* block) {
    if (block->refs >= platformRules.plainUnsignedMax()) {
      Block* copy = new Block(*block);
      copy->refs = 1;
      return copy;
    }
    ++block->refs;
    return block;
  }

  // Gives up one share of block; the last share frees it, after its elements.
  static void release(Block* block) {
    if (--block->refs == 0) delete block;
  }

  Block* block_;
};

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

// A row vector.
template <class T, int N>
class Bra : public Vector<T, N> {
public:
  Bra() = default;
  // v in every element.
  explicit Bra(const T& v) { placeEverywhere(*this, v); }
  // v from further down the nesting: v times a generalised Kronecker delta, which puts S's
  // zero wherever the indices differ.
  template <class S>
    requires HoldsBelow<T, S> && HasZero<S>
  explicit Bra(const S& v) {
    placeEverywhere(*this, v);
  }
};

// A column vector.
template <class T, int N>
class Ket : public Vector<T, N> {
public:
  Ket() = default;
  explicit Ket(const T& v) { placeEverywhere(*this, v); }
  template <class S>
    requires HoldsBelow<T, S> && HasZero<S>
  explicit Ket(const S& v) {
    placeEverywhere(*this, v);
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
  Matrix() = default;
  // v on the diagonal, T's zero elsewhere.
  explicit Matrix(const T& v)
    requires HasZero<T>
      : Base(v) {}
  Matrix(const Base& m) : Base(m) {}
};

template <class V>
concept RowKind = VectorKind<V> && std::derived_from<V, Bra<typename V::ElementType, V::size>>;

template <class V>
concept ColumnKind = VectorKind<V> && std::derived_from<V, Ket<typename V::ElementType, V::size>>;

}  // namespace ordavine
