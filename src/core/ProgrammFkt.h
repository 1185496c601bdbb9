#pragma once
// Small program-wide services: the program facade (trace entry point, main form), the protocol file
// "protokoll.dat", the choice between German and English texts and the rounded number comparison.
#include <QString>
#include <cstdint>
#include <functional>

class QWindow;

class TProgrammFkt
{
public:
    TProgrammFkt() = default;
    // Trace entry point. No trace window exists in this program, so the texts go nowhere.
    void SQLMonitor(const QString& s, bool dummy = false) {}
    // Switches the trace window's display and answers the previous state; there is none, so always False.
    bool SQLMonitorGetSetAnzeige(bool b) { return false; }
    // The main window, against which scaling and layout measure; nullptr until the main window registers itself
    // (with its native window: the core sees no widgets).
    QWindow* GetHauptSkalForm() const { return m_hauptForm; }
    void SetHauptSkalForm(QWindow* form) { m_hauptForm = form; }
    // No image collections for a right-hand side panel exist in this program.
    void* imagecollectionrechts() const { return nullptr; }
    void* virtualimagelistrechts_20() const { return nullptr; }
    void* virtualimagelistrechts_12() const { return nullptr; }
    void* virtualimagelistrechts_15() const { return nullptr; }

private:
    QWindow* m_hauptForm = nullptr;
};

extern TProgrammFkt* oProgrammFkt;

// Language of the texts: 1 German (at start), 0 English.
extern std::uint8_t GlobSprache;

namespace hpbrow {

// Appends " dd.mm hh:mm:ss text" to "protokoll.dat" in the current folder. The protocol is on only when that
// file existed at the first protocol line of the run; the old file is then deleted, so each run starts afresh.
// Does nothing while the settings object does not exist. A file that cannot be opened loses the line silently.
void ProtokollZeile(const QString& s);
void ProtokollLeer(const QString& kategorie, const QString& s);
// Forgets the decision taken at the first protocol line, so the next line decides again (start of a new run
// inside one process, as in tests).
void ProtokollNeuEntscheiden();

QString TextDE_EN(const QString& de, const QString& en);
inline QString TextDE(const QString& s)
{
    return s;
}

// Formats both values alike (the string helpers' picture formatter) with a picture of vorkomma '@' places (and ',' plus
// nachkomma '@' places when nachkomma > 0) and compares the texts ordinally: '!' differ, '<' sorts before, '=' equal,
// '>' sorts after; any other operator gives False.
bool VergleicheGerundet(std::uint8_t vorkomma, std::uint8_t nachkomma, QChar op, double a, double b);

} // namespace hpbrow
