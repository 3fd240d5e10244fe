#!/usr/bin/env python3
# ctest: e2e_mall_buy --case buy
# ctest: e2e_mall_noshop --case noshop
"""The mall and the recharge list after the login of the demo scenario.

    python3 tests/e2e/e2e_mall.py --zclient build/zclient --workdir /tmp/e2e --case buy
    python3 tests/e2e/e2e_mall.py --zclient build/zclient --workdir /tmp/e2e --case noshop

buy: the menu's mall button opens the mall on the packages tab without the busy overlay; a package bought
through the confirm dialog sends one 9001, the server's new counts show on the items tab with the purchase
toast; an empty goods list and a good the table lacks leave the screen as it was; the recharge list of the
desktop build opens the web shop page of the settings and creates no order. noshop: the same build without a
web shop address says that recharging is not available and creates no order.

Exit status 0 passes, 1 fails. Pictures of the mall and of the recharge list are written to
<workdir>/mall_<case>/client/mall.png and recharge.png.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (demo_scenario, end_of_splash, enter_home, run_cases, start_client,  # noqa: E402
                     start_server, visible_nodes)

# The owned counts after the login, and what a bought package of five energy potions brings.
MALL_RULES = [
    {"comment": "The owned counts, asked for once when the mall screen is made.", "code": 9000,
     "then": [{"send": {"code": 9000, "result": "0", "data": ["16`2", "17`0", "18`1", "24`3"]}}]},
    {"comment": "The energy package: five more energy potions.", "code": 9001, "match": {"0": "30"},
     "then": [{"send": {"code": 9003, "result": "0", "data": ["16`7"]}}]},
    {"comment": "An order would be answered, so a wrongly sent one shows in the log.", "code": 1800,
     "then": [{"send": {"code": 1800, "result": "0", "data": ["${f0}", "ORD-1"]}}]},
]


def login_and_open_mall(server, client):
    enter_home(client, splash=False)
    server.wait_request("9000", pump=client)
    end_of_splash(client)
    client.tap("btnMall")
    client.until(lambda: client.shown("ZMallUi"), "the mall screen")
    client.wait(100)
    assert not client.shown("ZHomeUi"), "the home screen stayed"
    assert not client.shown("ZProcessing"), "the busy overlay stayed over the mall"


def names(client, pane: str) -> list[str]:
    return [n.get("text") for n in visible_nodes(client.tree(pane), name="goodName")]


def frame(client, path: str) -> int:
    return client.tree(path).get("frame")


def open_recharge(client):
    client.tap("ZMallUi/btnPayForMoney")
    client.until(lambda: client.shown("ZMallPayUi"), "the recharge list")
    assert not client.shown("ZMallUi"), "the mall stayed under the recharge list"
    rows = visible_nodes(client.tree("ZMallPayUi"), name="cashTxt")
    assert [r.get("text") for r in rows] == ["60", "300", "680", "1280"], rows
    assert [r.get("text") for r in visible_nodes(client.tree("ZMallPayUi"), name="rmbTxt")] == \
        ["6", "30", "68", "128"]
    assert client.text("ZMallPayUi/monetaryUnit") == "RMB"
    assert client.find("ZMallPayUi/unitName") is None, "the unit text of the nd platform is shown"


def buy(args) -> None:
    with start_server(args, demo_scenario(rules=MALL_RULES)) as server, start_client(args, server) as client:
        login_and_open_mall(server, client)
        assert frame(client, "ZMallUi/btnMallPkg") == 5, frame(client, "ZMallUi/btnMallPkg")
        assert frame(client, "ZMallUi/btnMallItem") == 1
        assert names(client, "ZMallUi") == ["精力丹礼包"], names(client, "ZMallUi")
        # A package shows no count and no use button.
        assert not client.shown("mallPane_btnMallPkg/itemNumBox")
        assert not client.shown("mallPane_btnMallPkg/groupUse")

        # Cancelling sends nothing; confirming sends one purchase of the package.
        since = len(server.events())
        client.tap("mallPane_btnMallPkg/groupBuy")
        client.until(lambda: client.shown("ZConfirmUi"), "the confirm dialog")
        assert client.text("ZConfirmUi/msgTF") == "确认花费100金币，购买一个精力丹礼包吗？", \
            client.text("ZConfirmUi/msgTF")
        client.tap("ZConfirmUi/btnCancel")
        client.wait(200)
        assert not client.shown("ZConfirmUi"), "the dialog stayed"
        client.tap("mallPane_btnMallPkg/groupBuy")
        client.until(lambda: client.shown("ZConfirmUi"), "the confirm dialog again")
        client.tap("ZConfirmUi/btnOk")
        bought = server.wait_request("9001", since=since, pump=client)
        assert bought["fields"] == ["30"], bought
        client.until(lambda: client.text("ZTipsUi/tipsText") == "购买大精力丹成功", "the purchase toast")
        client.wait(300)
        assert len(server.requests("9001", since=since)) == 1, server.requests("9001", since=since)

        # The items tab shows the new count and the use buttons.
        client.tap("ZMallUi/btnMallItem")
        client.wait(100)
        assert frame(client, "ZMallUi/btnMallItem") == 5
        assert frame(client, "ZMallUi/btnMallPkg") == 1
        assert names(client, "ZMallUi") == ["大精力丹", "大体力丹", "免战牌", "千里传音"], names(client, "ZMallUi")
        counts = [n.get("text") for n in visible_nodes(client.tree("mallPane_btnMallItem"), name="goodNum")]
        assert counts == ["7", "0", "1", "3"], counts
        client.wait(3000)
        client.shot("mall.png")

        # An empty goods list and a good the table lacks leave the screen as it was.
        server.push({"send": "9003|0"})
        server.push({"send": "9003|0|999`4"})
        client.wait(300)
        assert client.shown("ZMallUi")
        counts = [n.get("text") for n in visible_nodes(client.tree("mallPane_btnMallItem"), name="goodNum")]
        assert counts == ["7", "0", "1", "3"], counts
        assert not client.shown("ZProcessing")

        # The desktop build sells gold on the web shop page and asks the server for no order.
        open_recharge(client)
        client.shot("recharge.png")
        client.tap("ZMallPayUi/btnBuy")
        client.wait(200)
        urls = client.json_command("urls")
        assert urls and urls[-1].endswith("/shop"), urls
        assert not server.requests("1800"), server.requests("1800")
        assert client.shown("ZMallPayUi"), "the recharge list closed"

        # Closing the list goes back to the mall on its packages tab.
        client.tap("ZMallPayUi/btnClose")
        client.until(lambda: client.shown("ZMallUi"), "the mall after the recharge list")
        assert not client.shown("ZMallPayUi")
        assert frame(client, "ZMallUi/btnMallPkg") == 5
        assert not server.events("error"), server.events("error")


def noshop(args) -> None:
    with start_server(args, demo_scenario(rules=MALL_RULES)) as server, \
            start_client(args, server, overrides={"webShopURL": ""}) as client:
        login_and_open_mall(server, client)
        open_recharge(client)
        client.tap("ZMallPayUi/btnBuy")
        client.until(lambda: client.text("ZTipsUi/tipsText") == "当前版本暂不支持充值", "the notice")
        client.wait(300)
        assert client.json_command("urls") == [], client.json_command("urls")
        assert not server.requests("1800"), server.requests("1800")
        assert client.shown("ZMallPayUi")
        assert not client.shown("ZProcessing")


if __name__ == "__main__":
    sys.exit(run_cases({"buy": buy, "noshop": noshop}, "mall_", default="buy"))
