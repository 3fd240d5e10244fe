#!/usr/bin/env python3
# ctest: e2e_gates --case gates
"""Gates after the login of the demo scenario.

gates: the home's gate button opens the gate list; entering a gate asks the server, whose cool-time question
shows in the typed dialog; starting again opens the gate's new chapter on the task screen; the four tasks are
drawn (one of them lost once and retried from the typed dialog), the fifth opens the chapter reward, and the
free reward is taken.

    python3 tests/e2e/e2e_gates.py --zclient build/zclient --workdir /tmp/e2e --case gates

Exit status 0 passes, 1 fails, 77 skips. Pictures of the gate list, the typed dialog and the gate's tasks are
written to <workdir>/<case>/client/.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (demo_scenario, enter_home, require_artwork, run_cases, start_client,  # noqa: E402
                     start_server, visible_nodes)

# Gate 1 of the fixture tables: chapter 1 holds five tasks; its cool time ends 90 seconds after the login.
OPEN_GATES = "8001|0|1`${now+90}"
NEW_CHAPTER = "8002|0|1`1^1~0~0~0^2~0~0~0^3~0~0~0^4~0~0~0^5~0~0~0"


def draw_answer(progress: int, reward: str = "1`5", kind_echo: str = "${f0}`${f1}`${f2}`${f3}") -> str:
    return f"2003|0|{progress}|0`0|{reward}|400`28100|{kind_echo}"


def texts(client, path, name):
    return [n.get("text") for n in visible_nodes(client.tree(path), name=name)]


def run_gates(args) -> None:
    rules = [
        {"code": 8006, "then": [{"send": "8006|0|1"}]},
        {"code": 8003, "then": [{"send": NEW_CHAPTER}]},
        # The first draw of task 2 is lost; its retry from the typed dialog goes through.
        {"code": 2003, "match": {"0": "2", "3": "2"}, "times": 1, "then": [{"send": "8005|0|${f0}|${f1}|${f2}|${f3}"}]},
        # Task 1 first comes to 60 and cools down for its table time (60 s), then to 100.
        {"code": 2003, "match": {"0": "2", "3": "1"}, "times": 1, "then": [{"send": draw_answer(60, "2`30")}]},
        {"code": 2003, "match": {"0": "2", "3": "5"}, "then": [{"send": draw_answer(100, "7")}]},
        {"code": 2003, "match": {"0": "2"}, "then": [{"send": draw_answer(100)}]},
        {"code": 8004, "then": [{"send": "8004|0|6`16"}]},
    ]
    require_artwork("ZgateUi.json", "the gate list's artwork")
    with start_server(args, demo_scenario([OPEN_GATES], rules)) as server, start_client(args, server) as client:
        enter_home(client)
        client.tap("btnInstance")
        client.until(lambda: client.shown("ZgateUi"), "the gate list")
        assert not client.shown("ZHomeUi"), "the home screen stayed"
        assert texts(client, "ZgateUi", "gateName") == ["黑风寨", "锁龙井"], texts(client, "ZgateUi", "gateName")
        assert texts(client, "ZgateUi", "gateOpenLevel") == ["解锁等级：5", "解锁等级：15"]
        client.wait(1000)
        cool = client.text("ZoneGateUi/coolTime")
        assert cool and cool.endswith("秒") and "分" in cool, cool
        assert not client.shown("ZoneGateUi[2]/coolTime"), "a gate the server never opened shows a cool time"
        client.shot("gates.png")

        # Entering asks first; the cool-time question keeps the answer's fields for the request it sends.
        client.tap("ZoneGateUi/enterBtn")
        assert server.wait_request("8006", pump=client)["fields"] == ["1"]
        client.until(lambda: client.shown("ZaltheticDialogUi"), "the typed dialog")
        assert client.text("ZaltheticDialogUi/titleName") == "闯关提示"
        assert client.text("ZaltheticDialogUi/leftBtn/btnName") == "继续闯关"
        assert client.text("ZaltheticDialogUi/rightBtn/btnName") == "重新闯关"
        client.shot("typed-dialog.png")
        client.tap("ZaltheticDialogUi/rightBtn")
        assert server.wait_request("8003", pump=client)["fields"] == ["1"]
        client.until(lambda: client.shown("ZQuestUi"), "the gate's tasks")
        assert not client.shown("ZaltheticDialogUi"), "the typed dialog stayed"
        assert client.text("ZQuestUi/questBattleName") == "黑风寨"
        serials = texts(client, "ZQuestUi", "questSn")
        assert serials == ["1-1-1", "1-1-2", "1-1-3", "1-1-4", "1-1-5"], serials
        assert texts(client, "ZQuestUi", "questDiff") == ["??"] * 5

        def reveal(k: int):
            # The list shows two panels at a time: swipe it until the task's button stands inside it.
            for _ in range(4):
                box = client.find(f"ZQuestUi/btnLuckyDraw[{k}]")
                cy = box["y"] + box["height"] / 2
                if 280 <= cy <= 800:
                    return
                client.command(f"drag ZQuestUi/ZQuestUiOne[{k - 1 if k > 1 else 1}]/card 0 {max(-500, min(500, 540 - cy))}")
                client.wait(1500)
            raise AssertionError(f"task {k}'s button never came into the list")

        def draw(k: int, fields=None):
            since = server.requests()[-1]["seq"] if server.requests() else 0
            reveal(k)
            hit = client.tap(f"ZQuestUi/btnLuckyDraw[{k}]")
            assert "btnLuckyDraw" in hit.split("/"), hit
            client.wait(2100)
            got = server.wait_request("2003", since=since, pump=client)
            assert got["fields"] == (fields or ["2", "1", "1", str(k)]), got
            client.wait(100)

        # Task 1 to 60: its panel cools down for the table's 60 seconds and then takes taps again.
        draw(1)
        client.until(lambda: client.shown("ZQuestUiOne/gateCoolTime"), "task 1's cool time")
        assert "秒" in client.text("ZQuestUiOne/gateCoolTime")
        client.shot("gate-tasks.png")
        client.wait(61000)
        assert not client.shown("ZQuestUiOne/gateCoolTime"), "the cool time stayed after its end"
        draw(1)

        # Task 2 is lost: the typed dialog offers to try again, which draws the same task.
        draw(2)
        client.until(lambda: client.shown("ZaltheticDialogUi"), "the lost-gate dialog")
        assert client.text("ZaltheticDialogUi/titleName") == "闯关失败"
        assert client.text("ZaltheticDialogUi/rightBtn/btnName") == "再次闯关"
        since = server.requests()[-1]["seq"]
        client.tap("ZaltheticDialogUi/rightBtn")
        assert server.wait_request("2003", since=since, pump=client)["fields"] == ["2", "1", "1", "2"]
        client.wait(100)
        draw(3)
        draw(4)

        # The four tasks done, the fifth opens; its last step brings the chapter reward.
        assert client.text("ZQuestUiOne[5]/btnText") == "执行"
        draw(5)
        client.until(lambda: client.shown("ZgateRewardUi"), "the chapter reward")
        client.click("ZgateRewardUi/freeRewardBtn")
        assert server.wait_request("8004", pump=client)["fields"] == ["1", "1", "1"]
        client.until(lambda: client.shown("ZgoodCardUi"), "the reward good")
        assert client.shown("ZQuestUi") and not client.shown("ZgateRewardUi")
        assert not server.events("error"), server.events("error")

        client.shot("gate-reward.png")
        client.tap("ZgoodCardUi/closeBtn")
        client.until(lambda: not client.shown("ZgoodCardUi"), "the reward good to close")
        assert client.text("ZQuestUiOne[5]/btnText") == "领奖"

        # The task screen's title leads back to the gate list.
        assert "battleNameBtn" in client.tap("ZQuestUi/battleNameBtn").split("/")
        client.until(lambda: client.shown("ZgateUi"), "the gate list again")


if __name__ == "__main__":
    sys.exit(run_cases({"gates": run_gates}, default="gates"))
