// The bare window the start and menu benchmarks set the program against: a
// QMainWindow of the program's size and shape (menus, a toolbar, a status bar
// of four panes, a 17 x 8 table under two drop-down lists) with nothing of
// the program behind it. Qt only, so that its own program links nothing of
// rp16's.
#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace bench {

inline const char* const MenuTitles[] = {"&File", "&Edit", "&Radio", "&Language", "&Help"};

inline void BuildBareWindow(QMainWindow& window)
{
    window.setWindowTitle(QStringLiteral("rp16"));
    window.resize(610, 540);
    for (const char* title : MenuTitles) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 10; ++i)
            menu->addAction(QStringLiteral("Entry %1").arg(i));
    }
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Toolbar"));
    for (const char* text : {"New", "Open", "Save", "Read", "Write", "Settings", "Code"})
        toolBar->addAction(QString::fromLatin1(text));
    for (int i = 0; i < 4; ++i)
        window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Pane %1").arg(i)));
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    auto* selectors = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* box = new QComboBox;
        box->addItems({QStringLiteral("PMR446"), QStringLiteral("FRS"), QStringLiteral("LPD433")});
        selectors->addWidget(box);
    }
    layout->addLayout(selectors);
    auto* table = new QTableWidget(17, 8);
    for (int row = 0; row < 17; ++row)
        for (int column = 0; column < 8; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString()));
    layout->addWidget(table);
    window.setCentralWidget(centre);
}

}  // namespace bench
