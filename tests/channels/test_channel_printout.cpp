// The printed channel table read back from the PDF a person would print:
// no text runs into its neighbour in any language, and a title line names
// the file, the date, the channel plan and the band.
#include "channels/channel_codec.h"
#include "channels/channel_printing.h"
#include "channels/channel_texts.h"
#include "channels/channel_view.h"
#include "channels/channel_print_commands.h"
#include "channels/channel_grid.h"
#include "image/memory_image.h"
#include "pdf_layout.h"
#include "settings/settings_printout.h"
#include "standalone_view.h"
#include "test_language.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace rp16;
using namespace rp16::testing;

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Every channel but 5 set, with the longest texts of each column.
MemoryImage FullImage(int languageIndex)
{
    MemoryImage image = DefaultImage();
    image[FirstSelectorOffset] = 0;
    image[BandSelectorOffset] = 0;
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        if (channel == 5)
            continue;
        const ChannelTexts texts{S("446.00625"), S("469.99375"), channel % 2 ? S("254.1") : S("D754I"),
                                 channel % 3 ? ToneOffText(languageIndex) : S("D023N"),
                                 OptionClearText(0, languageIndex), OptionSetText(1, languageIndex),
                                 OptionSetText(2, languageIndex)};
        EncodeChannelRecord(texts, image.Row(channel));
    }
    return image;
}

// The words' texts run together. pdftotext reads some CJK glyphs as their
// Kangxi radical look-alikes (音 as ⾳); compatibility normalisation maps them back.
QString Joined(const QList<PdfWord>& words)
{
    QString text;
    for (const PdfWord& w : words)
        text += w.text;
    return text.normalized(QString::NormalizationForm_KC);
}

QString WithoutSpaces(const QStringList& cells)
{
    return cells.join(QString()).remove(u' ');
}

}  // namespace

class ChannelPrintoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void columnsMoveOnlyAsFarAsTheirNeighbourNeeds()
    {
        const QFont font = PrintFont(600);
        QImage device(100, 100, QImage::Format_RGB32);
        device.setDotsPerMeterX(23622);  // 600 dpi
        device.setDotsPerMeterY(23622);
        const QFontMetrics metrics(font, &device);
        const int w = metrics.averageCharWidth();
        // Short texts: the columns stand where they always stood.
        const std::array<int, 8> fixed = PrintColumnLefts({{S("16"), S("446.00625")}}, metrics);
        for (std::size_t c = 0; c < fixed.size(); ++c)
            QCOMPARE(fixed[c], PrintColumnPositions[c] * w);
        // "Channel" (7 characters from column 2) needs column 1 at 10; the
        // others move only as far as that pushes them.
        const std::array<int, 8> moved =
            PrintColumnLefts({{S("Channel"), S("Frequency 1"), S("Frequency 2"), S("Tone 1")}}, metrics);
        QCOMPARE(moved[1], 2 * w + metrics.horizontalAdvance(S("Channel")) + w);
        QCOMPARE(moved[2], moved[1] + metrics.horizontalAdvance(S("Frequency 1")) + w);
        QCOMPARE(moved[3], moved[2] + metrics.horizontalAdvance(S("Frequency 2")) + w);
        QCOMPARE(moved[4], 42 * w);
    }

    void noTwoTextsOfARowOverlap_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::newRow("English") << 0;
        QTest::newRow("German") << 1;
        QTest::newRow("Chinese") << 2;
    }
    void noTwoTextsOfARowOverlap()
    {
        QFETCH(int, languageIndex);
        MemoryImage image = FullImage(languageIndex);
        QTemporaryDir dir;
        StandaloneView standalone(image, languageIndex, dir.path() + QStringLiteral("/"));
        ChannelView& view = standalone.view;
        view.InitialUpdate();
        view.Printing().SetDocumentFileName([] { return S("/home/someone/radios/funk plan.rp16"); });
        const QString path = dir.filePath(QStringLiteral("table.pdf"));
        QVERIFY(view.Printing().ExportPdfTo(path));

        const PdfLayout layout = ReadPdfLayout(path);
        QCOMPARE(layout.pages, 1);
        // Glyphs of another face (CJK) stand a little higher or lower; lines are
        // some 16 points apart.
        const QList<QList<PdfWord>> lines = LinesOf(layout, 6.0);
        QCOMPARE(lines.size(), 1 + 17);  // the title, the captions and 16 channels
        const QList<QStringList> rows = view.Model().TextRows();
        for (int r = 0; r < rows.size(); ++r) {
            const QList<PdfWord>& line = lines[r + 1];
            QCOMPARE(Joined(line), WithoutSpaces(rows[r]));
            for (int i = 0; i + 1 < line.size(); ++i)
                QVERIFY2(line[i].xMax < line[i + 1].xMin,
                         qPrintable(QStringLiteral("row %1: \"%2\" ends at %3, \"%4\" starts at %5")
                                        .arg(r).arg(line[i].text).arg(line[i].xMax).arg(line[i + 1].text)
                                        .arg(line[i + 1].xMin)));
        }
        // The caption "Channel" no longer reaches "Frequency 1": at least a
        // blank stands between the texts of neighbouring columns.
        const double blank = (lines[2][1].xMax - lines[2][1].xMin) / 9;  // "446.00625"
        QVERIFY(lines[1][1].xMin - lines[1][0].xMax > 0.9 * blank);
        for (const PdfWord& w : layout.words)
            QVERIFY2(w.xMax < layout.width, qPrintable(w.text));

        const QString title = Joined(lines[0]);
        QVERIFY2(title.startsWith(S("funkplan.rp16")), qPrintable(title));
        QVERIFY2(title.contains(QDate::currentDate().toString(Qt::ISODate)), qPrintable(title));
        QVERIFY2(title.contains(S("PMR446")) && title.endsWith(S("400-470")), qPrintable(title));
        QCOMPARE(PdfTitle(path), S("funk plan.rp16"));
    }

    // The title line keeps the unsaved mark, as the window's title does:
    // after a frequency typed into the grid, not before.
    void titleCarriesTheUnsavedMark()
    {
        MemoryImage image = FullImage(0);
        QTemporaryDir dir;
        StandaloneView standalone(image, 0, dir.path() + QStringLiteral("/"));
        ChannelView& view = standalone.view;
        view.InitialUpdate();
        view.resize(640, 520);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        bool modified = false;
        QObject::connect(&view.Model(), &ChannelTableModel::Edited, [&] { modified = true; });
        view.Printing().SetDocumentFileName([] { return S("/home/someone/club.rp16"); });
        view.Printing().SetDocumentModified([&] { return modified; });
        QCOMPARE(view.Printing().PrintTitle().left(10), S("club.rp16 "));

        view.Grid()->setFocus();
        view.Grid()->SetCurrentCell(5, 1);  // the empty channel
        QTest::keyClick(view.Grid(), Qt::Key_Return);
        QVERIFY(view.FrequencyEditor()->isVisible());
        QTest::keyClicks(view.FrequencyEditor(), S("446.1"));
        QTest::keyClick(view.FrequencyEditor(), Qt::Key_Return);
        QVERIFY(modified);
        const QString path = dir.filePath(QStringLiteral("club.pdf"));
        QVERIFY(view.Printing().ExportPdfTo(path));
        const QString title = Joined(LinesOf(ReadPdfLayout(path), 6.0).value(0));
        QVERIFY2(title.startsWith(S("*club.rp16")), qPrintable(title));
        QCOMPARE(PdfTitle(path), S("club.rp16"));  // the job's name is the file's
    }

    // Chinese prints in a Simplified Chinese face, not in whatever face the
    // system's fallback picks for Han characters (a Japanese one here).
    void chinesePrintsInASimplifiedChineseFace()
    {
        const QStringList latin = PrintFontFamilies(QLocale::LatinScript);
        const QStringList chinese = PrintFontFamilies(QLocale::SimplifiedHanScript);
        QVERIFY(!latin.join(u',').contains(S("CJK")));
        QVERIFY(chinese.indexOf(S("Noto Sans CJK SC")) > chinese.indexOf(S("DejaVu Sans Mono")));
        QVERIFY(chinese.contains(S("Microsoft YaHei")));  // where Windows has it
        if (!QFontDatabase::families().contains(S("Noto Sans CJK SC")))
            QSKIP("Noto Sans CJK SC is not installed (tools/install-deps.sh installs it)");

        MemoryImage image = FullImage(2);
        QTemporaryDir dir;
        StandaloneView standalone(image, 2, dir.path() + QStringLiteral("/"));
        standalone.view.InitialUpdate();
        const QString path = dir.filePath(QStringLiteral("table.pdf"));
        QVERIFY(standalone.view.Printing().ExportPdfTo(path));
        const QStringList fonts = PdfFontNames(path);
        QVERIFY2(fonts.filter(S("CJKsc"), Qt::CaseInsensitive).size() > 0, qPrintable(fonts.join(u' ')));
        QVERIFY2(fonts.filter(S("CJKjp"), Qt::CaseInsensitive).isEmpty(), qPrintable(fonts.join(u' ')));
        QVERIFY2(fonts.filter(S("DejaVuSansMono")).size() > 0, qPrintable(fonts.join(u' ')));
    }

    // File > Print Function Settings adds a second page: the twenty options
    // with their entries, the DTMF code and the digit code.
    void functionSettingsOnASecondPage_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("option1088");
        QTest::addColumn<QString>("dtmfLine");
        QTest::addColumn<QString>("digitLine");
        QTest::newRow("English") << 0 << S("Function settings") << S("Option1088Value1") << S("DTMFcode12A#")
                                 << S("Digitcode(none)");
        QTest::newRow("German") << 1 << S("Funktionseinstellungen") << S("Option1088Wert1") << S("DTMF-Code12A#")
                                << S("Zifferncode(keiner)");
        QTest::newRow("Chinese") << 2 << S("功能设置") << S("选项1088值1") << S("DTMF码12A#") << S("数字码(无)");
    }
    void functionSettingsOnASecondPage()
    {
        QFETCH(int, languageIndex);
        QFETCH(QString, heading);
        QFETCH(QString, option1088);
        QFETCH(QString, dtmfLine);
        QFETCH(QString, digitLine);
        const TestLanguage language(languageIndex);
        MemoryImage image = FullImage(languageIndex);
        for (const auto& [offset, code] : {std::pair{976, 1}, {977, 2}, {978, 10}, {979, 15}})
            image[offset] = std::uint8_t(code);
        QTemporaryDir dir;
        StandaloneView standalone(image, languageIndex, dir.path() + QStringLiteral("/"));
        ChannelView& view = standalone.view;
        view.InitialUpdate();
        view.Printing().SetDocumentFileName([] { return S("/home/someone/club.rp16"); });
        view.Printing().SetFunctionSettingsRows([&] { return FunctionSettingsPrintRows(image); });
        const QString one = dir.filePath(QStringLiteral("one.pdf"));
        QVERIFY(view.Printing().ExportPdfTo(one));
        QCOMPARE(ReadPdfLayout(one).pages, 1);

        QAction* settingsPage = view.Printing().FunctionSettingsPageAction();
        QVERIFY(settingsPage->isCheckable() && !settingsPage->isChecked());
        settingsPage->trigger();  // as a click in the File menu does
        const QString two = dir.filePath(QStringLiteral("two.pdf"));
        QVERIFY(view.Printing().ExportPdfTo(two));
        const PdfLayout layout = ReadPdfLayout(two);
        QCOMPARE(layout.pages, 2);
        const QList<QList<PdfWord>> lines = LinesOf(layout, 6.0, 1);
        QCOMPARE(lines.size(), 1 + 20 + 2);  // the title, the options, the two codes
        const QString title = Joined(lines[0]);
        QVERIFY2(title.startsWith(S("club.rp16")) && title.endsWith(heading.remove(u' ')), qPrintable(title));
        QStringList texts;
        for (const QList<PdfWord>& line : lines)
            texts.append(Joined(line));
        QVERIFY2(texts.contains(option1088), qPrintable(texts.join(u'|')));  // a new image's 960 bit 0 is set
        QCOMPARE(texts.value(21), dtmfLine);
        QCOMPARE(texts.value(22), digitLine);
        // The channel table is still the first page.
        QCOMPARE(LinesOf(layout, 6.0, 0).size(), 1 + 17);
    }

    // Print Preview shows the second page as the PDF has it.
    void previewShowsTheFunctionSettingsPage()
    {
        MemoryImage image = FullImage(0);
        QTemporaryDir dir;
        StandaloneView standalone(image, 0, dir.path() + QStringLiteral("/"));
        ChannelView& view = standalone.view;
        view.InitialUpdate();
        view.Printing().SetFunctionSettingsRows([&] { return FunctionSettingsPrintRows(image); });
        view.Printing().FunctionSettingsPageAction()->trigger();
        QCOMPARE(view.Printing().PageCount(), 2);
        int pages = -1;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            if (auto* preview = QApplication::activeModalWidget()->findChild<QPrintPreviewWidget*>()) {
                QTRY_VERIFY(preview->pageCount() > 0);
                pages = preview->pageCount();
            }
            QApplication::activeModalWidget()->close();
        });
        view.Printing().PrintPreviewAction()->trigger();
        QCOMPARE(pages, 2);
    }

    // A new image is named as the window's title names it, marked while it
    // has unsaved changes.
    void aNewImageIsTitledSo_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << 0 << false << S("Untitled");
        QTest::newRow("German, changed") << 1 << true << S("Unbenannt");
        QTest::newRow("Chinese") << 2 << false << S("未命名");
    }
    void aNewImageIsTitledSo()
    {
        QFETCH(int, languageIndex);
        QFETCH(bool, unsaved);
        QFETCH(QString, name);
        const TestLanguage language(languageIndex);
        MemoryImage image = FullImage(languageIndex);
        QTemporaryDir dir;
        StandaloneView standalone(image, languageIndex, dir.path() + QStringLiteral("/"));
        ChannelView& view = standalone.view;
        view.InitialUpdate();
        view.Printing().SetDocumentModified([unsaved] { return unsaved; });
        const QString path = dir.filePath(QStringLiteral("new.pdf"));
        QVERIFY(view.Printing().ExportPdfTo(path));
        QCOMPARE(PdfTitle(path), name);
        QCOMPARE(LinesOf(ReadPdfLayout(path)).value(0).value(0).text, unsaved ? u'*' + name : name);
        QCOMPARE(view.Printing().PrintJobName(), name);
    }
};

QTEST_MAIN(ChannelPrintoutTest)
#include "test_channel_printout.moc"
