"""Scripted scenarios of the stand-in game server: loading, checking and matching.

A scenario is one JSON object (see README.md next to this file for the format). It is
checked completely when it is loaded, so a typo in a test's scenario fails at once with
the path of the bad entry instead of silently never matching.
"""

from __future__ import annotations

import json
import re
import time
from dataclasses import dataclass, field
from typing import Any

from wire import MAX_SERVER_TEXT_BYTES


class ScenarioError(ValueError):
    """The scenario file is malformed; the message names the offending entry."""


_PLACEHOLDER = re.compile(r"\$\{([^}]*)\}")
_NOW = re.compile(r"^now(?:([+-])(\d+))?$")
_FIELD = re.compile(r"^f(\d+)$")
_VAR_NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
_BUILTINS = {"code", "connection", "seq"}

# Fields of these requests carry a password or a session id. They are masked in the log
# file and on the console; the in-memory record keeps them so tests can check them.
DEFAULT_SECRET_FIELDS = {"2018": [1], "2023": [1], "2019": [4]}


@dataclass
class Context:
    """What a template can refer to: the request that triggered it, if any."""

    code: str = ""
    fields: list[str] = field(default_factory=list)
    connection: int = 0
    seq: int = 0


class Template:
    """A text with ${...} placeholders: now, now+N, now-N, fN, code, connection, seq, or a variable."""

    def __init__(self, text: str, where: str, var_names: set[str]):
        if not isinstance(text, str):
            raise ScenarioError(f"{where}: expected a text, got {type(text).__name__}")
        self.source = text
        self._parts: list[tuple[str, Any]] = []
        pos = 0
        for m in _PLACEHOLDER.finditer(text):
            if m.start() > pos:
                self._parts.append(("lit", text[pos:m.start()]))
            name = m.group(1).strip()
            if (nm := _NOW.match(name)) is not None:
                sign, num = nm.groups()
                offset = int(num) if num else 0
                self._parts.append(("now", -offset if sign == "-" else offset))
            elif (fm := _FIELD.match(name)) is not None:
                self._parts.append(("field", int(fm.group(1))))
            elif name in _BUILTINS:
                self._parts.append(("ctx", name))
            elif name in var_names:
                self._parts.append(("var", name))
            else:
                raise ScenarioError(f"{where}: unknown placeholder ${{{name}}}")
            pos = m.end()
        if pos < len(text):
            self._parts.append(("lit", text[pos:]))

    def render(self, ctx: Context, variables: dict[str, str]) -> str:
        out = []
        for kind, val in self._parts:
            if kind == "lit":
                out.append(val)
            elif kind == "now":
                out.append(str(int(time.time()) + val))
            elif kind == "field":
                out.append(ctx.fields[val] if val < len(ctx.fields) else "")
            elif kind == "ctx":
                out.append(str(getattr(ctx, val)))
            else:
                out.append(variables.get(val, ""))
        return "".join(out)


@dataclass
class Action:
    kind: str  # send, raw, close, refuse, set
    after_ms: int = 0
    text: Template | None = None
    raw: bytes = b""
    chunks: list[int] | None = None
    gap_ms: int = 20
    refuse_ms: int = 0
    drop: bool = False
    assign: dict[str, Template] = field(default_factory=dict)


@dataclass
class Rule:
    code: str
    match: dict[int, str]
    match_re: dict[int, re.Pattern]
    times: int | None
    connection: int | None
    then: list[Action]
    used: int = 0

    def matches(self, code: str, fields: list[str], connection: int) -> bool:
        if code != self.code:
            return False
        if self.times is not None and self.used >= self.times:
            return False
        if self.connection is not None and connection != self.connection:
            return False
        for i, want in self.match.items():
            if i >= len(fields) or fields[i] != want:
                return False
        for i, pat in self.match_re.items():
            if i >= len(fields) or pat.fullmatch(fields[i]) is None:
                return False
        return True


@dataclass
class ConnectHook:
    connection: int | None
    then: list[Action]


@dataclass
class UcConfig:
    ucid: str = ""
    by_sid: dict[str, str] = field(default_factory=dict)
    status: int = 200
    body: str | None = None


@dataclass
class WebRule:
    """An answer of the web side that takes precedence over the built-in ones."""

    path: str | None
    path_re: re.Pattern | None
    status: int
    body: bytes
    content_type: str
    times: int | None
    used: int = 0
    # Milliseconds the answer is held back (the other requests are answered meanwhile).
    delay_ms: int = 0
    # True for a rule that only delays: the answer is the one the web side gives without rules.
    passthrough: bool = False

    def matches(self, path: str) -> bool:
        if self.times is not None and self.used >= self.times:
            return False
        if self.path is not None:
            return path == self.path
        return self.path_re.fullmatch(path) is not None


@dataclass
class Scenario:
    description: str = ""
    variables: dict[str, str] = field(default_factory=dict)
    startup: list[Action] = field(default_factory=list)
    on_connect: list[ConnectHook] = field(default_factory=list)
    rules: list[Rule] = field(default_factory=list)
    unmatched: list[Action] = field(default_factory=list)
    uc: UcConfig = field(default_factory=UcConfig)
    servers: list[dict] | None = None
    tables: dict[str, Any] = field(default_factory=dict)
    dirty_words: list[str] | None = None
    secret_fields: dict[str, list[int]] = field(default_factory=lambda: dict(DEFAULT_SECRET_FIELDS))
    web: list[WebRule] = field(default_factory=list)

    def find_web_rule(self, path: str) -> WebRule | None:
        for rule in self.web:
            if rule.matches(path):
                return rule
        return None

    def find_rule(self, code: str, fields: list[str], connection: int) -> Rule | None:
        for rule in self.rules:
            if rule.matches(code, fields, connection):
                return rule
        return None

    def connect_actions(self, connection: int) -> list[Action]:
        out: list[Action] = []
        for hook in self.on_connect:
            if hook.connection is None or hook.connection == connection:
                out.extend(hook.then)
        return out

    def mask(self, code: str, fields: list[str]) -> list[str]:
        """The fields with the secret ones replaced by "***" (an empty one stays empty)."""
        hidden = self.secret_fields.get(code)
        if not hidden:
            return list(fields)
        return [("***" if f else "") if i in hidden else f for i, f in enumerate(fields)]


# ---------------------------------------------------------------------------------------
# Loading


def _check_keys(obj: dict, allowed: set[str], where: str) -> None:
    extra = set(obj) - allowed
    if extra:
        raise ScenarioError(f"{where}: unknown key(s) {sorted(extra)}; allowed: {sorted(allowed)}")


def _int(value, where: str, minimum: int = 0) -> int:
    if isinstance(value, bool) or not isinstance(value, int) or value < minimum:
        raise ScenarioError(f"{where}: expected a whole number of at least {minimum}")
    return value


def _code(value, where: str) -> str:
    if isinstance(value, bool) or not isinstance(value, (int, str)) or not str(value).isdigit():
        raise ScenarioError(f"{where}: expected a decimal server code")
    return str(value)


def _data_text(value, where: str, depth: int = 0) -> str:
    """One data field: a text, a number, or a list joined by the next separator level."""
    seps = "`^~"
    if isinstance(value, bool):
        raise ScenarioError(f"{where}: a data field cannot be true or false")
    if isinstance(value, (int, float)):
        return str(value)
    if isinstance(value, str):
        return value
    if isinstance(value, list):
        if depth >= len(seps):
            raise ScenarioError(f"{where}: lists nest at most {len(seps)} deep")
        return seps[depth].join(_data_text(v, f"{where}[{i}]", depth + 1) for i, v in enumerate(value))
    raise ScenarioError(f"{where}: a data field is a text, a number or a list")


def _message_source(entry, where: str) -> str:
    if isinstance(entry, str):
        return entry
    if not isinstance(entry, dict):
        raise ScenarioError(f"{where}: a message is a text or {{code, result, data}}")
    _check_keys(entry, {"code", "result", "data"}, where)
    if "code" not in entry:
        raise ScenarioError(f"{where}: a message needs a code")
    parts = [_code(entry["code"], f"{where}.code")]
    if "result" in entry:
        parts.append(_data_text(entry["result"], f"{where}.result"))
    data = entry.get("data", [])
    if not isinstance(data, list):
        raise ScenarioError(f"{where}.data: expected a list")
    if data and "result" not in entry:
        raise ScenarioError(f"{where}: data without a result")
    parts.extend(_data_text(d, f"{where}.data[{i}]", 0) for i, d in enumerate(data))
    return "|".join(parts)


_ACTION_KEYS = {"comment", "send", "raw", "rawHex", "close", "refuse", "drop", "set", "after", "chunks", "gapMs"}


def _action(entry, where: str, var_names: set[str], allow_conn: bool) -> Action:
    if not isinstance(entry, dict):
        raise ScenarioError(f"{where}: an action is an object")
    _check_keys(entry, _ACTION_KEYS, where)
    kinds = [k for k in ("send", "raw", "rawHex", "close", "refuse", "set") if k in entry]
    if len(kinds) != 1:
        raise ScenarioError(f"{where}: an action has exactly one of send, raw, rawHex, close, refuse, set")
    kind = kinds[0]
    act = Action(kind="raw" if kind == "rawHex" else kind)
    act.after_ms = _int(entry.get("after", 0), f"{where}.after")
    if kind in ("send", "raw", "rawHex", "close") and not allow_conn:
        raise ScenarioError(f"{where}: '{kind}' needs a connection; at start-up only refuse and set run")
    if kind == "send":
        act.text = Template(_message_source(entry["send"], f"{where}.send"), f"{where}.send", var_names)
        # A fixed text can be checked for size now; one with placeholders is checked when sent.
        if "${" not in act.text.source and len(act.text.source.encode("utf-8")) > MAX_SERVER_TEXT_BYTES:
            raise ScenarioError(f"{where}.send: longer than {MAX_SERVER_TEXT_BYTES} bytes")
    elif kind == "raw":
        if not isinstance(entry["raw"], str):
            raise ScenarioError(f"{where}.raw: expected a text (sent as UTF-8, unframed)")
        act.raw = entry["raw"].encode("utf-8")
    elif kind == "rawHex":
        try:
            act.raw = bytes.fromhex(entry["rawHex"])
        except (TypeError, ValueError):
            raise ScenarioError(f"{where}.rawHex: expected hexadecimal digits") from None
    elif kind == "close":
        if entry["close"] is not True:
            raise ScenarioError(f"{where}.close: expected true")
    elif kind == "refuse":
        act.refuse_ms = _int(entry["refuse"], f"{where}.refuse", 1)
        drop = entry.get("drop", False)
        if not isinstance(drop, bool):
            raise ScenarioError(f"{where}.drop: expected true or false")
        act.drop = drop
    elif kind == "set":
        if not isinstance(entry["set"], dict) or not entry["set"]:
            raise ScenarioError(f"{where}.set: expected an object of variable names to texts")
        for name, val in entry["set"].items():
            if not _VAR_NAME.match(name) or name in _BUILTINS or _NOW.match(name) or _FIELD.match(name):
                raise ScenarioError(f"{where}.set: bad variable name {name!r}")
            act.assign[name] = Template(val, f"{where}.set.{name}", var_names)
    if "drop" in entry and kind != "refuse":
        raise ScenarioError(f"{where}: drop belongs to refuse")
    if "chunks" in entry or "gapMs" in entry:
        if kind not in ("send", "raw"):
            raise ScenarioError(f"{where}: chunks and gapMs belong to send, raw and rawHex")
        chunks = entry.get("chunks")
        if chunks is not None:
            if not isinstance(chunks, list) or not chunks:
                raise ScenarioError(f"{where}.chunks: expected a list of byte counts")
            act.chunks = [_int(c, f"{where}.chunks[{i}]", 1) for i, c in enumerate(chunks)]
        act.gap_ms = _int(entry.get("gapMs", 20), f"{where}.gapMs")
    return act


def _actions(entry, where: str, var_names: set[str], allow_conn: bool = True) -> list[Action]:
    if isinstance(entry, dict):
        entry = [entry]
    if not isinstance(entry, list):
        raise ScenarioError(f"{where}: expected a list of actions")
    return [_action(a, f"{where}[{i}]", var_names, allow_conn) for i, a in enumerate(entry)]


def _index_map(entry, where: str) -> dict[int, str]:
    if not isinstance(entry, dict):
        raise ScenarioError(f"{where}: expected an object of field index to text")
    out = {}
    for k, v in entry.items():
        if not str(k).isdigit():
            raise ScenarioError(f"{where}: field index {k!r} is not a number (0 is the first field after the code)")
        if not isinstance(v, str):
            raise ScenarioError(f"{where}.{k}: expected a text")
        out[int(k)] = v
    return out


def _collect_set_names(obj) -> set[str]:
    """Every variable name that some set action assigns, wherever it stands."""
    names: set[str] = set()
    if isinstance(obj, dict):
        if isinstance(obj.get("set"), dict):
            names.update(k for k in obj["set"] if isinstance(k, str))
        for v in obj.values():
            names |= _collect_set_names(v)
    elif isinstance(obj, list):
        for v in obj:
            names |= _collect_set_names(v)
    return names


_TOP_KEYS = {"comment", "description", "vars", "startup", "onConnect", "rules", "unmatched", "uc", "servers",
             "tables", "dirtyWords", "secretFields", "web"}


def _web_rule(entry, where: str) -> WebRule:
    if not isinstance(entry, dict):
        raise ScenarioError(f"{where}: expected an object")
    _check_keys(entry, {"comment", "path", "pathRe", "status", "body", "json", "times", "delayMs"}, where)
    if ("path" in entry) == ("pathRe" in entry):
        raise ScenarioError(f"{where}: a web rule has exactly one of path and pathRe")
    if "body" in entry and "json" in entry:
        raise ScenarioError(f"{where}: a web rule has at most one of body and json")
    path_re = None
    if "pathRe" in entry:
        try:
            path_re = re.compile(entry["pathRe"])
        except (TypeError, re.error) as e:
            raise ScenarioError(f"{where}.pathRe: {e}") from None
    elif not isinstance(entry["path"], str) or not entry["path"].startswith("/"):
        raise ScenarioError(f"{where}.path: expected a path beginning with /")
    if "json" in entry:
        body, ctype = json.dumps(entry["json"], ensure_ascii=False).encode("utf-8"), "application/json; charset=utf-8"
    else:
        text = entry.get("body", "")
        if not isinstance(text, str):
            raise ScenarioError(f"{where}.body: expected a text")
        body, ctype = text.encode("utf-8"), "text/plain; charset=utf-8"
    times = entry.get("times")
    # A rule with a delay and no answer of its own only holds the usual answer back.
    passthrough = "delayMs" in entry and not ({"status", "body", "json"} & entry.keys())
    return WebRule(path=entry.get("path"), path_re=path_re, status=_int(entry.get("status", 200), f"{where}.status", 100),
                   body=body, content_type=ctype, times=None if times is None else _int(times, f"{where}.times", 1),
                   delay_ms=_int(entry.get("delayMs", 0), f"{where}.delayMs"), passthrough=passthrough)


def parse_scenario(data, where: str = "scenario") -> Scenario:
    if not isinstance(data, dict):
        raise ScenarioError(f"{where}: expected a JSON object")
    _check_keys(data, _TOP_KEYS, where)
    sc = Scenario()
    sc.description = data.get("description", "")
    if not isinstance(sc.description, str):
        raise ScenarioError(f"{where}.description: expected a text")

    variables = data.get("vars", {})
    if not isinstance(variables, dict) or not all(isinstance(v, str) for v in variables.values()):
        raise ScenarioError(f"{where}.vars: expected an object of names to texts")
    for name in variables:
        if not _VAR_NAME.match(name) or name in _BUILTINS or _NOW.match(name) or _FIELD.match(name):
            raise ScenarioError(f"{where}.vars: bad variable name {name!r}")
    sc.variables = dict(variables)
    var_names = set(variables) | _collect_set_names(data)

    sc.startup = _actions(data.get("startup", []), f"{where}.startup", var_names, allow_conn=False)

    hooks = data.get("onConnect", [])
    if not isinstance(hooks, list):
        raise ScenarioError(f"{where}.onConnect: expected a list")
    for i, h in enumerate(hooks):
        w = f"{where}.onConnect[{i}]"
        if not isinstance(h, dict):
            raise ScenarioError(f"{w}: expected an object")
        if "then" in h or "connection" in h:
            _check_keys(h, {"comment", "connection", "then"}, w)
            conn = h.get("connection")
            sc.on_connect.append(ConnectHook(
                connection=None if conn is None else _int(conn, f"{w}.connection", 1),
                then=_actions(h.get("then", []), f"{w}.then", var_names)))
        else:
            sc.on_connect.append(ConnectHook(connection=None, then=_actions(h, w, var_names)))

    rules = data.get("rules", [])
    if not isinstance(rules, list):
        raise ScenarioError(f"{where}.rules: expected a list")
    for i, r in enumerate(rules):
        w = f"{where}.rules[{i}]"
        if not isinstance(r, dict):
            raise ScenarioError(f"{w}: expected an object")
        _check_keys(r, {"code", "match", "matchRe", "times", "connection", "then", "comment"}, w)
        if "code" not in r:
            raise ScenarioError(f"{w}: a rule needs the request code it answers")
        match_re = {}
        for k, v in _index_map(r.get("matchRe", {}), f"{w}.matchRe").items():
            try:
                match_re[k] = re.compile(v)
            except re.error as e:
                raise ScenarioError(f"{w}.matchRe.{k}: {e}") from None
        times = r.get("times")
        conn = r.get("connection")
        sc.rules.append(Rule(
            code=_code(r["code"], f"{w}.code"),
            match=_index_map(r.get("match", {}), f"{w}.match"),
            match_re=match_re,
            times=None if times is None else _int(times, f"{w}.times", 1),
            connection=None if conn is None else _int(conn, f"{w}.connection", 1),
            then=_actions(r.get("then", []), f"{w}.then", var_names)))

    sc.unmatched = _actions(data.get("unmatched", []), f"{where}.unmatched", var_names)

    uc = data.get("uc", {})
    if not isinstance(uc, dict):
        raise ScenarioError(f"{where}.uc: expected an object")
    _check_keys(uc, {"ucid", "bySid", "status", "body"}, f"{where}.uc")
    sc.uc.ucid = uc.get("ucid", "")
    sc.uc.by_sid = uc.get("bySid", {})
    sc.uc.status = _int(uc.get("status", 200), f"{where}.uc.status", 100)
    sc.uc.body = uc.get("body")
    if not isinstance(sc.uc.ucid, str) or not isinstance(sc.uc.by_sid, dict) \
            or not all(isinstance(v, str) for v in sc.uc.by_sid.values()) \
            or (sc.uc.body is not None and not isinstance(sc.uc.body, str)):
        raise ScenarioError(f"{where}.uc: ucid and bySid values and body are texts")

    servers = data.get("servers")
    if servers is not None:
        if not isinstance(servers, list) or not all(isinstance(s, dict) for s in servers):
            raise ScenarioError(f"{where}.servers: expected a list of server rows")
        sc.servers = servers

    tables = data.get("tables", {})
    if not isinstance(tables, dict):
        raise ScenarioError(f"{where}.tables: expected an object of file name to table")
    for name in tables:
        if not TABLE_NAME.match(name):
            raise ScenarioError(f"{where}.tables: bad table file name {name!r}")
    sc.tables = tables

    words = data.get("dirtyWords")
    if words is not None:
        if not isinstance(words, list) or not all(isinstance(w, str) for w in words):
            raise ScenarioError(f"{where}.dirtyWords: expected a list of texts")
        sc.dirty_words = words

    web = data.get("web", [])
    if not isinstance(web, list):
        raise ScenarioError(f"{where}.web: expected a list of web rules")
    sc.web = [_web_rule(w, f"{where}.web[{i}]") for i, w in enumerate(web)]

    secrets = data.get("secretFields")
    if secrets is not None:
        if not isinstance(secrets, dict):
            raise ScenarioError(f"{where}.secretFields: expected an object of code to field indexes")
        sc.secret_fields = {}
        for code, idx in secrets.items():
            if not isinstance(idx, list):
                raise ScenarioError(f"{where}.secretFields.{code}: expected a list of field indexes")
            sc.secret_fields[_code(code, f"{where}.secretFields")] = [
                _int(i, f"{where}.secretFields.{code}[{n}]") for n, i in enumerate(idx)]
    return sc


TABLE_NAME = re.compile(r"^[A-Za-z0-9_][A-Za-z0-9_.\-]*\.json$")


def load_scenario(path: str) -> Scenario:
    try:
        with open(path, encoding="utf-8-sig") as f:
            data = json.load(f)
    except json.JSONDecodeError as e:
        raise ScenarioError(f"{path}: not valid JSON: {e}") from None
    return parse_scenario(data, where=path)


def parse_actions(entry, var_names: set[str]) -> list[Action]:
    """Actions posted to the control endpoint, checked like a scenario's."""
    return _actions(entry, "actions", var_names | _collect_set_names(entry))
