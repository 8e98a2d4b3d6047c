#!/usr/bin/env python3
"""The growth table from growth_bench's JSON output (--benchmark_out=FILE, with repetitions):
the median ms of each read per size, its floor, and the ratio per 10 times the rows, against
the goal of at most 12."""
import json
import sys

GOAL = 12.0


def main(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    table = {}
    sizes = set()
    for run in runs:
        # Medians when there were repetitions; the single run otherwise.
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        name = run.get("run_name", run["name"])
        parts = name.split("/")
        if len(parts) != 3 or parts[0] != "Growth" or run.get("error_occurred"):
            continue
        row, size = parts[1], int(parts[2])
        if run.get("run_type") != "aggregate" and (row, size) in table:
            continue
        sizes.add(size)
        table[(row, size)] = (run["real_time"], run.get("floor_ms"), run.get("transactions", run.get("rows")))
    sizes = sorted(sizes)
    rows = []
    for run in runs:
        parts = run.get("run_name", run["name"]).split("/")
        if len(parts) == 3 and parts[0] == "Growth" and parts[1] not in rows:
            rows.append(parts[1])
    head = ["read"] + [f"{s:,} ms (floor)" for s in sizes] + [f"x{sizes[i + 1] // sizes[i]}" for i in range(len(sizes) - 1)] + ["goal"]
    print(" | ".join(head))
    for row in rows:
        cells = [row]
        times = []
        for s in sizes:
            t = table.get((row, s))
            times.append(t[0] if t else None)
            cells.append("-" if not t else f"{t[0]:.3f}" + (f" ({t[1]:.3f})" if t[1] is not None else ""))
        ratios = []
        for a, b in zip(times, times[1:]):
            ratios.append(None if a is None or b is None else b / a)
            cells.append("-" if ratios[-1] is None else f"{ratios[-1]:.2f}")
        known = [r for r in ratios if r is not None]
        cells.append("-" if not known else ("met" if max(known) <= GOAL else "missed"))
        print(" | ".join(cells))
    print("transactions: " + ", ".join(f"{s:,}: {table[(rows[0], s)][2]:,.0f}" for s in sizes if rows and (rows[0], s) in table))


if __name__ == "__main__":
    main(sys.argv[1])
