#!/usr/bin/env python3
# ctest: e2e_train
"""Training and rebirth: from the home screen a hero card opens in the card popup, is trained with two
sacrifices and shows the result popup; a hero at its level cap is reborn. Pictures of the sacrifice list, the
training screen, the result popup and the rebirth look are written to <workdir>/train/client/ (the ones in docs/
were taken so).

    python3 tests/e2e/e2e_train.py --zclient build/zclient --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (busy, enter_home, login_rule, require_artwork, run_cases, start_client,  # noqa: E402
                     start_server)


def hero(hid: int, user_hid: int, level: int, stars: int, exp: int = 40) -> str:
    """A hero card record: hero, instance id, level, exp within the level and its need, stars, title, values."""
    return f"{hid}`{user_hid}`{level}`{exp}`100`{stars}`普`101`151`70`90``"


# 苏青岚 (3 stars) at level 5 is trained; 秦远山 and 凌霜 cards of 1 and 2 stars are the sacrifices; 石敢当 at
# level 50 of 5 stars is reborn with one of its copies.
TARGET = hero(102, 1001, 5, 3)
TRAINED = hero(102, 1001, 7, 3, exp=10)
SACRIFICES = [hero(101, 1002, 1, 1), hero(101, 1003, 3, 1), hero(201, 1004, 2, 2)]
READY = hero(103, 1010, 50, 5)
COPY = hero(103, 1011, 1, 5)
REBORN = hero(103, 1010, 1, 5)


def run(args) -> None:
    require_artwork("ZtrainUi.json", "the training screen's artwork")
    scenario = {
        "description": "A player with five hero cards trains one with two sacrifices and reborns another.",
        "uc": {"ucid": "800777002"},
        "rules": [
            login_rule({"send": {"code": 7001, "result": "0", "data": [TARGET, *SACRIFICES, READY, COPY]}}),
            # The offer: least and most exp, silver, one unread value, exp to the next level.
            {"code": 3000, "then": [{"send": {"code": 3000, "result": "0", "data": ["120", "150", "60", "0", "60"]}}]},
            # The training: the card's new record, the answer, then the push of its values before and after.
            {"code": 3001, "then": [
                {"send": {"code": 7001, "result": "0", "data": [TRAINED]}},
                {"send": {"code": 3001, "result": "0", "data": ["130", "5", "7"]}},
                {"send": {"code": 3007, "result": "0",
                          "data": ["", "5`101`151`70`90", "7`121`181`84`108"]}},
            ]},
            {"code": 3002, "then": [
                {"send": {"code": 3002, "result": "0", "data": ["", "普", "真", "1", "同名卡牌一张"]}}]},
            {"code": 3003, "then": [{"send": {"code": 3003, "result": "0"}}]},
            {"code": 3004, "then": [
                {"send": {"code": 7001, "result": "0", "data": [REBORN]}},
                {"send": {"code": 3004, "result": "0", "data": ["0", "301", "220", "330", "160", "240", "1"]}},
            ]},
        ],
    }
    with start_server(args, scenario) as server:
        with start_client(args, server) as client:
            enter_home(client)

            # A card of the player opens in the card popup on top of the home screen; its button trains it.
            server.push({"code": 7002, "result": "0", "data": [TARGET]})
            client.until(lambda: client.shown("ZCardUi/trainBtn"), "the card popup with the train button")
            client.tap("ZCardUi/trainBtn")
            client.until(lambda: client.shown("ZtrainUi"), "the training screen")
            assert client.text("ZtrainUi/trainViewName") == "卡牌强化"
            assert client.text("ZtrainUi/trainBtnName") == "强化"

            # Two sacrifices ticked and offered; the answer brings the training screen back with the offer.
            client.tap("ZtrainUi/selOffer")
            client.until(lambda: client.shown("ZtrainSelectUi"), "the sacrifice list")
            for row in ("trainSelOne1002", "trainSelOne1004"):
                client.click(f"{row}/trainHookFrame")
            assert client.text("ZtrainSelectUi/upNeed") == "当前祭品数量：2"
            assert client.text("ZtrainSelectUi/useSilver") == "所需费用：100"
            assert client.shown("trainSelOne1003"), "the third sacrifice is not listed"
            assert not client.find("trainSelOne1011"), "a 5-star card is listed under the 1- and 2-star filter"
            client.shot("sacrifice.png")
            client.tap("ZtrainSelectUi/confirmBtn")
            offer = server.wait_request("3000", pump=client)
            assert offer["fields"][0] == "1001" and sorted(offer["fields"][1].split("`")) == ["1002", "1004"], offer
            client.until(lambda: client.shown("ZtrainUi"), "the training screen after the offer")
            assert "经验 +120~150" in client.text("ZtrainUi/cardDesc"), client.text("ZtrainUi/cardDesc")
            client.shot("training.png")

            client.tap("ZtrainUi/trainBtn")
            train = server.wait_request("3001", pump=client)
            assert train["fields"] == [], train
            client.until(lambda: client.shown("ZtrainSuccessUi"), "the training result popup")
            assert client.text("ZtrainSuccessUi/heroUpSuccess") == "强化成功"
            assert "121" in client.text("ZtrainSuccessUi/apMinDesc")
            assert "CXP 130" in client.text("ZtrainUi/cardDesc")
            client.wait(500)
            client.shot("train-result.png")
            client.tap("ZtrainSuccessUi/confirmBtn")
            client.wait(100)
            assert not client.shown("ZtrainSuccessUi")

            # The card at its cap asks for a rebirth from the card popup; the answer shows the rebirth look.
            server.push({"code": 7002, "result": "0", "data": [READY]})
            client.until(lambda: client.shown("ZCardUi/turnBtn"), "the card popup with the rebirth button")
            client.tap("ZCardUi/turnBtn")
            ask = server.wait_request("3002", pump=client)
            assert ask["fields"] == ["1010"], ask
            client.until(lambda: client.text("ZtrainUi/trainViewName") == "卡牌转生", "the rebirth look")
            assert "普→真" in client.text("ZtrainUi/cardDesc")
            # Its sacrifice is its own copy, whatever the star filter.
            client.tap("ZtrainUi/selOffer")
            client.until(lambda: client.shown("ZtrainSelectUi"), "the sacrifice list of the rebirth")
            client.click("trainSelOne1011/trainHookFrame")
            client.tap("ZtrainSelectUi/confirmBtn")
            assert server.wait_request("3003", pump=client)["fields"] == ["1011"]
            client.tap("ZtrainSelectUi/backBtn")
            client.until(lambda: client.shown("ZtrainUi"), "the training screen before the rebirth")
            assert client.text("ZtrainUi/trainBtnName") == "转生"
            client.wait(300)
            client.shot("rebirth.png")
            client.tap("ZtrainUi/trainBtn")
            assert server.wait_request("3004", pump=client)["fields"] == []
            client.until(lambda: client.text("ZtrainSuccessUi/heroUpSuccess") == "转生成功", "the rebirth result")
            assert "震慑·一重" in client.text("ZtrainSuccessUi/restraintSkill")
            client.until(lambda: client.text("ZtrainUi/trainBtnName") == "强化", "the training look after it")
            assert not busy(client), "the busy overlay stayed"
            assert not server.events("error"), server.events("error")

if __name__ == "__main__":
    sys.exit(run_cases({"train": run}, default="train"))
