#include "widgets/resource_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace rp16 {

namespace {

// Hands every question to an icon of the drawn sizes, each size read into
// it when a drawing first needs it: QIcon::addFile would open every file at
// once to learn its format.
class ResourceIconEngine final : public QIconEngine {
public:
    ResourceIconEngine(QString pathPattern, QList<int> sizes)
        : pathPattern_(std::move(pathPattern)), sizes_(std::move(sizes))
    {
    }

    QIconEngine* clone() const override { return new ResourceIconEngine(*this); }
    QString key() const override { return QStringLiteral("rp16-resource"); }
    bool isNull() override { return sizes_.isEmpty(); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        With(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return With(size).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return With(size * scale).pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return With(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : sizes_)
            sizes.append(QSize(side, side));
        return sizes;
    }

private:
    // The icon, with the drawn size that best serves wanted read into it:
    // the smallest that covers it, else the largest.
    const QIcon& With(const QSize& wanted)
    {
        if (sizes_.isEmpty())
            return icon_;
        const int needed = std::max(wanted.width(), wanted.height());
        qsizetype i = 0;
        while (i + 1 < sizes_.size() && sizes_[i] < needed)
            ++i;
        if (!read_.contains(sizes_[i])) {
            read_.append(sizes_[i]);
            icon_.addPixmap(QPixmap(pathPattern_.arg(sizes_[i]), "PNG"));
        }
        return icon_;
    }

    QString pathPattern_;
    QList<int> sizes_;
    QIcon icon_;
    QList<int> read_;  // the sizes in icon_
};

}  // namespace

QIcon ResourceIcon(const QString& pathPattern, const QList<int>& sizes)
{
    return QIcon(new ResourceIconEngine(pathPattern, sizes));
}

}  // namespace rp16
