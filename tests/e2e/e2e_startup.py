#!/usr/bin/env python3
"""The client's start-up against the stand-in's web side: the network check, then every data table.

    python3 tests/e2e/e2e_startup.py --zclient build/zclient --workdir /tmp/e2e

Exit status 0 passes, 1 fails.
"""

from __future__ import annotations

import argparse
import os
import shutil
import sys
import traceback
from urllib.parse import urlsplit

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import HarnessError, Standin, Zclient, make_settings, report_failure  # noqa: E402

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
    args.server = server = Standin(scenario, os.path.join(args.workdir, "server"))
    with server:
        workdir = os.path.join(args.workdir, "client")
        settings = make_settings(server, overrides={"dataFolder": os.path.join(workdir, "data")})
        assert urlsplit(settings["reachabilityURL"]).path == "/", settings["reachabilityURL"]
        args.client = client = Zclient(args.zclient, settings, workdir)
        with client:
            client.until(lambda: client.shown("ZAlertNPCUi/btnOk"), "the no-network dialog")
            # The splash covers the dialog for its first seconds; a finger taps what is on top.
            client.until(lambda: not client.shown("splash"), "the end of the splash")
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


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--zclient", required=True)
    ap.add_argument("--workdir", required=True)
    args = ap.parse_args()
    args.workdir = os.path.join(args.workdir, "startup")
    shutil.rmtree(args.workdir, ignore_errors=True)
    os.makedirs(args.workdir)
    try:
        run(args)
    except (HarnessError, AssertionError):
        traceback.print_exc()
        report_failure(getattr(args, "client", None), getattr(args, "server", None))
        return 1
    print("PASS: startup")
    return 0


if __name__ == "__main__":
    sys.exit(main())
