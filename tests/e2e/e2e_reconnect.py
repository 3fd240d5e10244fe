#!/usr/bin/env python3
# ctest: e2e_reconnect_outage --case outage
"""A lost connection comes back by itself: the stand-in server is stopped for 60 s while the logged-in player
taps nothing, then started again on the same ports. The client keeps trying with its back-off (250 ms doubling
to 30 s), costs next to no processor time meanwhile, and logs in again at the first attempt after the server is
back.

    python3 tests/e2e/e2e_reconnect.py --zclient build/zclient --case outage --workdir /tmp/e2e

The client's clock only moves on `wait`, so the test steps it in time with the wall clock: the client sees the
outage last as long as it does. Exit status 0 passes, 1 fails.
"""

from __future__ import annotations

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import DEMO, HarnessError, Standin, first_play, run_cases, start_client  # noqa: E402
from e2e_login_session import cpu_seconds  # noqa: E402

OUTAGE_S = 60
STEP_MS = 250
FIRST_WAIT_MS, LONGEST_WAIT_MS = 250, 30000


def attempt_times(start: int, until: int) -> list[int]:
    """The clock times of the reconnection attempts after a connection ended at `start`."""
    times, t, wait = [], start, FIRST_WAIT_MS
    while t <= until:
        t += wait
        times.append(t)
        wait = min(wait * 2, LONGEST_WAIT_MS)
    return times


def paced_wait(client, step_ms: int, started: float, clock_start: int) -> int:
    """Steps the client's clock by step_ms, then sleeps until the wall clock has caught up with it."""
    now = int(client.wait(step_ms))
    behind = (now - clock_start) / 1000 - (time.monotonic() - started)
    if behind > 0:
        time.sleep(behind)
    return now


def case_outage(args) -> None:
    """Logged in, the server goes away for 60 s and comes back: the client reconnects and sends the re-login
    (RECONNECT, the login screen being hidden) within the step of its back-off that follows the server's
    return, with no tap; the outage costs under 1% of a core."""
    args.server = server = Standin(DEMO, os.path.join(args.workdir, "server"))
    with start_client(args, server) as client:
        first_play(client)
        login = server.wait_request(2018, pump=client)
        client.until(lambda: client.text("userInfo/nickname") == "逍遥子", "the account in the info bar")
        client.until(lambda: not client.shown("btnFirstPlay"), "the login screen hidden")
        ports = (server.game_port, server.http_port)
        client.wait(1000)

        # The server process ends: the client's connection closes, and nothing listens on the port.
        server.stop()
        cpu_before = cpu_seconds(client.proc.pid)
        started = time.monotonic()
        lost_at = int(client.wait(0))
        now = lost_at
        while time.monotonic() - started < OUTAGE_S:
            now = paced_wait(client, STEP_MS, started, lost_at)
        outage_wall = time.monotonic() - started
        spent = cpu_seconds(client.proc.pid) - cpu_before
        share = spent / outage_wall
        print(f"outage: {outage_wall:.1f} s, client clock {now - lost_at} ms, processor time {spent:.3f} s "
              f"({100 * share:.2f}% of a core)")
        assert share < 0.01, f"the outage cost {100 * share:.2f}% of a core"

        # The same server again, on the same ports, with a fresh record.
        args.server = server = Standin(DEMO, os.path.join(args.workdir, "server-again"),
                                       extra_args=["--game-port", str(ports[0]), "--http-port", str(ports[1])])
        assert (server.game_port, server.http_port) == ports, (server.game_port, server.http_port, ports)
        back_at = int(client.wait(0))
        due = next(t for t in attempt_times(lost_at, back_at + LONGEST_WAIT_MS) if t >= back_at)
        deadline = time.monotonic() + 60
        while not server.requests(2023):
            if time.monotonic() > deadline:
                raise HarnessError("the client did not log in again after the server came back")
            now = int(client.wait(STEP_MS))
        relogin = server.requests(2023)[0]
        print(f"server back at client clock +{back_at - lost_at} ms, next attempt due at +{due - lost_at} ms, "
              f"re-login seen by +{now - lost_at} ms")
        # Seen within the step that carried the attempt (the close reached the client at most a step late).
        assert now <= due + 2 * STEP_MS, (lost_at, back_at, due, now)
        assert relogin["connection"] == 1, relogin
        assert relogin["fields"] == login["fields"], (relogin["fields"], login["fields"])
        assert not server.requests(2018), "a platform login went out instead of the re-login"
        assert not server.events("error"), server.events("error")
        # The re-login's answers arrive and the account stays shown, with no login screen in between.
        server.wait_event(lambda: [e for e in server.events("sent") if e.get("text", "").startswith("2001|")], "the account sent",
                          pump=client)
        client.wait(500)
        assert client.text("userInfo/nickname") == "逍遥子", client.text("userInfo/nickname")
        assert not client.shown("btnFirstPlay"), "the login screen came back"


CASES = {"outage": case_outage}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, "reconnect_"))
