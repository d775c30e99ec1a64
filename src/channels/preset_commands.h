// Loading the preset image of the chosen channel plan: the shipped file
// replaces the whole image as one undo step that leaves the unsaved mark as
// it was; a missing or unreadable file is reported and changes nothing.
#pragma once

#include "image/memory_image.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;

namespace rp16 {

class ChannelTableModel;
class Reporter;

class PresetCommands : public QObject {
    Q_OBJECT

public:
    // selectedPlan: the text of the channel plan selector, which names the
    // preset; the files are looked for from programDirectory; messages: where
    // a failure is said.
    PresetCommands(ChannelTableModel& model, MemoryImage& image, QString programDirectory,
                   std::function<QString()> selectedPlan, Reporter& messages, QObject* parent);

    QAction* LoadPresetAction() const { return load_; }

    static QString MissingCaption();
    static QString UnreadableCaption();

public Q_SLOTS:
    void LoadPresetImage();

private:
    ChannelTableModel& model_;
    MemoryImage& image_;
    const QString programDirectory_;
    std::function<QString()> selectedPlan_;
    Reporter& messages_;
    QAction* load_ = nullptr;
};

}  // namespace rp16
