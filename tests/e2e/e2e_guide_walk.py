#!/usr/bin/env python3
# ctest: e2e_guide --case main
# ctest: e2e_guide_plunder --case plunder
# ctest: e2e_guide_fragment --case fragment
"""The three beginner guides walked through their holes, as a new player would.

main: a new account chooses its first hero and its nickname; the server then starts the main guide, whose nine
steps lead from the quest button through two task draws to the troop, a hero seated on the empty seat, and back
to the quests, where the guide ends (2022 goes back to the server).
plunder: the item plunder guide's one step over a row's fight button, which ends it (2026).
fragment: the fragment guide's three steps, from a fragment box of the book-mix screen over the popup's
go-plunder button to a holder's fight button, which ends it (2027).

Each step is checked the same way: the step is up (its arrow where the guide puts it), the control the step
names lies under the hole (the hole's centre inside the control, the control's centre inside the hole), and a
tap at the control's centre goes through the hole to that control, never to the guide's mask or dialog.

    python3 tests/e2e/e2e_guide_walk.py --zclient build/zclient --workdir /tmp/e2e --case main

Exit status 0 passes, 1 fails. A picture of each step is written to <workdir>/guide-<case>/client/ (guide-main-1.png
and so on; the ones in docs/guide/ were taken so).
"""

from __future__ import annotations

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (SCENARIOS, Zclient, demo_scenario, end_of_splash, enter_home, first_play,  # noqa: E402
                     run_cases, start_client, start_server)
from e2e_plunder import row  # noqa: E402

# The new account of the stand-in: after the nickname its cards, quests and troop, then the guide's start.
NEW_ACCOUNT = os.path.join(SCENARIOS, "new_account.json")

# Where each step puts its arrow and its hole (centre, radius) for the game type of the local settings.
STEP = {
    "main-1": ((130, 730), (170, 921), 40),
    "main-2": ((482, 424), (527, 678), 100),
    "main-3": ((482, 424), (527, 678), 100),
    "main-4": ((420, 740), (466, 926), 40),
    "main-5": ((215, 0), (260, 190), 60),
    "main-6": ((205, 200), (250, 502), 150),
    "main-7": ((500, 110), (542, 312), 60),
    "main-8": ((130, 730), (170, 921), 40),
    "plunder-1": ((504, 258), (547, 462), 80),
    "fragment-1": ((277, 106), (321, 313), 80),
    "fragment-2": ((131, 575), (175, 805), 100),
    "fragment-3": ((504, 116), (547, 320), 80),
}

def arrow(client: Zclient):
    if not client.shown("ZbeginnerArrow"):
        return None
    a = client.tree("ZbeginnerArrow")
    return (a["x"], a["y"])


def through_hole(client: Zclient, step: str, path: str, control: str) -> str:
    """Waits for the step, checks that the control lies under its hole, pictures it and taps through."""
    arrow_at, (hx, hy), radius = STEP[step]
    client.until(lambda: arrow(client) == arrow_at, f"guide step {step} (its arrow at {arrow_at})")
    box = client.find(path)
    assert box and box["visible"], f"step {step}: {path} is not shown"
    assert box["x"] <= hx <= box["x"] + box["width"] and box["y"] <= hy <= box["y"] + box["height"], \
        f"step {step}: the hole's centre ({hx}, {hy}) lies outside {path} {box}"
    cx, cy = box["x"] + box["width"] / 2, box["y"] + box["height"] / 2
    assert math.hypot(cx - hx, cy - hy) < radius, f"step {step}: the centre of {path} {box} lies outside the hole"
    client.wait(300)
    client.shot(f"guide-{step}.png")
    hit = client.tap(path)
    names = hit.split("/")
    assert any(n == control or n.startswith(control) for n in names), \
        f"step {step}: the tap through the hole hit {hit}, not {control}"
    return hit


def run_main(args) -> None:
    with start_server(args, NEW_ACCOUNT) as server, start_client(args, server) as client:
        first_play(client)
        client.until(lambda: client.shown("ZloginHeroSelUi"), "the first-hero choice")
        client.tap("ZloginHeroSelUi/ZloginHeroSelConfirmBtn")
        client.type("ZNickSetUi/nick", "青衫客")
        client.tap("ZNickSetUi/btnOk")
        client.until(lambda: client.shown("ZHomeUi"), "the home screen of the new account")
        end_of_splash(client)

        # 1: the quest button; a tap beside the hole is the mask's and does nothing.
        client.until(lambda: arrow(client) == STEP["main-1"][0], "the first step")
        assert "guildMask" in client.tap("moduleMenu/btnHome").split("/"), "a tap outside the hole got through"
        through_hole(client, "main-1", "moduleMenu/btnQuest", "btnQuest")
        client.until(lambda: client.shown("ZQuestUi"), "the task screen")
        # 2 and 3: the second task's draw button; each successful draw brings the next step.
        for step in ("main-2", "main-3"):
            since = server.requests()[-1]["seq"]
            through_hole(client, step, "ZQuestUi/btnLuckyDraw[2]", "btnLuckyDraw")
            client.wait(2100)
            assert server.wait_request(2003, since=since, pump=client)["fields"] == ["1", "1", "1", "2"]
        # 4: the troop button opens the troop screen.
        through_hole(client, "main-4", "moduleMenu/btnTroop", "btnTroop")
        client.until(lambda: client.shown("ZTroopUi"), "the troop screen")
        assert not client.shown("ZProcessing"), "the busy overlay stayed over the troop screen"
        # 5: the empty seat's box; 6: the card face of that empty seat, which opens the hero chooser.
        through_hole(client, "main-5", "itemSelect/itemBox2", "itemBox2")
        through_hole(client, "main-6", "troopCardInfo", "newCardBg")
        client.until(lambda: client.shown("ZTroopSelectCardUi"), "the hero chooser")
        # 7: the free hero's seat button; the server seats it and the troop screen comes back.
        through_hole(client, "main-7", "troopSelScroll/heroUpBtn", "heroUpBtn")
        assert server.wait_request(4000, pump=client)["fields"] == ["2", "1002"]
        client.until(lambda: client.shown("ZTroopUi") and client.text("troopCardInfo/equipName") == "苏青岚",
                     "the troop screen with the seated hero")
        # 8: back to the quests; the same tap shows the last step and ends the guide.
        through_hole(client, "main-8", "moduleMenu/btnQuest", "btnQuest")
        client.until(lambda: not client.shown("guildMask"), "the end of the guide")
        assert server.wait_request(2022, pump=client)["fields"] == []
        assert client.shown("ZQuestUi") and not client.shown("ZbeginnerArrow")
        client.shot("guide-main-9.png")
        # The guide stays over: the quest button again shows nothing and tells the server nothing more.
        client.tap("moduleMenu/btnQuest")
        client.wait(500)
        assert not client.shown("guildMask") and len(server.requests(2022)) == 1, server.requests(2022)
        assert not server.events("error"), server.events("error")


def run_plunder(args) -> None:
    rules = [
        {"code": 5000, "then": [{"send": "5000|0|" + "|".join([row(31, "赤霄"), row(32, "青冥", 15),
                                                             row(33, "白虹", 9)])}]},
        {"code": 5007, "then": [{"send": "5007|0|" + row(41, "宿敌甲", 20)}]},
    ]
    with start_server(args, demo_scenario(rules=rules)) as server, start_client(args, server, assets=True) as client:
        enter_home(client)
        server.push("2026|0")
        client.wait(200)
        assert not client.shown("guildMask"), "the plunder guide showed before the plunder screen"
        client.tap("moduleMenu/btnReaveItem")
        client.until(lambda: client.find("ZRIOne[3]"), "the plunder list")
        assert not client.shown("ZProcessing"), "the busy overlay stayed over the plunder screen"
        through_hole(client, "plunder-1", "ZRIOne[1]/btnFight", "btnFight")
        client.until(lambda: client.shown("ZBattlePreviewUi"), "the fight preview")
        assert not client.shown("guildMask"), "the plunder guide stayed after its fight button"
        assert server.wait_request(2026, pump=client)["fields"] == []
        # Over: the plunder screen opened again shows no step and sends nothing more.
        client.tap("ZBattlePreviewUi/btnCancel")
        client.tap("moduleMenu/btnHome")
        client.tap("moduleMenu/btnReaveItem")
        client.until(lambda: client.find("ZRIOne[3]"), "the plunder list again")
        client.wait(500)
        assert not client.shown("guildMask") and len(server.requests(2026)) == 1, server.requests(2026)
        assert not server.events("error"), server.events("error")


def run_fragment(args) -> None:
    rules = [
        {"code": 5005, "then": [{"send": "5005|0|" + row(51, "持宝人") + "|" + row(52, "藏经阁")}]},
    ]
    with start_server(args, demo_scenario(rules=rules)) as server, start_client(args, server, assets=True) as client:
        enter_home(client)
        # Five of the six pages of the first book are owned; the fragment guide is on.
        server.push("6009|0|" + "|".join(f"{411 + i}`{6011 + i}" for i in range(5)))
        server.push("2010|0|42`0`0")
        server.push("2027|0")
        client.wait(200)
        client.tap("moduleMenu/btnBook")
        client.until(lambda: client.shown("ZItemMixUi"), "the book-mix screen")
        client.until(lambda: client.text("ZItemMixUi/itemName") == "风雷兵策", "the first book selected",
                     timeout=30)
        # 1: a fragment box opens the fragment's card popup.
        through_hole(client, "fragment-1", "materialBox2", "materialBox2")
        client.until(lambda: client.shown("ZCardUi/reaveMaterialBtn"), "the fragment with its plunder button")
        # 2: its go-plunder button opens the holders' list.
        through_hole(client, "fragment-2", "ZCardUi/reaveMaterialBtn", "reaveMaterialBtn")
        assert server.wait_request(5005, pump=client)["fields"] == ["412"]
        client.until(lambda: client.find("ZRMOne[2]"), "the holders")
        # 3: a holder's fight button opens the preview and ends the guide.
        through_hole(client, "fragment-3", "ZRMOne[1]/btnPk", "btnPk")
        client.until(lambda: client.shown("ZBattlePreviewUi"), "the fight preview")
        assert not client.shown("guildMask"), "the fragment guide stayed after its fight button"
        assert server.wait_request(2027, pump=client)["fields"] == []
        # Over: the holders' refresh, another trigger of the guide, shows no step and sends nothing more.
        client.tap("ZBattlePreviewUi/btnCancel")
        since = server.requests()[-1]["seq"]
        client.tap("ZReaveMaterialUi/btnRefresh")
        server.wait_request(5005, since=since, pump=client)
        client.wait(500)
        assert not client.shown("guildMask") and len(server.requests(2027)) == 1, server.requests(2027)
        assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"main": run_main, "plunder": run_plunder, "fragment": run_fragment}, folder_prefix="guide-"))
