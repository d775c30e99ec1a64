/*
 * Paints passing messages itself, so that a long one can be shortened in its middle to fit. Each
 * change of message runs StepAside, which hides the permanent panes or, on an empty message,
 * brings them back. The width for the text is then measured from the widgets still visible.
 */
#include "shell/fitted_status_bar.h"

#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>

namespace rp16 {

namespace {

constexpr int kMessageLeft = 6;  // as the toolkit draws its own messages

}  // namespace

FittedStatusBar::FittedStatusBar(QWidget* parent) : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, &FittedStatusBar::StepAside);
}

void FittedStatusBar::KeepInSight(QWidget* pane)
{
    keptWidgets_.append(pane);
}

void FittedStatusBar::StepAside(const QString& message)
{
    if (message.isEmpty()) {
        for (const QPointer<QWidget>& widget : asideWidgets_)
            if (widget)
                widget->show();
        asideWidgets_.clear();
        return;
    }
    // The bar itself has hidden its ordinary widgets by now; what still
    // shows, but for the size grip, are the permanent panes.
    for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only visible panes are noted, so one hidden for another reason is not shown afterwards,
        // and a second message in a row notes none twice.
        if (widget->isVisible() && !qobject_cast<QSizeGrip*>(widget) && !keptWidgets_.contains(widget)) {
            widget->hide();
            asideWidgets_.append(widget);
        }
    }
}

QRect FittedStatusBar::MessageArea() const
{
    // In a bar 400 wide with a pane at x 300, the right edge is the smaller of 388 and 298, so the
    // message gets 298 - 6 = 292. When nothing is left the width is 0, not negative.
    int right = width() - 12;
    for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget->isVisible())
            right = qMin(right, widget->x() - (qobject_cast<QSizeGrip*>(widget) ? 0 : 2));
    return QRect(kMessageLeft, 0, qMax(0, right - kMessageLeft), height());
}

QString FittedStatusBar::FittedMessage() const
{
    return fontMetrics().elidedText(currentMessage(), Qt::ElideMiddle, MessageArea().width());
}

void FittedStatusBar::paintEvent(QPaintEvent* event)
{
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
    painter.setPen(palette().windowText().color());
    painter.drawText(MessageArea(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, FittedMessage());
}

}  // namespace rp16
