#!/usr/bin/env python3
"""Nodra's start-up and memory against a bare Qt 6 program built the same way,
and Calculate with its repaint at the largest sizes. Run from the build folder's
bench/qt (QT_QPA_PLATFORM=offscreen is set when no display is given).

The yardstick of the targets is the bare program whose windows show a line of
text: Nodra's windows show text, and the first text loads the fonts (fontconfig
reads its whole configuration), which no program that shows text can skip. The
bare program without text is printed beside it."""
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ENV = dict(os.environ)
ENV.setdefault("QT_QPA_PLATFORM", "offscreen")


def run(args):
    return subprocess.run([os.path.join(HERE, args[0])] + args[1:], env=ENV, capture_output=True,
                          text=True, check=True).stdout


def first_paint_ms(args):
    start = time.time_ns()
    out = run(args)
    painted = int(out.split("paint ")[1].split()[0])
    return (painted - start) / 1e6


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 21
    nodra, bare, text = [], [], []
    first_paint_ms(["qt_nodra", "startup"])  # warm the file cache
    for _ in range(runs):
        nodra.append(first_paint_ms(["qt_nodra", "startup"]))
        bare.append(first_paint_ms(["qt_bare", "startup", "640", "480"]))
        text.append(first_paint_ms(["qt_bare", "startup", "640", "480", "text"]))
    n, b, t = statistics.median(nodra), statistics.median(bare), statistics.median(text)
    print(f"start-up to first paint (median of {runs}): nodra {n:.1f} ms; bare Qt window with one label "
          f"{t:.1f} ms, ratio {n / t:.2f} (target 1.30); bare Qt window without text {b:.1f} ms, ratio {n / b:.2f}")

    out = run(["qt_nodra", "memory", "20"]).split("\n")
    rss = int(out[0].split()[1])
    sizes = [line.split()[1] for line in out[1:] if line.startswith("size")]
    problems = len(sizes) - 1
    closed = int(next(line for line in out if line.startswith("closed")).split()[1])
    reopened = int(next(line for line in out if line.startswith("reopened")).split()[1])
    print(f"the {problems} problem windows closed: {closed / 1024:.1f} MB; {problems} opened again: "
          f"{reopened / 1024:.1f} MB (closed windows give their memory back)")
    for label, args in (("with one label each", ["text"]), ("without text", [])):
        bare_rss = int(run(["qt_bare", "memory"] + args + sizes).split()[1])
        extra = (rss - bare_rss) / 1024
        target = " (target 1.00)" if args else ""
        print(f"main window + {problems} problem windows: nodra {rss / 1024:.1f} MB, bare Qt with the same "
              f"{len(sizes)} window sizes {label} {bare_rss / 1024:.1f} MB, over by {extra:.1f} MB = "
              f"{extra / problems:.2f} MB per problem window{target}")

    print("Calculate + repaint (median of 21):")
    sys.stdout.write(run(["qt_nodra", "calculate"]))


if __name__ == "__main__":
    main()
