#pragma once
// Arithmetic on the Vector kinds. Each operator builds its result through makeFilled(), which
// hands the fresh element array to one kernel, so every operator is a single line (the product
// a short branch for each of its rules). Operands are only read; there is no compound assignment.
//
// The products follow three rules, tried in this order:
//   a Bra times a Ket of the same length is the inner product, when the Bra's elements can
//     multiply the Ket's from the left;
//   s * b scales b from the left when s is not a Vector kind, or is b's element type (a matrix
//     multiplying a row of matrices);
//   any other product with a Vector kind on the left scales it from the right.
// Row times matrix, matrix times column and matrix times matrix all follow from these. In the
// rules a computed matrix, a Ket<Bra<T,C>,R>, counts as the Matrix<T,R,C> it stands for, so
// m * m scales a row of matrices exactly as Matrix(m * m) does. Product<A, B> is the type of a
// product; the rest of its classification is the library's own (detail).

#include <ordavine/vector/element.h>
#include <ordavine/vector/kernels.h>
#include <ordavine/vector/vector.h>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace ordavine {

namespace detail {

template <VectorKind V>
using ElementOf = typename V::ElementType;

// The class of V, a Bra or a Ket (whatever derives from it), holding E elements.
template <class V, class E>
using KindHolding = std::conditional_t<RowKind<V>, Bra<E, V::size>, Ket<E, V::size>>;

template <class A, class B>
concept SameShape = VectorKind<A> && VectorKind<B> && std::same_as<ElementOf<A>, ElementOf<B>> &&
                    A::size == B::size && RowKind<A> == RowKind<B>;

// Default-constructs a result of class R, lets fill write its elements, and returns it.
template <class R, class Fill>
R makeFilled(Fill fill) {
  R result;
  fill(result.write());
  return result;
}

// The classification of a product A * B: which of the three rules computes it, and the type of
// its result.

// The type of x * y for two elements.
template <class X, class Y>
using ElementProduct = decltype(std::declval<const X&>() * std::declval<const Y&>());

// Arithmetic returns a matrix as its Ket<Bra<..>> base. An element of a Matrix type X stores
// such a product P as that Matrix again (the converting constructor shares the block). A
// product that is no value of its own, an expression template's object (it cannot be
// default-constructed), is stored as the X it converts to, once.
template <class X, class P>
using StoredProduct = std::conditional_t<
    std::derived_from<X, P> || (!std::default_initializable<P> && std::convertible_to<P, X>), X, P>;

// X as the rules see it: Matrix<T,R,C> for its arithmetic form Ket<Bra<T,C>,R>, any other type
// as itself.
template <class X>
struct InMatrixForm {
  using type = X;
};
template <class T, int C, int R>
struct InMatrixForm<Ket<Bra<T, C>, R>> {
  using type = Matrix<T, R, C>;
};
template <class X>
using MatrixForm = typename InMatrixForm<X>::type;

template <class X, class Y>
concept SameMatrixForm = std::same_as<MatrixForm<X>, MatrixForm<Y>>;

// s * b scales b from the left: s is not a Vector kind, or is b's element type.
template <class S, class B>
concept ScalesFromLeft = VectorKind<B> && (!VectorKind<S> || SameMatrixForm<S, ElementOf<B>>);

// A Bra of T times a Ket of U of the same length, where U is T or something T scales from the
// left (a row, for row times matrix).
template <class A, class K>
concept FormsInnerProduct =
    RowKind<A> && ColumnKind<K> && A::size == K::size &&
    (SameMatrixForm<ElementOf<A>, ElementOf<K>> || ScalesFromLeft<ElementOf<A>, ElementOf<K>>);

enum class ProductRule : std::uint8_t { none, innerProduct, scaleFromLeft, scaleFromRight };

// The rule of A * B, tried in the order above; none when neither applies (A is not a Vector
// kind and B cannot be scaled by it).
template <class A, class B>
inline constexpr ProductRule ruleOf = FormsInnerProduct<A, B> ? ProductRule::innerProduct
                                      : ScalesFromLeft<A, B>  ? ProductRule::scaleFromLeft
                                      : VectorKind<A>         ? ProductRule::scaleFromRight
                                                              : ProductRule::none;

// The result type of the rule, where its operands offer what the rule needs; no type otherwise.
template <class A, class B, ProductRule = ruleOf<A, B>>
struct ResultOfRule {};

// Inner product: the Ket's element type, a row for row times matrix.
template <class A, class K>
  requires Element<ElementOf<A>> && HasZero<MatrixForm<ElementOf<A>>>
struct ResultOfRule<A, K, ProductRule::innerProduct> {
  using type = ElementOf<K>;
};

// Scaling from the left: b's class, holding the products s * b[i].
template <class S, class B>
  requires Element<ElementOf<B>> && requires(const S& s, const ElementOf<B>& x) { (s * x); }
struct ResultOfRule<S, B, ProductRule::scaleFromLeft> {
  using type = KindHolding<B, StoredProduct<ElementOf<B>, ElementProduct<S, ElementOf<B>>>>;
};

// Scaling from the right: a's class, holding the products a[i] * s.
template <class A, class S>
  requires Element<ElementOf<A>> && requires(const ElementOf<A>& x, const S& s) { (x * s); }
struct ResultOfRule<A, S, ProductRule::scaleFromRight> {
  using type = KindHolding<A, StoredProduct<ElementOf<A>, ElementProduct<ElementOf<A>, S>>>;
};

}  // namespace detail

// The type of a * b where a or b is a Vector kind, by the product's rule; no type where the
// product is not offered.
template <class A, class B>
using Product = typename detail::ResultOfRule<A, B>::type;

template <class A, class B>
  requires detail::SameShape<A, B> && Element<detail::ElementOf<A>>
detail::KindHolding<A, detail::ElementOf<A>> operator+(const A& a, const B& b) {
  return detail::makeFilled<detail::KindHolding<A, detail::ElementOf<A>>>(
      [&](auto* d) { detail::addElements(d, a.read(), b.read(), A::size); });
}

template <class A, class B>
  requires detail::SameShape<A, B> && Element<detail::ElementOf<A>>
detail::KindHolding<A, detail::ElementOf<A>> operator-(const A& a, const B& b) {
  return detail::makeFilled<detail::KindHolding<A, detail::ElementOf<A>>>(
      [&](auto* d) { detail::subtractElements(d, a.read(), b.read(), A::size); });
}

template <VectorKind A>
  requires Element<detail::ElementOf<A>>
detail::KindHolding<A, detail::ElementOf<A>> operator-(const A& a) {
  return detail::makeFilled<detail::KindHolding<A, detail::ElementOf<A>>>(
      [&](auto* d) { detail::negateElements(d, a.read(), A::size); });
}

// Every product with a Vector kind, by its rule:
//   inner product: the sum of a[i] * b[i] from the zero, left to right; with rows as the Ket's
//     elements this is row times matrix, a combination of the rows;
//   scaling from the left: a * b[i] for every element;
//   scaling from the right: a[i] * b for every element; with a matrix on the left and a column
//     or a matrix as b, each row meets b in an inner product.
template <class A, class B>
  requires requires { typename Product<A, B>; }
Product<A, B> operator*(const A& a, const B& b) {
  constexpr detail::ProductRule rule = detail::ruleOf<A, B>;
  if constexpr (rule == detail::ProductRule::innerProduct) {
    Product<A, B> acc(detail::MatrixForm<detail::ElementOf<A>>(0));
    detail::accumulateProducts(acc, a.read(), b.read(), A::size);
    return acc;
  } else if constexpr (rule == detail::ProductRule::scaleFromLeft) {
    return detail::makeFilled<Product<A, B>>(
        [&](auto* d) { detail::scaleElementsLeft(d, a, b.read(), B::size); });
  } else {
    return detail::makeFilled<Product<A, B>>(
        [&](auto* d) { detail::scaleElementsRight(d, a.read(), b, A::size); });
  }
}

// Equality of values, element by element; the compiler derives != as its negation.
template <class A, class B>
  requires detail::SameShape<A, B> && Element<detail::ElementOf<A>>
bool operator==(const A& a, const B& b) {
  return detail::equalElements(a.read(), b.read(), A::size);
}

// Sums, differences, negation and comparison of Vector kinds whose elements lack an operation:
// declared so that the error names the reason at once, deleted so that the expressions stay
// invalid for tests of what a type offers.
template <class A, class B>
  requires detail::SameShape<A, B> && (!Element<detail::ElementOf<A>>)
void operator+(const A& a, const B& b) = delete;  // the elements are not an Element
template <class A, class B>
  requires detail::SameShape<A, B> && (!Element<detail::ElementOf<A>>)
void operator-(const A& a, const B& b) = delete;  // the elements are not an Element
template <VectorKind A>
  requires(!Element<detail::ElementOf<A>>)
void operator-(const A& a) = delete;  // the elements are not an Element
template <class A, class B>
  requires detail::SameShape<A, B> && (!Element<detail::ElementOf<A>>)
bool operator==(const A& a, const B& b) = delete;  // the elements are not an Element

}  // namespace ordavine
