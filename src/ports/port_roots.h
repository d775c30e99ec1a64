// Where the system shows its devices and processes. Passed in from outside,
// so that a test can stand up a tree of its own.
#pragma once

#include <QString>

namespace rp16 {

struct PortRoots {
    QString sys = QStringLiteral("/sys");    // the kernel's device tree
    QString dev = QStringLiteral("/dev");    // device nodes, with serial/by-id
    QString proc = QStringLiteral("/proc");  // processes and their open files
};

}  // namespace rp16
