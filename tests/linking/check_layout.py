#!/usr/bin/env python3
"""The program's layout that keeps its start's pages few, checked on the built program.

    check_layout.py PROGRAM FUNCTION_LIST ICON_PNG

- The functions of FUNCTION_LIST lie together in one section ahead of the rest
  of the code: the entry point, main and the main window's constructor in it,
  the About box's constructor (never run at start) outside it.
- The list still names the program: at least three quarters of its names are
  functions the program defines (a list gone stale keeps the code apart no
  longer; bench/startup/startup-functions.sh writes it anew).
- The built-in resource blobs lie after all other read-only data, the
  program's icon (ICON_PNG, read at every start) first among them.
- The relative relocations are packed (DT_RELR).
"""
import re
import subprocess
import sys

START_SECTION = ".text.startup_path"
RESOURCE_SECTION = ".rodata.resources"


def sections(program):
    out = subprocess.run(["readelf", "-SW", program], capture_output=True, text=True,
                         check=True).stdout
    found = {}
    for m in re.finditer(r"\]\s+(\S+)\s+\S+\s+([0-9a-f]+)\s+([0-9a-f]+)\s+([0-9a-f]+)", out):
        found[m.group(1)] = (int(m.group(2), 16), int(m.group(3), 16), int(m.group(4), 16))
    return found


def symbols(program):
    out = subprocess.run(["nm", "--defined-only", program], capture_output=True, text=True,
                         check=True).stdout
    table = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3:
            table.setdefault(parts[2], int(parts[0], 16))
    return table


def main():
    program, listed_file, icon_file = sys.argv[1:4]
    failures = []
    found = sections(program)
    table = symbols(program)

    if START_SECTION not in found:
        failures.append(f"no {START_SECTION}: the start's functions are not linked together")
    else:
        address, _, size = found[START_SECTION]
        inside = lambda name: name in table and address <= table[name] < address + size
        # Constructors by their class, whatever their parameters; their rarely
        # taken parts (".cold") the compiler puts with the rarely run code.
        constructors = lambda prefix: [name for name in table
                                       if name.startswith(prefix) and "." not in name]
        hot = ["_start", "main"] + constructors("_ZN8TfrmMainC")
        cold = constructors("_ZN12TfrmAboutDlgC")
        if len(hot) < 3 or not cold:
            failures.append("the main window's or the About box's constructor not found: "
                            "the check cannot see the program")
        failures += [f"{name} is not among the start's functions"
                     for name in hot if not inside(name)]
        failures += [f"{name}, never run at start, is among the start's functions"
                     for name in cold if inside(name)]

    with open(listed_file) as listed:
        names = [line.strip() for line in listed if line.strip() and not line.startswith("#")]
    known = sum(name in table for name in names)
    if not names or known * 4 < len(names) * 3:
        failures.append(f"{listed_file}: {known} of {len(names)} names are the program's; "
                        "write it anew with bench/startup/startup-functions.sh")

    if RESOURCE_SECTION not in found or ".rodata" not in found:
        failures.append(f"no {RESOURCE_SECTION} beside .rodata")
    else:
        address, offset, size = found[RESOURCE_SECTION]
        if address < found[".rodata"][0] + found[".rodata"][2]:
            failures.append(f"{RESOURCE_SECTION} lies before the other read-only data")
        with open(program, "rb") as binary, open(icon_file, "rb") as icon:
            content = binary.read()[offset:offset + size]
            where = content.find(icon.read())
        if where < 0:
            failures.append(f"the program's icon {icon_file} is not in {RESOURCE_SECTION}")
        elif where > 32 * 1024:
            failures.append(f"the program's icon lies {where} bytes into {RESOURCE_SECTION}, "
                            "after pictures the start does not read")

    dynamic = subprocess.run(["readelf", "-d", program], capture_output=True, text=True,
                             check=True).stdout
    if "(RELR)" not in dynamic:
        failures.append("the relative relocations are not packed (no DT_RELR)")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
