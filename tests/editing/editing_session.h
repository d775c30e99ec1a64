// The desktop program as a person starts it, for the editing tests: the
// main window with its grid, a settings file in a temporary folder, real key
// and mouse events, and a way to act on the next modal dialog.
#pragma once

#include "channels/channel_codec.h"
#include "channels/channel_view.h"
#include "channels/preset_commands.h"
#include "editing/document_history.h"
#include "editing/edit_commands.h"
#include "image/memory_image.h"
#include "channels/channel_grid.h"
#include "../channels/grid_cells.h"
#include "shell/application.h"
#include "shell/main_frame.h"
#include "program/reporter.h"
#include "../shell/shell_test_support.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace rp16::test {

using namespace rp16::testing;

inline QString S(const char* text) { return QString::fromUtf8(text); }

// A used channel: both frequencies, 88.5 and D023N, options Off On On.
inline ChannelTexts UsedChannel(const char* frequency)
{
    return {S(frequency), S(frequency), S("88.5"), S("D023N"), S("Off"), S("On"), S("On")};
}

struct EditingSession {
    // languageIndex 0 en, 1 de, 2 zh. The window opens on a file that holds
    // fill's image, so that the document has a name.
    explicit EditingSession(int languageIndex = 0, const std::function<void(MemoryImage&)>& fill = {})
    {
        settings = dir.filePath(QStringLiteral("rp16.ini"));
        QFile file(settings);
        if (file.open(QIODevice::WriteOnly))
            file.write(QStringLiteral("[Language]\nLanguage=%1\n")
                           .arg(QStringList{S("en"), S("de"), S("zh")}[languageIndex])
                           .toUtf8());
        file.close();
        MemoryImage image = DefaultImage();
        if (fill)
            fill(image);
        imagePath = dir.filePath(QStringLiteral("start.rp16"));
        QFile start(imagePath);
        if (start.open(QIODevice::WriteOnly))
            start.write(reinterpret_cast<const char*>(image.bytes.data()), ImageSize);
        start.close();
        reporter.answer = SaveChoice::Discard;
        app = std::make_unique<Application>(reporter);
        started = app->Start({S("rp16"), S("--settings"), settings, imagePath});
        if (!started)
            return;
        frame = app->Frame();
        view = qobject_cast<ChannelView*>(frame->View());
        frame->activateWindow();
        started = view && QTest::qWaitForWindowActive(frame);
    }

    ~EditingSession()
    {
        if (app)
            app->End();
    }

    // After a dialog: the window takes the keys again.
    bool Activate() const
    {
        frame->activateWindow();
        return QTest::qWaitForWindowActive(frame);
    }

    ChannelGrid* Grid() const { return view->Grid(); }
    DocumentHistory& History() const { return app->Session().History(); }
    EditCommands& Edits() const { return *view->findChild<EditCommands*>(); }
    MemoryImage& Image() const { return app->Image(); }
    bool Modified() const { return app->Document().IsModified(); }

    QRect CellRect(int row, int col) const
    {
        return Grid()->visualRect(Grid()->model()->index(row - 1, col - 1));
    }

    void Click(int row, int col, Qt::KeyboardModifiers modifiers = {}) const
    {
        if (col == 0) {
            QHeaderView* numbers = Grid()->verticalHeader();
            const int y = numbers->sectionViewportPosition(row - 1) + numbers->sectionSize(row - 1) / 2;
            QTest::mouseClick(numbers->viewport(), Qt::LeftButton, modifiers, QPoint(numbers->width() / 2, y));
            return;
        }
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, CellRect(row, col).center());
    }

    // Clicks the cell and types text into its frequency editor, then Enter.
    void TypeFrequency(int row, int col, const QString& text) const
    {
        Click(row, col);
        QTRY_VERIFY(view->FrequencyEditor()->hasFocus());
        QTest::keyClick(view->FrequencyEditor(), Qt::Key_Backspace);
        QTest::keyClicks(view->FrequencyEditor(), text);
        QTest::keyClick(view->FrequencyEditor(), Qt::Key_Return);
        DeliverQueuedKeys();
    }

    // A key as the person presses it, on whatever has the focus.
    static void Press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        DeliverQueuedKeys();
    }

    static void DeliverQueuedKeys()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents();
    }

    QStringList Row(int row) const
    {
        QStringList cells;
        for (int col = 1; col <= 7; ++col)
            cells.append(CellText(Grid(), row, col));
        return cells;
    }

    QList<QStringList> Cells() const
    {
        QList<QStringList> rows;
        for (int row = 1; row <= 16; ++row)
            rows.append(Row(row));
        return rows;
    }

    // The image as a save would write it now.
    MemoryImage Stored() const
    {
        view->StoreGridInImage();
        return Image();
    }

    QTemporaryDir dir;
    QString settings;
    QString imagePath;
    RecordingReporter reporter;
    std::unique_ptr<Application> app;
    MainFrame* frame = nullptr;
    ChannelView* view = nullptr;
    bool started = false;
};

}  // namespace rp16::test
