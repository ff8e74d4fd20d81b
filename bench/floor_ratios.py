#!/usr/bin/env python3
"""Side-by-side figures of letterkiln-cli and the program against their floors, in
interleaved runs: each round runs ours and the floor one after the other, so that the
load of a shared machine weighs on both alike. Prints the median of each figure and the
spread (lowest to highest) of the per-round ratios.

  bench/floor_ratios.py [BUILD_DIR] [ROUNDS] [--only sheet|fit|memory|keystroke]

  sheet      letterkiln-cli / letterkiln-bare-sheet --fontconfig, one 256-character sheet
             of DejaVu Sans with shadow 2 and outline 2, at 12 and 256 points
  fit        time per sheet pixel, a straight line fitted through the times of sheets of
             0.1-51 million pixels, ours and the floor's
  memory     peak resident memory per sheet pixel: letterkiln-cli (a 45 Mpx sheet beyond
             a tiny sheet's peak), and the program after Generate with the viewer open
             (letterkiln-viewer-memory, beyond the same run on a tiny sheet)
  keystroke  letterkiln-keystroke-bench: the main dialog's keystroke against a bare Qt
             keystroke whose preview keeps its glyphs, at 16 and 48 px
"""
import json
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time

FACE = "DejaVu Sans"
PALETTE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "palettes", "letterkiln.raw")


def run_timed(argv, cwd):
    """Wall time in seconds of one process."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, _ = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{argv[0]} failed ({proc.returncode}): {err}")
    return elapsed


def peak_bytes(argv, cwd):
    """Peak resident memory of one process as /usr/bin/time reports it (the child's own:
    a child's high-water mark read from here would start at this interpreter's size)."""
    proc = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, cwd=cwd, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True)
    if proc.returncode != 0:
        sys.exit(f"{argv[0]} failed ({proc.returncode}): {proc.stderr}")
    return int(proc.stderr.strip().splitlines()[-1]) * 1024


def bmp_pixels(path):
    with open(path, "rb") as f:
        head = f.read(26)
    width, height = struct.unpack("<ii", head[18:26])
    return width * abs(height)


def cli_argv(build, points, out):
    return [f"{build}/tools/cli/letterkiln-cli", "--font", FACE, "--size", str(points),
            "--format", "256", "--shadow", "2", "--outline", "2", "--palette", PALETTE,
            "--colors", "0,15,4,8",
            "--no-wdl", "--out", out]


def floor_argv(build, points, out):
    pixels = round(points * 96 / 72)
    return [f"{build}/bench/letterkiln-bare-sheet", "--fontconfig", FACE, out, str(pixels), "2", "2"]


def spread(values):
    return f"{min(values):.2f}-{max(values):.2f}"


def interleaved(build, points, rounds, work):
    ours, floor, ratios = [], [], []
    for _ in range(rounds):
        a = run_timed(cli_argv(build, points, "ours.bmp"), work)
        b = run_timed(floor_argv(build, points, "floor.bmp"), work)
        ours.append(a)
        floor.append(b)
        ratios.append(a / b)
    return ours, floor, ratios


def sheet_rows(build, rounds, work):
    for points in (12, 256):
        run_timed(cli_argv(build, points, "ours.bmp"), work)  # warm the caches
        ours, floor, ratios = interleaved(build, points, rounds, work)
        px = bmp_pixels(os.path.join(work, "ours.bmp"))
        fpx = bmp_pixels(os.path.join(work, "floor.bmp"))
        print(f"sheet {points} pt ({px / 1e6:.2f} Mpx, floor {fpx / 1e6:.2f} Mpx): "
              f"cli {statistics.median(ours) * 1e3:.1f} ms, floor "
              f"{statistics.median(floor) * 1e3:.1f} ms, ratio of medians "
              f"{statistics.median(ours) / statistics.median(floor):.2f}, "
              f"per-round ratios {spread(ratios)}")


def slope(xs, ys):
    mx, my = statistics.mean(xs), statistics.mean(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def fit_rows(build, rounds, work):
    sizes = (12, 48, 96, 160, 224, 266)
    xs, ys_ours, xs_floor, ys_floor = [], [], [], []
    for points in sizes:
        ours, floor, _ = interleaved(build, points, rounds, work)
        xs.append(bmp_pixels(os.path.join(work, "ours.bmp")))
        xs_floor.append(bmp_pixels(os.path.join(work, "floor.bmp")))
        ys_ours.append(statistics.median(ours))
        ys_floor.append(statistics.median(floor))
    a = slope(xs, ys_ours) * 1e9
    b = slope(xs_floor, ys_floor) * 1e9
    print(f"time per pixel, {xs[0] / 1e6:.2f}-{xs[-1] / 1e6:.1f} Mpx: cli {a:.2f} ns, "
          f"floor {b:.2f} ns, ratio {a / b:.2f}")


def memory_rows(build, rounds, work):
    tiny = [peak_bytes(cli_argv(build, 1, "ours.bmp"), work) for _ in range(rounds)]
    tiny_px = bmp_pixels(os.path.join(work, "ours.bmp"))
    big = [peak_bytes(cli_argv(build, 249, "ours.bmp"), work) for _ in range(rounds)]
    px = bmp_pixels(os.path.join(work, "ours.bmp"))
    per = [(b - min(tiny)) / px for b in big]
    print(f"cli peak: tiny sheet ({tiny_px} px) {min(tiny) / 2**20:.1f}-{max(tiny) / 2**20:.1f} MiB, "
          f"{px / 1e6:.1f} Mpx sheet {min(big) / 2**20:.1f}-{max(big) / 2**20:.1f} MiB: "
          f"{statistics.median(per):.3f} bytes a pixel above the tiny sheet ({spread(per)}); "
          f"{statistics.median(big) / px:.3f} bytes a pixel in all")
    probe = f"{build}/bench/letterkiln-viewer-memory"
    results = []
    for _ in range(rounds):
        out = {}
        for points in (1, 249):
            text = subprocess.run([probe, str(points)], cwd=work, capture_output=True, text=True,
                                  env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            if text.returncode != 0:
                sys.exit(f"{probe} failed: {text.stderr}")
            out[points] = json.loads(text.stdout)
        results.append((out[249]["peak"] - out[1]["peak"]) / out[249]["pixels"])
        last = out
    print(f"program after Generate, viewer open ({last[249]['pixels'] / 1e6:.1f} Mpx sheet): "
          f"{statistics.median(results):.3f} bytes a pixel above a tiny sheet's run ({spread(results)})")


def keystroke_rows(build, rounds):
    probe = f"{build}/bench/letterkiln-keystroke-bench"
    medians = {}
    for _ in range(rounds):
        for name in ("BM_PreviewKeystroke", "BM_BareKeystroke"):
            text = subprocess.run(
                [probe, f"--benchmark_filter={name}/", "--benchmark_repetitions=3",
                 "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                capture_output=True, text=True)
            for b in json.loads(text.stdout)["benchmarks"]:
                if b.get("aggregate_name") == "median":
                    medians.setdefault(b["run_name"], []).append(b["real_time"])
    for px in (16, 48):
        ours = medians[f"BM_PreviewKeystroke/px:{px}/manual_time"]
        bare = medians[f"BM_BareKeystroke/px:{px}/manual_time"]
        ratios = [a / b for a, b in zip(ours, bare)]
        print(f"keystroke {px} px: ours {statistics.median(ours):.0f} us, bare Qt "
              f"{statistics.median(bare):.0f} us, ratio {statistics.median(ratios):.2f} "
              f"({spread(ratios)})")


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--only")]
    only = [a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--only=")]
    build = os.path.abspath(args[0] if args else "build")
    rounds = int(args[1]) if len(args) > 1 else 9
    parts = only or ["sheet", "fit", "memory", "keystroke"]
    with tempfile.TemporaryDirectory(prefix="letterkiln-floor-") as work:
        if "sheet" in parts:
            sheet_rows(build, rounds, work)
        if "fit" in parts:
            fit_rows(build, max(3, rounds // 3), work)
        if "memory" in parts:
            memory_rows(build, max(3, rounds // 3), work)
        if "keystroke" in parts:
            keystroke_rows(build, max(3, rounds // 3))


if __name__ == "__main__":
    main()
