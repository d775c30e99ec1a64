/*
 * Carries the main window's size, position, maximized state and toolbar place between the window
 * and a WindowPlacement. Values left unset there mean that the window keeps what it has.
 */
#include "shell/frame_placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>

namespace rp16 {

namespace {

Qt::ToolBarArea AreaOf(ToolBarPlace place)
{
    switch (place) {
    case ToolBarPlace::Bottom: return Qt::BottomToolBarArea;
    case ToolBarPlace::Left: return Qt::LeftToolBarArea;
    case ToolBarPlace::Right: return Qt::RightToolBarArea;
    case ToolBarPlace::Top: break;
    }
    return Qt::TopToolBarArea;
}

ToolBarPlace PlaceOf(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::BottomToolBarArea: return ToolBarPlace::Bottom;
    case Qt::LeftToolBarArea: return ToolBarPlace::Left;
    case Qt::RightToolBarArea: return ToolBarPlace::Right;
    // An area that is none of the four, as for a toolbar not in the window, counts as the top.
    default: return ToolBarPlace::Top;
    }
}

QList<QRect> AvailableScreens()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

}  // namespace

void ApplyPlacement(QMainWindow& window, QToolBar& toolBar, const WindowPlacement& placement)
{
    // The size comes before the position, because the check for being on screen uses the window's
    // new size.
    if (placement.size)
        window.resize(*placement.size);
    if (placement.position) {
        if (const auto seen = OnScreenPosition(*placement.position, window.size(), AvailableScreens()))
            window.move(*seen);
    }
    if (window.toolBarArea(&toolBar) != AreaOf(placement.toolBar))
        window.addToolBar(AreaOf(placement.toolBar), &toolBar);
    toolBar.setHidden(!placement.toolBarVisible);
    // Added to the state flags already set, after size and position, so that the window has a
    // normal geometry to return to.
    if (placement.maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

WindowPlacement CurrentPlacement(const QMainWindow& window, const QToolBar& toolBar,
                                 const QSize& startSize)
{
    WindowPlacement p;
    p.maximized = window.isMaximized();
    // While maximized, window.size() would be the screen's; normalGeometry is the size the window
    // goes back to.
    const QSize size = p.maximized ? window.normalGeometry().size() : window.size();
    if (!p.maximized)
        p.position = window.pos();
    if (size != startSize && size.isValid())
        p.size = size;
    p.toolBar = PlaceOf(window.toolBarArea(&toolBar));
    // isHidden tells whether the toolbar itself was hidden. isVisible would also be false whenever
    // the window is not shown.
    p.toolBarVisible = !toolBar.isHidden();
    return p;
}

}  // namespace rp16
