#!/usr/bin/env python3
# ctest: e2e_arena_arena --case arena
# ctest: e2e_arena_rankings --case rankings
# ctest: e2e_arena_bad --case bad
"""The arena and the rankings from the home screen. Case "arena": the home's arena button opens the ladder
with the own row among the others, a challenge is confirmed and won through the typed dialog, the statistics
popup shows the record, and an exchange is asked for. Case "rankings": the ranking button opens the boards on
the first tab, a second tab shows its board, and a row's troop button asks for that player's troop. Case "bad":
a ladder that comes without the own state, and boards of a rank type the table lacks, give a plain screen and
no busy overlay. Pictures are written to <workdir>/<case>/client/ (the ones in docs/ were taken so).

    python3 tests/e2e/e2e_arena.py --zclient build/zclient --case arena --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (busy, enter_home, login_rule, require_artwork, run_cases, start_client,  # noqa: E402
                     start_server, visible_nodes)

# The own place is 7; the ladder around it holds places 4, 5, 6, 8 and 9.
SELF_STATE = ["7", "3", "${now+125}", "25", "${now+590}", "1820"]
LADDER = [
    ["4", "500104", "3", "风云客", "30", "40", "900", "1300"],
    ["5", "500105", "1", "苏青岚", "28", "38", "800", "1200"],
    ["6", "500106", "2", "秦远山", "27", "36", "760", "1100"],
    ["8", "500108", "3", "凌霜", "20", "30", "500", "700"],
    ["9", "500109", "3", "石敢当", "19", "28", "450", "650"],
]
RECORD = ["46", "31", "27", "15", "3", "9", "4"]

BOARDS = [
    ["1", "您的等级排名：第15名"] + ["^".join(r) for r in (
        ("45", "风云客", "1", "45", "500104"), ("44", "苏青岚", "2", "44", "500105"),
        ("41", "秦远山", "3", "41", "500106"), ("40", "凌霜", "4", "40", "500108"))],
    ["2", "您的战力排名：第9名"] + ["^".join(r) for r in (
        ("30", "石敢当", "1", "9800", "500109"), ("45", "风云客", "2", "9200", "500104"))],
]


# The troop's attack and defence range, sent at every login.
TROOP_RANGE = {"send": {"code": 4002, "result": "0", "data": ["1650", "1200", "980", "700"]}}


def rows_in_order(client) -> list[str]:
    """The places of the ladder rows, top to bottom, "own" for the own row."""
    found = []
    for node in visible_nodes(client.tree("ZaltheticsUi")):
        if node.get("name") in ("ZaltheticEnemyOne", "ZaltheticSelfOne"):
            order = next(c for c in node["children"] if c.get("name") == "orderId")
            label = "own" if node["name"] == "ZaltheticSelfOne" else order["text"]
            found.append((node["y"], label))
    return [label for _, label in sorted(found)]


def run_arena(args) -> None:
    require_artwork("ZaltheticsUi.json", "the arena screen's artwork")
    scenario = {
        "description": "A player at place 7 of the arena challenges place 5, wins and takes an exchange.",
        "uc": {"ucid": "800777013"},
        "rules": [
            login_rule(TROOP_RANGE, {"send": {"code": 1904, "result": "0", "data": RECORD}}),
            {"code": 1900, "then": [
                {"send": {"code": 1900, "result": "0", "data": SELF_STATE}},
                {"send": {"code": 1901, "result": "0", "data": LADDER}},
            ]},
            # Won: the new place 5, the old place 7; the own state follows.
            {"code": 1903, "then": [
                {"send": {"code": 1903, "result": "0", "data": ["1", "5", "7"]}},
                {"send": {"code": 1900, "result": "0", "data": ["5", "2", "${now+125}", "40", "${now+590}", "1820"]}},
            ]},
            {"code": 1906, "match": {"0": "1"}, "then": [
                {"send": {"code": 1906, "result": "0", "data": ["1", "1820", "1720", "16", "3"]}}]},
            {"code": 1906, "then": [{"send": "1906|-18006"}]},
            {"code": 1107, "then": [{"send": {"code": 1107, "result": "0", "data": ["900`1300`600`800"]}}]},
        ],
    }
    with start_server(args, scenario) as server, start_client(args, server) as client:
        enter_home(client)
        client.tap("ZHomeUi/btnArena")
        assert server.wait_request("1900", pump=client)["fields"] == []
        client.until(lambda: client.shown("ZaltheticsUi"), "the arena screen")
        client.until(lambda: not busy(client), "the busy overlay gone")
        assert rows_in_order(client) == ["4", "5", "6", "own", "8", "9"], rows_in_order(client)
        assert client.text("ZaltheticsUi/nowOrderId") == "当前排名：7"
        assert client.text("ZaltheticsUi/nowAttakNum") == "剩余挑战次数：3"
        assert client.text("ZaltheticsUi/apDesc") == "1200~1650", client.text("ZaltheticsUi/apDesc")
        assert client.text("ZaltheticSelfOne/nickName") == "逍遥子"
        assert client.text("ZaltheticSelfOne/nameText") == "统计"
        assert client.text("nextAddAttackNum").endswith("秒"), client.text("nextAddAttackNum")
        # The own row stands third of the three in the window: places 5 and 6 above it.
        own = client.find("ZaltheticSelfOne")
        first = client.find("ZaltheticEnemyOne[2]")
        assert first["y"] == 320 and own["y"] == 320 + 2 * own["height"], (first, own)
        client.wait(500)
        client.shot("arena.png")

        # The own row opens the record the server sent at the login.
        client.tap("ZaltheticSelfOne/comBtn")
        client.until(lambda: client.shown("ZaltheticCountUi"), "the arena statistics")
        assert client.text("ZaltheticCountUi/attackWinRate") == "攻击胜率：67%"
        assert client.text("ZaltheticCountUi/orderRecord") == "最高排名记录：3名"
        client.shot("arena-stats.png")
        client.tap("ZaltheticCountUi/closeCenterBtn")
        client.until(lambda: not client.shown("ZaltheticCountUi"), "the statistics closed")

        # Place 5 offers a challenge: the typed dialog confirms it and the answer tells the win.
        client.tap("ZaltheticEnemyOne[2]/comBtn")
        client.until(lambda: client.shown("ZaltheticDialogUi"), "the challenge dialog")
        assert client.text("ZaltheticDialogUi/titleName") == "挑战对手"
        client.tap("ZaltheticDialogUi/leftBtn")
        attack = server.wait_request("1903", pump=client)
        assert attack["fields"] == ["500105", "5", "7"], attack
        client.until(lambda: client.text("ZaltheticDialogUi/titleName") == "挑战成功", "the challenge won")
        assert client.text("ZaltheticDialogUi/msg") == "您战胜了对手，您的排名从7上升到了5"
        client.until(lambda: client.text("ZaltheticsUi/nowOrderId") == "当前排名：5", "the new place")
        client.tap("ZaltheticDialogUi/rightBtn")

        # Place 4 only shows its troop, in the popup above the arena.
        since = server.requests()[-1]["seq"]
        client.click("ZaltheticEnemyOne[1]/comBtn")
        assert server.wait_request("1107", since=since, pump=client)["fields"] == ["500104"]
        client.until(lambda: client.shown("ZfriendTroopUi"), "the other player's troop")
        assert client.text("ZfriendTroopUi/apDesc") == "900~1300"
        assert client.shown("ZaltheticsUi"), "the arena left the stage under the troop"
        client.tap("ZfriendTroopUi/closeBtn")
        client.until(lambda: not client.shown("ZfriendTroopUi"), "the troop closed")

        # The exchange tab: prestige, its countdown, and an exchange taken.
        client.tap("ZaltheticsUi/altheticRewardBtn")
        client.wait(100)
        assert client.shown("ZaltheticsUi/nowPrestige") and not client.shown("ZaltheticsUi/nowOrderId")
        assert client.text("ZaltheticsUi/nowPrestige") == "当前声望：1820"
        assert client.text("ZaltheticsUi/onceRewardPrestige") == "每10分钟增加40声望。"
        assert client.shown("ZaltheticRewardOneUi"), "no exchange rows"
        client.tap("ZaltheticRewardOneUi[1]/comBtn")
        assert server.wait_request("1906", pump=client)["fields"] == ["1"]
        client.until(lambda: client.text("ZaltheticDialogUi/titleName") == "领取奖励", "the exchange answer")
        assert "恭喜你获得3个" in client.text("ZaltheticDialogUi/msg"), client.text("ZaltheticDialogUi/msg")
        client.tap("ZaltheticDialogUi/rightBtn")
        client.wait(100)

        # The countdown's end asks the server again, and back home the arena closes.
        client.tap("ZaltheticsUi/backBtn")
        client.until(lambda: client.shown("ZHomeUi") and not client.shown("ZaltheticsUi"), "back home")
        client.wait(130_000)
        assert server.requests("1902"), "no refresh at the end of the challenge countdown"
        assert not busy(client), "the busy overlay stayed"
        assert not server.events("error"), server.events("error")


def run_rankings(args) -> None:
    require_artwork("ZrankUi.json", "the ranking screen's artwork")
    scenario = {
        "description": "The boards of level and attack; a row's troop is asked for.",
        "uc": {"ucid": "800777014"},
        "rules": [
            login_rule(TROOP_RANGE),
            {"code": 2100, "then": [{"send": {"code": 2100, "result": "0", "data": BOARDS}}]},
            {"code": 1107, "then": [{"send": {"code": 1107, "result": "0", "data": [
                "900`1300`600`800", "101`2001`30`10`100`4`真`300`420`200`260`0`0`0`0"]}}]},
        ],
    }
    with start_server(args, scenario) as server, start_client(args, server) as client:
        enter_home(client)
        client.tap("ZHomeUi/rankBtn")
        assert server.wait_request("2100", pump=client)["fields"] == []
        client.until(lambda: client.shown("ZrankUi"), "the ranking screen")
        client.until(lambda: not busy(client), "the busy overlay gone")
        assert client.text("ZrankUi/rankSelfDesc") == "您的等级排名：第15名"
        assert client.text("ZrankOne/nickName") == "风云客"
        tabs = [n for n in visible_nodes(client.tree("ZrankUi")) if n.get("name") == "ZrankBtn"]
        assert len(tabs) == 3, tabs
        client.wait(500)
        client.shot("rankings.png")

        # The second tab: its own board.
        client.tap("ZrankBtn[2]/bg")
        client.until(lambda: client.text("ZrankUi/rankSelfDesc") == "您的战力排名：第9名", "the second board")
        assert client.text("ZrankOne/nickName") == "石敢当"
        assert client.text("ZrankOne/reward") == "9800"

        # A row's troop button asks for that player's troop; the answer shows it above the rankings.
        client.tap("ZrankOne/comBtn")
        assert server.wait_request("1107", pump=client)["fields"] == ["500109"]
        client.until(lambda: client.shown("ZfriendTroopUi"), "the other player's troop")
        assert client.text("ZfriendTroopUi/apDesc") == "900~1300"
        assert client.shown("ZrankUi"), "the rankings left the stage under the troop"
        client.wait(300)
        client.shot("rankings-troop.png")
        client.tap("ZfriendTroopUi/closeBtn")
        client.until(lambda: not client.shown("ZfriendTroopUi"), "the troop closed")

        # Opened again from home: the first tab again.
        client.tap("btnHome")
        client.until(lambda: client.shown("ZHomeUi"), "home")
        client.tap("ZHomeUi/rankBtn")
        client.until(lambda: client.shown("ZrankUi") and
                     client.text("ZrankUi/rankSelfDesc") == "您的等级排名：第15名", "the first tab again")
        assert len(server.requests("2100")) == 2
        assert not busy(client), "the busy overlay stayed"
        assert not server.events("error"), server.events("error")


def run_bad(args) -> None:
    require_artwork("ZrankUi.json", "the arena and ranking artwork")
    scenario = {
        "description": "Answers a careless server could send: a ladder without the own state, boards of an unknown "
                       "rank type, broken rows.",
        "uc": {"ucid": "800777015"},
        "rules": [
            login_rule(TROOP_RANGE),
            {"code": 1900, "then": [{"send": {"code": 1901, "result": "0", "data": [
                ["3", "500103", "1", "苏青岚"], "x`y`z", ""]}}]},
            {"code": 2100, "then": [{"send": {"code": 2100, "result": "0", "data": [
                ["9", "未知的榜", "1^某人^1^1^abc"], ""]}}]},
        ],
    }
    with start_server(args, scenario) as server, start_client(args, server) as client:
        enter_home(client)
        client.tap("ZHomeUi/btnArena")
        client.until(lambda: client.shown("ZaltheticsUi"), "the arena screen")
        client.until(lambda: not busy(client), "the busy overlay gone after the ladder")
        # Without an own state the own place reads 0: the own row leads the ladder, after a damaged row
        # that reads as place 0 too; an empty field is no row.
        rows = rows_in_order(client)
        assert rows == ["0", "own", "3"], rows
        assert client.text("ZaltheticsUi/nowOrderId") == "当前排名：0"

        client.tap("btnHome")
        client.until(lambda: client.shown("ZHomeUi"), "home")
        client.tap("ZHomeUi/rankBtn")
        client.until(lambda: client.shown("ZrankUi"), "the ranking screen")
        client.until(lambda: not busy(client), "the busy overlay gone after the boards")
        assert not client.shown("ZrankOne"), "a row of an unknown board is shown"
        client.tap("ZrankBtn[3]/bg")
        client.wait(100)
        assert not client.shown("ZrankOne")
        assert client.shown("ZrankUi")
        assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"arena": run_arena, "rankings": run_rankings, "bad": run_bad}))
