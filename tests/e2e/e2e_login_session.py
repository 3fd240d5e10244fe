#!/usr/bin/env python3
# ctest: e2e_login_session_elsewhere --case elsewhere
# ctest: e2e_login_session_another --case another
# ctest: e2e_login_session_refused --case refused
# ctest: e2e_login_session_ucfail --case ucfail
# ctest: e2e_login_session_cancelled --case cancelled
# ctest: e2e_login_session_clock --case clock
"""The login and the account against the stand-in server, beyond the first exchange: a login elsewhere and the
way back in, a server that refuses connections for a while, uc logins that do not get through, and the server
clock under the peace shield.

    python3 tests/e2e/e2e_login_session.py --zclient build/zclient --case elsewhere --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips (the login screen is not built yet).
"""

from __future__ import annotations

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (HarnessError, Zclient, account, login_rule, run_cases, start_client,  # noqa: E402
                     start_server, visible_nodes)
from e2e_login import UCID, check_login_request, reach_login_screen  # noqa: E402

ENDPOINT = "/php_uc/test.php"
# What the client says when the uc login does not get through (the start of each toast).
CANCELLED = "平台登录未完成"
WEB_FAILED = "无法获取账号信息"
LOGIN_AT_OTHER = "当前账号在别处登录了"


def nickname(client: Zclient) -> str | None:
    return client.text("userInfo/nickname")


def endpoint_asks(server) -> list[dict]:
    return [e for e in server.events("http") if e["path"] == ENDPOINT]


def toast_shown(client: Zclient, text: str) -> list:
    return visible_nodes(client.tree(), text_contains=text)


def assert_secret_kept(client: Zclient, sid: str):
    """The platform session id travels to the web endpoint only: it is on no screen and in no output."""
    assert sid not in client.stderr(), "the session id reached the client's error output"
    assert sid not in client.command("tree"), "the session id is shown on the screen"


def cpu_seconds(pid: int) -> float:
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime, fields 14 and 15 of the whole line (12 and 13 after the command name).
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def case_elsewhere(args) -> None:
    """The player chooses the first server; a login elsewhere returns to the login screen with the alert; an
    activation logs in again by itself (with the uc user id already known), and so does the first-play button
    after a second one, on the server chosen at first."""
    scenario = {"description": "The account logs in elsewhere twice; only the first server listens.",
                "uc": {"ucid": UCID}, "rules": [login_rule()],
                # The screen opens on the last server, whose port refuses: only the chosen first one gets in.
                "servers": [{"id": 1, "name": "听风一区"}, {"id": 2, "name": "踏雪二区", "port": 1}]}
    with start_server(args, scenario) as server, start_client(args, server) as client:
        sid = client.settings["sdkSessionId"]
        reach_login_screen(client)
        assert client.text("serverName") == "踏雪二区", client.text("serverName")
        client.tap("leftBtn")
        assert client.text("serverName") == "听风一区", client.text("serverName")
        client.tap("btnFirstPlay")
        first = check_login_request(server, client, sid)
        client.until(lambda: nickname(client) == "逍遥子", "the account in the info bar")
        assert not client.shown("btnFirstPlay")

        server.push("2002|0")
        client.until(lambda: client.shown("btnFirstPlay"), "the login screen after the login elsewhere")
        assert toast_shown(client, LOGIN_AT_OTHER), "no alert about the login elsewhere"
        server.wait_event(lambda: [e for e in server.events("disconnect") if e["connection"] == first["connection"]],
                          "the client closing its connection", pump=client)
        assert server.status()["connections"] == [], server.status()

        # Past the five seconds in which a second login answer would be dropped, the application comes back
        # to the front: it connects and sends the login by itself, without a new platform login.
        client.wait(5000)
        client.activate()
        again = server.wait_request(2018, since=first["seq"], pump=client)
        assert again["connection"] == first["connection"] + 1, again
        assert again["fields"] == [UCID, client.settings["defaultPwd"], "3"], again["fields"]
        assert len(endpoint_asks(server)) == 1, endpoint_asks(server)
        client.until(lambda: not client.shown("btnFirstPlay"), "the login screen hidden by the second login")

        # The second time the player presses first play: a new connection with the platform login.
        client.wait(5000)
        server.push("2002|0")
        client.until(lambda: client.shown("btnFirstPlay"), "the login screen after the second login elsewhere")
        client.tap("btnFirstPlay")
        third = check_login_request(server, client, sid, since=again["seq"])
        assert third["connection"] == again["connection"] + 1, third
        assert len(endpoint_asks(server)) == 2, endpoint_asks(server)
        client.until(lambda: not client.shown("btnFirstPlay"), "the login screen hidden by the third login")
        assert client.json_command("store").get("username") == "逍遥子"
        assert_secret_kept(client, sid)


def case_refused(args) -> None:
    """The server refuses connections for a while: the client waits between attempts (no busy loop) and gets
    in, with the platform login, once the server listens again."""
    scenario = {"description": "The game port is closed for a while.", "uc": {"ucid": UCID}, "rules": [login_rule()]}
    with start_server(args, scenario) as server, start_client(args, server) as client:
        sid = client.settings["sdkSessionId"]
        reach_login_screen(client)
        server.refuse(2500)
        client.tap("btnFirstPlay")

        # Nothing moves the client's clock now: a client that retried at once would spin on refused connects.
        before = cpu_seconds(client.proc.pid)
        time.sleep(1.5)
        spent = cpu_seconds(client.proc.pid) - before
        assert spent < 0.5, f"the client used {spent:.2f} s of processor time in 1.5 s while refused"
        assert server.status()["connectionsSeen"] == 0

        back_at = None
        deadline = time.monotonic() + 60
        while not server.requests(2018):
            if time.monotonic() > deadline:
                raise HarnessError("the client did not get in after the server came back")
            now = int(client.wait(250))
            if back_at is None and server.status()["listening"]:
                back_at = now
        got_in = int(client.wait(0))
        assert back_at is not None
        # The longest wait between attempts is 30 s of the client's clock.
        assert got_in - back_at <= 31000, (back_at, got_in)
        req = check_login_request(server, client, sid)
        assert req["connection"] == 1 and server.status()["connectionsSeen"] == 1, server.status()
        client.until(lambda: nickname(client) == "逍遥子", "the account in the info bar")


def case_ucfail(args) -> None:
    """The web endpoint fails once: a toast, no login request, and the first-play button works again."""
    scenario = {"description": "The uc endpoint fails on its first request.", "uc": {"ucid": UCID},
                "web": [{"path": ENDPOINT, "status": 500, "body": "down", "times": 1}], "rules": [login_rule()]}
    with start_server(args, scenario) as server, start_client(args, server) as client:
        sid = client.settings["sdkSessionId"]
        reach_login_screen(client)
        client.tap("btnFirstPlay")
        client.until(lambda: toast_shown(client, WEB_FAILED), "the toast of the failed web request")
        assert [e["status"] for e in endpoint_asks(server)] == [500]
        assert not server.requests(2018), "a login request went out without the uc user id"
        assert_secret_kept(client, sid)

        client.tap("btnFirstPlay")
        req = check_login_request(server, client, sid, since=endpoint_asks(server)[0]["seq"])
        assert req["connection"] == 2, req
        client.until(lambda: nickname(client) == "逍遥子", "the account in the info bar")


def case_cancelled(args) -> None:
    """A platform login that yields no session: a toast, nothing asked or sent, and the button works again."""
    scenario = {"description": "The platform login fails.", "uc": {"ucid": UCID}, "rules": [login_rule()]}
    with start_server(args, scenario) as server:
        with start_client(args, server, overrides={"sdkSessionId": ""}) as client:
            reach_login_screen(client)
            client.tap("btnFirstPlay")
            client.until(lambda: toast_shown(client, CANCELLED), "the toast of the failed platform login")
            assert not endpoint_asks(server) and not server.requests(2018)
            seen = server.status()["connectionsSeen"]
            client.tap("btnFirstPlay")
            client.until(lambda: server.status()["connectionsSeen"] == seen + 1, "a new connection")


def case_clock(args) -> None:
    """The server clock, an hour ahead of the client's, counts the peace shield: a shield that ends a minute
    after the server's now shows about a minute, not an hour and a minute."""
    scenario = {"description": "The server's clock is an hour ahead.", "uc": {"ucid": UCID},
                "rules": [{"code": 2018, "then": [{"send": {"code": 2020, "result": "0", "data": ["${now+3600}"]}},
                                                  {"send": account("逍遥子")}]}]}
    with start_server(args, scenario) as server, start_client(args, server) as client:
        reach_login_screen(client)
        client.tap("btnFirstPlay")
        client.until(lambda: nickname(client) == "逍遥子", "the account in the info bar")
        server.push({"code": 9004, "result": "0", "data": ["${now+3660}"]})

        def shield_seconds():
            text = client.text("noWarCd") or ""
            parts = text.split(":")
            if len(parts) != 3 or not all(p.isdigit() for p in parts):
                return None
            seconds = int(parts[0]) * 3600 + int(parts[1]) * 60 + int(parts[2])
            return seconds if seconds > 0 else None

        left = client.until(shield_seconds, "the shield's time on the home screen")
        # The client's clock moves only by its waits while the server's runs on: allow for the difference.
        assert 30 <= left <= 90, client.text("noWarCd")
        client.wait(3000)
        assert shield_seconds() == left - 3, (left, client.text("noWarCd"))


QUESTS = {"code": 2009, "result": "0", "data": ["1`1^1~1~40~3^2~1~0~4^3~1~0~5"]}


def case_another(args) -> None:
    """After a login elsewhere the player picks the other server and gets in as another account: nothing of the
    first account (its unread mail, its quest ladder) is shown to the second."""
    first_login = {**login_rule({"send": "1206|0|5"}, {"send": QUESTS}), "connection": 1}
    second_login = login_rule(nick="踏雪客")
    scenario = {"description": "Two accounts on two servers in one run; the first logs in elsewhere.",
                "uc": {"ucid": UCID}, "rules": [first_login, second_login],
                "servers": [{"id": 1, "name": "听风一区"}, {"id": 2, "name": "踏雪二区"}]}
    with start_server(args, scenario) as server, start_client(args, server) as client:
        reach_login_screen(client)
        client.tap("btnFirstPlay")
        client.until(lambda: nickname(client) == "逍遥子", "the first account in the info bar")
        client.until(lambda: client.shown("newMsgNumBg"), "the unread badge of the first account")
        assert client.text("newMsgNum") == "5", client.text("newMsgNum")
        client.tap("moduleMenu/btnQuest")
        client.until(lambda: visible_nodes(client.tree("ZQuestUi"), name="questName"), "the first account's tasks")

        server.push("2002|0")
        client.until(lambda: client.shown("btnFirstPlay"), "the login screen after the login elsewhere")
        client.wait(5000)
        client.tap("leftBtn")
        assert client.text("serverName") == "听风一区", client.text("serverName")
        client.tap("btnFirstPlay")
        client.until(lambda: nickname(client) == "踏雪客", "the second account in the info bar")
        assert not client.shown("newMsgNumBg"), "the first account's unread badge shows to the second"
        assert client.text("newMsgNum") == "", client.text("newMsgNum")
        client.tap("moduleMenu/btnQuest")
        client.until(lambda: client.shown("ZQuestUi"), "the task screen of the second account")
        names = [n.get("text") for n in visible_nodes(client.tree("ZQuestUi"), name="questName")]
        assert names == [], names


CASES = {"elsewhere": case_elsewhere, "another": case_another, "refused": case_refused, "ucfail": case_ucfail, "cancelled": case_cancelled,
         "clock": case_clock}


if __name__ == "__main__":
    sys.exit(run_cases(CASES, "session-"))
