"""The stand-in server as a process: scenarios, recording, refusing, and its web side."""

import json
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import REPO, STANDIN, GameClient, Standin  # noqa: E402


def scenario(**kw):
    return kw


class StandinTestCase(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory(prefix="standin-test-")
        self.tmp = self._tmp.name
        self.fixtures = os.path.join(self.tmp, "fixtures")
        os.makedirs(self.fixtures)

    def tearDown(self):
        self._tmp.cleanup()

    def start(self, sc, fixtures="own", **kw) -> Standin:
        server = Standin(sc, os.path.join(self.tmp, "run"), fixtures=self.fixtures if fixtures == "own" else fixtures,
                         extra_args=["--quiet"], **kw)
        self.addCleanup(server.stop)
        return server

    def write_fixture(self, name, content: bytes):
        path = os.path.join(self.fixtures, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content)


class SessionTest(StandinTestCase):
    def test_rules_answer_by_code_and_fields_and_requests_are_recorded(self):
        server = self.start(scenario(
            vars={"nick": "无名"},
            rules=[
                {"code": 2018, "match": {"0": "u1"}, "times": 1,
                 "then": [{"send": {"code": 2024, "result": "0", "data": ["101", "102"]}}]},
                {"code": 2018, "then": [
                    {"send": {"code": 2020, "result": "0", "data": ["${now}"]}},
                    {"send": {"code": 2001, "result": "0", "data": [["1", "0", "${f0}", "${nick}"]]}}]},
                {"code": 2019, "then": [{"set": {"nick": "${f1}"}}, {"send": "2019|0"}]},
            ]))
        with GameClient(server.game_port) as c:
            c.send("2018|u1|pw-one|3")
            self.assertEqual(c.recv(), ["2024|0|101|102"])
            c.send("2019|u1|逍遥子|101|3|pw-two")
            self.assertEqual(c.recv(), ["2019|0"])
            before = int(time.time())
            c.send("2018|u1|pw-one|3")
            clock, login = c.recv(2)
            self.assertTrue(before <= int(clock.split("|")[2]) <= before + 2, clock)
            self.assertEqual(login, "2001|0|1`0`u1`逍遥子")

        reqs = server.requests()
        self.assertEqual([(r["code"], r["fields"], r["rule"]) for r in reqs], [
            ("2018", ["u1", "pw-one", "3"], 0),
            ("2019", ["u1", "逍遥子", "101", "3", "pw-two"], 2),
            ("2018", ["u1", "pw-one", "3"], 1)])
        self.assertEqual(reqs[1]["prefix"], "0030")
        self.assertEqual(len(server.requests(2018)), 2)

        # The log file has every request, with passwords masked.
        with open(server.log_path, encoding="utf-8") as f:
            logged = [json.loads(line) for line in f]
            text = json.dumps(logged, ensure_ascii=False)
        self.assertNotIn("pw-one", text)
        self.assertNotIn("pw-two", text)
        self.assertEqual([e["text"] for e in logged if e["kind"] == "request"],
                         ["2018|u1|***|3", "2019|u1|逍遥子|101|3|***", "2018|u1|***|3"])

    def test_pushes_after_connect_and_delays_and_split_frames(self):
        server = self.start(scenario(
            onConnect=[
                {"send": "1500|0|欢迎", "chunks": [1, 3, 4], "gapMs": 30},
                {"connection": 2, "then": [{"send": "1500|0|again"}]},
            ],
            rules=[{"code": 2005, "then": [
                {"send": "2005|0|late", "after": 300},
                {"send": "2005|0|early"}]}]))
        with GameClient(server.game_port) as c:
            self.assertEqual(c.recv(), ["1500|0|欢迎"])
            t0 = time.monotonic()
            c.send("2005")
            self.assertEqual(c.recv(), ["2005|0|early"])
            self.assertEqual(c.recv(), ["2005|0|late"])
            self.assertGreaterEqual(time.monotonic() - t0, 0.28)
        with GameClient(server.game_port) as c:
            self.assertEqual(c.recv(2), ["1500|0|欢迎", "1500|0|again"])
        sent = [e for e in server.events("sent") if e["text"] == "1500|0|欢迎"]
        self.assertEqual(sent[0]["pieces"], 4)

    def test_close_and_refuse_for_a_while(self):
        server = self.start(scenario(rules=[
            {"code": 2023, "then": [{"send": "2023|0"}, {"close": True, "after": 50}]},
            {"code": 9000, "then": [{"refuse": 600, "drop": True}]},
        ]))
        with GameClient(server.game_port) as c:
            c.send("2023|u|p|3")
            self.assertEqual(c.recv(), ["2023|0"])
            self.assertTrue(c.closed_by_server())
        with GameClient(server.game_port) as c:
            c.send("9000")
            self.assertTrue(c.closed_by_server())
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", server.game_port), timeout=2).close()
        time.sleep(0.8)
        with GameClient(server.game_port) as c:
            c.send("2005")
        kinds = [(e["kind"], e.get("by")) for e in server.events() if e["kind"] in ("disconnect", "refuse")]
        self.assertEqual(kinds[:3], [("disconnect", "server"), ("refuse", None), ("disconnect", "server")])

    def test_control_endpoints_push_close_and_refuse(self):
        server = self.start(scenario())
        self.assertEqual(server.http("/_push", {"send": "1500|0|x"})[0], 409)
        with GameClient(server.game_port) as a, GameClient(server.game_port) as b:
            server.wait_event(lambda: server.status()["connections"][1:], "second connection")
            self.assertEqual(server.push("1500|0|to-newest"), [2])
            self.assertEqual(b.recv(), ["1500|0|to-newest"])
            self.assertEqual(server.push({"code": 1500, "result": "0", "data": ["全体"]}, connection="all"), [1, 2])
            self.assertEqual(a.recv(), ["1500|0|全体"])
            self.assertEqual(b.recv(), ["1500|0|全体"])
            self.assertEqual(server.http("/_push", {"send": "x", "bogus": 1}, method="POST")[0], 400)
            self.assertEqual(server.close_connections(1), [1])
            self.assertTrue(a.closed_by_server())
            server.refuse(400)
            self.assertFalse(server.status()["listening"])
        time.sleep(0.6)
        self.assertTrue(server.status()["listening"])

    def test_broken_request_stream_is_reported_and_dropped(self):
        server = self.start(scenario())
        with GameClient(server.game_port) as c:
            c.send_raw(b"00042005" + b"\x00" + b"00042006")
            self.assertTrue(c.closed_by_server())
        self.assertEqual([r["code"] for r in server.requests()], ["2005"])
        errors = server.events("error")
        self.assertEqual(len(errors), 1)
        self.assertIn("not a decimal", errors[0]["what"])
        with GameClient(server.game_port) as c:
            c.send_raw(b"0012200")
        server.wait_event(lambda: server.events("incomplete"), "incomplete frame report")


class WebTest(StandinTestCase):
    def test_tables_word_list_and_reachability(self):
        self.write_fixture("assets2/prototype/heroPrototype.json", "\ufeff[{\"id\": 1, \"name\": \"赵云\"}]".encode())
        self.write_fixture("assets/prototype/heroPrototype.json", b"[]")
        self.write_fixture("serverPrototype_uc_x.json",
                           json.dumps([{"id": 1, "name": "一区", "ip": "10.0.0.9", "port": 7001,
                                        "policy_file_port": 843}]).encode())
        self.write_fixture("game_center/dirty_word_list.json", b'[{"id": 1, "word": "bad"}]')
        server = self.start(scenario(tables={"configForClient.json": [{"id": 1, "key": "GAME_VERSION",
                                                                       "val": "1.0.0"}]}))
        status, body, headers = server.http("/assets2/prototype/heroPrototype.json")
        self.assertEqual((status, body), (200, "\ufeff[{\"id\": 1, \"name\": \"赵云\"}]".encode()))
        self.assertIn("application/json", headers["Content-Type"])
        self.assertEqual(server.http("/assets/prototype/heroPrototype.json")[1], b"[]")
        rows = server.get_json("/cdn/x/prototype/serverPrototype_uc_x.json")
        self.assertEqual(rows, [{"id": 1, "name": "一区", "ip": "127.0.0.1", "port": server.game_port,
                                 "policy_file_port": 843}])
        self.assertEqual(server.get_json("/a/prototype/configForClient.json")[0]["val"], "1.0.0")
        self.assertEqual(server.get_json("/web/game_center/dirty_word_list.json"), [{"id": 1, "word": "bad"}])
        self.assertEqual(server.http("/")[0], 200)
        self.assertEqual(server.http("/", method="HEAD")[0], 200)
        for path in ["/a/prototype/missing.json", "/a/prototype/..%2f..%2fetc%2fpasswd",
                     "/a/prototype/../scenario.json", "/a/other/heroPrototype.json"]:
            with self.subTest(path):
                self.assertEqual(server.http(path)[0], 404)
        served = [(e["path"], e["status"]) for e in server.events("http")]
        self.assertIn(("/assets2/prototype/heroPrototype.json", 200), served)

    def test_every_fixture_row_has_its_pictures_served(self):
        tables = os.path.join(REPO, "tools", "fixtures", "assets2", "prototype")

        def rows(name):
            with open(os.path.join(tables, name), encoding="utf-8") as f:
                return json.load(f)

        wanted = set()
        for r in rows("heroPrototype.json"):
            wanted |= {f"hero/{r['heroImage']}", f"card/{r['heroImage']}"}
        for r in rows("itemPrototype.json"):
            wanted |= {f"itemCardSmall/{r['img']}", f"itemCardLarge/{r['img']}"}
        for r in rows("goodPrototype.json"):
            wanted |= {f"good/s_{r['goodImg']}", f"good/l_{r['goodImg']}"}
        for r in rows("gatePrototype.json"):
            wanted.add(f"hero/{r['img']}")
        for r in rows("restraintSkillPrototype.json"):
            wanted |= {f"resSkill/s_{r['img']}", f"resSkill/l_{r['img']}"}
        server = self.start(scenario(), fixtures=None)
        for picture in sorted(wanted):
            with self.subTest(picture):
                # The client reads the same file from its own asset folder.
                self.assertTrue(os.path.isfile(os.path.join(REPO, "assets2", picture)), picture)
                status, body, headers = server.http(f"/assets2/{picture}")
                self.assertEqual(status, 200)
                self.assertEqual(headers["Content-Type"], "image/png")
                self.assertTrue(body.startswith(b"\x89PNG\r\n\x1a\n"))
        for path in ["/assets2/hero/missing.png", "/assets2/hero/..%2f..%2fREADME.png", "/assets2/../README.png",
                     "/assets2/hero/hero_101.svg", "/other/hero/hero_101.png"]:
            with self.subTest(path):
                self.assertEqual(server.http(path)[0], 404)

    def test_a_fixture_picture_comes_before_the_shipped_one(self):
        self.write_fixture("assets2/hero/hero_101.png", b"\x89PNG\r\n\x1a\nfixture")
        server = self.start(scenario())
        self.assertEqual(server.http("/assets2/hero/hero_101.png")[1], b"\x89PNG\r\n\x1a\nfixture")
        self.assertEqual(server.http("/assets2/common/game_name.png")[0], 200)

    def test_scenario_server_rows_and_word_list(self):
        server = self.start(scenario(servers=[{"id": 1, "name": "一区"}, {"id": 2, "name": "二区", "port": 1}],
                                     dirtyWords=["坏", "x"]))
        rows = server.get_json("/b/prototype/serverPrototype_desktop.json")
        self.assertEqual([(r["ip"], r["port"]) for r in rows], [("127.0.0.1", server.game_port), ("127.0.0.1", 1)])
        self.assertEqual(server.get_json("/w/game_center/dirty_word_list.json"),
                         [{"id": 1, "word": "坏"}, {"id": 2, "word": "x"}])

    def test_web_rules_come_first_and_run_out(self):
        self.write_fixture("assets2/prototype/heroPrototype.json", b"[]")
        server = self.start(scenario(web=[
            {"path": "/", "status": 503, "body": "down", "times": 1},
            {"pathRe": ".*/prototype/hero.*", "status": 404},
            {"path": "/update.xml", "json": {"v": "简"}},
        ]))
        self.assertEqual(server.http("/")[:2], (503, b"down"))
        self.assertEqual(server.http("/")[0], 200)
        self.assertEqual(server.http("/assets2/prototype/heroPrototype.json")[0], 404)
        self.assertEqual(server.get_json("/update.xml"), {"v": "简"})

    def test_a_delayed_answer_holds_back_only_its_own_request(self):
        self.write_fixture("assets2/prototype/heroPrototype.json", b'[{"id": 1}]')
        server = self.start(scenario(web=[{"pathRe": ".*/prototype/hero.*", "delayMs": 1500, "times": 1}]))
        answers = {}
        slow = threading.Thread(target=lambda: answers.update(
            slow=server.http("/assets2/prototype/heroPrototype.json")[:2]))
        t0 = time.monotonic()
        slow.start()
        time.sleep(0.2)
        self.assertEqual(server.http("/")[0], 200)
        self.assertTrue(slow.is_alive(), "the delayed answer came at once")
        slow.join(10)
        self.assertGreaterEqual(time.monotonic() - t0, 1.5)
        self.assertEqual(answers["slow"], (200, b'[{"id": 1}]'))
        self.assertEqual(server.http("/assets2/prototype/heroPrototype.json")[:2], (200, b'[{"id": 1}]'))

    def test_uc_login_endpoint(self):
        server = self.start(scenario(uc={"ucid": "800000001", "bySid": {"sid-b": "800000002"}}))
        self.assertEqual(server.get_json("/php_uc/test.php?sid=sid-a&game_type=2&uc_flag=2"),
                         {"data": {"ucid": "800000001"}})
        self.assertEqual(server.get_json("/php_uc/test.php?sid=sid-b&game_type=2&uc_flag=2"),
                         {"data": {"ucid": "800000002"}})
        asked = server.events("http")
        self.assertEqual(asked[0]["query"], {"sid": "sid-a", "game_type": "2", "uc_flag": "2"})
        with open(server.log_path, encoding="utf-8") as f:
            self.assertNotIn("sid-a", f.read())

    def test_uc_login_endpoint_failures(self):
        cases = [({"ucid": ""}, 200, {"data": {}}), ({"status": 500, "body": "oops"}, 500, b"oops")]
        for uc, status, want in cases:
            with self.subTest(uc=uc):
                server = self.start(scenario(uc=uc))
                got_status, body, _ = server.http("/php_uc/test.php?sid=s&game_type=2&uc_flag=2")
                self.assertEqual(got_status, status)
                self.assertEqual(body if isinstance(want, bytes) else json.loads(body), want)
                server.stop()


class ScenarioFileTest(StandinTestCase):
    def test_bad_scenarios_are_refused_with_the_bad_entry_named(self):
        cases = [
            ("unknown key", {"rulez": []}, "rulez"),
            ("unknown placeholder", {"rules": [{"code": 1, "then": [{"send": "1|0|${nope}"}]}]}, "nope"),
            ("two kinds in one action", {"onConnect": [{"send": "1|0", "close": True}]}, "onConnect[0]"),
            ("send at start-up", {"startup": [{"send": "1|0"}]}, "startup[0]"),
            ("message too long", {"onConnect": [{"send": "1|" + "x" * 10000}]}, "longer than"),
            ("field index", {"rules": [{"code": 1, "match": {"a": "b"}}]}, "field index"),
            ("web rule without a path", {"web": [{"status": 500}]}, "web[0]"),
        ]
        for name, sc, needle in cases:
            with self.subTest(name):
                path = os.path.join(self.tmp, "bad.json")
                with open(path, "w", encoding="utf-8") as f:
                    json.dump(sc, f)
                p = subprocess.run([sys.executable, STANDIN, "--scenario", path], capture_output=True,
                                   text=True, timeout=20)
                self.assertEqual(p.returncode, 2, p.stderr)
                self.assertIn(needle, p.stderr)

    def test_shipped_scenarios_load_and_the_demo_logs_a_player_in(self):
        folder = os.path.join(os.path.dirname(STANDIN), "scenarios")
        for name in sorted(os.listdir(folder)):
            if name.endswith(".json"):
                with self.subTest(name):
                    server = self.start(os.path.join(folder, name))
                    server.stop()
        server = self.start(os.path.join(folder, "demo.json"), fixtures=None)
        rows = server.get_json("/assets2/prototype/serverPrototype_uc_x.json")
        self.assertTrue(rows and all(r["port"] == server.game_port for r in rows), rows)
        self.assertEqual(server.get_json("/php_uc/test.php?sid=s&game_type=2&uc_flag=2"),
                         {"data": {"ucid": "800123456"}})
        with GameClient(server.game_port) as c:
            c.send("2018|800123456|1234|3")
            clock, login = c.recv(2)
        self.assertTrue(clock.startswith("2020|0|"))
        status = login.split("|")[2].split("`")
        self.assertEqual(len(status), 11)
        self.assertEqual(status[9], "逍遥子")


if __name__ == "__main__":
    unittest.main()
