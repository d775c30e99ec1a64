// The channel core: record codec, tone table, band limits, commit rules and
// the table of 16 rows against the memory image.
#include "test_language.h"

#include "channels/cell_commit.h"
#include "channels/channel_codec.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "channels/channel_working_copy.h"
#include "channels/commit_notice.h"
#include "channels/commit_refusal.h"
#include "channels/leading_number.h"
#include "channels/tone_code.h"
#include "channels/write_check.h"
#include "image/memory_image.h"
#include "image/preset_image.h"
#include "texts/languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QTest>

#include <QRandomGenerator>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

using namespace rp16;

// QTest::addColumn and QFETCH need a registered metatype for their column types, and
// workingCopyCommit uses both of these as columns. The macro must stand outside any namespace,
// which is why the type names are written in full although the using directive is in force.
Q_DECLARE_METATYPE(rp16::CommitRefusal)
Q_DECLARE_METATYPE(rp16::FrequencyOutcome)

namespace {

using Record = std::array<std::uint8_t, 16>;

// Turns hex digits into one 16-byte channel record. The text must give at least 16 bytes, because
// the loop indexes that many without checking the length; further bytes are ignored.
Record RecordFromHex(const char* hex)
{
    const QByteArray bytes = QByteArray::fromHex(QByteArray(hex));
    Record r{};
    for (int i = 0; i < 16; ++i)
        r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    return r;
}

// Formats bytes as lower-case pairs separated by spaces, so that a failed comparison shows a
// readable record. An expected value written by hand must have the same form, such as "50 12 55
// 14".
QByteArray Hex(const std::uint8_t* bytes, int count)
{
    return QByteArray(reinterpret_cast<const char*>(bytes), count).toHex(' ');
}

// The literals are read as UTF-8 because some rows hold Chinese option texts. A channel row built
// with it needs seven texts, one for each column after the channel number.
QStringList S(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list.append(QString::fromUtf8(t));
    return list;
}

QString T(const char* text) { return QString::fromUtf8(text); }

// Limits are counted in steps of 10 Hz, so 400 MHz is 40000000. The tests that use this band rely
// on 480 lying above it and 9 or 300 below it.
const BandLimits k400to470{40000000, 47000000};

// "." followed by 323 zeros and a 1: below the smallest double.
QString TinyText()
{
    // The value is 1e-324. That is less than half of the smallest double, about 4.94e-324, so
    // correct rounding gives zero and not the smallest double.
    return u'.' + QString(323, u'0') + u'1';
}

// The reference for leadingNumberAgreesWithStrtod. It names the C locale explicitly, so the
// process-wide LC_NUMERIC setting has no influence on the expected value.
double StrtodInCLocale(const QString& text)
{
#ifdef Q_OS_WIN
    // Static, so that the locale object is made once and not again for each of the two thousand
    // and more rows.
    static const _locale_t c = _create_locale(LC_ALL, "C");
    return _strtod_l(text.toLatin1().constData(), nullptr, c);
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.toLatin1().constData(), nullptr, c);
#endif
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and fills a
// table, and the slot without that ending then runs once for each row, reading the columns by name
// with QFETCH. The class has no fields: each test builds its own image, table or working copy, so
// the tests do not depend on their order. What they do share is process state such as the C locale
// and the display language, and a test that changes it has to put it back.
class TestChannels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A byte decodes as ten times its high digit plus its low digit, even when a digit is above 9:
    // 0x3A gives 3 * 10 + 10 = 40 and 0xFF gives 15 * 10 + 15 = 165. No byte is refused.
    void bcdPairs_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::newRow("00") << 0x00 << 0;
        QTest::newRow("99") << 0x99 << 99;
        QTest::newRow("garbage 3A is 40") << 0x3A << 40;
        QTest::newRow("FF is 165") << 0xFF << 165;
    }
    void bcdPairs()
    {
        QFETCH(int, byte);
        QFETCH(int, value);
        QCOMPARE(DecodeBcdPair(static_cast<std::uint8_t>(byte)), value);
        // Only true BCD bytes can be encoded back. 0x3A decodes to 40, but 40 encodes as 0x40, and
        // 165 does not fit two digits, so both rows skip this check.
        if (value <= 99 && (byte & 0x0F) <= 9)
            QCOMPARE(int(EncodeBcdPair(value)), byte);
    }

    // Rows go both ways between the units: MHz to a count of 10 Hz steps is a factor of 100000,
    // and the count back to MHz is 0.00001. The tone row shows the other scale, tenths of a hertz,
    // where 88.5 becomes 885.
    void decimalProductIsExact_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("145.5125 MHz") << 145.5125 << 100000.0 << 14551250.0;
        QTest::newRow("446.00625 MHz") << 446.00625 << 100000.0 << 44600625.0;
        QTest::newRow("count to MHz") << 14551250.0 << 0.00001 << 145.5125;
        QTest::newRow("88.5 Hz") << 88.5 << 10.0 << 885.0;
        // In binary doubles this product comes out as 0.30000000000000004; the decimal product
        // gives the double nearest to 0.3.
        QTest::newRow("0.1 * 3") << 0.1 << 3.0 << 0.3;
        QTest::newRow("negative") << -1.25 << 4.0 << -5.0;
        QTest::newRow("zero") << 0.0 << 123.0 << 0.0;
    }
    void decimalProductIsExact()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, expected);
        QCOMPARE(DecimalProduct(a, b), expected);
    }

    void plainProductWouldLoseAStep()
    {
        // The reason for decimal arithmetic: the double product falls below.
        QVERIFY(static_cast<std::uint32_t>(145.5125 * 100000) == 14551249u);
        // The double product is a hair below 14551250, and the cast cuts it to 14551249, one step
        // of 10 Hz too low. CountFromNumber has to deliver the full count, or a typed frequency
        // would be stored a step off.
        QCOMPARE(CountFromNumber(145.5125, 100000), 14551250u);
    }

    // LeadingNumber takes the longest number at the start of the text and ignores what follows.
    // With no digits at all it gives 0, which callers cannot tell from a typed 0. Values beyond a
    // double's range end as zero or infinity with the sign kept, and are not errors.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("plain") << QStringLiteral("145.5125") << 145.5125;
        QTest::newRow("trailing text") << QStringLiteral("145.5abc") << 145.5;
        QTest::newRow("second point stops") << QStringLiteral("145.51.2") << 145.51;
        QTest::newRow("leading space and plus") << QStringLiteral("  +12") << 12.0;
        QTest::newRow("leading point") << QStringLiteral(".5") << 0.5;
        QTest::newRow("exponent") << QStringLiteral("1.5e2MHz") << 150.0;
        // An e counts as an exponent only when digits follow it, so "7e" is 7 with trailing text.
        QTest::newRow("bare e is no exponent") << QStringLiteral("7e") << 7.0;
        QTest::newRow("comma is no decimal point") << QStringLiteral("145,5") << 145.0;
        QTest::newRow("no number") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("lone point") << QStringLiteral(".") << 0.0;
        QTest::newRow("too small to hold") << TinyText() << 0.0;
        QTest::newRow("too small, negative") << (u'-' + TinyText()) << -0.0;
        QTest::newRow("too small by its exponent") << QStringLiteral("1e-400") << 0.0;
        QTest::newRow("smallest double") << QStringLiteral("5e-324") << std::numeric_limits<double>::denorm_min();
        QTest::newRow("too large to hold") << QStringLiteral("1e400") << std::numeric_limits<double>::infinity();
        QTest::newRow("too large, negative") << QStringLiteral("-1e400") << -std::numeric_limits<double>::infinity();
        QTest::newRow("too large by its digits") << (u'1' + QString(400, u'0'))
                                                 << std::numeric_limits<double>::infinity();
        // The exponent itself overflows a 64-bit integer here. The result still has to be zero,
        // not the product of a wrapped exponent.
        QTest::newRow("exponent beyond 64 bits") << QStringLiteral("1e-99999999999999999999999") << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        const double read = LeadingNumber(text);
        QCOMPARE(read, number);
        // 0.0 and -0.0 compare equal, so the sign is checked on its own. Without this line the
        // negative row that is too small to hold would prove nothing about the sign.
        QCOMPARE(std::signbit(read), std::signbit(number));
    }

    // Long texts at the edges of a double's range and of its rounding, read
    // bit for bit as the C library reads them in the C locale.
    void leadingNumberAgreesWithStrtod_data()
    {
        QTest::addColumn<QString>("text");
        const QString zeros300(300, u'0');
        for (const QString& text : {
                 // Several pairs straddle a rounding limit. 2.4703282292062327e-324 lies just
                 // under half of the smallest double and becomes 0, while the next text lies just
                 // over and becomes the smallest double. 9007199254740993 is 2^53 + 1, a tie that
                 // rounds to the even 9007199254740992, but with a 1 after 300 zeros it must round
                 // up to 9007199254740994. A reader that drops late digits fails there.
                 TinyText(), QStringLiteral(".") + QString(322, u'0') + QStringLiteral("5"),
                 QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1e100"),
                 QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1e400"),
                 QStringLiteral("2.4703282292062327e-324"), QStringLiteral("2.4703282292062328e-324"),
                 QStringLiteral("4.9406564584124654e-324"), QStringLiteral("2.2250738585072011e-308"),
                 QStringLiteral("1.7976931348623157e308"), QStringLiteral("1.7976931348623159e308"),
                 QStringLiteral("1") + zeros300 + QStringLiteral("e8"),
                 QStringLiteral("1") + zeros300 + QStringLiteral("e9"),
                 QStringLiteral("9007199254740993"), QStringLiteral("9007199254740993.") + zeros300 + u'1',
                 QStringLiteral("0.1000000000000000055511151231257827021181583404541015625"),
                 QStringLiteral("145.5125") + zeros300 + QStringLiteral("1"),
                 QStringLiteral("  -0"), QStringLiteral("\t+.5e-3kHz"), QStringLiteral("1e+"),
                 QStringLiteral("7.e-2.5"), QStringLiteral("-.e5"),
             })
            QTest::newRow(qPrintable(text.left(24) + QStringLiteral("… (%1)").arg(text.size()))) << text;
        // Random texts of digits, points, signs, exponents and stray letters.
        QRandomGenerator random(20240611);
        // Repeated characters weight the draw towards zeros and points. The letters leave out x, i
        // and n, so no text can spell a hexadecimal number, inf or nan, which strtod would read as
        // numbers.
        const QString alphabet = QStringLiteral("0000111223456789....eE+-  a");
        // The generator has a fixed seed, so a row such as "random 17" holds the same text in each
        // run and a failure can be repeated.
        for (int n = 0; n < 2000; ++n) {
            QString text;
            // The upper bound is exclusive: about half of the texts have 1 to 29 characters and
            // the rest 1 to 699. The short ones hit odd syntax, the long ones exceed the digits a
            // double can hold.
            const int length = int(random.bounded(1, random.bounded(2) ? 30 : 700));
            for (int k = 0; k < length; ++k)
                text += alphabet[int(random.bounded(int(alphabet.size())))];
            QTest::newRow(qPrintable(QStringLiteral("random %1").arg(n))) << text;
        }
    }
    void leadingNumberAgreesWithStrtod()
    {
        QFETCH(QString, text);
        const double ours = LeadingNumber(text);
        const double theirs = StrtodInCLocale(text);
        // Bits are compared because QCOMPARE accepts doubles that are merely close, and == takes
        // -0.0 for 0.0. Both would hide an error in the last place or in the sign.
        QVERIFY2(std::bit_cast<std::uint64_t>(ours) == std::bit_cast<std::uint64_t>(theirs),
                 qPrintable(QStringLiteral("%1: %2, strtod %3").arg(text.left(80)).arg(ours).arg(theirs)));
    }

    void numbersIgnoreTheCLocale()
    {
        // A German C locale uses ',' as its decimal point; our reading must not.
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        // setlocale returns a pointer into storage that a later call may overwrite, so the name is
        // copied before the locale changes.
        const QByteArray saved(previous ? previous : "C");
        // Windows names it German_Germany.
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "German_Germany"))
            QSKIP("de_DE.UTF-8 is not installed");
        // All three results are taken while the German locale is in force and compared only after
        // it is restored. A failing QCOMPARE returns from the test at once, and would otherwise
        // leave the comma locale set for the tests that follow.
        const double number = LeadingNumber(QStringLiteral("145.5125"));
        const QString text = FrequencyText(14551250);
        const QString tone = ToneText(0x85, 0x08, 0);
        std::setlocale(LC_NUMERIC, saved.constData());
        QCOMPARE(number, 145.5125);
        QCOMPARE(text, QStringLiteral("145.51250"));
        QCOMPARE(tone, QStringLiteral("88.5"));
    }

    // A count is lowered to a multiple of 625 (6.25 kHz) or of 500 (5 kHz), whichever leaves the
    // smaller remainder. 14500800 leaves 175 and 300, so it goes to 14500625; 14501100 leaves 475
    // and 100, so it goes to 14501000. 14552700 leaves 200 either way, and both multiples are
    // 14552500. The result is never above the input.
    void raster_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<uint>("snapped");
        QTest::newRow("145.008: 6.25 kHz nearer") << 14500800u << 14500625u;
        QTest::newRow("145.011: 5 kHz nearer") << 14501100u << 14501000u;
        QTest::newRow("145.527: equal remainders") << 14552700u << 14552500u;
    }
    void raster()
    {
        QFETCH(uint, count);
        QFETCH(uint, snapped);
        QCOMPARE(SnapToChannelRaster(count), snapped);
    }

    // The typed number becomes a count of 10 Hz steps, is held inside the band and is set on the
    // raster. A count of zero gives an empty text instead of the lower edge, since emptiness is
    // how a frequency is removed.
    void normalise_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("on raster") << QStringLiteral("446.00625") << QStringLiteral("446.00625");
        QTest::newRow("whole MHz") << QStringLiteral("446") << QStringLiteral("446.00000");
        QTest::newRow("snaps to 6.25") << QStringLiteral("446.008") << QStringLiteral("446.00625");
        QTest::newRow("snaps to 5") << QStringLiteral("446.011") << QStringLiteral("446.01000");
        // 446.000001 MHz is 1 Hz above 446 MHz, less than one step, so the count is 44600000 and
        // the excess is cut.
        QTest::newRow("tiny step dropped") << QStringLiteral("446.000001") << QStringLiteral("446.00000");
        QTest::newRow("above the band") << QStringLiteral("480") << QStringLiteral("470.00000");
        QTest::newRow("below the band") << QStringLiteral("300") << QStringLiteral("400.00000");
        // The count would be about 1e13, more than 32 bits can hold. It has to stop at the upper
        // edge; a wrapped count could land anywhere, even inside the band.
        QTest::newRow("beyond 32 bits") << QStringLiteral("99999999") << QStringLiteral("470.00000");
        // A negative number counts as below the band and goes to the lower edge. It is not treated
        // as zero, which would empty the cell.
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("400.00000");
        QTest::newRow("zero") << QStringLiteral("0") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no number") << QStringLiteral(".") << QString();
        // 0.000001 MHz is a tenth of a step and is cut to a count of zero, so it acts like a typed
        // 0 and not like a frequency below the band.
        QTest::newRow("below one step") << QStringLiteral("0.000001") << QString();
        QTest::newRow("too small to hold") << TinyText() << QString();
        QTest::newRow("too large to hold") << (u'1' + QString(400, u'0')) << QStringLiteral("470.00000");
    }
    void normalise()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QCOMPARE(NormaliseFrequencyText(typed, k400to470), text);
    }

    // 145.5125 would be moved to 400 in the band of the rows above. Here it stays, because the
    // limits come from the argument and not from a fixed band.
    void normaliseInOtherBands()
    {
        QCOMPARE(NormaliseFrequencyText(QStringLiteral("145.5125"), ParseBandLimits(QStringLiteral("136-174"))),
                 QStringLiteral("145.51250"));
        QCOMPARE(NormaliseFrequencyText(QStringLiteral("100"), ParseBandLimits(QStringLiteral("136-174"))),
                 QStringLiteral("136.00000"));
    }

    // Both edges are whole MHz and are multiplied by 100000 to give counts. Without a separator
    // the upper edge is 0.
    void bandLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("lower");
        QTest::addColumn<uint>("upper");
        QTest::newRow("400-470") << QStringLiteral("400-470") << 40000000u << 47000000u;
        QTest::newRow("136-174") << QStringLiteral("136-174") << 13600000u << 17400000u;
        QTest::newRow("350-400") << QStringLiteral("350-400") << 35000000u << 40000000u;
        QTest::newRow("470-520") << QStringLiteral("470-520") << 47000000u << 52000000u;
        QTest::newRow("no separator") << QStringLiteral("400") << 40000000u << 0u;
        // 42950 * 100000 is 4295000000, which is above the largest 32-bit value, so the edge is
        // held at 4294967295. The lower edge, 4294900000, still fits.
        QTest::newRow("largest edge that fits 32 bits") << QStringLiteral("42949-42950") << 4294900000u << 4294967295u;
    }
    void bandLimits()
    {
        QFETCH(QString, text);
        QFETCH(uint, lower);
        QFETCH(uint, upper);
        QCOMPARE(ParseBandLimits(text), (BandLimits{lower, upper}));
    }

    // Bytes 0-3 and 4-7 hold the two frequencies as BCD with the lowest pair first: 50 12 55 14
    // reads as 14551250, or 145.51250 MHz. Bytes 8-9 and 10-11 hold the two tones, low byte first,
    // and byte 12 holds the options in bits 0, 2 and 4. In the first row 0xFA has only bit 4 of
    // these set, hence Off, Off, On.
    void decodeRecord_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("worked example") << QByteArray("50125514 50125514 8508 2380 fa ffffff")
                                        << S({"145.51250", "145.51250", "88.5", "D023N",
                                                       "Off", "Off", "On"});
        QTest::newRow("polarity set, all options set")
            << QByteArray("25060044 00000000 54c7 ffff 15 ffffff")
            << S({"440.00625", "0.00000", "D754I", "Off", "On", "On", "On"});
        // A high byte of 0xFF alone means no tone, whatever the low byte holds.
        QTest::newRow("tone off ignores L") << QByteArray("00000044 00000044 12ff 00ff 00 000000")
                                            << S({"440.00000", "440.00000", "Off", "Off",
                                                           "Off", "Off", "Off"});
        // Digits above 9 are added up and not refused: 3A 3A gives 40 * 100 + 40 = 4040 tenths of
        // a hertz, shown as 404.0. A tone of zero is shown as 0.0 and is different from Off.
        QTest::newRow("garbage 3A decodes as 40") << QByteArray("3a000044 00000044 3a3a 0000 00 000000")
                                                  << S({"440.00040", "440.00000", "404.0",
                                                                 "0.0", "Off", "Off", "Off"});
        // Byte 3 is the top pair of Frequency 1. When it is 0xFF the record counts as empty and
        // the other fields are not shown, although they hold usable values here.
        QTest::newRow("empty by byte 3 alone") << QByteArray("501255ff 50125514 8508 2380 00 000000")
                                               << S({"", "", "", "", "", "", ""});
    }
    void decodeRecord()
    {
        QFETCH(QByteArray, hex);
        QFETCH(QStringList, texts);
        // The rows space their hex by field for reading; the blanks are taken out before the
        // digits are converted.
        const Record r = RecordFromHex(hex.replace(' ', "").constData());
        const ChannelTexts decoded = DecodeChannelRecord(r.data(), 0);
        QCOMPARE(QStringList(decoded.begin(), decoded.end()), texts);
    }

    void decodeInEachLanguage()
    {
        // The second tone is FF FF and the option byte is 0x10, so the record has one tone that is
        // off, one option that is set and two that are clear. That covers each kind of text that
        // changes with the language.
        const Record r = RecordFromHex("50125514501255148508ffff10ffffff");
        QCOMPARE(DecodeChannelRecord(r.data(), 1)[3], QStringLiteral("Aus"));
        QCOMPARE(DecodeChannelRecord(r.data(), 1)[6], QStringLiteral("Ein"));
        QCOMPARE(DecodeChannelRecord(r.data(), 2)[3], ToneOffText(2));
        QCOMPARE(DecodeChannelRecord(r.data(), 2)[4], OptionClearText(0, 2));
    }

    // The encoder writes into an existing record and changes only what the texts govern: bytes
    // 0-11 and bits 0, 2 and 4 of byte 12. The row before it therefore matters to the result. From
    // 0xFF, the texts Off, Off, On clear bits 0 and 2 and give 0xFA.
    void encodeRecord_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("145.5125 into an empty record")
            << S({"145.51250", "145.51250", "88.5", "D023N", "Off", "Off", "On"})
            << QByteArray("ffffffffffffffffffffffffffffffff")
            << QByteArray("5012551450125514850823" "80faffffff");
        // Tone and option texts are understood in each of the languages at once, mixed within a
        // single row. Set, set, clear on a zero byte gives 0x05, and the empty Frequency 2 is
        // stored as zeros.
        QTest::newRow("keeps bytes 13-15 and the other bits")
            << S({"446.00625", "", "D754I", "Aus", "Ein", "开", "关"})
            << QByteArray("00000000000000000000000000123456")
            << QByteArray("250660440000000054c7ffff05123456");
        // An option text that is in no list still gives a defined result: 0x1F becomes 0x1A, so A
        // and B are cleared, C stays set, and bits 1 and 3 are not touched.
        QTest::newRow("texts outside the lists")
            << S({"446", "446", "Off", "Off", "x", "y", "z"})
            << QByteArray("0000000000000000000000001f000000")
            << QByteArray("0000604400006044ffffffff1a000000");
        // This is the one case that does not keep bytes 13-15: without a Frequency 1 all 16 bytes
        // become 0xFF, the form of an empty record.
        QTest::newRow("empty column 1 empties all") << S({"", "446", "88.5", "Off", "On", "On", "On"})
                                                    << QByteArray("00000000000000000000000000123456")
                                                    << QByteArray("ffffffffffffffffffffffffffffffff");
    }
    void encodeRecord()
    {
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        Record r = RecordFromHex(before.constData());
        ChannelTexts t;
        std::copy(texts.begin(), texts.end(), t.begin());
        EncodeChannelRecord(t, r.data());
        // The expected bytes pass through the same conversion as the result, so the two sides
        // differ only when the bytes do and not through spacing or letter case.
        QCOMPARE(Hex(r.data(), 16), Hex(RecordFromHex(after.constData()).data(), 16));
    }

    // Follows a typed frequency through both stages, commit and encoding. The row starts with
    // seven empty texts, so the commit also creates the channel. 14551250 is stored lowest pair
    // first; a count one step lower would begin with 49.
    void typed145p5125StoresExactBytes()
    {
        Record r;
        r.fill(0xFF);
        ChannelTexts row;
        CommitFrequencyText(row, 1, QStringLiteral("145.5125"), ParseBandLimits(QStringLiteral("136-174")), 0);
        QCOMPARE(row[0], QStringLiteral("145.51250"));
        EncodeChannelRecord(row, r.data());
        QCOMPARE(Hex(r.data(), 4), QByteArray("50 12 55 14"));
    }

    void toneTableLayout()
    {
        for (int lang = 0; lang < 3; ++lang) {
            const QStringList table = ToneTable(lang);
            QCOMPARE(table.size(), 261);
            QCOMPARE(table[0], ToneOffText(lang));
            QCOMPARE(table.mid(1), FixedToneTexts());
        }
        const QStringList fixed = FixedToneTexts();
        QCOMPARE(fixed.first(), QStringLiteral("67.0"));
        QCOMPARE(fixed[49], QStringLiteral("254.1"));
        QCOMPARE(fixed[50], QStringLiteral("D023N"));
        QCOMPARE(fixed[154], QStringLiteral("D754N"));
        QCOMPARE(fixed[155], QStringLiteral("D023I"));
        QCOMPARE(fixed.last(), QStringLiteral("D754I"));
        QCOMPARE(QSet<QString>(fixed.begin(), fixed.end()).size(), 260);
    }

    void everyToneTextRoundTrips()
    {
        // Each list text encodes to a code that decodes to the same text, so a
        // stored tone is always found in the list.
        for (const QString& text : ToneTable(1)) {
            std::uint8_t low = 0, high = 0;
            EncodeToneText(text, low, high);
            QCOMPARE(ToneText(low, high, 1), text);
        }
        // The Off text of each language must give the same two bytes, or a stored record would
        // depend on the language in which it was edited.
        for (int lang = 0; lang < 3; ++lang) {
            std::uint8_t low = 0, high = 0;
            EncodeToneText(ToneOffText(lang), low, high);
            QCOMPARE(int(low), 0xFF);
            QCOMPARE(int(high), 0xFF);
        }
    }

    void toneCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("88.5") << QStringLiteral("88.5") << 0x85 << 0x08;
        QTest::newRow("254.1") << QStringLiteral("254.1") << 0x41 << 0x25;
        QTest::newRow("D023N") << QStringLiteral("D023N") << 0x23 << 0x80;
        QTest::newRow("D754I") << QStringLiteral("D754I") << 0x54 << 0xC7;
        QTest::newRow("D114N") << QStringLiteral("D114N") << 0x14 << 0x81;
    }
    void toneCodes()
    {
        QFETCH(QString, text);
        QFETCH(int, low);
        QFETCH(int, high);
        std::uint8_t l = 0, h = 0;
        EncodeToneText(text, l, h);
        QCOMPARE(int(l), low);
        QCOMPARE(int(h), high);
        // Decoding the expected bytes, and not the ones just produced, checks the decoder on its
        // own, so an error made alike in both directions cannot pass.
        QCOMPARE(ToneText(static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high), 0), text);
    }

    // There are eight captions for seven texts, because the first one heads the channel number.
    // Each option column needs two different entries, otherwise its text could not be turned back
    // into a bit.
    void captionsAndOptionsInEachLanguage()
    {
        for (int lang = 0; lang < 3; ++lang) {
            QCOMPARE(GridCaptions(lang).size(), 8);
            for (int column = 5; column <= 7; ++column) {
                const QStringList entries = OptionEditorEntries(column, lang);
                QCOMPARE(entries.size(), 2);
                QVERIFY(entries[0] != entries[1]);
            }
        }
        QCOMPARE(GridCaptions(1)[0], QStringLiteral("Kanal"));
        QCOMPARE(GridCaptions(4), GridCaptions(0));  // out of range: English
    }

    // Column numbers count from 1. Column 1 decides whether a channel exists: a frequency there
    // creates it with Frequency 2 equal to it, tones off and options Off, Off, On, and an empty or
    // zero text removes the whole row. In an existing channel a change to one frequency leaves the
    // other six texts alone.
    void commitFrequency_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        const QStringList empty = S({"", "", "", "", "", "", ""});
        const QStringList channel = S({"446.00625", "446.01250", "88.5", "Off", "On", "Off", "On"});
        QTest::newRow("new channel gets the defaults")
            << empty << 1 << QStringLiteral("446.008")
            << S({"446.00625", "446.00625", "Off", "Off", "Off", "Off", "On"});
        QTest::newRow("column 1 of a channel") << channel << 1 << QStringLiteral("446.1")
                                               << S({"446.10000", "446.01250", "88.5", "Off",
                                                              "On", "Off", "On"});
        QTest::newRow("empty column 1 deletes") << channel << 1 << QString() << empty;
        QTest::newRow("zero in column 1 deletes") << channel << 1 << QStringLiteral("0") << empty;
        QTest::newRow("column 2 of a channel") << channel << 2 << QStringLiteral("480")
                                               << S({"446.00625", "470.00000", "88.5", "Off",
                                                              "On", "Off", "On"});
        // Emptying column 2 does not delete the channel. The cell takes the text 0.00000, which is
        // also what a stored zero is read back as.
        QTest::newRow("column 2 emptied") << channel << 2 << QString()
                                          << S({"446.00625", "0.00000", "88.5", "Off", "On", "Off", "On"});
        QTest::newRow("column 2 cannot start a channel") << empty << 2 << QStringLiteral("446") << empty;
    }
    void commitFrequency()
    {
        QFETCH(QStringList, before);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        ChannelTexts row;
        // The row is a fixed array, so a table entry needs exactly seven texts: more would run
        // past its end, fewer would leave the rest empty.
        std::copy(before.begin(), before.end(), row.begin());
        CommitFrequencyText(row, column, typed, k400to470, 0);
        QCOMPARE(QStringList(row.begin(), row.end()), after);
    }

    // Columns count from 1 and the row array from 0, so a commit to column 3 appears at index 2.
    // In an empty channel a list text is ignored, since only column 1 can start one.
    void commitListText()
    {
        ChannelTexts row = NewChannelRow(QStringLiteral("446.00625"), 0);
        CommitListText(row, 3, QStringLiteral("D023N"));
        CommitListText(row, 7, QStringLiteral("Off"));
        QCOMPARE(row[2], QStringLiteral("D023N"));
        QCOMPARE(row[6], QStringLiteral("Off"));
        ChannelTexts empty;
        CommitListText(empty, 4, QStringLiteral("88.5"));
        QVERIFY(empty[3].isEmpty());
    }

    // The record is filled with 0xFF first, so the four zero bytes can only come from the encoder.
    // FF bytes would mean something else, because a zero here is an unused Frequency 2 in a
    // channel that is in use.
    void emptyColumn2StoresZero()
    {
        ChannelTexts row = NewChannelRow(QStringLiteral("446.00625"), 0);
        CommitFrequencyText(row, 2, QString(), k400to470, 0);
        Record r;
        r.fill(0xFF);
        EncodeChannelRecord(row, r.data());
        QCOMPARE(Hex(r.data() + 4, 4), QByteArray("00 00 00 00"));
        QCOMPARE(DecodeChannelRecord(r.data(), 0)[1], QStringLiteral("0.00000"));
    }

    // Image rows count from 1 and table rows from 0, so image row 5 is rows[4]. Reading corrects a
    // selector beyond its list to 0, and storing writes the corrected value back.
    void tableFromImageAndBack()
    {
        MemoryImage image = DefaultImage();
        image[FirstSelectorOffset] = 3;  // beyond the list
        image[BandSelectorOffset] = 1;
        const Record r = RecordFromHex("50125514501255148508238015aabbcc");
        std::copy(r.begin(), r.end(), image.Row(5));
        // The first byte is made to differ from an untouched row to show two things: the row still
        // reads as empty, and storing the table sets it back to sixteen 0xFF bytes.
        image.Row(7)[0] = 0x12;  // byte 3 still 0xFF: empty

        ChannelTable table = TableFromImage(image, 0);
        QCOMPARE(table.firstSelector, 0);
        QCOMPARE(table.bandSelector, 1);
        QCOMPARE(BandLimitsOf(table), (BandLimits{13600000, 17400000}));
        QCOMPARE(table.rows[4][0], QStringLiteral("145.51250"));
        QCOMPARE(table.rows[4][3], QStringLiteral("D023N"));
        QVERIFY(table.rows[6][0].isEmpty());

        MemoryImage stored = image;
        StoreTableInImage(table, stored);
        QCOMPARE(int(stored[FirstSelectorOffset]), 0);
        QCOMPARE(int(stored[BandSelectorOffset]), 1);
        QCOMPARE(Hex(stored.Row(5), 16), Hex(r.data(), 16));
        QCOMPARE(Hex(stored.Row(7), 16), Hex(RecordFromHex("ffffffffffffffffffffffffffffffff").data(), 16));
        // Everything outside the channel rows and the selector bytes stays.
        for (int offset = 0; offset < ImageSize; ++offset) {
            // The 16 channel rows of 16 bytes take offsets 16 to 271. Together with the two
            // selector bytes these are the only places that storing a table may write.
            if ((offset >= 16 && offset < 272) || offset == FirstSelectorOffset || offset == BandSelectorOffset)
                continue;
            QCOMPARE(stored[offset], image[offset]);
        }
    }

    // Bytes that no typed text gives, as a radio or another tool may leave
    // them: storing the table unedited keeps them, and editing the channel
    // writes what its texts say.
    void unEditedRecordsKeepTheirBytes_data()
    {
        // Decoding and encoding again would alter these records. The first starts with 0x3A, which
        // reads as 40 and would be written as 0x40.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("language");
        QTest::newRow("BCD digit above 9") << QByteArray("3a125514501255148508238015aabbcc") << 0;
        QTest::newRow("DCS code beyond BCD") << QByteArray("501255145012551485086aae15ffffff") << 1;
        QTest::newRow("tone low byte beyond BCD") << QByteArray("501255145012551485fa23c015ffffff") << 2;
    }
    void unEditedRecordsKeepTheirBytes()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, language);
        MemoryImage image = DefaultImage();
        const Record odd = RecordFromHex(record.constData());
        std::copy(odd.begin(), odd.end(), image.Row(3));

        ChannelWorkingCopy copy(language);
        copy.ShowImage(image);
        // Storing into a copy keeps the original for comparison. At this point no cell has been
        // edited, so the odd record must come out byte for byte.
        MemoryImage stored = image;
        copy.StoreInImage(stored);
        QCOMPARE(Hex(stored.Row(3), 16), Hex(odd.data(), 16));

        // Edits are tracked for each channel: a change in channel 5 must not cause channel 3 to be
        // encoded anew from its texts.
        QVERIFY(copy.Commit(5, 1, QStringLiteral("446.5")).changed);  // another channel
        copy.StoreInImage(stored);
        QCOMPARE(Hex(stored.Row(3), 16), Hex(odd.data(), 16));

        QVERIFY(copy.Commit(3, 1, QStringLiteral("446.00625")).changed);
        copy.StoreInImage(stored);
        // The expectation starts from the odd record and not from a blank one, because the encoder
        // keeps bytes 13-15 and the option bits it does not use.
        Record encoded = odd;
        EncodeChannelRecord(copy.Row(3), encoded.data());
        QCOMPARE(Hex(stored.Row(3), 16), Hex(encoded.data(), 16));
        QCOMPARE(Hex(stored.Row(3), 4), QByteArray("25 06 60 44"));
    }

    void builtPresets_data()
    {
        // The public band plans, computed here independently of presets/*.txt.
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<uint>>("counts");
        // Counts are in 10 Hz steps, so 1250 is a spacing of 12.5 kHz and 2500 one of 25 kHz.
        // PMR446 runs from 446.00625 to 446.19375 MHz. The FRS list is 7 + 7 + 2 entries, which
        // fills the 16 channels like the other two.
        QList<uint> pmr, frs, lpd;
        for (uint n = 0; n < 16; ++n) {
            pmr.append(44600625u + 1250u * n);
            lpd.append(43307500u + 2500u * n);
        }
        for (uint n = 0; n < 7; ++n)
            frs.append(46256250u + 2500u * n);
        for (uint n = 0; n < 7; ++n)
            frs.append(46756250u + 2500u * n);
        frs << 46255000u << 46257500u;
        QTest::newRow("PMR446") << 0 << pmr;
        QTest::newRow("FRS") << 1 << frs;
        QTest::newRow("LPD433") << 2 << lpd;
    }
    void builtPresets()
    {
        QFETCH(int, index);
        QFETCH(QList<uint>, counts);
        // The paths come from environment variables that the test runner sets. When the test
        // program is started by hand they are absent, and the row is skipped, not failed.
        const QString dataDir = qEnvironmentVariable("RP16_DATA_DIR");
        if (dataDir.isEmpty())
            QSKIP("run through ctest to find the built presets");
        const QString path = PresetFilePath(qEnvironmentVariable("RP16_BIN_DIR") + u'/', index);
        // Canonical paths are compared because the same file may be reached by different
        // spellings. For a file that does not exist canonicalFilePath is empty on both sides, so
        // this check alone does not prove that the preset is there; the read that follows does.
        QCOMPARE(QFileInfo(path).canonicalFilePath(),
                 QFileInfo(dataDir + QStringLiteral("/presets/") + QString::fromLatin1(PresetFileNames[std::size_t(index)]))
                     .canonicalFilePath());
        MemoryImage image;
        // Starting from zeros and not from the default image means that a byte the file failed to
        // supply would show up in the comparison with a fresh image below.
        image.bytes.fill(0x00);
        const PresetResult read = ReadPresetFile(path, image);
        QVERIFY2(read.Ok(), qPrintable(PresetFileMessage(read)));
        QCOMPARE(read.bytesRead, qint64(ImageSize));

        const ChannelTable table = TableFromImage(image, 0);
        QCOMPARE(table.firstSelector, index);
        QCOMPARE(FirstSelectorEntries()[table.firstSelector], FirstSelectorEntries()[index]);
        QCOMPARE(table.bandSelector, 0);
        for (int ch = 0; ch < ChannelCount; ++ch) {
            const ChannelTexts& row = table.rows[std::size_t(ch)];
            QCOMPARE(row[0], FrequencyText(counts[ch]));
            QCOMPARE(row[1], row[0]);
            QCOMPARE(row[2], ToneOffText(0));
            QCOMPARE(row[3], ToneOffText(0));
            // Every frequency lies in the band and on a raster the grid keeps.
            QCOMPARE(NormaliseFrequencyText(row[0], BandLimitsOf(table)), row[0]);
        }
        // Outside the channels and selectors, the image of a new document.
        const MemoryImage fresh = DefaultImage();
        // The preset must match a new document in all bytes that are neither a channel row
        // (offsets 16 to 271) nor a selector, so that loading one changes nothing else.
        for (int offset = 0; offset < ImageSize; ++offset)
            if ((offset < 16 || offset >= 272) && offset != FirstSelectorOffset && offset != BandSelectorOffset)
                QCOMPARE(image[offset], fresh[offset]);
    }

    // The lengths lie below, at and above the size of the image. A short file replaces only the
    // first bytes: after 600 bytes, offset 600 and those behind it keep their old values. A longer
    // one is read up to ImageSize, and neither case is an error.
    void readPresetFile_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("600 bytes") << 600;
        QTest::newRow("empty") << 0;
        QTest::newRow("exactly 1024") << 1024;
        QTest::newRow("longer") << 1500;
    }
    void readPresetFile()
    {
        QFETCH(int, length);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preset.img"));
        // The pattern repeats after 251 bytes, which does not divide a block of 256 or 512. Data
        // read from a wrong offset or a block read twice would therefore not match.
        QByteArray data(length, '\0');
        for (int i = 0; i < length; ++i)
            data[i] = char(i % 251);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.close();

        MemoryImage image = DefaultImage();
        const PresetResult read = ReadPresetFile(path, image);
        QVERIFY(read.Ok());
        QCOMPARE(read.bytesRead, qint64(std::min(length, ImageSize)));
        const MemoryImage fresh = DefaultImage();
        for (int offset = 0; offset < ImageSize; ++offset)
            QCOMPARE(int(image[offset]), offset < length ? offset % 251 : int(fresh[offset]));
    }

    // After both failures the image must equal the default one, so a caller can pass its live
    // image without keeping a copy. The messages are asked for in blocks of their own, which
    // limits how long each language object exists.
    void presetFailuresLeaveTheImage()
    {
        QTemporaryDir dir;
        MemoryImage image = DefaultImage();
        const PresetResult missing = ReadPresetFile(dir.filePath(QStringLiteral("none.img")), image);
        QCOMPARE(missing.status, PresetStatus::Missing);
        {
            const TestLanguage german(1);
            QVERIFY(PresetFileMessage(missing).contains(QStringLiteral("none.img")));
        }
        // A directory exists but cannot be read as a file.
        const PresetResult unreadable = ReadPresetFile(dir.path(), image);
        QCOMPARE(unreadable.status, PresetStatus::CannotOpen);
        {
            const TestLanguage chinese(2);
            QVERIFY(!PresetFileMessage(unreadable).isEmpty());
        }
        QVERIFY(image == DefaultImage());
    }

    // The program folder is passed with its closing slash, because the file name is appended to it
    // directly. Seen from bin/, the shared folder is its neighbour share/rp16/presets.
    void presetFileLookup()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("bin/"));
        QVERIFY(QDir().mkpath(program));
        // Nothing beside the program: the shared data folder.
        QCOMPARE(PresetFilePath(program, 1), dir.filePath(QStringLiteral("share/rp16/presets/frs.rp16")));
        // The file is left empty: its existence beside the program is enough to be chosen over the
        // shared one, and its content is not looked at.
        QFile copy(program + QStringLiteral("frs.rp16"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.close();
        QCOMPARE(PresetFilePath(program, 1), program + QStringLiteral("frs.rp16"));
    }

    // The comparison is exact. A text that matches no entry, the empty one included, gives the
    // last index, 2, and is not reported as an error; "frs" in small letters thus selects the
    // LPD433 preset.
    void presetIndexForSelectorText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("PMR446") << QStringLiteral("PMR446") << 0;
        QTest::newRow("FRS") << QStringLiteral("FRS") << 1;
        QTest::newRow("LPD433") << QStringLiteral("LPD433") << 2;
        QTest::newRow("case counts") << QStringLiteral("frs") << 2;
        QTest::newRow("nothing selected") << QString() << 2;
    }
    void presetIndexForSelectorText()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QCOMPARE(PresetIndexForSelectorText(text), index);
    }

    // The working copy that the grid, rp16-cli set, paste and import share.
    void workingCopyCommit_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<CommitRefusal>("refusal");
        QTest::addColumn<FrequencyOutcome>("outcome");
        QTest::addColumn<QStringList>("row");  // the channel's seven texts afterwards
        const CommitRefusal none = CommitRefusal::None;
        const FrequencyOutcome asTyped = FrequencyOutcome::AsTyped;
        const QStringList used = S({"446.00625", "446.01250", "88.5", "D023N", "Off", "On", "On"});
        // Seven null strings describe a channel without a Frequency 1. They compare equal to the
        // empty texts that the working copy returns.
        const QStringList empty(7, QString());
        // Gives the row of channel 2 with a single text replaced, so each expectation also states
        // that the other six stay as they were. The column counts from 1.
        auto with = [&](int column, const char* text) {
            QStringList row = used;
            row[column - 1] = QString::fromUtf8(text);
            return row;
        };
        // Channel 2 holds `used`, channel 3 is empty; the band is 400-470.
        QTest::newRow("taken as typed") << 2 << 1 << T("446.5") << none << asTyped << with(1, "446.50000");
        QTest::newRow("above the band: its upper edge")
            << 2 << 2 << T("480") << none << FrequencyOutcome::MovedToUpperEdge << with(2, "470.00000");
        QTest::newRow("below the band: its lower edge")
            << 2 << 1 << T("9") << none << FrequencyOutcome::MovedToLowerEdge << with(1, "400.00000");
        QTest::newRow("onto the raster") << 2 << 1 << T("446.008") << none << FrequencyOutcome::MovedToRaster
                                         << with(1, "446.00625");
        QTest::newRow("zero deletes the channel") << 2 << 1 << T("0") << none << FrequencyOutcome::Emptied
                                                  << empty;
        // The stored form of an unused Frequency 2, shown at once as after reopening.
        QTest::newRow("empty column 2") << 2 << 2 << QString() << none << FrequencyOutcome::Emptied
                                        << with(2, "0.00000");
        QTest::newRow("zero in column 2") << 2 << 2 << T("0") << none << FrequencyOutcome::Emptied
                                          << with(2, "0.00000");
        QTest::newRow("column 1 starts a channel")
            << 3 << 1 << T("446.1") << none << asTyped
            << S({"446.10000", "446.10000", "Off", "Off", "Off", "Off", "On"});
        // Texts are accepted in each language but stored in the language of the working copy,
        // which is English here.
        QTest::newRow("German tone off becomes Off") << 2 << 3 << T("Aus") << none << asTyped << with(3, "Off");
        QTest::newRow("Chinese option set becomes On") << 2 << 5 << T("开") << none << asTyped << with(5, "On");
        QTest::newRow("DCS code") << 2 << 4 << T("D754I") << none << asTyped << with(4, "D754I");
        // A tone must be in the list, even if it could be encoded. 88.4 has a BCD form like any
        // other tone, but it is refused and the row stays as it was.
        QTest::newRow("tone outside the list") << 2 << 3 << T("88.4") << CommitRefusal::UnknownTone << asTyped
                                               << used;
        QTest::newRow("empty tone") << 2 << 4 << QString() << CommitRefusal::UnknownTone << asTyped << used;
        QTest::newRow("option text") << 2 << 6 << T("Maybe") << CommitRefusal::UnknownOption << asTyped
                                     << used;
        // LeadingNumber would read 446 from this text and drop the rest. The working copy refuses
        // it as a whole, so that a decimal comma does not silently change the frequency.
        QTest::newRow("decimal comma") << 2 << 1 << T("446,5") << CommitRefusal::NotAFrequency << asTyped
                                       << used;
        // The channel is checked for a Frequency 1 before the value can take effect: 446 is a good
        // frequency, and still the reason given is the empty channel.
        QTest::newRow("empty channel, column 2") << 3 << 2 << T("446") << CommitRefusal::EmptyChannel
                                                 << asTyped << empty;
        QTest::newRow("empty channel, a tone") << 3 << 3 << T("88.5") << CommitRefusal::EmptyChannel
                                               << asTyped << empty;
    }
    void workingCopyCommit()
    {
        QFETCH(int, channel);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(CommitRefusal, refusal);
        QFETCH(FrequencyOutcome, outcome);
        QFETCH(QStringList, row);
        MemoryImage image = DefaultImage();
        const ChannelTexts used{QStringLiteral("446.00625"), QStringLiteral("446.0125"), QStringLiteral("88.5"),
                                QStringLiteral("D023N"), QStringLiteral("Off"), QStringLiteral("On"),
                                QStringLiteral("On")};
        EncodeChannelRecord(used, image.Row(2));
        ChannelWorkingCopy copy(0);
        copy.ShowImage(image);
        // A full copy is taken before the commit, so that the report can be held against the
        // actual state: changed must be true exactly when the two copies differ.
        const ChannelWorkingCopy before = copy;

        const CommitReport report = copy.Commit(channel, column, text);
        QCOMPARE(report.refusal, refusal);
        QCOMPARE(report.Taken(), refusal == CommitRefusal::None);
        // The outcome has a meaning only for a frequency that was taken. The other rows carry
        // AsTyped merely to fill the column.
        if (report.Taken() && ColumnKindOf(column) == ColumnKind::Frequency)
            QCOMPARE(report.frequency, outcome);
        QCOMPARE(QStringList(copy.Row(channel).begin(), copy.Row(channel).end()), row);
        QCOMPARE(report.changed, !(copy == before));
        if (!report.Taken()) {
            QVERIFY(copy == before);
            // Every refusal gives a reason in each language, naming the text.
            for (int language = 0; language < LanguageCount(); ++language) {
                const TestLanguage inLanguage(language);
                const QString reason = CommitRefusalText(refusal, channel, column, text);
                QVERIFY(!reason.isEmpty());
                // The reason for an empty channel is about the channel and not about the value, so
                // it need not quote the typed text.
                if (refusal != CommitRefusal::EmptyChannel)
                    QVERIFY2(reason.contains(text), qPrintable(reason));
            }
        }
    }

    // Delete on a cell: what is left in it, and whether anything changed.
    void clearCell_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<bool>("changed");
        const QStringList used = S({"446.00625", "446.01250", "88.5", "D023N", "On", "On", "Off"});
        auto with = [&](int column, const char* text) {
            QStringList row = used;
            row[column - 1] = QString::fromUtf8(text);
            return row;
        };
        // Channel 2 holds `used`, channel 3 is empty.
        QTest::newRow("Frequency 1 deletes the channel") << 2 << 1 << QStringList(7, QString()) << true;
        QTest::newRow("Frequency 2 becomes unused") << 2 << 2 << with(2, "0.00000") << true;
        QTest::newRow("a tone goes off") << 2 << 4 << with(4, "Off") << true;
        QTest::newRow("option A to its default") << 2 << 5 << with(5, "Off") << true;
        QTest::newRow("option C to its default") << 2 << 7 << with(7, "On") << true;
        QTest::newRow("option B to its default") << 2 << 6 << with(6, "Off") << true;
        QTest::newRow("a cell of an empty channel") << 3 << 3 << QStringList(7, QString()) << false;
    }
    void clearCell()
    {
        QFETCH(int, channel);
        QFETCH(int, column);
        QFETCH(QStringList, row);
        QFETCH(bool, changed);
        MemoryImage image = DefaultImage();
        EncodeChannelRecord({QStringLiteral("446.00625"), QStringLiteral("446.0125"), QStringLiteral("88.5"),
                             QStringLiteral("D023N"), QStringLiteral("On"), QStringLiteral("On"), QStringLiteral("Off")},
                            image.Row(2));
        ChannelWorkingCopy copy(0);
        copy.ShowImage(image);
        const CommitReport report = copy.ClearCell(channel, column);
        QVERIFY(report.Taken());
        QCOMPARE(report.changed, changed);
        QCOMPARE(QStringList(copy.Row(channel).begin(), copy.Row(channel).end()), row);
    }

    // What the status line says of a frequency the rules moved.
    void frequencyMoveText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");  // empty: nothing to say
        QTest::newRow("below the band") << 0 << T("9") << T("9 is below the band: set to the band edge 400.00000");
        QTest::newRow("above the band, German")
            << 1 << T("480") << T("480 liegt über dem Band: auf den Bandrand 470.00000 gesetzt");
        QTest::newRow("onto the raster, Chinese")
            << 2 << T("446.008") << T("446.008 已移至 446.00625（下方最近的信道步进）");
        QTest::newRow("as typed") << 0 << T("446.1") << QString();
        QTest::newRow("emptied") << 0 << T("0") << QString();
    }
    void frequencyMoveText()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        const TestLanguage inLanguage(language);
        const NormalisedFrequency taken = NormaliseFrequency(typed, k400to470);
        // The predicate and the text have to agree, so a caller may use either one to decide
        // whether there is something to show.
        QCOMPARE(IsFrequencyMove(taken.outcome), !text.isEmpty());
        QCOMPARE(FrequencyMoveText(typed, taken.outcome, taken.text), text);
    }

    // A band chosen after the channels were made: the cells outside it are
    // known, an unused Frequency 2 lies nowhere.
    void cellsOutsideTheBand()
    {
        MemoryImage image = DefaultImage();
        // The records are encoded directly and not committed, so no band limit applies to them.
        // This is how 470.5 and 146.5 get into one channel, which a commit in either band would
        // have moved.
        EncodeChannelRecord({QStringLiteral("462.5625"), QString(), QStringLiteral("Off"), QStringLiteral("Off"),
                             QStringLiteral("Off"), QStringLiteral("Off"), QStringLiteral("On")},
                            image.Row(3));
        EncodeChannelRecord({QStringLiteral("146.5"), QStringLiteral("470.5"), QStringLiteral("Off"),
                             QStringLiteral("Off"), QStringLiteral("Off"), QStringLiteral("Off"),
                             QStringLiteral("On")},
                            image.Row(5));
        ChannelWorkingCopy copy(0);
        copy.ShowImage(image);
        // The band changes and the frequencies stay. In 136-174 channel 3 is outside with
        // Frequency 1 and channel 5 only with Frequency 2; one such cell is enough to list a
        // channel. A tone column is never outside.
        QVERIFY(copy.SetBandSelector(1));  // 136-174
        QCOMPARE(copy.BandText(), T("136-174"));
        QVERIFY(copy.IsOutsideBand(3, 1));
        QVERIFY(!copy.IsOutsideBand(3, 2));  // 0.00000
        QVERIFY(!copy.IsOutsideBand(5, 1));
        QVERIFY(copy.IsOutsideBand(5, 2));
        QVERIFY(!copy.IsOutsideBand(5, 3));
        QCOMPARE(copy.ChannelsOutsideBand(), QList<int>({3, 5}));
        const TestLanguage german(1);
        QCOMPARE(ChannelsOutsideBandText(copy.ChannelsOutsideBand(), copy.BandText()),
                 T("2 Kanäle außerhalb des Bandes 136-174 MHz, in der Tabelle markiert: 3, 5"));
        QCOMPARE(OutsideBandText(copy.Text(3, 1), copy.BandText()),
                 T("462.56250 MHz liegt außerhalb des Bandes 136-174 MHz"));
        QCOMPARE(ChannelsOutsideBandText({}, copy.BandText()), QString());
    }

    void workingCopyStoresWhatTheTableStores()
    {
        // The same bytes as the table of texts gives, selectors included.
        MemoryImage image = DefaultImage();
        image[BandSelectorOffset] = 9;  // beyond the list: entry 0
        image[FirstSelectorOffset] = 2;
        ChannelWorkingCopy copy(1);
        copy.ShowImage(image);
        QCOMPARE(copy.BandSelector(), 0);
        QCOMPARE(copy.FirstSelector(), 2);
        // The return value tells whether the selector changed, so choosing the same band a second
        // time gives false. The same holds for a repeated commit and a repeated ClearChannel
        // below.
        QVERIFY(copy.SetBandSelector(1));
        QVERIFY(!copy.SetBandSelector(1));
        QCOMPARE(copy.Limits(), (BandLimits{13600000, 17400000}));
        QVERIFY(copy.Commit(5, 1, QStringLiteral("145.5125")).changed);
        QVERIFY(!copy.Commit(5, 1, QStringLiteral("145.5125")).changed);
        QVERIFY(copy.Commit(5, 7, QStringLiteral("Off")).changed);  // English text, German table
        QCOMPARE(copy.Text(5, 7), QStringLiteral("Aus"));
        copy.StoreInImage(image);
        // The new channel has both tones off, stored as FF FF each. The option byte was 0xFF and
        // all three options are Off, which clears bits 0, 2 and 4 and leaves 0xEA. The remaining
        // bits and bytes 13-15 keep their ones.
        QCOMPARE(Hex(image.Row(5), 16), QByteArray("50 12 55 14 50 12 55 14 ff ff ff ff ea ff ff ff"));
        QCOMPARE(int(image[BandSelectorOffset]), 1);

        QVERIFY(copy.ClearChannel(5));
        QVERIFY(!copy.ClearChannel(5));
        QVERIFY(copy.IsEmpty(5));
        // Channels run from 1 to 16. Beyond either end a read gives an empty text, and a commit is
        // refused as for an empty channel, so a bad number needs no check by the caller.
        QCOMPARE(copy.Text(17, 1), QString());
        QCOMPARE(copy.Commit(0, 1, QStringLiteral("446")).refusal, CommitRefusal::EmptyChannel);
    }

    void columnKinds()
    {
        const ColumnKind expected[7]{ColumnKind::Frequency, ColumnKind::Frequency, ColumnKind::Tone,
                                     ColumnKind::Tone, ColumnKind::Option, ColumnKind::Option,
                                     ColumnKind::Option};
        for (int column = 1; column <= 7; ++column)
            QCOMPARE(ColumnKindOf(column), expected[column - 1]);
    }
    // The check before a write, on channel 2 of an image whose band selector
    // is band; each problem as "column kind shown".
    void writeProblems_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("problems");
        // The records are bytes and not texts, because several of the problems cannot be produced
        // by typing. Each row changes a part of this one or the band around it.
        const QByteArray good = "25 06 60 44 25 06 60 44 85 08 ff ff ea ff ff ff";  // 446.00625, 88.5
        QTest::newRow("as typing makes it") << 0 << good << QStringList();
        QTest::newRow("band changed under it") << 1 << good
                                               << S({"1 OutsideBand 446.00625", "2 OutsideBand 446.00625"});
        QTest::newRow("band beyond the list is the first") << 9 << good << QStringList();
        QTest::newRow("unused Frequency 2")
            << 1 << QByteArray("00 00 45 14 00 00 00 00 ff ff ff ff ea ff ff ff") << QStringList();
        // Byte 3 is 0x00 and not 0xFF, so the channel counts as used, yet its frequency is zero.
        // With FF in that place the same zero would simply belong to an empty channel.
        QTest::newRow("used with a zero Frequency 1")
            << 0 << QByteArray("00 00 00 00 25 06 60 44 ff ff ff ff ea ff ff ff") << S({"1 NoFirstFrequency 0.00000"});
        // Only the second frequency holds a value here. The row after it shows the limit of this
        // rule: a zero Frequency 2 in an empty channel is no problem.
        QTest::newRow("Frequency 2 without Frequency 1")
            << 0 << QByteArray("ff ff ff ff 25 06 60 44 ff ff ff ff ff ff ff ff")
            << S({"2 SecondWithoutFirst 446.00625"});
        QTest::newRow("empty, a zero Frequency 2")
            << 0 << QByteArray("ff ff ff ff 00 00 00 00 ff ff ff ff ff ff ff ff") << QStringList();
        QTest::newRow("empty") << 0 << QByteArray("ff").repeated(16) << QStringList();
        // Such a frequency is shown as its raw bytes, since the decoded number would hide the bad
        // digit: 2A reads as 30.
        QTest::newRow("a digit above 9")
            << 0 << QByteArray("2a 06 60 44 25 06 60 44 ff ff ff ff ea ff ff ff") << S({"1 NotDecimal 2A 06 60 44"});
        // The count is 44600100, which leaves a remainder of 100 both for 500 and for 625, so it
        // lies on neither raster.
        QTest::newRow("off the channel steps")
            << 0 << QByteArray("25 06 60 44 00 01 60 44 ff ff ff ff ea ff ff ff") << S({"2 OffRaster 446.00100"});
        // 86 08 reads as 88.6 Hz. In 99 89 the high byte is 0x80 plus 9, which makes D999N. Both
        // can be decoded, but neither is in the tone list, and each is reported for its own
        // column.
        QTest::newRow("tones outside the list")
            << 0 << QByteArray("25 06 60 44 25 06 60 44 86 08 99 89 ea ff ff ff")
            << S({"3 UnknownTone 88.6", "4 UnknownTone D999N"});
    }
    void writeProblems()
    {
        QFETCH(int, band);
        QFETCH(QByteArray, record);
        QFETCH(QStringList, problems);
        MemoryImage image = DefaultImage();
        image[BandSelectorOffset] = std::uint8_t(band);
        const QByteArray bytes = QByteArray::fromHex(record);
        QCOMPARE(bytes.size(), ChannelRecordSize);
        std::copy(bytes.begin(), bytes.end(), image.Row(2));
        // Indexed by the value of the problem's kind, so the names must stand in the order of the
        // enumerators. A kind added in the middle would shift the names that follow it.
        static const char* const kinds[] = {"OutsideBand", "NoFirstFrequency", "SecondWithoutFirst",
                                            "NotDecimal",  "OffRaster",        "UnknownTone"};
        QStringList found;
        for (const WriteProblem& problem : FindWriteProblems(image)) {
            QCOMPARE(problem.channel, 2);
            found.append(QStringLiteral("%1 %2 %3").arg(problem.column).arg(QLatin1String(kinds[int(problem.kind)]),
                                                                          problem.shown));
        }
        QCOMPARE(found, problems);
    }

    // Each problem names its place and value; a long list ends with how many more.
    void writeProblemLines()
    {
        MemoryImage image = DefaultImage();
        image[BandSelectorOffset] = 1;  // 136-174
        const QByteArray bytes = QByteArray::fromHex("25 06 60 44 00 00 00 00 ff ff ff ff ea ff ff ff");
        for (int channel = 1; channel <= ChannelCount; ++channel)
            std::copy(bytes.begin(), bytes.end(), image.Row(channel));
        const QStringList lines = WriteProblemLines(FindWriteProblems(image), image, 12);
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.first(), QStringLiteral("Channel 1, Frequency 1: 446.00625 MHz lies outside the band 136-174 MHz"));
        QCOMPARE(lines.last(), QStringLiteral("… and 4 more"));
        // At exactly the limit no closing line is added, otherwise the size would be 17.
        QCOMPARE(WriteProblemLines(FindWriteProblems(image), image, 16).size(), 16);
    }
};

// Starts the tests with a core application only, so they also run on a machine without a display.
// The include after it is needed because a class with Q_OBJECT defined in a source file has its
// generated code in a .moc file of that name.
QTEST_GUILESS_MAIN(TestChannels)
#include "test_channels.moc"
