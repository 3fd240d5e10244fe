#!/usr/bin/env python3
# ctest: e2e_cards
"""The player's cards from the home screen: the catalogue with a card of it, the my-cards browser with a card of
it and its rebirth question, pushes the catalogue cannot use, and pictures of both screens.

    python3 tests/e2e/e2e_cards.py --zclient build/zclient --workdir /tmp/e2e

Plays tools/standin/scenarios/cards.json. Exit status 0 passes, 1 fails, 77 skips (the login screen's artwork is
not there yet). The pictures are written to <workdir>/cards/client/catalogue.png and my-cards.png (docs/ holds
copies).
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (SCENARIOS, run_cases, Zclient, busy, enter_home, require_artwork, start_client,  # noqa: E402
                     start_server, visible_nodes)

SCENARIO = os.path.join(SCENARIOS, "cards.json")


def texts(client: Zclient, path: str, prefix: str) -> list[str]:
    """The texts of the visible text fields under a node whose names start with prefix, depth-first."""
    return [n.get("text") for n in visible_nodes(client.tree(path)) if (n.get("name") or "").startswith(prefix)]


def run(args) -> None:
    require_artwork("ZLoginUi.json", "the login screen's artwork")
    with start_server(args, SCENARIO) as server:
        with start_client(args, server) as client:
            enter_home(client)

            # The catalogue opens on its first tab, its cards in the server's order (heroes of this game type).
            client.tap("btnCardList")
            client.until(lambda: client.shown("ZCardListUi"), "the catalogue")
            assert not client.shown("ZHomeUi"), "the home screen stayed under the catalogue"
            tabs = [client.text(f"cardListTab{i}/cardListTitleName") for i in (1, 2, 11, 12, 13, 14)]
            assert tabs == ["正道", "邪道", "兵刃", "护甲", "坐骑", "兵书"], tabs
            names = [client.text(f"cardTile{i}/cardName") for i in range(3)]
            assert names == ["秦远山", "苏青岚", "石敢当"], names
            assert not client.shown("cardTile3"), "a tile of no entry shows"
            assert not busy(client), "the busy overlay stayed over the catalogue"

            # The books' tab (beyond the strip's window: clicked rather than tapped): six cards sorted by star,
            # highest first, in rows of five.
            client.click("cardListTab14")
            client.wait(100)
            names = [client.text(f"cardTile{i}/cardName") for i in range(6)]
            assert names[0] == "奇正论" and sorted(names[1:4]) == ["守城录", "金汤志", "风雷兵策"], names
            row0, row1 = client.find("cardTile0"), client.find("cardTile5")
            assert row1["y"] > row0["y"] and abs(row1["x"] - row0["x"]) < 1, (row0, row1)
            client.shot("catalogue.png")

            # A card of it opens in the card popup as a display card; closing it leaves the catalogue.
            client.tap("cardTile0")
            client.until(lambda: client.shown("ZCardUi"), "the card popup over the catalogue")
            client.tap("ZCardUi/buttonClose")
            client.until(lambda: not client.shown("ZCardUi"), "the card popup closing")
            assert client.shown("ZCardListUi")

            # Pushes the catalogue cannot use: a code of no tab, and an empty push for the shown tab, which is
            # not redrawn until the tab is chosen again.
            server.push([{"send": "1310|0|7`1"}, {"send": "1308|0"}])
            client.wait(300)
            assert client.shown("ZCardListUi") and client.shown("cardTile5"), "a push redrew the grid"
            client.click("cardListTab13")
            client.click("cardListTab14")
            client.wait(100)
            assert not client.shown("cardTile0"), "the emptied tab still shows cards"

            # The my-cards browser: the heroes in instance-id order, the troop's hero marked, the full-level
            # 3-star hero offered its rebirth.
            client.tap("moduleMenu/btnHome")
            client.until(lambda: client.shown("ZHomeUi"), "the home screen again")
            client.tap("btnMyCards")
            client.until(lambda: client.shown("ZcardSelect2Ui"), "the my-cards browser")
            assert not busy(client), "the busy overlay stayed over the browser"
            names = [client.text(f"cardRow{i}/cardName") for i in (1, 2, 3)]
            assert names == ["苏青岚", "秦远山", "石敢当"], names
            assert client.shown("cardRow1/inTroop") and not client.shown("cardRow2/inTroop")
            assert client.text("cardRow1/cardBtnName") == "转生", client.text("cardRow1/cardBtnName")
            assert client.text("cardRow2/cardBtnName") == "强化"
            assert client.text("cardRow1/cardLevel") == "30/30", client.text("cardRow1/cardLevel")
            client.shot("my-cards.png")

            # The rebirth button asks the server; its failure leaves the browser as it was.
            since = len(server.requests())
            client.tap("cardRow1/trainBtn")
            request = server.wait_request(3002, since=since, pump=client)
            assert request["fields"] == ["1"], request
            client.wait(300)
            assert client.shown("ZcardSelect2Ui")

            # The picture of a row opens its card in the popup.
            client.tap("cardRow3/cardImg")
            client.until(lambda: client.shown("ZCardUi"), "the card popup over the browser")
            client.tap("ZCardUi/buttonClose")
            client.until(lambda: not client.shown("ZCardUi"), "the card popup closing")

            # The weapons' tab: the worn sword marked in use.
            client.tap("apWeaponBtn")
            client.wait(100)
            assert client.text("cardRow101/cardName") == "青锋剑"
            assert client.shown("cardRow101/inUse") and not client.shown("cardRow102/inUse")
            assert not client.shown("cardRow1"), "a hero row stayed on the weapons' tab"
            assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"cards": run}, default="cards"))
