// What the main window tells a person about where they stand: the title with
// the file and its unsaved mark, the status bar beside a transfer's result,
// the port kept the moment it is chosen, the first start's hint, and the
// Help menu's guide and folders. The real program, real keys and clicks, in
// the three languages.
#include "shell_test_support.h"
#include "test_language.h"

#include "../channels/grid_cells.h"
#include "../link/link_fixtures.h"
#include "../ports/fake_system_tree.h"

#include "channels/channel_grid.h"
#include "channels/channel_view.h"
#include "editing/document_session.h"
#include "image/image_file.h"
#include "link/transfer_dialog.h"
#include "program/port_names.h"
#include "shell/application.h"
#include "shell/fitted_status_bar.h"
#include "shell/help_commands.h"
#include "shell/main_frame.h"
#include "shell/port_menu.h"
#include "sim/virtual_radio.h"
#include "work/background_worker.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

using namespace rp16;
using namespace rp16::test;

namespace {

constexpr const char* FrameContext = "rp16::MainFrame";

QString Dash(const QString& name)
{
    return name + QStringLiteral(" \u2014 rp16");
}

// The status texts and how long each was to stay, passed on to the window.
class StatusReporter : public RecordingReporter {
public:
    void ShowStatus(const QString& text, int timeoutMs) override
    {
        statuses.append({text, timeoutMs});
        Reporter::ShowStatus(text, timeoutMs);
    }
    QList<QPair<QString, int>> statuses;
};

// The program on a settings file of its own, in one language.
struct Program {
    explicit Program(int language, const QString& port = QString(), const QStringList& files = {})
    {
        settings = dir.filePath(QStringLiteral("rp16.ini"));
        QByteArray text = "[Language]\nLanguage=" + Languages()[language].code.toLatin1() + "\n";
        if (!port.isEmpty())
            text += "[Port]\nPort=" + port.toUtf8() + "\n";
        WriteBytes(settings, text);
        ok = app.Start(QStringList{QStringLiteral("rp16"), QStringLiteral("--settings"), settings} + files);
        if (ok)
            ok = QTest::qWaitForWindowExposed(app.Frame());
    }
    MainFrame& Frame() { return *app.Frame(); }
    ChannelView& View() { return *static_cast<ChannelView*>(app.Frame()->View()); }
    QString Title() { return Frame().windowHandle()->title(); }
    QString Message() { return Frame().statusBar()->currentMessage(); }
    QLabel* Pane(const char* name) { return Frame().findChild<QLabel*>(QLatin1String(name)); }
    QString Setting(const QString& key) { return QSettings(settings, QSettings::IniFormat).value(key).toString(); }

    // Types text into a cell as a person does: click it, type, Return.
    void Type(int row, int col, const QString& text)
    {
        // Back from a dialog, the window is the active one again first.
        Frame().activateWindow();
        QTRY_VERIFY(Frame().isActiveWindow());
        ChannelGrid* grid = View().Grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row - 1, col - 1)).center());
        QLineEdit* editor = View().FrequencyEditor();
        QTRY_VERIFY(editor->hasFocus());
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    QTemporaryDir dir;
    QString settings;
    StatusReporter reporter;
    Application app{reporter};
    bool ok = false;
};

QAction* ActionNamed(QMenu* menu, const QString& name)
{
    for (QAction* a : menu->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// Where the desktop would have opened a file or a folder.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;
public Q_SLOTS:
    void Open(const QUrl& url) { paths.append(url.toLocalFile()); }
};

void AddLanguageRows()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("German") << 1;
    QTest::newRow("Chinese") << 2;
}

// The letter after a single '&' ("&Edit", "编辑(&E)"), upper case; none for "&&".
QChar MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toUpper();
        ++i;
    }
    return QChar();
}

}  // namespace

class TestWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy()); }

    // "club.rp16 — rp16", "*club.rp16 — rp16" once edited, and back when
    // saved; "Untitled — rp16" for a new image, marked until the edit is undone.
    void titleNamesTheFileAndMarksUnsavedChanges_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("withFile");
        for (int language = 0; language < 3; ++language) {
            QTest::addRow("%s, new image", qPrintable(Languages()[language].code)) << language << false;
            QTest::addRow("%s, club.rp16", qPrintable(Languages()[language].code)) << language << true;
        }
    }
    void titleNamesTheFileAndMarksUnsavedChanges()
    {
        QFETCH(int, language);
        QFETCH(bool, withFile);
        QTemporaryDir files;
        const QString club = files.filePath(QStringLiteral("club.rp16"));
        QVERIFY(WriteImageFile(club, DefaultImage()).Ok());
        Program program(language, QString(), withFile ? QStringList{club} : QStringList{});
        QVERIFY(program.ok);
        const QString name = withFile ? QStringLiteral("club.rp16") : TextIn(language, FrameContext, "Untitled");
        QCOMPARE(program.Title(), Dash(name));

        program.Type(1, 1, QStringLiteral("446.1"));
        QCOMPARE(program.Title(), Dash(QLatin1Char('*') + name));
        QCOMPARE(program.Pane("ChangesPane")->text(), TextIn(language, FrameContext, "Unsaved changes"));

        if (withFile)
            QTest::keyClick(&program.Frame(), Qt::Key_S, Qt::ControlModifier);
        else
            QTest::keyClick(&program.Frame(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(program.Title(), Dash(name));
        QCOMPARE(program.reporter.messages, QStringList());
    }

    // A read's result stays beside "Unsaved changes", for a few seconds or
    // until the next edit takes it away.
    void readResultStaysBesideUnsavedChanges_data() { AddLanguageRows(); }
    void readResultStaysBesideUnsavedChanges()
    {
        QFETCH(int, language);
        VirtualRadio radio(VirtualRadioOptions{}, DefaultImage());
        QVERIFY(radio.Start());
        Program program(language, radio.PortPath());
        QVERIFY(program.ok);

        OnNextModal([](QWidget* modal) {
            if (auto* dialog = qobject_cast<TransferDialog*>(modal))
                QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        });
        QTest::keyClick(&program.Frame(), Qt::Key_R, Qt::ControlModifier);
        const QString read = TextIn(language, "rp16::RadioTransferCommands", "The radio on %1 has been read")
                                 .arg(radio.PortPath());
        QTRY_COMPARE(program.Message(), read);
        QCOMPARE(program.reporter.statuses.last().first, read);
        QVERIFY(program.reporter.statuses.last().second > 0);  // it goes by itself

        QLabel* changes = program.Pane("ChangesPane");
        QVERIFY(changes->isVisible());
        QCOMPARE(changes->text(), TextIn(language, FrameContext, "Unsaved changes"));
        auto* bar = qobject_cast<FittedStatusBar*>(program.Frame().statusBar());
        QVERIFY(bar);
        QVERIFY2(bar->MessageArea().right() < changes->x(),
                 qPrintable(QStringLiteral("%1 / %2").arg(bar->MessageArea().right()).arg(changes->x())));

        program.Type(2, 1, QStringLiteral("446.2"));
        QCOMPARE(program.Message(), QString());
        QVERIFY(changes->isVisible());
    }

    // What an edit says about itself (a value it moved) is no earlier
    // message: it stays, even when said before the edit is recorded.
    void messageOfTheEditItselfStays()
    {
        Program program(0);
        QVERIFY(program.ok);
        program.reporter.ShowStatus(QStringLiteral("an earlier command's result"), 0);
        QObject::connect(&program.app.Session().Model(), &QAbstractItemModel::dataChanged, &program.Frame(),
                         [&] { program.reporter.ShowStatus(QStringLiteral("446.1 moved to 446.10000"), 0); });
        QCoreApplication::processEvents();
        program.Type(1, 1, QStringLiteral("446.1"));
        QCOMPARE(program.Message(), QStringLiteral("446.1 moved to 446.10000"));
    }

    // No port yet: the status bar says what to do first. The port picked
    // is in the settings file at once, and the hint has done its work.
    void firstStartHintsAtThePortThatIsKeptAtOnce_data() { AddLanguageRows(); }
    void firstStartHintsAtThePortThatIsKeptAtOnce()
    {
        QFETCH(int, language);
        Program program(language);
        QVERIFY(program.ok);
        QCOMPARE(program.Message(), TextIn(language, FrameContext,
                                           "Choose the radio's port in the Radio menu, then Test Connection"));
        ClickMenuAction(program.Frame().RadioMenu(), program.Frame().PortAction(3));
        QTRY_COMPARE(program.app.State().portName, PortNames()[2]);
        QCOMPARE(program.Setting(QStringLiteral("Port/Port")), PortNames()[2]);
        QCOMPARE(program.Message(), QString());

        // With a port chosen, the next start has nothing to say.
        Program again(language, PortNames()[2]);
        QVERIFY(again.ok);
        QCOMPARE(again.Message(), QString());
    }

    // A port the system has, with no description of its own, is "present",
    // not "connected".
    void presentPortWithoutDescription_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("word");
        QTest::newRow("English") << 0 << "present";
        QTest::newRow("German") << 1 << "vorhanden";
        QTest::newRow("Chinese") << 2 << QString::fromUtf8("可用");
    }
    void presentPortWithoutDescription()
    {
        QFETCH(int, language);
        QFETCH(QString, word);
        const TestLanguage texts(language);
        FakeSystemTree tree;
        tree.AddBuiltInPort(QStringLiteral("ttyS4"), 4);
        QMainWindow window;
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Radio"));
        QString portName;
        PortMenu ports(menu, portName, {}, &window, tree.Roots());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        menu->popup(QPoint(10, 10));
        QTRY_COMPARE(ports.PresentPortActions().size(), 1);
        QCOMPARE(ports.PresentPortActions().first()->text(),
                 tree.Roots().dev + QStringLiteral("/ttyS4 \u2014 ") + word);
        menu->hide();
    }

    // Help → User Guide opens the guide made from the README in the
    // browser; the two folders open in the file manager, made first.
    void helpMenuOpensTheGuideAndTheFolders_data() { AddLanguageRows(); }
    void helpMenuOpensTheGuideAndTheFolders()
    {
        QFETCH(int, language);
        QTemporaryDir data;
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QByteArray oldBackups = qgetenv("RP16_BACKUP_DIR");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.filePath(QStringLiteral("data"))));
        qputenv("RP16_BACKUP_DIR", QFile::encodeName(data.filePath(QStringLiteral("backups"))));
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", oldData);
            qputenv("RP16_BACKUP_DIR", oldBackups);
        });
        Program program(language);
        QVERIFY(program.ok);
        QMenu* help = program.Frame().HelpMenu();
        QStringList texts;
        for (QAction* a : help->actions())
            if (!a->isSeparator())
                texts.append(a->text());
        const char* helpContext = "rp16::HelpCommands";
        QCOMPARE(texts, (QStringList{TextIn(language, helpContext, "&User Guide"),
                                     TextIn(language, helpContext, "Open &Backups Folder"),
                                     TextIn(language, helpContext, "Open &Logs Folder"),
                                     TextIn(language, FrameContext, "&About rp16...")}));

        UrlRecorder desktop;
        ClickMenuAction(help, ActionNamed(help, QStringLiteral("UserGuide")));
        QTRY_COMPARE(desktop.paths.size(), 1);
        const QString guide = desktop.paths.first();
        if (!guide.endsWith(QLatin1String(".html")))
            QSKIP("the build made no user-guide.html (no cmark-gfm): the README was opened instead");
        QCOMPARE(QFileInfo(guide).fileName(), QStringLiteral("user-guide.html"));
        QVERIFY2(ReadBytes(guide).contains("<title>rp16 User Guide</title>"), qPrintable(guide));

        ClickMenuAction(help, ActionNamed(help, QStringLiteral("OpenBackupsFolder")));
        QTRY_COMPARE(desktop.paths.size(), 2);
        QCOMPARE(desktop.paths.last(), data.filePath(QStringLiteral("backups")));
        QVERIFY(QFileInfo(desktop.paths.last()).isDir());
        ClickMenuAction(help, ActionNamed(help, QStringLiteral("OpenLogsFolder")));
        QTRY_COMPARE(desktop.paths.size(), 3);
        QCOMPARE(desktop.paths.last(), data.filePath(QStringLiteral("data/rp16/logs")));
        QVERIFY(QFileInfo(desktop.paths.last()).isDir());
        QCOMPARE(program.reporter.messages, QStringList());
    }

    // Each Alt+letter of the window leads to one place: every menu opens by
    // its letter, every labelled selector takes the focus by its own, and no
    // two share one (in German, Bearbeiten and Band did).
    void altLetterOfEachMenuAndSelectorIsItsOwn_data() { AddLanguageRows(); }
    void altLetterOfEachMenuAndSelectorIsItsOwn()
    {
        QFETCH(int, language);
        Program program(language);
        QVERIFY(program.ok);
        program.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.Frame()));
        QMap<QChar, QStringList> places;
        const QList<QAction*> menus = program.Frame().menuBar()->actions();
        for (QAction* menu : menus)
            places[MnemonicOf(menu->text())].append(menu->text());
        QList<QLabel*> labels;
        for (QLabel* label : program.Frame().findChildren<QLabel*>())
            if (label->buddy() && label->isVisible() && !MnemonicOf(label->text()).isNull())
                labels.append(label);
        QVERIFY(!labels.isEmpty());
        for (QLabel* label : labels)
            places[MnemonicOf(label->text())].append(label->text());
        QStringList shared;
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            if (place.key().isNull() || place.value().size() > 1)
                shared.append(place.value().join(QStringLiteral(" / ")));
        QCOMPARE(shared, QStringList());

        ChannelGrid* grid = program.View().Grid();
        for (QAction* menu : menus) {
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key(MnemonicOf(menu->text()).unicode()), Qt::AltModifier);
            QTRY_VERIFY2(menu->menu()->isVisible(), qPrintable(menu->text()));
            QTest::keyClick(menu->menu(), Qt::Key_Escape);
            QTest::keyClick(program.Frame().menuBar(), Qt::Key_Escape);
            QTRY_VERIFY(!menu->menu()->isVisible());
        }
        for (QLabel* label : labels) {
            grid->setFocus();
            QTRY_VERIFY(grid->hasFocus());
            QTest::keyClick(grid, Qt::Key(MnemonicOf(label->text()).unicode()), Qt::AltModifier);
            QTRY_VERIFY2(label->buddy()->hasFocus(), qPrintable(label->text()));
        }
    }

    // A copy without the guide says where it looked, and opens nothing.
    void missingUserGuideIsSaid()
    {
        QTemporaryDir folder;
        RecordingReporter reporter;
        HelpCommands help(folder.path() + QStringLiteral("/bin/"), folder.filePath(QStringLiteral("b")),
                          folder.filePath(QStringLiteral("l")), reporter);
        UrlRecorder desktop;
        QVERIFY(!help.OpenUserGuide());
        QCOMPARE(desktop.paths, QStringList());
        QCOMPARE(reporter.messages.size(), 1);
        QVERIFY2(reporter.messages.first().contains(QDir::toNativeSeparators(folder.filePath(QStringLiteral("share/doc/rp16")))),
                 qPrintable(reporter.messages.first()));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rp16"));
    const TestHome home;
    TestWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_window.moc"
