#!/usr/bin/env python3
# ctest: e2e_home
"""After the login: the home screen in the main frame, the module menu's buttons, and a picture of it.

    python3 tests/e2e/e2e_home.py --zclient build/zclient --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips (the login screen's artwork is not there yet). The picture of the
home screen is written to <workdir>/home/client/home.png.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (run_cases, Zclient, busy, end_of_splash, enter_home, login_rule, require_artwork,  # noqa: E402
                     start_client, start_server, visible_nodes)

UCID = "800777001"
NOTICE = "公告：<font color='#FF9900'>神兵</font>现世，今晚八点开启夺宝！"
MENU = ["btnHome", "btnQuest", "btnBook", "btnReaveItem", "btnMall", "btnTroop"]


def node(tree, name):
    """The first node of this name in a tree answer (depth-first), or None."""
    if tree.get("name") == name:
        return tree
    for child in tree.get("children", []):
        found = node(child, name)
        if found:
            return found
    return None


def lit_buttons(client: Zclient) -> list[str]:
    """The menu buttons whose highlight shows."""
    menu = client.tree("moduleMenu")
    return [b for b in MENU if node(node(menu, b), "bg")["alpha"] > 0.5]


def root_order(client: Zclient) -> list[str]:
    """The names of the root container's children, bottom to top."""
    return [c.get("name") for c in client.tree("gameStage").get("children", [])]


def run(args) -> None:
    require_artwork("ZLoginUi.json", "the login screen's artwork")
    scenario = {
        "description": "An accepted login with a notice and the troop's seats; the home screen follows.",
        "uc": {"ucid": UCID},
        # The player's level 12 is above the level that fragment plunder asks for.
        "rules": [login_rule(
            {"send": {"code": 1500, "result": "0", "data": [NOTICE]}},
            # Five seats, three of them in use.
            {"send": {"code": 4003, "result": "0", "data": ["5`3", ""]}},
        )],
    }
    with start_server(args, scenario) as server:
        with start_client(args, server) as client:
            enter_home(client, splash=False)

            # The home screen stands in the frame: the game background, the screen, the frame and the screen's
            # front layer, each above the one before; the info bar and the notice bar show.
            assert client.shown("ZMainUi") and client.shown("moduleMenu"), "the frame is not shown"
            assert client.shown("userInfo") and client.shown("noticeBar"), "the info bar or notice bar is hidden"
            order = [n for n in root_order(client) if n in ("gameBgBm", "ZHomeUi", "ZMainUi", "frontUi")]
            assert order[-3:] == ["ZHomeUi", "ZMainUi", "frontUi"], order
            assert client.text("userInfo/nickname") == "逍遥子"
            client.until(lambda: client.text("ZHomeUi/heroNum") == "3/5", "the troop's seats on the home screen")
            client.until(lambda: "神兵" in (client.text("noticeText") or ""), "the notice in the notice bar")
            # At login no module button is lit yet: the highlight follows the menu's handlers only.
            assert lit_buttons(client) == [], lit_buttons(client)

            # Once the start-up splash has gone, the picture for the README (the marquee has run into the notice
            # by then).
            end_of_splash(client)
            client.shot("home.png")

            # Each menu button lights itself; the home button brings the home screen back, with the busy
            # overlay that the other (not yet built) modules leave up taken away.
            for button in MENU[1:] + ["btnHome"]:
                client.tap(f"moduleMenu/{button}")
                assert lit_buttons(client) == [button], (button, lit_buttons(client))
            assert client.shown("ZHomeUi"), "the home button did not bring the home screen back"
            assert not busy(client), "the busy overlay stayed"

            # The city war is only announced.
            client.tap("btnCityWar")
            alert = client.until(lambda: visible_nodes(client.tree(), text_contains="城池战即将开启"),
                                 "the city war notice")
            assert len(alert) == 1, alert

            # The requests of the frame's first show, in the order of the screen list; the message button with
            # no unread message tells the server nothing.
            codes = [r["code"] for r in server.requests() if r["code"] in ("2005", "5000", "5007", "9000")]
            assert codes == ["2005", "5000", "5007", "9000"], codes
            client.click("btnMsg")
            client.wait(200)
            assert not server.requests("1206"), server.requests("1206")
            assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"home": run}, default="home"))
