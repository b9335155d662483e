#pragma once
// Arithmetic on the Vector kinds. Each operator builds its result through build(), which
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
// m * m scales a row of matrices exactly as Matrix(m * m) does.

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
using SameKind = std::conditional_t<RowKind<V>, Bra<E, V::size>, Ket<E, V::size>>;

// Arithmetic returns a matrix as its Ket<Bra<..>> base. An element of a Matrix type stores
// such a result as that Matrix again (the converting constructor shares the block).
template <class X, class P>
using StoredAs = std::conditional_t<std::derived_from<X, P>, X, P>;

// The type a product rule sees: Matrix<T,R,C> for its arithmetic form Ket<Bra<T,C>,R>, any
// other type as itself.
template <class X>
struct RuleFormOf {
  using type = X;
};
template <class T, int C, int R>
struct RuleFormOf<Ket<Bra<T, C>, R>> {
  using type = Matrix<T, R, C>;
};
template <class X>
using RuleForm = typename RuleFormOf<X>::type;

template <class X, class Y>
concept SameInRules = std::same_as<RuleForm<X>, RuleForm<Y>>;

template <class A, class B>
using ProductType = decltype(std::declval<const A&>() * std::declval<const B&>());

template <class A, class B>
concept SameShape = VectorKind<A> && VectorKind<B> && std::same_as<ElementOf<A>, ElementOf<B>> &&
                    A::size == B::size && RowKind<A> == RowKind<B>;

template <class S, class B>
concept LeftScalarOf = VectorKind<B> && (!VectorKind<S> || SameInRules<S, ElementOf<B>>);

// A Bra of T times a Ket of U of the same length, where U is T or something T scales from the
// left (a row, for row times matrix).
template <class A, class K>
concept InnerProductPair =
    RowKind<A> && ColumnKind<K> && A::size == K::size &&
    (SameInRules<ElementOf<A>, ElementOf<K>> || LeftScalarOf<ElementOf<A>, ElementOf<K>>);

// Default-constructs a result of class R, lets fill write its elements, and returns it.
template <class R, class Fill>
R build(Fill fill) {
  R result;
  fill(result.write());
  return result;
}

}  // namespace detail

template <class A, class B>
  requires detail::SameShape<A, B> && Element<detail::ElementOf<A>>
detail::SameKind<A, detail::ElementOf<A>> operator+(const A& a, const B& b) {
  return detail::build<detail::SameKind<A, detail::ElementOf<A>>>(
      [&](auto* d) { detail::addElements(d, a.read(), b.read(), A::size); });
}

template <class A, class B>
  requires detail::SameShape<A, B> && Element<detail::ElementOf<A>>
detail::SameKind<A, detail::ElementOf<A>> operator-(const A& a, const B& b) {
  return detail::build<detail::SameKind<A, detail::ElementOf<A>>>(
      [&](auto* d) { detail::subtractElements(d, a.read(), b.read(), A::size); });
}

template <VectorKind A>
  requires Element<detail::ElementOf<A>>
detail::SameKind<A, detail::ElementOf<A>> operator-(const A& a) {
  return detail::build<detail::SameKind<A, detail::ElementOf<A>>>(
      [&](auto* d) { detail::negateElements(d, a.read(), A::size); });
}

namespace detail {

// The product rule of A * B, decided once from the two operand types in the order above;
// none when neither applies (A is not a Vector kind and B cannot be scaled by it).
enum class ProductRule : std::uint8_t { none, innerProduct, scaleFromLeft, scaleFromRight };

template <class A, class B>
constexpr ProductRule productRule() {
  if constexpr (InnerProductPair<A, B>) {
    return ProductRule::innerProduct;
  } else if constexpr (LeftScalarOf<A, B>) {
    return ProductRule::scaleFromLeft;
  } else if constexpr (VectorKind<A>) {
    return ProductRule::scaleFromRight;
  } else {
    return ProductRule::none;
  }
}

// The result type of the rule, where its operands offer what the rule needs; no type otherwise.
template <class A, class B, ProductRule = productRule<A, B>()>
struct ProductOf {};

// Inner product: the Ket's element type, a row for row times matrix.
template <class A, class K>
  requires Element<ElementOf<A>> && HasZero<RuleForm<ElementOf<A>>>
struct ProductOf<A, K, ProductRule::innerProduct> {
  using type = ElementOf<K>;
};

// Scaling from the left: b's class, holding the products s * b[i].
template <class S, class B>
  requires Element<ElementOf<B>> && requires(const S& s, const ElementOf<B>& x) { (s * x); }
struct ProductOf<S, B, ProductRule::scaleFromLeft> {
  using type = SameKind<B, StoredAs<ElementOf<B>, ProductType<S, ElementOf<B>>>>;
};

// Scaling from the right: a's class, holding the products a[i] * s.
template <class A, class S>
  requires Element<ElementOf<A>> && requires(const ElementOf<A>& x, const S& s) { (x * s); }
struct ProductOf<A, S, ProductRule::scaleFromRight> {
  using type = SameKind<A, StoredAs<ElementOf<A>, ProductType<ElementOf<A>, S>>>;
};

}  // namespace detail

template <class A, class B>
using Product = typename detail::ProductOf<A, B>::type;

// Every product with a Vector kind, by its rule:
//   inner product: the sum of a[i] * b[i] from the zero, left to right; with rows as the Ket's
//     elements this is row times matrix, a combination of the rows;
//   scaling from the left: a * b[i] for every element;
//   scaling from the right: a[i] * b for every element; with a matrix on the left and a column
//     or a matrix as b, each row meets b in an inner product.
template <class A, class B>
  requires requires { typename Product<A, B>; }
Product<A, B> operator*(const A& a, const B& b) {
  constexpr detail::ProductRule rule = detail::productRule<A, B>();
  if constexpr (rule == detail::ProductRule::innerProduct) {
    Product<A, B> acc(detail::RuleForm<detail::ElementOf<A>>(0));
    detail::accumulateProducts(acc, a.read(), b.read(), A::size);
    return acc;
  } else if constexpr (rule == detail::ProductRule::scaleFromLeft) {
    return detail::build<Product<A, B>>([&](auto* d) { detail::scaleElementsLeft(d, a, b.read(), B::size); });
  } else {
    return detail::build<Product<A, B>>(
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
