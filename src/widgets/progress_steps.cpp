#include "widgets/progress_steps.h"

#include <QAccessible>
#include <QProgressBar>

namespace rp16 {

namespace {

constexpr const char* StepProperty = "rp16ProgressStep";
constexpr const char* ToldProperty = "rp16ProgressTold";

#if QT_CONFIG(accessibility)

void PassOn(QAccessibleEvent* event);

// The handler installed before this filter, if any.
QAccessible::UpdateHandler previousHandler = nullptr;

// The step of its range that bar has reached, counted from its minimum.
int StepReached(const QProgressBar& bar)
{
    const int span = bar.maximum() - bar.minimum();
    if (span <= 0)
        return 0;
    const int percent = int(qint64(bar.value() - bar.minimum()) * 100 / span);
    const int step = bar.property(StepProperty).toInt();
    return percent >= 100 ? 100 / step + 1 : percent / step;
}

// Every event of the program's accessibility passes here first.
void FilterUpdate(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ValueChanged) {
        auto* bar = qobject_cast<QProgressBar*>(event->object());
        if (bar && bar->property(StepProperty).isValid()) {
            const int reached = StepReached(*bar);
            if (bar->property(ToldProperty).isValid() && bar->property(ToldProperty).toInt() == reached)
                return;  // within the step last told
            bar->setProperty(ToldProperty, reached);
        }
    }
    PassOn(event);
}

// On to the handler before, or to the platform's accessibility as if no
// filter were installed: Qt hands an update either to the one handler
// installed or to the platform.
void PassOn(QAccessibleEvent* event)
{
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(FilterUpdate);
}

#endif

}  // namespace

void TellProgressInSteps(QProgressBar& bar, int percentStep)
{
    bar.setProperty(StepProperty, qMax(1, percentStep));
#if QT_CONFIG(accessibility)
    static const bool installed = [] {
        previousHandler = QAccessible::installUpdateHandler(FilterUpdate);
        return true;
    }();
    Q_UNUSED(installed);
#endif
}

}  // namespace rp16
