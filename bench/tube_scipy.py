#!/usr/bin/python3
"""Times SciPy on the sweep of BM_TubeSweep and compares the two.

Z/Rdc of an isolated tube of bore alpha = a/R = 0.5 at 1000 ratios q = R/delta
log-spaced from 1e-2 to 1e2, with z = (1+j) q, z_a = alpha z:
  Z/Rdc = z (1 - alpha^2)/2 (I0(z) K1(z_a) + K0(z) I1(z_a)) / (I1(z) K1(z_a) - K1(z) I1(z_a))
from one call of scipy.special.kelvin at X = sqrt2 q and one at alpha X, which
return ber + j bei = I0, ker + j kei = K0 and their derivatives,
ber' + j bei' = e^(j pi/4) I1 and ker' + j kei' = -e^(j pi/4) K1.
Both sides report the best of several runs, each run the mean of many loops.

Needs Debian's python3-numpy and python3-scipy. Given the path of
skin-effect-bench (a Release build), it runs BM_TubeSweep in the same go and
prints the ratio:
  bench/tube_scipy.py build/release/skin-effect-bench
"""
import sys

import numpy as np
from scipy import special

from impedance_scipy import best_microseconds, cpp_microseconds

POINTS = 1000
BORE = 0.5
Q = np.logspace(-2, 2, POINTS)
X = np.sqrt(2.0) * Q
Z = (1 + 1j) * Q
TURN = np.exp(-0.25j * np.pi)  # e^(-j pi/4)


def kelvin_sweep():
    be, ke, bep, kep = special.kelvin(X)
    be_a, ke_a, bep_a, kep_a = special.kelvin(BORE * X)
    i1, k1 = TURN * bep, -TURN * kep
    i1_a, k1_a = TURN * bep_a, -TURN * kep_a
    return (Z * (1 - BORE**2) / 2 * (be * k1_a + ke * i1_a) / (i1 * k1_a - k1 * i1_a))


def main():
    scipy = best_microseconds(kelvin_sweep)
    print(f"SciPy, two kelvin calls:  {scipy:8.1f} us")
    if len(sys.argv) > 1:
        cpp = cpp_microseconds(sys.argv[1], "BM_TubeSweep")
        print(f"C++,   BM_TubeSweep:      {cpp:8.1f} us")
        print(f"C++ is {scipy / cpp:.1f} times faster than SciPy")


if __name__ == "__main__":
    main()
