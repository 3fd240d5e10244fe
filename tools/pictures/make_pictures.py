#!/usr/bin/env python3
"""Renders the client's pictures from the game-icons set (https://game-icons.net, CC BY 3.0) into assets2/.

The output is committed: neither the set-up nor the build runs this. To make the pictures again:

    cd /tmp && npm pack @iconify-json/game-icons && tar xzf iconify-json-game-icons-*.tgz
    apt-get install librsvg2-bin pngquant        # rsvg-convert renders; pngquant is optional (smaller files)
    python3 tools/pictures/make_pictures.py --icons /tmp/package/icons.json

pictures.json beside this script says which icon draws which picture, the palette and the sizes the screens
use. Every row of the fixture tables (heroes, items, goods, gates, restraint skills) gets its pictures under the
category and name the screens ask for:

    hero/<heroImage>            small portrait (card tiles, rows, reward boxes, gate bosses)
    card/<heroImage>            large card face art (the card popup)
    itemCardSmall/<img>         small item picture
    itemCardLarge/<img>         large item face art
    good/s_<goodImg>, l_<goodImg>   goods: small (mall rows, rewards) and large (the good's card)
    resSkill/s_<img>, l_<img>   restraint skills
    common/game_name.png        the login screen's title
    common/battle_bg.png        the fight background; battle/left.png, right.png, vs.png its movie
    common/ZHappyDrawGoldImg.png, ZHappyDrawSilverImg.png   money rewards
    menu/<button>.png           the module menu's buttons

One look throughout: the dark panels and light icons of the screens, the accent colour for highlights, one
corner radius per size, every icon at the same share of its box with the same shadow, and a frame that grows
richer with the star level (1: a plain line ... 5: a gold double frame with corner gems and a glow).
ATTRIBUTION.md is written beside the pictures with every icon used. Python 3 standard library only.
"""

from __future__ import annotations

import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
TABLES = os.path.join(REPO, "tools", "fixtures", "assets2", "prototype")
OUT = os.path.join(REPO, "assets2")

M = json.load(open(os.path.join(HERE, "pictures.json"), encoding="utf-8"))
P = M["palette"]
FONT = M["login"]["font"]


class Icons:
    """The icon set (Iconify JSON: every icon a 512 x 512 SVG body) and a record of what was used."""

    def __init__(self, path: str):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        self.icons = data["icons"]
        self.aliases = data.get("aliases", {})
        self.size = data.get("width", 512)
        self.used: dict[str, list[str]] = {}

    def body(self, name: str, picture: str) -> str:
        real = self.aliases.get(name, {}).get("parent", name)
        if real not in self.icons:
            sys.exit(f"make_pictures: no icon named {name!r} in the set (used by {picture})")
        self.used.setdefault(name, []).append(picture)
        return self.icons[real]["body"]


# ---- SVG pieces ------------------------------------------------------------------------------------------------

def rgb(c: str) -> tuple[int, int, int]:
    c = c.lstrip("#")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def hexc(t) -> str:
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a: str, b: str, t: float) -> str:
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(ca[i] + (cb[i] - ca[i]) * t for i in range(3)))


def radius_for(w: float, h: float) -> float:
    """One corner radius per size: 12 for the small pictures, 16 for the large ones (as the screens' panels)."""
    return 12 if min(w, h) <= 140 else 16


class Svg:
    def __init__(self, w: int, h: int):
        self.w, self.h = w, h
        self.defs: list[str] = []
        self.parts: list[str] = []
        self._n = 0

    def id(self, kind: str) -> str:
        self._n += 1
        return f"{kind}{self._n}"

    def add(self, s: str):
        self.parts.append(s)

    def text(self) -> str:
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}"><defs>{"".join(self.defs)}</defs>{"".join(self.parts)}</svg>')

    # An icon at the same share of its box everywhere, with the same soft shadow below it.
    def icon(self, icons: Icons, name: str, picture: str, cx: float, cy: float, size: float, color: str,
             opacity: float = 1.0, shadow: bool = True, clip: str | None = None):
        body = icons.body(name, picture)
        s = size / icons.size
        x, y = cx - size / 2, cy - size / 2
        clip_attr = f' clip-path="url(#{clip})"' if clip else ""
        if shadow:
            off = max(1.0, size / 40)
            self.add(f'<g transform="translate({x + off:.2f},{y + off * 1.5:.2f}) scale({s:.5f})" '
                     f'color="{P["shadow"]}" opacity="{0.55 * opacity:.2f}"{clip_attr}>{body}</g>')
        self.add(f'<g transform="translate({x:.2f},{y:.2f}) scale({s:.5f})" color="{color}" '
                 f'opacity="{opacity:.2f}"{clip_attr}>{body}</g>')

    def plate(self, x, y, w, h, centre: str, star: int, accent: str | None = None):
        """The rounded plate behind a card's art: a radial glow of the centre colour over the dark panel, and
        a frame as rich as the star level (1 to 5; 0 gives a plain accent frame for goods and rewards)."""
        r = radius_for(w, h)
        g = self.id("glow")
        self.defs.append(f'<radialGradient id="{g}" cx="50%" cy="42%" r="70%">'
                         f'<stop offset="0" stop-color="{mix(centre, P["text"], 0.12)}"/>'
                         f'<stop offset="0.55" stop-color="{mix(centre, P["panel"], 0.55)}"/>'
                         f'<stop offset="1" stop-color="{P["panel"]}"/></radialGradient>')
        line = accent or P["star"].get(str(star), P["accent"])
        unit = max(1.0, min(w, h) / 100)
        if star >= 5:
            glow = self.id("blur")
            self.defs.append(f'<filter id="{glow}" x="-20%" y="-20%" width="140%" height="140%">'
                             f'<feGaussianBlur stdDeviation="{3 * unit:.1f}"/></filter>')
            self.add(f'<rect x="{x + 2 * unit:.1f}" y="{y + 2 * unit:.1f}" width="{w - 4 * unit:.1f}" '
                     f'height="{h - 4 * unit:.1f}" rx="{r}" fill="none" stroke="{line}" '
                     f'stroke-width="{4 * unit:.1f}" opacity="0.8" filter="url(#{glow})"/>')
        self.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="url(#{g})"/>')
        width = {0: 2, 1: 2, 2: 2, 3: 3, 4: 3, 5: 4}.get(star, 2) * unit
        stroke = line
        if star >= 5:
            gold = self.id("gold")
            self.defs.append(f'<linearGradient id="{gold}" x1="0" y1="0" x2="1" y2="1">'
                             f'<stop offset="0" stop-color="#FFE2A0"/><stop offset="0.5" stop-color="{P["accent"]}"/>'
                             f'<stop offset="1" stop-color="#B36B00"/></linearGradient>')
            stroke = f"url(#{gold})"
        half = width / 2
        self.add(f'<rect x="{x + half:.1f}" y="{y + half:.1f}" width="{w - width:.1f}" height="{h - width:.1f}" '
                 f'rx="{r - half:.1f}" fill="none" stroke="{stroke}" stroke-width="{width:.1f}"/>')
        if star >= 3:  # an inner line
            inset = width + 3 * unit
            self.add(f'<rect x="{x + inset:.1f}" y="{y + inset:.1f}" width="{w - 2 * inset:.1f}" '
                     f'height="{h - 2 * inset:.1f}" rx="{max(2, r - inset):.1f}" fill="none" stroke="{line}" '
                     f'stroke-width="{unit:.1f}" opacity="0.6"/>')
        if star >= 4:  # gems on the corners
            d = 5 * unit
            gem = P["accent"] if star >= 5 else line
            for gx, gy in ((x + r * 0.6, y + r * 0.6), (x + w - r * 0.6, y + r * 0.6),
                           (x + r * 0.6, y + h - r * 0.6), (x + w - r * 0.6, y + h - r * 0.6)):
                self.add(f'<path d="M{gx:.1f} {gy - d:.1f}L{gx + d:.1f} {gy:.1f}L{gx:.1f} {gy + d:.1f}'
                         f'L{gx - d:.1f} {gy:.1f}Z" fill="{gem}" stroke="{P["panel"]}" stroke-width="{unit * 0.8:.1f}"/>')

    def stars(self, cx, y, count: int, total: int, size: float, color: str):
        gap = size * 1.25
        x0 = cx - gap * (total - 1) / 2
        for i in range(total):
            pts = []
            for k in range(10):
                a = -math.pi / 2 + k * math.pi / 5
                rr = size / 2 if k % 2 == 0 else size / 4.6
                pts.append(f"{x0 + i * gap + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
            on = i < count
            self.add(f'<polygon points="{" ".join(pts)}" fill="{color if on else P["panelLight"]}" '
                     f'stroke="{P["shadow"]}" stroke-width="1" opacity="{1 if on else 0.8}"/>')

    def badge(self, cx, cy, r, label: str):
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{P["accent"]}" stroke="{P["panel"]}" stroke-width="2"/>')
        self.add(f'<text x="{cx}" y="{cy + r * 0.42:.1f}" font-family="{FONT}" font-weight="bold" '
                 f'font-size="{r * 1.25:.1f}" fill="{P["panel"]}" text-anchor="middle">{escape(label)}</text>')


# ---- Rendering -------------------------------------------------------------------------------------------------

class Renderer:
    def __init__(self, out: str):
        self.out = out
        self.rsvg = shutil.which("rsvg-convert")
        if not self.rsvg:
            sys.exit("make_pictures: rsvg-convert is missing (apt-get install librsvg2-bin)")
        self.pngquant = shutil.which("pngquant")
        self.tmp = tempfile.mkdtemp(prefix="make_pictures.")
        self.written: list[str] = []

    def write(self, rel: str, svg: Svg, quantise: bool = True):
        path = os.path.join(self.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        src = os.path.join(self.tmp, "in.svg")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg.text())
        subprocess.run([self.rsvg, "-f", "png", "-o", path, src], check=True)
        if quantise and self.pngquant:  # a palette PNG: a third of the size, no visible change at these colours
            subprocess.run([self.pngquant, "--force", "--skip-if-larger", "--strip", "--quality", "75-98",
                            "--output", path, path], check=False)
        self.written.append(rel)

    def close(self):
        shutil.rmtree(self.tmp, ignore_errors=True)


def rows(table: str) -> list[dict]:
    with open(os.path.join(TABLES, table), encoding="utf-8") as f:
        data = json.load(f)
    return data if isinstance(data, list) else list(data.values())


def num(row: dict, key: str) -> int:
    try:
        return int(row.get(key) or 0)
    except (TypeError, ValueError):
        return 0


def size(key: str) -> tuple[int, int]:
    w, h = M["sizes"][key]
    return int(w), int(h)


def small_card(icons, rel, icon, centre, star, tint=None, accent=None, piece=None) -> Svg:
    w, h = size("hero")
    s = Svg(w, h)
    s.plate(0, 0, w, h, centre, star, accent)
    icon_part(s, icons, rel, icon, w / 2, h / 2, w * 0.66, tint or P["text"], piece)
    return s


def icon_part(s: Svg, icons, rel, icon, cx, cy, sz, color, piece):
    """The icon, or for a book fragment the book with only its piece (1 to 6 of a 3 x 2 grid) lit."""
    if piece is None:
        s.icon(icons, icon, rel, cx, cy, sz, color)
        return
    pieces = int(M["items"]["fragmentPieces"])
    cols = 3
    rws = max(1, math.ceil(pieces / cols))
    k = (piece - 1) % pieces
    c, r = k % cols, k // cols
    clip = s.id("piece")
    x0, y0 = cx - sz / 2, cy - sz / 2
    s.defs.append(f'<clipPath id="{clip}" clipPathUnits="userSpaceOnUse"><rect x="{(c * 512 / cols):.1f}" '
                  f'y="{(r * 512 / rws):.1f}" width="{512 / cols:.1f}" height="{512 / rws:.1f}"/></clipPath>')
    s.icon(icons, icon, rel, cx, cy, sz, color, opacity=0.35, shadow=False)
    s.icon(icons, icon, rel, cx, cy, sz, color, clip=clip)
    # The torn edges of the piece, in the accent colour.
    cw, ch = sz / cols, sz / rws
    s.add(f'<rect x="{x0 + c * cw:.1f}" y="{y0 + r * ch:.1f}" width="{cw:.1f}" height="{ch:.1f}" fill="none" '
          f'stroke="{P["accent"]}" stroke-width="{max(1, sz / 90):.1f}" stroke-dasharray="{sz / 30:.1f} {sz / 45:.1f}"/>')
    br = s.w * 0.11
    s.badge(s.w - br - s.w * 0.06, s.h - br - s.h * 0.06, br, str(piece))


def large_card(icons, rel, icon, centre, star, piece=None) -> Svg:
    w, h = size("card")
    ax, ay, aw, ah = M["sizes"]["cardArt"]
    s = Svg(w, h)
    s.plate(ax, ay, aw, ah, centre, star)
    art_h = ah - 56
    icon_part_large(s, icons, rel, icon, ax + aw / 2, ay + art_h / 2 + 10, min(aw, art_h) * 0.72, piece)
    s.stars(ax + aw / 2, ay + ah - 34, star, 5, 32, P["star"].get(str(star), P["accent"]))
    return s


def icon_part_large(s, icons, rel, icon, cx, cy, sz, piece):
    if piece is None:
        s.icon(icons, icon, rel, cx, cy, sz, P["text"])
    else:
        # The badge of a fragment belongs to the art's corner, not to the whole face.
        w, h = s.w, s.h
        s.w, s.h = int(cx + sz / 2 + sz * 0.12), int(cy + sz / 2 + sz * 0.12)
        icon_part(s, icons, rel, icon, cx, cy, sz, P["text"], piece)
        s.w, s.h = w, h


def make_heroes(icons, r: Renderer):
    m = M["heroes"]
    for row in rows("heroPrototype.json"):
        img = row.get("heroImage") or ""
        if not img:
            continue
        camp = str(num(row, "camp"))
        icon = m["byImage"].get(img) or m["byCamp"].get(camp) or m["byCamp"]["1"]
        centre = P["camp"].get(camp, P["panelLight"])
        star = max(1, min(5, num(row, "heroStarLv")))
        r.write(f"hero/{img}", small_card(icons, f"hero/{img}", icon, centre, star))
        r.write(f"card/{img}", large_card(icons, f"card/{img}", icon, centre, star))
    return {row.get("heroImage") for row in rows("heroPrototype.json")}


def make_gates(icons, r: Renderer, hero_images: set):
    # A gate's boss picture is a hero portrait by name; a name no hero has gets the gate's own picture.
    for row in rows("gatePrototype.json"):
        img = row.get("img") or ""
        if img and img not in hero_images:
            r.write(f"hero/{img}", small_card(icons, f"hero/{img}", M["gates"]["default"], P["camp"]["2"], 3))


def make_items(icons, r: Renderer):
    m = M["items"]
    frag = int(m["fragmentType"])
    for row in rows("itemPrototype.json"):
        img = row.get("img") or ""
        if not img:
            continue
        kind = num(row, "type")
        star = max(1, min(5, num(row, "starId")))
        piece = None
        icon = m["byImage"].get(img)
        if kind == frag:
            # item_41_3.png: piece 3 of the book item_41.png.
            base, _, n = img.rpartition(".")[0].rpartition("_")
            piece = int(n) if n.isdigit() else 1
            icon = icon or m["byImage"].get(base + ".png")
        icon = icon or m["byType"].get(str(kind)) or m["byType"]["1"]
        centre = P["star"][str(star)]
        r.write(f"itemCardSmall/{img}", small_card(icons, f"itemCardSmall/{img}", icon, centre, star, piece=piece))
        r.write(f"itemCardLarge/{img}", large_card(icons, f"itemCardLarge/{img}", icon, centre, star, piece))


def good_look(row: dict) -> dict:
    m = M["goods"]
    img = row.get("goodImg") or ""
    if img in m["byImage"]:
        return m["byImage"][img]
    kind = num(row, "type")
    # A package that holds a hero or an egg is the mystery gift: what is inside shows only when it is opened.
    if kind == 1 and num(row, "includeGoodType") == 1:
        return m["mysteryGift"]
    return m["byType"].get(str(kind)) or m["default"]


def make_goods(icons, r: Renderer):
    for row in rows("goodPrototype.json"):
        img = row.get("goodImg") or ""
        if not img:
            continue
        look = good_look(row)
        tint = look["tint"]
        for prefix, key in (("s_", "goodSmall"), ("l_", "goodLarge")):
            w, h = size(key)
            rel = f"good/{prefix}{img}"
            s = Svg(w, h)
            s.plate(0, 0, w, h, tint, 0, accent=P["accent"] if num(row, "type") != 3 else mix(tint, P["panel"], 0.3))
            s.icon(icons, look["icon"], rel, w / 2, h / 2, w * 0.66, mix(tint, P["text"], 0.7))
            r.write(rel, s)


def make_res_skills(icons, r: Renderer):
    m = M["resSkills"]
    seen = set()
    for row in rows("restraintSkillPrototype.json"):
        img = row.get("img") or ""
        if not img or img in seen:
            continue
        seen.add(img)
        icon = m["byImage"].get(img) or m["default"]
        centre = P["camp"].get(str(num(row, "skillCamp")), P["panelLight"])
        for prefix, key in (("s_", "resSkillSmall"), ("l_", "resSkillLarge")):
            w, h = size(key)
            rel = f"resSkill/{prefix}{img}"
            s = Svg(w, h)
            s.plate(0, 0, w, h, centre, 4)
            s.icon(icons, icon, rel, w / 2, h / 2, w * 0.66, P["text"])
            r.write(rel, s)


def make_rewards(icons, r: Renderer):
    w, h = size("reward")
    for name, look in M["rewards"].items():
        rel = f"common/{name}"
        s = Svg(w, h)
        s.plate(0, 0, w, h, look["tint"], 0, accent=P["accent"])
        s.icon(icons, look["icon"], rel, w / 2, h / 2, w * 0.66, mix(look["tint"], P["text"], 0.7))
        r.write(rel, s)


def make_menu(icons, r: Renderer):
    w, h = size("menu")
    for button, icon in M["menu"].items():
        rel = f"menu/{button}.png"
        s = Svg(w, h)
        s.icon(icons, icon, rel, w / 2, h / 2, w * 0.9, P["text"])
        r.write(rel, s)


def make_login_title(icons, r: Renderer):
    """The game's name over the top of the login screen (it stands at the origin, above the server panel)."""
    m = M["login"]
    w, h = 640, 540
    rel = "common/game_name.png"
    s = Svg(w, h)
    halo = s.id("halo")
    s.defs.append(f'<radialGradient id="{halo}" cx="50%" cy="50%" r="50%"><stop offset="0" '
                  f'stop-color="{P["accent"]}" stop-opacity="0.35"/><stop offset="1" stop-color="{P["accent"]}" '
                  f'stop-opacity="0"/></radialGradient>')
    s.add(f'<ellipse cx="320" cy="250" rx="300" ry="220" fill="url(#{halo})"/>')
    s.icon(icons, m["emblem"], rel, 320, 190, 220, P["accent"])
    grad = s.id("title")
    s.defs.append(f'<linearGradient id="{grad}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFD27A"/>'
                  f'<stop offset="0.6" stop-color="{P["accent"]}"/><stop offset="1" stop-color="#C06A00"/>'
                  f'</linearGradient>')
    title = escape(m["title"])
    s.add(f'<text x="324" y="394" font-family="{FONT}" font-weight="bold" font-size="96" fill="{P["shadow"]}" '
          f'opacity="0.7" text-anchor="middle" letter-spacing="6">{title}</text>')
    s.add(f'<text x="320" y="388" font-family="{FONT}" font-weight="bold" font-size="96" fill="url(#{grad})" '
          f'stroke="{P["panel"]}" stroke-width="3" paint-order="stroke" text-anchor="middle" '
          f'letter-spacing="6">{title}</text>')
    s.add(f'<text x="320" y="452" font-family="{FONT}" font-size="32" fill="{P["text"]}" text-anchor="middle" '
          f'letter-spacing="2">{escape(m["tagline"])}</text>')
    s.add(f'<rect x="180" y="476" width="280" height="2" fill="{P["accent"]}" opacity="0.8"/>')
    r.write(rel, s, quantise=False)


def make_battle(icons, r: Renderer):
    m = M["battle"]
    W, H = 640, 960
    # The background: the dark panel with a faint arena ring and crossed blades in its middle.
    s = Svg(W, H)
    g = s.id("bg")
    s.defs.append(f'<radialGradient id="{g}" cx="50%" cy="45%" r="75%"><stop offset="0" stop-color="#2A3340"/>'
                  f'<stop offset="1" stop-color="{P["shadow"]}"/></radialGradient>')
    s.add(f'<rect width="{W}" height="{H}" fill="url(#{g})"/>')
    for rr, op in ((300, 0.10), (240, 0.07)):
        s.add(f'<circle cx="320" cy="430" r="{rr}" fill="none" stroke="{P["accent"]}" stroke-width="3" '
              f'opacity="{op}"/>')
    s.icon(icons, m["background"], "common/battle_bg.png", 320, 430, 380, P["text"], opacity=0.06, shadow=False)
    r.write("common/battle_bg.png", s)

    # The two halves that slide in: a slanted banner in the side's colours with its emblem, the accent along
    # the inner edge, transparent beyond it.
    for side, mirrored in (("left", False), ("right", True)):
        look = m[side]
        s = Svg(W, H)
        g = s.id("half")
        light, dark = hexc(look["light"]), hexc(look["dark"])
        x1, x2 = ("0", "1") if not mirrored else ("1", "0")
        s.defs.append(f'<linearGradient id="{g}" x1="{x1}" y1="0" x2="{x2}" y2="0"><stop offset="0" '
                      f'stop-color="{dark}"/><stop offset="1" stop-color="{light}"/></linearGradient>')

        def edge(y):  # the slanted inner edge, as the fight's tween expects: about the middle of the stage
            return 330 - (y - H / 2) * 0.12

        pts = [(0, 0), (edge(0), 0), (edge(H), H), (0, H)]
        if mirrored:  # turned half a turn, so the two inner edges run side by side
            pts = [(W - x, H - y) for x, y in pts]
        poly = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        s.add(f'<polygon points="{poly}" fill="url(#{g})" opacity="0.93"/>')
        (ex0, ey0), (ex1, ey1) = pts[1], pts[2]
        s.add(f'<line x1="{ex0:.1f}" y1="{ey0}" x2="{ex1:.1f}" y2="{ey1}" stroke="{P["accent"]}" stroke-width="8"/>')
        cx = 165 if not mirrored else W - 165
        s.icon(icons, look["icon"], f"battle/{side}.png", cx, H / 2, 220, P["text"], opacity=0.9)
        r.write(f"battle/{side}.png", s)

    # The badge that fades in over them.
    s = Svg(200, 200)
    s.add(f'<circle cx="100" cy="100" r="94" fill="{P["panel"]}" stroke="{P["accent"]}" stroke-width="6"/>')
    s.icon(icons, m["vs"], "battle/vs.png", 100, 100, 150, P["accent"], opacity=0.35, shadow=False)
    s.add(f'<text x="100" y="128" font-family="{FONT}" font-weight="bold" font-size="80" fill="{P["text"]}" '
          f'stroke="{P["panel"]}" stroke-width="4" paint-order="stroke" text-anchor="middle">VS</text>')
    r.write("battle/vs.png", s, quantise=False)


def write_attribution(icons: Icons, out: str):
    lines = [
        "# Picture credits",
        "",
        "The pictures in this folder's `hero/`, `card/`, `itemCardSmall/`, `itemCardLarge/`, `good/`, `resSkill/`,",
        "`menu/` and `battle/` folders, and `common/game_name.png`, `common/battle_bg.png`,",
        "`common/ZHappyDrawGoldImg.png` and `common/ZHappyDrawSilverImg.png`, are drawn from icons of the",
        "game-icons collection (https://game-icons.net), by Lorc, Delapouite and the other authors named there,",
        "under the Creative Commons Attribution 3.0 licence (CC BY 3.0,",
        "https://creativecommons.org/licenses/by/3.0/). The icons were recoloured, framed and rendered to PNG by",
        "`tools/pictures/make_pictures.py` (the icons for each picture: `tools/pictures/pictures.json`).",
        "Each icon's page, with its author, is https://game-icons.net/ followed by a search for its name.",
        "",
        "| icon | used in |",
        "|---|---|",
    ]
    for name in sorted(icons.used):
        uses = sorted(set(icons.used[name]))
        lines.append(f"| {name} | {', '.join(uses)} |")
    lines.append("")
    with open(os.path.join(out, "ATTRIBUTION.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--icons", required=True, help="icons.json of the npm package @iconify-json/game-icons")
    ap.add_argument("--out", default=OUT, help="the asset folder to write (default: assets2/)")
    args = ap.parse_args()
    icons = Icons(args.icons)
    r = Renderer(args.out)
    try:
        heroes = make_heroes(icons, r)
        make_gates(icons, r, heroes)
        make_items(icons, r)
        make_goods(icons, r)
        make_res_skills(icons, r)
        make_rewards(icons, r)
        make_menu(icons, r)
        make_login_title(icons, r)
        make_battle(icons, r)
        write_attribution(icons, args.out)
    finally:
        r.close()
    total = sum(os.path.getsize(os.path.join(args.out, p)) for p in r.written)
    print(f"make_pictures: {len(r.written)} pictures, {total / 1024:.0f} KiB, in {args.out}")


if __name__ == "__main__":
    main()
