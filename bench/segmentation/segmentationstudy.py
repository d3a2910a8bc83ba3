#!/usr/bin/env python3
"""What moves a trap dipole's resonances when its wire is cut finer.

Writes free-space decks cut like Kelvane's band decks (the feed segment centred
on y = 0, each trap a parallel R, L, C on one segment centred at S1, 2 mm
lossless wire, trap Q 200, the coil computed for the capacitor so
that the trap resonates at the geometric mean of the bands), runs nec2c on
them and finds the resonance of each band (feed reactance rising through zero).

Each series halves one length at a time, starting from Kelvane's a 1/80
wavelength at f2:
  uniform  every segment, the trap's and the feed's included (what halving
           the segments means in the check's figure);
  trap     only the trap's segment (its neighbours graded up to the rest);
  feed     only the feed's segment;
  wire     every segment but the trap's, which keeps its length;
  ek       as uniform, with the extended thin-wire kernel (EK card);
  spread   every segment, but the trap keeps its length (the first cut's
           segment) and is cut like the wire into k segments, each a k-th
           of the trap's impedance;
  spreadlocal  the trap spread as above, the wire beside it graded down to
           its parts and the rest of the wire left as it was.

  bench/segmentation/segmentationstudy.py 14.15/21.2/50/2.537/1.488 uniform trap feed wire ek

The design is f1/f2/C(pF)/S1/S2 (m); refined lengths are in
docs/refinement-survey.md. Only nec2c and Python 3 are needed.
"""
import math
import subprocess
import sys
import tempfile

C_MMHZ = 299.792458


def coil_uh(f1, f2, c_pf):
    fm = math.sqrt(f1 * f2) * 1e6
    return 1 / ((2 * math.pi * fm) ** 2 * c_pf * 1e-12) * 1e6


def cut(a, b, size):
    """Points from a to b, segments following size(x) (graded, not uniform)."""
    steps = 2000
    xs = [a + (b - a) * i / steps for i in range(steps + 1)]
    cum = [0.0]
    for i in range(steps):
        cum.append(cum[-1] + (xs[i + 1] - xs[i]) / size((xs[i] + xs[i + 1]) / 2))
    n = max(1, round(cum[-1]))
    pts, j = [a], 0
    for k in range(1, n):
        t = cum[-1] * k / n
        while cum[j + 1] < t:
            j += 1
        pts.append(xs[j] + (xs[j + 1] - xs[j]) * (t - cum[j]) / (cum[j + 1] - cum[j]))
    pts.append(b)
    return pts


def deck(d, band, freqs, wire_m, trap_m, feed_m, ek, spread=False):
    s1, s2 = d["s1"], d["s2"]
    radius = 0.001
    # Neighbours grow by at most 1.5 a segment away from a shorter trap or feed.
    # A spread trap keeps its length and is cut like the wire: k segments, each
    # a trap of a k-th of the impedance (R/k, L/k, kC), which in series are the trap.
    k = max(1, round(trap_m / min(wire_m, trap_m))) if spread else 1
    if spread and spread is not True:
        k = spread
    near_trap = trap_m / k
    size = lambda x: min(wire_m, feed_m + 0.5 * abs(x), near_trap + 0.5 * abs(x - s1))
    inner = cut(feed_m / 2, s1 - trap_m / 2, size)
    outer = cut(s1 + trap_m / 2, s1 + s2, size)
    cards, tag, traps = ["CM segmentation study", "CE"], 0, []

    def gw(a, b, segments=1):
        nonlocal tag
        tag += 1
        cards.append(f"GW {tag} {segments} 0 {a} 0 0 {b} 0 {radius}")
        return tag


    feed = gw(-feed_m / 2, feed_m / 2)
    for side in (1, -1):
        for a, b in zip(inner, inner[1:]):
            gw(side * a, side * b)
        traps.append(gw(side * (s1 - trap_m / 2), side * (s1 + trap_m / 2), k))
        for a, b in zip(outer, outer[1:]):
            gw(side * a, side * b)
    cards.append("GE 0")
    if ek:
        cards.append("EK 0")
    f = (d["f1"], d["f2"])[band]
    r = 200 * 2 * math.pi * f * d["l_uh"]
    for t in traps:
        cards.append(f"LD 1 {t} 1 {k} {r / k} {d['l_uh'] * 1e-6 / k} {d['c_pf'] * 1e-12 * k}")
    cards += [f"EX 0 {feed} 1 0 1 0", "PT -1 0 0 0"]
    for fr in freqs:
        cards += [f"FR 0 1 0 0 {fr} 0", "XQ"]
    cards.append("EN")
    return "\n".join(cards) + "\n", tag + (k - 1) * 2


def reactances(text):
    with tempfile.TemporaryDirectory() as tmp:
        with open(tmp + "/a.nec", "w") as f:
            f.write(text)
        subprocess.run(["nec2c", "-i", tmp + "/a.nec", "-o", tmp + "/a.out"], check=True, capture_output=True)
        lines = open(tmp + "/a.out").read().splitlines()
    return [float(lines[i + 3].split()[7]) for i, ln in enumerate(lines) if "ANTENNA INPUT PARAMETERS" in ln]


def resonance(d, band, **cut_lengths):
    target = (d["f1"], d["f2"])[band]
    lo, hi = target * 0.95, target * 1.05
    for _ in range(4):
        fs = [lo + (hi - lo) * i / 12 for i in range(13)]
        text, segments = deck(d, band, fs, **cut_lengths)
        xs = reactances(text)
        best = None
        for fa, fb, xa, xb in zip(fs, fs[1:], xs, xs[1:]):
            if xa < 0 <= xb:
                fr = fa + (fb - fa) * -xa / (xb - xa)
                if best is None or abs(fr - target) < abs(best[0] - target):
                    best = (fr, fa, fb)
        if best is None:
            return None, segments
        lo, hi = best[1], best[2]
    return best[0], segments


def series(d, kind, halvings=4):
    start = C_MMHZ / d["f2"] / 80
    previous = None
    for k in range(halvings + 1):
        fine = start / 2 ** k
        lengths = {
            "uniform": (fine, fine, fine, False),
            "trap": (start, fine, start, False),
            "feed": (start, start, fine, False),
            "wire": (fine, start, fine, False),
            "ek": (fine, fine, fine, True),
            "spread": (fine, start, fine, False),
            "spreadlocal": (start, start, start, False),
        }[kind]
        w, t, fd, ek = lengths
        found = [resonance(d, b, wire_m=w, trap_m=t, feed_m=fd, ek=ek, spread=(2 ** k if kind == "spreadlocal" else kind == "spread")) for b in (0, 1)]
        f1, f2 = found[0][0], found[1][0]
        line = f"| {kind} | 1/{80 * 2 ** k:.0f} | {found[0][1]} | {f1:.5f} | {f2:.5f} |"
        if previous and f1 and f2:
            line += f" {100 * (f1 / previous[0] - 1):+.3f} | {100 * (f2 / previous[1] - 1):+.3f} |"
        else:
            line += " | |"
        print(line, flush=True)
        previous = (f1, f2)


def main():
    f1, f2, c, s1, s2 = (float(x) for x in sys.argv[1].split("/"))
    d = {"f1": f1, "f2": f2, "c_pf": c, "s1": s1, "s2": s2, "l_uh": coil_uh(f1, f2, c)}
    print("| halved | segment (wavelengths at f2) | segments | f1 resonance (MHz) | f2 resonance (MHz) | change at f1 (%) | change at f2 (%) |")
    print("|---|---|---|---|---|---|---|")
    for kind in sys.argv[2:] or ["uniform"]:
        series(d, kind)


if __name__ == "__main__":
    main()
