/*
 * Builds the zip message window with fixed pixel geometry and turns the extraction's progress
 * events into its labels and two progress bars: ProgressBar1 for the current entry and
 * ProgressBar2 for the whole archive. The constructor creates the controls, calls FormCreate to
 * add the total bar, then lays everything out through anordnen, which resizeEvent repeats.
 * ZipProgress and ZipTick are the handlers an extraction calls; the global pointer to the running
 * window is defined here.
 */
#include "web/ZipMsgForm.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

TZipMsgform* aktuellesZipFenster = nullptr;

namespace {
// Widths of the three status panels, placed left to right in anordnen; ProgressBar2 is laid over
// the third one.
constexpr int PanelBreite[3] = {110, 80, 150};
}

TZipMsgform::TZipMsgform(QWidget* parent) : vcl::TVclForm(parent)
{
    setWindowTitle(QStringLiteral("Zip Messages"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    resize(439, 243);

    Panel1 = Create<QWidget>(this);
    FileBeingZipped = Create<QLabel>(Panel1, QStringLiteral("File being manipulated"));
    FileBeingZipped->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FileBeingZipped->setVisible(false);
    ProgressBar1 = Create<QProgressBar>(Panel1);
    // This range holds only until TotalSize2Process sets both maxima to 100, which happens before
    // any ProgressUpdate.
    ProgressBar1->setRange(1, 10001);
    ProgressBar1->setValue(1);
    ProgressBar1->setTextVisible(false);

    StatusBar1 = Create<QWidget>(this);
    for (int i = 0; i < 3; ++i) {
        StatusPanel[i] = Create<QLabel>(StatusBar1);
        StatusPanel[i]->setFrameShape(i == 2 ? QFrame::Panel : QFrame::NoFrame);
    }
    Panel2 = Create<QWidget>(this);
    Button1 = Create<QPushButton>(Panel2, QStringLiteral("&Dismiss this Window"));
    Button1->setVisible(false);
    Button2 = Create<QPushButton>(Panel2, QStringLiteral("&Cancel Operation"));
    Button2->setVisible(false);
    connect(Button1, &QPushButton::clicked, this, [this] { DismissButClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { CancelButClick(); });

    Memo1 = Create<QPlainTextEdit>(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1)); // the info background
    Memo1->setPalette(p);
    Memo1->setPlainText(QStringLiteral("Memo1"));
    // Must come before anordnen, which places ProgressBar2 and would otherwise use a null pointer.
    FormCreate();
    anordnen();
    // Centred on the primary screen; without a screen the window keeps its position.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void TZipMsgform::FormCreate()
{
    // The total progress sits in the status bar behind the first two panels.
    ProgressBar2 = Create<QProgressBar>(StatusBar1);
    ProgressBar2->setRange(1, 100);
    ProgressBar2->setValue(1);
    ProgressBar2->setTextVisible(false);
}

void TZipMsgform::anordnen()
{
    const int w = width(), h = height();
    Panel1->setGeometry(0, 0, w, 29);
    FileBeingZipped->setGeometry(0, 9, 136 + 100, 13);
    ProgressBar1->setGeometry(248, 9, 177, 13);
    StatusBar1->setGeometry(0, h - 19, w, 19);
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        StatusPanel[i]->setGeometry(x, 0, PanelBreite[i], 19);
        x += PanelBreite[i];
    }
    // StatusBar1 was just moved to x 0, so the bar starts at 110 + 0 + 80 + 2 = 192 and is 146
    // wide, inset inside the third panel.
    ProgressBar2->setGeometry(PanelBreite[0] + StatusBar1->x() + PanelBreite[1] + 2, 2, PanelBreite[2] - 4, 19 - 2);
    Panel2->setGeometry(0, h - 19 - 25, w, 25);
    Button1->setGeometry(260, 2, 132, 20);
    Button2->setGeometry(136, 2, 104, 20);
    // The memo fills the space between the top panel and the button row above the status bar, e.g.
    // 243 - 73 = 170 high.
    Memo1->setGeometry(0, 29, w, h - 29 - 25 - 19);
}

void TZipMsgform::resizeEvent(QResizeEvent* e)
{
    vcl::TVclForm::resizeEvent(e);
    anordnen();
}

void TZipMsgform::ZipProgress(const zipentpacken::ZipProgressDetails& d)
{
    using zipentpacken::ZipProgressTyp;
    switch (d.typ) {
    case ZipProgressTyp::NewFile:
        FileBeingZipped->setText(d.name);
        ProgressBar1->setValue(1);
        break;
    case ZipProgressTyp::ProgressUpdate:
        // The minimum is 1, and QProgressBar ignores a value outside its range, so 0 % is raised
        // to 1 to keep the bar from holding an old value.
        ProgressBar1->setValue(qMax(1, d.itemProzent));
        ProgressBar2->setValue(qMax(1, d.gesamtProzent));
        break;
    case ZipProgressTyp::EndOfItem:
        break;
    case ZipProgressTyp::EndOfBatch:
        FileBeingZipped->clear();
        ProgressBar1->setValue(1);
        StatusPanel[0]->clear();
        StatusPanel[1]->clear();
        ProgressBar2->setValue(1);
        break;
    case ZipProgressTyp::TotalFiles2Process:
        StatusPanel[1]->setText(QStringLiteral("%1 files").arg(d.anzahl));
        break;
    case ZipProgressTyp::TotalSize2Process:
        // Integer division: 3000 bytes show as 2 Kb.
        StatusPanel[0]->setText(QStringLiteral("Total size: %1 Kb").arg(d.groesse / 1024));
        ProgressBar2->setValue(1);
        ProgressBar1->setMaximum(100);
        ProgressBar2->setMaximum(100);
        break;
    }
}

void TZipMsgform::ZipTick(int& FNewCount)
{
    ++FNewCount;
    if (FNewCount % 8 == 0) {
        // The counter itself wraps, so the panel cycles 8, 16, … 120, 0.
        FNewCount %= 128;
        StatusPanel[0]->setText(QString::number(FNewCount));
    }
}
