#!/usr/bin/env python3
"""Proves that every source and header of the project compiles on its own.

The test build compiles the files of a library in batches (unity build) with a precompiled header, and a file
that forgets an include can lean on a file before it in its batch or on the precompiled header. This pass
parses every file alone (syntax only, no code), with the flags of the batch it belongs to but without the
precompiled header: each .cpp as it stands, each header through a one-line file that includes only it.

    einzeln.py <build folder with compile_commands.json> [files ...]

Without files every source in the build and every tracked header are checked. Exits non-zero when one fails.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# Flags that make objects or load the precompiled header: not wanted for a syntax-only parse.
WEG_MIT_WERT = {"-o", "-c", "-MT", "-MF", "-include"}
WEG = {"-MD", "-Winvalid-pch"}


def flags(befehl):
    teile = shlex.split(befehl)
    # The compiler launcher (ccache) and the compiler itself.
    while teile and not teile[0].startswith("-") and os.path.basename(teile[0]) in ("ccache", "sccache"):
        teile.pop(0)
    compiler, rest = teile[0], teile[1:]
    aus = []
    i = 0
    while i < len(rest):
        t = rest[i]
        if t in WEG_MIT_WERT:
            i += 2
            continue
        if t in WEG or t.startswith("-fsanitize") or t.startswith("-fno-sanitize"):
            i += 1
            continue
        aus.append(t)
        i += 1
    # The source named last in the command is not part of the flags.
    return compiler, aus


def eintraege(build):
    with open(os.path.join(build, "compile_commands.json")) as f:
        db = json.load(f)
    quellen = {}  # source file -> (compiler, flags, folder)
    for e in db:
        datei = e["file"]
        if "_autogen" in datei:
            continue
        compiler, fl = flags(e["command"])
        fl = [x for x in fl if x != datei]
        if re.search(r"/Unity/unity_[0-9]+_cxx\.cxx$", datei):
            with open(datei) as u:
                for zeile in u:
                    m = re.match(r'\s*#include\s+"([^"]+)"', zeile)
                    if m:
                        quellen[m.group(1)] = (compiler, fl, e["directory"])
        elif datei.endswith(".cpp"):
            quellen[datei] = (compiler, fl, e["directory"])
    return quellen


def pruefe(aufgabe):
    name, compiler, fl, ordner, text = aufgabe
    befehl = [compiler] + fl + ["-fsyntax-only", "-x", "c++", "-"]
    r = subprocess.run(befehl, input=text, cwd=ordner, capture_output=True, text=True)
    return name, r.returncode, r.stderr


def main():
    build = os.path.abspath(sys.argv[1])
    nur = {os.path.abspath(p) for p in sys.argv[2:]}
    wurzel = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    quellen = eintraege(build)
    aufgaben = []
    # Each source as it stands (read through standard input, so that its own folder is added to the search path).
    ordner_flags = {}
    for q, (compiler, fl, ordner) in sorted(quellen.items()):
        ordner_flags.setdefault(os.path.dirname(q), (compiler, fl, ordner))
        if nur and q not in nur:
            continue
        aufgaben.append((q, compiler, fl + ["-iquote", os.path.dirname(q)], ordner, '#include "%s"\n' % q))
    # Each tracked header alone, with the flags of a source of its folder. A header that a checked source
    # includes first is proven by that source already.
    bewiesen = set()
    for q in quellen:
        with open(q, encoding="utf-8", errors="replace") as f:
            for zeile in f:
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', zeile)
                if m:
                    for basis in (os.path.dirname(q), os.path.join(wurzel, "src")):
                        kandidat = os.path.normpath(os.path.join(basis, m.group(1)))
                        if os.path.exists(kandidat):
                            bewiesen.add(kandidat)
                            break
                    break
                if re.match(r"\s*#\s*include\s*<", zeile):
                    break
    koepfe = subprocess.run(["git", "ls-files", "*.h"], cwd=wurzel, capture_output=True, text=True, check=True)
    for rel in koepfe.stdout.split():
        h = os.path.join(wurzel, rel)
        if (nur and h not in nur) or (not nur and h in bewiesen):
            continue
        vorlage = ordner_flags.get(os.path.dirname(h))
        if vorlage is None:
            continue  # no source of this folder is built here
        compiler, fl, ordner = vorlage
        aufgaben.append((h, compiler, fl + ["-iquote", os.path.dirname(h)], ordner, '#include "%s"\n' % h))
    fehler = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for name, rc, err in pool.map(pruefe, aufgaben):
            if rc != 0:
                fehler += 1
                print("%s does not compile on its own:\n%s" % (os.path.relpath(name, wurzel), err), flush=True)
    print("%d files compiled on their own, %d failed" % (len(aufgaben), fehler))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
