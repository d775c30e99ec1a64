// The port part of the Radio menu: the eight fixed port commands with their
// check marks, the ports the system has right now (with description, USB
// ids and the stable by-id name a cable keeps across replugging), and
// "Other port..." to type any name. The list of present ports is kept
// fresh off the user-interface thread, so opening the menu never waits.
#pragma once

#include "ports/port_listing.h"

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace rp16 {

class PortScanner;

class PortMenu : public QObject {
    Q_OBJECT
public:
    // portName: the PortName, read and changed by the menu's commands;
    // changed is called after every change. The entries go at the end of menu.
    PortMenu(QMenu* menu, QString& portName, std::function<void()> changed, QWidget* dialogParent,
             PortRoots roots = {});
    ~PortMenu() override;

    // Port command k, 1 to 8.
    QAction* PortAction(int k) const { return portActions_.value(k - 1); }
    QAction* OtherPortAction() const { return otherPortAction_; }
    // The entries of the ports present that are not among the eight, and
    // the by-id names, in menu order.
    const QList<QAction*>& PresentPortActions() const { return presentPortActions_; }
    PortScanner& Scanner() const { return *scanner_; }

    // PortName becomes name; no port is opened and nothing is written.
    void SelectPortName(const QString& name);
    void SelectPort(int k);
    // Check marks and present ports as last listed; without hot-plug
    // news, starts a new listing too. Never waits for one.
    void Update();

private:
    void CreateActions();
    void ShowPresentPorts();
    void ShowCheckMarks();
    QAction* AddPresentEntry(const QString& text, const QString& name, const QString& statusTip);
    void AskForPortName();
    void StartListing();

    QMenu* menu_;
    QString& portName_;
    std::function<void()> changed_;
    QWidget* dialogParent_;
    PortScanner* scanner_;
    QList<QAction*> portActions_;
    QAction* presentStart_ = nullptr;  // separator above the present ports
    QAction* presentEnd_ = nullptr;    // separator below them
    QList<QAction*> presentPortActions_;
    QAction* otherPortAction_ = nullptr;
    bool listingStarted_ = false;
};

}  // namespace rp16
