/*
 * Turns picture names into images. A name is cut down to a base (lower case, with no size suffix,
 * "png" tail, trailing underscores or colour and state suffixes) and looked up in a fixed table,
 * which gives either a freedesktop theme icon name or an "svg:file:colour[:text]" drawing from the
 * program's resources. Rendere draws that source, falling back from the theme icon to its
 * "-symbolic" variant and then to a lettered badge. Bild, BildInGroesse and ListenBild15 share one
 * cache; the "groesse<n>:" and "list15:" key prefixes keep their entries apart. The last two
 * recolour or grey the image according to markers in the name before caching it.
 */
#include "ui/Bildressourcen.h"

#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

TFormBildressourcen* oBildressourcen = nullptr;
// The colour that BildInGroesse paints over names containing "_dgrau".
const QColor TFormBildressourcen::kDunkelgrau(0x40, 0x40, 0x40);

// Registers the "ui" resource collection so that ":/ui/icons/..." paths resolve. The constructor
// calls it, and so does every SVG render before it reads its file.
static void initUiResources()
{
    Q_INIT_RESOURCE(ui);
}

namespace {

// Picture names (lower case, without size suffix) and what stands for them.
struct Quelle
{
    // The base name as QuelleFuerName produces it; an entry with upper case, a size suffix or a
    // colour suffix could never match.
    const char* name;
    const char* quelle;
};
// Searched front to back, and the first equal name wins. Several names may share one source.
const Quelle kQuellen[] = {
    {"imgbtnok", "emblem-default"},
    // The footer of the browse lists in the newer layout.
    {"brow_top", "go-top"},
    {"brow_bottom", "go-bottom"},
    {"brow_max", "view-fullscreen"},
    {"brow_normal", "view-restore"},
    {"brow_layout_icons", "view-grid-symbolic"},
    {"brow_layout_kurz", "view-list-compact-symbolic"},
    {"brow_layout_tabelle", "x-office-spreadsheet-symbolic"},
    {"brow_layout_balken", "view-list-symbolic"},
    {"brow_sortierung", "view-sort-ascending-symbolic"},
    {"brow_suche", "edit-find-symbolic"},
    {"pfeil_normal-fett_links", "go-previous-symbolic"},
    {"pfeil_normal-fett_rechts", "go-next-symbolic"},
    {"imgbtnabbrechen", "process-stop"},
    {"imgbtnhilfe", "help-browser"},
    {"imgbtnclose", "window-close"},
    {"imgbtnweiter", "go-next"},
    {"imgbtnzurueck", "go-previous"},
    {"imgbtnuebernahme", "svg:haken:#2e7d32"},
    {"imgbtndrucken", "document-print"},
    {"imgbtnneu", "document-new"},
    {"imgbtnaendern", "accessories-text-editor"},
    {"imgbtnpapierkorb", "edit-delete"},
    {"imgbtnweiterefunktionen", "view-more-symbolic"},
    {"imgbtnsuche", "edit-find"},
    {"imgbtndiagramm", "svg:diagramm:#000000"},
    {"imgbtnimport", "document-open"},
    {"imgbtnoptionen", "preferences-system"},
    {"imgbtnhistory", "document-open-recent"},
    {"imgbtnauswahlblau", "edit-select-all"},
    {"imgbtnexport", "document-send"},
    {"imgbtnkopie", "edit-copy"},
    {"imgbtnstop", "media-playback-stop"},
    {"imgbtnstart", "media-playback-start"},
    {"imgbtnlisteneu", "view-list-symbolic"},
    {"imgbtnstattabelle", "view-grid-symbolic"},
    {"imgbtnhtml", "web-browser"},
    {"imgbtnglobus", "applications-internet"},
    {"imgbtnqsl", "svg:qsl:#000000"},
    {"imgbtnfavorit", "emblem-favorite"},
    {"imgbtnhakenkeiner", "edit-clear"},
    {"imgbtnexportemail", "mail-send"},
    {"imgbtnauswahlrotalle", "edit-select-all"},
    {"imgbtnspalten", "view-dual-symbolic"},
    {"imgbtndruckvorschau", "document-print-preview"},
    {"imgbtnsat", "network-transmit-receive"},
    {"imgbtnreseto", "view-refresh"},
    {"imgbtnuhr", "appointment-soon"},
    {"imgbtnnotiz", "accessories-text-editor"},
    {"imgbtnf8", "svg:fkey:#000000:F8"},
    {"imgbtnlex", "accessories-dictionary"},
    {"imgbtnspeichern", "document-save"},
    {"imgbtnf11", "svg:fkey:#000000:F11"},
    {"imgbtnrundeneu", "list-add"},
    {"imgbtnrundeaendern", "document-properties"},
    {"imgbtnrundeabmelden", "list-remove"},
    {"imgbtnrundealleabmelden", "list-remove-all-symbolic"},
    {"imgbtnmarkieren", "svg:haken:#204a87"},
    {"imgbtnaward", "trophy-gold"},
    {"imgbtnbackup", "document-save-as"},
    {"imgbtnrestore", "document-revert"},
    {"imgbtnautorestore", "view-refresh"},
    {"imgbtndocoeffnen", "document-open"},
    {"imgbtninternet", "applications-internet"},
    {"imgbtnaktivieren", "system-run"},
    {"imgbtnhakenblau1", "svg:haken:#204a87"},
    {"imgbtnhakenrot1", "svg:haken:#cc0000"},
    {"imgbtnhakengruen1", "svg:haken:#4e9a06"},
    {"imgbtnhakenblau3", "svg:haken3:#204a87"},
    {"imgbtnhakenrot3", "svg:haken3:#cc0000"},
    {"imgbtnhakengruen3", "svg:haken3:#4e9a06"},
    {"imgbtndatenabgleich", "emblem-synchronizing-symbolic"},
    {"imgbtnarchiv", "emblem-package"},
    {"imgbtninfo", "dialog-information"},
    {"imgbtnkartewelt", "applications-internet"},
    {"imgbtnkarteeu", "mark-location"},
    {"imgbtnstaterweitert", "svg:diagramm:#000000"},
    {"imgbtndnlog", "network-workgroup-symbolic"},
    {"imgbtnhinzufuegen", "list-add"},
    {"imgbtndateisuchen", "system-search"},
    {"imgbtnordnersuchen", "folder-saved-search-symbolic"},
    {"imgbtnpfeilschwarz", "go-down"},
    {"imgbtnnetzwerk", "network-wired"},
    {"imgslide", "view-paged-symbolic"},
    {"imgvor", "media-skip-forward"},
    {"imgzur", "media-skip-backward"},
    {"imgpause", "media-playback-pause"},
    {"imgstop", "media-playback-stop"},
    {"imglupe", "edit-find"},
    {"imgqslvaendern", "document-properties"},
    {"imgqslvansicht", "view-reveal-symbolic"},
    {"imgqslvingruppe", "list-add"},
    {"imgqslvausgruppe", "list-remove"},
    {"imgqslvgruppeneu", "folder-new"},
    {"imgqslvloeschen", "edit-delete"},
    {"imgqslvneu", "document-new"},
    {"imgqslvslide", "view-paged-symbolic"},
    {"imgleuchtpunktgrau", "svg:leuchtpunkt:#9a9996"},
    {"imgleuchtpunktgruen", "svg:leuchtpunkt:#26a269"},
    {"imgleuchtpunkthgruen", "svg:leuchtpunkt:#8ff0a4"},
    {"imgleuchtpunktrot", "svg:leuchtpunkt:#e01b24"},
    {"imgleuchtpunktgelb", "svg:leuchtpunkt:#f6d32d"},
    {"imgbtnstrichgrau", "svg:leuchtstrich:#9a9996"},
    {"imgbtnstrichgruen", "svg:leuchtstrich:#26a269"},
    {"imgbtnstrichrot", "svg:leuchtstrich:#e01b24"},
    {"imgbtneqslfotobox", "camera-photo"},
    {"imgbtnhome", "go-home"},
    {"imgbtnkalender", "appointment-new"},
    {"imgbtnzoom", "zoom-in"},
    // Title pictures.
    {"imghauptsatwgross", "network-transmit-receive"},
    {"imghauptstatwgross", "svg:diagramm:#000000"},
    {"imghauptlistewgross", "view-list-symbolic"},
    {"imghauptdiplomwgross", "trophy-gold"},
    {"imghauptdxclusterwgross", "network-workgroup-symbolic"},
    {"imghauptabgleichwgross", "emblem-synchronizing-symbolic"},
    {"imghauptupdatewgross", "software-update-available"},
    {"imghauptlogcheckwgross", "tools-check-spelling"},
    {"imghauptdruckenwgross", "document-print"},
    // The 15-pixel list of the right-hand panel (symbol buttons without a symbol font).
    {"webbrow-zurueck", "go-previous-symbolic"},
    {"webbrow-vorwaerts", "go-next-symbolic"},
    {"webbrow-reset", "view-refresh-symbolic"},
    {"webbrow-setup", "open-menu-symbolic"},
    {"webbrow-zoom", "zoom-in-symbolic"},
    {"lupe_rechts", "edit-find-symbolic"},
    // Classic glyph resources.
    {"hpbbok", "emblem-default"},
    {"hpbbcancel", "process-stop"},
    {"hpbbhelp", "help-browser"},
    {"hpbbyes", "emblem-default"},
    {"hpbbno", "process-stop"},
    {"hpbbclose", "window-close"},
    {"hpbbabort", "process-stop"},
    {"hpbbretry", "view-refresh"},
    {"hpbbignore", "action-unavailable-symbolic"},
    {"hpbball", "edit-select-all"},
    {"hpbbweiter", "go-next"},
    {"hpbbzurueck", "go-previous"},
    {"hpbbedit", "document-properties"},
    {"hpbbuebernahme", "svg:haken:#2e7d32"},
    {"hpbbdruck", "document-print"},
    {"hpbbneu", "document-new"},
    {"hpbbaendern", "accessories-text-editor"},
    {"hpbbloeschen", "edit-delete"},
    {"hpbbzusatz", "view-more-symbolic"},
    {"hpbbsuche", "edit-find"},
    {"hpbbstat", "svg:diagramm:#000000"},
    {"hpbbghelp", "help-browser"},
    {"hpbbgclose", "window-close"},
    {"hpbbgdruck", "document-print"},
    {"hpbbgneu", "document-new"},
    {"hpbbgaendern", "accessories-text-editor"},
    {"hpbbgloeschen", "edit-delete"},
    {"hpbbgsuche", "edit-find"},
    {"hpbbgeinlesen", "document-open"},
    {"hpbboption", "preferences-system"},
    {"hpbbgoption", "preferences-system"},
    {"hpbbghistory", "document-open-recent"},
    {"hpbbgauswahlblau", "edit-select-all"},
    {"hpbbgzf", "insert-text-symbolic"},
    {"hpbbgexport", "document-send"},
    {"hpbbexport", "document-send"},
    {"hpbbgmovelr", "go-jump"},
    {"hpbbgcopylr", "edit-copy"},
    {"hpbbgkopie", "edit-copy"},
    {"hpbbgampelgelb", "svg:leuchtpunkt:#f6d32d"},
    {"hpbbgampelrot", "svg:leuchtpunkt:#e01b24"},
    {"hpbbgampelgruen", "svg:leuchtpunkt:#26a269"},
    {"hpbbgliste", "view-list-symbolic"},
    {"hpbbgtabelle", "view-grid-symbolic"},
    {"hpbbgstatistik", "svg:diagramm:#000000"},
    {"hpbbgmatrix", "view-app-grid-symbolic"},
    {"hpbbgstart", "media-playback-start"},
    {"hpbbgdiagramm", "svg:diagramm:#000000"},
    {"hpbbghtml", "web-browser"},
    {"hpbbhtml", "web-browser"},
    {"hpbbgkarte", "applications-internet"},
    {"hpbbglabel", "svg:qsl:#000000"},
    {"hpbbkschliessen", "window-close"},
    {"hpbbkzurueck", "go-previous"},
    {"hpbbkvorwaerts", "go-next"},
    {"hpbbkabbruch", "process-stop"},
    {"hpbbkreset", "view-refresh"},
    {"hpbbkfav", "emblem-favorite"},
    {"hpbbkoption", "open-menu-symbolic"},
    {"hpbbkeditdown", "go-down"},
    {"hpbbkeditup", "go-up"},
    // Glyphs inside the own edits and of the browse panel's footer.
    {"hpbauswahl", "pan-down-symbolic"},
    {"hpbdatum", "x-office-calendar"},
    {"sortierungpv4", "view-sort-ascending"},
    {"schnellsuchepv42", "edit-find"},
};

// The size suffixes, checked in this order; the first one the name ends with is taken.
const int kGroessen[] = {12, 14, 15, 18, 24, 32};

// Removes at most one size suffix, then a "png" tail, then every trailing underscore. Example:
// "ImgBtnOK_24" becomes "imgbtnok_24", then "imgbtnok_", then "imgbtnok". A size that stands
// before a colour suffix ("x24_grau") is not at the end and stays.
QString basisName(const QString& name)
{
    QString s = name.toLower();
    for (int g : kGroessen) {
        const QString suf = QString::number(g);
        // The length test keeps a name made only of the digits, such as "24", from becoming empty.
        if (s.endsWith(suf) && s.size() > suf.size()) {
            s.chop(suf.size());
            break;
        }
    }
    if (s.endsWith(QLatin1String("png"))) s.chop(3);
    while (s.endsWith(QLatin1Char('_')))
        s.chop(1);
    return s;
}

// Runs at construction and before every theme lookup. It changes the search paths only when a
// folder is still missing, so repeated calls settle after the first.
void sorgeFuerThema()
{
    // Without a desktop platform theme the toolkit only looks into its own resources: add the XDG icon folders.
    QStringList pfade = QIcon::themeSearchPaths();
    // With XDG_DATA_DIRS unset or empty, the two usual system data folders are used instead.
    QStringList xdg = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (xdg.isEmpty()) xdg = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    bool geaendert = false;
    for (const QString& d : xdg) {
        const QString p = d + QStringLiteral("/icons");
        if (!pfade.contains(p)) {
            pfade << p;
            geaendert = true;
        }
    }
    if (geaendert) QIcon::setThemeSearchPaths(pfade);
    // An unset theme or the bare "hicolor" base theme would find few of the names in the table, so
    // "Adwaita" is chosen instead; a theme set elsewhere is kept.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

// Loads ":/ui/icons/<datei>.svg" and replaces every "#COLOR" with the colour text and every
// "#TEXT" with the text. It then renders the drawing stretched over a transparent square of
// groesse pixels. A missing file gives a null image.
QImage rendereSvg(const QString& datei, const QString& farbe, const QString& text, int groesse)
{
    initUiResources();
    QFile f(":/ui/icons/" + datei + ".svg");
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray svg = f.readAll();
    // The colour is replaced before the text is inserted, so a "#COLOR" inside the text stays as
    // it is.
    svg.replace("#COLOR", farbe.toLatin1());
    svg.replace("#TEXT", text.toUtf8());
    QSvgRenderer r(svg);
    QImage img(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    r.render(&p);
    return img;
}

// A plain badge with the first letters of the name, used only when neither the theme nor our drawings have a
// picture, so a button never stays empty.
QImage notbild(const QString& name, int groesse)
{
    QImage img(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x34, 0x65, 0xa4));
    p.setPen(Qt::NoPen);
    // The circle is inset by one pixel so that antialiasing does not cut off its edge.
    p.drawEllipse(QRectF(1, 1, groesse - 2, groesse - 2));
    p.setPen(Qt::white);
    QFont f = p.font();
    // Half the picture size, at least 6 pixels: 15 gives 7 and 12 gives 6.
    f.setPixelSize(std::max(6, groesse / 2));
    f.setBold(true);
    p.setFont(f);
    // Only the first character of the source name is drawn, in upper case.
    p.drawText(img.rect(), Qt::AlignCenter, name.left(1).toUpper());
    return img;
}

} // namespace

TFormBildressourcen::TFormBildressourcen()
{
    // Registers the resources and the icon theme before the first lookup can need them.
    initUiResources();
    sorgeFuerThema();
}

// Returns the first listed size the lower-cased name ends with, else 15 for a "png" ending, else
// 32. Examples: "imgbtnok18" gives 18, "hpbbokpng" gives 15, "imgbtnok_weiss" gives 32.
int TFormBildressourcen::GroesseAusName(const QString& name)
{
    const QString s = name.toLower();
    for (int g : kGroessen)
        if (s.endsWith(QString::number(g)) && s.size() > 2) return g;
    if (s.endsWith(QLatin1String("png"))) return 15;
    return 32;
}

// Strips colour and state suffixes after basisName has run. A full pass over the list repeats
// while it removed anything, so stacked suffixes all go. Example: "imgbtnok_grau_inaktiv" loses
// "_inaktiv" and then "_grau" in the same pass, leaving "imgbtnok", which maps to
// "emblem-default". No match gives an empty string.
QString TFormBildressourcen::QuelleFuerName(const QString& name)
{
    QString b = basisName(name);
    // Colour and state variants share their picture: "..._grau_inaktiv", "..._weiss_weisserUG" and the like.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const char* suf : {"_weisserug", "_inaktiv", "_weiss", "_schwarz", "_dgrau", "_grau"})
            if (b.endsWith(QLatin1String(suf))) {
                b.chop(int(strlen(suf)));
                weiter = true;
            }
    }
    for (const Quelle& q : kQuellen)
        if (b == QLatin1String(q.name)) return QString::fromLatin1(q.quelle);
    return {};
}

// For "svg:" sources the parts after the colons are file, colour (black when missing) and text
// (empty when missing). Example: "svg:fkey:#000000:F8" renders the "fkey" drawing in black with
// "F8".
QImage TFormBildressourcen::Rendere(const QString& quelle, int groesse)
{
    if (quelle.startsWith(QLatin1String("svg:"))) {
        const QStringList t = quelle.split(QLatin1Char(':'));
        return rendereSvg(t.value(1), t.value(2, "#000000"), t.value(3), groesse);
    }
    sorgeFuerThema();
    QIcon icon = QIcon::fromTheme(quelle);
    // When the plain name is not in the theme, the "-symbolic" variant is tried next.
    if (icon.isNull() && !quelle.endsWith(QLatin1String("-symbolic"))) icon = QIcon::fromTheme(quelle + "-symbolic");
    if (icon.isNull()) return notbild(quelle, groesse);
    // The theme may give a pixmap of another size; scaling keeps the aspect ratio, so a non-square
    // icon stays non-square.
    QImage img = icon.pixmap(QSize(groesse, groesse)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (img.size() != QSize(groesse, groesse))
        img = img.scaled(groesse, groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img;
}

QImage TFormBildressourcen::Bild(const QString& name) const
{
    // Null results are cached as well, so an unknown name is resolved only once.
    if (auto it = m_cache.constFind(name); it != m_cache.constEnd()) return *it;
    const QString q = QuelleFuerName(name);
    // The size comes from the name itself. Colour markers are ignored here, so "x_weiss" shows the
    // same picture as "x".
    QImage img = q.isEmpty() ? QImage() : Rendere(q, GroesseAusName(name));
    m_cache.insert(name, img);
    return img;
}

QImage TFormBildressourcen::BildInGroesse(const QString& name, int groesse) const
{
    // The prefix keeps these entries apart from Bild's entries for the same name.
    const QString key = QStringLiteral("groesse%1:").arg(groesse) + name;
    if (auto it = m_cache.constFind(key); it != m_cache.constEnd()) return *it;
    const QString q = QuelleFuerName(name);
    QImage img = q.isEmpty() ? QImage() : Rendere(q, groesse);
    const QString n = name.toLower();
    // The markers are matched on the lower-cased name, anywhere in it. SourceIn keeps each pixel's
    // alpha and replaces its colour, so the shape survives.
    if (!img.isNull() && n.contains(QLatin1String("_weiss"))) {
        // the white variant for a dark background: keep the shape, paint it white
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), Qt::white);
    }
    // When both "_weiss" and "_dgrau" occur, this later fill wins.
    if (!img.isNull() && n.contains(QLatin1String("_dgrau"))) {
        // the dark grey variant for a light background
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), kDunkelgrau);
    }
    // Greying comes after any recolouring: a white "_weiss…_inaktiv" picture ends as grey
    // 255/2+110 = 237.
    if (!img.isNull() && n.endsWith(QLatin1String("_inaktiv"))) img = Ausgegraut(img);
    m_cache.insert(key, img);
    return img;
}

QImage TFormBildressourcen::ListenBild15(const QString& name) const
{
    const QString key = "list15:" + name;
    if (auto it = m_cache.constFind(key); it != m_cache.constEnd()) return *it;
    const QString q = QuelleFuerName(name);
    // Unlike the other lookups, an unknown name here gives the lettered badge rather than a null
    // image.
    QImage img = q.isEmpty() ? notbild(name, 15) : Rendere(q, 15);
    // This test is case-sensitive and needs "_weiss" at the end of the unchanged name, unlike
    // BildInGroesse.
    if (name.endsWith(QLatin1String("_weiss"))) {
        // white variant for buttons with a white font: keep the shape, paint it white
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), Qt::white);
    }
    m_cache.insert(key, img);
    return img;
}

// Maps each pixel's grey value g to g/2+110 and keeps its alpha. Black becomes 110 and white 237,
// so the result is always light and low in contrast.
QImage TFormBildressourcen::Ausgegraut(const QImage& bild)
{
    // ARGB32 is not premultiplied, so the pixel colour can be set with qRgba independently of the
    // pixel's alpha.
    QImage grau = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grau.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            const int g = std::min(255, qGray(line[x]) / 2 + 110);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return grau;
}

QSize TFormBildressourcen::KlassischeGlypheGroesse(const QString& resName, int zelle)
{
    // Empty for a non-positive cell or a name without a source; otherwise two cells side by side,
    // for example a cell of 16 gives 32×16.
    if (zelle <= 0 || QuelleFuerName(resName).isEmpty()) return {};
    return {zelle * 2, zelle};
}

QImage TFormBildressourcen::KlassischeGlyphe(const QString& resName, int zelle)
{
    const QSize groesse = KlassischeGlypheGroesse(resName, zelle);
    if (groesse.isEmpty()) return {};
    // The normal picture is drawn at the cell size, and its greyed copy fills the second cell at x
    // = zelle.
    const QImage normal = Rendere(QuelleFuerName(resName), zelle);
    QImage bmp(groesse, QImage::Format_ARGB32);
    bmp.fill(Qt::transparent);
    QPainter p(&bmp);
    p.drawImage(0, 0, normal);
    // The second cell is the disabled look: grey, lighter.
    p.drawImage(zelle, 0, Ausgegraut(normal));
    // Ends painting before the bitmap is returned.
    p.end();
    return bmp;
}
