/*
 * Tests a text character by character against a fixed ASCII set, then returns it unchanged or
 * quotes it whole.
 */
#include "texts/shell_word.h"

namespace rp16 {

namespace {

bool IsPlain(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'/' || u == u'.'
        || u == u'_' || u == u'-' || u == u':' || u == u'@' || u == u'%' || u == u'+' || u == u'=' || u == u',';
}

}  // namespace

QString ShellWord(const QString& text)
{
    // An empty text must be quoted, or the shell would see no word at all.
    bool plain = !text.isEmpty();
    for (QChar c : text)
        plain = plain && IsPlain(c);
    if (plain)
        return text;
#ifdef Q_OS_WIN
    return QLatin1Char('"') + text + QLatin1Char('"');
#else
    QString quoted = text;
    // Single quotes allow no escape inside, so each quote closes, escapes and reopens them: it's
    // becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
#endif
}

}  // namespace rp16
