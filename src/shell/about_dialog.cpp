/*
 * Lays out a fixed column of labels above a single OK button; it keeps no state and reads nothing
 * but the version built into the program.
 */
#include "shell/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace rp16 {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About rp16"));

    auto* name = new QLabel(QStringLiteral("<h2>rp16</h2>"), this);
    // RP16_VERSION has to be a string literal, since QStringLiteral takes nothing else.
    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(RP16_VERSION)), this);
    version->setObjectName(QStringLiteral("VersionLabel"));
    auto* purpose = new QLabel(tr("Programs a two-way radio with 16 memory channels: "
                                  "read, edit, save and write its 1024-byte memory image."),
                               this);
    purpose->setWordWrap(true);
    auto* licence = new QLabel(
        tr("Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).\n"
           "This program is free software: you can redistribute it and/or modify it under "
           "the terms of that licence. It comes with ABSOLUTELY NO WARRANTY."),
        this);
    licence->setObjectName(QStringLiteral("LicenceLabel"));
    licence->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK is the one button to connect; QDialog itself handles Escape and the close box.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(purpose);
    layout->addWidget(licence);
    layout->addWidget(buttons);
    // Word-wrapped labels can shrink to a narrow, tall column, so the width is given a lower limit
    // and the licence text stays readable.
    setMinimumWidth(420);
}

}  // namespace rp16
