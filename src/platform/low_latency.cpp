#include "platform/low_latency.h"

#ifdef __linux__
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace rp16 {

#ifdef __linux__

bool RequestLowLatency(int fd)
{
    serial_struct serial{};
    if (ioctl(fd, TIOCGSERIAL, &serial) != 0 || (serial.flags & ASYNC_LOW_LATENCY))
        return false;
    serial.flags |= ASYNC_LOW_LATENCY;
    // A driver that refuses keeps its own pace; the exchange works either way.
    return ioctl(fd, TIOCSSERIAL, &serial) == 0;
}

void ReleaseLowLatency(int fd)
{
    serial_struct serial{};
    if (ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return;
    serial.flags &= ~ASYNC_LOW_LATENCY;
    ioctl(fd, TIOCSSERIAL, &serial);
}

#else

bool RequestLowLatency(int)
{
    return false;
}

void ReleaseLowLatency(int) {}

#endif

}  // namespace rp16
