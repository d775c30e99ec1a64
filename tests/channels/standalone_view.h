// A channel view on an image of its own, as tests build one without the
// program around it: the working copy and the model it shows, and a
// reporter that records what it says as "caption | text".
#pragma once

#include "channels/channel_table_model.h"
#include "channels/channel_view.h"
#include "channels/channel_working_copy.h"
#include "image/memory_image.h"
#include "program/reporter.h"

#include <QStringList>

namespace rp16::testing {

class CaptionedMessages : public Reporter {
public:
    void ShowMessage(const QString& text) override { texts.append(text); }
    void Show(const Message& message) override { texts.append(message.caption + QStringLiteral(" | ") + message.text); }
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Cancel; }
    QStringList texts;
};

struct StandaloneView {
    StandaloneView(MemoryImage& image, int languageIndex, const QString& programDirectory)
        : copy(languageIndex), model(copy), view(model, image, programDirectory, messages)
    {
    }

    ChannelWorkingCopy copy;
    ChannelTableModel model;
    CaptionedMessages messages;
    ChannelView view;
};

}  // namespace rp16::testing
