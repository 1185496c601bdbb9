// The duplicate rules see the log as it is on disk: the window's table object checks a call right after its
// original was saved, changed or deleted through another table object of the same log.
#include "contlog_fixture.h"

namespace {

using CBFrisch = enumCallBegrenzung;

const int32_t DFrisch = tagNr(2024, 6, 1);

class Frisch : public ContLogTest
{
protected:
    // The check the rule owns for DL1ABC on band 'e', CW, day DFrisch, as one character: the duplicate code or T/F.
    QChar pruefe(CBFrisch regel, int pruefung)
    {
        TContestRec r;
        r.Callbegrenzung = regel;
        const QString call = QStringLiteral("DL1ABC");
        eingabe().setCALL(call);
        eingabe().setMode(QStringLiteral("CW"));
        eingabe().setBandcode(uint8_t('e'));
        eingabe().setDatum(DFrisch);
        QString m;
        switch (pruefung) {
        case 0:
            return QChar('0' +
                         regeln->_prim_Check_CallBandMode_nvorhanden(call, 'e', QStringLiteral("CW"), r, *fenster));
        case 1:
            return QChar('0' + regeln->_prim_Check_CallBand_nvorhanden(call, 'e', r, *fenster, 'A', m));
        case 2:
            return QChar('0' + regeln->_prim_Check_CallTag_nvorhanden(call, DFrisch, r, *fenster, 'A'));
        case 3:
            return regeln->_prim_Check_CallModeCWSSBDigi_nvorhanden(call, QStringLiteral("CW"), r, *fenster) ? 'T'
                                                                                                             : 'F';
        default:
            return QChar('0' + regeln->_prim_Check_CallDoppelt_nvorhanden(call, r, *fenster));
        }
    }
};

} // namespace

TEST_F(Frisch, DuplicateRulesSeeSavesChangesAndDeletesThroughAnotherTableObject)
{
    const struct
    {
        CBFrisch regel;
        int pruefung;
        char frei, doppelt;
    } faelle[] = {{CBFrisch::CallBandMode, 0, '0', '1'},
                  {CBFrisch::CallBand, 1, '0', '1'},
                  {CBFrisch::CallTag, 2, '0', '1'},
                  {CBFrisch::CallModeCWSSBDigi, 3, 'T', 'F'},
                  {CBFrisch::CallNichtDoppelt, 4, '0', '1'}};
    speichere("OK1ABC", DFrisch, 36000, 'e', "CW");
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "rule " << int(f.regel));
        EXPECT_EQ(pruefe(f.regel, f.pruefung), QChar(f.frei));
        // Saved through the log's table object, checked through the window's: typed right after its original.
        speichere("DL1ABC", DFrisch, 36060, 'e', "CW");
        EXPECT_EQ(pruefe(f.regel, f.pruefung), QChar(f.doppelt)) << "right after the original";
        // The original's call changed.
        ASSERT_TRUE(log->FindeCall(QStringLiteral("DL1ABC")));
        log->neuRecContestQSO.setCALL(QStringLiteral("DL1ABD"));
        ASSERT_TRUE(log->Change());
        EXPECT_EQ(pruefe(f.regel, f.pruefung), QChar(f.frei)) << "after its QSO was changed";
        // Saved again, then deleted.
        speichere("DL1ABC", DFrisch, 36120, 'e', "CW");
        EXPECT_EQ(pruefe(f.regel, f.pruefung), QChar(f.doppelt));
        ASSERT_TRUE(log->LoescheSQL(QStringLiteral("Call='DL1ABC'")));
        EXPECT_EQ(pruefe(f.regel, f.pruefung), QChar(f.frei)) << "after its QSO was deleted";
        ASSERT_TRUE(log->LoescheSQL(QStringLiteral("Call='DL1ABD'")));
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}
