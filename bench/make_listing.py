#!/usr/bin/env python3
"""Writes a Unix long listing of N entries as a server sends it (CR LF line
ends): folders, links and files of every kind, names of varied length, some
with blanks.

usage: make_listing.py OUT N   (an existing OUT is left alone)
"""
import os
import random
import sys

KINDS = [".htm", ".html", ".gif", ".jpg", ".css", ".js", ".txt", ".zip", ".doc", ".wav", ".pdf", ""]
WORDS = "index about news photo banner menu style script archive notes report team contact".split()
MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    out, count = sys.argv[1], int(sys.argv[2])
    if os.path.exists(out):
        return
    rng = random.Random(30)
    lines = ["total %d" % (count * 4)]
    for i in range(count):
        name = "-".join(rng.choice(WORDS) for _ in range(rng.randint(1, 4)))
        if rng.random() < 0.1:
            name = name.replace("-", " ", 1)
        when = "%s %2d %s" % (rng.choice(MONTHS), rng.randint(1, 28),
                              "%02d:%02d" % (rng.randint(0, 23), rng.randint(0, 59)) if rng.random() < 0.5
                              else str(rng.randint(1998, 2024)))
        roll = rng.random()
        if roll < 0.08:
            lines.append("drwxr-xr-x   2 web  web      4096 %s %s-%d" % (when, name, i))
        elif roll < 0.1:
            lines.append("lrwxrwxrwx   1 web  web        11 %s %s-%d -> public_html" % (when, name, i))
        else:
            size = rng.randint(0, 5_000_000)
            lines.append("-rw-r--r--   1 web  web  %8d %s %s-%d%s" % (size, when, name, i, rng.choice(KINDS)))
    with open(out, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
