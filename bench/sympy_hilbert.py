"""The exact inverse of the Hilbert matrix of order 20 in SymPy, the peer that bench/report.sh
times beside orda_peer_bench's inverse_unbounded comparisons. SymPy's exact linear algebra is
its DomainMatrix over the rationals (QQ); Matrix.inv() of the same matrix, with its default
method, takes minutes, and Matrix.inv(method="LU") about ten times DomainMatrix's time. Prints
the median wall time of a few inversions (the conversions left out), each checked against the
closed form of the inverse's entries."""

import statistics
import sys
import time
from math import comb

import sympy
from sympy.polys.matrices import DomainMatrix

ORDER = 20
REPETITIONS = int(sys.argv[1]) if len(sys.argv) > 1 else 10


def closed_form(n, i, j):
    return (-1) ** (i + j) * (i + j + 1) * comb(n + i, n - j - 1) * comb(n + j, n - i - 1) * comb(i + j, i) ** 2


def main():
    h = DomainMatrix.from_Matrix(sympy.Matrix(ORDER, ORDER, lambda i, j: sympy.Rational(1, i + j + 1)))
    times = []
    for _ in range(REPETITIONS):
        start = time.perf_counter()
        inverse = h.inv()
        times.append(time.perf_counter() - start)
        entries = inverse.to_Matrix()
        for i in range(ORDER):
            for j in range(ORDER):
                if entries[i, j] != closed_form(ORDER, i, j):
                    sys.exit(f"sympy_hilbert: entry {i}, {j} is {entries[i, j]}")
    print(f"{'inverse_unbounded/hilbert20':<28} {'sympy':<6} {statistics.median(times) * 1e3:.3g} ms, median of "
          f"{REPETITIONS} (SymPy {sympy.__version__}, DomainMatrix over QQ)")


if __name__ == "__main__":
    main()
