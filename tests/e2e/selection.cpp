// labguide-selection: prints the text an X selection holds, for the end-to-end tests
// (the selection tools xclip and xsel are not always installed).
//
// Usage: labguide-selection [CLIPBOARD|PRIMARY]   (default CLIPBOARD)
// Exit status: 0 printed, 1 the selection has no owner or gave no text within 5 s.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *which = argc > 1 ? argv[1] : "CLIPBOARD";
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);
    const xcb_atom_t selection = atom(c, which), utf8 = atom(c, "UTF8_STRING"), property = atom(c, "LABGUIDE_SELECTION");
    xcb_convert_selection(c, window, selection, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 1;
    while (std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        const bool notified = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
        const bool refused = notified && reinterpret_cast<xcb_selection_notify_event_t *>(event)->property == XCB_ATOM_NONE;
        std::free(event);
        if (!notified)
            continue;
        if (!refused) {
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr);
            if (reply) {
                std::fwrite(xcb_get_property_value(reply), 1, std::size_t(xcb_get_property_value_length(reply)), stdout);
                status = 0;
            }
            std::free(reply);
        }
        break;
    }
    xcb_disconnect(c);
    return status;
}
