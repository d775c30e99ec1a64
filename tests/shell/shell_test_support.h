// Small helpers for the shell tests: a reporter that records and answers, a
// view that counts, and a way to act on the next modal dialog.
#pragma once

#include "image/memory_image.h"
#include "image/image_view.h"
#include "program/reporter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace rp16::test {

class RecordingReporter : public Reporter {
public:
    void ShowMessage(const QString& text) override { messages.append(text); }
    SaveChoice AskToSave(const QString& documentName) override
    {
        asked.append(documentName);
        return answer;
    }
    QStringList messages;
    QStringList asked;
    SaveChoice answer = SaveChoice::Cancel;
};

// Counts refills and marks the image when it stores, as the grid stores the
// selectors.
class FakeView : public ImageView {
public:
    explicit FakeView(MemoryImage& image) : image_(image) {}
    void ShowImageInGrid() override { ++shown; }
    void StoreGridInImage() override
    {
        ++stored;
        image_[FirstSelectorOffset] = storeMarker;
    }
    void Edit() { Q_EMIT Edited(); }
    int shown = 0;
    int stored = 0;
    std::uint8_t storeMarker = 0x02;

private:
    MemoryImage& image_;
};

// Calls action with the next modal widget as soon as it is up.
inline void OnNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

// Opens the menu and clicks the action in it, as a person does.
inline void ClickMenuAction(QMenu* menu, QAction* action)
{
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QRect geometry = menu->actionGeometry(action);
    QVERIFY(geometry.isValid());
    QTest::mouseClick(menu, Qt::LeftButton, {}, geometry.center());
}

inline bool WriteBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of n bytes counting 0, 1, 2, ...
inline QByteArray CountingBytes(int n, int start = 0)
{
    QByteArray data(n, 0);
    for (int i = 0; i < n; ++i)
        data[i] = static_cast<char>((i + start) & 0xFF);
    return data;
}

}  // namespace rp16::test
