// A fourth language is a registry row and its translation files, nothing
// else: with the row the test makes and the small eo.qm built for it, its
// texts come in a core message, in a window and in rp16-cli's help, and the
// texts held in code for parsing fall back to language 0's.
#include "fourth_language.h"
#include "../support/process_runner.h"

#include "channels/channel_texts.h"
#include "files/whole_file.h"
#include "program/program_translation.h"
#include "program/startup_settings.h"
#include "shell/language_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

using namespace rp16;
using namespace rp16::testing;

class TestFourthLanguage : public QObject {
    Q_OBJECT

private:
    static QString ProgramDirectory() { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(AddLanguage(FourthLanguage()));
        QCOMPARE(LanguageIndexOfCode(QStringLiteral("eo")), 3);
        QVERIFY2(!FindTranslationFile(ProgramDirectory(), QStringLiteral("eo")).isEmpty(),
                 "eo.qm must lie beside the test");
    }

    void aRowIsEnoughForStartUp()
    {
        QCOMPARE(LanguageIndexFor(QStringLiteral("EO")), 3);
        QCOMPARE(TranslationName(QStringLiteral("Eo")), QStringLiteral("eo"));
        QVERIFY(LanguageValues().contains(QStringLiteral("eo")));
        QVERIFY(!AddLanguage(FourthLanguage()));  // a code is listed once
    }

    void coreMessageSpeaksIt()
    {
        ProgramTranslation translation;
        QVERIFY(translation.Install(ProgramDirectory(), QStringLiteral("eo"), false));
        QCOMPARE(CurrentLanguage(), 3);
        FileResult noName;
        noName.status = FileStatus::NoName;
        QCOMPARE(FileMessage(noName), QStringLiteral("Neniu dosiernomo estis donita."));
        // What parsing accepts has no variant of its own: language 0's.
        QCOMPARE(ToneOffText(CurrentLanguage()), ToneOffText(0));
        // A text the file does not hold stays as written.
        noName.status = FileStatus::CannotRead;
        noName.path = QStringLiteral("/x");
        noName.reason = QStringLiteral("why");
        QCOMPARE(FileMessage(noName), QStringLiteral("The file /x cannot be opened: why"));
    }

    void windowSpeaksIt()
    {
        ProgramTranslation translation;
        QVERIFY(translation.Install(ProgramDirectory(), 3, true));
        LanguageDialog dialog(3);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Lingvo"));
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("LanguageList"));
        QVERIFY(list);
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->currentIndex(), 3);
        // Each language under its own name, the current language's beside it.
        QCOMPARE(list->itemText(1), QStringLiteral("Deutsch"));
        QCOMPARE(list->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Germana"));
        QCOMPARE(list->itemText(3), QStringLiteral("Esperanto"));
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels.append(label->text());
        QVERIFY2(labels.contains(QStringLiteral("&Lingvo de la programo:")), qPrintable(labels.join(u'|')));
    }

    void cliHelpSpeaksIt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::newRow("--lang eo") << QStringList{QStringLiteral("--lang"), QStringLiteral("eo")} << "C.UTF-8";
        QTest::newRow("--lang 3") << QStringList{QStringLiteral("--lang=3")} << "de_DE.UTF-8";
        QTest::newRow("the locale") << QStringList{} << "eo.UTF-8";
    }
    void cliHelpSpeaksIt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/rp16-cli-fourth-language");
        const ProcessResult help = RunProcess(ProcessRequest(cli, arguments + QStringList{QStringLiteral("--help")})
                                                  .Locale(locale));
        QCOMPARE(help.Status(), 0);
        const QString out = help.Out();
        QVERIFY2(out.startsWith(QStringLiteral("rp16-cli prilaboras bildodosierojn de radioaparato")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("\nKomandoj:\n")), qPrintable(out));
        // The registry's list, in the help's own words.
        QVERIFY2(out.contains(QStringLiteral("0 Angla, 1 Germana, 2 Ĉina, 3 Esperanto")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("(also en, de, zh, eo)")), qPrintable(out));

        const ProcessResult none = RunProcess(ProcessRequest(cli, arguments).Locale(locale));
        QCOMPARE(none.Status(), 2);
        QCOMPARE(none.Err(), QStringLiteral("rp16-cli: neniu komando donita. Provu „rp16-cli --help“.\n"));
    }

    // The other languages are where they were.
    void cliKeepsTheBuiltInLanguages()
    {
        const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/rp16-cli-fourth-language");
        const ProcessResult german = RunProcess(ProcessRequest(cli, {QStringLiteral("--lang"), QStringLiteral("de")})
                                                    .Locale(QStringLiteral("C.UTF-8")));
        QCOMPARE(german.Err(), QStringLiteral("rp16-cli: kein Befehl angegeben. Hilfe mit „rp16-cli --help“.\n"));
        const ProcessResult unknown = RunProcess(ProcessRequest(cli, {QStringLiteral("--lang=4"), QStringLiteral("--help")})
                                                     .Locale(QStringLiteral("C.UTF-8")));
        QCOMPARE(unknown.Status(), 2);
        QVERIFY2(unknown.Err().contains(QStringLiteral("2 (Chinese) or 3 (Esperanto)")), qPrintable(unknown.Err()));
    }
};

QTEST_MAIN(TestFourthLanguage)
#include "test_fourth_language.moc"
