// labguide-panels: a desktop's panels for the end-to-end tests: a bar along the top and one
// along the bottom of the screen, dock windows that reserve their space (struts) the way a
// desktop's top bar and taskbar do, so that the window manager's work area, and Qt's
// available screen area, leave them out.
//
// Usage: labguide-panels TOP BOTTOM   (heights in pixels; 0 for no panel)
// Prints "ready" once both panels are mapped, then runs until it is ended.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// A dock window across the screen's width at y, reserving height pixels at the top or the
// bottom edge.
void addPanel(xcb_connection_t *c, const xcb_screen_t *screen, bool top, int height)
{
    const int width = screen->width_in_pixels;
    const int y = top ? 0 : screen->height_in_pixels - height;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {0x303030};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, int16_t(y), uint16_t(width), uint16_t(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
    const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each along its edge.
    uint32_t strut[12] = {};
    strut[top ? 2 : 3] = uint32_t(height);
    strut[top ? 8 : 10] = 0;
    strut[top ? 9 : 11] = uint32_t(width - 1);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    // WM_NORMAL_HINTS: placed by the program (USPosition, USSize), not by the window manager.
    const uint32_t hints[18] = {1 | 2, 0, uint32_t(y), uint32_t(width), uint32_t(height)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    const std::string name = top ? "top panel" : "bottom panel";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(name.size()),
                        name.data());
    xcb_map_window(c, w);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: labguide-panels TOP BOTTOM\n");
        return 2;
    }
    const int top = std::atoi(argv[1]), bottom = std::atoi(argv[2]);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (top > 0)
        addPanel(c, screen, true, top);
    if (bottom > 0)
        addPanel(c, screen, false, bottom);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the server has them all
    std::printf("ready\n");
    std::fflush(stdout);
    while (xcb_generic_event_t *event = xcb_wait_for_event(c))
        std::free(event);
    xcb_disconnect(c);
    return 0;
}
