#!/usr/bin/env python3
# ctest: e2e_social_friends --case friends
# ctest: e2e_social_chat --case chat
"""Friends and the world chat after the login of the demo scenario.

friends: the friend list from the login's push, highest level first; the add-friend screen from the add button,
a search by name, a friend request from a row; the new friend pushed by the server, then written to from the
friend popup through the compose dialog; the refresh button asks once per answer.

chat: the chat button enters the room; the room's lines, a line from another player that carries hostile markup
(shown through the safe subset: no picture fetched, sizes capped, one line), a line typed and sent without the
separators and shown when the server posts it back, each post a banner across the stage; leaving through the
module menu tells the server once.

    python3 tests/e2e/e2e_social.py --zclient build/zclient --workdir /tmp/e2e --case friends

Exit status 0 passes, 1 fails, 77 skips. Pictures are written to <workdir>/<case>/client/: friends.png,
add-friend.png (friends) and chat.png (chat).
"""

from __future__ import annotations

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (demo_scenario, enter_home, require_artwork, run_cases, start_client,  # noqa: E402
                     start_server, visible_nodes)


def texts_of(client, root: str, name: str) -> list[str]:
    return [n.get("text") for n in visible_nodes(client.tree(root), name=name)]


def friends(args) -> None:
    require_artwork("ZFriendUi.json", "the friend screen's artwork")
    with start_server(args, demo_scenario()) as server:
        with start_client(args, server) as client:
            enter_home(client)
            client.wait(300)

            # The friend list of the login's push, highest level first, with the count against the level.
            client.tap("btnFriends")
            client.until(lambda: client.shown("ZFriendUi"), "the friend screen")
            assert not client.shown("ZHomeUi"), "the home screen stayed"
            assert texts_of(client, "ZFriendUi", "nickName") == ["林月如", "阿飞", "铁手"], \
                texts_of(client, "ZFriendUi", "nickName")
            assert texts_of(client, "ZFriendUi", "level") == ["24", "18", "9"]
            assert texts_of(client, "ZFriendUi", "apDesc")[0] == "240~320"
            assert client.text("ZFriendUi/friendNum").startswith("好友数量：3/"), client.text("ZFriendUi/friendNum")
            client.shot("friends.png")

            # The add button asks for suggestions; the answer opens the add-friend screen.
            since = len(server.events())
            client.tap("ZFriendUi/btnAddFriend")
            server.wait_request("1101", since=since, pump=client)
            client.until(lambda: client.shown("ZAddFriendUi"), "the add-friend screen")
            assert not client.shown("ZFriendUi"), "the friend screen stayed"
            names = texts_of(client, "ZAddFriendUi", "nickName")
            assert sorted(names) == sorted(["李逍遥", "赵灵儿", "酒剑仙"]), names
            assert texts_of(client, "ZAddFriendUi", "defendDesc") == ["?", "?", "?"]
            client.shot("add-friend.png")

            # The refresh asks once while its list is on its way, and again once the list has come.
            since = len(server.events())
            client.tap("ZAddFriendUi/btnRefresh")
            server.wait_request("1101", since=since, pump=client)
            client.wait(300)
            client.tap("ZAddFriendUi/btnRefresh")
            client.wait(300)
            assert len(server.requests("1101", since=since)) == 2, server.requests("1101", since=since)

            # A search by name, the separators taken out; its answer lists the one player found.
            since = len(server.events())
            client.type("ZAddFriendUi/searchText", "云^天|河")
            client.tap("ZAddFriendUi/searchBtn")
            search = server.wait_request("1102", since=since, pump=client)
            assert search["fields"] == ["云天河"], search
            client.until(lambda: texts_of(client, "ZAddFriendUi", "nickName") == ["云天河"], "the player found")
            assert client.text("ZAddFriendUi/searchText") == "", client.text("ZAddFriendUi/searchText")

            # A friend request from the row, through the compose dialog.
            client.tap("ZAddFriendUi/addFriendBtn")
            client.until(lambda: client.shown("ZchatSendMsgUi"), "the compose dialog of a request")
            assert client.text("ZchatSendMsgUi/nameText") == "好友邀请", client.text("ZchatSendMsgUi/nameText")
            since = len(server.events())
            client.tap("ZchatSendMsgUi/sendBtn")
            request = server.wait_request("1103", since=since, pump=client)
            assert request["fields"][0] == "6100", request
            client.until(lambda: not client.shown("ZchatSendMsgUi"), "the compose dialog closing")

            # The server tells of the new friend; the back button shows the list with them.
            server.push("1100|0|5001^阿飞^18^260^180^150^110|6100^云天河^11^150^100^90^70|"
                        "5002^林月如^24^320^240^200^150|5003^铁手^9^120^90^80^60")
            client.wait(200)
            client.tap("ZAddFriendUi/btnBack")
            client.until(lambda: client.shown("ZFriendUi"), "the friend screen again")
            names = texts_of(client, "ZFriendUi", "nickName")
            assert names == ["林月如", "阿飞", "云天河", "铁手"], names

            # Write to them from the friend popup.
            client.tap("ZFriendOne[3]/comBtn")
            client.until(lambda: client.shown("ZfriendComUi"), "the friend popup")
            client.tap("ZfriendComUi/sendMsgBtn")
            client.until(lambda: client.shown("ZchatSendMsgUi"), "the compose dialog")
            assert not client.shown("ZfriendComUi"), "the popup stayed"
            assert client.text("ZchatSendMsgUi/nameText") == "发送消息"
            client.type("ZchatSendMsgUi/msg", "你好~一起玩")
            since = len(server.events())
            client.tap("ZchatSendMsgUi/sendBtn")
            note = server.wait_request("1105", since=since, pump=client)
            assert note["fields"] == ["6100", "你好一起玩"], note
            client.until(lambda: not client.shown("ZchatSendMsgUi"), "the compose dialog closing")
            assert not server.events("error"), server.events("error")


# Other players' lines: one within the markup subset but with a giant font and a line break, and one with a picture
# from a web address and a link, which leave the subset and so show as plain text.
BIG = "<font color='#FF9900'>林月如</font>：<font size='120' color='#FF0000'>看我</font><br>第二行"
HOSTILE = ("<font color='#FF9900'>酒剑仙</font>：<img src='http://127.0.0.1:{port}/assets2/evil.png'>"
           "<a href='http://127.0.0.1/'>点这里</a>")


def chat(args) -> None:
    require_artwork("ZChatUi.json", "the chat screen's artwork")
    with start_server(args, demo_scenario()) as server:
        with start_client(args, server) as client:
            enter_home(client)
            client.wait(300)

            # Entering the room shows its lines, the input and the trumpets left.
            since = len(server.events())
            client.tap("btnChat")
            server.wait_request("1400", since=since, pump=client)
            client.until(lambda: client.shown("ZChatUi"), "the chat screen")
            assert not client.shown("ZHomeUi"), "the home screen stayed"
            lines = texts_of(client, "ZChatUi", "chatText")
            assert lines == ["阿飞：有人一起刷副本吗？", "林月如：今晚八点竞技场见", "铁手：出售青锋剑，私聊"], lines
            client.until(lambda: client.text("ZChatUi/txtLessTrumpet") == "剩余喇叭数：5", "the trumpet count")

            # Other players' lines with markup: through the safe subset, on one line each, nothing fetched.
            since = len(server.events())
            server.push([{"send": f"1402|0|4`{BIG}"},
                         {"send": "1402|0|5`" + HOSTILE.format(port=server.http_port)}])
            client.until(lambda: len(texts_of(client, "ZChatUi", "chatText")) == 5, "the posted lines")
            first = client.find("ZchatMsgTextOne[1]/chatText")
            for n in (4, 5):
                line = client.find(f"ZchatMsgTextOne[{n}]/chatText")
                assert line["height"] <= 1.5 * first["height"], (line, first)
                assert line["x"] + line["width"] <= 640.5, line
            shown = texts_of(client, "ZChatUi", "chatText")
            assert shown[3] == "林月如：看我 第二行", shown[3]
            assert shown[4] == HOSTILE.format(port=server.http_port), shown[4]
            banners = visible_nodes(client.tree(), name="chatBanner")
            assert len(banners) == 2, banners
            client.wait(1000)
            client.shot("chat.png")
            assert not [e for e in server.events("http", since=since) if "evil" in json.dumps(e)], \
                "the line's picture was fetched"

            # A typed line goes without the separators and shows when the room posts it back.
            client.type("chatInput", "组队|打^副本~")
            since = len(server.events())
            client.tap("ZChatUi/chatSendBtn")
            sent = server.wait_request("1402", since=since, pump=client)
            assert sent["fields"] == ["组队打副本"], sent
            client.until(lambda: len(texts_of(client, "ZChatUi", "chatText")) == 6, "the own line")
            assert texts_of(client, "ZChatUi", "chatText")[5] == "逍遥子：组队打副本"
            assert client.text("chatInput") == "", client.text("chatInput")

            # Banners fly off the left edge in three seconds.
            client.wait(3500)
            assert not visible_nodes(client.tree(), name="chatBanner"), "a banner stayed"

            # Another full screen leaves the room once; home afterwards sends nothing more.
            since = len(server.events())
            client.tap("btnTroop")
            server.wait_request("1401", since=since, pump=client)
            client.tap("btnHome")
            client.until(lambda: client.shown("ZHomeUi"), "the home screen again")
            client.wait(300)
            assert len(server.requests("1401", since=since)) == 1, server.requests("1401", since=since)
            assert not server.events("error"), server.events("error")


if __name__ == "__main__":
    sys.exit(run_cases({"friends": friends, "chat": chat}, default="friends"))
