// The windows a person reads, read in full in every language: Write to
// Several Radios' texts are never cut off, however long the German or the
// status of a failed radio; the comparison shows a table's worth of rows,
// each as high as its text, under headings that start as headings do; the
// import's error list wraps its long lines instead of running off the edge.
// The real program against the virtual radio, opened by its keys and menus.
#include "running_program.h"
#include "shell_test_support.h"
#include "test_language.h"

#include "../link/link_fixtures.h"

#include "channels/channel_codec.h"
#include "exchange/compare_dialog.h"
#include "exchange/import_report_dialog.h"
#include "link/repeat_write_dialog.h"
#include "sim/virtual_radio.h"
#include "work/background_worker.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>

using namespace rp16;
using namespace rp16::test;

Q_DECLARE_METATYPE(rp16::RadioBehaviour)

namespace {

// Every word-wrapped label of the window that is shown and holds a text,
// with what of it does not fit: its height for its width, and the window's
// edges. Empty when every text is there in full.
QString CutOffTexts(QWidget* window)
{
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->wordWrap())
            continue;
        const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed || !window->rect().contains(inWindow))
            cut.append(QStringLiteral("%1 (%2 px of %3): %4")
                           .arg(label->objectName())
                           .arg(label->height())
                           .arg(needed)
                           .arg(label->text()));
    }
    return cut.join(u'\n');
}

// The menu bar's menu that holds the action of that name, opened and the
// action clicked.
void ClickMenuItem(MainFrame& frame, const char* actionName)
{
    for (QMenu* menu : frame.menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String(actionName)) {
                ClickMenuAction(menu, action);
                return;
            }
    }
    QFAIL(actionName);
}

// A radio whose memory differs from a new image in channels 1 to count.
MemoryImage RadioWithChannels(int count)
{
    MemoryImage image = DefaultImage();
    for (int channel = 1; channel <= count; ++channel)
        EncodeChannelRecord({QStringLiteral("446.%1").arg(channel * 125, 5, 10, QLatin1Char('0')),
                             QStringLiteral("446.00625"), QStringLiteral("88.5"), QStringLiteral("Off"),
                             QStringLiteral("On"), QStringLiteral("Off"), QStringLiteral("On")},
                            image.Row(channel));
    return image;
}

}  // namespace

class TestDialogLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy()); }

    // The hint as the window opens, and the long status of a radio that
    // failed, each in full; the window grows for them.
    void severalRadiosShowsItsTextsWhole_data() { AddLanguageRows(); }
    void severalRadiosShowsItsTextsWhole()
    {
        QFETCH(int, language);
        RadioBehaviour refusing;
        refusing.refuseWriteBlock = 5;
        VirtualRadio radio({refusing}, DefaultImage());
        QVERIFY(radio.Start());
        Program program(language, radio.PortPath());
        QVERIFY(program.ok);

        QString openedCut = QStringLiteral("not opened");
        QString failedCut = QStringLiteral("no radio failed");
        QString failedStatus;
        bool exposed = false;
        bool openedWhole = false;
        bool failedWhole = false;
        bool stopped = false;
        ModalHandler handler([&](QWidget* modal) {
            auto* dialog = qobject_cast<RepeatWriteDialog*>(modal);
            if (!dialog)
                return;
            // Each wait ends in time, so that the window is closed whatever
            // was found; what was found is checked once it is.
            exposed = QTest::qWaitForWindowExposed(dialog);
            openedWhole = QTest::qWaitFor([&] { return (openedCut = CutOffTexts(dialog)).isEmpty(); }, 2000);
            QTest::mouseClick(dialog->StartButton(), Qt::LeftButton);
            if (QTest::qWaitFor([&] { return dialog->Failed == 1; }, 20000)) {
                failedStatus = dialog->StatusText()->text();
                failedWhole = QTest::qWaitFor([&] { return (failedCut = CutOffTexts(dialog)).isEmpty(); }, 2000);
            }
            QTest::mouseClick(dialog->StopButton(), Qt::LeftButton);
            stopped = QTest::qWaitFor([&] { return dialog->CloseButton()->isEnabled(); }, 20000);
            QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
        });
        QTest::keyClick(&program.Frame(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(exposed);
        QVERIFY(stopped);
        QVERIFY2(openedWhole, qPrintable(openedCut));
        QVERIFY2(failedWhole, qPrintable(failedCut));
        QCOMPARE(failedStatus, TextIn(language, "rp16::RepeatWriteDialog",
                                      "Radio %1 failed. Switch it off and on to try it again, or connect the "
                                      "next radio and switch it on.")
                                   .arg(1));
    }

    // Compare With Radio: sixteen differing rows all in view at once, each
    // as high as its text and no more than a line's room; the radio's
    // column heading starts with a capital, as the others do.
    void comparisonShowsATableOfRows_data() { AddLanguageRows(); }
    void comparisonShowsATableOfRows()
    {
        QFETCH(int, language);
        VirtualRadio radio({}, RadioWithChannels(8));  // two rows (both frequencies) for each channel
        QVERIFY(radio.Start());
        Program program(language, radio.PortPath());
        QVERIFY(program.ok);

        ClickMenuItem(program.Frame(), "CompareRadioAction");
        CompareDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = program.Frame().findChild<CompareDialog*>()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTableWidget* table = dialog->Table();
        QVERIFY2(table->rowCount() >= 16, qPrintable(QString::number(table->rowCount())));

        const QString heading = table->horizontalHeaderItem(2)->text();
        QCOMPARE(heading, TextIn(language, "rp16::ExchangeCommands", "The radio on %1").arg(radio.PortPath()));
        for (int column = 0; column < 3; ++column) {
            const QString text = table->horizontalHeaderItem(column)->text();
            QVERIFY2(!text.at(0).isLower(), qPrintable(text));
        }
        const int lineRoom = table->fontMetrics().lineSpacing();
        for (int row = 0; row < 16; ++row) {
            const int top = table->rowViewportPosition(row);
            const int height = table->rowHeight(row);
            QVERIFY2(top >= 0 && top + height <= table->viewport()->height(),
                     qPrintable(QStringLiteral("row %1 at %2+%3 of %4").arg(row).arg(top).arg(height)
                                    .arg(table->viewport()->height())));
            QVERIFY2(height >= lineRoom && height <= lineRoom + 10,
                     qPrintable(QStringLiteral("row %1: %2 px for a line of %3").arg(row).arg(height).arg(lineRoom)));
        }
        dialog->close();
    }

    // An import refused for a caption no column has: the error names every
    // caption, a line far wider than the list; it wraps inside the list,
    // which needs no scrolling sideways.
    void importErrorsWrapInsideTheList_data() { AddLanguageRows(); }
    void importErrorsWrapInsideTheList()
    {
        QFETCH(int, language);
        Program program(language, QString());
        QVERIFY(program.ok);
        const QString csv = program.dir.filePath(QStringLiteral("plan.csv"));
        QVERIFY(WriteBytes(csv, "Channel,Frequency 1,Frequenzy 2\r\n1,446.00625,446.00625\r\n"));

        QString fault = QStringLiteral("no report");
        ModalHandler handler([&](QWidget* modal) {
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                QTest::keyClicks(name, csv);
                QTest::keyClick(name, Qt::Key_Return);
            } else if (auto* report = qobject_cast<ImportReportDialog*>(modal)) {
                QVERIFY(QTest::qWaitForWindowExposed(report));
                QPlainTextEdit* list = report->ErrorList();
                QTextBlock longest = list->document()->firstBlock();
                for (QTextBlock block = longest; block.isValid(); block = block.next())
                    if (block.length() > longest.length())
                        longest = block;
                const QString first = longest.text();
                const int lines = longest.layout()->lineCount();
                if (list->fontMetrics().horizontalAdvance(first) <= list->viewport()->width())
                    fault = QStringLiteral("the error is no longer than the list is wide: ") + first;
                else if (list->horizontalScrollBar()->maximum() > 0)
                    fault = QStringLiteral("the list scrolls sideways");
                else if (lines < 2)
                    fault = QStringLiteral("the error stands on one line: ") + first;
                else
                    fault.clear();
                report->close();
            }
        });
        QTest::keyClick(&program.Frame(), Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rp16"));
    const TestHome home;
    qRegisterMetaType<RadioBehaviour>();
    TestDialogLayout t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_dialog_layout.moc"
