/*
 * Holds the platform's fixed list of port names and compares a port with one entry of it.
 */
#include "program/port_names.h"

namespace rp16 {

const QStringList& PortNames()
{
#ifdef Q_OS_WIN
    static const QStringList names{
        QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
        QStringLiteral("COM4"), QStringLiteral("COM5"), QStringLiteral("COM6"),
        QStringLiteral("COM7"), QStringLiteral("COM8"),
    };
#else
    static const QStringList names{
        QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB1"),
        QStringLiteral("/dev/ttyUSB2"), QStringLiteral("/dev/ttyUSB3"),
        QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyACM1"),
        QStringLiteral("/dev/ttyS0"),   QStringLiteral("/dev/ttyS1"),
    };
#endif
    return names;
}

bool PortChecked(const QString& portName, int k)
{
    // The range test comes first, so k = 0 or 9 gives false without indexing outside the list; k =
    // 1 compares with entry 0.
    return k >= 1 && k <= PortCount && portName == PortNames()[k - 1];
}

}  // namespace rp16
