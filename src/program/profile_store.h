// The one way into the settings file: a sections-and-keys INI file read and
// written through QSettings on the safe file layer (files/settings_file.h),
// so that a FIFO or a full disk costs nothing. Every call opens, reads or
// writes and closes the file, so another instance's writes are seen at once.
#pragma once

#include <QString>

namespace rp16 {

class ProfileStore {
public:
    virtual ~ProfileStore() = default;

    // The full path of the settings file.
    void SetFileName(const QString& path) { fileName_ = path; }
    const QString& FileName() const { return fileName_; }

    // The value of key in section, at most MaxValueLength characters; the
    // empty text when the file, the section or the key is missing, or key is
    // empty.
    QString Read(const QString& section, const QString& key) const;

    // Stores value under key in section, creating what is needed. Writes
    // nothing and returns false when key or value is empty.
    bool Write(const QString& section, const QString& key, const QString& value) const;

    static constexpr int MaxValueLength = 255;

private:
    QString fileName_;
};

}  // namespace rp16
