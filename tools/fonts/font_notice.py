#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Prints the copyright and trademark notices a TrueType face carries in its own name table
(name ids 0 and 7, the Windows English records), one a line.

    tools/fonts/font_notice.py FONT
"""

import struct
import sys

NOTICES = (0, 7)  # copyright, trademark
WINDOWS, ENGLISH_US = 3, 0x409


def notices(data):
    tables = struct.unpack(">H", data[4:6])[0]
    for i in range(tables):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        if tag != b"name":
            continue
        _, count, strings = struct.unpack(">HHH", data[offset:offset + 6])
        found = {}
        for j in range(count):
            record = data[offset + 6 + 12 * j:offset + 18 + 12 * j]
            platform, _, language, name, length, start = struct.unpack(">6H", record)
            if platform == WINDOWS and language == ENGLISH_US and name in NOTICES:
                at = offset + strings + start
                found[name] = data[at:at + length].decode("utf-16-be").strip()
        return [found[n] for n in NOTICES if n in found]
    return []


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: font_notice.py FONT\n")
        return 2
    with open(argv[1], "rb") as f:
        lines = notices(f.read())
    if not lines:
        sys.stderr.write(f"{argv[1]}: no copyright notice in its name table\n")
        return 1
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
