#pragma once
// The whole program in a temporary data folder: the registry in the folder, no country file unless a test
// names one, the dialogs replaced by a recorder and the database error boxes collected. Programmende runs
// when the test ends.
#include "app/Programmstart.h"
#include "core/Registry.h"
#include "support/MessagesRecorder.h"
#include "ui/Messages.h"
#include "web/WebEinstellungen.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProgrammUmgebung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        altOrdner = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        Registry::setRootPaths(dir.filePath(QStringLiteral("reg-user")), dir.filePath(QStringLiteral("reg-machine")));
        webeinstellungen::setLaenderdatei(dir.filePath(QStringLiteral("keine-cty.csv")));
        optionen.meldungen = &meldungen;
        // The database error boxes among the messages, kept apart as well.
        meldungen.beiAufruf = [this](const ToMessagesRecorder::Aufruf& a) {
            if (a.art == QLatin1String("fehlerbox")) fehlerBoxen << a.text;
        };
    }
    void TearDown() override
    {
        Programmende();
        Registry::setRootPaths(QString(), QString());
        QDir::setCurrent(altOrdner);
    }

    QTemporaryDir dir;
    QString altOrdner;
    ToMessagesRecorder meldungen;
    QStringList fehlerBoxen;
    ProgrammOptionen optionen;
};
