#pragma once
// The four stored records of the contest database, one line per field: X(name, Setter, offset, kind, width).
// The field tables built from these lists are checked to cover every byte exactly once.

// The contest header (PVKK), 379 bytes.
#define TCONTESTKOPF_FIELDS(X)                                                                                         \
    X(Dele, Dele, 0, Int32, 4)                                                                                         \
    X(Nummer, Nummer, 4, Int32, 4)                                                                                     \
    X(DatumVon, DatumVon, 8, Int32, 4)                                                                                 \
    X(DatumBis, DatumBis, 12, Int32, 4)                                                                                \
    X(ZeitVon, ZeitVon, 16, Int32, 4)                                                                                  \
    X(ZeitBis, ZeitBis, 20, Int32, 4)                                                                                  \
    X(Name, Name, 24, String, 26)                                                                                      \
    X(MLOC, MLOC, 50, String, 7)                                                                                       \
    X(DOK, DOK, 57, String, 7)                                                                                         \
    X(BandS, BandS, 64, String, 7)                                                                                     \
    X(EinMann, EinMann, 71, Bool8, 1)                                                                                  \
    X(PunktepKm, PunktepKm, 72, UInt8, 1)                                                                              \
    X(TRX, TRX, 73, String, 31)                                                                                        \
    X(PWR, PWR, 104, String, 11)                                                                                       \
    X(ANT, ANT, 115, String, 31)                                                                                       \
    X(HoeheGrund, HoeheGrund, 146, Int16, 2)                                                                           \
    X(HoeheNN, HoeheNN, 148, Int16, 2)                                                                                 \
    X(GrossF, GrossF, 150, UInt16, 2)                                                                                  \
    X(Laender, Laender, 152, UInt16, 2)                                                                                \
    X(PunktepQSO, PunktepQSO, 154, UInt16, 2)                                                                          \
    X(Verbindg, Verbindg, 156, UInt16, 2)                                                                              \
    X(ODX, ODX, 158, Int32, 4)                                                                                         \
    X(dummy, dummy, 162, Int32, 4)                                                                                     \
    X(Call, Call, 166, String, 13)                                                                                     \
    X(GesKm, GesKm, 179, Int32, 4)                                                                                     \
    X(ODXLoc, ODXLoc, 183, String, 7)                                                                                  \
    X(_InArbeit, _InArbeit, 190, UInt8, 1)                                                                             \
    /* the contest type code: a raw byte (some codes are control characters), compared case-sensitively */             \
    X(typ, typ, 191, UInt8, 1)                                                                                         \
    X(DatumAuto, DatumAuto, 192, Bool8, 1)                                                                             \
    X(ZeitAuto, ZeitAuto, 193, Bool8, 1)                                                                               \
    X(Kategorie, Kategorie, 194, UInt8, 1)                                                                             \
    X(stdInsideDL_ukwndlDOK, stdInsideDL_ukwndlDOK, 195, Bool8, 1)                                                     \
    X(wagKopf1, wagKopf1, 196, Bytes, 30)                                                                              \
    X(wagKopf2, wagKopf2, 226, Bytes, 20)                                                                              \
    X(RSTs_vorgeben, RSTs_vorgeben, 246, Bool8, 1)                                                                     \
    X(RSTr_vorgeben, RSTr_vorgeben, 247, Bool8, 1)                                                                     \
    X(nurCall, nurCall, 248, Bool8, 1)                                                                                 \
    X(kqslw, kqslw, 249, UInt8, 1)                                                                                     \
    X(kqslr, kqslr, 250, UInt8, 1)                                                                                     \
    X(Teilnahmeart, Teilnahmeart, 251, UInt8, 1)                                                                       \
    X(locsperren, locsperren, 252, Bool8, 1)                                                                           \
    X(notiztop, notiztop, 253, Int16, 2)                                                                               \
    X(notizleft, notizleft, 255, Int16, 2)                                                                             \
    X(notizwidth, notizwidth, 257, Int16, 2)                                                                           \
    X(notizheight, notizheight, 259, Int16, 2)                                                                         \
    X(zcmultiKopf1, zcmultiKopf1, 261, Bytes, 10)                                                                      \
    X(zsonderkennerKopf, zsonderkennerKopf, 271, Bytes, 10)                                                            \
    X(zcmultiKopf2, zcmultiKopf2, 281, Bytes, 10)                                                                      \
    /* bytes with two uses: the std meaning in the standard contests, the ukw meaning in the VHF/UHF contests */       \
    X(stdlastcontestband_ukwmodesperren, stdlastcontestband_ukwmodesperren, 291, UInt8, 1)                             \
    X(stdlastcontestmode_ukwdoksperren, stdlastcontestmode_ukwdoksperren, 292, UInt8, 1)                               \
    X(stdBandauto_ukwlocmulti, stdBandauto_ukwlocmulti, 293, Bool8, 1)                                                 \
    X(stdPLZ_ukwmodevorgabe, stdPLZ_ukwmodevorgabe, 294, String, 6)                                                    \
    X(stdeigenbau_ukwrstsnichtsperren, stdeigenbau_ukwrstsnichtsperren, 300, Bool8, 1)                                 \
    X(KopfSpalten_, KopfSpalten_, 301, Bytes, 40)                                                                      \
    X(wagKopf1_6_1, wagKopf1_6_1, 341, UInt16, 2)                                                                      \
    X(wagKopf1_6_2, wagKopf1_6_2, 343, UInt16, 2)                                                                      \
    X(wagKopf2_6, wagKopf2_6, 345, Int32, 4)                                                                           \
    X(zcmultiKopf1_6, zcmultiKopf1_6, 349, Int16, 2)                                                                   \
    X(zsonderkennerKopf_6, zsonderkennerKopf_6, 351, Int16, 2)                                                         \
    X(zcmultiKopf2_6, zcmultiKopf2_6, 353, Int16, 2)                                                                   \
    X(wagKopf1_7_1, wagKopf1_7_1, 355, UInt16, 2)                                                                      \
    X(wagKopf1_7_2, wagKopf1_7_2, 357, UInt16, 2)                                                                      \
    X(wagKopf2_7, wagKopf2_7, 359, Int32, 4)                                                                           \
    X(zcmultiKopf1_7, zcmultiKopf1_7, 363, Int16, 2)                                                                   \
    X(zsonderkennerKopf_7, zsonderkennerKopf_7, 365, Int16, 2)                                                         \
    X(zcmultiKopf2_7, zcmultiKopf2_7, 367, Int16, 2)                                                                   \
    X(NutzeZus, NutzeZus, 369, Bool8, 1)                                                                               \
    X(LDK, LDK, 370, String, 4)                                                                                        \
    X(DatumZeitFest, DatumZeitFest, 374, UInt8, 1)                                                                     \
    X(MitPrefixMenue, MitPrefixMenue, 375, Bool8, 1)                                                                   \
    X(FreqAnzeigen, FreqAnzeigen, 376, UInt8, 1)                                                                       \
    X(doppelqso, doppelqso, 377, UInt8, 1)                                                                             \
    X(dummy2, dummy2, 378, UInt8, 1)

// The header extension (PVKZ), 11,608 bytes: per-slot statistics and later settings.
#define TCONTESTKOPFZUS_FIELDS(X)                                                                                      \
    X(Dele, Dele, 0, Int32, 4)                                                                                         \
    X(Nummer, Nummer, 4, Int32, 4)                                                                                     \
    /* per-slot statistics, slots 1 to 100 (reached through the slot accessors) */                                     \
    X(datzusQSO_, datzusQSO_, 8, Bytes, 400)                                                                           \
    X(datzusMulti_, datzusMulti_, 408, Bytes, 400)                                                                     \
    X(datzusPunkte_, datzusPunkte_, 808, Bytes, 400)                                                                   \
    X(datzuscmulti1_, datzuscmulti1_, 1208, Bytes, 200)                                                                \
    X(datzuscmulti2_, datzuscmulti2_, 1408, Bytes, 200)                                                                \
    X(datzuscmulti3_, datzuscmulti3_, 1608, Bytes, 200)                                                                \
    X(stdshowRSTs, stdshowRSTs, 1808, Bool8, 1)                                                                        \
    X(doppelqso_raus, doppelqso_raus, 1809, UInt8, 1)                                                                  \
    X(keyer_cq, keyer_cq, 1810, String, 11)                                                                            \
    X(ukwmitbandnr, ukwmitbandnr, 1821, Bool8, 1)                                                                      \
    X(nDLDOK_alt, nDLDOK_alt, 1822, Bool8, 1)                                                                          \
    X(Kartemodus, Kartemodus, 1823, UInt8, 1)                                                                          \
    X(reserviert, reserviert, 1824, Bytes, 9784)

// The contest QSO (PVLKnnnn, PVLKTEMP), 216 bytes.
#define TCONTLOG_FIELDS(X)                                                                                             \
    X(Dele, Dele, 0, Int32, 4)                                                                                         \
    X(Nummer, Nummer, 4, Int32, 4)                                                                                     \
    X(CALL, CALL, 8, String, 13)                                                                                       \
    X(LOC_, LOC_, 21, String, 7)                                                                                       \
    X(Datum, Datum, 28, Int32, 4)                                                                                      \
    X(Zeit, Zeit, 32, Int32, 4)                                                                                        \
    X(Mode, Mode, 36, String, 7)                                                                                       \
    X(RSTs, RSTs, 43, String, 8)                                                                                       \
    X(RSTr, RSTr, 51, String, 8)                                                                                       \
    X(cmulti2, cmulti2, 59, String, 7)                                                                                 \
    X(km, km, 66, Int32, 4)                                                                                            \
    X(Prefix, Prefix, 70, String, 7)                                                                                   \
    X(DXCC, DXCC, 77, String, 7)                                                                                       \
    X(NameQTH, NameQTH, 84, String, 26)                                                                                \
    X(wrstrZus3, wrstrZus3, 110, String, 5)                                                                            \
    X(selektiert, selektiert, 115, UInt8, 1)                                                                           \
    X(WAZ_USStaat, WAZ_USStaat, 116, String, 3)                                                                        \
    X(ITU, ITU, 119, String, 3)                                                                                        \
    X(Cont, Cont, 122, String, 3)                                                                                      \
    X(DOK1, DOK1, 125, String, 7)                                                                                      \
    X(Bandcode, Bandcode, 132, UInt8, 1)                                                                               \
    X(NrAufBand, NrAufBand, 133, Int32, 4)                                                                             \
    X(Pkt, Pkt, 137, UInt16, 2)                                                                                        \
    X(QSLr, QSLr, 139, UInt8, 1)                                                                                       \
    X(Call2, Call2, 140, String, 13)                                                                                   \
    X(CMulti, CMulti, 153, String, 7)                                                                                  \
    X(wagBandNrIntern_alt, wagBandNrIntern_alt, 160, Int32, 4)                                                         \
    X(DXCCfest, DXCCfest, 164, Bool8, 1)                                                                               \
    X(ZuBand_alt, ZuBand_alt, 165, UInt8, 1)                                                                           \
    X(lfdNummer, lfdNummer, 166, Int32, 4)                                                                             \
    X(District, District, 170, UInt8, 1)                                                                               \
    X(SDOK, SDOK, 171, UInt8, 1)                                                                                       \
    X(WAE, WAE, 172, Bool8, 1)                                                                                         \
    X(_wrsts, _wrsts, 173, String, 10)                                                                                 \
    X(_wrstr, _wrstr, 183, String, 10)                                                                                 \
    X(qsls, qsls, 193, UInt8, 1)                                                                                       \
    X(DOK2, DOK2, 194, String, 3)                                                                                      \
    X(wrstrZus, wrstrZus, 197, String, 3)                                                                              \
    X(wrstsZus, wrstsZus, 200, String, 3)                                                                              \
    X(freq, freq, 203, Float32, 4)                                                                                     \
    X(wrstrZus2, wrstrZus2, 207, String, 3)                                                                            \
    X(wrstsZus2, wrstsZus2, 210, String, 3)                                                                            \
    X(NrAufMode, NrAufMode, 213, UInt16, 2)                                                                            \
    X(istdoppelt, istdoppelt, 215, Bool8, 1)

// The QSO of the older import logs (QUMKnnnn), 215 bytes.
#define TCONTLOG99_FIELDS(X)                                                                                           \
    X(Dele, Dele, 0, Int32, 4)                                                                                         \
    X(Nummer, Nummer, 4, Int32, 4)                                                                                     \
    X(CALL, CALL, 8, String, 13)                                                                                       \
    X(LOC, LOC, 21, String, 7)                                                                                         \
    X(Datum, Datum, 28, Int32, 4)                                                                                      \
    X(Zeit, Zeit, 32, Int32, 4)                                                                                        \
    X(Mode, Mode, 36, String, 7)                                                                                       \
    X(RSTs, RSTs, 43, String, 8)                                                                                       \
    X(RSTr, RSTr, 51, String, 8)                                                                                       \
    X(MyLOC, MyLOC, 59, String, 7)                                                                                     \
    X(km, km, 66, Int32, 4)                                                                                            \
    X(Prefix, Prefix, 70, String, 7)                                                                                   \
    X(DXCC, DXCC, 77, String, 7)                                                                                       \
    X(Land, Land, 84, String, 31)                                                                                      \
    X(selektiert, selektiert, 115, UInt8, 1)                                                                           \
    X(WAZ, WAZ, 116, String, 3)                                                                                        \
    X(ITU, ITU, 119, String, 3)                                                                                        \
    X(Cont, Cont, 122, String, 3)                                                                                      \
    X(DOK1, DOK1, 125, String, 7)                                                                                      \
    X(Bandcode, Bandcode, 132, UInt8, 1)                                                                               \
    X(NrAufBand, NrAufBand, 133, Int32, 4)                                                                             \
    X(Pkt, Pkt, 137, UInt16, 2)                                                                                        \
    X(QSLr, QSLr, 139, UInt8, 1)                                                                                       \
    X(Call2, Call2, 140, String, 13)                                                                                   \
    X(dummy2, dummy2, 153, Bytes, 7)                                                                                   \
    X(wagBandNrIntern, wagBandNrIntern, 160, Int32, 4)                                                                 \
    X(DXCCfest, DXCCfest, 164, Bool8, 1)                                                                               \
    X(ZuBand_alt, ZuBand_alt, 165, UInt8, 1)                                                                           \
    X(lfdNummer, lfdNummer, 166, Int32, 4)                                                                             \
    X(District, District, 170, UInt8, 1)                                                                               \
    X(SDOK, SDOK, 171, UInt8, 1)                                                                                       \
    X(WAE, WAE, 172, Bool8, 1)                                                                                         \
    X(wrsts, wrsts, 173, String, 10)                                                                                   \
    X(wrstr, wrstr, 183, String, 10)                                                                                   \
    X(qsls, qsls, 193, UInt8, 1)                                                                                       \
    X(DOK2, DOK2, 194, String, 3)                                                                                      \
    X(dummy, dummy, 197, Bytes, 18)
