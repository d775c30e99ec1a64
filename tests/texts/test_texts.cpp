// The translation files: every text of every language but the first is
// translated, and a translation keeps the places (%1, %2 ...) its text fills.
#include "test_language.h"

#include "texts/languages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace rp16;

namespace {

// One message of a .ts file, filled piece by piece as ReadTsFile meets its elements. The context
// is copied in from the enclosing context's name, which the file gives once for all its messages.
struct TsMessage {
    QString context;
    QString source;
    QStringList translations;  // one, or one per plural form
    // Set when the translation element carries no type attribute; a type such as "unfinished"
    // leaves it false, whatever text stands in the element.
    bool finished = false;
    bool numerus = false;
};

// Returns the messages in file order. A file that cannot be opened or is not well-formed XML gives
// an empty list, never the part read so far, so a caller needs only isEmpty() to notice both.
QList<TsMessage> ReadTsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        // An XML error also makes atEnd() true, so a broken file ends the loop and is sorted out
        // after it.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starting from a fresh value keeps the last message's source and translations out of
            // this one. The numerus attribute has to be taken here, since it decides below how the
            // translation element is read.
            message = TsMessage{context, {}, {}, false,
                                xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes")};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            if (message.numerus) {
                // A plural message holds one child element per form, and readElementText() on the
                // parent would raise an error at the first child. The loop stops at the end of the
                // translation element.
                while (xml.readNextStartElement())
                    message.translations.append(xml.readElementText());
            } else {
                message.translations = {xml.readElementText()};
            }
            // The message is stored at its translation, so this relies on the source standing
            // before it.
            messages.append(message);
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return xml.hasError() ? QList<TsMessage>{} : messages;
}

// The places a text fills, sorted: "%2 ... %1" and "%1 %2" fill the same.
QStringList Places(const QString& text)
{
    // Matches "%1" and "%L1" as different places, and leaves "%n" out. Repeats are kept: "%1 %1"
    // gives two entries and does not equal a translation with a single "%1".
    static const QRegularExpression place(QStringLiteral("%L?\\d+"));
    QStringList places;
    for (const QRegularExpressionMatch& m : place.globalMatch(text))
        places.append(m.captured());
    places.sort();
    return places;
}

QStringList TranslationFiles()
{
    // With no matching file the list is empty and translationFiles() gets no rows;
    // everyListedLanguageHasItsFiles() is the test that fails then.
    const QDir dir(qEnvironmentVariable("RP16_SOURCE_DIR") + QStringLiteral("/translations"));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*_*.ts")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

QString LanguageOfFile(const QString& path)
{
    const QString name = QFileInfo(path).completeBaseName();
    // Only the part after the last underscore counts, so "a_b_de.ts" gives "de".
    return name.mid(name.lastIndexOf(u'_') + 1);
}

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void translationFiles_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : TranslationFiles())
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
    // The files are those of the listed languages, and every text has its
    // translation with the same places, except in the language the texts
    // are written in.
    void translationFiles()
    {
        QFETCH(QString, path);
        const QString language = LanguageOfFile(path);
        QVERIFY2(LanguageIndexOfCode(language) >= 0, qPrintable(language + QStringLiteral(" is no listed language")));
        const QList<TsMessage> messages = ReadTsFile(path);
        QVERIFY2(!messages.isEmpty(), "no texts read");
        // Language 0 is the one the texts are written in: its file must be readable and hold
        // messages, but may leave them untranslated.
        if (LanguageIndexOfCode(language) == 0)
            return;
        for (const TsMessage& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(m.finished && !m.translations.isEmpty(), qPrintable(QStringLiteral("untranslated: ") + where));
            for (const QString& translation : m.translations) {
                QVERIFY2(!translation.isEmpty(), qPrintable(QStringLiteral("untranslated: ") + where));
                // Each plural form is compared by itself, so no form may drop a numbered place
                // that the source has.
                QVERIFY2(Places(translation) == Places(m.source),
                         qPrintable(QStringLiteral("places differ: ") + where + QStringLiteral(" -> ") + translation));
            }
        }
    }

    void everyListedLanguageHasItsFiles()
    {
        const QStringList files = TranslationFiles();
        QVERIFY(!files.isEmpty());
        QSet<QString> areas;
        for (const QString& path : files) {
            const QString name = QFileInfo(path).completeBaseName();
            areas.insert(name.left(name.lastIndexOf(u'_')));
        }
        // Every area found for some language is asked of every listed one, language 0 included:
        // areas x and y with codes en and de need four files. An area that has no file in any
        // language cannot be noticed here.
        for (const QString& code : LanguageCodes())
            for (const QString& area : areas)
                QVERIFY2(files.contains(QFileInfo(files.first()).dir().filePath(area + u'_' + code + QStringLiteral(".ts"))),
                         qPrintable(area + u'_' + code + QStringLiteral(".ts is missing")));
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "test_texts.moc"
