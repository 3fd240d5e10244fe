#!/usr/bin/env python3
"""Processor time of the client in a real window while its screen stands still (or nearly so).

    python3 bench/still_cpu.py --zclient build/zclient [--seconds 20] [--workdir /tmp/still-cpu]

Runs the stand-in server with the demo scenario and the client in an X window (QT_QPA_PLATFORM=xcb) under
Xvfb (the script starts itself again under `xvfb-run -a` when there is no display). The player's taps are real
pointer presses made with the XTEST extension at the centre of the object, whose place on the stage a first
run in drive mode finds. For each step the client's user and system time is read from /proc/PID/stat at the
start and the end of the span and printed as a share of one core, for the whole process and for its main
thread (the one that runs the game and paints; the rest is mostly the sound library's mixing thread, which
decodes the background music):

    login   the login screen, nothing touched
    home    the home screen after the login (its marquee moves)
    quest   the task screen, nothing touched
    draw    the task screen from the tap on a task's draw on (the draw's roll runs, then the screen stands)

With --frames DIR, a picture of the X screen after each span is written there (from Xvfb's frame buffer), to
see that the window shows what the stage holds.
"""

from __future__ import annotations

import argparse
import ctypes
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))

from harness import Standin, Zclient, demo_scenario, login_screen, make_settings  # noqa: E402

SCREEN = (800, 1100)
STAGE_WIDTH = 640


def parse_args():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--zclient", default=os.path.join(REPO, "build", "zclient"))
    p.add_argument("--seconds", type=float, default=20.0, help="length of each measured span")
    p.add_argument("--settle", type=float, default=4.0, help="seconds to let a screen come up before a span")
    p.add_argument("--workdir", default=None)
    p.add_argument("--frames", default=None, help="folder for a picture of the screen after each span")
    p.add_argument("--json", action="store_true", help="print the figures as one JSON object at the end")
    p.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    return p.parse_args()


# ---- processor time ----

CLK_TCK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid: int, tid: int | None = None) -> float:
    """User and system time of a process, or of one of its threads."""
    path = f"/proc/{pid}/stat" if tid is None else f"/proc/{pid}/task/{tid}/stat"
    with open(path, encoding="ascii") as f:
        stat = f.read()
    # The command name may hold spaces: the fields start after its closing parenthesis.
    fields = stat[stat.rindex(")") + 2:].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) / CLK_TCK


def measure(pid: int, seconds: float) -> tuple[float, float]:
    """The share of one core (percent) the process, and its main thread (the one that paints), used over the
    next `seconds` of wall time."""
    c0, m0, t0 = cpu_seconds(pid), cpu_seconds(pid, pid), time.monotonic()
    time.sleep(seconds)
    c1, m1, t1 = cpu_seconds(pid), cpu_seconds(pid, pid), time.monotonic()
    return 100.0 * (c1 - c0) / (t1 - t0), 100.0 * (m1 - m0) / (t1 - t0)


# ---- X: finding the window and pressing in it ----

class X:
    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                        ctypes.POINTER(ctypes.c_uint)]
        self.x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                          ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
                                          ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(None)
        if not self.dpy:
            raise SystemExit("still_cpu: cannot open the X display " + os.environ.get("DISPLAY", "(none)"))

    def geometry(self, win: int):
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        w, h, b, d = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        self.x11.XGetGeometry(self.dpy, win, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y), ctypes.byref(w),
                              ctypes.byref(h), ctypes.byref(b), ctypes.byref(d))
        return x.value, y.value, w.value, h.value

    def client_window(self, timeout: float = 30):
        """The top-level window with the stage's shape (2:3), as (x, y, width, height) on the screen."""
        deadline = time.monotonic() + timeout
        root = self.x11.XDefaultRootWindow(self.dpy)
        while time.monotonic() < deadline:
            r, p = ctypes.c_ulong(), ctypes.c_ulong()
            kids, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
            if self.x11.XQueryTree(self.dpy, root, ctypes.byref(r), ctypes.byref(p), ctypes.byref(kids),
                                   ctypes.byref(n)):
                wins = [kids[i] for i in range(n.value)]
                if kids:
                    self.x11.XFree(kids)
                for w in wins:
                    g = self.geometry(w)
                    if g[2] >= 100 and g[3] >= 100 and abs(g[2] * 3 - g[3] * 2) <= 3:
                        return g
            time.sleep(0.2)
        raise SystemExit("still_cpu: the client's window did not appear")

    def tap(self, sx: float, sy: float):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, int(sx), int(sy), 0)
        self.x11.XFlush(self.dpy)
        time.sleep(0.05)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.x11.XFlush(self.dpy)
        time.sleep(0.08)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x11.XFlush(self.dpy)


# ---- the run ----

def stage_centres(zclient: str, settings: dict, workdir: str) -> dict:
    """Where the buttons of the walk stand on the stage, found by the client in drive mode."""
    out = {}
    with Zclient(zclient, settings, os.path.join(workdir, "drive")) as client:
        def centre(path):
            b = client.find(path)
            return (b["x"] + b["width"] / 2, b["y"] + b["height"] / 2)

        login_screen(client)
        out["login"] = centre("btnFirstPlay")
        client.tap("btnFirstPlay")
        client.until(lambda: client.shown("ZHomeUi"), "the home screen")
        out["quest"] = centre("moduleMenu/btnQuest")
        client.tap("moduleMenu/btnQuest")
        client.until(lambda: client.shown("ZQuestUi"), "the task screen")
        out["draw"] = centre("ZQuestUi/btnLuckyDraw")
    return out


def window_env(workdir: str) -> dict:
    home = os.path.join(workdir, "home")
    os.makedirs(home, exist_ok=True)
    return {**os.environ, "QT_QPA_PLATFORM": "xcb", "SDL_AUDIODRIVER": "dummy", "HOME": home,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"), "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache")}


def save_frame(fbdir: str | None, frames: str | None, name: str, box):
    """Writes the window's part of Xvfb's frame buffer (an XWD file) as a PNG."""
    if not fbdir or not frames:
        return
    src = os.path.join(fbdir, "Xvfb_screen0")
    if not os.path.exists(src):
        return
    with open(src, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
    if bits_per_pixel != 32:
        return
    pixels = data[header_size + ncolors * 12:]
    x0, y0, w, h = box
    x0, y0 = max(0, x0), max(0, y0)
    w, h = min(w, width - x0), min(h, height - y0)
    rows = bytearray()
    for y in range(y0, y0 + h):
        line = pixels[y * bytes_per_line + x0 * 4:y * bytes_per_line + (x0 + w) * 4]
        rgb = bytearray(w * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows += b"\0" + rgb
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))
    os.makedirs(frames, exist_ok=True)
    with open(os.path.join(frames, name + ".png"), "wb") as f:
        f.write(png)


def inner(args) -> int:
    workdir = args.workdir or tempfile.mkdtemp(prefix="still-cpu-")
    figures = {}
    with Standin(demo_scenario(), os.path.join(workdir, "server")) as server:
        settings = make_settings(server, overrides={"dataFolder": os.path.join(workdir, "drive", "data")})
        centres = stage_centres(args.zclient, settings, workdir)

        wdir = os.path.join(workdir, "window")
        os.makedirs(wdir, exist_ok=True)
        settings = make_settings(server, overrides={"dataFolder": os.path.join(wdir, "data")})
        settings_path = os.path.join(wdir, "settings.json")
        with open(settings_path, "w", encoding="utf-8") as f:
            json.dump(settings, f, ensure_ascii=False, indent=1)
        stderr = open(os.path.join(wdir, "zclient.stderr"), "w", encoding="utf-8")
        proc = subprocess.Popen([os.path.abspath(args.zclient), "--settings", settings_path], cwd=wdir,
                                env=window_env(wdir), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=stderr)
        try:
            x = X()
            wx, wy, ww, wh = x.client_window()
            scale = ww / STAGE_WIDTH

            def tap(step):
                sx, sy = centres[step]
                x.tap(wx + sx * scale, wy + sy * scale)

            def span(name):
                total, main = measure(proc.pid, args.seconds)
                figures[name] = {"process": round(total, 2), "main_thread": round(main, 2)}
                print(f"{name:6s} {total:6.2f} % of a core over {args.seconds:g} s (main thread {main:.2f} %)",
                      flush=True)
                save_frame(os.environ.get("STILL_CPU_FBDIR"), args.frames, name, (wx, wy, ww, wh))

            # The login screen: the tables are in and the splash has gone.
            server.wait_event(lambda: [e for e in server.events("http") if "prototype" in json.dumps(e)],
                              "the table downloads", timeout=60)
            time.sleep(args.settle + 4)
            span("login")

            since = max((r["seq"] for r in server.requests()), default=0)
            tap("login")
            server.wait_event(lambda: server.requests("2018", since=since), "the login request", timeout=30)
            time.sleep(args.settle)
            span("home")

            tap("quest")
            time.sleep(args.settle)
            span("quest")

            tap("draw")
            span("draw")
        finally:
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
            stderr.close()
    if args.json:
        print(json.dumps(figures))
    return 0


def main() -> int:
    args = parse_args()
    if args.inner or os.environ.get("DISPLAY"):
        return inner(args)
    if not shutil.which("xvfb-run"):
        print("still_cpu: xvfb-run is missing (scripts/setup.sh installs xvfb and xauth)", file=sys.stderr)
        return 77
    fbdir = tempfile.mkdtemp(prefix="still-cpu-fb-")
    try:
        env = {**os.environ, "STILL_CPU_FBDIR": fbdir}
        cmd = ["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN[0]}x{SCREEN[1]}x24 -fbdir {fbdir}", sys.executable,
               os.path.abspath(__file__), "--inner", *sys.argv[1:]]
        return subprocess.run(cmd, env=env, check=False).returncode
    finally:
        shutil.rmtree(fbdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
