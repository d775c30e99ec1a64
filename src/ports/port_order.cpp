/*
 * Holds the parts of the port listing that work on names and ids alone, without asking the system.
 */
#include "ports/port_listing.h"

#include <algorithm>
#include <utility>

namespace rp16 {

QString PresentPort::UsbId() const
{
    if (vendorId.isEmpty() && productId.isEmpty())
        return {};
    return vendorId + QLatin1Char(':') + productId;
}

void SortPortsByName(QList<PresentPort>& ports)
{
    auto split = [](const QString& name) {
        qsizetype digits = name.size();
        while (digits > 0 && name[digits - 1].isDigit())
            --digits;
        // COM10 splits into COM and 10, COM2 into COM and 2, so COM2 sorts first; no digits count
        // as 0.
        return std::pair{name.left(digits), name.mid(digits).toLongLong()};
    };
    std::sort(ports.begin(), ports.end(),
              [&](const PresentPort& a, const PresentPort& b) { return split(a.name) < split(b.name); });
}

}  // namespace rp16
