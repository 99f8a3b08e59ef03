#!/usr/bin/env python3
"""Writes a realistic hand-written-looking HTML page of about SIZE bytes:
nested tables, paragraphs with attributes, comments, scripts and styles.

usage: make_page.py OUT SIZE_IN_BYTES   (an existing OUT is left alone)
"""
import os
import random
import sys

WORDS = ("page site table cell text link image style script form value browser editor "
         "markup heading list item option frame layout colour attribute element border").split()


def sentence(rng, n):
    return " ".join(rng.choice(WORDS) for _ in range(n)).capitalize() + "."


def paragraph(rng):
    parts = []
    for _ in range(rng.randint(2, 5)):
        parts.append(sentence(rng, rng.randint(6, 16)))
        kind = rng.random()
        if kind < 0.3:
            parts.append('<A HREF="http://www.example.com/%s/page%d.html" TARGET="_top">%s</A>'
                         % (rng.choice(WORDS), rng.randint(1, 999), sentence(rng, 3)[:-1]))
        elif kind < 0.5:
            parts.append("<B>%s</B>" % sentence(rng, 2)[:-1])
        elif kind < 0.6:
            parts.append('<FONT FACE="Arial, Helvetica" SIZE=2 COLOR="#%06X">%s</FONT>'
                         % (rng.randint(0, 0xFFFFFF), rng.choice(WORDS)))
    return '<P ALIGN="left" CLASS="body">%s</P>\n' % " ".join(parts)


def table(rng, depth):
    rows = []
    for r in range(rng.randint(2, 4)):
        cells = []
        for c in range(rng.randint(2, 4)):
            inner = table(rng, depth + 1) if depth < 2 and rng.random() < 0.2 else sentence(rng, 5)
            cells.append('    <TD WIDTH="%d%%" VALIGN="top" BGCOLOR="#F0F0F0">%s</TD>\n' % (rng.randint(10, 50), inner))
        rows.append("  <TR>\n%s  </TR>\n" % "".join(cells))
    return '<TABLE BORDER="1" CELLPADDING="2" CELLSPACING="0" WIDTH="100%%">\n%s</TABLE>\n' % "".join(rows)


def script(rng):
    return ('<SCRIPT LANGUAGE="JavaScript">\n<!--\nfunction f%d(a, b) {\n  if (a >= b && b <= 10) { return a; }\n'
            '  var s = "x\\\\y{z}"; return b;\n}\n// -->\n</SCRIPT>\n' % rng.randint(1, 99999))


def main():
    out, size = sys.argv[1], int(sys.argv[2])
    if os.path.exists(out):
        return
    rng = random.Random(size)
    head = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">\n<HTML>\n<HEAD>\n'
            '<TITLE>Generated test page</TITLE>\n<STYLE TYPE="text/css">\n<!--\nBODY { color: #000000 }\n-->\n'
            '</STYLE>\n</HEAD>\n<BODY BGCOLOR="#FFFFFF">\n')
    body, length, section = [], len(head), 0
    while length < size:
        section += 1
        piece = "<!-- section %d: %s -->\n" % (section, sentence(rng, 5))
        kind = rng.random()
        piece += table(rng, 0) if kind < 0.3 else script(rng) if kind < 0.4 else paragraph(rng)
        body.append(piece)
        length += len(piece)
    with open(out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(head + "".join(body) + "</BODY>\n</HTML>\n")


if __name__ == "__main__":
    main()
