#!/usr/bin/env python3
"""Prints the largest include cycle among the client's modules.

A module is a header and its source file (src/me/ZmeModel.h + .cpp). Module A depends on module B
when a file of A includes B's header. The largest strongly connected component of that graph is
the set of modules that cannot be built or tested without one another. With --folders the nodes
are the folders under src/ instead (a folder depends on every folder its files include from).

Usage: tools/include_cycles.py [--folders] [--list] [SRC_DIR]
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def modules(src):
    """Maps each module name (path under src without extension) to its files."""
    mods = {}
    for root, _, files in os.walk(src):
        for f in files:
            stem, ext = os.path.splitext(f)
            if ext not in (".h", ".cpp"):
                continue
            rel = os.path.relpath(os.path.join(root, stem), src)
            mods.setdefault(rel, []).append(os.path.join(root, f))
    return mods


def graph(src, mods):
    edges = {m: set() for m in mods}
    for m, files in mods.items():
        here = os.path.dirname(m)
        for path in files:
            with open(path, encoding="utf-8", errors="replace") as fh:
                text = fh.read()
            for inc in INCLUDE.findall(text):
                target = os.path.splitext(inc)[0]
                # Includes are written from src/; a bare name may also be relative to the file.
                for cand in (target, os.path.normpath(os.path.join(here, target))):
                    if cand in mods and cand != m:
                        edges[m].add(cand)
                        break
    return edges


def folder_of(module):
    d = os.path.dirname(module)
    return d if d else "."


def sccs(edges):
    """Tarjan's algorithm, iterative so deep graphs do not hit the recursion limit."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, it = work[-1]
            advanced = False
            for nxt in it:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(edges[nxt]))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                comp = []
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    comp.append(w)
                    if w == node:
                        break
                out.append(sorted(comp))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--folders", action="store_true", help="folders as nodes instead of modules")
    ap.add_argument("--list", action="store_true", help="list the members of the largest cycle")
    ap.add_argument("src", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "src"))
    args = ap.parse_args()

    mods = modules(args.src)
    edges = graph(args.src, mods)
    if args.folders:
        fedges = {}
        for m, targets in edges.items():
            f = folder_of(m)
            fedges.setdefault(f, set())
            for t in targets:
                if folder_of(t) != f:
                    fedges[f].add(folder_of(t))
                fedges.setdefault(folder_of(t), set())
        edges = fedges

    comps = sorted(sccs(edges), key=len, reverse=True)
    big = comps[0] if comps else []
    kind = "folders" if args.folders else "modules"
    if args.folders:
        print(f"largest include cycle: {len(big)} {kind} of {len(edges)}")
    else:
        folders = sorted({folder_of(m) for m in big})
        print(f"largest include cycle: {len(big)} {kind} of {len(edges)}, across {len(folders)} folders")
    if args.list:
        for m in big:
            print("  " + m)
    return 0


if __name__ == "__main__":
    sys.exit(main())
