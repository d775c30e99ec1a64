// Save asks before it replaces what it should not replace without a word: a
// file that is no 1024-byte image, and a file that changed on disk since it
// was opened or saved (another copy of rp16). The real message box, answered
// with real clicks; Save As is the safe answer.
#include "shell_test_support.h"

#include "image/image_document.h"
#include "program/app_state.h"
#include "shell/main_frame.h"
#include "shell/message_box_reporter.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace rp16;
using namespace rp16::test;

namespace {

// One running copy of rp16: its image, document and window.
struct Copy {
    Copy(const QString& settings, Reporter* reporter = nullptr)
        : document(image), recent(settings), boxes(nullptr, true)
    {
        state.profile.SetFileName(settings);
        frame = std::make_unique<MainFrame>(state, document, recent, reporter ? *reporter : boxes);
        boxes.SetParent(frame.get());
        view = new FakeView(image);
        frame->SetView(view);
        frame->SetFileChooser({[](QWidget*) { return QString(); },
                               [this](QWidget*, const QString& suggested) {
                                   suggestedNames.append(suggested);
                                   return nextSave;
                               }});
        frame->show();
    }
    // A change of the image, as an edit makes it.
    void Edit(std::uint8_t value)
    {
        image[500] = value;
        view->Edit();
    }
    // Ctrl+S in this copy's window, brought to the front first.
    void PressSave()
    {
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    }

    AppState state;
    MemoryImage image;
    ImageDocument document;
    RecentFileList recent;
    MessageBoxReporter boxes;
    std::unique_ptr<MainFrame> frame;
    FakeView* view = nullptr;
    QString nextSave;
    QStringList suggestedNames;
};

class ReplaceRecorder : public RecordingReporter {
public:
    ReplaceChoice AskToReplace(const QString& path, ReplaceReason reason) override
    {
        replaceAsked.append({path, reason});
        return ReplaceChoice::Cancel;
    }
    QList<std::pair<QString, ReplaceReason>> replaceAsked;
};

// Clicks the named button of the next question box; keeps its text.
void AnswerNextQuestion(const QString& button, QString* question)
{
    OnNextModal([button, question](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || box->objectName() != QLatin1String("AskToReplaceBox")) {
            w->close();
            return;
        }
        *question = box->text();
        QAbstractButton* target = button == QLatin1String("Cancel")
            ? box->button(QMessageBox::Cancel)
            : box->findChild<QPushButton*>(button);
        if (!target) {
            box->reject();
            return;
        }
        QTest::mouseClick(target, Qt::LeftButton);
    });
}

QByteArray Held(const MemoryImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.bytes.data()), ImageSize);
}

}  // namespace

class TestSaveQuestions : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Settings() const { return dir_.filePath(QStringLiteral("rp16.ini")); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // A 2 MB file opens (its first 1024 bytes); Save asks before it cuts it.
    void fileThatIsNoImage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save As") << "SaveAsButton";
        QTest::newRow("Replace") << "ReplaceButton";
        QTest::newRow("Cancel") << "Cancel";
    }
    void fileThatIsNoImage()
    {
        QFETCH(QString, button);
        const QString big = dir_.filePath(QStringLiteral("big-%1.bin").arg(button));
        const QByteArray content = CountingBytes(2 * 1024 * 1024, 3);
        QVERIFY(WriteBytes(big, content));
        Copy copy(Settings());
        QVERIFY(copy.frame->OpenFile(big));
        copy.Edit(0x42);
        copy.nextSave = dir_.filePath(QStringLiteral("chosen-%1.rp16").arg(button));

        QString question;
        AnswerNextQuestion(button, &question);
        copy.PressSave();
        QTRY_VERIFY(!question.isEmpty());
        QVERIFY2(question.contains(big) && question.contains(QStringLiteral("2097152")), qPrintable(question));

        if (button == QLatin1String("ReplaceButton")) {
            QCOMPARE(ReadBytes(big), Held(copy.image));
            QVERIFY(!copy.document.IsModified());
            return;
        }
        QCOMPARE(ReadBytes(big), content);
        if (button == QLatin1String("SaveAsButton")) {
            QCOMPARE(copy.suggestedNames,
                     QStringList{dir_.filePath(QStringLiteral("big-%1.rp16").arg(button))});
            QCOMPARE(ReadBytes(copy.nextSave), Held(copy.image));
            QCOMPARE(copy.document.FileName(), copy.nextSave);
            QVERIFY(!copy.document.IsModified());
        } else {
            QVERIFY(copy.suggestedNames.isEmpty());
            QVERIFY(copy.document.IsModified());
            QCOMPARE(copy.document.FileName(), big);
        }
    }

    // Two copies on one file: the second Save asks before it wipes out the
    // first one's edit.
    void fileChangedByAnotherCopy_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save As") << "SaveAsButton";
        QTest::newRow("Replace") << "ReplaceButton";
        QTest::newRow("Cancel") << "Cancel";
    }
    void fileChangedByAnotherCopy()
    {
        QFETCH(QString, button);
        const QString shared = dir_.filePath(QStringLiteral("shared-%1.rp16").arg(button));
        QVERIFY(WriteBytes(shared, CountingBytes(ImageSize)));
        ReplaceRecorder firstReporter;
        Copy first(Settings(), &firstReporter);
        Copy second(Settings());
        QVERIFY(first.frame->OpenFile(shared));
        QVERIFY(second.frame->OpenFile(shared));

        first.Edit(0x11);
        first.PressSave();
        QVERIFY(firstReporter.replaceAsked.isEmpty());  // its own file, as it left it
        const QByteArray firstsEdit = ReadBytes(shared);
        QCOMPARE(firstsEdit.at(500), '\x11');

        second.Edit(0x22);
        second.nextSave = dir_.filePath(QStringLiteral("second-%1.rp16").arg(button));
        QString question;
        AnswerNextQuestion(button, &question);
        second.PressSave();
        QTRY_VERIFY(!question.isEmpty());
        QVERIFY2(question.contains(shared) && question.contains(QStringLiteral("changed on disk")), qPrintable(question));

        if (button == QLatin1String("ReplaceButton")) {
            QCOMPARE(ReadBytes(shared).at(500), '\x22');
            // Now the file is as this copy left it: the next Save asks nothing.
            second.Edit(0x23);
            second.PressSave();
            QCOMPARE(ReadBytes(shared).at(500), '\x23');
            // And the first copy, in its turn, is asked.
            first.Edit(0x12);
            first.PressSave();
            QCOMPARE(firstReporter.replaceAsked.size(), 1);
            QCOMPARE(firstReporter.replaceAsked.first().second, ReplaceReason::ChangedOnDisk);
            QCOMPARE(ReadBytes(shared).at(500), '\x23');
            return;
        }
        QCOMPARE(ReadBytes(shared), firstsEdit);
        if (button == QLatin1String("SaveAsButton"))
            QCOMPARE(ReadBytes(second.nextSave).at(500), '\x22');
        else
            QVERIFY(second.document.IsModified());
    }

    // Nothing is asked of a plain image file saved again and again, nor of
    // a new file.
    void plainSavesAskNothing()
    {
        ReplaceRecorder reporter;
        Copy copy(Settings(), &reporter);
        copy.nextSave = dir_.filePath(QStringLiteral("plain.rp16"));
        copy.Edit(0x01);
        copy.PressSave();  // no name yet: Save As
        for (std::uint8_t value : {0x02, 0x03}) {
            copy.Edit(value);
            copy.PressSave();
            QCOMPARE(ReadBytes(copy.nextSave).at(500), char(value));
        }
        QVERIFY(reporter.replaceAsked.isEmpty());
        QVERIFY(reporter.messages.isEmpty());
    }
};

int RunSaveQuestionTests(int argc, char* argv[])
{
    TestSaveQuestions t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_save_questions.moc"
