#!/usr/bin/env python3
# ctest: e2e_quest
"""The quest ladder after the login of the demo scenario: the module menu's quest button opens the task screen
with the current chapter's tasks, and a task's button sends the draw two seconds after the tap.

    python3 tests/e2e/e2e_quest.py --zclient build/zclient --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips. A picture of the task screen is written to
<workdir>/quest/client/quest.png.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (demo_scenario, end_of_splash, enter_home, require_artwork, run_cases,  # noqa: E402
                     start_client, start_server, visible_nodes)


def run(args) -> None:
    require_artwork("ZQuestUi.json", "the task screen's artwork")
    with start_server(args, demo_scenario()) as server:
        with start_client(args, server) as client:
            enter_home(client, splash=False)
            assert not client.shown("ZQuestUi"), "the task screen shows before it was asked for"

            client.tap("moduleMenu/btnQuest")
            client.until(lambda: client.shown("ZQuestUi"), "the task screen")
            assert not client.shown("ZHomeUi"), "the home screen stayed"
            assert client.text("ZQuestUi/questBattleName") == "青石古道", client.text("ZQuestUi/questBattleName")
            tree = client.tree("ZQuestUi")
            names = [n.get("text") for n in visible_nodes(tree, name="questName")]
            assert names == ["驱散山贼", "护送商队", "寻找药草"], names
            serials = [n.get("text") for n in visible_nodes(tree, name="questSn")]
            assert serials == ["1-1-1", "1-1-2", "1-1-3"], serials
            needs = [n.get("text") for n in visible_nodes(tree, name="questReq")]
            assert needs == ["3", "4", "5"], needs
            chapters = [n.get("text") for n in visible_nodes(tree, name="chapTxt")]
            assert chapters == ["山门初启", "竹林夜雨"], chapters
            end_of_splash(client)
            client.shot("quest.png")

            # The first task's button: nothing goes out before the two seconds of the draw have run.
            client.tap("ZQuestUi/btnLuckyDraw")
            client.wait(1500)
            assert not server.requests("2003"), server.requests("2003")
            client.wait(600)
            draw = server.wait_request("2003", pump=client)
            assert draw["fields"] == ["1", "1", "1", "1"], draw
            assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"quest": run}, default="quest"))
