#!/usr/bin/env python3
"""Writes the English of a Qt .ts file as a C++ table for a program that links no Qt.

    ts_table.py [--next NEXT] TS OUTPUT FUNCTION [CONTEXT...]
    ts_table.py --check TS [CONTEXT...]

OUTPUT defines `const common::English& FUNCTION()` (a qualified name, e.g.
tarnwick::cli::english) over the finished translations of the given contexts, or of every
context when none is given; with --next, the table asks NEXT() (another such function, e.g.
common::cli::english, the shared command-line texts) for what it lacks. The .ts file stays
the one source of the English texts.

--check fails, naming them, when a text of the contexts has no finished English, e.g. in a
copy of the .ts file lupdate has just brought up to date with the sources.
"""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    escaped = escaped.replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")
    return '"' + escaped + '"'


def read(ts, contexts):
    """The rows (context, source, English) and the sources left without English."""
    rows, missing = [], []
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name", "")
        if contexts and name not in contexts:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                continue
            english = "" if translation is None or translation.get("type") == "unfinished" else translation.text
            if english:
                rows.append((name, message.findtext("source", ""), english))
            else:
                missing.append((name, message.findtext("source", "")))
    return rows, missing


def fail_on(ts, missing):
    if missing:
        for context, source in missing:
            sys.stderr.write("%s: no English for %s: %s\n" % (ts, context, source))
        sys.exit(1)


def main(ts, output, function, contexts, following):
    rows = read(ts, contexts)[0]
    namespace, _, name = function.rpartition("::")
    lines = [
        "// Generated from %s by common/ts_table.py: edit the .ts file, not this one." % ts.split("/")[-1],
        '#include "common/english.h"',
        "",
    ]
    if following:
        next_namespace, _, next_name = following.rpartition("::")
        lines += ["namespace %s {" % next_namespace if next_namespace else "",
                  "const common::English& %s();" % next_name,
                  "}" if next_namespace else "", ""]
    lines += [
        "namespace {",
        "",
        "// context, source text, English",
    ]
    if rows:
        lines.append("constexpr common::Translation kRows[] = {")
        lines += ["    {%s, %s, %s}," % (literal(c), literal(s), literal(e)) for c, s, e in rows]
        lines.append("};")
    else:
        lines.append("constexpr std::span<const common::Translation> kRows;")
    lines += [
        "",
        "}  // namespace",
        "",
    ]
    if namespace:
        lines.append("namespace %s {" % namespace)
    lines += [
        "",
        "const common::English& %s()" % name,
        "{",
        ("    static const common::English english{kRows, &::%s()};" % following)
        if following else "    static constexpr common::English english{kRows};",
        "    return english;",
        "}",
        "",
    ]
    if namespace:
        lines.append("}  // namespace %s" % namespace)
    text = "\n".join(lines) + "\n"
    try:
        with open(output, encoding="utf-8") as old:
            if old.read() == text:
                return
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if arguments[:1] == ["--check"] and len(arguments) >= 2:
        fail_on(arguments[1], read(arguments[1], set(arguments[2:]))[1])
        sys.exit(0)
    following = None
    if arguments[:1] == ["--next"] and len(arguments) >= 2:
        following = arguments[1]
        arguments = arguments[2:]
    if len(arguments) < 3:
        sys.exit(__doc__)
    main(arguments[0], arguments[1], arguments[2], set(arguments[3:]), following)
