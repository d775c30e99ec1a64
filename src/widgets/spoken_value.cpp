#include "widgets/spoken_value.h"

#include <QComboBox>

namespace rp16 {

namespace {

constexpr const char* SpokenProperty = "rp16SpokenValue";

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
}

void SpeakValuesIn(QWidget& root)
{
    for (QComboBox* list : root.findChildren<QComboBox*>())
        SpeakValueOf(*list);
}

}  // namespace rp16
