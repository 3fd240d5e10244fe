#!/usr/bin/env python3
# ctest: e2e_mail
"""The message box after the login of the demo scenario: the unread badge, the message screen with its rows
highest id first, a reply through the compose dialog, a friend request agreed, and a system notice that only
closes.

    python3 tests/e2e/e2e_mail.py --zclient build/zclient --workdir /tmp/e2e

Exit status 0 passes, 1 fails, 77 skips. Pictures of the message screen and of the compose dialog are written to
<workdir>/mail/client/mail.png and compose.png.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (demo_scenario, end_of_splash, enter_home, require_artwork, run_cases,  # noqa: E402
                     start_client, start_server, visible_nodes)


def row_texts(client) -> list[str]:
    return [n.get("text") for n in visible_nodes(client.tree("ZMsgUi"), name="msg")]


def run(args) -> None:
    require_artwork("ZMsgUi.json", "the message screen's artwork")
    with start_server(args, demo_scenario()) as server:
        with start_client(args, server) as client:
            enter_home(client, splash=False)
            client.until(lambda: client.shown("newMsgNumBg"), "the unread badge")
            assert client.text("newMsgNum") == "3", client.text("newMsgNum")

            # Opening the box clears the badge and tells the server.
            client.tap("btnMsg")
            client.until(lambda: client.shown("ZMsgUi"), "the message screen")
            assert not client.shown("ZHomeUi"), "the home screen stayed"
            assert not client.shown("newMsgNumBg"), "the badge stayed"
            server.wait_request("1206", pump=client)
            # Highest id first; the rows of the other message types follow below.
            texts = row_texts(client)
            assert texts[:6] == ["阿飞给你留言：今晚一起打副本？", "林月如想加你为好友", "铁手夺走了你的青锋剑",
                                 "系统：本周六服务器例行维护两小时", "陈风把你移出了好友列表",
                                 "铁手夺走了你的风雷兵策残页6"], texts
            end_of_splash(client)
            client.shot("mail.png")

            # The first row is 阿飞's note: reply through the compose dialog.
            client.tap("ZMsgUi/responsMsgBtn")
            client.until(lambda: client.shown("ZmsgResponseUi"), "the action dialog")
            assert client.text("ZmsgResponseUi/leftBtn/btnName") == "回复"
            assert client.text("ZmsgResponseUi/rightBtn/btnName") == "关闭"
            client.tap("ZmsgResponseUi/leftBtn")
            client.until(lambda: client.shown("ZchatSendMsgUi"), "the compose dialog")
            assert not client.shown("ZmsgResponseUi"), "the action dialog stayed"
            assert client.text("ZchatSendMsgUi/nameText") == "发送消息"
            client.type("ZchatSendMsgUi/msg", "好的|八点见")
            client.shot("compose.png")
            since = len(server.events())
            client.tap("ZchatSendMsgUi/sendBtn")
            reply = server.wait_request("1204", since=since, pump=client)
            assert reply["fields"] == ["105", "好的八点见"], reply
            client.until(lambda: not client.shown("ZchatSendMsgUi"), "the compose dialog closing")

            # The friend tab without the answered note: agree to 林月如's request.
            client.tap("ZMsgUi/frinedMsgNotSetBtn")
            client.wait(100)
            texts = row_texts(client)
            assert texts == ["林月如想加你为好友", "陈风把你移出了好友列表", "林月如同意了你的好友请求"], texts
            client.tap("ZMsgUi/responsMsgBtn")
            client.until(lambda: client.shown("ZmsgResponseUi"), "the action dialog of the request")
            assert client.text("ZmsgResponseUi/leftBtn/btnName") == "同意"
            assert client.text("ZmsgResponseUi/rightBtn/btnName") == "拒绝"
            since = len(server.events())
            client.tap("ZmsgResponseUi/leftBtn")
            agree = server.wait_request("1204", since=since, pump=client)
            assert agree["fields"] == ["104", "1"], agree

            # A system notice only closes.
            client.tap("ZMsgUi/systemMsgNotSelBtn")
            client.wait(100)
            assert row_texts(client) == ["系统：本周六服务器例行维护两小时"], row_texts(client)
            client.tap("ZMsgUi/responsMsgBtn")
            client.until(lambda: client.shown("ZmsgResponseUi"), "the action dialog of the notice")
            assert not client.shown("ZmsgResponseUi/leftBtn"), "the notice offers an answer"
            since = len(server.events())
            client.tap("ZmsgResponseUi/rightBtn")
            client.wait(300)
            assert not client.shown("ZmsgResponseUi"), "the dialog stayed"
            assert not server.requests("1204", since=since), server.requests("1204", since=since)
            assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"mail": run}, default="mail"))
