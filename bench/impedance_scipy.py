#!/usr/bin/python3
"""Times SciPy on the sweep of BM_ImpedanceSweep and compares the two.

Z/Rdc of the slab and the wire at 1000 ratios q log-spaced from 1e-2 to 1e2:
  slab  u coth u = u / tanh u,  u = (1+j) q
  wire  (X/2) (ber X + j bei X) / (bei' X - j ber' X),  X = sqrt2 q
once with four calls (ber, bei, berp, beip) and once with the single call
scipy.special.kelvin, which returns ber + j bei and ber' + j bei' together.
Both sides report the best of several runs, each run the mean of many loops
(timeit's repeat; Google Benchmark's repetitions), which is what a busy
machine disturbs least.

Needs Debian's python3-numpy and python3-scipy. Given the path of
skin-effect-bench (a Release build), it runs BM_ImpedanceSweep in the same
go and prints the ratios:
  bench/impedance_scipy.py build/release/skin-effect-bench
"""
import json
import subprocess
import sys
import timeit

import numpy as np
from scipy import special

POINTS = 1000
Q = np.logspace(-2, 2, POINTS)
X = np.sqrt(2.0) * Q
U = (1 + 1j) * Q


def four_calls():
    ber, bei = special.ber(X), special.bei(X)
    berp, beip = special.berp(X), special.beip(X)
    wire = (X / 2) * (ber + 1j * bei) / (beip - 1j * berp)
    slab = U / np.tanh(U)
    return wire, slab


def single_kelvin_call():
    be, _, bep, _ = special.kelvin(X)
    wire = (X / 2) * be * 1j / bep
    slab = U / np.tanh(U)
    return wire, slab


def best_microseconds(function):
    timer = timeit.Timer(function)
    loops, _ = timer.autorange()
    return min(timer.repeat(repeat=7, number=loops)) / loops * 1e6


def cpp_microseconds(bench, benchmark="BM_ImpedanceSweep"):
    output = subprocess.run(
        [bench, f"--benchmark_filter=^{benchmark}$", "--benchmark_format=json",
         "--benchmark_repetitions=7"],
        check=True, capture_output=True, text=True).stdout
    return min(run["real_time"] for run in json.loads(output)["benchmarks"] if run["run_type"] == "iteration")


def main():
    four_wire, four_slab = four_calls()
    one_wire, one_slab = single_kelvin_call()
    assert np.allclose(four_wire, one_wire, rtol=1e-12) and np.allclose(four_slab, one_slab, rtol=1e-12)
    four = best_microseconds(four_calls)
    single = best_microseconds(single_kelvin_call)
    print(f"SciPy, ber/bei/berp/beip + tanh:   {four:8.1f} us")
    print(f"SciPy, one kelvin call + tanh:     {single:8.1f} us")
    if len(sys.argv) > 1:
        cpp = cpp_microseconds(sys.argv[1])
        print(f"C++,   BM_ImpedanceSweep:          {cpp:8.1f} us")
        print(f"C++ is {four / cpp:.1f} times faster than the four calls "
              f"and {single / cpp:.1f} times faster than the single kelvin call")


if __name__ == "__main__":
    main()
