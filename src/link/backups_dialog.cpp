/*
 * Shows the backups of one folder as rows of a list and leaves the path of the picked file in
 * chosen_. The constructor builds the widgets, FillList adds a row per backup, and FitWidth then
 * sizes the window from the finished columns. The dialog closes with a choice by two ways:
 * accept() takes the list's current row, and ChooseOtherFile takes a path from the file dialog.
 * Both set chosen_ before they call QDialog::accept.
 */
#include "link/backups_dialog.h"

#include "backup/backup_list.h"
#include "image/image_document.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace rp16 {

namespace {

// The header labels follow this order. FileColumn must stay last: the loops that fit and add up
// the other columns stop just before it.
enum Column { TimeColumn, PortColumn, KindColumn, FileColumn };

// How wide the file name's column may make the window.
constexpr int kFileColumnRoom = 320;

// A backup without a known kind gets an empty cell.
QString KindText(const std::optional<BackupKind>& kind)
{
    if (!kind)
        return QString();
    return *kind == BackupKind::Read ? BackupsDialog::tr("Read from the radio")
                                     : BackupsDialog::tr("Before a write");
}

}  // namespace

BackupsDialog::BackupsDialog(const QString& folder, QWidget* parent) : QDialog(parent), folder_(folder)
{
    setObjectName(QStringLiteral("BackupsDialog"));
    setWindowTitle(tr("Backups"));

    auto* label = new QLabel(tr("Backups in %1, the newest first:").arg(QDir::toNativeSeparators(folder_)), this);
    label->setWordWrap(true);
    // Plain text, so that a folder name with markup characters in it is shown as it is spelt.
    label->setTextFormat(Qt::PlainText);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("BackupList"));
    list_->setAccessibleName(tr("Backups"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    // A long file name loses its middle, so that the "-2" of a second
    // backup of the same second stays in view.
    list_->setTextElideMode(Qt::ElideMiddle);
    // Room for the dots and the tail of a shortened name. As the header's minimum it holds for the
    // other columns too.
    const int leastFileRoom = list_->fontMetrics().horizontalAdvance(QStringLiteral("...-2.rp16"));
    list_->header()->setMinimumSectionSize(leastFileRoom);
    list_->header()->setDefaultSectionSize(leastFileRoom);
    list_->setHeaderLabels({tr("Kept"), tr("Port"), tr("What"), tr("File")});
    list_->header()->setStretchLastSection(true);
    // Activating a row, as by Enter or a double click, does the same as Open.
    connect(list_, &QTreeWidget::itemActivated, this, [this] { accept(); });

    auto* buttons = new QDialogButtonBox(this);
    openButton_ = buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    openButton_->setObjectName(QStringLiteral("OpenButton"));
    openButton_->setDefault(true);
    otherButton_ = buttons->addButton(tr("Other &File..."), QDialogButtonBox::ActionRole);
    otherButton_->setObjectName(QStringLiteral("OtherFileButton"));
    QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(openButton_, &QPushButton::clicked, this, &BackupsDialog::accept);
    connect(otherButton_, &QPushButton::clicked, this, &BackupsDialog::ChooseOtherFile);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);

    // Comes last because it uses list_ and openButton_.
    FillList();
}

void BackupsDialog::FillList()
{
    const QList<BackupEntry> backups = ListBackups(folder_);
    for (const BackupEntry& backup : backups) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(TimeColumn, backup.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        item->setText(PortColumn, backup.port);
        item->setText(KindColumn, KindText(backup.kind));
        item->setText(FileColumn, QFileInfo(backup.path).fileName());
        // The row shows only the file name, so it carries the full path here for accept() to read
        // back.
        item->setData(TimeColumn, Qt::UserRole, backup.path);
        item->setToolTip(FileColumn, QDir::toNativeSeparators(backup.path));
    }
    // Done after the rows are in, since the widths depend on their texts and FitWidth adds them
    // up.
    for (int column = TimeColumn; column < FileColumn; ++column)
        list_->resizeColumnToContents(column);
    list_->header()->resizeSection(FileColumn, list_->header()->minimumSectionSize());  // the rest, once shown
    // Selecting the first row gives accept() something to open without a click; with no backups,
    // Open is disabled instead.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    openButton_->setEnabled(list_->topLevelItemCount() > 0);
    list_->setFocus();
    FitWidth();
}

void BackupsDialog::FitWidth()
{
    // Wide enough for when, port and kind in full; the file name, which
    // only repeats them for a backup, takes what room is left (its full
    // path is its tooltip).
    int width = 0;
    for (int column = TimeColumn; column < FileColumn; ++column)
        width += list_->header()->sectionSize(column);
    int fileWidth = 0;
    for (int row = 0; row < list_->topLevelItemCount(); ++row)
        fileWidth = std::max(fileWidth, list_->fontMetrics().horizontalAdvance(list_->topLevelItem(row)->text(FileColumn)));
    // A longest name 200 pixels wide asks for 216; one of 400 would ask for 416 and is held to
    // 320.
    fileWidth = std::min(fileWidth + 16, kFileColumnRoom);
    const QScreen* shown = screen();
    const int widest = shown ? shown->availableGeometry().width() - 40 : 1200;
    // The scroll bar's width is counted even when the list is too short to need one.
    const int frame = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width() + 40;
    // std::clamp needs an upper bound no smaller than the lower one. On a screen 500 pixels wide,
    // widest is 460, and std::max lifts it to 560.
    resize(std::clamp(width + fileWidth + frame, 560, std::max(560, widest)), 420);
}

void BackupsDialog::accept()
{
    const QTreeWidgetItem* item = list_->currentItem();
    // Without a current row the dialog stays open and chosen_ is left alone.
    if (!item)
        return;
    chosen_ = item->data(TimeColumn, Qt::UserRole).toString();
    QDialog::accept();
}

void BackupsDialog::ChooseOtherFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a Backup"), folder_,
                                                      tr("Radio images (*.%1)").arg(QLatin1String(ImageFileExtension)));
    if (path.isEmpty())
        return;
    chosen_ = path;
    // The base class is called directly, because this class's accept() would replace chosen_ with
    // the list's current row.
    QDialog::accept();
}

}  // namespace rp16
