/*
 * Provides the action that loads the preset image of the selected channel plan into the image and
 * the table. Triggering it runs LoadPresetImage, which asks for the plan at that moment, reads the
 * file within a step of the model and reports a failure afterwards. The model, the image and the
 * reporter are held by reference and must outlive this object.
 */
#include "channels/preset_commands.h"

#include "channels/channel_table.h"
#include "channels/channel_table_model.h"
#include "image/preset_image.h"
#include "program/reporter.h"
#include "widgets/command_icon.h"

#include <QAction>
#include <QIcon>

namespace rp16 {

PresetCommands::PresetCommands(ChannelTableModel& model, MemoryImage& image, QString programDirectory,
                               std::function<QString()> selectedPlan, Reporter& messages, QObject* parent)
    : QObject(parent), model_(model), image_(image), programDirectory_(std::move(programDirectory)),
      selectedPlan_(std::move(selectedPlan)), messages_(messages)
{
    load_ = new QAction(tr("Load P&reset Image"), this);
    load_->setObjectName(QStringLiteral("LoadPresetAction"));
    load_->setToolTip(tr("Load the preset image of the selected channel plan"));
    load_->setIcon(CommandIcon(QStringLiteral("document-import")));
    // Tool buttons show this short text, while menus keep the full one with its access key.
    load_->setIconText(tr("Preset"));
    connect(load_, &QAction::triggered, this, &PresetCommands::LoadPresetImage);
}

QString PresetCommands::MissingCaption()
{
    return tr("Preset missing");
}

QString PresetCommands::UnreadableCaption()
{
    return tr("Preset unreadable");
}

void PresetCommands::LoadPresetImage()
{
    // The preset replaces the table; an edit still open is taken in first,
    // so that undoing the preset gives it back.
    model_.TakePendingEdits();
    const int index = PresetIndexForSelectorText(selectedPlan_());
    // Declared outside the step because the lambda fills it by reference and the switch after
    // Apply reads it.
    PresetResult result;
    // The document's name and modified flag stay as they were.
    model_.Apply(
        tr("Load preset %1").arg(FirstSelectorEntries().value(index)),
        [&] {
            // The image has to be read before the table can show it; with any status but Ok the
            // table is not refreshed and the lambda returns false to Apply.
            result = ReadPresetFile(PresetFilePath(programDirectory_, index), image_);
            if (result.status == PresetStatus::Ok)
                model_.ShowImage(image_);
            return result.status == PresetStatus::Ok;
        },
        StepKind::KeepsModifiedFlag);
    // Messages are shown only once Apply has returned, not from inside the step. Both failures
    // take their wording from the result and differ here only in the caption.
    switch (result.status) {
    case PresetStatus::Ok:
        return;
    case PresetStatus::Missing:
        messages_.Show(Message{PresetFileMessage(result), MissingCaption(), MessageKind::Warning});
        return;
    case PresetStatus::CannotOpen:
        messages_.Show(Message{PresetFileMessage(result), UnreadableCaption(), MessageKind::Warning});
        return;
    }
}

}  // namespace rp16
