/*
 * Builds the serial port entries of a menu and keeps one shared port name in step with them. A
 * chosen entry, whether fixed, listed or typed, ends in SelectPortName, which stores the name,
 * sets the check marks and calls the owner's callback. In the other direction the scanner's
 * PortsChanged signal leads to ShowPresentPorts, which relabels the fixed entries and rebuilds the
 * changing ones between two separators. The port name belongs to the caller and must outlive this
 * object.
 */
#include "shell/port_menu.h"

#include "ports/port_scanner.h"
#include "program/port_names.h"
#include "program/profile_store.h"

#include <QAction>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace rp16 {

namespace {

// Long enough for the window to be up and painted first.
constexpr int FirstListingDelayMs = 400;

QString Escaped(QString text)
{
    // A single & in a menu text marks the shortcut letter, so "A&B" has to become "A&&B" to show
    // as written.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "USB-Serial Controller (067b:2303)": what tells one cable from another.
QString Identity(const PresentPort& port)
{
    QString text = port.description;
    if (!port.UsbId().isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("(%1)").arg(port.UsbId());
    return text.isEmpty() ? PortMenu::tr("present") : text;
}

// The result points into ports, so it holds only while that list lives unchanged.
const PresentPort* FindPort(const QList<PresentPort>& ports, const QString& name)
{
    for (const PresentPort& port : ports)
        if (port.name == name)
            return &port;
    return nullptr;
}

}  // namespace

PortMenu::PortMenu(QMenu* menu, QString& portName, std::function<void()> changed, QWidget* dialogParent,
                   PortRoots roots)
    : QObject(menu),
      menu_(menu),
      portName_(portName),
      changed_(std::move(changed)),
      dialogParent_(dialogParent),
      scanner_(new PortScanner(std::move(roots), this))
{
    // The actions and both separators must exist before ShowPresentPorts runs below: it sets the
    // fixed entries' texts and inserts before presentEnd_.
    CreateActions();
    menu_->addActions(portActions_);
    presentStart_ = menu_->addSeparator();
    presentStart_->setVisible(false);
    presentEnd_ = menu_->addSeparator();
    menu_->addAction(otherPortAction_);

    connect(menu_, &QMenu::aboutToShow, this, &PortMenu::Update);
    connect(scanner_, &PortScanner::PortsChanged, this, &PortMenu::ShowPresentPorts);
    ShowPresentPorts();
    // The first listing comes once the window is up and painted, or when
    // the menu opens before that; from then on a cable plugged in or out
    // updates the list.
    QTimer::singleShot(FirstListingDelayMs, this, &PortMenu::StartListing);
}

void PortMenu::StartListing()
{
    if (listingStarted_)
        return;
    // The timer and an opening menu both lead here; the flag lets only the first of them start the
    // watch.
    listingStarted_ = true;
    scanner_->Refresh();
    scanner_->WatchForHotPlug();
}

PortMenu::~PortMenu() = default;

void PortMenu::CreateActions()
{
    for (int k = 1; k <= PortCount; ++k) {
        auto* a = new QAction(this);
        a->setCheckable(true);
        a->setObjectName(QStringLiteral("Port%1").arg(k));
        a->setStatusTip(tr("Use this serial port for the radio"));
        connect(a, &QAction::triggered, this, [this, k] { SelectPort(k); });
        portActions_.append(a);
    }
    otherPortAction_ = new QAction(tr("&Other port..."), this);
    otherPortAction_->setObjectName(QStringLiteral("OtherPort"));
    otherPortAction_->setStatusTip(tr("Type the name of any serial port"));
    connect(otherPortAction_, &QAction::triggered, this, &PortMenu::AskForPortName);
}

void PortMenu::Update()
{
    ShowCheckMarks();
    // Hot-plug keeps the list fresh where the system tells of new devices;
    // elsewhere the opening menu asks for a listing, shown when it is in.
    if (!listingStarted_)
        StartListing();
    else if (!scanner_->WatchingHotPlug())
        scanner_->Refresh();
}

void PortMenu::ShowCheckMarks()
{
    for (int k = 1; k <= PortCount; ++k)
        portActions_[k - 1]->setChecked(PortChecked(portName_, k));
    // The data holds the bare name; the text cannot be compared, as it carries a description too.
    for (QAction* a : std::as_const(presentPortActions_))
        a->setChecked(a->data().toString() == portName_);
}

void PortMenu::ShowPresentPorts()
{
    const QList<PresentPort>& ports = scanner_->Ports();
    for (int k = 1; k <= PortCount; ++k) {
        const QString& name = PortNames()[k - 1];
        // For k = 3 the text starts with "&3 ", which makes the digit the entry's shortcut key.
        QString text = QStringLiteral("&%1 %2").arg(k).arg(Escaped(name));
        if (const PresentPort* port = FindPort(ports, name))
            text += QStringLiteral(" \u2014 ") + Escaped(Identity(*port));
        portActions_[k - 1]->setText(text);
    }

    // Rebuilt only when the ports change, never from one of the entries'
    // own commands.
    qDeleteAll(presentPortActions_);
    // Deleting an action takes it out of the menu but leaves a dead pointer in this list, which
    // ShowCheckMarks walks below.
    presentPortActions_.clear();
    // A port adds up to two entries: one if its name is not among the fixed ones, and one if it
    // has a by-id name. A fixed port without a by-id name shows only in its label above.
    for (const PresentPort& port : ports) {
        if (!PortNames().contains(port.name))
            AddPresentEntry(port.name + QStringLiteral(" \u2014 ") + Identity(port), port.name,
                            tr("Use this serial port for the radio"));
        if (!port.byIdName.isEmpty())
            AddPresentEntry(QFileInfo(port.byIdName).fileName() + QStringLiteral(" \u2014 ")
                                + tr("stable name of %1").arg(port.name),
                            port.byIdName,
                            tr("Use the name that stays with this cable when it is plugged in again"));
    }
    presentStart_->setVisible(!presentPortActions_.isEmpty());
    ShowCheckMarks();
}

QAction* PortMenu::AddPresentEntry(const QString& text, const QString& name, const QString& statusTip)
{
    // Escaping happens here, so callers pass plain text; text escaped before would show doubled
    // ampersands.
    auto* a = new QAction(Escaped(text), this);
    a->setCheckable(true);
    a->setData(name);
    a->setStatusTip(statusTip);
    connect(a, &QAction::triggered, this, [this, name] { SelectPortName(name); });
    menu_->insertAction(presentEnd_, a);
    presentPortActions_.append(a);
    return a;
}

void PortMenu::SelectPortName(const QString& name)
{
    portName_ = name.left(ProfileStore::MaxValueLength);
    // A click has already toggled the entry's own mark, so choosing the current port again would
    // leave it unchecked without this.
    ShowCheckMarks();
    // An empty callback is allowed, but calling one would throw. A choice of the same name is
    // reported as well.
    if (changed_)
        changed_();
}

void PortMenu::SelectPort(int k)
{
    if (k >= 1 && k <= PortCount)
        SelectPortName(PortNames()[k - 1]);
}

void PortMenu::AskForPortName()
{
    bool ok = false;
    const QString name = QInputDialog::getText(
        dialogParent_, tr("Other port"),
        tr("Name of the serial port, for example %1:").arg(PortNames().constFirst()),
        QLineEdit::Normal, portName_, &ok).trimmed();
    // Cancel leaves ok false and a name of blanks trims to nothing; in both cases the port name
    // stays as it was.
    if (ok && !name.isEmpty())
        SelectPortName(name);
}

}  // namespace rp16
