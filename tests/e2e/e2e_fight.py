#!/usr/bin/env python3
# ctest: e2e_fight_movie_answer_first --case movie_answer_first
# ctest: e2e_fight_movie_troops_first --case movie_troops_first
# ctest: e2e_fight_still_answer_first --case still_answer_first
# ctest: e2e_fight_still_troops_first --case still_troops_first
# ctest: e2e_fight_other_troop --case other_troop
"""A plunder fight and its playback after the login of the demo scenario, and another player's troop.

The first fight's answer (5003) and troops (5004) are pushed by the server, as they come after the preview's OK;
the result dialog's again button then fights once more, and the server holds its answer to that request until
the test has seen the dialog go, then sends both messages. Each fight case runs with the battle animation on or
off (the settings switch) and with the answer before or after the troops. The result dialog is left through the
troop comparison (answer first) or its close button (troops first):

    python3 tests/e2e/e2e_fight.py --zclient build/zclient --workdir /tmp/e2e --case movie_answer_first

Cases: movie_answer_first, movie_troops_first, still_answer_first, still_troops_first, other_troop. Exit status
0 passes, 1 fails. Pictures are written to <workdir>/<case>/client/ (fight.png, fight-result.png,
troop-match.png, other-troop.png).
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import demo_scenario, enter_home, run_cases, start_client, start_server, visible_nodes  # noqa: E402

# A lost fight: 20 exp gained, 35 silver lost; then the second one, won: 30 exp and 80 silver.
LOST = "5003|0|0|20|0|35|0"
WON = "5003|0|1|30|0|80|0"
TROOPS = ("5004|0|0`逍遥子`12`900`0`101^300^普^0^0`102^280^真^1^0|"
          "0`敌`11`700`0`201^260^普^0^1`202^240^普^0^0")


def answers(answer_first: bool, answer: str, after: int = 60):
    first, second = (answer, TROOPS) if answer_first else (TROOPS, answer)
    return [{"send": first}, {"send": second, "after": after}]


# The fight request of the again button: the test pushes the answer once it has checked the screen.
SCENARIO = demo_scenario(rules=[{"comment": "A plunder fight, answered by the test.", "code": 5003, "then": []}])


def frame_x(client) -> float:
    return client.find("moduleMenu")["x"]


def fight_case(movie: bool, answer_first: bool):
    def run(args) -> None:
        with start_server(args, SCENARIO) as server, start_client(args, server) as client:
            enter_home(client)
            if not movie:
                client.tap("btnSetting")
                client.until(lambda: client.shown("ZSettingsUi"), "the settings screen")
                client.tap("ZSettingsUi/battleBtn")
                assert client.json_command("store").get("battleMovie") == "2", client.json_command("store")
                client.tap("moduleMenu/btnHome")
                client.until(lambda: client.shown("ZHomeUi"), "the home screen again")
            home_x = frame_x(client)

            for answer in (LOST, WON):
                if answer == WON:
                    before = len(server.requests(5003))
                    client.tap("ZBattleFailUi/btnAtkAgain")
                    server.wait_event(lambda: server.requests(5003)[before:], "the fight again", pump=client)
                    assert not client.shown("ZBattleFailUi"), "the result stayed on the again button"
                    assert not client.shown("ZBattlePreviewUi"), "the again button opened the preview"
                # Both messages go out, the second 60 ms after the first; the client is stepped until it has
                # taken them, whatever the load of the machine.
                server.push(answers(answer_first, answer))
                if movie:
                    # The screens leave the stage and the movie runs; the result waits for its end.
                    client.until(lambda: frame_x(client) >= 10000, "the screens to leave for the movie", timeout=10)
                    client.until(lambda: client.shown("battleBg") and client.shown("left.png"), "the movie",
                                 timeout=10)
                    assert not client.shown("ZBattleFailUi"), "the result came before the end of the movie"
                    client.wait(1000)
                    if answer == LOST:
                        client.shot("fight.png")
                    client.until(lambda: client.shown("ZBattleFailUi"), "the result at the end of the movie",
                                 timeout=10)
                    assert not client.shown("battleBg"), "the fight's background stayed"
                else:
                    client.until(lambda: client.shown("ZBattleFailUi"), "the result without the movie", timeout=10)
                    assert not client.find("left.png"), "the movie ran with the animation off"
                assert frame_x(client) == home_x, (frame_x(client), home_x)
                won = answer == WON
                assert client.text("ZBattleFailUi/txtTitle") == ("战斗胜利" if won else "战斗失败")
                assert client.text("ZBattleFailUi/txtMoney") == ("+80" if won else "-35")
                assert client.text("ZBattleFailUi/txtExp") == ("+30" if won else "+20")
                if not won:
                    client.shot("fight-result.png")
            # The won fight's silver is on the account: 28000 - 35 + 80.
            assert client.text("moneyTxt") in (None, "28045"), client.text("moneyTxt")
            if answer_first:
                # The comparison of the last fight's troops takes the result dialog's place.
                client.tap("ZBattleFailUi/btnTroopMatch")
                client.until(lambda: client.shown("ZTroopMatchUi"), "the troop comparison")
                assert not client.shown("ZBattleFailUi"), "the result stayed under the comparison"
                nicks = (client.text("ZTroopMatchUi/atkNick"), client.text("ZTroopMatchUi/defNick"))
                assert nicks == ("逍遥子", "敌"), nicks
                assert (client.text("ZTroopMatchUi/atkTotalAp"), client.text("ZTroopMatchUi/defTotalDp")) == \
                    ("900", "700")
                rows = visible_nodes(client.tree("ZTroopMatchUi"), name="ZTroopMatchOneUi")
                assert len(rows) == 2, rows
                first = client.text("ZTroopMatchOneUi/atkHeroNick")
                assert first == "普·秦远山", first
                client.wait(300)
                client.shot("troop-match.png")
                client.tap("ZTroopMatchUi/btnClose")
                assert not client.shown("ZTroopMatchUi") and not client.shown("ZBattleFailUi")
            else:
                client.tap("ZBattleFailUi/btnClose")
                assert not client.shown("ZBattleFailUi")
            assert not server.events("error"), server.events("error")

    return run


def other_troop(args) -> None:
    with start_server(args, SCENARIO) as server, start_client(args, server) as client:
        enter_home(client)
        server.push("1107|0|1200`1800`900`1300|"
                    "101`5001`15`60`150`3`普`300`450`200`320`11`21`31`0|"
                    "201`5002`22`10`220`4`神`500`700`380`520`0`0`0`41|"
                    "102`5003`9`0`90`3`真`120`180`100`160`0`0`0`0|"
                    "202`5004`30`0`300`5`魔`800`950`600`700`12`22`32`42")
        client.until(lambda: client.shown("ZfriendTroopUi"), "the other player's troop")
        assert client.text("ZfriendTroopUi/apDesc") == "1200~1800"
        assert client.text("ZfriendTroopUi/defendDesc") == "900~1300"
        assert client.text("ZfriendTroopUi/equipName") == "秦远山", client.text("ZfriendTroopUi/equipName")
        cards = client.tree("friendTroopCards")["children"]
        assert len(cards) == 4 and [c["alpha"] for c in cards] == [1, 0.5, 0.5, 0.5], cards
        client.shot("other-troop.png")
        # The second small card: a tap in the strip picks its hero.
        strip = client.find("friendTroopCards")
        client.tap("friendTroopStrip")  # the strip's centre is the second card
        client.until(lambda: client.text("ZfriendTroopUi/equipName") == "神·凌霜", "the second hero on the face",
                     timeout=5)
        assert strip["visible"]
        client.tap("ZfriendTroopUi/closeBtn")
        assert not client.shown("ZfriendTroopUi")
        assert client.shown("ZHomeUi"), "the asking screen went"


if __name__ == "__main__":
    sys.exit(run_cases({
        "movie_answer_first": fight_case(True, True),
        "movie_troops_first": fight_case(True, False),
        "still_answer_first": fight_case(False, True),
        "still_troops_first": fight_case(False, False),
        "other_troop": other_troop,
    }))
