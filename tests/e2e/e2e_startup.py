#!/usr/bin/env python3
# ctest: e2e_startup_network --case network
# ctest: e2e_startup_loading --case loading
"""The client's start-up against the stand-in's web side: the network check, then every data table, loaded
behind the progress bar up to the login screen.

    python3 tests/e2e/e2e_startup.py --zclient build/zclient --workdir /tmp/e2e [--case network|loading]

Exit status 0 passes, 1 fails.
"""

from __future__ import annotations

import os
import sys
import time
from urllib.parse import urlsplit

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import end_of_splash, run_cases, start_client, start_server  # noqa: E402

# The tables of the uc build: seventeen common ones, then its server list and order list.
TABLES = ["configForClient", "battlePrototype", "chapterPrototype", "taskPrototype", "skillPrototype",
          "heroPrototype", "goodPrototype", "itemPrototype", "gatePrototype", "gateTaskPrototype",
          "gateChapterPrototype", "restraintSkillPrototype", "announcementPrototype", "altheticRewardPrototype",
          "rankTypePrototype", "cardListPrototype", "activityTypePrototype", "serverPrototype_uc_x",
          "orderPrototype"]


def run(args) -> None:
    """Unreachable at first: the no-network dialog, and nothing loads; its button checks again."""
    scenario = {"description": "The network check fails once.",
                "web": [{"path": "/", "status": 503, "body": "down", "times": 1}]}
    with start_server(args, scenario) as server:
        with start_client(args, server) as client:
            settings = client.settings
            assert urlsplit(settings["reachabilityURL"]).path == "/", settings["reachabilityURL"]
            client.until(lambda: client.shown("ZAlertNPCUi/btnOk"), "the no-network dialog")
            # The splash covers the dialog for its first seconds; a finger taps what is on top.
            end_of_splash(client)
            asked = [(e["path"], e["status"]) for e in server.events("http")]
            assert asked == [("/", 503)], asked

            client.tap("ZAlertNPCUi/btnOk")
            base = urlsplit(settings["CDN_PREFIX_LIST"]["zandor"]["release"][0]).path
            want = {f"{base}prototype/{t}.json" for t in TABLES} | {urlsplit(settings["dirtyWordListURL"]).path}
            client.until(lambda: want <= {e["path"] for e in server.events("http")}, "every data table asked for")
            tables = [e for e in server.events("http") if e["path"] != "/"]
            assert sorted(e["path"] for e in tables) == sorted(want), sorted(e["path"] for e in tables)
            assert all(e["status"] == 200 for e in tables), [e for e in tables if e["status"] != 200]
            checks = [e["status"] for e in server.events("http") if e["path"] == "/"]
            assert checks == [503, 200], checks
            assert not client.shown("ZAlertNPCUi"), "the no-network dialog stayed after the network came back"


def run_loading(args) -> None:
    """The tables come over HTTP while the bar stands; one held back keeps the login screen away until it is in,
    and one that fails does not stop the start-up."""
    held, failed = "heroPrototype", "announcementPrototype"
    scenario = {"description": "One table answers late, one not at all.",
                "web": [{"pathRe": rf".*/prototype/{held}\.json", "delayMs": 4000, "times": 1},
                        {"pathRe": rf".*/prototype/{failed}\.json", "status": 404}]}
    with start_server(args, scenario) as server:
        with start_client(args, server) as client:
            def answered():
                return {os.path.basename(e["path"]) for e in server.events("http")}

            # The client's clock stands still here (no wait), so nothing but the network moves it on; the
            # answers arrive while it idles between commands.
            others = {f"{t}.json" for t in TABLES if t != held}
            deadline = time.monotonic() + 3
            while not others <= answered():
                if time.monotonic() > deadline:
                    raise AssertionError(f"tables not answered: {sorted(others - answered())}")
                time.sleep(0.05)
            time.sleep(0.2)
            bar = client.tree("loadBarNew")
            mask = client.find("loadBarNew/mask")
            assert bar["visible"] and mask and mask["visible"], (bar, mask)
            track = next(c for c in bar["children"] if c["name"] != "mask" and c["kind"] != "text")
            assert 0 < mask["width"] < track["width"], f"bar at {mask['width']} of {track['width']}"
            assert not client.shown("btnFirstPlay"), "the login screen came before every table was in"
            assert f"{held}.json" not in answered()

            client.until(lambda: client.shown("btnFirstPlay"), "the login screen after the last table")
            statuses = {os.path.basename(e["path"]): e["status"] for e in server.events("http")}
            assert statuses[f"{held}.json"] == 200 and statuses[f"{failed}.json"] == 404, statuses
            assert client.find("loadBarNew") is None, "the progress bar stayed after loading"
            assert not client.shown("initTf"), "the loading caption stayed over the login screen"


if __name__ == "__main__":
    sys.exit(run_cases({"network": run, "loading": run_loading}, "startup_", default="network"))
