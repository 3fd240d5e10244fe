#!/usr/bin/env python3
"""Memory of the client around the loading of one large data table.

Starts the stand-in server with the fixture tables, the goods table replaced by a generated one of the given
size, runs the client in drive mode until the login screen shows (every table loaded and made into records),
and reads the client's peak and resident memory from /proc. A run with the fixture tables as they are gives
the baseline.

    python3 bench/table_memory.py --zclient build/zclient [--sizes 0,15,50] [--workdir /tmp/table-memory]

Sizes are in MB (0: the fixture table, the baseline). Prints one line per size: the table's size, the peak
(VmHWM) and the resident memory once loaded (VmRSS), and how far both are above the baseline; then whether the
resident memory is within twice the table's size of the baseline.
"""

from __future__ import annotations

import argparse
import json
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))

from harness import DEMO, Standin, Zclient, login_screen, make_settings  # noqa: E402

GOODS = os.path.join("assets2", "prototype", "goodPrototype.json")


def goods_table(size: int) -> bytes:
    """A goods table of about `size` bytes: rows like the fixture's, with their own ids and texts."""
    rows, total, i = [], 2, 0
    while total < size:
        i += 1
        row = json.dumps({"goodId": 1000 + i, "type": 1 + i % 3, "priceType": 1 + i % 2, "price": 10 * i,
                          "oldPrice": 12 * i, "num": i % 10, "includeGoodId": 0, "includeGoodType": 0,
                          "eggType": 0, "eggStarId": i % 5, "goodName": f"精力丹{i}",
                          "goodDesc": f"立即恢复全部精力，第{i}号物品。", "goodImg": f"good_{i}.png",
                          "isCanUseInMall": 1}, ensure_ascii=False).encode("utf-8")
        rows.append(row)
        total += len(row) + 2
    return b"[\n" + b",\n".join(rows) + b"\n]\n"


def memory_kb(pid: int) -> tuple[int, int]:
    values = {}
    with open(f"/proc/{pid}/status", encoding="ascii") as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                values[key] = int(rest.split()[0])
    return values["VmHWM"], values["VmRSS"]


def measure(zclient: str, workdir: str, size_mb: float) -> tuple[int, int, int]:
    """(table bytes, peak kB, resident kB) of one run."""
    fixtures = os.path.join(workdir, "fixtures")
    shutil.copytree(os.path.join(REPO, "tools", "fixtures"), fixtures)
    table = os.path.join(fixtures, GOODS)
    if size_mb > 0:
        with open(table, "wb") as f:
            f.write(goods_table(int(size_mb * 1e6)))
    table_bytes = os.path.getsize(table)
    with Standin(DEMO, os.path.join(workdir, "server"), fixtures=fixtures, extra_args=["--quiet"]) as server:
        settings = make_settings(server, overrides={"dataFolder": os.path.join(workdir, "client", "data")})
        with Zclient(zclient, settings, os.path.join(workdir, "client")) as client:
            login_screen(client)
            client.wait(1000)
            peak, resident = memory_kb(client.proc.pid)
            if size_mb > 0 and "is larger than" in client.stderr():
                print(f"  ({table_bytes / 1e6:.1f} MB refused: "
                      f"{client.stderr().strip().splitlines()[-1][:120]})")
    return table_bytes, peak, resident


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--zclient", required=True)
    ap.add_argument("--sizes", default="0,15,50")
    ap.add_argument("--workdir")
    args = ap.parse_args()
    sizes = [float(s) for s in args.sizes.split(",")]
    if 0 not in sizes:
        sizes.insert(0, 0)
    root = args.workdir or tempfile.mkdtemp(prefix="table-memory-")
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    base = None
    ok = True
    for size in sorted(sizes):
        table, peak, resident = measure(args.zclient, os.path.join(root, f"size-{size:g}"), size)
        if base is None:
            base = resident
            print(f"baseline (fixture tables): peak {peak / 1024:.0f} MB, resident {resident / 1024:.0f} MB")
            continue
        kept = (resident - base) * 1024
        within = kept <= 2 * table
        ok = ok and within
        print(f"table {table / 1e6:6.1f} MB: peak {peak / 1024:4.0f} MB (+{(peak - base) / 1024:.0f}), "
              f"resident {resident / 1024:4.0f} MB (+{kept / 1e6:.0f} MB, {kept / table:.2f} x the table): "
              f"{'within' if within else 'NOT within'} twice the table")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
