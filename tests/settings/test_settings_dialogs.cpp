// The two settings dialogs as the user meets them: opened on an image, driven
// by real key and mouse events, closed by OK, Cancel, Escape or the close box.
#include "test_language.h"

#include "settings_test_classes.h"

#include "code_field_bytes.h"

#include "editing/document_session.h"
#include "image/memory_image.h"
#include "program/reporter.h"
#include "settings/digit_code_dialog.h"
#include "settings/function_settings_dialog.h"
#include "settings/settings_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTestEventList>
#include <QTimer>

#include <memory>

using namespace rp16;
using namespace rp16::test;

namespace {

// The dialogs show no messages; none is expected.
class QuietReporter : public Reporter {
public:
    // Both answers return at once, without opening a message box that would wait for a click while
    // the tests run unattended.
    void ShowMessage(const QString& text) override { qWarning("message: %s", qPrintable(text)); }
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Cancel; }
};

template <typename Dialog>
bool Open(Dialog& dialog)
{
    // open() returns at once, where exec() would block until the dialog closes, so the test can go
    // on to send events. The wait gives up after a timeout and returns false, which is why callers
    // wrap the call in QVERIFY.
    dialog.open();
    return QTest::qWaitForWindowExposed(&dialog);
}

QComboBox* List(QDialog& dialog, int id)
{
    // The option id is the object name of its list. The result is null if the dialog has no such
    // list.
    return dialog.findChild<QComboBox*>(QString::number(id));
}

QLineEdit* CodeField(QDialog& dialog)
{
    // The code fields of both dialogs carry the object name 1092, so this helper serves either
    // one.
    return dialog.findChild<QLineEdit*>(QStringLiteral("1092"));
}

void ClickButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    // A real click on the button takes the same path as the user's, including the button box
    // signals, which a direct accept() or reject() would skip.
    QPushButton* button = dialog.findChild<QDialogButtonBox*>()->button(which);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Pastes through the field's own context menu, as the user would.
void PasteFromMenu(QLineEdit* field, const QString& text)
{
    // This replaces the clipboard of the whole application, and the text stays there after the
    // test.
    QApplication::clipboard()->setText(text);
    // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    // Qt adds a mnemonic sign and may add the shortcut to the action text, so the match is on a
    // part of it. It relies on Qt's own English texts: with a translated menu nothing would match
    // and nothing would be pasted.
    for (QAction* action : menu->actions())
        if (action->text().contains(QLatin1String("Paste")))
            action->trigger();
}

}  // namespace

void TestSettingsDialogs::newDocumentOpensAndClosesUnchanged()
{
    MemoryImage image = DefaultImage();
    FunctionSettingsDialog dialog(image);
    QVERIFY(Open(dialog));

    const QList<QPair<int, int>> entries{{1081, 5}, {1082, 4}, {1083, 2}, {1080, 2}, {1087, 1}, {1086, 1},
                                         {1098, 1}, {1095, 2}, {1097, 3}, {1089, 3}, {1091, 7}, {1093, 7},
                                         {1084, 0}, {1085, 0}, {1088, 0}, {1090, 0}, {1094, 0}, {1096, 0},
                                         {1099, 0}, {1100, 0}};
    // Together with the lookups below, this shows that the dialog has exactly these lists and no
    // further one.
    QCOMPARE(dialog.findChildren<QComboBox*>().size(), entries.size());
    for (const auto& [id, entry] : entries) {
        QComboBox* list = List(dialog, id);
        QVERIFY2(list, qPrintable(QString::number(id)));
        QCOMPARE(list->currentIndex(), entry);
    }
    // The texts are checked as well as the positions, since the two lists reach the same text from
    // different entries: 3 in 1089 and 7 in 1091.
    QCOMPARE(List(dialog, 1089)->currentText(), QStringLiteral("200"));
    QCOMPARE(List(dialog, 1091)->currentText(), QStringLiteral("200"));
    QVERIFY(CodeField(dialog)->text().isEmpty());

    ClickButton(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // OK writes the lists back, and on a new document that must change no byte. ImageChanged()
    // then has to be false although the dialog was accepted.
    QVERIFY(image == DefaultImage());
    QVERIFY(!dialog.ImageChanged());
}

void TestSettingsDialogs::storedValuesNoEntryMatches_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("entry");   // shown; -1 for none
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");  // the byte after OK

    // 1087 uses the two low bits with entries 0 to 2. The value 3 matches none of them, so entry 0
    // is shown and OK clears both bits.
    QTest::newRow("965 = 0x03") << 965 << 0x03 << 1087 << 0 << QStringLiteral("Value 0") << 0x00;
    // 0xEF has bit 5 set and bit 4 clear, the pattern 1095 does not use. OK stores 0 in those two
    // bits only: 0xEF & 0xCF = 0xCF.
    QTest::newRow("960 bits 4-5 = 0b10") << 960 << 0xEF << 1095 << 0 << QStringLiteral("Value 0") << 0xCF;
    // 1089 is the exception: outside 1 to 90 its list shows no selection instead of entry 0. OK
    // still stores 0x01.
    QTest::newRow("969 = 0") << 969 << 0x00 << 1089 << -1 << QString() << 0x01;
    QTest::newRow("969 = 0xFF") << 969 << 0xFF << 1089 << -1 << QString() << 0x01;
    QTest::newRow("969 = 91") << 969 << 91 << 1089 << -1 << QString() << 0x01;
    // 90 is the last valid value, entry 89, and stays as it is.
    QTest::newRow("969 = 90") << 969 << 90 << 1089 << 89 << QStringLiteral("4500") << 90;
    // 1082 stores 1 to 9, so both 0 and 10 fall outside and come back as 1. The 964 rows test the
    // same two edges for 1080, whose values run from 1 to 6.
    QTest::newRow("962 = 0") << 962 << 0x00 << 1082 << 0 << QStringLiteral("1") << 0x01;
    QTest::newRow("962 = 10") << 962 << 10 << 1082 << 0 << QStringLiteral("1") << 0x01;
    // All 256 values of this byte are valid, so 0xFF is an ordinary entry here and not a mark for
    // an empty value.
    QTest::newRow("970 = 0xFF") << 970 << 0xFF << 1091 << 255 << QStringLiteral("6400") << 0xFF;
    QTest::newRow("961 = 10") << 961 << 10 << 1081 << 0 << QStringLiteral("0") << 0x00;
    QTest::newRow("963 = 21") << 963 << 21 << 1083 << 0 << QStringLiteral("Value 0") << 0x00;
    QTest::newRow("964 = 0") << 964 << 0x00 << 1080 << 0 << QStringLiteral("0.5") << 0x01;
    QTest::newRow("964 = 7") << 964 << 7 << 1080 << 0 << QStringLiteral("0.5") << 0x01;
    QTest::newRow("966 = 17") << 966 << 17 << 1085 << 0 << QStringLiteral("Value 0") << 0x00;
}

void TestSettingsDialogs::storedValuesNoEntryMatches()
{
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(int, id);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(int, stored);

    MemoryImage image = DefaultImage();
    image[offset] = static_cast<std::uint8_t>(byte);
    FunctionSettingsDialog dialog(image);
    QVERIFY(Open(dialog));
    QCOMPARE(List(dialog, id)->currentIndex(), entry);
    QCOMPARE(List(dialog, id)->currentText(), text);

    // Nothing was selected by hand; pressing OK is enough to replace a value that no entry
    // matches.
    ClickButton(dialog, QDialogButtonBox::Ok);
    MemoryImage expected = DefaultImage();
    expected[offset] = static_cast<std::uint8_t>(stored);
    QCOMPARE(int(image[offset]), stored);
    // The rest of the image must still be the default, so the correction may not spread to other
    // options.
    QVERIFY(image == expected);
    // The flag follows the bytes, not the button: it stays false for 969 = 90 and 970 = 0xFF,
    // where OK writes back what was there.
    QCOMPARE(dialog.ImageChanged(), stored != byte);
}

void TestSettingsDialogs::typedCodeIsStored()
{
    MemoryImage image = DefaultImage();
    SetField(image, DtmfCodeOffset, Code({1, 2, 3}));
    FunctionSettingsDialog dialog(image);
    QVERIFY(Open(dialog));
    QLineEdit* field = CodeField(dialog);
    QCOMPARE(field->text(), QStringLiteral("123"));

    // A click near the right edge puts the cursor behind the last character, so the keys below
    // extend "123" instead of going into it.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
    QTest::keyClick(field, 'A', Qt::ShiftModifier);
    QTest::keyClick(field, '#', Qt::ShiftModifier);
    QCOMPARE(field->text(), QStringLiteral("123A#"));

    ClickButton(dialog, QDialogButtonBox::Ok);
    // 'A' is stored as 10 and '#' as 15; the rest of the field is 0xFF.
    QCOMPARE(Field(image, DtmfCodeOffset), Code({1, 2, 3, 10, 15}));
    QVERIFY(dialog.ImageChanged());
}

void TestSettingsDialogs::codeKeyFilter_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");

    // One list is refilled for each row. The table takes a copy, so clear() does not touch the
    // rows already added.
    QTestEventList list;
    list.addKeyClick('#', Qt::ShiftModifier);
    list.addKeyClick('*', Qt::ShiftModifier);
    QTest::newRow("Shift+3 and Shift+8 type # and *") << list << QStringLiteral("#*");

    list.clear();
    // The same key press is given twice, once as the character it types on a US keyboard and once
    // as the 5 key with Shift. Neither may enter anything, not even a plain 5.
    list.addKeyClick('%', Qt::ShiftModifier);
    list.addKeyClick(Qt::Key_5, Qt::ShiftModifier);
    QTest::newRow("Shift+5 does nothing") << list << QString();

    list.clear();
    // The digits left over from the two rows above: 3 and 8 give # and *, and 5 has its own row.
    // The characters in the next loop are what these keys type on a US keyboard.
    for (Qt::Key key : {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_4, Qt::Key_6, Qt::Key_7, Qt::Key_9})
        list.addKeyClick(key, Qt::ShiftModifier);
    for (char c : {'!', '@', '$', '^', '&', '(', ')'})
        list.addKeyClick(c, Qt::ShiftModifier);
    QTest::newRow("other shifted digits do nothing") << list << QString();

    list.clear();
    list.addKeyClicks(QStringLiteral("0123456789"));
    QTest::newRow("digits") << list << QStringLiteral("0123456789");

    list.clear();
    // Keypad digits arrive with KeypadModifier set, so a filter that accepts only keys without
    // modifiers would lose them.
    for (Qt::Key key : {Qt::Key_7, Qt::Key_0, Qt::Key_3})
        list.addKeyClick(key, Qt::KeypadModifier);
    QTest::newRow("keypad digits") << list << QStringLiteral("703");

    list.clear();
    // Lower-case letters are turned into capitals as they are typed. Without that they would be
    // stored as 0xFF, since DtmfCharToCode knows capitals only.
    list.addKeyClicks(QStringLiteral("abcd"));
    for (char c : {'A', 'B', 'C', 'D'})
        list.addKeyClick(c, Qt::ShiftModifier);
    QTest::newRow("A to D in either case") << list << QStringLiteral("ABCDABCD");

    list.clear();
    for (char c = 'e'; c <= 'z'; ++c)
        list.addKeyClick(c);
    for (char c = 'E'; c <= 'Z'; ++c)
        list.addKeyClick(c, Qt::ShiftModifier);
    QTest::newRow("E to Z do nothing") << list << QString();

    list.clear();
    list.addKeyClicks(QStringLiteral(" -+.,/"));
    QTest::newRow("space and punctuation do nothing") << list << QString();

    list.clear();
    // "123" with the cursor moved before the 3; Backspace removes the 2 and Delete the 3, then 4
    // gives "14". If Home worked, Delete would take the 1 instead and the result would be "43".
    list.addKeyClicks(QStringLiteral("123"));
    list.addKeyClick(Qt::Key_Left);
    list.addKeyClick(Qt::Key_Backspace);
    list.addKeyClick(Qt::Key_Home);  // dropped: the cursor stays before the 3
    list.addKeyClick(Qt::Key_Delete);
    list.addKeyClick('4');
    QTest::newRow("arrows, Backspace and Delete edit; Home does not") << list << QStringLiteral("14");

    list.clear();
    // Twenty characters are typed; the last four, 9876, must be refused.
    list.addKeyClicks(QStringLiteral("0123456789ABCD*#9876"));
    QTest::newRow("sixteen characters at most") << list << QStringLiteral("0123456789ABCD*#");
}

void TestSettingsDialogs::codeKeyFilter()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);

    MemoryImage image = DefaultImage();
    FunctionSettingsDialog dialog(image);
    QVERIFY(Open(dialog));
    QLineEdit* field = CodeField(dialog);
    field->setFocus();
    // Focus can arrive only after further events, so the test keeps checking for it before it
    // sends keys.
    QTRY_VERIFY(field->hasFocus());
    keys.simulate(field);
    QCOMPARE(field->text(), text);
}

// The platform hands keys to an input method only where the focused field
// answers this query with true; composed text would pass the key filters by.
void TestSettingsDialogs::codeFieldsTakeNoInputMethodText()
{
    MemoryImage image = DefaultImage();
    auto inputMethodTakesText = [](QLineEdit* field) {
        field->setFocus();
        // Without the focus the query would go to another object and prove nothing. Returning true
        // makes the caller's QVERIFY fail in that case.
        if (!QTest::qWaitFor([field] { return field->hasFocus(); }))
            return true;
        QInputMethodQueryEvent query(Qt::ImEnabled);
        // Sent to the focus object, since that is what the platform asks, and it need not be the
        // line edit if the focus is passed on.
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    FunctionSettingsDialog settings(image);
    QVERIFY(Open(settings));
    QVERIFY(!inputMethodTakesText(CodeField(settings)));
    // The first dialog is closed before the second opens, so that it does not compete for the
    // focus.
    settings.reject();

    DigitCodeDialog digits(image);
    QVERIFY(Open(digits));
    QVERIFY(!inputMethodTakesText(CodeField(digits)));
    digits.reject();
}

void TestSettingsDialogs::keysThatWouldCloseAreDropped()
{
    MemoryImage image = DefaultImage();
    FunctionSettingsDialog dialog(image);
    QVERIFY(Open(dialog));
    QLineEdit* field = CodeField(dialog);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());

    QTest::keyClick(field, '1');
    // In a plain line edit, Return and Enter would go on to the dialog and press its default
    // button, and Escape would reject it. Here the field has to swallow them, along with Home and
    // End.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(field, key);
    // The paste shortcut is dropped too; pasting goes through the context menu, as in
    // pastedCodeIsConvertedOnStore.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(dialog.isVisible());
    QVERIFY(field->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("1"));
    QVERIFY(image == DefaultImage());

    // Tab still leads out of the field, so the keyboard alone can reach OK.
    QTest::keyClick(field, Qt::Key_Tab);
    QTRY_VERIFY(!field->hasFocus());
    // The same key that the field dropped now goes to the widget Tab led to, and there it accepts
    // the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Field(image, DtmfCodeOffset), Code({1}));
}

void TestSettingsDialogs::pastedCodeIsConvertedOnStore()
{
    MemoryImage image = DefaultImage();
    {
        FunctionSettingsDialog dialog(image);
        QVERIFY(Open(dialog));
        // Pasting goes past the key filter, so the x stays visible in the field. Only storing
        // turns it into 0xFF.
        PasteFromMenu(CodeField(dialog), QStringLiteral("1x2"));
        QCOMPARE(CodeField(dialog)->text(), QStringLiteral("1x2"));
        ClickButton(dialog, QDialogButtonBox::Ok);
    }
    QCOMPARE(Field(image, DtmfCodeOffset), Code({1, 0xFF, 2}));

    FunctionSettingsDialog again(image);
    QVERIFY(Open(again));
    // The 2 is still in the image at this point, but reading stops at the 0xFF before it, so the
    // field shows just "1".
    QCOMPARE(CodeField(again)->text(), QStringLiteral("1"));
}

void TestSettingsDialogs::cancelAndEscapeLeaveTheImage()
{
    enum Way { CancelButton, EscapeKey, CloseBox };
    for (Way way : {CancelButton, EscapeKey, CloseBox}) {
        MemoryImage image = DefaultImage();
        SetField(image, DtmfCodeOffset, Code({7}));
        const MemoryImage before = image;
        FunctionSettingsDialog dialog(image);
        QVERIFY(Open(dialog));

        // The list starts at entry 5, the default of 1081, so Down moves it to 6. With the 9 typed
        // into the code field, both kinds of control hold an unsaved edit when the dialog closes.
        QComboBox* list = List(dialog, 1081);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), 6);
        QTest::keyClick(CodeField(dialog), '9');

        switch (way) {
        case CancelButton: ClickButton(dialog, QDialogButtonBox::Cancel); break;
        // Sent to the list, because the code field drops Escape and the dialog would stay open.
        case EscapeKey: QTest::keyClick(list, Qt::Key_Escape); break;
        // QDialog treats a closed window as a rejection, so the result is the same as for Cancel.
        case CloseBox: dialog.close(); break;
        }
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY2(image == before, qPrintable(QString::number(way)));
        QVERIFY(!dialog.ImageChanged());
    }
}

void TestSettingsDialogs::listsFollowTheLanguage()
{
    MemoryImage image = DefaultImage();
    // Language index, then the texts expected for entries 0 and 1 of 1083. Index 7 has no texts of
    // its own and falls back to English.
    const QList<std::tuple<int, QString, QString>> languages{
        {1, QStringLiteral("Wert 0"), QStringLiteral("30 s")},
        {2, QStringLiteral("值 0"), QStringLiteral("30 秒")},
        {7, QStringLiteral("Value 0"), QStringLiteral("30 s")},
    };
    for (const auto& [languageIndex, fixedText, number] : languages) {
        // Byte 961 belongs to option 1081, which stores the entry number itself, so its list must
        // show languageIndex below. A dialog that kept values from an earlier opening would show
        // another entry.
        image[961] = static_cast<std::uint8_t>(languageIndex);  // each opening reads the image anew
        // The language is set before the dialog is built, so that the lists are filled in it.
        const TestLanguage language(languageIndex);
        FunctionSettingsDialog dialog(image);
        QVERIFY(Open(dialog));
        QComboBox* list = List(dialog, 1083);
        // One fixed text and twenty numbers.
        QCOMPARE(list->count(), 21);
        QCOMPARE(list->itemText(0), fixedText);
        QCOMPARE(list->itemText(1), number);
        QCOMPARE(List(dialog, 1093)->count(), 256);
        QCOMPARE(List(dialog, 1081)->currentIndex(), languageIndex < 10 ? languageIndex : 0);
        dialog.reject();
    }
}

void TestSettingsDialogs::digitCodeShowAndStore_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("new document") << Code({}) << QString() << QString() << Code({});
    QTest::newRow("123, then 4 and 5") << Code({0x31, 0x32, 0x33}) << QStringLiteral("123") << QStringLiteral("45")
                                       << Code({0x31, 0x32, 0x33, 0x34, 0x35});
    // Nothing is typed, yet OK changes the image: the 0x32 behind the 0xFF was not shown and is
    // not written back. ImageChanged() is therefore expected to be true.
    QTest::newRow("31 FF 32") << Code({0x31, 0xFF, 0x32}) << QStringLiteral("1") << QString() << Code({0x31});
    // Seventeen digits are typed and the last one is refused. The other sixteen fill the field, so
    // no 0xFF follows them.
    QTest::newRow("seventeenth digit refused") << Code({}) << QString() << QStringLiteral("12345678901234567")
                                               << QByteArray("1234567890123456");
}

void TestSettingsDialogs::digitCodeShowAndStore()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);

    MemoryImage image = DefaultImage();
    SetField(image, DigitCodeOffset, bytes);
    DigitCodeDialog dialog(image);
    QVERIFY(Open(dialog));
    QLineEdit* field = CodeField(dialog);
    QCOMPARE(field->text(), shown);
    // Typing continues behind the text shown, so "123" and "45" are stored as "12345".
    QTest::keyClicks(field, typed);
    ClickButton(dialog, QDialogButtonBox::Ok);

    MemoryImage expected = DefaultImage();
    SetField(expected, DigitCodeOffset, stored);
    QCOMPARE(Field(image, DigitCodeOffset), stored);
    QVERIFY(image == expected);
    // An unchanged code accepted with OK, as in the "new document" row, must not count as a
    // change.
    QCOMPARE(dialog.ImageChanged(), stored != bytes);
}

void TestSettingsDialogs::digitCharFilter_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");

    QTestEventList list;
    list.addKeyClicks(QStringLiteral("1a2Z3"));
    QTest::newRow("letters dropped") << list << QStringLiteral("123");

    list.clear();
    list.addKeyClicks(QStringLiteral(" .,-+*/"));
    list.addKeyClick('#', Qt::ShiftModifier);
    QTest::newRow("space and punctuation dropped") << list << QString();

    list.clear();
    // "123" becomes "13" after Left and Backspace. Home and Delete leave "3", and End and the
    // keypad 9 give "39". Unlike the DTMF field, this one lets Home and End through.
    list.addKeyClicks(QStringLiteral("123"));
    list.addKeyClick(Qt::Key_Left);
    list.addKeyClick(Qt::Key_Backspace);
    list.addKeyClick(Qt::Key_Home);
    list.addKeyClick(Qt::Key_Delete);
    list.addKeyClick(Qt::Key_End);
    list.addKeyClick(Qt::Key_9, Qt::KeypadModifier);
    QTest::newRow("editing keys work") << list << QStringLiteral("39");

    list.clear();
    list.addKeyClicks(QStringLiteral("12"));
    // With "55" on the clipboard, a working Ctrl+A and Ctrl+V would leave "55", and Ctrl+V alone
    // "1255". Only if both are dropped does "12" remain.
    list.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    list.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("shortcuts dropped") << list << QStringLiteral("12");
}

void TestSettingsDialogs::digitCharFilter()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);

    QApplication::clipboard()->setText(QStringLiteral("55"));
    MemoryImage image = DefaultImage();
    DigitCodeDialog dialog(image);
    QVERIFY(Open(dialog));
    QLineEdit* field = CodeField(dialog);
    // No setFocus() here: the dialog itself has to put the focus into the field when it opens.
    QTRY_VERIFY(field->hasFocus());
    keys.simulate(field);
    QCOMPARE(field->text(), text);
    QVERIFY(dialog.isVisible());
}

void TestSettingsDialogs::digitCodeCancelAndPaste()
{
    MemoryImage image = DefaultImage();
    const MemoryImage before = image;
    {
        DigitCodeDialog dialog(image);
        QVERIFY(Open(dialog));
        QTest::keyClicks(CodeField(dialog), QStringLiteral("12"));
        ClickButton(dialog, QDialogButtonBox::Cancel);
        QVERIFY(image == before);
    }
    {
        DigitCodeDialog dialog(image);
        QVERIFY(Open(dialog));
        QTest::keyClicks(CodeField(dialog), QStringLiteral("34"));
        // Escape works from inside this field, whereas the DTMF field drops it.
        QTest::keyClick(CodeField(dialog), Qt::Key_Escape);
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(image == before);
        QVERIFY(!dialog.ImageChanged());
    }
    {
        // Pasted text is not filtered, and Enter is OK.
        DigitCodeDialog dialog(image);
        QVERIFY(Open(dialog));
        QTest::keyClicks(CodeField(dialog), QStringLiteral("5"));
        // The paste goes in behind the typed 5. The letter, which typing would not allow, is
        // stored as its character code 0x61.
        PasteFromMenu(CodeField(dialog), QStringLiteral("a"));
        QTest::keyClick(CodeField(dialog), Qt::Key_Return);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Field(image, DigitCodeOffset), Code({0x35, 0x61}));
        QVERIFY(dialog.ImageChanged());
    }
}

void TestSettingsDialogs::commandsReportChanges()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The state and the reporter are declared before the session that is given them, so they are
    // destroyed after it.
    AppState state;
    QuietReporter messages;
    DocumentSession session(state, messages);
    session.OpenTable();
    session.SetWindow(&window);
    // A reference into the session: the commands work on the same image, so their effect can be
    // read here without asking for it again.
    MemoryImage& image = session.Image();
    image = DefaultImage();
    int changes = 0;
    // Counts the edits the session reports; each expected count below is the running total for the
    // whole test.
    connect(&session, &DocumentSession::Edited, this, [&changes] { ++changes; });
    const SettingsCommands commands = CreateSettingsCommands(session);

    // Runs action while act drives the modal dialog it opens.
    const auto run = [](QAction* action, const std::function<void(QDialog*)>& act) {
        bool acted = false;
        QObject scope;  // cancels the timer should no dialog open
        // Queued before trigger(), because trigger() comes back only when the modal dialog has
        // closed. The timer fires inside the dialog's own event loop. It holds references to act
        // and acted, so it must not outlive this call.
        QTimer::singleShot(0, &scope, [&] {
            QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
            act(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
            acted = true;
        });
        action->trigger();
        // acted stays false if the timer never ran or found no dialog, so a command that opens
        // nothing is noticed here.
        QVERIFY(acted);
    };
    const auto pressDown = [](QDialog* dialog) {
        QComboBox* list = List(*dialog, 1081);
        // Each use starts from the stored entry, 5 in a new document, and moves to 6.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    };

    // OK without a change must not report an edit, or the document would count as modified for no
    // reason.
    run(commands.functionSettings, [](QDialog* dialog) { ClickButton(*dialog, QDialogButtonBox::Ok); });
    QCOMPARE(changes, 0);
    // Here the list is changed but the dialog is cancelled, so neither the count nor the image may
    // move.
    run(commands.functionSettings, [&](QDialog* dialog) {
        pressDown(dialog);
        ClickButton(*dialog, QDialogButtonBox::Cancel);
    });
    QCOMPARE(changes, 0);
    QVERIFY(image == DefaultImage());
    run(commands.functionSettings, [&](QDialog* dialog) {
        pressDown(dialog);
        ClickButton(*dialog, QDialogButtonBox::Ok);
    });
    // One accepted dialog is one edit. Option 1081 stores its entry number as it is, so byte 961
    // goes from 5 to 6.
    QCOMPARE(changes, 1);
    QCOMPARE(int(image[961]), 6);

    run(commands.digitCode, [](QDialog* dialog) {
        QTest::keyClicks(CodeField(*dialog), QStringLiteral("42"));
        ClickButton(*dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(changes, 2);
    QCOMPARE(Field(image, DigitCodeOffset), Code({0x34, 0x32}));
    // The field now opens with "42" in it, and storing the same code again must leave the count at
    // 2.
    run(commands.digitCode, [](QDialog* dialog) { ClickButton(*dialog, QDialogButtonBox::Ok); });
    QCOMPARE(changes, 2);
}
