#pragma once
// The zip message window of the older layout: shown (not modal) while an update archive is unpacked, with
// the entry being unpacked, its progress, the total progress and the counts in the status bar.
#include "platform/VclForm.h"
#include "web/ZipEntpacken.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

class TZipMsgform : public vcl::TVclForm
{
    Q_OBJECT
public:
    explicit TZipMsgform(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    QLabel* FileBeingZipped = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QWidget* StatusBar1 = nullptr;
    QLabel* StatusPanel[3] = {nullptr, nullptr, nullptr}; // 110, 80 and 150 wide
    QProgressBar* ProgressBar2 = nullptr;                 // total progress, inside the status bar
    QWidget* Panel2 = nullptr;
    QPushButton* Button1 = nullptr; // "&Dismiss this Window"
    QPushButton* Button2 = nullptr; // "&Cancel Operation"
    QPlainTextEdit* Memo1 = nullptr;

    // The extraction handlers.
    void ZipProgress(const zipentpacken::ZipProgressDetails& d);
    // Counts the ticks; every eighth shows the count (modulo 128) in status panel 0.
    void ZipTick(int& FNewCount);

    void DismissButClick() { hide(); }
    void CancelButClick() {}

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormCreate();
    void anordnen();
};

// The zip message window of the running extraction (at most one), known to the controller's handlers.
extern TZipMsgform* aktuellesZipFenster;
