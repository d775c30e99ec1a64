// The channel table's model without a view: what a cell shows, what text
// given to it becomes, which undo steps that makes, and the order in which
// open edits are dropped or taken in around whole-table changes.
#include "channels/channel_codec.h"
#include "channels/channel_table_model.h"
#include "channels/channel_texts.h"
#include "image/memory_image.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace rp16;

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The seven texts stand in column order: two equal frequencies, two tones, then options A, B and
// C. The option texts are English, so comparing them with what a model shows holds for language 0.
ChannelTexts UsedChannel(const char* frequency)
{
    return {S(frequency), S(frequency), S("88.5"), S("D023N"), S("Off"), S("On"), S("On")};
}

// A model over channel 4 used, band 136-174, with the steps it records.
struct ModelFixture {
    // The image is filled and shown through the working copy before the recorder is installed, so
    // the set-up itself leaves steps empty. The recorder captures this; a copied or moved fixture
    // would go on writing to the old one.
    explicit ModelFixture(int languageIndex = 0) : copy(languageIndex), model(copy)
    {
        ResetToDefaultImage(image);
        image[BandSelectorOffset] = 1;
        EncodeChannelRecord(UsedChannel("145.5125"), image.Row(4));
        copy.ShowImage(image);
        model.SetStepRecorder([this](const QString& name, const std::function<void()>& change, StepKind kind) {
            // The table is copied by value before the change runs, so the comparison afterwards
            // sees what the change did. An equal table returns false and adds no step, which is
            // how a test tells an empty change from a real one.
            const ChannelTable before = copy.Table();
            change();
            if (copy.Table() == before)
                return false;
            steps.append(name + (kind == StepKind::Change ? S("") : S(" (keeps the mark)")));
            return true;
        });
    }

    // Reads through the model rather than the working copy, so a test sees what a view would show.
    // CellIndex counts channels and columns from 1; an empty channel gives seven empty texts.
    QStringList Row(int channel) const
    {
        QStringList texts;
        for (int column = 1; column <= ChannelTextCount; ++column)
            texts.append(model.data(model.CellIndex(channel, column)).toString());
        return texts;
    }

    // The model is built on copy, so copy has to stand before it: members are initialised in this
    // order and destroyed in the reverse one.
    MemoryImage image;
    ChannelWorkingCopy copy;
    ChannelTableModel model;
    QStringList steps;
};

}  // namespace

class ChannelTableModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // taken is what setData returns, which is not the same as a step being made: giving option B
    // the "On" it already holds is taken, yet records nothing. A refused text leaves both the row
    // and the steps alone.
    void aCellTakesTextByTheCommitRules_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("steps");
        const QStringList empty(7, QString());
        QStringList used{S("145.51250"), S("145.51250"), S("88.5"), S("D023N"), S("Off"), S("On"), S("On")};
        QStringList changed = used;
        // 480 lies above the band's 174 MHz and is cut to that edge. Frequency 2 keeps 145.51250,
        // because column 1 fills column 2 only when it starts an empty channel.
        changed[0] = S("174.00000");
        QTest::newRow("above the band: the band edge, one step")
            << 4 << 1 << S("480") << true << changed << QStringList{S("Frequency 1 of channel 4")};
        changed = used;
        changed[2] = S("Off");
        QTest::newRow("a tone-off text of another language")
            << 4 << 3 << S("Aus") << true << changed << QStringList{S("Tone 1 of channel 4")};
        QTest::newRow("an unknown tone: refused, no step") << 4 << 3 << S("88.4") << false << used << QStringList{};
        QTest::newRow("the text it holds: no step") << 4 << 6 << S("On") << true << used << QStringList{};
        QTest::newRow("zero deletes the channel")
            << 4 << 1 << S("0") << true << empty << QStringList{S("Frequency 1 of channel 4")};
        QTest::newRow("an option of an empty channel: refused") << 5 << 6 << S("On") << false << empty
                                                                << QStringList{};
        // Starting channel 5 with 150 fills both frequencies, turns both tones off and leaves
        // options A and B off and C on.
        const QStringList started{S("150.00000"), S("150.00000"), S("Off"), S("Off"), S("Off"), S("Off"), S("On")};
        QTest::newRow("column 1 starts an empty channel")
            << 5 << 1 << S("150") << true << started << QStringList{S("Frequency 1 of channel 5")};
    }

    void aCellTakesTextByTheCommitRules()
    {
        QFETCH(int, channel);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(QStringList, row);
        QFETCH(QStringList, steps);
        ModelFixture f;
        // The tester watches the model's signals and indexes while setData runs and reports a
        // broken model rule as a failure of this test.
        QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy edited(&f.model, &ChannelTableModel::Edited);
        QSignalSpy shown(&f.model, &QAbstractItemModel::dataChanged);

        QCOMPARE(f.model.setData(f.model.CellIndex(channel, column), text), taken);
        QCOMPARE(f.Row(channel), row);
        QCOMPARE(f.steps, steps);
        // Edited comes once for each recorded step, and dataChanged only when there was one. A
        // refused or unchanged text must therefore stay silent, or the document would be marked
        // changed for nothing.
        QCOMPARE(edited.count(), steps.size());
        QCOMPARE(shown.isEmpty(), steps.isEmpty());
    }

    void anEmptyChannelIsEditedFromItsFirstFrequency()
    {
        ModelFixture f;
        // buddy names the cell that is edited in place of the one asked for. Option B of empty
        // channel 5 leads to its frequency 1, since text set on the option directly is refused
        // there; used channel 4 keeps its own cell.
        QCOMPARE(f.model.buddy(f.model.CellIndex(5, 6)), f.model.CellIndex(5, 1));
        QCOMPARE(f.model.buddy(f.model.CellIndex(4, 6)), f.model.CellIndex(4, 6));
        QVERIFY(f.model.flags(f.model.CellIndex(5, 6)) & Qt::ItemIsEditable);
    }

    void headersInTheUsersLanguage_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::newRow("English") << 0;
        QTest::newRow("German") << 1;
        QTest::newRow("Chinese") << 2;
    }

    void headersInTheUsersLanguage()
    {
        QFETCH(int, languageIndex);
        ModelFixture f(languageIndex);
        const QStringList captions = GridCaptions(languageIndex);
        QCOMPARE(f.model.NumberCaption(), captions[0]);
        // GridCaptions counts the number column as entry 0, while the model's header sections
        // start at the first frequency. Caption 1 is therefore section 0, and caption 7 is section
        // 6.
        for (int column = 1; column <= 7; ++column)
            QCOMPARE(f.model.headerData(column - 1, Qt::Horizontal).toString(), captions[column]);
        QCOMPARE(f.model.headerData(0, Qt::Vertical).toString(), S("1"));
        QCOMPARE(f.model.headerData(15, Qt::Vertical).toString(), S("16"));
        QCOMPARE(f.model.data(f.model.CellIndex(4, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        // A cell's step is named after its caption in the same language.
        f.model.setData(f.model.CellIndex(4, 2), S("150"));
        QCOMPARE(f.steps.size(), 1);
        QVERIFY2(f.steps.first().startsWith(captions[2]), qPrintable(f.steps.first()));
    }

    // A preset goes in without the unsaved mark; a change that changes
    // nothing is no step and no edit.
    void stepKindsAndEmptyChanges()
    {
        ModelFixture f;
        QSignalSpy edited(&f.model, &ChannelTableModel::Edited);
        // Clearing used channel 4 changes the table, so the step is recorded, but
        // KeepsModifiedFlag holds Edited back.
        QVERIFY(f.model.Apply(S("Load preset"), [&] { return f.copy.ClearChannel(4); },
                              StepKind::KeepsModifiedFlag));
        QCOMPARE(f.steps, QStringList{S("Load preset (keeps the mark)")});
        QCOMPARE(edited.count(), 0);
        // Channel 4 is already empty, so the recorder finds equal tables and returns false, and
        // Apply passes that on.
        QVERIFY(!f.model.Apply(S("Clear channel 4"), [&] { return f.copy.ClearChannel(4); }));
        QCOMPARE(f.steps.size(), 1);
        QCOMPARE(edited.count(), 0);

        // Without a recorder, the change is made as it is.
        f.model.SetStepRecorder({});
        QVERIFY(f.model.setData(f.model.CellIndex(2, 1), S("145")));
        QCOMPARE(f.Row(2).value(0), S("145.00000"));
        QCOMPARE(edited.count(), 1);
    }

    // An edit open in a view comes in before the table is stored, and is
    // dropped, not taken, when the table is replaced.
    void openEditsAroundWholeTableChanges()
    {
        ModelFixture f;
        // This handler plays a view with an open editor: when the model asks for pending edits, it
        // writes 150 into channel 4. The connection is direct, so the text is in the table before
        // StoreInImage goes on.
        connect(&f.model, &ChannelTableModel::PendingEditsWanted, &f.model,
                [&] { f.model.setData(f.model.CellIndex(4, 1), S("150")); });
        QStringList replacedRow;
        // The row is read while the signal is being delivered, which shows that listeners still
        // find the old table and can close their editors against it.
        connect(&f.model, &ChannelTableModel::AboutToBeReplaced, &f.model, [&] { replacedRow = f.Row(4); });

        MemoryImage stored = f.image;
        f.model.StoreInImage(stored);
        QCOMPARE(DecodeChannelRecord(stored.Row(4), 0)[0], S("150.00000"));
        QCOMPARE(f.steps, QStringList{S("Frequency 1 of channel 4")});

        // f.image still holds 145.5125, because the store above went into a copy. Showing it
        // brings that value back without recording a step of its own.
        f.model.ShowImage(f.image);
        QCOMPARE(replacedRow.value(0), S("150.00000"));  // still the old table when told
        QCOMPARE(f.Row(4).value(0), S("145.51250"));
        QCOMPARE(f.steps.size(), 1);
    }
};

// The model needs no widgets, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(ChannelTableModelTest)
#include "test_channel_table_model.moc"
