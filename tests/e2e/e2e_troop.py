#!/usr/bin/env python3
# ctest: e2e_troop
"""Arranging the troop: a hero put on a seat, an item changed, and a fight's troops filling the comparison.

    python3 tests/e2e/e2e_troop.py --zclient build/zclient --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips. Pictures of the troop screen and of the hero chooser are written to
<workdir>/troop/client/troop.png and troop-chooser.png (the ones in docs/ were taken so).
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (Zclient, enter_home, login_rule, require_artwork, run_cases, start_client,  # noqa: E402
                     start_server)

UCID = "800777002"
# Two heroes (1001 seated, 1002 free) and two swords; the records of the hero table's 101 and 102.
HEROES = ["101`1001`5`20`100`1`普`100`150`80`120`1~1^2~0`",
          "102`1002`3`0`100`3`普`90`130`70`110``"]
SWORDS = ["11`2001`1`25`0`10", "12`2002`1`30`0`10"]
SEATS_BEFORE = "1^1001^0^0^0^0`2^0^0^0^0^0"
SEATS_HERO = "1^1001^0^0^0^0`2^1002^0^0^0^0"
SEATS_ITEM = "1^1001^0^0^0^0`2^1002^2002^0^0^0"
TROOPS = ["x`逍遥子`12`3400`y`101^950^普^连击^0`102^800^^1^0", "x`巴图`15`2100`y`201^700^真^铁壁^0"]


def troop(seats: str) -> list[dict]:
    return [{"send": {"code": 4003, "result": "0", "data": ["6`2", seats]}},
            {"send": {"code": 4002, "result": "0", "data": ["900", "600", "500", "300"]}}]


def seat_hero_on_screen(client: Zclient) -> str | None:
    return client.text("troopCardInfo/equipName")


def run(args) -> None:
    require_artwork("ZTroopUi.json", "the troop screen's artwork")
    scenario = {
        "description": "A troop of two seats, one hero on it; seating the free hero and equipping a sword.",
        "uc": {"ucid": UCID},
        "rules": [
            login_rule(
                {"send": {"code": 7001, "result": "0", "data": HEROES}},
                {"send": {"code": 6005, "result": "0", "data": SWORDS}},
                {"send": {"code": 4006, "result": "0", "data": ["主角达到<font color='#FF9900'>20级</font>解锁"]}},
                *troop(SEATS_BEFORE),
                # After the troop, the server presses the home button, which takes the seat strip home.
                {"send": {"code": 4005, "result": "0", "data": []}}),
            {"code": 4000, "then": [{"send": {"code": 4000, "result": "0", "data": []}}] + troop(SEATS_HERO)},
            {"code": 4001, "then": troop(SEATS_ITEM)},
        ],
    }
    with start_server(args, scenario) as server:
        with start_client(args, server, assets=True) as client:
            enter_home(client)
            # The strip stands on the home screen; its first selection picks seat 1 and stays there.
            client.until(lambda: client.find("ZHomeUi/itemSelect/itemBox1/itemPicture"), "seat 1's picture")
            assert client.shown("ZHomeUi"), "the first selection left the home screen"

            # The announcement board that the same press opened is closed first.
            client.until(lambda: client.shown("ZannouncementUi"), "the announcement board")
            client.tap("ZannouncementUi/closeBtn")
            client.tap("moduleMenu/btnTroop")
            client.until(lambda: client.shown("ZTroopUi"), "the troop screen")
            assert not client.shown("ZProcessing"), "the busy overlay stayed up"
            assert seat_hero_on_screen(client) == "秦远山", seat_hero_on_screen(client)
            assert client.text("troopHeroNum") == "2/6" and client.text("troopHeroAp") == "600~900"
            client.wait(300)
            client.shot("troop.png")

            # Seat 2 is empty: its hero card opens the hero chooser, which lists the free hero only.
            client.tap("itemSelect/itemBox2")
            client.tap("troopCardInfo/newCardBg1")
            client.until(lambda: client.shown("ZTroopSelectCardUi"), "the hero chooser")
            client.until(lambda: client.text("troopSelScroll/cardName") == "苏青岚", "the free hero's row")
            client.wait(300)
            client.shot("troop-chooser.png")
            client.tap("troopSelScroll/heroUpBtn")
            req = server.wait_request(4000, pump=client)
            assert req["fields"] == ["2", "1002"], req
            # The troop push selects seat 2 again, which brings the troop screen back with the new hero.
            client.until(lambda: client.shown("ZTroopUi") and seat_hero_on_screen(client) == "苏青岚",
                         "the troop screen with the new hero")

            # An empty weapon box opens the chooser for weapons; equipping one sends the change for seat 2.
            client.tap("troopCardInfo/btnWeapon")
            client.until(lambda: client.shown("ZTroopSelectCardUi"), "the weapon chooser")
            client.until(lambda: client.find("troopSelScroll/itemUpBtn"), "a weapon row")
            client.tap("troopSelScroll/itemUpBtn")
            req = server.wait_request(4001, pump=client)
            assert req["fields"][:2] == ["1", "2"] and req["fields"][2] in ("2001", "2002"), req
            client.until(lambda: client.shown("ZTroopUi"), "the troop screen after the item change")
            client.until(lambda: client.find("troopCardInfo/btnWeapon/equipPicture"), "the sword in its box")

            # A fight's troops fill the comparison without opening it; the screen stays as it was (the fight
            # test opens it from the result dialog).
            server.push({"code": 5004, "result": "0", "data": TROOPS})
            client.wait(500)
            assert not client.shown("ZTroopMatchUi"), "the comparison opened by itself"
            assert client.shown("ZTroopUi")
            assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"troop": run}, default="troop"))
