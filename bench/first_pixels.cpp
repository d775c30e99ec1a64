/*
 * Times how soon a newly mapped window has non-zero pixels on the X screen. The constructor
 * connects and asks the root window for map events. Forget empties the event queue, so that a
 * later WaitForFirstPixels does not pick up an earlier window. WaitForFirstPixels takes the next
 * map event, then samples the screen through Painted, both steps sharing one deadline. Ok() must
 * be true before either is called, as they use connection_ unchecked.
 */
#include "first_pixels.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <thread>

#include <poll.h>

namespace bench {

namespace {

// xcb replies are malloc'ed and the caller's to free; a null reply is fine, since unique_ptr then
// skips the deleter.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* reply)
{
    return {reply, &std::free};
}

}  // namespace

FirstPixelsWatch::FirstPixelsWatch()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, and it still has to be released. connection_
    // stays null, so Ok() is false.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screen);
    connection_ = connection;
    root_ = screen.data->root;
    // Told of every window mapped on the root, as a window manager is.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

FirstPixelsWatch::~FirstPixelsWatch()
{
    if (connection_)
        xcb_disconnect(connection_);
}

void FirstPixelsWatch::Forget()
{
    // The server sends replies and events in order: once this reply is in, the events sent before
    // it are queued here for the loop to drop.
    Owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));  // a round trip
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}

bool FirstPixelsWatch::WaitForMappedWindow(TimePoint deadline, unsigned& window)
{
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The top bit only marks an event sent by another client, so it is masked off.
            // Override-redirect windows, such as menus and tooltips, are passed over.
            const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY
                                && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            if (mapped)
                window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped)
                return true;
        }
        if (xcb_connection_has_error(connection_))
            return false;
        // Waits at most 1 ms, so the deadline is checked even when no event comes.
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&fd, 1, 1);
    }
    return false;
}

bool FirstPixelsWatch::Painted(unsigned window)
{
    auto geometry = Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry || geometry->width == 0)
        return false;
    // A line across the middle of the window, as the screen shows it.
    const int16_t y = int16_t(geometry->y + geometry->height / 2);
    auto image = Owned(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, geometry->x, y, geometry->width, 1, ~0u),
        nullptr));
    // A line partly outside the root gives an error and no reply; that counts as not painted, and
    // the caller tries again.
    if (!image)
        return false;
    const uint8_t* data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    for (int i = 0; i < length; ++i)
        if (data[i] != 0)
            return true;
    return false;
}

std::optional<FirstPixelsWatch::TimePoint> FirstPixelsWatch::WaitForFirstPixels(int timeoutMs)
{
    const TimePoint deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    unsigned window = 0;
    if (!WaitForMappedWindow(deadline, window))
        return std::nullopt;
    while (std::chrono::steady_clock::now() < deadline) {
        if (Painted(window))
            return std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::nullopt;
}

}  // namespace bench
