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

import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import run_cases, REPO, Standin, Zclient, make_settings  # noqa: E402

DEMO = os.path.join(REPO, "tools", "standin", "scenarios", "demo.json")


def row(puid: int, nick: str, level: int = 12) -> str:
    return f"{puid}`{level}`{nick}`320`210`40`5`900`50`10`150"


TROOPS = ("5004|0|0`逍遥子`12`900`0`101^300^普^0^0`102^280^真^1^0|"
          "0`敌`11`700`0`201^260^普^0^1`202^240^普^0^0")


def png(w: int, h: int, rgb: tuple[int, int, int]) -> bytes:
    raw = b"".join(b"\0" + bytes(rgb) * w for _ in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def asset_root(workdir: str) -> str:
    """The shipped asset folder with placeholder item pictures beside it."""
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


def login(args, case: str, rules: list[dict]):
    with open(DEMO, encoding="utf-8") as f:
        scenario = json.load(f)
    scenario["rules"] = rules + scenario["rules"]
    base = os.path.join(args.workdir, case)
    args.server = server = Standin(scenario, os.path.join(base, "server"))
    workdir = os.path.join(base, "client")
    settings = make_settings(server, overrides={"dataFolder": os.path.join(workdir, "data"),
                                                "assetRoot": asset_root(workdir)})
    args.client = client = Zclient(args.zclient, settings, workdir)
    client.until(lambda: client.shown("btnFirstPlay"), "the login screen", timeout=90)
    client.tap("btnFirstPlay")
    client.until(lambda: client.shown("ZHomeUi"), "the home screen after the login")
    client.until(lambda: not client.shown("splash"), "the end of the splash")
    return server, client


def item_case(args) -> None:
    rules = [
        {"code": 5000, "then": [{"send": "5000|0|" + "|".join([row(31, "赤霄"), row(32, "<b>青冥</b>", 15),
                                                             row(33, "白虹", 9)])}]},
        {"code": 5007, "then": [{"send": "5007|0|" + row(41, "宿敌甲", 20)}]},
        {"code": 5003, "then": [{"send": "5003|0|1|30|5|900|50"}, {"send": TROOPS, "after": 30},
                                {"send": "6000|0|11`5001`1`0`100|40`5`900`50", "after": 60}]},
    ]
    server, client = login(args, "item", rules)
    with server, client:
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
    server, client = login(args, "fragment", rules)
    with server, client:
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
