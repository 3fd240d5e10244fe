#!/usr/bin/env python3
"""Makes the README's gallery: the client in drive mode walks the stand-in's demo world from the module menu
and takes one picture of each screen.

    python3 tools/gallery/make_gallery.py [--zclient build/zclient] [--out docs/gallery] [--workdir DIR]

Each screen is reached as a player reaches it (taps on the buttons of the real frame) and its picture is taken
once the screen's root object is shown. Written to docs/gallery/ (the default), the pictures' table in the README
is written again too. A screen that does not come up stops the walk with an error naming it,
so the end-to-end test that runs this script fails when a shot's screen is missing.
"""

from __future__ import annotations

import argparse
import os
import shutil
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))

from harness import SCENARIOS, Zclient, enter_home, first_play, login_screen, start_client, start_server  # noqa: E402
README = os.path.join(REPO, "README.md")
GALLERY_START, GALLERY_END = "<!-- gallery: made by tools/gallery/make_gallery.py -->", "<!-- end of gallery -->"
PER_ROW = 3

# The screens in the order of the walk: (picture, caption). The README's gallery lists them so.
SCREENS = [
    ("login", "Login"),
    ("hero-choice", "First-hero choice"),
    ("home", "Home"),
    ("tasks", "Task screen"),
    ("card", "Card popup"),
    ("training", "Training"),
    ("troop", "Troop"),
    ("plunder", "Item plunder"),
    ("fight", "Fight"),
    ("troop-match", "Troop comparison"),
    ("book-mix", "Book mixing"),
    ("arena", "Arena"),
    ("rankings", "Rankings"),
    ("mail", "Message box"),
    ("friends", "Friends"),
    ("add-friend", "Adding friends"),
    ("chat", "World chat"),
    ("mall", "Mall"),
    ("recharge", "Recharge list"),
    ("activities", "Activities"),
    ("offer-picker", "Offer card picker"),
    ("lucky-draw", "Lucky draw"),
]


class Walk:
    def __init__(self, zclient: str, workdir: str, out: str):
        self.zclient, self.workdir, self.out = zclient, workdir, out
        self.taken: list[str] = []

    def start(self, scenario: str):
        """The stand-in on one of its scenarios and the client, in <workdir>/<scenario>/server and client."""
        run = argparse.Namespace(zclient=self.zclient, workdir=os.path.join(self.workdir, scenario))
        server = start_server(run, os.path.join(SCENARIOS, scenario + ".json"))
        try:
            return server, start_client(run, server)
        except BaseException:
            server.stop()
            raise

    def shot(self, client: Zclient, name: str, root: str, settle_ms: int = 500):
        client.until(lambda: client.shown(root), f"the screen of {name} ({root})")
        client.wait(settle_ms)
        if not client.shown(root):
            raise AssertionError(f"the screen of {name} ({root}) went away before its picture")
        path = client.shot(os.path.join(self.out, name + ".png"))
        self.taken.append(name)
        return path

    @staticmethod
    def close_boards(client: Zclient):
        """The boards that a login opens over the home screen."""
        for board, button in (("ZannouncementUi", "ZannouncementUi/closeBtn"),
                              ("ZloginRewardUi", "ZloginRewardUi/closeBtn")):
            if client.shown(board) and client.find(button):
                client.tap(button)
                client.wait(200)

    def home(self, client: Zclient):
        client.tap("moduleMenu/btnHome")
        client.until(lambda: client.shown("ZHomeUi"), "the home screen")
        self.close_boards(client)

    def new_player(self):
        server, client = self.start("new_account")
        with server, client:
            first_play(client)
            self.shot(client, "hero-choice", "ZloginHeroSelUi")

    def demo(self):
        server, client = self.start("demo")
        with server, client:
            login_screen(client)
            self.shot(client, "login", "btnFirstPlay")
            enter_home(client)
            client.wait(1000)
            self.close_boards(client)
            self.shot(client, "home", "ZHomeUi")

            client.tap("moduleMenu/btnQuest")
            self.shot(client, "tasks", "ZQuestUi")
            self.home(client)

            client.tap("btnMyCards")
            client.until(lambda: client.shown("ZcardSelect2Ui"), "the my-cards browser")
            client.until(lambda: client.find("cardRow1001/cardImg"), "the rows of the browser")
            client.tap("cardRow1001/cardImg")
            self.shot(client, "card", "ZCardUi")
            client.tap("ZCardUi/buttonClose")
            client.until(lambda: not client.shown("ZCardUi"), "the card popup closing")
            client.tap("cardRow1002/trainBtn")
            self.shot(client, "training", "ZtrainUi")
            self.home(client)

            client.tap("moduleMenu/btnTroop")
            self.shot(client, "troop", "ZTroopUi")
            self.home(client)

            client.tap("moduleMenu/btnReaveItem")
            client.until(lambda: client.find("ZRIOne[3]"), "the plunder opponents")
            self.shot(client, "plunder", "ZReaveItemUi")
            client.tap("ZRIOne[1]/btnFight")
            client.until(lambda: client.shown("ZBattlePreviewUi"), "the fight preview")
            client.tap("ZBattlePreviewUi/btnOk")
            self.shot(client, "fight", "battleBg", settle_ms=1200)
            client.until(lambda: client.shown("ZCardUi") or client.shown("ZBattleFailUi"), "the fight's end",
                         timeout=60)
            client.wait(3000)
            # The fight's troops side by side: from the result dialog of a lost fight, or the won card's button.
            client.tap("ZBattleFailUi/btnTroopMatch" if client.shown("ZBattleFailUi") else "ZCardUi/troopVsBtn")
            self.shot(client, "troop-match", "ZTroopMatchUi")
            client.tap("ZTroopMatchUi/btnClose")
            for button in ("ZCardUi/closeRightDown", "ZBattleFailUi/btnClose"):
                if client.shown(button):
                    client.tap(button)
            self.home(client)

            client.tap("moduleMenu/btnBook")
            client.until(lambda: client.text("ZItemMixUi/itemName"), "the first book")
            self.shot(client, "book-mix", "ZItemMixUi")
            self.home(client)

            client.tap("ZHomeUi/btnArena")
            client.until(lambda: client.find("ZaltheticEnemyOne[5]"), "the ladder rows")
            self.shot(client, "arena", "ZaltheticsUi")
            client.tap("ZaltheticsUi/backBtn")
            client.until(lambda: client.shown("ZHomeUi"), "the home screen")

            client.tap("ZHomeUi/rankBtn")
            client.until(lambda: client.find("ZrankOne[3]"), "the ranking rows")
            self.shot(client, "rankings", "ZrankUi")
            self.home(client)

            client.tap("btnMsg")
            self.shot(client, "mail", "ZMsgUi")
            self.home(client)

            client.tap("ZHomeUi/btnFriends")
            self.shot(client, "friends", "ZFriendUi")
            client.tap("ZFriendUi/btnAddFriend")
            self.shot(client, "add-friend", "ZAddFriendUi")
            self.home(client)

            # A line of the player's own, posted back by the room, flies as a banner above the chat.
            client.tap("ZHomeUi/btnChat")
            client.until(lambda: client.shown("ZChatUi"), "the chat screen")
            client.type("chatInput", "有人一起打黑风寨吗？")
            client.tap("ZChatUi/chatSendBtn")
            client.until(lambda: client.find("ZchatMsgTextOne[4]"), "the line posted back")
            self.shot(client, "chat", "ZChatUi", settle_ms=1000)
            self.home(client)

            # The items tab, where the owned counts and the use buttons show, once the chat's banner has flown by.
            client.wait(8000)
            client.tap("moduleMenu/btnMall")
            client.until(lambda: client.shown("ZMallUi"), "the mall screen")
            client.tap("ZMallUi/btnMallItem")
            self.shot(client, "mall", "ZMallUi", settle_ms=1500)
            client.tap("ZMallUi/btnPayForMoney")
            self.shot(client, "recharge", "ZMallPayUi")
            client.tap("ZMallPayUi/btnClose")
            client.until(lambda: client.shown("ZMallUi"), "the mall after the recharge list")
            self.home(client)

            # The exchange tab with one of its hero offers filled in the picker;
            # then the gold board, shuffled and drawn.
            client.tap("ZHomeUi/btnActivity")
            client.until(lambda: client.shown("ZActivityUi"), "the activities screen")
            client.tap("activityTab3")
            self.shot(client, "activities", "activityList3")
            client.tap("activityList3/activityRow1/offerBox1/bg")
            client.until(lambda: client.shown("ZactivitySelUi"), "the offer card picker")
            client.tap("activitySelOne1005/trainHookFrame")
            self.shot(client, "offer-picker", "ZactivitySelUi")
            client.tap("ZactivitySelUi/confirmBtn")
            client.until(lambda: client.shown("ZActivityUi"), "the activities screen after the picker")
            client.command("drag activityTab3 -300 0")
            client.wait(500)
            client.tap("activityTab4")
            client.until(lambda: client.shown("ZHappyDrawUi"), "the gold draw board")
            client.tap("ZHappyDrawUi/shuffleBtn")
            client.wait(2000)
            client.tap("ZHappyDrawUi/box3/cover")
            client.until(lambda: client.shown("ZHappyDrawUi/updateCardsBtn"), "the board after the draw")
            self.shot(client, "lucky-draw", "ZHappyDrawUi")
            self.home(client)

    def run(self):
        self.demo()
        self.new_player()
        missing = [name for name, _ in SCREENS if name not in self.taken]
        if missing:
            raise AssertionError(f"no picture of: {', '.join(missing)}")


def gallery_markdown() -> str:
    """The README's gallery: a table of PER_ROW pictures a row, each with its caption."""
    lines = ["| " + " | ".join([" "] * PER_ROW) + " |", "|" + "---|" * PER_ROW]
    for i in range(0, len(SCREENS), PER_ROW):
        row = SCREENS[i:i + PER_ROW]
        cells = [f'<img src="docs/gallery/{name}.png" width="200" alt="{caption}"><br>{caption}' for name, caption in row]
        cells += [" "] * (PER_ROW - len(row))
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def write_readme() -> None:
    with open(README, encoding="utf-8") as f:
        text = f.read()
    start, end = text.index(GALLERY_START) + len(GALLERY_START), text.index(GALLERY_END)
    with open(README, "w", encoding="utf-8") as f:
        f.write(text[:start] + "\n" + gallery_markdown() + "\n" + text[end:])


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zclient", default=os.path.join(REPO, "build", "zclient"))
    parser.add_argument("--out", default=os.path.join(REPO, "docs", "gallery"))
    parser.add_argument("--workdir", default=None, help="work folder of the server and client (a temporary one)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    workdir = args.workdir or tempfile.mkdtemp(prefix="zclient-gallery-")
    try:
        Walk(args.zclient, workdir, os.path.abspath(args.out)).run()
    finally:
        if args.workdir is None:
            shutil.rmtree(workdir, ignore_errors=True)
    if os.path.abspath(args.out) == os.path.join(REPO, "docs", "gallery"):
        write_readme()
    print(f"gallery: {len(SCREENS)} pictures in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
