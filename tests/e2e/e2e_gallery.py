#!/usr/bin/env python3
# ctest: e2e_gallery
"""The README's gallery is made again: the gallery script walks the demo world and fails on a screen that does
not come up. The pictures go to <workdir>/gallery/pictures/, not into docs/.

    python3 tests/e2e/e2e_gallery.py --zclient build/zclient --workdir /tmp/e2e
"""

from __future__ import annotations

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(REPO, "tools", "gallery", "make_gallery.py")
sys.path.insert(0, os.path.dirname(SCRIPT))

from make_gallery import SCREENS  # noqa: E402


def main() -> int:
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--zclient", required=True)
    parser.add_argument("--workdir", required=True)
    args = parser.parse_args()
    base = os.path.join(args.workdir, "gallery")
    out = os.path.join(base, "pictures")
    done = subprocess.run([sys.executable, SCRIPT, "--zclient", args.zclient, "--out", out,
                           "--workdir", os.path.join(base, "work")], timeout=220)
    if done.returncode != 0:
        print(f"e2e_gallery: the gallery script failed ({done.returncode})", file=sys.stderr)
        return 1
    missing = [name for name, _ in SCREENS if not os.path.getsize(os.path.join(out, name + ".png"))]
    if missing:
        print(f"e2e_gallery: empty pictures: {missing}", file=sys.stderr)
        return 1
    # Every picture the README shows is one the script makes.
    with open(os.path.join(REPO, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    shown = [name for name, _ in SCREENS if f"docs/gallery/{name}.png" in readme]
    if len(shown) != len(SCREENS):
        print(f"e2e_gallery: the README's gallery lacks {sorted(set(n for n, _ in SCREENS) - set(shown))}",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
