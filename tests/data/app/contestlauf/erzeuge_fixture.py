#!/usr/bin/env python3
"""Writes qsos.tsv, the list of what the operator types in the contest run test.

One line per step, tab-separated:
  Q  date  time  band  mode  call  dok   a QSO typed at that UTC time on that band and mode
  D  call                                 the newest stored QSO of the call is deleted
  C  call  newcall  newdok                the newest stored QSO of the call is changed
Lines starting with '#' explain the cases around them. The list is fixed (seeded); run this script again
only to change the fixture on purpose.
"""
import datetime
import random

rnd = random.Random(4711)
BANDS = ["2 m", "70 cm", "23 cm"]
MODES = ["SSB", "CW", "FM"]

def dok():
    r = rnd.random()
    if r < 0.35:
        return "Z%02d" % rnd.randint(1, 40)
    if r < 0.90:
        return "%s%02d" % (rnd.choice("ABCDEFGHIKLNOPRSTUVWXY"), rnd.randint(1, 60))
    return "NM"

def call_plain(i):
    pre = rnd.choice(["DL", "DK", "DJ", "DF", "DO", "DB", "DG", "DH", "DC"])
    suf = "".join(rnd.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(rnd.choice([1, 2, 2, 3, 3, 3])))
    return "%s%d%s" % (pre, rnd.randint(0, 9), suf)

def call_foreign():
    return rnd.choice(["OK", "OK", "F", "SP", "PA", "OE", "HB9", "9A"]) + (
        "%d%s" % (rnd.randint(1, 9), "".join(rnd.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(rnd.choice([2, 3]))))
        if True else "")

def any_call(i):
    r = rnd.random()
    if r < 0.55:
        return call_plain(i)
    if r < 0.65:
        return call_plain(i) + rnd.choice(["/P", "/M", "/P"])
    if r < 0.72:
        return "DL/" + call_foreign()
    if r < 0.82:
        return call_foreign()
    if r < 0.88:
        return rnd.choice(["DA0", "DR2", "DQ5", "DM7"]) + rnd.choice(["HQ", "Z", "AAA", "MAR"])
    return "%s%d%s" % (rnd.choice(["DL", "DK"]), rnd.randint(0, 9), rnd.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))

def base(call):
    """The station without an added country prefix or a portable suffix: the longest part holding a digit."""
    parts = [p for p in call.split("/") if any(c.isdigit() for c in p) and len(p) >= 3]
    return max(parts, key=len) if parts else call

def stored_after(lines):
    """The QSOs that stay in the log: a QSO of a station already in the log on the same band and UTC day is
    refused; deletes and changes act on the newest stored QSO of the call."""
    log = []
    for l in lines:
        f = l.split("\t")
        if f[0] == "Q":
            if any(base(c) == base(f[5]) and b == f[3] and d == f[1] for (d, _, b, _, c, _) in log):
                continue
            log.append(tuple(f[1:7]))
        elif f[0] == "D":
            k = max(i for i, x in enumerate(log) if x[4] == f[1])
            del log[k]
        elif f[0] == "C":
            k = max(i for i, x in enumerate(log) if x[4] == f[1])
            x = log[k]
            log[k] = (x[0], x[1], x[2], x[3], f[2], f[3])
    return log

def main():
    t = datetime.datetime(2024, 7, 6, 18, 0)
    lines = []
    band, mode = 0, 0
    stored = 0
    step = 0
    worked = []  # (call, band) typed so far, for repeats

    def q(call, d=None, comment=None):
        nonlocal t, step
        if comment:
            lines.append("# " + comment)
        lines.append("\t".join(["Q", t.strftime("%Y-%m-%d"), t.strftime("%H:%M"), BANDS[band], MODES[mode], call,
                                d if d is not None else (dok() if not call.startswith(("DL/", "OK", "F", "SP", "PA", "OE", "HB", "9A")) else "NM")]))
        worked.append((call, band))
        t += datetime.timedelta(minutes=2)
        step += 1

    special = {
        8: lambda: (q("DL/OK1ABC", "NM", "a prefixed call first, then the plain call and its portable form on the same band and day"),
                    q("OK1ABC", "NM"), q("OK1ABC/P", "NM")),
        20: lambda: (q("DL1AAA", "Z31", "a duplicate typed right after its original"), q("DL1AAA", "Z31")),
        34: lambda: (q("DL3DEL", "Z39", "a QSO with a new multiplier is deleted: the multiplier goes, the call may be worked again"),
                     lines.append("D\tDL3DEL"), q("DL3DEL", "Z38")),
        50: lambda: (q("DK5XX", "Z40", "a QSO's call is changed: the old call may be worked again, the new one is a duplicate"),
                     lines.append("C\tDK5XX\tDK5XY\tA05"), q("DK5XX", "B07"), q("DK5XY", "A05")),
        70: lambda: (q("DO1A", "Z02", "a short call"),),
        120: lambda: (q("DR2024X", "NM", "calls with many digits"), q("DA0HQ", "NM")),
        160: lambda: (lines.append("D\tDO1A"), q("DO1A", "Z02", "deleted again, then typed again at once")),
    }
    i = 0
    while True:
        # Band and mode change in runs.
        if i % 17 == 16:
            band = (band + 1) % len(BANDS)
        if i % 29 == 28:
            mode = (mode + 1) % len(MODES)
        if i in special:
            special[i]()
        elif t == datetime.datetime(2024, 7, 7, 0, 0) or (t.hour == 0 and t.minute == 0):
            q("DL7MID", "Z12", "the QSO at 00:00 UTC")
        elif rnd.random() < 0.08 and worked:
            c, b = rnd.choice(worked)
            q(c, None, None)
        else:
            q(any_call(i))
        i += 1
        if len(stored_after([l for l in lines if not l.startswith("#")])) >= 300:
            break
    with open("qsos.tsv", "w") as f:
        f.write("# step\tdate\ttime\tband\tmode\tcall\tdok (generated by erzeuge_fixture.py)\n")
        for l in lines:
            f.write(l + "\n")

if __name__ == "__main__":
    main()
