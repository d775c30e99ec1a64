/*
 * Reports a broken property and ends the process, and deals a raw byte buffer out as the values a
 * target asks for. Fail finds the running input in three file-level variables, filled beforehand
 * by SetCurrentInput; if they were never set, it prints and aborts without saving. FuzzInput moves
 * one position forward with each take, so the order of calls decides which bytes become which
 * value.
 */
#include "fuzz_target.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace rp16::fuzz {

namespace {

// Borrowed, not copied: the buffer must stay alive for as long as Fail may be called.
const std::uint8_t* currentData = nullptr;
std::size_t currentSize = 0;
const char* currentTarget = nullptr;

// The input that broke a property, beside the test's working folder, to be
// looked at and added to the corpus with its mend.
void SaveCurrentInput()
{
    if (!currentTarget)
        return;
    const QString path = QStringLiteral("finding-%1.bin").arg(QString::fromLatin1(currentTarget));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(reinterpret_cast<const char*>(currentData), qint64(currentSize));
        std::fprintf(stderr, "the input is saved as %s\n", qPrintable(path));
    }
}

}  // namespace

void Fail(const char* file, int line, const char* condition, const QString& detail)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n  %s\n", file, line, condition,
                 detail.toUtf8().left(2000).constData());
    SaveCurrentInput();
    std::abort();
}

void SetCurrentInput(const std::uint8_t* data, std::size_t size, const char* targetName)
{
    currentData = data;
    currentSize = size;
    currentTarget = targetName;
}

std::uint8_t FuzzInput::Byte()
{
    return Empty() ? 0 : data_[position_++];
}

int FuzzInput::Below(int count)
{
    if (count <= 1)
        return 0;
    int value = Byte();
    // Two bytes, high one first: for count 300, the bytes 1 and 2 give 258.
    if (count > 256)
        value = value << 8 | Byte();
    return value % count;
}

QByteArray FuzzInput::Bytes(std::size_t count)
{
    count = std::min(count, Left());
    QByteArray bytes(reinterpret_cast<const char*>(data_ + position_), qsizetype(count));
    position_ += count;
    return bytes;
}

QString FuzzInput::Line()
{
    std::size_t end = position_;
    while (end < size_ && data_[end] != '\n')
        ++end;
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data_ + position_),
                                           qsizetype(end - position_));
    // At the end of the input there is no '\n' to step over.
    position_ = end < size_ ? end + 1 : end;
    return line;
}

QByteArray FuzzInput::Rest()
{
    return Bytes(Left());
}

}  // namespace rp16::fuzz
