#!/usr/bin/env python3
# ctest: e2e_login_exchange --case exchange
# ctest: e2e_login_accepted --case accepted
"""The client against the stand-in server: the first-play button, the uc login and the first answers.

    python3 tests/e2e/e2e_login.py --zclient build/zclient --case exchange --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips (the login screen's artwork is not there yet).
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (ACCOUNT, CLOCK, Standin, Zclient, account, login_screen, require_artwork,  # noqa: E402
                     run_cases, start_client, start_server, visible_nodes)

UCID = "800777001"
# A notice whose Chinese text counts three bytes a character: if the client's reader counted
# characters instead, it would lose the frame that follows.
NOTICE = {"code": 1500, "result": "0", "data": ["公告：欢迎来到听风一区"]}


def reach_login_screen(client: Zclient):
    require_artwork("ZLoginUi.json", "the login screen's artwork")
    login_screen(client, "the first-play button on the login screen")


def check_login_request(server: Standin, client: Zclient, settings_sid: str, since: int = 0) -> dict:
    req = server.wait_request(2018, pump=client, since=since)
    # Well framed: four zero-padded digits counting the UTF-8 bytes of the text, nothing after.
    body = len(req["text"].encode("utf-8"))
    assert req["prefix"] == f"{body:04d}", req
    assert req["bytes"] == 4 + body, req
    assert req["fields"] == [UCID, client.settings["defaultPwd"], "3"], req["fields"]
    asked = [e for e in server.events("http") if e["path"] == "/php_uc/test.php" and e["seq"] > since]
    assert asked, "the client did not ask the web endpoint for the uc user id"
    assert asked[0]["query"] == {"sid": settings_sid, "game_type": "2", "uc_flag": "2"}, asked[0]
    assert asked[0]["seq"] < req["seq"], "the login request went out before the uc user id arrived"
    assert not server.events("error"), server.events("error")
    return req


def case_exchange(args) -> None:
    """A framed request out, framed answers in: the error answer shows its toast."""
    scenario = {
        "description": "The login is refused with a wrong password, after a notice in Chinese.",
        "uc": {"ucid": UCID},
        "rules": [{"code": 2018, "then": [
            CLOCK,
            {"send": NOTICE},
            # The answer comes in three pieces, so the reader has to join a frame over reads.
            {"send": {"code": 2018, "result": "-20012"}, "chunks": [3, 5], "gapMs": 30},
        ]}],
    }
    with start_server(args, scenario) as server, start_client(args, server) as client:
        reach_login_screen(client)
        client.tap("btnFirstPlay")
        check_login_request(server, client, client.settings["sdkSessionId"])
        toast = client.until(lambda: visible_nodes(client.tree(), text_contains="密码错误"),
                             "the toast of the refused login")
        assert len(toast) == 1, toast
        client.shot("exchange.png")
        # The first-play button stays greyed after a refused login: tapping it again opens nothing.
        seen = server.status()["connectionsSeen"]
        client.tap("btnFirstPlay")
        client.wait(500)
        assert server.status()["connectionsSeen"] == seen, "a greyed first-play button connected again"


def case_accepted(args) -> None:
    """An accepted login: the account reaches the info bar and the store, the first requests follow, and a
    second login answer within five seconds is dropped."""
    scenario = {
        "description": "The login is accepted; the account arrives after the server clock.",
        "uc": {"ucid": UCID},
        "rules": [{"code": 2018, "then": [
            CLOCK,
            {"send": NOTICE},
            {"send": account(ACCOUNT[9])},
        ]}],
    }
    with start_server(args, scenario) as server, start_client(args, server) as client:
        reach_login_screen(client)
        client.tap("btnFirstPlay")
        login = check_login_request(server, client, client.settings["sdkSessionId"])
        client.until(lambda: client.text("userInfo/nickname") == "逍遥子", "the nickname in the info bar")
        shown = {f: client.text(f"userInfo/{f}") for f in ("lv", "money", "cash")}
        assert shown == {"lv": "12", "money": "28000", "cash": "150"}, shown
        assert not client.shown("btnFirstPlay"), "the login screen stayed after the login result"
        assert client.json_command("store").get("username") == "逍遥子"
        # The information panel asks for the energy; the screens made by the frame's first show ask for
        # the plunder lists and the owned goods.
        for code in ("2005", "5000", "5007", "9000"):
            server.wait_request(code, since=login["seq"], pump=client)

        # The dispatcher drops a login answer that follows the accepted one by less than five seconds of
        # the client's clock, which moves only when told to.
        server.push(account("第二人"))
        client.wait(1000)
        assert client.text("userInfo/nickname") == "逍遥子", client.text("userInfo/nickname")
        client.wait(5000)
        server.push(account("第三人"))
        client.until(lambda: client.text("userInfo/nickname") == "第三人", "the later login answer")
        assert not server.events("error"), server.events("error")


CASES = {"exchange": case_exchange, "accepted": case_accepted}


if __name__ == "__main__":
    sys.exit(run_cases(CASES))
