// The eight fixed serial port names of the port commands, and their check
// mark rule.
#pragma once

#include <QString>
#include <QStringList>

namespace rp16 {

inline constexpr int PortCount = 8;

// Port name k is entry k - 1: on Linux the USB adapters and the built-in
// ports as the kernel names them, on Windows COM1 to COM8.
const QStringList& PortNames();

// Port command k (1 to 8) carries a check mark when the port in use is port
// name k, letter case included.
bool PortChecked(const QString& portName, int k);

}  // namespace rp16
