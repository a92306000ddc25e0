#!/usr/bin/env python3
"""Regenerates everything under assets/ that is made rather than copied:
sprites (PNG), sounds (WAV, and Ogg Vorbis for the music) and the fonts copied from
the system's DejaVu package with their licence. The results are committed; run this
only to change the look or the sound, then look at the contact sheet.

  python3 tools/generate_assets.py                 everything
  python3 tools/generate_assets.py --sprites beam.png coin.png
  python3 tools/generate_assets.py --sounds guiHitArrow
  python3 tools/generate_assets.py --icons          only the web app's icons (tools/web/icons/)
  python3 tools/generate_assets.py --sheet /tmp/sheet.png   also a contact sheet (ImageMagick)

Needs python3 (standard library), sox with Ogg Vorbis, and for the sheet ImageMagick:
`bash tools/setup.sh --assets` installs them.
"""

import argparse
import multiprocessing
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "assetgen"))

import audio  # noqa: E402
import raster  # noqa: E402
import sprites  # noqa: E402

ROOT = os.path.dirname(HERE)
ASSETS = os.path.join(ROOT, "assets")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT_LICENCE = "/usr/share/doc/fonts-dejavu-core/copyright"
FONTS = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"]
# The real ImageMagick, by full path: only it is needed, and only for the contact sheet.
MONTAGE = "/usr/bin/montage"
CONVERT = "/usr/bin/convert"


def _draw(index):
    name, make = sprites.SPRITES[index]
    path = os.path.join(ASSETS, "sprites", name)
    if make is None:
        raster.write_png(path, sprites.background(), opaque=True, dither=sprites.background_dither())
    else:
        raster.write_png(path, make())
    write_meta(name)
    return name


def write_meta(name):
    """The sprite's side file for the engine (9-slice borders), when it has one."""
    border = sprites.BORDERS.get(name)
    if border is None:
        return
    with open(os.path.join(ASSETS, "sprites", name + ".meta"), "w", encoding="utf-8") as f:
        f.write('{"border": [%d, %d, %d, %d]}\n' % border)


def make_sprites(only):
    os.makedirs(os.path.join(ASSETS, "sprites"), exist_ok=True)
    wanted = [i for i, (name, _) in enumerate(sprites.SPRITES) if not only or name in only]
    unknown = set(only or []) - {sprites.SPRITES[i][0] for i in wanted}
    if unknown:
        sys.exit(f"generate_assets: no sprite named {', '.join(sorted(unknown))}")
    with multiprocessing.get_context("fork").Pool() as pool:
        for name in pool.imap_unordered(_draw, wanted):
            print("sprite", name)


def make_icons():
    """The browser build's app icons (the web app manifest names them)."""
    folder = os.path.join(HERE, "web", "icons")
    os.makedirs(folder, exist_ok=True)
    for name, make in sprites.APP_ICONS:
        raster.write_png(os.path.join(folder, name), make(), opaque=name.startswith("icon-maskable"))
        print("icon", name)


def make_sounds(only):
    for path in audio.generate(os.path.join(ASSETS, "sounds"), only):
        print("sound", os.path.relpath(path, ASSETS))


def copy_fonts():
    out = os.path.join(ASSETS, "fonts")
    os.makedirs(out, exist_ok=True)
    for name in FONTS:
        shutil.copyfile(os.path.join(FONT_DIR, name), os.path.join(out, name))
    shutil.copyfile(FONT_LICENCE, os.path.join(out, "LICENSE-DejaVu.txt"))
    print("fonts", ", ".join(FONTS))


def contact_sheet(path):
    """Every sprite on the game's background colour, labelled, plus the tintable ones
    tinted black (as in mode 3) and in a splash colour."""
    src = os.path.join(ASSETS, "sprites")
    names = sorted(n for n in os.listdir(src) if n.endswith(".png") and n != "background.png")
    tiles = []
    work = path + ".tiles"
    os.makedirs(work, exist_ok=True)
    bg = os.path.join(src, "background.png")
    for n in names:
        tile = os.path.join(work, n)
        subprocess.run([CONVERT, bg, "-gravity", "center", "-crop", "200x200+0+0", "+repage",
                        os.path.join(src, n), "-resize", "180x180>", "-gravity", "center",
                        "-composite", tile], check=True)
        tiles.append(tile)
    for n in ["beam.png", "arrow.png", "arrow_tip.png", "cross.png", "slad_0.png", "padlock.png"]:
        for label, colour in (("black", "#000000"), ("splash", "#FF3D7F")):
            tile = os.path.join(work, f"{label}-{n}")
            subprocess.run([CONVERT, bg, "-gravity", "center", "-crop", "200x200+0+0", "+repage",
                            "(", os.path.join(src, n), "-fill", colour, "-colorize", "100", ")",
                            "-resize", "180x180>", "-gravity", "center", "-composite", tile],
                           check=True)
            tiles.append(tile)
    # The labels' font is given by file: ImageMagick's default font name needs fonts
    # that are often not installed.
    subprocess.run([MONTAGE, "-label", "%t", *tiles, "-tile", "10x", "-geometry", "200x200+6+6",
                    "-background", "#222833", "-fill", "#E0E6EE", "-font",
                    os.path.join(FONT_DIR, FONTS[0]), "-pointsize", "13", path],
                   check=True)
    shutil.rmtree(work)
    print("sheet", path)


def missing_tools(sounds, sheet):
    """What this run needs and the machine lacks, as lines to print (empty: all there)."""
    problems = []
    if sounds:
        sox = shutil.which("sox")
        if sox is None:
            problems.append("sox is not installed (the sounds are made with it)")
        else:
            formats = subprocess.run([sox, "-h"], capture_output=True, text=True).stdout
            if "vorbis" not in formats:
                problems.append("sox cannot write Ogg Vorbis (the music): libsox-fmt-base is missing")
    if sheet:
        for tool in (CONVERT, MONTAGE):
            if not os.access(tool, os.X_OK):
                problems.append(f"{tool} is not installed (ImageMagick, for --sheet)")
    if any(not os.path.exists(os.path.join(FONT_DIR, f)) for f in FONTS):
        problems.append(f"the DejaVu fonts are not in {FONT_DIR} (fonts-dejavu-core)")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sprites", nargs="*", help="only these sprite files (no names: all)")
    parser.add_argument("--sounds", nargs="*", help="only these clip ids (no names: all)")
    parser.add_argument("--fonts", action="store_true", help="only copy the fonts")
    parser.add_argument("--icons", action="store_true", help="only the web app's icons")
    parser.add_argument("--sheet", help="also write a contact sheet PNG here")
    args = parser.parse_args()
    everything = (args.sprites is None and args.sounds is None and not args.fonts and
                  not args.icons)
    problems = missing_tools(everything or args.sounds is not None, args.sheet)
    if problems:
        for p in problems:
            print(f"generate_assets: {p}", file=sys.stderr)
        print("generate_assets: run 'bash tools/setup.sh --assets' to install what it needs",
              file=sys.stderr)
        sys.exit(2)
    if everything or args.sprites is not None:
        make_sprites(args.sprites)
    if everything or args.sounds is not None:
        make_sounds(args.sounds)
    if everything or args.fonts:
        copy_fonts()
    if everything or args.icons:
        make_icons()
    if args.sheet:
        contact_sheet(args.sheet)


if __name__ == "__main__":
    main()
