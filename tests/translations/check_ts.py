#!/usr/bin/env python3
"""Checks one translation file against the sources.

  check_ts.py LUPDATE SRC_DIR TS_FILE [--complete]

- up to date: lupdate run on a copy over the sources changes nothing, so no
  entry is missing and none is left over (run the update_translations target);
- every finished translation keeps the source's placeholders (%1..%9, %n),
  its "&" accelerators and its leading and trailing blanks;
- with --complete, no entry is unfinished.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:L?\d|n|Ln)")


def accelerators(text):
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def blanks(text):
    return len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" "))


def messages(path):
    # lupdate writes a carriage return as <byte value="xd"/>.
    raw = Path(path).read_text(encoding="utf-8").replace('<byte value="xd"/>', "&#13;")
    root = ET.fromstring(raw.encode("utf-8"))
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def main():
    lupdate, sources, ts_file = sys.argv[1:4]
    complete = "--complete" in sys.argv[4:]
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        fresh = Path(folder) / Path(ts_file).name
        shutil.copyfile(ts_file, fresh)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", sources,
                        "-ts", str(fresh)], check=True)
        if fresh.read_bytes() != Path(ts_file).read_bytes():
            problems.append("not up to date with the sources: build the target "
                            "update_translations and commit the result")
    for context, message in messages(ts_file):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        kind = translation.get("type")
        where = f"{context}: {source[:60]!r}"
        if kind in ("obsolete", "vanished"):
            problems.append(f"{where}: {kind}")
            continue
        if kind == "unfinished":
            if complete:
                problems.append(f"{where}: unfinished")
            continue
        forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
        for form in forms:
            if sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                problems.append(f"{where}: placeholders differ in {form!r}")
            if accelerators(form) != accelerators(source):
                problems.append(f"{where}: accelerators differ in {form!r}")
            if blanks(form) != blanks(source):
                problems.append(f"{where}: leading or trailing blanks differ in {form!r}")
    for problem in problems:
        print(f"{ts_file}: {problem}")
    print(f"{Path(ts_file).name}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
