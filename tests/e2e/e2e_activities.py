#!/usr/bin/env python3
# ctest: e2e_activities --case activities
"""Activities: from the home screen the activity button opens the activities screen; a claim is sent from its
tab; an exchange activity's hero offer opens the card picker, two cards are ticked and handed in; the gold
lucky-draw board is shuffled and drawn. A push of activities without rows leaves the screen empty and
working. Pictures of the activities screen, the offer picker and the lucky draw are written to
<workdir>/activities/client/ (the ones in docs/ were taken so).

    python3 tests/e2e/e2e_activities.py --zclient build/zclient --workdir /tmp/e2e

Exit status 0 passes, 1 fails.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import busy, enter_home, login_rule, run_cases, start_client, start_server, visible_nodes  # noqa: E402



def hero(hid: int, user_hid: int, level: int, stars: int) -> str:
    return f"{hid}`{user_hid}`{level}`40`100`{stars}`普`101`151`70`90``"


# Four 凌霜 cards (hid 201) to hand in, one 秦远山.
HEROES = [hero(201, 2001, 1, 2), hero(201, 2002, 3, 2), hero(201, 2003, 2, 2), hero(201, 2004, 1, 2),
          hero(101, 2005, 5, 1)]


def activity(aid, finished, cool, name, over, repeat, offers, rewards, type_id, mode) -> str:
    return "`".join([str(aid), str(finished), str(cool), name, over, str(repeat), *offers, rewards, str(type_id),
                     str(mode)])


ACTIVITIES = [
    # Claims of the recharge and level tabs.
    activity(11, 0, 0, "首充礼包", "活动截止：12月31日", 1, ["", "", ""], "1^4^0^0^0^500~2^1^4^16^0^2", 1, 1),
    activity(12, 1, 0, "累计充值", "已领取", 1, ["", "", ""], "1^3^0^0^0^100", 1, 1),
    activity(21, 0, 0, "冲级奖励·20级", "达到20级可领", 1, ["", "", ""], "1^1^4^17^0^3", 2, 1),
    # Exchanges: three heroes and silver for a good; a second with its cool time running.
    activity(31, 0, 0, "英雄献祭", "每日一次", 3, ["1^1^1^201^3", "2^4^0^0^5000", ""], "1^1^4^40^0^1", 3, 2),
    activity(32, 0, "${now+3600}", "神兵换购", "冷却中", 2, ["1^1^2^11^1", "", ""], "1^1^4^18^0^1", 3, 2),
]

# Gold board: gold, silver, a hero, an item, a good, a good.
BOARD = "1~3~0~100~0~4^2~4~0~5000~0~4^3~1~1~1~201~4^4~1~2~1~11~4^5~2~4~1~16~4^6~2~4~1~40~4"


def press(client, path: str) -> None:
    """Taps as a finger would and checks that the tap reached the object, not something covering it."""
    hit = client.tap(path)
    assert path in hit, f"a tap on {path} reached {hit!r}"


def run(args) -> None:
    scenario = {
        "description": "A player claims an activity, hands in two hero cards for an offer and draws the gold board.",
        "uc": {"ucid": "800777014"},
        "rules": [
            login_rule(
                {"send": {"code": 7001, "result": "0", "data": HEROES}},
                {"send": {"code": 2300, "result": "0", "data": ACTIVITIES}},
                {"send": {"code": 2400, "result": "0", "data": ["1", "50", BOARD]}},
                {"send": {"code": 2401, "result": "0", "data": ["0", "5000", BOARD]}},
            ),
            {"code": 2302, "then": [{"send": {"code": 2302, "result": "0"}}]},
            {"code": 2301, "then": [{"send": {"code": 2301, "result": "0", "data": ["31"]}}]},
            {"code": 2402, "then": [{"send": {"code": 2402, "result": "0", "data": ["5"]}}]},
            {"code": 2400, "then": [{"send": {"code": 2400, "result": "0", "data": ["0", "50", BOARD]}}]},
        ],
    }
    with start_server(args, scenario) as server:
        with start_client(args, server) as client:
            enter_home(client)

            # The activity button opens the first tab: two claims, the unfinished one first.
            client.tap("ZHomeUi/btnActivity")
            client.until(lambda: client.shown("ZActivityUi"), "the activities screen")
            assert client.text("activityList1/activityRow1/activityName") == "首充礼包"
            assert client.text("activityList1/activityRow2/activityName") == "累计充值"
            assert client.text("activityList1/activityRow1/rewardBox1/cardName") == "银币"
            assert client.text("activityList1/activityRow1/rewardBox2/cardName") == "大精力丹"
            assert client.tree("activityList1/activityRow2")["alpha"] == 0.5
            client.tap("activityList1/activityRow1/drawBtn")
            assert server.wait_request("2302", pump=client)["fields"] == ["11"]
            client.until(lambda: visible_nodes(client.tree(), text_contains="成功领取奖励"), "the claim's toast")

            # The exchange tab: the hero offer, the silver offer and the reward with its button.
            press(client, "activityTab3")
            client.until(lambda: client.shown("activityList3"), "the exchange tab")
            row = "activityList3/activityRow1"
            assert client.text(f"{row}/offerBox1/cardName") == "凌霜"
            assert client.text(f"{row}/offerBox1/numCondition") == "0/3"
            assert client.text(f"{row}/offerBox2/numCondition") == "28000/5000"
            assert client.shown(f"{row}/rewardBox1/switchBtn")
            assert client.text(f"{row}/rewardBox1/isRepeat") == "可以重复"
            assert client.shown("activityList3/activityRow2/rewardBox1/coolTime")
            assert not client.shown("activityList3/activityRow2/rewardBox1/switchBtn")
            client.until(lambda: not visible_nodes(client.tree(), text_contains="成功领取奖励"), "the toast's end",
                         step_ms=500)
            client.shot("activities.png")

            # The picker: four free 凌霜 cards, ticks stop at three.
            press(client, f"{row}/offerBox1/bg")
            client.until(lambda: client.shown("ZactivitySelUi"), "the offer picker")
            assert client.text("ZactivitySelUi/offerNum") == "祭品数量：0"
            for card in ("2001", "2002", "2003", "2004"):
                assert client.shown(f"activitySelOne{card}"), card
            assert not client.find("activitySelOne2005"), "another hero is listed"
            for card in ("2001", "2003"):
                press(client, f"activitySelOne{card}/trainHookFrame")
            assert client.text("ZactivitySelUi/offerNum") == "祭品数量：2"
            client.wait(300)
            client.shot("offer-picker.png")
            client.tap("ZactivitySelUi/confirmBtn")
            client.until(lambda: client.shown("ZActivityUi"), "the activities screen after the picker")
            assert client.text(f"{row}/offerBox1/numCondition") == "2/3"
            press(client, f"{row}/rewardBox1/switchBtn")
            switch = server.wait_request("2301", pump=client)
            assert switch["fields"] == ["31", "2001`2003", ""], switch

            # The gold board: shuffle, wait for the boxes to stop, draw under the third box.
            # The draw tabs lie beyond the strip's right edge: the strip is swiped first.
            client.command("drag activityTab3 -300 0")
            client.wait(500)
            press(client, "activityTab4")
            client.until(lambda: client.shown("ZHappyDrawUi"), "the gold draw board")
            assert client.text("ZHappyDrawUi/drawCostDesc") == "今天还有1次免费抽奖的机会。"
            client.tap("ZHappyDrawUi/shuffleBtn")
            client.wait(2000)
            assert client.text("ZHappyDrawUi/descTxt") == "点击任一卡牌即可获得物品。"
            client.tap("ZHappyDrawUi/box3/cover")
            client.tap("ZHappyDrawUi/box5/cover")
            draw = server.wait_request("2402", pump=client)
            assert draw["fields"] == [], draw
            client.until(lambda: client.shown("ZHappyDrawUi/updateCardsBtn"), "the new-board button")
            assert len(server.requests("2402")) == 1, "one shuffle sent more than one draw"
            assert not client.shown("ZHappyDrawUi/box3/cover")
            client.wait(300)
            client.shot("lucky-draw.png")
            client.tap("ZHappyDrawUi/updateCardsBtn")
            server.wait_request("2400", pump=client)
            client.until(lambda: client.shown("ZHappyDrawUi/shuffleBtn"), "the shuffle button again")

            # Activities without rows: the tabs stay and show nothing; no busy overlay is left.
            client.command("drag activityTab4 300 0")
            client.wait(500)
            press(client, "activityTab1")
            server.push({"code": 2300, "result": "0", "data": [""]})
            client.wait(200)
            assert not client.shown("activityList1/activityRow1")
            server.push({"code": 2300, "result": "0"})
            client.wait(200)
            client.tap("btnHome")
            client.until(lambda: client.shown("ZHomeUi"), "the home screen")
            client.tap("ZHomeUi/btnActivity")
            client.until(lambda: client.shown("ZActivityUi"), "the activities screen again")
            assert not client.shown("activityList1/activityRow1")
            assert not busy(client), "the busy overlay stayed"
            assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"activities": run}, default="activities"))
