#pragma once
// Shared types of the browse lists: which display shows a list, the views, how a refresh positions, the
// per-column maps of a header, one row of a key browser page and the panel's construction error.
#include "storage/DbTypes.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

enum enumBrowTyp : uint8_t { eBrowTypStringgrid = 0, eBrowTypDBGrid = 1, eBrowTypListView = 2, eBrowTypDBliste = 3 };
enum enumbrLayoutInhalt : uint8_t {
    ebrLayoutLang = 0,
    ebrLayoutKurz = 1,
    ebrLayoutIcons = 2,
    ebrLayoutListe1 = 3,
    ebrLayoutListe2 = 4,
    ebrLayoutListe3 = 5
};
// Set of views, bit n = view n.
using enumsetbrLayoutInhalt = uint8_t;
constexpr enumsetbrLayoutInhalt brLayoutBit(enumbrLayoutInhalt l)
{
    return enumsetbrLayoutInhalt(1u << l);
}
enum enumBrowRefMode : uint8_t {
    eBrowRefExakt = 0,
    eBrowRefErste = 1,
    eBrowRefLetzte = 2,
    eBrowRefNaechste = 3,
    eBrowRefNone = 4
};

// Per header column (the first data column first): the key number that sorts by it (0 = none), and a format
// code (0 = default).
using TCol2key = std::array<uint8_t, 50>;
using TbrFormat = std::array<uint8_t, 50>;
// Format code of a right-aligned column (numbers): its text is shown as it stands, right-aligned.
constexpr uint8_t kbrFormatRechts = 1;

struct RowRec
{
    QByteArray IKS;
    int32_t Ref = 0;
    int32_t Status = 0;
    bool RowModified = false;
    bool RowBuilt = false;
    QString Row;
};

// A panel that could not be set up: the message names the step ("Fehler beim Erstellen der Liste! (FNr n)").
class EConstructorInvalid : public std::runtime_error
{
public:
    explicit EConstructorInvalid(const QString& msg) : std::runtime_error(msg.toStdString()), message(msg) {}
    QString message;
};

// Which display shows a list: the string grid for every ISAM table, the database grid for the table view
// of an SQLite table, the owner-drawn list for the list views and, in the Pv7 layout, the short and icon views.
enumBrowTyp getBrowTyp(enumTreiberTyp treiber, enumbrLayoutInhalt layout, bool pv7);

// The footer of the newer layout for a list that offers the first list view: which of its controls show at a
// footer width (in design units). The layout buttons stand for the offered views (only when more than one is
// offered); on a narrow footer the "more" button takes their place and that of the up and down buttons.
struct Pv7Footer
{
    bool suchBild = false, hochRunter = false, max = false, mehr = false;
    bool ansicht[4] = {}; // icons, short, table, bars (the first list view)
};
Pv7Footer pv7Footer(int breite, enumsetbrLayoutInhalt angeboten, bool mitSuche, bool sortKnopf, bool mitHochrunter,
                    bool maxErlaubt);

// The names of the views ("Details", "Liste", "Miniaturansicht"; the list views' names as given).
QString brLayoutName(enumbrLayoutInhalt l, const QString& liste1, const QString& liste2, const QString& liste3);
