#include "widgets/spoken_value.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

namespace rp16 {

namespace {

constexpr const char* SpokenProperty = "rp16SpokenValue";

// The focus of a screen reader goes to the entry now chosen, as with the
// lists of other toolkits: readers say the entry they are told has the
// focus, where some of them pass over the change of the list's own value
// and description. The keyboard's focus stays on the list.
void FocusChosenEntry(QComboBox& list, int index)
{
#if QT_CONFIG(accessibility)
    if (index < 0 || !list.hasFocus() || list.view()->isVisible() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(list.view(), QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
#else
    Q_UNUSED(list);
    Q_UNUSED(index);
#endif
}

}  // namespace

void SpeakValueOf(QComboBox& list)
{
    if (list.property(SpokenProperty).toBool())
        return;
    list.setProperty(SpokenProperty, true);
    list.setAccessibleDescription(list.currentText());
    // setAccessibleDescription sends the change event when the text differs.
    QObject::connect(&list, &QComboBox::currentTextChanged, &list,
                     [&list](const QString& text) { list.setAccessibleDescription(text); });
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list,
                     [&list](int index) { FocusChosenEntry(list, index); });
}

void SpeakValuesIn(QWidget& root)
{
    for (QComboBox* list : root.findChildren<QComboBox*>())
        SpeakValueOf(*list);
}

}  // namespace rp16
