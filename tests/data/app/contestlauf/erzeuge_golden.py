#!/usr/bin/env python3
"""Writes the expected output files of the contest run test from qsos.tsv and the file format descriptions:
deckblatt.sum (E-Log cover sheet), liste.all (E-Log QSO list), log.stf (STF log) and log.adi (ADIF export).

What the test types besides the fixture: own call DL1TAV, own DOK B36, own locator JO31MK, own name
"Jörg Maaß", "Lindenweg 7", "54321 Neustadt", no country, dl1tav@example.org, participation "---", contest
name "Marevo Juli"; the files are written at 07.07.2024 12:30 (local time = UTC).
"""
from erzeuge_fixture import stored_after

PROGRAMM = "Tavrel Version 2023-1.0"
WEB = "www.polvane.example"
CALL, DOK, LOC = "DL1TAV", "B36", "JO31MK"

# The country file the test writes: prefixes, the country's prefix, its ADIF number.
LAENDER = [
    ("DL", "230", "DA DB DC DD DE DF DG DH DI DJ DK DL DM DN DO DP DQ DR"),
    ("OK", "503", "OK OL"),
    ("F", "227", "F"),
    ("SP", "269", "SP SQ SR SN SO"),
    ("PA", "263", "PA PB PC PD PE PF PG PH PI"),
    ("OE", "206", "OE"),
    ("HB9", "287", "HB"),
    ("9A", "497", "9A"),
]

# Band names, their STF value, their ADIF name and the frequency of a QSO without a typed frequency (the
# band's lower edge).
BAENDER = {"2 m": ("2   ", "2m", "144.0000"), "70 cm": ("70  ", "70cm", "430.0000"), "23 cm": ("23  ", "23cm", "1240.0000")}


def land(call):
    """The country of a call: an added country prefix ("DL/OK1ABC") decides, else the call itself; the longest
    matching prefix of the country file."""
    teile = call.split("/")
    kandidat = teile[0] if len(teile) > 1 and not any(c.isdigit() for c in teile[0]) else call
    best = None
    for pfx, nr, liste in LAENDER:
        for p in liste.split():
            if kandidat.startswith(p) and (best is None or len(p) > len(best[0])):
                best = (p, pfx, nr)
    return (best[1], best[2]) if best else ("", "")


def report(mode):
    return "599" if mode == "CW" else "59 "


def adif(name, wert):
    wert = wert.strip()
    return "<%s:%d>%s " % (name, len(wert), wert)


def schreibe(name, zeilen):
    with open(name, "wb") as f:
        for z in zeilen:
            f.write(z.encode("cp1252") + b"\r\n")


def main():
    zeilen = [l.rstrip("\n") for l in open("qsos.tsv", encoding="utf-8") if not l.startswith("#")]
    log = stored_after(zeilen)  # (date, time, band, mode, call, dok) in time order
    punkte = len(log)
    doks = {d for *_, d in log if len(d) == 3 and d[0] == "Z" and d[1:].isdigit()}
    distrikte = {d[0] for *_, d in log if len(d) == 3 and d[0].isalpha() and d[0] != "Z" and d[1:].isdigit()}
    multis = len(doks) + len(distrikte)

    # STF: every line upper-cased; the call column as wide as the longest call plus two.
    max_call = max(8, max(len(c) for *_, c, _ in log) + 2)
    stf = [
        "STF1",
        '#Data written "07.07.2024  12:30"',
        "#STF-Export generated with Quenmark %s %s" % (PROGRAMM, WEB),
        "Header",
        "Contest      Marevo Juli",
        "MyCall       " + CALL,
        "Operators    " + CALL,
        "Category     ---",
        "MailAddress  Jörg Maaß",
        "MailAddress  Lindenweg 7",
        "MailAddress  Neustadt",
        "MailAddress  54321",
        "MailAddress  Germany",
        "EMail        dl1tav@example.org",
        "ClaimedQSO   %d" % len(log),
        "ClaimedPts   %d" % punkte,
        "ClaimedMult  %d" % multis,
        "ClaimedScore %d" % (punkte * multis),
        "Club",
        "Specific     " + DOK,
        "Power",
        "Soapbox",
        "Soapbox",
        "QsoOrder     Date Time Band Mode Call SRst Sent RRst Rcvd",
        "EndHeader",
        "",
        "QsoList",
    ]
    for datum, zeit, band, mode, call, dok in log:
        r = report(mode)
        stf.append(" ".join([datum.replace("-", ""), zeit.replace(":", ""), BAENDER[band][0], mode.ljust(6), call.ljust(max_call),
                             r + " " + DOK.ljust(17), r + " " + dok.ljust(22)]))
    stf.append("EndQSOList")
    # Upper case per character: the sharp s stays as it is.
    schreibe("log.stf", ["".join(c if c == "ß" else c.upper() for c in z) for z in stf])

    # ADIF: the report alone in the report fields, the rest of the exchange as text fields; a DOK of "NM" (no
    # member) is no DOK.
    adi = ["#ADIF-Export generated with Quenmark %s %s" % (PROGRAMM, WEB), "<ADIF_VER:5>3.1.4",
           "<PROGRAMID:15>Quenmark Tavrel", "<EOH>"]
    for datum, zeit, band, mode, call, dok in log:
        pfx, nr = land(call)
        r = report(mode)
        adi.append("".join([
            adif("QSO_DATE", datum.replace("-", "")), adif("TIME_ON", zeit.replace(":", "")), adif("CALL", call),
            adif("RST_SENT", r), adif("RST_RCVD", r), adif("STX_STRING", DOK), adif("SRX_STRING", dok),
            adif("BAND", BAENDER[band][1]), adif("MODE", mode), adif("PTS", "1"), adif("DARC_DOK", "" if dok == "NM" else dok),
            adif("GRIDSQUARE", ""), adif("DXCC", nr), adif("DXCC_PFX", pfx), adif("FREQ", BAENDER[band][2]),
            adif("STATION_CALLSIGN", CALL), adif("MY_GRIDSQUARE", LOC), "<EOR>"]))
    schreibe("log.adi", adi)

    # E-Log list: every line gets five leading blanks. The multiplier column holds the multiplier a QSO brought
    # new to the log (its DOK), in time order.
    max_rst = max(9, max(len(report(m).strip() + d) for _, _, _, m, _, d in log) + 2)
    titel = ("Marevo-Aktivitätstage  -  QSO-Liste" + "     CALL: " + CALL).ljust(77)
    kopf = " ".join(["Nr   ", "DATE  ", "UTC ", "CALL ".ljust(max_call), "BAND", "MODE  ", "SENT  ".ljust(max_rst), "RCVD  ".ljust(max_rst),
                     "DOK ", "P"])
    liste = [titel, " ", kopf]
    gesehen = set()
    marken = []
    qso_zeilen = []
    for nr, (datum, zeit, band, mode, call, dok) in enumerate(log, 1):
        schluessel = dok if dok[:1] == "Z" else dok[:1]
        neu = len(dok) == 3 and dok[0].isalpha() and dok[1:].isdigit() and schluessel not in gesehen
        if neu:
            gesehen.add(schluessel)
            # The mark of a new DOK is kept padded to the field; a new district is marked with its DOK.
            marken.append(dok.ljust(6) if dok[0] == "Z" else dok)
        r = report(mode)
        j, m, t = datum.split("-")
        qso_zeilen.append(" ".join([str(nr).rjust(5) + " ", t + m + j[2:], zeit.replace(":", ""), call.ljust(max_call), BAENDER[band][0],
                                    mode.ljust(6), r + " " + DOK.ljust(max_rst - 4), r + " " + dok.ljust(max_rst - 4),
                                    (dok if neu else "").ljust(4), "1"]))
    liste += qso_zeilen
    breite = max(len(z.strip()) for z in qso_zeilen)
    rechts = lambda t: t.rjust(breite)
    liste += [rechts(" "), rechts(" (%5d) x %7d" % (multis, punkte)), rechts(" "), rechts("%7d Punkte" % (punkte * multis))]
    schreibe("liste.all", ["     " + z for z in liste])

    # The worked multipliers under the column's name: the values without their padding, run on over lines of at
    # most 75 characters, the lines after the first set under the first value.
    def zeilen_der_werte(name, werte):
        anfang = name + ": "
        zeilen, zeile = [], anfang
        for w in werte:
            w = w.strip()
            if len(zeile) > len(anfang) and len(zeile) + len(w) + 1 > 75:
                zeilen.append(zeile)
                zeile = " " * len(anfang)
            zeile += w + " "
        return zeilen + [zeile]

    # E-Log cover sheet (German): address, title, numbers, category, final score, the marks of the new
    # multipliers in their order, the declaration.
    ort = "Ort: 54321 Neustadt     Datum: 07.07.2024   Call: " + CALL
    deckblatt = [" ", " ", " ", "Name:".ljust(12) + "Jörg Maaß", "Anschrift:".ljust(12) + "Lindenweg 7", "Ort:".ljust(12) + "54321 Neustadt",
                 " ", " ", " ", "Marevo-Aktivitätstage".center(60), " ",
                 "Call:".ljust(6) + CALL.ljust(13) + "DOK:".ljust(5) + DOK.ljust(13) + "Loc:".ljust(5) + LOC.ljust(9), "",
                 "Teilnahmeart:".ljust(14) + "---", "", " ", " ",
                 " " * 10 + "Endergebnis:  %d Punkte x %d Multi = %d Punkte" % (punkte, multis, punkte * multis), " " * 10 + "_" * 47, " ",
                 *zeilen_der_werte("Z-DOK", sorted(marken)), " ",
                 'Ich erkläre, dass ich die Regeln für "Marevo-Aktivitätstage"',
                 "beachtet und die Lizenzbestimmungen meines Landes eingehalten habe.", "Die Angaben des Logs entsprechen der Wahrheit.", " ",
                 ort, " ", " ", "Dieses ContestLog wurde mit %s erstellt. (%s)" % (PROGRAMM, WEB), " ", " ", " "]
    schreibe("deckblatt.sum", ["     " + z for z in deckblatt])


if __name__ == "__main__":
    main()
