// The QTRY_ waits of every test look at their condition every 5 ms instead
// of every 50: a wait for a worker, a window or a file ends about when the
// condition is met, not at the next 50 ms, and its time-out stays as given.
// Put before everything else in each test by rp16_add_test.
#pragma once

#include <QTest>

#include <chrono>

#ifdef QTRY_IMPL
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                     \
    const int qt_test_step = 5;                                                                       \
    const int qt_test_timeoutValue = int(std::chrono::milliseconds(timeout).count());                \
    {                                                                                                 \
        QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step)                                      \
    }                                                                                                 \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
#endif
