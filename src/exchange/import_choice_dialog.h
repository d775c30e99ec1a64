// Import Channels, when the file leaves out channels that are in use: keep
// them as they are, or clear them so that the file replaces the whole table.
#pragma once

#include "exchange/channel_csv.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QRadioButton;

namespace rp16 {

class ImportChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // fileName as shown; leftOut: the channels in use that the file does not name.
    ImportChoiceDialog(const QString& fileName, const QList<int>& leftOut, QWidget* parent = nullptr);

    // What the person chose (Keep until they choose Clear).
    ChannelsNotInFile Choice() const;

    QLabel* Heading() const { return heading_; }
    QRadioButton* KeepButton() const { return keep_; }
    QRadioButton* ClearButton() const { return clear_; }
    QPushButton* ImportButton() const { return import_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QLabel* heading_ = nullptr;
    QRadioButton* keep_ = nullptr;
    QRadioButton* clear_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// "1, 5, 16" in the order given.
QString ChannelListText(const QList<int>& channels);

}  // namespace rp16
