// The function options, DTMF code and digit code against the image layout:
// where each value lives, which entry a stored value shows, what is left
// alone, and the list texts in the three languages.
#include "test_language.h"

#include "settings_test_classes.h"

#include "code_field_bytes.h"

#include "image/memory_image.h"
#include "settings/digit_code.h"
#include "settings/dtmf_code.h"
#include "settings/function_settings.h"
#include "settings/setting_texts.h"

#include <QLocale>
#include <QTest>

using namespace rp16;
using namespace rp16::test;

namespace {

// A pattern with no two neighbouring bytes alike, so a write into the wrong
// byte or bit shows.
MemoryImage Patterned(std::uint8_t seed)
{
    MemoryImage image;
    // 37 is odd, so any 256 consecutive bytes take 256 different values, and the XOR with the seed
    // keeps them different. With seed 0 the image starts 0x0B, 0x30; with seed 0xFF it starts
    // 0xF4, 0xCF, every bit the other way round.
    for (int i = 0; i < ImageSize; ++i)
        image[i] = static_cast<std::uint8_t>(seed ^ (i * 37 + 11));
    return image;
}

}  // namespace

void TestSettingsCodec::newDocumentEntries_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("entry");
    // Pairs of option id and the entry a new document shows. newDocumentOpensAndClosesUnchanged
    // expects the same pairs from the dialog, so a changed default has to be changed in both
    // lists.
    const QList<QPair<int, int>> rows{{1081, 5}, {1082, 4}, {1083, 2}, {1080, 2}, {1087, 1}, {1086, 1}, {1098, 1},
                                      {1095, 2}, {1097, 3}, {1089, 3}, {1091, 7}, {1093, 7}, {1084, 0}, {1085, 0},
                                      {1088, 0}, {1090, 0}, {1094, 0}, {1096, 0}, {1099, 0}, {1100, 0}};
    for (const auto& [id, entry] : rows)
        QTest::addRow("%d", id) << id << entry;
}

void TestSettingsCodec::newDocumentEntries()
{
    QFETCH(int, id);
    QFETCH(int, entry);
    const OptionLayout* option = FindOption(id);
    // A failing QVERIFY returns from the slot, so an unknown id ends the row here before the null
    // pointer is dereferenced below.
    QVERIFY(option);
    const MemoryImage image = DefaultImage();
    QCOMPARE(ReadOptionEntry(image, *option), entry);

    // Storing the entry just read must give back the very same bytes. This holds only while the
    // default image uses the stored values that WriteOptionEntry itself produces.
    MemoryImage stored = image;
    WriteOptionEntry(stored, *option, entry);
    QVERIFY(stored == image);
}

void TestSettingsCodec::storedValueOfEntry_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("fromZeros");  // the byte after the write into 0x00
    QTest::addColumn<int>("fromOnes");   // ... and into 0xFF

    // Entry order and stored value can run opposite ways: entry 0 of 1088 sets bit 0 and entry 1
    // clears it, while for 1098 further down entry 0 is the cleared bit.
    QTest::newRow("1088 entry 0") << 1088 << 0 << 960 << 0x01 << 0xFF;
    QTest::newRow("1088 entry 1") << 1088 << 1 << 960 << 0x00 << 0xFE;
    QTest::newRow("1096 entry 0") << 1096 << 0 << 960 << 0x02 << 0xFF;
    QTest::newRow("1096 entry 1") << 1096 << 1 << 960 << 0x00 << 0xFD;
    QTest::newRow("1099 entry 0") << 1099 << 0 << 960 << 0x04 << 0xFF;
    QTest::newRow("1099 entry 1") << 1099 << 1 << 960 << 0x00 << 0xFB;
    QTest::newRow("1098 entry 0") << 1098 << 0 << 960 << 0x00 << 0xF7;
    QTest::newRow("1098 entry 1") << 1098 << 1 << 960 << 0x08 << 0xFF;
    // Option 1095 owns bits 4 and 5 and skips the value 0b10: entries 0, 1 and 2 store 0, 1 and 3.
    // Entry 1 written into 0xFF gives (0xFF & 0xCF) | 0x10 = 0xDF.
    QTest::newRow("1095 entry 0") << 1095 << 0 << 960 << 0x00 << 0xCF;
    QTest::newRow("1095 entry 1") << 1095 << 1 << 960 << 0x10 << 0xDF;
    QTest::newRow("1095 entry 2") << 1095 << 2 << 960 << 0x30 << 0xFF;
    QTest::newRow("1097 entry 0") << 1097 << 0 << 960 << 0x00 << 0x3F;
    QTest::newRow("1097 entry 2") << 1097 << 2 << 960 << 0x80 << 0xBF;
    // An option that owns its whole byte leaves nothing of the old value, so both columns are
    // equal in such rows.
    QTest::newRow("1081 entry 7") << 1081 << 7 << 961 << 0x07 << 0x07;
    // Options 1082, 1080 and 1089 store the entry plus one: entry 8 of 1082 becomes 0x09, and
    // entry 89 of 1089 becomes 90.
    QTest::newRow("1082 entry 0") << 1082 << 0 << 962 << 0x01 << 0x01;
    QTest::newRow("1082 entry 8") << 1082 << 8 << 962 << 0x09 << 0x09;
    QTest::newRow("1083 entry 20") << 1083 << 20 << 963 << 20 << 20;
    QTest::newRow("1080 entry 0") << 1080 << 0 << 964 << 0x01 << 0x01;
    QTest::newRow("1080 entry 5") << 1080 << 5 << 964 << 0x06 << 0x06;
    QTest::newRow("1087 entry 2") << 1087 << 2 << 965 << 0x02 << 0xFE;
    QTest::newRow("1090 entry 1") << 1090 << 1 << 965 << 0x04 << 0xF7;
    QTest::newRow("1090 entry 3") << 1090 << 3 << 965 << 0x0C << 0xFF;
    QTest::newRow("1086 entry 0") << 1086 << 0 << 965 << 0x10 << 0xFF;
    QTest::newRow("1086 entry 1") << 1086 << 1 << 965 << 0x00 << 0xEF;
    QTest::newRow("1094 entry 1") << 1094 << 1 << 965 << 0x00 << 0xDF;
    QTest::newRow("1084 entry 0") << 1084 << 0 << 965 << 0x40 << 0xFF;
    QTest::newRow("1084 entry 1") << 1084 << 1 << 965 << 0x00 << 0xBF;
    QTest::newRow("1100 entry 0") << 1100 << 0 << 965 << 0x80 << 0xFF;
    QTest::newRow("1100 entry 1") << 1100 << 1 << 965 << 0x00 << 0x7F;
    QTest::newRow("1085 entry 16") << 1085 << 16 << 966 << 0x10 << 0x10;
    QTest::newRow("1089 entry 0") << 1089 << 0 << 969 << 0x01 << 0x01;
    QTest::newRow("1089 entry 89") << 1089 << 89 << 969 << 90 << 90;
    // A list with nothing selected is stored like entry 0, as 0x01, and so reads back as entry 0
    // afterwards.
    QTest::newRow("1089 no entry") << 1089 << NoEntry << 969 << 0x01 << 0x01;
    QTest::newRow("1091 entry 0") << 1091 << 0 << 970 << 0x00 << 0x00;
    QTest::newRow("1091 entry 255") << 1091 << 255 << 970 << 0xFF << 0xFF;
    QTest::newRow("1093 entry 7") << 1093 << 7 << 971 << 0x07 << 0x07;
}

void TestSettingsCodec::storedValueOfEntry()
{
    QFETCH(int, id);
    QFETCH(int, entry);
    QFETCH(int, offset);
    QFETCH(int, fromZeros);
    QFETCH(int, fromOnes);
    const OptionLayout* option = FindOption(id);
    QVERIFY(option);

    // Two backgrounds are needed because one can hide a missing write. Entry 1 of 1088 expects
    // 0x00 from zeros, which the fill alone already gives; only the pass from 0xFF, expecting
    // 0xFE, shows that the bit was cleared.
    for (const auto& [base, expected] : {std::pair{0x00, fromZeros}, std::pair{0xFF, fromOnes}}) {
        MemoryImage image;
        image.bytes.fill(static_cast<std::uint8_t>(base));
        WriteOptionEntry(image, *option, entry);
        QCOMPARE(int(image[offset]), expected);
        // The max turns NoEntry into 0, the entry its stored byte stands for; other rows are
        // compared as they are.
        QCOMPARE(ReadOptionEntry(image, *option), std::max(entry, 0));
    }
}

void TestSettingsCodec::writeTouchesOnlyItsOwnBits_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("entryCount");
    // Columns are id, byte offset, the bits the option owns, and its number of entries. The masks
    // at offset 960 do not overlap and together make 0xFF, and so do those at 965. 1095 and 1087
    // have two bits but three entries, so one bit pattern belongs to no entry.
    const int rows[][4] = {
        {1088, 960, 0x01, 2},   {1096, 960, 0x02, 2},  {1099, 960, 0x04, 2},  {1098, 960, 0x08, 2},
        {1095, 960, 0x30, 3},   {1097, 960, 0xC0, 4},  {1081, 961, 0xFF, 10}, {1082, 962, 0xFF, 9},
        {1083, 963, 0xFF, 21},  {1080, 964, 0xFF, 6},  {1087, 965, 0x03, 3},  {1090, 965, 0x0C, 4},
        {1086, 965, 0x10, 2},   {1094, 965, 0x20, 2},  {1084, 965, 0x40, 2},  {1100, 965, 0x80, 2},
        {1085, 966, 0xFF, 17},  {1089, 969, 0xFF, 90}, {1091, 970, 0xFF, 256}, {1093, 971, 0xFF, 256},
    };
    for (const auto& r : rows)
        QTest::addRow("%d", r[0]) << r[0] << r[1] << r[2] << r[3];
}

void TestSettingsCodec::writeTouchesOnlyItsOwnBits()
{
    QFETCH(int, id);
    QFETCH(int, offset);
    QFETCH(int, mask);
    QFETCH(int, entryCount);
    const OptionLayout* option = FindOption(id);
    QVERIFY(option);
    QCOMPARE(option->entryCount, entryCount);

    // Seeds 0x00 and 0xFF give complementary images, so each neighbouring bit is tried both as 0
    // and as 1, and a write that sets or clears it shows in one of the two.
    for (std::uint8_t seed : {std::uint8_t(0x00), std::uint8_t(0xFF), std::uint8_t(0x5A)}) {
        const MemoryImage original = Patterned(seed);
        for (int entry = 0; entry < entryCount; ++entry) {
            // Each entry starts from a fresh copy, so a stray change is reported for the entry
            // that caused it.
            MemoryImage image = original;
            WriteOptionEntry(image, *option, entry);
            QCOMPARE(ReadOptionEntry(image, *option), entry);
            for (int i = 0; i < ImageSize; ++i) {
                // Only the bits outside the option are compared. For mask 0x30 the byte at offset
                // is checked under 0xCF; for mask 0xFF nothing of that byte is left to compare,
                // and the read above has to vouch for it.
                const int outside = i == offset ? ~mask & 0xFF : 0xFF;
                if ((image[i] & outside) != (original[i] & outside))
                    QFAIL(qPrintable(QStringLiteral("entry %1 changed byte %2").arg(entry).arg(i)));
            }
        }
    }
}

void TestSettingsCodec::dtmfCharacters()
{
    // The position in this string is the code: 'A' is 10, '*' is 14 and '#' is 15.
    const QString set = QStringLiteral("0123456789ABCD*#");
    for (int code = 0; code < 16; ++code) {
        QCOMPARE(int(DtmfCharToCode(set.at(code))), code);
        QCOMPARE(DtmfCodeToChar(std::uint8_t(code)), std::optional<QChar>(set.at(code)));
    }
    // Lower-case a to d count as unknown here. The dialog's key handling is what turns them into
    // capitals.
    for (QChar c : QStringLiteral("abcdEFZ x%+ \u00E4"))
        QCOMPARE(int(DtmfCharToCode(c)), 0xFF);
    // 16 is the first value past the codes. 0x30 would be '0' in ASCII, but the field holds 0 to
    // 15, not character codes.
    for (int byte : {16, 0x30, 0x80, 0xFE, 0xFF})
        QVERIFY(!DtmfCodeToChar(std::uint8_t(byte)));
}

void TestSettingsCodec::dtmfCodeField_data()
{
    QTest::addColumn<QByteArray>("bytes");    // in the image before
    QTest::addColumn<QString>("shown");       // the code read from them
    QTest::addColumn<QString>("stored");      // the text then stored
    QTest::addColumn<QByteArray>("after");    // the bytes it stores

    QTest::newRow("1 2 3, A and # added") << Code({1, 2, 3}) << QStringLiteral("123") << QStringLiteral("123A#")
                                          << Code({1, 2, 3, 10, 15});
    // Reading stops at the first 0xFF, so storing the shown text again loses the 5 behind it.
    QTest::newRow("4 FF 5: the 5 is dropped") << Code({4, 0xFF, 5}) << QStringLiteral("4") << QStringLiteral("4")
                                              << Code({4});
    // A character without a code keeps its place as 0xFF. The 2 is stored behind it, but a later
    // read stops there and gives only "1".
    QTest::newRow("pasted 1 x 2") << Code({}) << QString() << QStringLiteral("1x2") << Code({1, 0xFF, 2});
    QTest::newRow("byte above 15 ends the code") << Code({1, 16, 2}) << QStringLiteral("1") << QStringLiteral("1")
                                                 << Code({1});
    QTest::newRow("all sixteen codes") << Code({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
                                       << QStringLiteral("0123456789ABCD*#") << QStringLiteral("0123456789ABCD*#")
                                       << Code({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    QTest::newRow("lower-case letters") << Code({}) << QString() << QStringLiteral("a1") << Code({0xFF, 1});
    // The text has seventeen characters; the final 9 finds no room and is not stored.
    QTest::newRow("at most sixteen") << Code({}) << QString() << QStringLiteral("0123456789#*DCBA9")
                                     << Code({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 14, 13, 12, 11, 10});
}

void TestSettingsCodec::dtmfCodeField()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(QByteArray, after);

    MemoryImage image = Patterned(0x33);
    SetField(image, DtmfCodeOffset, bytes);
    QCOMPARE(ReadDtmfCode(image), shown);

    const MemoryImage before = image;
    WriteDtmfCode(image, stored);
    QCOMPARE(Field(image, DtmfCodeOffset), after);
    // Putting the old bytes back undoes the one change that is allowed, so any difference left
    // must lie outside the field.
    SetField(image, DtmfCodeOffset, bytes);
    QVERIFY(image == before);  // nothing outside row 61 was written
}

void TestSettingsCodec::digitCodeField_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("empty") << Code({}) << QString() << QString() << Code({});
    // This field holds character codes, so '1' is 0x31, where the DTMF field would hold 1.
    QTest::newRow("123, then 4 and 5") << Code({0x31, 0x32, 0x33}) << QStringLiteral("123")
                                       << QStringLiteral("12345") << Code({0x31, 0x32, 0x33, 0x34, 0x35});
    QTest::newRow("31 FF 32") << Code({0x31, 0xFF, 0x32}) << QStringLiteral("1") << QStringLiteral("1")
                              << Code({0x31});
    // Both 0x00 and 0xFF end the code when it is read. Storing the text fills the rest with 0xFF,
    // so the zero byte does not come back.
    QTest::newRow("zero byte ends") << Code({0x31, 0x00, 0x32}) << QStringLiteral("1") << QStringLiteral("1")
                                    << Code({0x31});
    // One byte is one character: 0xE4 reads as U+00E4. A character above 0xFF keeps only its low
    // byte, so U+20AC is stored as 0xAC.
    QTest::newRow("any byte is a character") << Code({0x41, 0xE4}) << QStringLiteral("A\u00E4")
                                             << QStringLiteral("a\u20AC") << Code({0x61, 0xAC});
    // Sixteen digits fill the field completely, with no 0xFF left to mark the end.
    QTest::newRow("at most sixteen") << Code({}) << QString() << QStringLiteral("12345678901234567")
                                     << QByteArray("1234567890123456");
}

void TestSettingsCodec::digitCodeField()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(QByteArray, after);

    MemoryImage image = Patterned(0xC4);
    SetField(image, DigitCodeOffset, bytes);
    QCOMPARE(ReadDigitCode(image), shown);

    const MemoryImage before = image;
    WriteDigitCode(image, stored);
    QCOMPARE(Field(image, DigitCodeOffset), after);
    SetField(image, DigitCodeOffset, bytes);
    QVERIFY(image == before);
}

void TestSettingsCodec::listTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");

    // The number in the text is the stored value, not the entry's position. Entry 0 of 1088 stores
    // 1 and reads "Value 1"; entry 2 of 1095 stores 3 and reads "Value 3".
    QTest::newRow("1088 first") << 1088 << 0 << 0 << QStringLiteral("Value 1");
    QTest::newRow("1098 first") << 1098 << 0 << 0 << QStringLiteral("Value 0");
    QTest::newRow("1095 last") << 1095 << 0 << 2 << QStringLiteral("Value 3");
    QTest::newRow("1088 zh") << 1088 << 2 << 1 << QStringLiteral("值 0");
    QTest::newRow("1083 fixed de") << 1083 << 1 << 0 << QStringLiteral("Wert 0");
    // Entry 0 of 1083 is a fixed text and the numbers start at entry 1: 1 × 30 = 30 s, 20 × 30 =
    // 600 s.
    QTest::newRow("1083 first number") << 1083 << 0 << 1 << QStringLiteral("30 s");
    QTest::newRow("1083 last zh") << 1083 << 2 << 20 << QStringLiteral("600 秒");
    QTest::newRow("1081 last") << 1081 << 0 << 9 << QStringLiteral("9");
    QTest::newRow("1082 first") << 1082 << 1 << 0 << QStringLiteral("1");
    QTest::newRow("1085 last") << 1085 << 0 << 16 << QStringLiteral("16");
    QTest::newRow("1080 first") << 1080 << 1 << 0 << QStringLiteral("0.5");
    QTest::newRow("1080 third") << 1080 << 0 << 2 << QStringLiteral("1.5");
    QTest::newRow("1080 last") << 1080 << 2 << 5 << QStringLiteral("3.0");
    // These rows fit steps of 50 from entry 0 on: (3 + 1) × 50 = 200 and (89 + 1) × 50 = 4500. The
    // 1091 and 1093 rows fit steps of 25: 8 × 25 = 200 and 256 × 25 = 6400.
    QTest::newRow("1089 default") << 1089 << 0 << 3 << QStringLiteral("200");
    QTest::newRow("1089 last") << 1089 << 0 << 89 << QStringLiteral("4500");
    QTest::newRow("1091 default") << 1091 << 0 << 7 << QStringLiteral("200");
    QTest::newRow("1093 last") << 1093 << 2 << 255 << QStringLiteral("6400");
    QTest::newRow("language 7 is English") << 1083 << 7 << 0 << QStringLiteral("Value 0");
    QTest::newRow("no entry") << 1089 << 0 << NoEntry << QString();
}

void TestSettingsCodec::listTexts()
{
    QFETCH(int, id);
    QFETCH(int, languageIndex);
    QFETCH(int, entry);
    QFETCH(QString, text);
    const TestLanguage language(languageIndex);
    QCOMPARE(OptionEntryText(id, entry), text);

    // Every language has one text per entry, all of them distinct.
    const OptionLayout* option = FindOption(id);
    QVERIFY(option);
    const QStringList list = OptionEntryTexts(id);
    QCOMPARE(list.size(), option->entryCount);
    // A set drops duplicates, so two entries with equal text would make it smaller than
    // entryCount.
    QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), option->entryCount);
}

void TestSettingsCodec::listTextsIgnoreTheLocale()
{
    // A default-constructed QLocale takes the current default, so this is the value to put back.
    const QLocale saved;
    // German number formatting writes 0,5. The expected texts keep the point, so a list formatted
    // through the default locale would fail.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TestLanguage german(1);
    const QStringList list = OptionEntryTexts(1080);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the German locale to the tests that follow.
    QLocale::setDefault(saved);
    QCOMPARE(list, QStringList({QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("1.5"),
                                QStringLiteral("2.0"), QStringLiteral("2.5"), QStringLiteral("3.0")}));
}
