#!/usr/bin/env python3
# ctest: e2e_plunder_item --case item
# ctest: e2e_plunder_fragment --case fragment
"""Plunder and book mixing against the stand-in: an item plunder from the list tab to the result dialog and the
loot card, a nemesis beaten back, and a fragment plundered from the book-mix screen and a book mixed to its
collection. The client runs on an asset folder of its own: links to the shipped one, with plain placeholder item
pictures where the repository ships none. Pictures are written to <workdir>/<case>/client/ (the ones in docs/ were taken so).

    python3 tests/e2e/e2e_plunder.py --zclient build/zclient --case item --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import demo_scenario, enter_home, run_cases, start_client, start_server  # noqa: E402


def row(puid: int, nick: str, level: int = 12) -> str:
    return f"{puid}`{level}`{nick}`320`210`40`5`900`50`10`150"


TROOPS = ("5004|0|0`逍遥子`12`900`0`101^300^普^0^0`102^280^真^1^0|"
          "0`敌`11`700`0`201^260^普^0^1`202^240^普^0^0")


def item_case(args) -> None:
    rules = [
        {"code": 5000, "then": [{"send": "5000|0|" + "|".join([row(31, "赤霄"), row(32, "<b>青冥</b>", 15),
                                                             row(33, "白虹", 9)])}]},
        {"code": 5007, "then": [{"send": "5007|0|" + row(41, "宿敌甲", 20)}]},
        {"code": 5003, "then": [{"send": "5003|0|1|30|5|900|50"}, {"send": TROOPS, "after": 30},
                                {"send": "6000|0|11`5001`1`0`100|40`5`900`50", "after": 60}]},
    ]
    with start_server(args, demo_scenario(rules=rules)) as server, start_client(args, server, assets=True) as client:
        enter_home(client)
        client.tap("btnReaveItem")
        client.until(lambda: client.shown("ZReaveItemUi"), "the plunder screen")
        client.until(lambda: client.find("ZRIOne[3]"), "the three opponents")
        assert not client.shown("ZProcessing"), "the busy overlay stays up"
        assert "青冥" in client.text("ZRIOne[2]/nickname")
        assert client.text("ZReaveItemUi/searchTxt") == "输入全称查找玩家"
        client.shot("plunder.png")

        client.tap("ZRIOne[1]/btnFight")
        client.until(lambda: client.shown("ZBattlePreviewUi"), "the fight preview")
        client.wait(300)
        client.shot("fight-preview.png")
        client.tap("ZBattlePreviewUi/btnOk")
        fight = server.wait_request("5003", pump=client)
        assert fight["fields"] == ["31"], fight
        client.until(lambda: client.shown("ZCardUi"), "the loot card", timeout=60)
        client.shot("plunder-loot.png")
        client.wait(3000)
        client.tap("ZCardUi/closeRightDown")

        # A nemesis beaten back: the server sends the target, the plunder screen opens on the list tab.
        client.tap("btnHome")
        client.until(lambda: client.shown("ZHomeUi"), "the home screen")
        server.push("5008|0|" + row(41, "宿敌甲", 20))
        client.until(lambda: client.shown("ZReaveItemUi"), "the plunder screen of the beat back")
        client.until(lambda: client.text("ZRIOne/nickname") == "宿敌甲", "the nemesis on the list tab")
        assert not client.shown("ZProcessing")


def fragment_case(args) -> None:
    rules = [
        {"code": 5005, "then": [{"send": "5005|0|" + row(51, "持宝人") + "|" + row(52, "藏经阁")}]},
        {"code": 5006, "then": [{"send": "5006|0|1|20|0|300|0"}, {"send": TROOPS, "after": 30},
                                {"send": "6004|0|416`6016|20`0`300`0", "after": 60}]},
        {"code": 2011, "then": [{"send": "2011|0|41"}]},
        {"code": 2012, "then": [{"send": "2012|0|41`7041"}]},
    ]
    with start_server(args, demo_scenario(rules=rules)) as server, start_client(args, server, assets=True) as client:
        enter_home(client)
        # Five of the six pages of the first book are owned.
        server.push("6009|0|" + "|".join(f"{411 + i}`{6011 + i}" for i in range(5)))
        server.push("2010|0|42`0`0")
        client.wait(200)
        client.tap("btnBook")
        client.until(lambda: client.shown("ZItemMixUi"), "the book-mix screen")
        client.until(lambda: client.text("ZItemMixUi/itemName") == "风雷兵策", "the first book selected", timeout=30)
        client.until(lambda: client.text("materialBox6/materialNumText") == "0", "the missing page's count")
        assert not client.shown("ZProcessing")
        client.shot("book-mix.png")

        client.tap("materialBox6")
        client.until(lambda: client.shown("ZCardUi/reaveMaterialBtn"), "the fragment with its plunder button")
        client.tap("ZCardUi/reaveMaterialBtn")
        listed = server.wait_request("5005", pump=client)
        assert listed["fields"] == ["416"], listed
        client.until(lambda: client.find("ZRMOne[2]"), "the holders")
        assert client.text("ZReaveMaterialUi/materialName") == "风雷兵策残页6"
        client.shot("fragments.png")
        client.tap("ZRMOne[1]/btnPk")
        client.until(lambda: client.shown("ZBattlePreviewUi"), "the fight preview")
        client.tap("ZBattlePreviewUi/btnOk")
        fight = server.wait_request("5006", pump=client)
        assert fight["fields"] == ["416", "51"], fight
        client.until(lambda: client.shown("ZCardUi"), "the won page", timeout=60)
        client.wait(3000)
        client.tap("ZCardUi/closeRightDown")

        client.tap("ZReaveMaterialUi/btnBack")
        client.until(lambda: client.shown("ZItemMixUi"), "back on the book-mix screen")
        client.until(lambda: client.text("materialBox6/materialNumText") == "1", "the page counted")
        client.tap("mixMc/kbtn")
        server.wait_request("2011", pump=client)
        client.until(lambda: client.text("ZItemMixUi/getBookCd") == "60分0秒", "the mix countdown")
        client.wait(3601 * 1000)
        client.tap("getMc/kbtn")
        got = server.wait_request("2012", pump=client)
        assert got["fields"] == ["41"], got
        client.until(lambda: client.shown("ZCardUi"), "the new book in the card popup")


if __name__ == "__main__":
    sys.exit(run_cases({"item": item_case, "fragment": fragment_case}))
