#!/usr/bin/env python3
"""Stand-in game server for running and testing the client on one machine.

It plays the game server's side of the TCP session from a scripted scenario, and serves
over HTTP what the client fetches from the deployment's web servers: the data tables, the
word-filter list, the uc login endpoint and a reachability page. Every request the client
sends is recorded (a JSON-lines log and GET /_requests) so tests can check it.

    python3 tools/standin/server.py --scenario tools/standin/scenarios/demo.json \\
        --game-port 0 --http-port 0 --log /tmp/standin.jsonl

See README.md next to this file for the scenario format and the control endpoints.
"""

from __future__ import annotations

import argparse
import asyncio
import json
import os
import re
import signal
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scenario import (TABLE_NAME, Action, Context, Scenario, ScenarioError,  # noqa: E402
                      load_scenario, parse_actions)
from wire import FrameError, RequestReader, encode_server_message  # noqa: E402

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_FIXTURES = os.path.join(REPO_ROOT, "tools", "fixtures")
DIRTY_WORD_SUFFIX = "/game_center/dirty_word_list.json"
DIRTY_WORD_FILES = ("game_center/dirty_word_list.json", "dirty_word_list.json")
# Where a table may stand in the fixture folder, after <asset folder>/prototype/<file>.
TABLE_FOLDERS = ("assets2/prototype", "assets/prototype", "prototype", "")
UC_LOGIN_PATH = "/php_uc/test.php"
_TABLE_PATH = re.compile(r"(?:/([^/]*))?/prototype/([^/]+)$")
# A picture of the asset server: <asset folder>/<category>/<file>, plain names only.
_PICTURE_PATH = re.compile(r"/(assets2?)/([A-Za-z0-9_]+)/([A-Za-z0-9_\-]+(?:\.[A-Za-z0-9_\-]+)*\.(png|jpg))$")
_PICTURE_TYPES = {"png": "image/png", "jpg": "image/jpeg"}


class Recorder:
    """Keeps every event in memory for the control endpoints and appends it to the log file.

    The in-memory copy is complete; the log file and the console get the masked form, so
    passwords and session ids never reach the disk.
    """

    def __init__(self, log_path: str | None, console: bool):
        self._lock = threading.Lock()
        self._events: list[dict] = []
        self._t0 = time.monotonic()
        self._console = console
        self._file = open(log_path, "w", encoding="utf-8") if log_path else None

    def add(self, kind: str, data: dict, masked: dict | None = None) -> dict:
        with self._lock:
            ev = {"seq": len(self._events) + 1, "t": round((time.monotonic() - self._t0) * 1000, 1), "kind": kind}
            full = {**ev, **data}
            self._events.append(full)
            shown = {**ev, **(masked if masked is not None else data)}
            if self._file:
                self._file.write(json.dumps(shown, ensure_ascii=False) + "\n")
                self._file.flush()
        if self._console:
            print(_console_line(shown), flush=True)
        return full

    def events(self, kind: str | None = None, since: int = 0, code: str | None = None,
               connection: int | None = None) -> list[dict]:
        with self._lock:
            out = [e for e in self._events if e["seq"] > since]
        if kind is not None:
            out = [e for e in out if e["kind"] == kind]
        if code is not None:
            out = [e for e in out if e.get("code") == code]
        if connection is not None:
            out = [e for e in out if e.get("connection") == connection]
        return out

    def close(self):
        if self._file:
            self._file.close()
            self._file = None


def _console_line(ev: dict) -> str:
    t = f"[{ev['t'] / 1000:8.3f}]"
    kind = ev["kind"]
    conn = f"#{ev['connection']}" if "connection" in ev else "  "
    if kind == "request":
        return f"{t} {conn} <- {ev['text']}"
    if kind == "sent":
        return f"{t} {conn} -> {ev['text']}"
    if kind == "http":
        return f"{t} http {ev['method']} {ev['path']} {ev['status']}"
    rest = {k: v for k, v in ev.items() if k not in ("seq", "t", "kind", "connection")}
    return f"{t} {conn} {kind} {json.dumps(rest, ensure_ascii=False) if rest else ''}".rstrip()


class Connection:
    def __init__(self, cid: int, writer: asyncio.StreamWriter):
        self.id = cid
        self.writer = writer
        self.open = True
        self.closed_by = "client"

    def close(self, by: str = "server"):
        if self.open:
            self.open = False
            self.closed_by = by
            self.writer.close()


class Standin:
    def __init__(self, scenario: Scenario, *, host: str, game_port: int, http_port: int,
                 recorder: Recorder, fixtures: str, rewrite_servers: bool, advertise_host: str | None = None):
        self.scenario = scenario
        self.host = host
        self.advertise_host = advertise_host or host
        self.game_port = game_port
        self.http_port = http_port
        self.rec = recorder
        self.fixtures = fixtures
        self.rewrite_servers = rewrite_servers
        self.variables = dict(scenario.variables)
        self.conns: dict[int, Connection] = {}
        self.conn_count = 0
        self.request_count = 0
        self.listening = False
        self._server: asyncio.AbstractServer | None = None
        self._refuse_until = 0.0
        self._relisten: asyncio.TimerHandle | None = None
        self._tasks: set[asyncio.Task] = set()
        self._httpd: ThreadingHTTPServer | None = None
        self._web_lock = threading.Lock()
        self.loop: asyncio.AbstractEventLoop | None = None

    # --- life -------------------------------------------------------------------------

    async def start(self):
        self.loop = asyncio.get_running_loop()
        await self._listen()
        self._httpd = ThreadingHTTPServer((self.host, self.http_port), _make_handler(self))
        self._httpd.daemon_threads = True
        self.http_port = self._httpd.server_address[1]
        threading.Thread(target=self._httpd.serve_forever, kwargs={"poll_interval": 0.05}, name="standin-http",
                         daemon=True).start()
        self._spawn(None, self.scenario.startup, Context())

    async def stop(self):
        if self._relisten:
            self._relisten.cancel()
        for c in list(self.conns.values()):
            c.close()
        if self._server:
            self._server.close()
        if self._httpd:
            self._httpd.shutdown()
            self._httpd.server_close()
        for t in list(self._tasks):
            t.cancel()

    async def _listen(self):
        self._server = await asyncio.start_server(self._handle, self.host, self.game_port, reuse_address=True)
        # Listening again after a refusal reuses the port chosen the first time.
        self.game_port = self._server.sockets[0].getsockname()[1]
        self.listening = True
        self.rec.add("listen", {"port": self.game_port})

    # --- refusing connections -----------------------------------------------------------

    async def refuse(self, ms: int, drop: bool):
        """Stops listening for ms milliseconds (longer if a refusal already runs past that)."""
        if drop:
            for c in list(self.conns.values()):
                c.close()
        if self.listening:
            self._server.close()
            self.listening = False
            self.rec.add("refuse", {"ms": ms, "drop": drop})
        until = self.loop.time() + ms / 1000
        if until > self._refuse_until:
            self._refuse_until = until
            if self._relisten:
                self._relisten.cancel()
            self._relisten = self.loop.call_later(ms / 1000, lambda: self._spawn_coro(self._listen_again()))

    async def _listen_again(self):
        self._relisten = None
        while not self.listening:
            try:
                await self._listen()
            except OSError as e:
                self.rec.add("error", {"what": f"cannot listen again on port {self.game_port}: {e}"})
                await asyncio.sleep(0.1)

    # --- the game session ---------------------------------------------------------------

    async def _handle(self, reader: asyncio.StreamReader, writer: asyncio.StreamWriter):
        self.conn_count += 1
        conn = Connection(self.conn_count, writer)
        self.conns[conn.id] = conn
        peer = writer.get_extra_info("peername")
        self.rec.add("connect", {"connection": conn.id, "peer": f"{peer[0]}:{peer[1]}" if peer else ""})
        self._spawn(conn, self.scenario.connect_actions(conn.id), Context(connection=conn.id))
        frames = RequestReader()
        try:
            while conn.open:
                data = await reader.read(65536)
                if not data:
                    break
                error = None
                try:
                    requests = frames.feed(data)
                except FrameError as e:
                    requests, error = e.requests, e
                for r in requests:
                    self._on_request(conn, r)
                if error is not None:
                    self.rec.add("error", {"connection": conn.id, "what": str(error), "bytes": error.data.hex()})
                    conn.close()
        except (ConnectionError, OSError):
            pass
        finally:
            if frames.pending and conn.open:
                self.rec.add("incomplete", {"connection": conn.id, "bytes": frames.pending[:256].hex(),
                                            "length": len(frames.pending)})
            by = "client" if conn.open else conn.closed_by
            conn.open = False
            self.conns.pop(conn.id, None)
            self.rec.add("disconnect", {"connection": conn.id, "by": by})
            try:
                writer.close()
            except Exception:
                pass

    def _on_request(self, conn: Connection, r):
        self.request_count += 1
        rule = self.scenario.find_rule(r.code, r.fields, conn.id)
        data = {"connection": conn.id, "n": self.request_count, "code": r.code, "fields": r.fields,
                "text": r.text, "prefix": r.prefix, "bytes": r.frame_bytes,
                "rule": None if rule is None else self.scenario.rules.index(rule)}
        if not r.utf8_ok:
            data["utf8"] = False
        masked_fields = self.scenario.mask(r.code, r.fields)
        masked = {**data, "fields": masked_fields, "text": "|".join([r.code, *masked_fields])}
        ev = self.rec.add("request", data, masked)
        if rule is not None:
            rule.used += 1
            actions = rule.then
        else:
            actions = self.scenario.unmatched
        self._spawn(conn, actions, Context(code=r.code, fields=r.fields, connection=conn.id, seq=ev["seq"]))

    # --- running actions ----------------------------------------------------------------

    def _spawn_coro(self, coro):
        task = asyncio.ensure_future(coro)
        self._tasks.add(task)
        task.add_done_callback(self._tasks.discard)
        return task

    def _spawn(self, conn: Connection | None, actions: list[Action], ctx: Context):
        if actions:
            self._spawn_coro(self._run(conn, actions, ctx))

    async def _run(self, conn, actions: list[Action], ctx: Context):
        # Delays count from the trigger, not from the previous action; equal delays keep
        # the order of the file.
        start = self.loop.time()
        for act in sorted(actions, key=lambda a: a.after_ms):
            delay = start + act.after_ms / 1000 - self.loop.time()
            if delay > 0:
                await asyncio.sleep(delay)
            await self.perform(conn, act, ctx)

    async def perform(self, conn: Connection | None, act: Action, ctx: Context):
        if act.kind == "send":
            text = act.text.render(ctx, self.variables)
            try:
                data = encode_server_message(text)
            except ValueError as e:
                self.rec.add("error", {"connection": conn.id if conn else 0, "what": str(e), "text": text[:200]})
                return
            await self._write(conn, data, act, {"text": text})
        elif act.kind == "raw":
            await self._write(conn, act.raw, act, {"text": act.raw.decode("utf-8", errors="replace"), "raw": True})
        elif act.kind == "close":
            if conn is not None and conn.open:
                conn.close("server")
        elif act.kind == "refuse":
            await self.refuse(act.refuse_ms, act.drop)
        elif act.kind == "set":
            for name, tpl in act.assign.items():
                self.variables[name] = tpl.render(ctx, self.variables)

    async def _write(self, conn: Connection | None, data: bytes, act: Action, what: dict):
        cid = conn.id if conn else 0
        if conn is None or not conn.open:
            self.rec.add("undelivered", {"connection": cid, **what})
            return
        pieces = []
        if act.chunks:
            pos = 0
            for size in act.chunks:
                if pos >= len(data):
                    break
                pieces.append(data[pos:pos + size])
                pos += size
            if pos < len(data):
                pieces.append(data[pos:])
        else:
            pieces = [data]
        self.rec.add("sent", {"connection": cid, **what, "bytes": len(data), "pieces": len(pieces)})
        try:
            for i, piece in enumerate(pieces):
                if i:
                    await asyncio.sleep(act.gap_ms / 1000)
                    if not conn.open:
                        self.rec.add("undelivered", {"connection": cid, "what": f"closed after {i} pieces"})
                        return
                conn.writer.write(piece)
                await conn.writer.drain()
        except (ConnectionError, OSError) as e:
            self.rec.add("undelivered", {"connection": cid, "what": str(e)})

    # --- control from other threads -----------------------------------------------------

    def call(self, coro, timeout: float = 10):
        return asyncio.run_coroutine_threadsafe(coro, self.loop).result(timeout)

    def targets(self, which: str | None) -> list[Connection]:
        """Connections named by a control request: a number, "all", or (default) the newest."""
        open_conns = [c for c in self.conns.values() if c.open]
        if which in (None, "", "latest"):
            return open_conns[-1:]
        if which == "all":
            return open_conns
        try:
            cid = int(which)
        except ValueError:
            raise ValueError(f"connection must be a number, 'all' or 'latest', not {which!r}") from None
        return [c for c in open_conns if c.id == cid]

    async def push(self, conns: list[Connection], actions: list[Action]):
        for c in conns:
            await self._run(c, actions, Context(connection=c.id))

    async def close_conns(self, conns: list[Connection]):
        for c in conns:
            c.close("server")

    def status(self) -> dict:
        return {"gamePort": self.game_port, "httpPort": self.http_port, "listening": self.listening,
                "connections": [c.id for c in self.conns.values() if c.open],
                "connectionsSeen": self.conn_count, "requests": self.request_count,
                "variables": self.variables}

    # --- the web side -------------------------------------------------------------------

    def table_file(self, name: str, asset_folder: str) -> str | None:
        """The fixture file of a table: under the asset folder the address names, else anywhere usual."""
        folders = TABLE_FOLDERS
        if re.fullmatch(r"[A-Za-z0-9_\-]+", asset_folder or ""):
            folders = (f"{asset_folder}/prototype", *folders)
        for folder in folders:
            path = os.path.join(self.fixtures, folder, name)
            if os.path.isfile(path):
                return path
        return None

    def table(self, name: str, asset_folder: str = "") -> bytes | None:
        """The body of a data table: the scenario's own, else the fixture file."""
        sc = self.scenario
        if name in sc.tables:
            return json.dumps(sc.tables[name], ensure_ascii=False).encode("utf-8")
        is_server_list = name.startswith("serverPrototype")
        if is_server_list and sc.servers is not None:
            rows = [dict(r) for r in sc.servers]
            for r in rows:
                r.setdefault("ip", self.advertise_host)
                r.setdefault("port", self.game_port)
            return json.dumps(rows, ensure_ascii=False).encode("utf-8")
        path = self.table_file(name, asset_folder)
        if path is None:
            return None
        with open(path, "rb") as f:
            body = f.read()
        if is_server_list and self.rewrite_servers:
            # The fixture's rows name whatever port the fixture was written for; point them
            # at this server so a game port chosen at start is the one the client dials.
            rows = json.loads(body.decode("utf-8-sig"))
            if isinstance(rows, list):
                for r in rows:
                    if isinstance(r, dict):
                        r["ip"] = self.advertise_host
                        r["port"] = self.game_port
                body = json.dumps(rows, ensure_ascii=False).encode("utf-8")
        return body

    def picture(self, folder: str, category: str, name: str) -> bytes | None:
        """A picture under the fixture folder, else the one the client ships in the repository's asset folder."""
        for root in (self.fixtures, REPO_ROOT):
            path = os.path.join(root, folder, category, name)
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    return f.read()
        return None

    def web_rule(self, path: str):
        # Web rules count their uses across the server's threads.
        with self._web_lock:
            rule = self.scenario.find_web_rule(path)
            if rule is not None:
                rule.used += 1
            return rule

    def dirty_words(self) -> bytes:
        if self.scenario.dirty_words is not None:
            rows = [{"id": i + 1, "word": w} for i, w in enumerate(self.scenario.dirty_words)]
            return json.dumps(rows, ensure_ascii=False).encode("utf-8")
        for name in DIRTY_WORD_FILES:
            path = os.path.join(self.fixtures, name)
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    return f.read()
        return b"[]"

    def uc_login(self, query: dict[str, list[str]]) -> tuple[int, bytes]:
        uc = self.scenario.uc
        if uc.body is not None:
            return uc.status, uc.body.encode("utf-8")
        sid = query.get("sid", [""])[0]
        ucid = uc.by_sid.get(sid, uc.ucid)
        data = {"ucid": ucid} if ucid else {}
        return uc.status, json.dumps({"data": data}, ensure_ascii=False).encode("utf-8")


REACHABLE_PAGE = b"<!DOCTYPE html><html><head><title>standin</title></head><body>reachable</body></html>\n"


def _make_handler(standin: Standin):
    class Handler(BaseHTTPRequestHandler):
        server_version = "standin/1"
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):
            pass

        def _answer(self, status: int, body: bytes, ctype: str = "application/json; charset=utf-8",
                    head: bool = False):
            self.send_response(status)
            self.send_header("Content-Type", ctype)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            if not head:
                self.wfile.write(body)

        def _json(self, status: int, obj):
            self._answer(status, json.dumps(obj, ensure_ascii=False).encode("utf-8"))

        def _record(self, path: str, query: dict, status: int):
            q = {k: v[0] if len(v) == 1 else v for k, v in query.items()}
            masked = dict(q)
            if path == UC_LOGIN_PATH and masked.get("sid"):
                masked["sid"] = "***"
            base = {"method": self.command, "path": path, "status": status}
            standin.rec.add("http", {**base, "query": q}, {**base, "query": masked})

        def do_HEAD(self):
            self._get(head=True)

        def do_GET(self):
            self._get(head=False)

        def _get(self, head: bool):
            url = urlsplit(self.path)
            path, query = url.path, parse_qs(url.query, keep_blank_values=True)
            if path.startswith("/_"):
                return self._control_get(path, query)
            status, body, ctype = 404, b'{"error": "not found"}', "application/json; charset=utf-8"
            rule = standin.web_rule(path)
            if rule is not None and rule.delay_ms:
                # The server answers from a thread per request, so holding this one back delays nothing else.
                time.sleep(rule.delay_ms / 1000)
            if rule is not None and not rule.passthrough:
                status, body, ctype = rule.status, rule.body, rule.content_type
            elif path in ("/", "/ping", "/index.html"):
                status, body, ctype = 200, REACHABLE_PAGE, "text/html; charset=utf-8"
            elif path == UC_LOGIN_PATH:
                status, body = standin.uc_login(query)
            elif path.endswith(DIRTY_WORD_SUFFIX):
                status, body = 200, standin.dirty_words()
            elif (m := _TABLE_PATH.search(path)) is not None:
                name = m.group(2)
                table = standin.table(name, m.group(1) or "") if TABLE_NAME.match(name) else None
                if table is not None:
                    status, body = 200, table
            elif (m := _PICTURE_PATH.search(path)) is not None:
                picture = standin.picture(m.group(1), m.group(2), m.group(3))
                if picture is not None:
                    status, body, ctype = 200, picture, _PICTURE_TYPES[m.group(4)]
            self._record(path, query, status)
            self._answer(status, body, ctype, head)

        def _control_get(self, path: str, query: dict):
            def one(key, conv=str, default=None):
                vals = query.get(key)
                return conv(vals[0]) if vals else default
            try:
                since = one("since", int, 0)
                conn = one("connection", int)
                if path == "/_requests":
                    return self._json(200, standin.rec.events("request", since, one("code"), conn))
                if path == "/_events":
                    return self._json(200, standin.rec.events(one("kind"), since, one("code"), conn))
                if path == "/_status":
                    return self._json(200, standin.call(_async(standin.status)))
            except ValueError as e:
                return self._json(400, {"error": str(e)})
            self._json(404, {"error": f"no control endpoint {path}"})

        def do_POST(self):
            url = urlsplit(self.path)
            path, query = url.path, parse_qs(url.query, keep_blank_values=True)
            length = int(self.headers.get("Content-Length") or 0)
            raw = self.rfile.read(length) if length else b""
            which = query.get("connection", [None])[0]
            try:
                if path == "/_push":
                    entry = json.loads(raw.decode("utf-8") or "null")
                    actions = parse_actions(entry, set(standin.variables))
                    conns = standin.call(_async(lambda: standin.targets(which)))
                    if not conns:
                        return self._json(409, {"error": "no open connection to push to"})
                    standin.call(standin.push(conns, actions))
                    return self._json(200, {"pushed": [c.id for c in conns]})
                if path == "/_close":
                    conns = standin.call(_async(lambda: standin.targets(which or "all")))
                    standin.call(standin.close_conns(conns))
                    return self._json(200, {"closed": [c.id for c in conns]})
                if path == "/_refuse":
                    ms = int(query.get("ms", ["0"])[0])
                    if ms <= 0:
                        raise ValueError("ms must be a positive number of milliseconds")
                    drop = query.get("drop", ["0"])[0] in ("1", "true")
                    standin.call(standin.refuse(ms, drop))
                    return self._json(200, {"refusing": ms})
            except (ValueError, ScenarioError) as e:
                return self._json(400, {"error": str(e)})
            self._json(404, {"error": f"no control endpoint {path}"})

    return Handler


async def _async(fn):
    return fn()


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description="Stand-in game server and web server for the client.")
    ap.add_argument("--scenario", required=True, help="scenario JSON file")
    ap.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    ap.add_argument("--advertise-host", default=None,
                    help="host written into the served server list (default: --host)")
    # The defaults are the ports of the shipped settings (settings/local.json) and fixture server list.
    ap.add_argument("--game-port", type=int, default=7001,
                    help="TCP port of the game session (default 7001); 0 picks a free one")
    ap.add_argument("--http-port", type=int, default=7080,
                    help="port of the web server (default 7080); 0 picks a free one")
    ap.add_argument("--log", default=None, help="JSON-lines file of everything that happens (secrets masked)")
    ap.add_argument("--fixtures", default=DEFAULT_FIXTURES, help="folder of the data tables to serve")
    ap.add_argument("--keep-server-rows", action="store_true",
                    help="serve the server list as the fixture has it, without pointing it at this server")
    ap.add_argument("--quiet", action="store_true", help="print only the start-up lines")
    args = ap.parse_args(argv)

    try:
        scenario = load_scenario(args.scenario)
    except (OSError, ScenarioError) as e:
        print(f"standin: {e}", file=sys.stderr)
        return 2
    recorder = Recorder(args.log, console=not args.quiet)
    standin = Standin(scenario, host=args.host, game_port=args.game_port, http_port=args.http_port,
                      recorder=recorder, fixtures=args.fixtures, rewrite_servers=not args.keep_server_rows,
                      advertise_host=args.advertise_host)

    async def run():
        try:
            await standin.start()
        except OSError as e:
            print(f"standin: cannot listen: {e}", file=sys.stderr)
            return 1
        print(f"standin: game server on {args.host}:{standin.game_port}", flush=True)
        print(f"standin: web server on http://{args.host}:{standin.http_port}/ "
              f"(tables at <base>/prototype/<file>, word list at ...{DIRTY_WORD_SUFFIX}, "
              f"uc login at {UC_LOGIN_PATH}, requests at /_requests)", flush=True)
        print(f"standin ready game_port={standin.game_port} http_port={standin.http_port}", flush=True)
        stop = asyncio.Event()
        loop = asyncio.get_running_loop()
        for sig in (signal.SIGINT, signal.SIGTERM):
            loop.add_signal_handler(sig, stop.set)
        await stop.wait()
        await standin.stop()
        return 0

    try:
        return asyncio.run(run())
    finally:
        recorder.close()


if __name__ == "__main__":
    sys.exit(main())
