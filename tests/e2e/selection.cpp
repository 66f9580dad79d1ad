// labguide-selection: reads an X selection, or holds one, for the end-to-end tests (the
// selection tools xclip and xsel are not always installed).
//
// Usage: labguide-selection [CLIPBOARD|PRIMARY]   (default CLIPBOARD)
//   prints the text the selection holds. Exit status: 0 printed, 1 the selection has no
//   owner or gave no text within 5 s.
// Usage: labguide-selection --own CLIPBOARD|PRIMARY TARGET DATA
//   becomes the selection's owner, offering DATA as the one target TARGET (a MIME type such
//   as image/png or text/uri-list, or UTF8_STRING for text), prints "owned" once it is the
//   owner, and serves every request until another program takes the selection or 60 s have
//   passed; then exits, which leaves the selection without an owner.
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

// Holds the selection, answering TARGETS and the one target; refuses anything else.
int own(xcb_connection_t *c, xcb_window_t window, const char *which, const char *targetName, const std::string &data)
{
    const xcb_atom_t selection = atom(c, which), targets = atom(c, "TARGETS"), target = atom(c, targetName);
    xcb_set_selection_owner(c, window, selection, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = owner && owner->owner == window;
    std::free(owner);
    if (!owned) {
        std::fprintf(stderr, "could not take the selection\n");
        return 1;
    }
    std::printf("owned\n");
    std::fflush(stdout);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                return 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        const int type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) {
            std::free(event);
            return 0;
        }
        if (type == XCB_SELECTION_REQUEST) {
            const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
            xcb_atom_t property = request->property == XCB_ATOM_NONE ? request->target : request->property;
            if (request->target == targets) {
                const xcb_atom_t offered[] = {targets, target};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32, 2, offered);
            } else if (request->target == target) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, target, 8,
                                    uint32_t(data.size()), data.data());
            } else {
                property = XCB_ATOM_NONE; // refused
            }
            xcb_selection_notify_event_t notify{};
            notify.response_type = XCB_SELECTION_NOTIFY;
            notify.time = request->time;
            notify.requestor = request->requestor;
            notify.selection = request->selection;
            notify.target = request->target;
            notify.property = property;
            xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
            xcb_flush(c);
        }
        std::free(event);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool owning = argc == 5 && std::strcmp(argv[1], "--own") == 0;
    const char *which = owning ? argv[2] : argc > 1 ? argv[1] : "CLIPBOARD";
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);
    if (owning) {
        const int status = own(c, window, which, argv[3], argv[4]);
        xcb_disconnect(c);
        return status;
    }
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
