/*
 * Puts a filter in front of the toolkit's message output that passes on fatal messages alone.
 */
#include "program/toolkit_messages.h"

#include <QtGlobal>

namespace rp16 {

namespace {

QtMessageHandler defaultHandler = nullptr;

void OnlyFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && defaultHandler)
        defaultHandler(type, context, message);
}

}  // namespace

void KeepToolkitMessagesOffTheTerminal()
{
    if (qEnvironmentVariableIsSet(ToolkitMessagesVariable))
        return;
    // The replaced handler is kept because OnlyFatal forwards to it.
    defaultHandler = qInstallMessageHandler(OnlyFatal);
}

}  // namespace rp16
