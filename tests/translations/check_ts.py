#!/usr/bin/env python3
"""Checks one translation file against the sources.

  check_ts.py LUPDATE SRC_DIR TS_FILE [--complete]

- up to date: lupdate run on a copy over the sources changes nothing, so no
  entry is missing and none is left over (run the update_translations target);
- every finished translation keeps the source's placeholders (%1..%9, %n),
  its "&" accelerators and its leading and trailing blanks;
- with --complete, no entry is unfinished;
- in a right-to-left language, every line of a window's text that holds
  letters of the language begins with a right-to-left letter or U+200F
  (RLM): a label or message box takes the direction of a paragraph from its
  first letter, and "Orvanta Direct - <Arabic>" would read left to right
  inside a right-to-left window. The command-line tool's texts are left as
  terminals show them;
- in a right-to-left language, a placeholder in straight quotes ("%1") stands
  in an isolate with its quotes (U+2066, U+2067 or U+2068 before, U+2069
  after): what it stands for is often English, and without one the quotes
  land at the wrong ends of it, apart when it runs over two lines. Paired
  quotes such as «%1» need none.
"""
import re
import shutil
import unicodedata
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:L?\d|n|Ln)")


RIGHT_TO_LEFT = {"ar", "fa", "ur", "he"}
ARABIC_LETTERS = re.compile("[\u0600-\u06FF\u0750-\u077F\u08A0-\u08FF\uFB50-\uFDFF\uFE70-\uFEFF]")
COMMAND_LINE_CONTEXT = "moonleaf-date"
RLM = "\u200f"
QUOTED_PLACEHOLDER = re.compile(r'(.?)"%(?:L?\d|n|Ln)"(.?)', re.S)
ISOLATE_STARTS = "\u2066\u2067\u2068"
POP_ISOLATE = "\u2069"


def starts_left_to_right(line):
    """A line with the language's letters whose first strong letter is a
    left-to-right one (placeholders do not count)."""
    if not ARABIC_LETTERS.search(line):
        return False
    for char in PLACEHOLDER.sub("", line):
        if char == RLM:
            return False
        kind = unicodedata.bidirectional(char)
        if kind == "L":
            return True
        if kind in ("R", "AL"):
            return False
    return False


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
    language = ET.parse(ts_file).getroot().get("language", "").split("_")[0]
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
            if language in RIGHT_TO_LEFT and context != COMMAND_LINE_CONTEXT:
                for line in form.split("\n"):
                    if starts_left_to_right(line):
                        problems.append(f"{where}: {line!r} would read left to right; "
                                        "begin it with U+200F (RLM)")
                for before, after in QUOTED_PLACEHOLDER.findall(form):
                    if len(before) != 1 or before not in ISOLATE_STARTS or after != POP_ISOLATE:
                        problems.append(f"{where}: a quoted placeholder outside an isolate; "
                                        "put U+2068 before its opening quote and U+2069 "
                                        "after its closing one")
    for problem in problems:
        print(f"{ts_file}: {problem}")
    print(f"{Path(ts_file).name}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
