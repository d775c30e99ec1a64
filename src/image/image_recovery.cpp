#include "image/image_recovery.h"

#include "files/lock_file.h"
#include "image/image_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rp16 {

namespace {

constexpr char kImageSuffix[] = ".rp16";
constexpr char kOriginSuffix[] = ".origin";
constexpr char kLockSuffix[] = ".lock";
// A file name is never longer than this; more is not ours.
constexpr qint64 kMaxOriginBytes = 16 * 1024;

QString WithoutSuffix(const QString& imagePath)
{
    return imagePath.chopped(qsizetype(sizeof kImageSuffix - 1));
}

// time-pid, with -2, -3 … where that is taken (a copy that ran before with
// the same process id, or a document after an earlier one in this copy).
QString FreeBase(const QString& folder)
{
    const QString stem = folder + QStringLiteral("/%1-%2")
                                      .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                                      .arg(QCoreApplication::applicationPid());
    QString base = stem;
    for (int n = 2; QFileInfo::exists(base + QLatin1String(kImageSuffix))
                    || QFileInfo::exists(base + QLatin1String(kOriginSuffix))
                    || QFileInfo::exists(base + QLatin1String(kLockSuffix));
         ++n)
        base = stem + QStringLiteral("-%1").arg(n);
    return base;
}

// The image and the name of its file; the lock goes with whoever holds it.
void RemoveImageAndOrigin(const QString& base)
{
    QFile::remove(base + QLatin1String(kImageSuffix));
    QFile::remove(base + QLatin1String(kOriginSuffix));
}

}  // namespace

QString RecoveryFolder()
{
    if (qEnvironmentVariableIsSet("RP16_RECOVERY_DIR"))
        return qEnvironmentVariable("RP16_RECOVERY_DIR");
#ifdef Q_OS_WIN
    // %LOCALAPPDATA%, beside the backups and logs: copies of unsaved work
    // belong to this machine and do not roam.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString home = !state.isEmpty() && QDir::isAbsolutePath(state)
        ? state
        : QDir::homePath() + QStringLiteral("/.local/state");
#endif
    return QDir::cleanPath(home + QStringLiteral("/rp16/recovery"));
}

ImageRecovery::ImageRecovery(QString folder) : folder_(std::move(folder)) {}

ImageRecovery::~ImageRecovery() = default;

FileResult ImageRecovery::Keep(const MemoryImage& image, const QString& origin)
{
    if (!Enabled())
        return {};
    if (base_.isEmpty()) {
        if (!QDir().mkpath(folder_)) {
            FileResult failed;
            failed.status = FileStatus::CannotWrite;
            failed.path = folder_;
            failed.reason = QString::fromLocal8Bit(std::strerror(errno));
            return failed;
        }
        base_ = FreeBase(folder_);
        // Held while this copy runs: the lock tells the next start that
        // this image is not left behind.
        lock_ = std::make_unique<LockFile>(base_ + QLatin1String(kLockSuffix));
        lock_->TryLock(0);
    }
    const FileResult origins = WriteWholeFile(base_ + QLatin1String(kOriginSuffix), origin.toUtf8());
    if (!origins.Ok())
        return origins;
    return WriteImageFile(base_ + QLatin1String(kImageSuffix), image).file;
}

void ImageRecovery::Drop()
{
    if (base_.isEmpty())
        return;
    RemoveImageAndOrigin(base_);
    lock_.reset();  // removes the lock file
    base_.clear();
}

QList<LeftRecovery> FindLeftRecoveries(const QString& folder)
{
    QList<LeftRecovery> left;
    if (folder.isEmpty())
        return left;
    const QFileInfoList images =
        QDir(folder).entryInfoList({QStringLiteral("*") + QLatin1String(kImageSuffix)}, QDir::Files);
    for (const QFileInfo& image : images) {
        const QString base = WithoutSuffix(image.filePath());
        if (LockStateOf(base + QLatin1String(kLockSuffix)) == LockState::Held)
            continue;  // its copy still runs
        QByteArray origin;
        ReadWholeFile(base + QLatin1String(kOriginSuffix), kMaxOriginBytes, origin);
        left.append({image.filePath(), QString::fromUtf8(origin), image.lastModified()});
    }
    std::sort(left.begin(), left.end(), [](const LeftRecovery& a, const LeftRecovery& b) { return a.saved > b.saved; });
    return left;
}

bool ReadLeftRecovery(const LeftRecovery& left, MemoryImage& image)
{
    return ReadImageFile(left.imagePath, image).Ok();
}

void RemoveLeftRecovery(const LeftRecovery& left)
{
    const QString base = WithoutSuffix(left.imagePath);
    RemoveImageAndOrigin(base);
    RemoveLeftLock(base + QLatin1String(kLockSuffix));
}

}  // namespace rp16
