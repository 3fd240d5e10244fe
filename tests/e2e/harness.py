"""End-to-end harness: the stand-in server and the client in drive mode, as processes.

    with Standin(scenario_dict, workdir) as server, Zclient(exe, settings, workdir) as client:
        client.until(lambda: client.find("btnFirstPlay"))
        client.tap("btnFirstPlay")
        req = server.wait_request(2018, pump=client)

A test script's case usually starts the pair in its work folder and logs in to the home screen:

    with start_server(args, demo_scenario(rules=[...])) as server, start_client(args, server) as client:
        enter_home(client)

Drive mode answers each command line with one line, "ok ..." or "error ..."; `command`
returns the text after "ok" and raises DriveError on "error". The client's clock only moves
on `wait`, so helpers that wait for something step it (`until`, `pump=`).
"""

from __future__ import annotations

import json
import os
import queue
import re
import socket
import struct
import subprocess
import sys
import threading
import time
import urllib.error
import urllib.request
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
STANDIN_DIR = os.path.join(REPO, "tools", "standin")
STANDIN = os.path.join(STANDIN_DIR, "server.py")
SCENARIOS = os.path.join(STANDIN_DIR, "scenarios")
DEMO = os.path.join(SCENARIOS, "demo.json")
SETTINGS_TEMPLATE = os.path.join(REPO, "settings", "local.json")

# CTest's SKIP_RETURN_CODE for tests whose feature is not there yet.
SKIP = 77

sys.path.insert(0, STANDIN_DIR)
from wire import ServerMessageReader, encode_request  # noqa: E402


class Skip(Exception):
    """Raised by a case whose subject is not built yet: the script exits with SKIP."""


class HarnessError(AssertionError):
    pass


class DriveError(HarnessError):
    """The client answered a drive command with "error ..."."""


# ---------------------------------------------------------------------------------------
# The stand-in server


class Standin:
    """Runs tools/standin/server.py on free ports and talks to its control endpoints."""

    def __init__(self, scenario, workdir: str, *, fixtures: str | None = None, extra_args=(),
                 start_timeout: float = 15):
        os.makedirs(workdir, exist_ok=True)
        self.workdir = workdir
        if isinstance(scenario, dict):
            path = os.path.join(workdir, "scenario.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(scenario, f, ensure_ascii=False, indent=1)
            scenario = path
        self.log_path = os.path.join(workdir, "standin.jsonl")
        cmd = [sys.executable, STANDIN, "--scenario", scenario, "--game-port", "0", "--http-port", "0",
               "--log", self.log_path, *extra_args]
        if fixtures:
            cmd += ["--fixtures", fixtures]
        self.output: list[str] = []
        self.proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                     encoding="utf-8", bufsize=1)
        ready = queue.Queue()
        self._drainer = threading.Thread(target=self._drain, args=(ready,), daemon=True)
        self._drainer.start()
        try:
            line = ready.get(timeout=start_timeout)
        except queue.Empty:
            self.stop()
            raise HarnessError("stand-in server did not start:\n" + "".join(self.output)) from None
        if line is None:
            raise HarnessError("stand-in server exited:\n" + "".join(self.output))
        m = re.search(r"game_port=(\d+) http_port=(\d+)", line)
        self.game_port, self.http_port = int(m.group(1)), int(m.group(2))
        self.base = f"http://127.0.0.1:{self.http_port}"

    def _drain(self, ready: queue.Queue):
        told = False
        for line in self.proc.stdout:
            self.output.append(line)
            if not told and line.startswith("standin ready"):
                ready.put(line)
                told = True
        if not told:
            ready.put(None)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self._drainer.is_alive():
            self._drainer.join(5)
        self.proc.stdout.close()

    # --- HTTP ---

    def http(self, path: str, body=None, method: str | None = None) -> tuple[int, bytes, dict]:
        data = None if body is None else (body if isinstance(body, bytes) else json.dumps(body).encode())
        req = urllib.request.Request(self.base + path, data=data, method=method or ("POST" if data else "GET"))
        try:
            with urllib.request.urlopen(req, timeout=10) as r:
                return r.status, r.read(), dict(r.headers)
        except urllib.error.HTTPError as e:
            return e.code, e.read(), dict(e.headers)

    def get_json(self, path: str):
        status, body, _ = self.http(path)
        if status != 200:
            raise HarnessError(f"GET {path}: {status} {body[:200]!r}")
        return json.loads(body)

    def post_json(self, path: str, body=None):
        status, data, _ = self.http(path, body if body is not None else b"", method="POST")
        if status != 200:
            raise HarnessError(f"POST {path}: {status} {data[:200]!r}")
        return json.loads(data)

    # --- what the client sent ---

    def requests(self, code=None, since: int = 0) -> list[dict]:
        q = f"?since={since}" + (f"&code={code}" if code is not None else "")
        return self.get_json("/_requests" + q)

    def events(self, kind: str | None = None, since: int = 0) -> list[dict]:
        return self.get_json(f"/_events?since={since}" + (f"&kind={kind}" if kind else ""))

    def wait_request(self, code, timeout: float = 15, since: int = 0, pump=None) -> dict:
        """The first request with that code after event `since`; steps `pump` (a Zclient) meanwhile."""
        return self.wait_event(lambda: self.requests(code, since), f"request {code}", timeout, pump)

    def wait_event(self, fetch, what: str, timeout: float = 15, pump=None):
        deadline = time.monotonic() + timeout
        while True:
            found = fetch()
            if found:
                return found[0]
            if time.monotonic() > deadline:
                raise HarnessError(f"no {what} within {timeout} s; events:\n" +
                                   "\n".join(json.dumps(e, ensure_ascii=False) for e in self.events()[-30:]))
            if pump is not None:
                pump.wait(50)
            else:
                time.sleep(0.05)

    # --- steering ---

    def push(self, message, connection=None) -> list[int]:
        """Sends a server message (a text, or scenario actions) on a connection (default: newest)."""
        if isinstance(message, str) or (isinstance(message, dict) and "code" in message):
            actions = {"send": message}
        else:
            actions = message
        q = f"?connection={connection}" if connection is not None else ""
        return self.post_json("/_push" + q, actions)["pushed"]

    def close_connections(self, connection="all"):
        return self.post_json(f"/_close?connection={connection}")["closed"]

    def refuse(self, ms: int, drop: bool = False):
        return self.post_json(f"/_refuse?ms={ms}&drop={'1' if drop else '0'}")

    def status(self) -> dict:
        return self.get_json("/_status")


class GameClient:
    """A bare TCP client speaking the client's side of the wire, for testing the server itself."""

    def __init__(self, port: int, host: str = "127.0.0.1", timeout: float = 5):
        self.sock = socket.create_connection((host, port), timeout=timeout)
        self.reader = ServerMessageReader()
        self.inbox: list[str] = []

    def send(self, text: str):
        self.sock.sendall(encode_request(text))

    def send_raw(self, data: bytes):
        self.sock.sendall(data)

    def recv(self, count: int = 1, timeout: float = 5) -> list[str]:
        """Reads until `count` server messages are in; returns them (and keeps any more)."""
        deadline = time.monotonic() + timeout
        while len(self.inbox) < count:
            left = deadline - time.monotonic()
            if left <= 0:
                raise HarnessError(f"got {len(self.inbox)} of {count} server messages: {self.inbox}")
            self.sock.settimeout(left)
            try:
                data = self.sock.recv(65536)
            except socket.timeout:
                continue
            if not data:
                raise HarnessError(f"server closed after {len(self.inbox)} of {count} messages: {self.inbox}")
            self.inbox.extend(self.reader.feed(data))
        out, self.inbox = self.inbox[:count], self.inbox[count:]
        return out

    def closed_by_server(self, timeout: float = 5) -> bool:
        self.sock.settimeout(timeout)
        try:
            while True:
                data = self.sock.recv(65536)
                if not data:
                    return True
                self.inbox.extend(self.reader.feed(data))
        except socket.timeout:
            return False
        except ConnectionResetError:
            return True

    def close(self):
        self.sock.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


# ---------------------------------------------------------------------------------------
# The client in drive mode


_URL_HOST = re.compile(r"^(https?://)(?:127\.0\.0\.1|localhost)(?::\d+)?(?=/|$)")


def make_settings(standin: Standin, template_path: str = SETTINGS_TEMPLATE, overrides: dict | None = None) -> dict:
    """The shipped local settings with every local web address pointed at the stand-in.

    Addresses on 127.0.0.1 or localhost get the stand-in's web port; a number that was the
    template's web port (the game server's web endpoint port) becomes the stand-in's too.
    """
    with open(template_path, encoding="utf-8-sig") as f:
        settings = json.load(f)
    ports = set()

    def collect(v):
        if isinstance(v, str):
            m = re.match(r"^https?://(?:127\.0\.0\.1|localhost):(\d+)", v)
            if m:
                ports.add(int(m.group(1)))
        elif isinstance(v, dict):
            for x in v.values():
                collect(x)
        elif isinstance(v, list):
            for x in v:
                collect(x)

    def rewrite(v, key=""):
        if isinstance(v, str):
            return _URL_HOST.sub(lambda m: f"{m.group(1)}127.0.0.1:{standin.http_port}", v)
        if isinstance(v, bool):
            return v
        if isinstance(v, int) and "port" in key.lower() and v in ports:
            return standin.http_port
        if isinstance(v, dict):
            return {k: rewrite(x, k) for k, x in v.items()}
        if isinstance(v, list):
            return [rewrite(x, key) for x in v]
        return v

    collect(settings)
    settings = rewrite(settings)
    for k, v in (overrides or {}).items():
        settings[k] = v
    return settings


class Zclient:
    """zclient --headless --drive --settings FILE, one command a line."""

    # Every client started by this process, so that the runner can look at each one's end.
    started: list["Zclient"] = []
    # What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer write when they find something (a
    # client built with -DZCLIENT_SANITIZE=ON).
    SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", ": runtime error: ")

    def __init__(self, exe: str, settings: dict | str, workdir: str, *, extra_args=(), env=None,
                 start_timeout: float = 30):
        os.makedirs(workdir, exist_ok=True)
        self.workdir = workdir
        if isinstance(settings, dict):
            path = os.path.join(workdir, "settings.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(settings, f, ensure_ascii=False, indent=1)
            settings = path
        # A home of its own, so the client's local store starts empty and stays in the test.
        home = os.path.join(workdir, "home")
        os.makedirs(home, exist_ok=True)
        full_env = {**os.environ, "QT_QPA_PLATFORM": "offscreen", "SDL_AUDIODRIVER": "dummy",
                    "HOME": home, "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                    "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                    "XDG_CACHE_HOME": os.path.join(home, ".cache"), **(env or {})}
        self.stderr_path = os.path.join(workdir, "zclient.stderr")
        self._stderr = open(self.stderr_path, "w", encoding="utf-8")
        self.proc = subprocess.Popen([os.path.abspath(exe), "--headless", "--drive", "--settings",
                                      os.path.abspath(settings), *extra_args],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._stderr,
                                     text=True, encoding="utf-8", bufsize=1, env=full_env, cwd=workdir)
        self._lines: queue.Queue = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.transcript: list[str] = []
        self.start_timeout = start_timeout
        # The settings it runs on, for the checks that compare with them.
        with open(settings, encoding="utf-8-sig") as f:
            self.settings: dict = json.load(f)
        Zclient.started.append(self)

    def _read(self):
        for line in self.proc.stdout:
            self._lines.put(line.rstrip("\n"))
        self._lines.put(None)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def stderr(self) -> str:
        if not self._stderr.closed:
            self._stderr.flush()
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def command(self, line: str, timeout: float = 30) -> str:
        if "\n" in line:
            raise HarnessError("a drive command is one line")
        if self.proc.poll() is not None:
            raise HarnessError(f"zclient exited with {self.proc.returncode}; stderr:\n{self.stderr()[-3000:]}")
        self.transcript.append("> " + line)
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        try:
            answer = self._lines.get(timeout=timeout)
        except queue.Empty:
            raise HarnessError(f"no answer to {line!r} within {timeout} s") from None
        if answer is None:
            raise HarnessError(f"zclient exited during {line!r}; stderr:\n{self.stderr()[-3000:]}")
        self.transcript.append("< " + answer)
        if answer == "ok" or answer.startswith("ok "):
            return answer[3:]
        if answer == "error" or answer.startswith("error "):
            raise DriveError(f"{line!r}: {answer}")
        raise HarnessError(f"answer to {line!r} is neither ok nor error: {answer!r}")

    # --- the commands ---

    def wait(self, ms: int) -> str:
        return self.command(f"wait {int(ms)}")

    def tap(self, path: str) -> str:
        return self.command(f"tap {path}")

    def click(self, path: str) -> str:
        return self.command(f"click {path}")

    def down(self, path: str) -> str:
        return self.command(f"down {path}")

    def up(self, path: str) -> str:
        return self.command(f"up {path}")

    def type(self, path: str, text: str) -> str:
        return self.command(f"type {path} {text}")

    def key_back(self) -> str:
        return self.command("key back")

    def activate(self) -> str:
        return self.command("activate")

    def deactivate(self) -> str:
        return self.command("deactivate")

    def tree(self, path: str = ""):
        return json.loads(self.command(f"tree {path}".rstrip()))

    def find(self, path: str) -> dict | None:
        """The object's path, kind, bounds on the stage and whether it shows; None when there is none."""
        try:
            return json.loads(self.command(f"find {path}"))
        except DriveError:
            return None

    def shown(self, path: str) -> bool:
        """True when the object exists and it and every parent are visible."""
        found = self.find(path)
        return bool(found and found.get("visible"))

    def text(self, path: str) -> str | None:
        """The plain text of a text field; None when there is no such field."""
        try:
            return json.loads(self.command(f"text {path}"))
        except DriveError:
            return None

    def shot(self, file: str) -> str:
        return self.command(f"shot {file}")

    def json_command(self, name: str):
        return json.loads(self.command(name))

    def quit(self):
        try:
            self.command("quit", timeout=10)
        except HarnessError:
            pass

    def until(self, check, what: str = "condition", step_ms: int = 100, timeout: float = 30):
        """Steps the client's clock by step_ms until check() gives something true; returns it."""
        deadline = time.monotonic() + timeout
        while True:
            found = check()
            if found:
                return found
            if time.monotonic() > deadline:
                raise HarnessError(f"{what} not reached within {timeout} s; last commands:\n" +
                                   "\n".join(self.transcript[-20:]))
            self.wait(step_ms)

    def check_sanitizers(self):
        """Raises when a sanitizer of the client reported a finding on its standard error."""
        err = self.stderr()
        found = [err.find(m) for m in self.SANITIZER_MARKS if m in err]
        if found:
            raise HarnessError("the client's sanitizer reported:\n" + err[min(found):][:6000])

    def close(self):
        if self.proc.poll() is None:
            self.quit()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self._stderr.close()


# ---------------------------------------------------------------------------------------
# What the scripts share: scenarios, the start of both processes, the way to the home screen


# The stand-in player's account (the login's 2001): level 12, 28000 silver, 150 gold, nickname 逍遥子.
ACCOUNT = ["12", "340", "150", "28000", "38", "22", "60", "1200", "30", "逍遥子", ""]
# The server clock's answer that opens every login.
CLOCK = {"send": {"code": 2020, "result": "0", "data": ["${now}"]}}


def account(nick: str = ACCOUNT[9]) -> dict:
    """The account message of the stand-in player under another nickname."""
    return {"code": 2001, "result": "0", "data": [[*ACCOUNT[:9], nick, ""]]}


def login_rule(*then, nick: str = ACCOUNT[9]) -> dict:
    """A rule answering every login request with the server clock, the account, then the actions `then`."""
    return {"code": 2018, "then": [CLOCK, {"send": account(nick)}, *then]}


def demo_scenario(extra_login=(), rules=()) -> dict:
    """The stand-in's demo world (tools/standin/scenarios/demo.json) for one test: the server messages
    `extra_login` sent after the login's own, and the test's `rules` ahead of the demo's, so they win."""
    with open(DEMO, encoding="utf-8") as f:
        scenario = json.load(f)
    login = next(r for r in scenario["rules"] if r["code"] == 2018)
    login["then"].extend({"send": text} for text in extra_login)
    scenario["rules"] = list(rules) + scenario["rules"]
    return scenario


def require_artwork(file: str, what: str):
    """Skips the case when the artwork of the screen it tests is not built yet."""
    if not os.path.exists(os.path.join(REPO, "artwork", file)):
        raise Skip(f"{what} (artwork/{file}) is not built yet")


def start_server(args, scenario) -> Standin:
    """The stand-in on `scenario` (a dict or a file's path) in <args.workdir>/server; kept as args.server for
    run_cases' report of a failure."""
    args.server = Standin(scenario, os.path.join(args.workdir, "server"))
    return args.server


def start_client(args, server: Standin, *, assets: bool = False, overrides: dict | None = None) -> Zclient:
    """The client (args.zclient) in <args.workdir>/client on the shipped local settings pointed at `server`, its
    data folder in its own folder; with `assets` an asset folder of its own (asset_root), and `overrides` on top.
    Kept as args.client for run_cases' report of a failure."""
    workdir = os.path.join(args.workdir, "client")
    settings = {"dataFolder": os.path.join(workdir, "data")}
    if assets:
        settings["assetRoot"] = asset_root(workdir)
    args.client = Zclient(args.zclient, make_settings(server, overrides={**settings, **(overrides or {})}), workdir)
    return args.client


def login_screen(client: Zclient, what: str = "the login screen"):
    """Waits for the login screen's first-play button (the start-up loads every table first)."""
    client.until(lambda: client.shown("btnFirstPlay"), what, timeout=90)


def first_play(client: Zclient):
    """Waits for the login screen and taps its first-play button."""
    login_screen(client)
    client.tap("btnFirstPlay")


def enter_home(client: Zclient, *, splash: bool = True):
    """Logs in from the login screen to the home screen, and (with `splash`) waits for the start-up splash to go."""
    first_play(client)
    client.until(lambda: client.shown("ZHomeUi"), "the home screen after the login")
    if splash:
        end_of_splash(client)


def end_of_splash(client: Zclient):
    client.until(lambda: not client.shown("splash"), "the end of the splash")


def png(w: int, h: int, rgb: tuple[int, int, int]) -> bytes:
    """A plain PNG picture of one colour."""
    raw = b"".join(b"\0" + bytes(rgb) * w for _ in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def asset_root(workdir: str) -> str:
    """An asset folder in <workdir>/assets: links to the shipped one, with plain placeholder item pictures where
    the repository ships none."""
    root = os.path.join(workdir, "assets")
    folder = os.path.join(root, "assets2")
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(os.path.join(REPO, "assets2")):
        link = os.path.join(folder, name)
        if not os.path.exists(link):
            os.symlink(os.path.join(REPO, "assets2", name), link)
    if os.path.exists(os.path.join(REPO, "Default.png")) and not os.path.exists(os.path.join(root, "Default.png")):
        os.symlink(os.path.join(REPO, "Default.png"), os.path.join(root, "Default.png"))
    with open(os.path.join(REPO, "tools", "fixtures", "assets2", "prototype", "itemPrototype.json"), encoding="utf-8") as f:
        items = json.load(f)
    for kind, size in (("itemCardSmall", (100, 100)), ("itemCardLarge", (280, 400))):
        if os.path.islink(os.path.join(folder, kind)):
            continue  # the repository ships these pictures: never write through the link into the source tree
        os.makedirs(os.path.join(folder, kind), exist_ok=True)
        for item in items:
            colour = (60 + (item["itemId"] * 37) % 160, 90 + (item["itemId"] * 17) % 120, 140)
            with open(os.path.join(folder, kind, item["img"]), "wb") as f:
                f.write(png(*size, colour))
    return root


def busy(client: Zclient) -> bool:
    """True while the busy overlay ("努力加载中") shows."""
    return bool(visible_nodes(client.tree(), text_contains="努力加载中"))


def visible_nodes(tree, name: str | None = None, text_contains: str | None = None):
    """Visible nodes of a `tree` answer (a node with visible false hides its subtree)."""
    out = []

    def walk(node):
        if not node.get("visible", True):
            return
        if (name is None or node.get("name") == name) and \
                (text_contains is None or text_contains in (node.get("text") or "")):
            out.append(node)
        for child in node.get("children", []):
            walk(child)

    walk(tree)
    return out


def report_failure(client: Zclient | None, server: Standin | None, events: int = 60):
    """Prints what a failure needs for its diagnosis: the last drive commands, the client's errors and the
    stand-in's last events (from its log file, so this works after both have ended)."""
    if client is not None:
        print("--- last drive commands\n" + "\n".join(client.transcript[-30:]))
        print("--- zclient stderr (end)\n" + client.stderr()[-3000:])
    if server is not None and os.path.exists(server.log_path):
        with open(server.log_path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        print("--- stand-in events (end)\n" + "\n".join(lines[-events:]))


def run_cases(cases: dict, folder_prefix: str = "", default: str | None = None) -> int:
    """The command line of an end-to-end script: --zclient, --workdir and --case, one of cases (name to function
    taking the parsed arguments). Each case works in a fresh folder of its own under --workdir. Returns the exit
    status: 0 passed, SKIP skipped, 1 failed (with the last commands, the client's stderr and the server's events)."""
    import argparse
    import shutil
    import traceback

    ap = argparse.ArgumentParser()
    ap.add_argument("--zclient", required=True)
    ap.add_argument("--workdir", required=True)
    ap.add_argument("--case", choices=sorted(cases), default=default, required=default is None)
    args = ap.parse_args()
    args.workdir = os.path.join(args.workdir, folder_prefix + args.case)
    shutil.rmtree(args.workdir, ignore_errors=True)
    os.makedirs(args.workdir)
    try:
        cases[args.case](args)
        for client in Zclient.started:
            client.close()
            client.check_sanitizers()
    except Skip as e:
        print(f"SKIP: {e}")
        return SKIP
    except (HarnessError, AssertionError):
        traceback.print_exc()
        report_failure(getattr(args, "client", None), getattr(args, "server", None))
        print(f"\nwork folder with the server log, the settings and the client's stderr: {args.workdir}")
        return 1
    print(f"PASS: {folder_prefix}{args.case}")
    return 0
