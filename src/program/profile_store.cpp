#include "program/profile_store.h"

#include "files/settings_file.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace rp16 {

namespace {

QString SettingsKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

}  // namespace

QString ProfileStore::Read(const QString& section, const QString& key) const
{
    if (key.isEmpty() || fileName_.isEmpty())
        return QString();
    QVariant value;
    ReadSettingsFile(fileName_, [&](const QSettings& settings) { value = settings.value(SettingsKey(section, key)); });
    // An unquoted value with commas, as a person may type it, comes back as
    // a list; it is still the one text that the line holds. QSettings writes
    // such a list back as it found it, but an item it must escape (a NUL,
    // say) makes the list read back as a list of variants.
    const bool isList = value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
    const QString text = isList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
    return text.left(MaxValueLength);
}

bool ProfileStore::Write(const QString& section, const QString& key, const QString& value) const
{
    if (key.isEmpty() || value.isEmpty() || fileName_.isEmpty())
        return false;
    return UpdateSettingsFile(fileName_, [&](QSettings& settings) {
               settings.setValue(SettingsKey(section, key), value);
           }).Ok();
}

}  // namespace rp16
