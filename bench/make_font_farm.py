#!/usr/bin/env python3
"""Makes a folder of N distinct font families for the installed-list benchmarks.

    python3 bench/make_font_farm.py TARGET [N]

DejaVu Sans is cut down to printable ASCII once; then N copies are written to
TARGET/fonts, each with its own naming table ("Farm 0001 Sans", ...), so that
fontconfig and Qt see N families. TARGET/fonts.conf lists that folder alone,
keeps its cache in TARGET/cache and includes the system's alias rules; the
cache is built here, so that the first benchmark run starts warm.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
from xml.sax.saxutils import escape

try:
    from fontTools import subset
    from fontTools.ttLib import TTFont
except ImportError:
    # A python3 from outside Debian (pyenv, venv) may lack Debian's fontTools.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath(
        "/usr/bin/python3"
    ):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    sys.exit("make_font_farm: fontTools is missing (Debian package python3-fonttools)")

SOURCE_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
PRINTABLE_ASCII = range(0x20, 0x7F)


def cut_down_source():
    """Returns the source font subset to printable ASCII, all name records kept."""
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True  # keep the Macintosh records: they are renamed too
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.drop_tables += ["FFTM"]  # a build tool's timestamp, unknown to the subsetter
    font = TTFont(SOURCE_FONT)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=PRINTABLE_ASCII)
    subsetter.subset(font)
    return font


def table_checksum(data):
    padded = data + b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(padded) // 4}L", padded)) & 0xFFFFFFFF


class SfntAssembler:
    """Writes the base font again and again with only its naming table replaced.

    Every other table is laid out once; the naming table goes last, so a copy is
    the fixed prefix with two fields patched, plus the new naming table.
    """

    def __init__(self, tables, sfnt_version):
        self.tags = sorted(tables)  # directory order
        num = len(self.tags)
        entry_selector = num.bit_length() - 1
        search_range = 16 << entry_selector
        self.header = struct.pack(
            ">4sHHHH", sfnt_version, num, search_range, entry_selector, num * 16 - search_range
        )
        head = bytearray(tables["head"])
        head[8:12] = b"\0\0\0\0"
        tables = dict(tables, head=bytes(head))

        offset = 12 + 16 * num
        self.layout = {}
        body = bytearray()
        for tag in [t for t in self.tags if t != "name"]:
            data = tables[tag]
            self.layout[tag] = (table_checksum(data), offset, len(data))
            body += data + b"\0" * (-len(data) % 4)
            offset += (len(data) + 3) & ~3
        self.name_offset = offset
        self.body = bytes(body)
        self.head_adjustment_pos = self.layout["head"][1] + 8 - (12 + 16 * num)
        self.fixed_sum = sum(c for c, _, _ in self.layout.values())

    def build(self, name_data):
        name_sum = table_checksum(name_data)
        directory = bytearray(self.header)
        for tag in self.tags:
            checksum, offset, length = (
                (name_sum, self.name_offset, len(name_data)) if tag == "name" else self.layout[tag]
            )
            directory += struct.pack(">4sLLL", tag.encode("latin-1"), checksum, offset, length)
        whole = (table_checksum(bytes(directory)) + self.fixed_sum + name_sum) & 0xFFFFFFFF
        body = bytearray(self.body)
        pos = self.head_adjustment_pos
        body[pos : pos + 4] = struct.pack(">L", (0xB1B0AFBA - whole) & 0xFFFFFFFF)
        return bytes(directory) + bytes(body) + name_data + b"\0" * (-len(name_data) % 4)


def compile_tables(font):
    """Compiles the subset font and reads its tables back as raw bytes."""
    import io

    buffer = io.BytesIO()
    font.save(buffer)
    buffer.seek(0)
    compiled = TTFont(buffer, lazy=True)
    tables = {tag: compiled.reader[tag] for tag in compiled.reader.keys()}
    version = compiled.reader.sfntVersion
    if isinstance(version, str):
        version = version.encode("latin-1")
    return tables, version, compiled


def name_setter(font):
    """Returns a function that renames the font to a family and compiles its naming table."""
    name_table = font["name"]
    name_table.names = [r for r in name_table.names if r.nameID not in (16, 17)]
    by_id = {}
    for record in name_table.names:
        by_id.setdefault(record.nameID, []).append(record)
    if not all(i in by_id for i in (1, 3, 4, 6)):
        sys.exit("make_font_farm: the source font lacks a family, unique, full or PostScript name")

    def rename(family):
        values = {1: family, 3: f"Quillory farm: {family}", 4: family, 6: family.replace(" ", "")}
        for name_id, value in values.items():
            for record in by_id[name_id]:
                record.string = value
        return name_table.compile(font)

    return rename


def write_config(target, fonts_dir, cache_dir):
    config = f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Generated by make_font_farm.py: the farm's fonts only, with the system's alias rules. -->
<fontconfig>
  <dir>{escape(fonts_dir)}</dir>
  <cachedir>{escape(cache_dir)}</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
"""
    path = os.path.join(target, "fonts.conf")
    with open(path, "w", encoding="utf-8") as f:
        f.write(config)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("target", help="folder to fill (fonts/, cache/ and fonts.conf)")
    parser.add_argument("count", nargs="?", type=int, default=2000, help="number of families")
    args = parser.parse_args()
    if args.count < 1:
        parser.error("the number of families must be at least 1")

    if not os.path.exists(SOURCE_FONT):
        sys.exit(f"make_font_farm: {SOURCE_FONT} is missing (Debian package fonts-dejavu-core)")
    for tool in ("fc-cache", "fc-list"):
        if shutil.which(tool) is None:
            sys.exit(f"make_font_farm: {tool} is missing (Debian package fontconfig)")

    target = os.path.abspath(args.target)
    fonts_dir = os.path.join(target, "fonts")
    cache_dir = os.path.join(target, "cache")
    # A farm of another size may be there already: start from empty folders.
    for folder in (fonts_dir, cache_dir):
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)

    tables, sfnt_version, compiled = compile_tables(cut_down_source())
    assembler = SfntAssembler(tables, sfnt_version)
    rename = name_setter(compiled)
    digits = max(4, len(str(args.count)))
    for i in range(1, args.count + 1):
        number = str(i).zfill(digits)
        with open(os.path.join(fonts_dir, f"Farm{number}Sans.ttf"), "wb") as f:
            f.write(assembler.build(rename(f"Farm {number} Sans")))

    config = write_config(target, fonts_dir, cache_dir)
    env = dict(os.environ, FONTCONFIG_FILE=config)
    subprocess.run(["fc-cache", "-f"], env=env, check=True)

    # A user's own fontconfig file (included through conf.d) can add folders: say so.
    listed = subprocess.run(
        ["fc-list", ":", "family"], env=env, check=True, capture_output=True, text=True
    ).stdout.split("\n")
    families = {line for line in listed if line}
    print(f"{args.count} fonts in {fonts_dir}; fontconfig lists {len(families)} families")
    if len(families) != args.count:
        print("warning: the configuration lists families that are not from the farm", file=sys.stderr)
    print(f"FONTCONFIG_FILE={config}")


if __name__ == "__main__":
    main()
