/*
 * Holds the single settings pointer, the hooks through which the storage layer and the browse
 * lists plug in, and the program-wide list colours, and it fills the settings object with its
 * defaults. The constructor sets a few loose fields and then calls ResetSetupAllg. ResetSetupAllg
 * rebuilds each section by assigning a value-initialised record and then overriding only the
 * fields whose default is not zero, false or empty. GetGlobCall works out the callsign text from
 * GlobCall_. ControlweicheFuerPV7 and InitSetupAllg reach outside the core only through the hooks
 * and do nothing while the hook they need is unset.
 */
#include "core/ToSetups.h"

ToSetups* oSetups = nullptr;

namespace setupsHooks {
// These start as empty std::function objects; the callers in this file test them before calling,
// so an unset hook turns the call into a no-op.
std::function<void()> leseSetups;
std::function<void()> schreibeSetups;
std::function<QWidget*(QWidget*)> browDBControl;
} // namespace setupsHooks

// Nothing in this file changes these colours after start; the reset methods below leave them at 0.
TColor GlobListenColor = 0;
TColor GlobListenColor2 = 0;
TColor GlobListenSchriftColor = 0;
TColor GlobMarkierColor = 0;
TColor GlobMenueTintColor = 0;

// The constructor runs before the string helpers exist, so nothing here may use them.
ToSetups::ToSetups()
{
    FarbeStatEmpfang_gc = 0x0220BCFF;
    FarbeStatBestaetigt_gc = 0x021DCD1D;
    _GlobDOKDXCC = QStringLiteral("DL");
    globBrowColorpv5_gc = 0xE9E9E9;
    // ResetSetupAllg never touches the loose fields set above, so they keep these constructor
    // values across any later reset.
    ResetSetupAllg();
}

// SetupAllg is not reset either, so initialisiert survives a reset and InitSetupAllg will not
// reload afterwards unless forced.
void ToSetups::ResetSetupAllg()
{
    // The contest section keeps what it holds: it is all zero from creation and has no reset of its own.
    ResetLayout();
    ResetAllgExtern();
    ResetAllgDirs();
    ResetAllgQSL();
    ResetAllgWeitere();
    ResetAllgZusatzfelder();
    ResetAllgEigDaten();
    ResetAllgAnimation();
}

void ToSetups::resetLayoutFarben()
{
    // Only colours are set here, so calling it alone restores the colour scheme and keeps fonts,
    // window positions and column blocks.
    Layout.Listencolor2 = 0xFFFFFF;
    Layout.ListenColor1 = 0xEFFFFF;
    Layout.ListenSchriftColor = 0;
    Layout.UeberschriftColorKlassisch_gc = 0x00FFFF;
    Layout.HGColorEingFenster_gc = 0x02F7D2C0;
    Layout.SchriftColor = 0xFFFFFF;
    Layout.Hintergrund_gc = 0x02CF9F7F;
    Layout.MenueColor_gc = 0x02A66C50;
    Layout.EingCaptionPanelColor_gc = 0x0055BFFF;
    Layout.EingPanelColor_gc = 0xFFFFFF;
    Layout.EingSchriftColor_gc = 0;
    Layout.SchalterColor_gc = 0xAADFFF;
}

void ToSetups::ResetLayout()
{
    // Assigning a fresh record first clears every field, the column blocks included, so only the
    // fields set below differ from their zero defaults.
    Layout = ToSetupLayout{};
    Layout.ZeigeZorinLex = true;
    Layout.FontName = QStringLiteral("Arial");
    Layout.FontSize = 9;
    resetLayoutFarben();
}

void ToSetups::ResetAllgExtern()
{
    Extern = ToSetupExtern{};
    // The whole Extern record was already cleared above; ResetAllgExternCallbook can also be
    // called on its own to clear just the callbook paths and logins.
    ResetAllgExternCallbook();
    Extern.Web.asynchron = true;
}

void ToSetups::ResetAllgExternCallbook()
{
    Extern.Callbook = ToSetupExternCallBook{};
}

void ToSetups::ResetAllgDirs()
{
    Dirs = ToSetupDirs{};
}

void ToSetups::ResetAllgQSL()
{
    QSL = ToSetupQSL{};
    // Index i of every QSL array describes the same kind: kinds 0 to 2 get names and letters,
    // while kinds 3 and 4 stay empty, with NUL characters and colour 0.
    QSL.QSLart = {QStringLiteral("Papier"), QStringLiteral("LotW"), QStringLiteral("EQSL"), QString(), QString()};
    QSL.QSLbestaetigt = {QChar('J'), QChar('L'), QChar('E'), QChar(0), QChar(0)};
    QSL.QSLversenden = {QChar('J'), QChar(0), QChar(0), QChar(0), QChar(0)};
    QSL.QSLgesendet = {QChar('S'), QChar('L'), QChar('E'), QChar(0), QChar(0)};
    QSL.QSLempfangen = {QChar('Y'), QChar('Y'), QChar(0), QChar(0), QChar(0)};
    QSL.QSLfarbe_gc = {0x0220BCFF, 0x0220BCFF, 0x0220BCFF, 0, 0};
    QSL.BestaetigtZeichen = QStringLiteral("JjYyV");
    QSL.LastQSLsentExport = QChar('S');
    QSL.QSLsentAutoQSL = QChar('A');
    QSL.LastQSLsentDruck = QChar('S');
}

void ToSetups::ResetAllgWeitere()
{
    Weitere = ToSetupWeitere{};
    Weitere.GrossKlein = 4;
    Weitere.AnzNachkomma = 4;
    Weitere.FrageEnde = true;
    Weitere.ZahlRechts = true;
    Weitere.ZeigeKalender = false;
    Weitere.MonthKalender = true;
    Weitere.ImportArt = 3;
    Weitere.DOK = QStringLiteral("DOK");
    Weitere.DOKLang = QStringLiteral("DOK/Gebiet1");
    Weitere.LDK = QStringLiteral("LDK");
    Weitere.LDKLang = QStringLiteral("LDK/Gebiet2");
}

void ToSetups::ResetAllgZusatzfelder()
{
    Zusatzfelder = ToSetupZusatzfelder{};
    // For i = 0 the names are M1 and L1, for i = 9 they are M10 and L10; vis is true for i from 0
    // to 5, so fields 1 to 6 of each group are shown and 7 to 10 are hidden.
    for (int i = 0; i < 10; ++i) {
        Zusatzfelder.M[i].Name = QStringLiteral("M%1").arg(i + 1);
        Zusatzfelder.L[i].Name = QStringLiteral("L%1").arg(i + 1);
        Zusatzfelder.M[i].vis = i < 6;
        Zusatzfelder.L[i].vis = i < 6;
    }
}

void ToSetups::ResetAllgEigDaten()
{
    EigDaten = ToSetupEigDaten{};
    EigDaten.EigLoc = QStringLiteral("JO62MM");
    EigDaten.eigBreite = 52.520833;
    EigDaten.eigLaenge = 13.0417;
}

void ToSetups::ResetAllgAnimation()
{
    Animation = ToSetupAnimation{};
    Animation.AnimPos = true;
    Animation.AnimFlagge = true;
    Animation.StartMusik = true;
    Animation.Flaggenlist = true;
    Animation.HauptfensterWegbeiLE = true;
    Animation.GlobusZeigen = true;
    Animation.LEListesofortaktualisieren = true;
    Animation.SatGrayline = true;
    Animation.MitSchatten = true;
    Animation.CWSpeed = 1;
}

QString ToSetups::GetGlobCall(bool lang, bool unterstrich, const void* dbProject) const
{
    // Only blanks are trimmed, as the string helpers' trim does for 8-bit texts.
    QString s = GlobCall_.left(17);
    int a = 0;
    int e = int(s.size());
    // Every code unit at or below 0x20 counts as blank here, control characters included.
    while (a < e && s.at(a).unicode() <= 0x20)
        ++a;
    while (e > a && s.at(e - 1).unicode() <= 0x20)
        --e;
    s = s.mid(a, e - a);
    // With unterstrich, "DL1ABC/P" becomes "DL1ABC_P"; this is the same mapping that
    // Konvert2Filename uses.
    if (unterstrich) {
        for (QChar& c : s)
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) c = QLatin1Char('_');
    }
    return s;
}

QString ToSetups::DomainHTTPS(bool https, bool onlinelog)
{
    // The maker's update server is a placeholder: a reserved name that can never reach anybody's server.
    return https ? QStringLiteral("https://www.polvane.example") : QStringLiteral("http://www.polvane.example");
}

QWidget* ToSetups::ControlweicheFuerPV7(QWidget* brow) const
{
    // A null panel or an unset hook gives nullptr without calling the hook.
    if (!brow || !setupsHooks::browDBControl) return nullptr;
    return setupsHooks::browDBControl(brow);
}

void ToSetups::InitSetupAllg(bool erzwingen, enumSetup was)
{
    // Every other setup kind returns at once.
    if (was != enumSetup::eSetupPv) return;
    // This method does not set initialisiert itself, so without erzwingen the load repeats on each
    // call until something else marks the settings as initialised.
    if ((!SetupAllg.initialisiert || erzwingen) && setupsHooks::leseSetups) setupsHooks::leseSetups();
}
