/*
 * Puts the program's messages and questions into message boxes and turns the button pressed into a
 * plain answer. Whether a reporter is interactive is settled at construction; if it is not, no box
 * opens and each question is answered with the choice that goes no further. ShowMessage(), Show(),
 * Choose() and Confirm() print their text to stderr in either case, so it is not lost without a
 * screen. File names end up in the texts, so each box is set to plain text before it runs.
 */
#include "shell/message_box_reporter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace rp16 {

namespace {

void PrintToStderr(const QString& text)
{
    // The text is passed as an argument and not as the format, so a percent sign in a file name
    // prints as it is.
    std::fprintf(stderr, "rp16: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

QString Caption()
{
    return QStringLiteral("rp16");
}

QMessageBox::Icon IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Plain: return QMessageBox::NoIcon;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    }
    // Only a value outside the four kinds gets here, and it is shown as a warning.
    return QMessageBox::Warning;
}

// Every text of ours can hold a name, a path or a file's contents, which
// must show as they are: guessed as rich text, "<h1 style='color:red'>" in
// a file name would turn the message into large red text and hide the rest.
void ShowAsPlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
}

// A list (what a write would send wrongly) reads best one item to a row,
// but a message box wraps its text at about 500 pixels. The box may grow to
// its longest line, up to half the screen: within the limit the box keeps
// for itself, so the icon and the margins still fit.
void FitLongestLine(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!label || !screen)
        return;
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString& line : box.text().split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The label's own room beside its text: margins and the indent the box gives it.
    const QMargins margins = label->contentsMargins();
    widest += margins.left() + margins.right() + 2 * label->margin() + std::max(label->indent(), 0)
              + metrics.averageCharWidth();
    // The 800 pixels cap the half of a wide screen. A needed width of 620 on a 1920 wide screen
    // gives min(620, 800) = 620; on a 1024 wide one the room is 512, so the longest line still
    // wraps.
    const int room = std::min(screen->availableGeometry().width() / 2, 800);
    label->setMinimumWidth(std::min(widest, room));
}

// A button of the box's own, found by its object name in tests.
QPushButton* AddButton(QMessageBox& box, const char* text, QMessageBox::ButtonRole role, const char* name)
{
    // translate() looks the text up at run time; callers wrap the literal in QT_TRANSLATE_NOOP
    // with the same context, which is how the translation tools find it.
    QPushButton* button = box.addButton(QApplication::translate("rp16::MessageBoxReporter", text), role);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The toolkit's own buttons with a key of their own, as every other button
// of ours has (the toolkit's texts have none outside some desktops).
void GiveMnemonic(QMessageBox& box, QMessageBox::StandardButton which, const char* text)
{
    // button() is null for a standard button the box lacks; nothing is changed then.
    if (QAbstractButton* button = box.button(which))
        button->setText(QApplication::translate("rp16::MessageBoxReporter", text));
}

}  // namespace

MessageBoxReporter::MessageBoxReporter(QWidget* parent)
    : MessageBoxReporter(parent, ScreenAvailable())
{
}

MessageBoxReporter::MessageBoxReporter(QWidget* parent, bool interactive)
    : parent_(parent), interactive_(interactive)
{
}

// Widgets need a QApplication, so that is checked before the platform. The offscreen and minimal
// platforms show nothing a person could click, and a box there would wait for an answer without
// end. The one-argument constructor asks this once, so the application must exist before the
// reporter.
bool MessageBoxReporter::ScreenAvailable()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QWidget* MessageBoxReporter::BoxParent() const
{
    // Over the dialog the message comes from, while one is open.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : parent_.data();
}

void MessageBoxReporter::ShowMessage(const QString& text)
{
    Show({text, QString(), MessageKind::Warning});
}

void MessageBoxReporter::Show(const Message& message)
{
    Choose(message, {});
}

// Returns the index of the pressed choice, or -1 for OK, whose button is not in the list, and when
// no box is shown. With two choices, pressing the second gives 1. Show() passes no choices and
// ignores the result.
int MessageBoxReporter::Choose(const Message& message, const QList<MessageChoice>& choices)
{
    PrintToStderr(message.text);
    if (!interactive_)
        return -1;
    QMessageBox box(IconOf(message.kind), message.caption.isEmpty() ? Caption() : message.caption, message.text,
                    QMessageBox::Ok, BoxParent());
    box.setObjectName(QStringLiteral("MessageBox"));
    GiveMnemonic(box, QMessageBox::Ok, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&OK"));
    ShowAsPlainText(box);
    QList<QAbstractButton*> buttons;
    for (const MessageChoice& choice : choices) {
        QPushButton* button = box.addButton(choice.text, QMessageBox::AcceptRole);
        button->setObjectName(choice.name);
        buttons.append(button);
    }
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

// True only when the proceed button is pressed. Cancel is both the default and the escape button,
// so Enter on a fresh box, Esc or closing it give false, as does having no one to ask.
bool MessageBoxReporter::Confirm(const Message& message, const MessageChoice& proceed)
{
    PrintToStderr(message.text);
    if (!interactive_)
        return false;
    QMessageBox box(IconOf(message.kind), message.caption.isEmpty() ? Caption() : message.caption, message.text,
                    QMessageBox::NoButton, BoxParent());
    box.setObjectName(QStringLiteral("ConfirmBox"));
    ShowAsPlainText(box);
    FitLongestLine(box);
    QPushButton* go = box.addButton(proceed.text, QMessageBox::AcceptRole);
    go->setObjectName(proceed.name);
    QPushButton* cancel = AddButton(box, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&Cancel"),
                                    QMessageBox::RejectRole, "CancelButton");
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == go;
}

SaveChoice MessageBoxReporter::AskToSave(const QString& documentName)
{
    // With no one to ask, Cancel stops the command that asked, so unsaved changes are not dropped.
    if (!interactive_)
        return SaveChoice::Cancel;
    QMessageBox box(QMessageBox::Question, Caption(),
                    QApplication::translate("rp16::MessageBoxReporter",
                                            "Save the changes to %1?")
                        .arg(documentName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setObjectName(QStringLiteral("AskToSaveBox"));
    GiveMnemonic(box, QMessageBox::Save, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&Save"));
    GiveMnemonic(box, QMessageBox::Discard, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&Discard"));
    GiveMnemonic(box, QMessageBox::Cancel, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&Cancel"));
    ShowAsPlainText(box);
    box.setDefaultButton(QMessageBox::Save);
    // The default label takes Cancel, and with it Esc or closing the box, which Qt reports as
    // Cancel.
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}

}  // namespace rp16

namespace rp16 {

namespace {

// Words the question for AskToReplace(). A reason other than ChangedOnDisk is taken as a file of
// the wrong size, and the size named is read from the disk when the question is put.
QString ReplaceQuestion(const QString& path, ReplaceReason reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (reason == ReplaceReason::ChangedOnDisk)
        return QApplication::translate("rp16::MessageBoxReporter",
                                       "%1 was changed on disk since rp16 opened or last saved it, "
                                       "perhaps by another copy of rp16. Saving replaces those changes.\n\n"
                                       "Save the image to another file instead?")
            .arg(shown);
    return QApplication::translate("rp16::MessageBoxReporter",
                                   "%1 holds %2 bytes, not the 1024 bytes of a radio image. Saving "
                                   "replaces all of it with the image.\n\n"
                                   "Save the image to another file instead?")
        .arg(shown)
        .arg(QFileInfo(path).size());
}

}  // namespace

// Without a box the question goes to stderr and the answer is Cancel, so no file is replaced
// unasked. In the box Save As is the default and Cancel the escape button, so Replace takes a
// press of its own button.
ReplaceChoice MessageBoxReporter::AskToReplace(const QString& path, ReplaceReason reason)
{
    const QString question = ReplaceQuestion(path, reason);
    if (!interactive_) {
        PrintToStderr(question);
        return ReplaceChoice::Cancel;
    }
    QMessageBox box(QMessageBox::Warning, Caption(), question, QMessageBox::Cancel, parent_);
    box.setObjectName(QStringLiteral("AskToReplaceBox"));
    GiveMnemonic(box, QMessageBox::Cancel, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&Cancel"));
    ShowAsPlainText(box);
    QPushButton* saveAs = AddButton(box, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "Save &As..."),
                                    QMessageBox::AcceptRole, "SaveAsButton");
    QPushButton* replace = AddButton(box, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&Replace"),
                                     QMessageBox::DestructiveRole, "ReplaceButton");
    box.setDefaultButton(saveAs);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // With buttons of our own, exec() returns no meaningful standard button, so the pressed one is
    // told by its pointer.
    if (box.clickedButton() == saveAs)
        return ReplaceChoice::SaveAs;
    if (box.clickedButton() == replace)
        return ReplaceChoice::Replace;
    return ReplaceChoice::Cancel;
}

// Later is the answer for Esc, a closed box and a run without one: the decision stays open, and
// Discard comes only from its own button. Restore is the default for Enter. The question's text is
// the caller's, shown or printed as given.
RestoreChoice MessageBoxReporter::AskToRestore(const QString& question)
{
    if (!interactive_) {
        PrintToStderr(question);
        return RestoreChoice::Later;
    }
    QMessageBox box(QMessageBox::Question, Caption(), question, QMessageBox::NoButton, parent_);
    box.setObjectName(QStringLiteral("AskToRestoreBox"));
    ShowAsPlainText(box);
    QPushButton* restore = AddButton(box, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&Restore"),
                                     QMessageBox::AcceptRole, "RestoreButton");
    QPushButton* discard = AddButton(box, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&Discard"),
                                     QMessageBox::DestructiveRole, "DiscardButton");
    QPushButton* later = AddButton(box, QT_TRANSLATE_NOOP("rp16::MessageBoxReporter", "&Later"),
                                   QMessageBox::RejectRole, "LaterButton");
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore)
        return RestoreChoice::Restore;
    if (box.clickedButton() == discard)
        return RestoreChoice::Discard;
    return RestoreChoice::Later;
}

}  // namespace rp16
