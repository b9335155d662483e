// The library's own helpers are in ordavine::detail, not in ordavine: each name below is
// declared here in ordavine as a variable, which compiles only where ordavine has no entity of
// that name (a function, a class, a namespace or a variable of another type would conflict).
// With LEAVE_OUT defined a public name is declared the same way, and must conflict, so that the
// probe is shown to find what is there. And detail is not among the namespaces that
// argument-dependent lookup searches for a row, a column or a matrix, so that its functions
// never compete with a program's own for a call on them.

#include <ordavine/format.h>
#include <ordavine/templates.h>
#include <ordavine/vector/random_fill.h>

namespace ordavine {
#ifdef LEAVE_OUT
int toText;
#endif
// The Vector kinds' construction and the kernels.
int place, placeEverywhere, Repeat, ListedVector, holdsValueOf, Holds, HoldsBelow, RowKind, ColumnKind,
    ShareCount, addElements, subtractElements, negateElements, scaleElementsLeft, scaleElementsRight,
    accumulateProducts, equalElements, ScalarOf, ScalarOfType, SquareMatrix, hasIdentity, TensorLevel,
    randomizeElements, convertScalar, WithScalar, WithScalarType;
// The product's classification, under its present names and its former ones.
int build, makeFilled, ElementOf, SameKind, KindHolding, StoredAs, StoredProduct, RuleForm, RuleFormOf,
    MatrixForm, InMatrixForm, SameInRules, SameMatrixForm, ProductType, ElementProduct, SameShape,
    LeftScalarOf, ScalesFromLeft, InnerProductPair, FormsInnerProduct, ProductRule, productRule, ruleOf,
    ProductOf, ResultOfRule;
// The elimination, its checks, and the element facts as they are read.
int gaussJordan, eliminate, choosePivot, clearBelow, ExactZero, ZeroAtOrBelow, checkedCall, solve_detail,
    determinant_detail, LargestPivot, RoundingPivot, MagnitudeOf, isExact, commutes, dividesAsField,
    finiteElement, PivotTraits, CommutativeProduct, FieldDivision, reduceRows, scaleRow, subtractMultiple,
    RowOf, ArraySystem, ArrayRow, EliminatesInArrays, EntriesOf, columnsOf, widthOf, RoundingErrors,
    NoRoundingErrors, roundingErrorsFor, zeroRuleOver, zeroRule, allFinite, solveInArrays, watchingOverflow,
    mayWrap, subtractScaledElementsApart, solvedOverIntegers, solveOverIntegers, IntegerSteps,
    solveFractionFree, IntegerSolution, RightHandSide;
// The wide integers, the x87 format and the fractions' arithmetic.
int UInt128, BigUnsigned, multiplyWide, multiplyWidePortable, bitWidth, shiftLeft, shiftRight, x87, powersOf,
    powersOfFive, powersOfTen, decimalDigits, divideShifted, ShiftedQuotient, largestSmallFiveExponent,
    largestSmallTenExponent, Wrapping, wrapping_detail, fraction_detail, binaryGcd, remainderGcd, smallGcds,
    smallGcdBound, UnsignedOf, UnsignedOfType, leastOf, FractionType, FractionInteger, FractionIntegerType,
    compareQuotients, wideProduct, Unbounded, FractionArithmetic, StatesGcd, GcdBesideType, gcdBesideType;
// Printing, the random source and the text decoding.
int writeDecimalBefore, CharacterType, DecimalInteger, writtenAsLayout, lastWasRow, appendRow, appendColumn,
    appendWithOptions, printedHeight, addBracketsOfHeight, PlainRow, PlainColumn, isMatrix, appendGrid,
    PrintedValue, joinedLines, LayoutFormatter, drawsSinceSeed, seedFromTime, decodeUtf8, Utf8Character;
}  // namespace ordavine

namespace ordavine::detail {
void probeOfDetail(const auto&);
}  // namespace ordavine::detail

template <class V>
concept DetailFoundBesideIt = requires(const V& v) { probeOfDetail(v); };
static_assert(!DetailFoundBesideIt<ordavine::Bra<int, 2>> && !DetailFoundBesideIt<ordavine::Ket<int, 2>> &&
              !DetailFoundBesideIt<ordavine::Matrix<ordavine::Fraction<long>, 2, 2>>);
