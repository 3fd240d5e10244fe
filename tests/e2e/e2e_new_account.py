#!/usr/bin/env python3
# ctest: e2e_new_account
"""A new player from the first-play button to the home screen, against the stand-in's new-account scenario
(tools/standin/scenarios/new_account.json): the first-hero choice, a connection lost during it (the platform
login runs again and the choice comes back), a refused nickname, and the accepted one that opens the game.

    python3 tests/e2e/e2e_new_account.py --zclient build/zclient --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips (the login screen is not built yet). The pictures of the choice and of
the nickname dialog are written to <workdir>/new-account/client/hero-choice.png and nickname.png.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import SCENARIOS, Standin, Zclient, busy, run_cases, start_client, start_server, visible_nodes  # noqa: E402
from e2e_login import reach_login_screen  # noqa: E402

SCENARIO = os.path.join(SCENARIOS, "new_account.json")
UCID = "800123457"
OFFERED = ["101", "102", "103", "201", "202"]
REFUSED = "该昵称已被占用或非法"


def tile(hid: str) -> str:
    return f"ZloginHeroSelUi/heroTile{hid}"


def face_name(client: Zclient) -> str | None:
    return client.text("ZloginHeroSelUi/ZcardInfo/equipName")


def check_choice(client: Zclient, chosen: str):
    """The choice shows the five offered heroes on one row, the chosen one opaque, with its card, and no busy
    overlay in front of it."""
    assert client.shown("ZloginHeroSelUi"), "the first-hero choice is not shown"
    tiles = client.tree("heroTiles")["children"]
    assert [t["name"] for t in tiles] == [f"heroTile{h}" for h in OFFERED], tiles
    assert {t["y"] for t in tiles} == {65}, [t["y"] for t in tiles]
    assert [t["alpha"] for t in tiles] == [1 if t["name"] == f"heroTile{chosen}" else 0.5 for t in tiles], tiles
    assert not busy(client), "the busy overlay stayed over the choice"
    assert not client.shown("ZNickSetUi"), "the nickname dialog shows over the choice"


def nick_request(server: Standin, client: Zclient, since: int) -> dict:
    return server.wait_request(2019, since=since, pump=client)


def send_nick(client: Zclient, nick: str):
    client.type("ZNickSetUi/nick", nick)
    client.tap("ZNickSetUi/btnOk")


def run(args) -> None:
    with start_server(args, SCENARIO) as server:
        with start_client(args, server) as client:
            reach_login_screen(client)
            client.tap("btnFirstPlay")
            first = server.wait_request(2018, pump=client)
            assert first["fields"] == [UCID, client.settings["defaultPwd"], "3"], first["fields"]

            # The account has no character: the choice comes instead of the login result.
            client.until(lambda: client.shown("ZloginHeroSelUi"), "the first-hero choice")
            check_choice(client, "101")
            assert face_name(client) == "秦远山", face_name(client)
            client.tap(tile("102"))
            check_choice(client, "102")
            assert face_name(client) == "苏青岚", face_name(client)
            client.until(lambda: not client.shown("splash"), "the end of the splash")
            client.shot("hero-choice.png")

            # The connection is lost while the player chooses. Without a nickname no login has got through, so
            # when the connection stands again (at the latest once the nickname request fails to go out) the
            # platform login runs again and the server offers its heroes anew.
            server.close_connections()
            client.wait(300)
            if len(server.requests(2018)) == 1:
                client.tap("ZloginHeroSelUi/ZloginHeroSelConfirmBtn")
                assert client.shown("ZNickSetUi"), "confirming did not open the nickname dialog"
                send_nick(client, "青衫客")
            again = server.wait_request(2018, since=first["seq"], pump=client)
            assert again["connection"] == first["connection"] + 1, again
            assert again["fields"] == first["fields"], again["fields"]
            endpoint = [e for e in server.events("http") if e["path"] == "/php_uc/test.php"]
            assert len(endpoint) == 2, endpoint
            client.until(lambda: client.shown("ZloginHeroSelUi") and not busy(client), "the choice back")
            check_choice(client, "101")

            # The player chooses again; the first nickname is taken (the separators typed in it do not go out).
            client.tap(tile("103"))
            client.tap("ZloginHeroSelUi/ZloginHeroSelConfirmBtn")
            assert not client.shown("ZloginHeroSelUi"), "the choice stayed after confirming"
            assert client.shown("ZNickSetUi/nick") and client.text("ZNickSetUi/nick") == ""
            send_nick(client, "逍遥|子")
            refused = nick_request(server, client, again["seq"])
            assert refused["fields"] == [UCID, "逍遥子", "103", "3"], refused["fields"]
            client.until(lambda: visible_nodes(client.tree(), text_contains=REFUSED), "the refused-name toast")
            assert client.shown("ZNickSetUi"), "the nickname dialog did not come back"
            assert client.text("ZNickSetUi/nick") == "", "the refused name stayed in the input"
            assert not busy(client), "the busy overlay stayed after the refused name"
            client.type("ZNickSetUi/nick", "青衫客")
            client.shot("nickname.png")

            # Another name, with the same hero: accepted, and the game begins.
            client.tap("ZNickSetUi/btnOk")
            accepted = nick_request(server, client, refused["seq"])
            assert accepted["fields"] == [UCID, "青衫客", "103", "3"], accepted["fields"]
            client.until(lambda: client.shown("ZHomeUi"), "the home screen after the nickname")
            assert client.text("userInfo/nickname") == "青衫客", client.text("userInfo/nickname")
            assert client.text("userInfo/lv") == "1", client.text("userInfo/lv")
            for gone in ("ZloginHeroSelUi", "ZNickSetUi", "btnFirstPlay"):
                assert not client.shown(gone), f"{gone} still shows on the home screen"
            client.until(lambda: not busy(client), "the busy overlay gone on the home screen")
            assert client.json_command("store").get("username") == "青衫客"
            assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"new-account": run}, default="new-account"))
