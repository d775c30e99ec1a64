#include "shell/message_box_reporter.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace rp16 {

namespace {

void PrintToStderr(const QString& text)
{
    std::fprintf(stderr, "rp16: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

QString Caption()
{
    return QStringLiteral("rp16");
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

bool MessageBoxReporter::ScreenAvailable()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void MessageBoxReporter::ShowMessage(const QString& text)
{
    PrintToStderr(text);
    if (!interactive_)
        return;
    QMessageBox box(QMessageBox::Warning, Caption(), text, QMessageBox::Ok, parent_);
    box.exec();
}

SaveChoice MessageBoxReporter::AskToSave(const QString& documentName)
{
    if (!interactive_)
        return SaveChoice::Cancel;
    QMessageBox box(QMessageBox::Question, Caption(),
                    QApplication::translate("rp16::MessageBoxReporter",
                                            "Save the changes to %1?")
                        .arg(documentName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setObjectName(QStringLiteral("AskToSaveBox"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}

}  // namespace rp16
