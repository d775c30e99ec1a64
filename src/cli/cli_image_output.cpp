/*
 * Sends a command's result to a named file or, for "-", as raw bytes to standard output, and turns
 * failures into messages with an exit status. CheckImageTarget and RefuseStandardStream judge an
 * argument before work starts; WriteImageArgument does the writing and passes "-" on to
 * WriteStandardOutput.
 */
#include "cli/cli_image_output.h"

#include "cli/cli_image_input.h"
#include "image/image_file.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace rp16::cli {

int CheckImageTarget(const CliCommand& command, const QString& argument, CliContext& context)
{
    // Only "-" combined with a terminal is refused; a redirected or piped standard output passes.
    if (!IsStandardStream(argument) || isatty(fileno(stdout)) != 1)
        return ExitOk;
    return UsageError(command,
                      QCoreApplication::translate("cli",
                                                  "standard output is a terminal, and the image is 1024 bytes of "
                                                  "binary: send it into a file or a pipe (\"> radio.rp16\", "
                                                  "\"| rp16-cli show -\")"),
                      context);
}

int WriteStandardOutput(const CliCommand& command, const QByteArray& data, CliContext& context)
{
    // The bytes go through stdout directly and bypass this stream, so text still buffered in it
    // would otherwise come out after them.
    context.out.flush();
#ifdef Q_OS_WIN
    // Bytes as they are, no line ends turned into CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // Cleared so that the message cannot quote an error left over from an earlier call; if it is
    // still 0 after a failure, the reason stays empty.
    errno = 0;
    // fwrite may only fill a buffer, so an error such as a full disk can first show up in fflush.
    // Both have to succeed.
    const bool written = std::fwrite(data.constData(), 1, std::size_t(data.size()), stdout) == std::size_t(data.size())
                         && std::fflush(stdout) == 0;
    if (written)
        return ExitOk;
    const QString reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
    return Failure(command,
                   QCoreApplication::translate("cli", "standard output cannot be written: %1").arg(reason), context);
}

int WriteImageArgument(const CliCommand& command, const QString& argument, const MemoryImage& image,
                       CliContext& context)
{
    if (IsStandardStream(argument)) {
        QByteArray bytes(ImageSize, '\0');
        for (int i = 0; i < ImageSize; ++i)
            bytes[i] = static_cast<char>(image[i]);
        return WriteStandardOutput(command, bytes, context);
    }
    const ImageFileResult written = WriteImageFile(argument, image);
    if (!written.Ok())
        return Failure(command, ImageFileMessage(written), context);
    // Only a file that was written successfully is noted; the branch for standard output has
    // returned before this.
    context.written.append(argument);
    return ExitOk;
}

int RefuseStandardStream(const CliCommand& command, const QString& argument, const QString& what,
                         CliContext& context)
{
    if (!IsStandardStream(argument))
        return ExitOk;
    return UsageError(command,
                      QCoreApplication::translate("cli", "%1 cannot be \"-\" here: it names a file or folder "
                                                         "of its own, not standard input or output")
                          .arg(what),
                      context);
}

}  // namespace rp16::cli
