#!/usr/bin/env python3
"""What the built programs and the news module link, against the layout's rules.

    check_links.py ENGINE_PROBE REPLY_REPLAY MODULE KIT_ARCHIVE...

- ENGINE_PROBE, a program linked with the engine alone: nothing but the C and
  C++ run-time libraries.
- REPLY_REPLAY, the news fuzz target's replay program (the fuzzer's source
  and libraries): Qt Core at most, no GUI, network or D-Bus library.
- MODULE, the news module: it defines none of the symbols of the widget kit,
  the platform layer and core (KIT_ARCHIVE...), which it takes from the
  program, so that each global exists once.

Both programs are linked with --no-as-needed, so every library on their link
line is recorded, used or not.
"""
import re
import subprocess
import sys

RUNTIME = re.compile(
    r"^(ld-linux.*|lib(c|m|pthread|dl|rt|gcc_s|stdc\+\+|asan|ubsan)\.so(\.\d+)*)$")
STRONG = re.compile(r"^[0-9a-f]+ [TDBR] (\S+)$")


def needed(path):
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True,
                         check=True).stdout
    return re.findall(r"Shared library: \[([^\]]+)\]", out)


def strong_symbols(args):
    out = subprocess.run(["nm"] + args, capture_output=True, text=True, check=True).stdout
    return {m.group(1) for m in map(STRONG.match, out.splitlines()) if m}


def main():
    engine, replay, module, kit = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    failures = []

    engine_libs = needed(engine)
    if "libstdc++.so.6" not in engine_libs:
        failures.append(f"{engine}: no libstdc++ recorded; the check cannot see the link line")
    extra = [lib for lib in engine_libs if not RUNTIME.match(lib)]
    if extra:
        failures.append(f"the engine links more than the standard library: {extra}")

    replay_libs = needed(replay)
    if not any(lib.startswith("libQt6Core.so") for lib in replay_libs):
        failures.append(f"{replay}: no Qt Core recorded; the check cannot see the link line")
    extra = [lib for lib in replay_libs
             if not RUNTIME.match(lib) and not lib.startswith("libQt6Core.so")]
    if extra:
        failures.append(f"the news reply reader or its fuzzer links beyond Qt Core: {extra}")

    module_symbols = strong_symbols(["-D", "--defined-only", module])
    kit_symbols = strong_symbols(["--defined-only", "--extern-only"] + kit)
    twice = sorted(module_symbols & kit_symbols)
    if not kit_symbols:
        failures.append("no symbols read from the kit's archives")
    if twice:
        failures.append(f"the news module carries {len(twice)} symbols of the program's kit, "
                        f"among them {twice[:5]}")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"engine: {engine_libs}\nreply reader: {replay_libs}\n"
              f"module: {len(module_symbols)} symbols, none of the kit's {len(kit_symbols)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
