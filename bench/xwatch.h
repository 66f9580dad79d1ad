// What the X server sees of a program: an X client that watches the top-level windows of
// the display (created, mapped, focused, and how much of each has been drawn), starts
// programs, and types keys through XTEST. Shared by labguide-bench-startup and
// labguide-bench-xopen.
//
// "Drawn" comes from the DAMAGE extension: a damage object on each top-level window
// reports every rectangle drawn into it, and the window counts as fully drawn at the first
// moment the union of those rectangles covers it whole. Qt draws a window by copying its
// finished back buffer to it (MIT-SHM PutImage), so the moment is the one the student sees
// the window complete. The display must have no window manager: one would reparent the
// windows into frames and decide itself when they are mapped and focused.
#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace labguide::xbench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One top-level window of the display, as seen so far.
struct TopLevel {
    xcb_window_t id = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> drawn; // one byte per pixel: drawn since it was created
    long missing = 0;                // pixels not yet drawn
    xcb_damage_damage_t damage = 0;
    Clock::time_point created, mapped, fullyDrawn, focused;
    bool isMapped = false, isDrawn = false, isFocused = false, destroyed = false;

    void resize(int w, int h)
    {
        width = std::max(0, w);
        height = std::max(0, h);
        drawn.assign(std::size_t(width) * std::size_t(height), 0);
        missing = long(width) * height;
        isDrawn = false;
    }
    void draw(int x, int y, int w, int h)
    {
        const int x0 = std::max(0, x), y0 = std::max(0, y);
        const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
        for (int row = y0; row < y1; ++row) {
            std::uint8_t *line = drawn.data() + std::size_t(row) * std::size_t(width);
            missing -= long(std::count(line + x0, line + x1, std::uint8_t(0)));
            std::fill(line + x0, line + x1, std::uint8_t(1));
        }
    }
};

class Display {
public:
    Display()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            fail("cannot connect to the X display \"%s\"", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_c, &xcb_test_id);
        if (!xtest || !xtest->present)
            fail("the X server has no XTEST extension");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        loadKeyboard();
        xcb_flush(m_c);
    }
    ~Display() { xcb_disconnect(m_c); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    [[noreturn]] static void fail(const char *format, const char *arg = "")
    {
        std::fprintf(stderr, format, arg);
        std::fputc('\n', stderr);
        std::exit(2);
    }

    xcb_connection_t *connection() const { return m_c; }
    const std::map<xcb_window_t, TopLevel> &windows() const { return m_windows; }
    const TopLevel *window(xcb_window_t id) const
    {
        const auto w = m_windows.find(id);
        return w == m_windows.end() ? nullptr : &w->second;
    }
    // The windows mapped and not destroyed, in the order they were created.
    std::vector<const TopLevel *> shown() const
    {
        std::vector<const TopLevel *> result;
        for (const auto &[id, w] : m_windows)
            if (w.isMapped && !w.destroyed)
                result.push_back(&w);
        std::sort(result.begin(), result.end(), [](auto *a, auto *b) { return a->created < b->created; });
        return result;
    }
    void forget() { m_windows.clear(); }

    // Handles the events that arrive within the timeout (or until until() holds); true
    // when until() held.
    bool pump(int timeoutMs, const std::function<bool()> &until)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                handle(e);
                free(e);
            }
            if (xcb_connection_has_error(m_c))
                fail("lost the X connection");
            if (until && until())
                return true;
            const auto now = Clock::now();
            if (now >= deadline)
                return false;
            pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&p, 1, int(std::min<long>(20, long(msBetween(now, deadline)) + 1)));
        }
    }

    // Presses and releases the keys of a chord such as "ctrl+a", "shift+F5" or "space":
    // modifiers down, the key down and up, modifiers up. Returns when the key went down.
    Clock::time_point type(const std::string &chord)
    {
        std::vector<xcb_keycode_t> modifiers;
        std::string rest = chord;
        for (std::size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
            const std::string m = lower(rest.substr(0, plus));
            rest = rest.substr(plus + 1);
            modifiers.push_back(keycode(m == "ctrl" ? 0xffe3 : m == "shift" ? 0xffe1 : m == "alt" ? 0xffe9 : 0));
        }
        const xcb_keycode_t key = keycode(keysym(rest));
        auto fake = [this](uint8_t type, xcb_keycode_t code) {
            xcb_test_fake_input(m_c, type, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        };
        for (xcb_keycode_t m : modifiers)
            fake(XCB_KEY_PRESS, m);
        xcb_flush(m_c);
        fake(XCB_KEY_PRESS, key);
        xcb_flush(m_c);
        const auto pressed = Clock::now();
        fake(XCB_KEY_RELEASE, key);
        for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
            fake(XCB_KEY_RELEASE, *m);
        xcb_flush(m_c);
        return pressed;
    }

    // Gives the window the keyboard, as a window manager would when it is clicked.
    void focus(xcb_window_t window)
    {
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(m_c);
    }
    xcb_window_t focusedWindow()
    {
        xcb_get_input_focus_reply_t *r = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
        const xcb_window_t w = r ? r->focus : 0;
        free(r);
        return w;
    }

    // Asks the window to close, as a window manager's close box does.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = window;
        m.type = atom("WM_PROTOCOLS");
        m.data.data32[0] = atom("WM_DELETE_WINDOW");
        m.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&m));
        xcb_flush(m_c);
    }

private:
    static std::string lower(std::string s)
    {
        for (char &ch : s)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    }
    static uint32_t keysym(const std::string &name)
    {
        const std::string n = lower(name);
        if (n.size() == 1)
            return uint32_t(static_cast<unsigned char>(n[0]));
        if (n == "space")
            return 0x20;
        if (n == "tab")
            return 0xff09;
        if (n == "return" || n == "enter")
            return 0xff0d;
        if (n == "escape")
            return 0xff1b;
        if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1])))
            return 0xffbe + uint32_t(std::atoi(n.c_str() + 1) - 1);
        fail("unknown key \"%s\"", name.c_str());
    }
    xcb_keycode_t keycode(uint32_t sym) const
    {
        for (std::size_t i = 0; i < m_keysyms.size(); ++i)
            if (m_keysyms[i] == sym)
                return xcb_keycode_t(m_minKeycode + i / m_perKeycode);
        fail("the keyboard map has no key for a keysym the benchmark types");
    }
    void loadKeyboard()
    {
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        m_minKeycode = setup->min_keycode;
        const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
        xcb_get_keyboard_mapping_reply_t *r
            = xcb_get_keyboard_mapping_reply(m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, count), nullptr);
        if (!r)
            fail("cannot read the keyboard map");
        m_perKeycode = std::max<uint8_t>(1, r->keysyms_per_keycode);
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r);
        m_keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(r));
        free(r);
    }
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    void handle(xcb_generic_event_t *e)
    {
        const auto now = Clock::now();
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto *ev = reinterpret_cast<xcb_create_notify_event_t *>(e);
            if (ev->parent != m_root || ev->override_redirect)
                return;
            TopLevel &w = m_windows[ev->window];
            w.id = ev->window;
            w.created = now;
            w.resize(ev->width, ev->height);
            // Every rectangle drawn into it from now on; focus changes.
            w.damage = xcb_generate_id(m_c);
            xcb_damage_create(m_c, w.damage, w.id, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            const uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE;
            xcb_change_window_attributes(m_c, w.id, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_c);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            auto *ev = reinterpret_cast<xcb_configure_notify_event_t *>(e);
            if (auto it = m_windows.find(ev->window); it != m_windows.end()
                && (it->second.width != ev->width || it->second.height != ev->height))
                it->second.resize(ev->width, ev->height);
        } else if (type == XCB_MAP_NOTIFY) {
            auto *ev = reinterpret_cast<xcb_map_notify_event_t *>(e);
            if (auto it = m_windows.find(ev->window); it != m_windows.end() && !it->second.isMapped) {
                it->second.isMapped = true;
                it->second.mapped = now;
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            auto *ev = reinterpret_cast<xcb_destroy_notify_event_t *>(e);
            if (auto it = m_windows.find(ev->window); it != m_windows.end())
                it->second.destroyed = true;
        } else if (type == XCB_UNMAP_NOTIFY) {
            auto *ev = reinterpret_cast<xcb_unmap_notify_event_t *>(e);
            if (auto it = m_windows.find(ev->window); it != m_windows.end())
                it->second.isMapped = false;
        } else if (type == XCB_FOCUS_IN) {
            auto *ev = reinterpret_cast<xcb_focus_in_event_t *>(e);
            if (auto it = m_windows.find(ev->event); it != m_windows.end() && ev->detail != XCB_NOTIFY_DETAIL_POINTER
                && !it->second.isFocused) {
                it->second.isFocused = true;
                it->second.focused = now;
            }
        } else if (type == XCB_FOCUS_OUT) {
            auto *ev = reinterpret_cast<xcb_focus_out_event_t *>(e);
            if (auto it = m_windows.find(ev->event); it != m_windows.end() && ev->detail != XCB_NOTIFY_DETAIL_POINTER)
                it->second.isFocused = false;
        } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
            auto *ev = reinterpret_cast<xcb_damage_notify_event_t *>(e);
            if (auto it = m_windows.find(ev->drawable); it != m_windows.end()) {
                TopLevel &w = it->second;
                w.draw(ev->area.x, ev->area.y, ev->area.width, ev->area.height);
                if (w.missing == 0 && !w.isDrawn && w.isMapped) {
                    w.isDrawn = true;
                    w.fullyDrawn = now;
                }
            }
        }
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    xcb_keycode_t m_minKeycode = 8;
    uint8_t m_perKeycode = 1;
    std::vector<xcb_keysym_t> m_keysyms;
    std::map<xcb_window_t, TopLevel> m_windows;
};

struct SchedMs {
    double run = -1;  // on a CPU
    double wait = -1; // ready to run, waiting for a CPU
};

// A program started with its output thrown away (it would be mixed into the tables).
class Child {
public:
    Child(const std::string &program, const std::vector<std::string> &args = {})
    {
        std::vector<char *> argv{const_cast<char *>(program.c_str())};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        started = Clock::now();
        const int spawned = posix_spawn(&m_pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0)
            Display::fail("cannot start %s", program.c_str());
    }
    ~Child() { end(); }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    pid_t pid() const { return m_pid; }
    bool running()
    {
        int status = 0;
        if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid)
            m_pid = 0;
        return m_pid > 0;
    }
    // Ends it (SIGTERM) and returns its whole-life peak resident set in MiB.
    double end()
    {
        if (m_pid <= 0)
            return m_peakMiB;
        kill(m_pid, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(m_pid, &status, 0, &usage);
        m_pid = 0;
        return m_peakMiB = double(usage.ru_maxrss) / 1024;
    }
    // A field of its /proc/PID/status in MiB ("VmRSS", "VmHWM"), or -1.
    double statusMiB(const char *field) const
    {
        const std::string path = "/proc/" + std::to_string(m_pid) + "/status";
        FILE *f = std::fopen(path.c_str(), "r");
        if (!f)
            return -1;
        char line[256];
        double result = -1;
        const std::size_t n = std::strlen(field);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, field, n) == 0 && line[n] == ':')
                result = std::strtod(line + n + 1, nullptr) / 1024;
        std::fclose(f);
        return result;
    }
    // Time its threads have spent on a CPU so far, in ms, from the scheduler's exact count
    // (/proc/PID/task/*/schedstat): unlike the time on the clock, it does not grow while the
    // program waits for a CPU that other processes hold.
    double onCpuMs() const { return schedMs(m_pid).run; }
    // The same, and the time its threads were ready to run but waited for a CPU.
    SchedMs sched() const { return schedMs(m_pid); }
    // CPU time used so far (user + system), in ms, from /proc/PID/stat.
    double cpuMs() const { return statField(m_pid, 14, 15) * 1000.0 / double(sysconf(_SC_CLK_TCK)); }
    // Page faults so far that needed no disk (fresh or shared pages mapped in).
    long minorFaults() const { return minorFaultsOf(m_pid); }
    static long minorFaultsOf(pid_t pid) { return long(statField(pid, 10, 0)); }

    // Any process's time on a CPU and ready-but-waiting, summed over its threads, from the
    // scheduler's exact count (/proc/PID/task/*/schedstat).
    static SchedMs schedMs(pid_t pid)
    {
        const std::string dir = "/proc/" + std::to_string(pid) + "/task";
        DIR *tasks = opendir(dir.c_str());
        if (!tasks)
            return {};
        SchedMs sum{0, 0};
        while (const dirent *t = readdir(tasks)) {
            if (t->d_name[0] == '.')
                continue;
            if (FILE *f = std::fopen((dir + "/" + t->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long run = 0, wait = 0;
                if (std::fscanf(f, "%llu %llu", &run, &wait) == 2) {
                    sum.run += double(run) / 1e6;
                    sum.wait += double(wait) / 1e6;
                }
                std::fclose(f);
            }
        }
        closedir(tasks);
        return sum;
    }

private:
    // The sum of fields a and b (b = 0: a only) of /proc/PID/stat, counted from 1.
    static double statField(pid_t pid, int a, int b)
    {
        const std::string path = "/proc/" + std::to_string(pid) + "/stat";
        FILE *f = std::fopen(path.c_str(), "r");
        if (!f)
            return -1;
        char buffer[1024] = {};
        const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
        std::fclose(f);
        buffer[n] = 0;
        const char *p = std::strrchr(buffer, ')');
        if (!p)
            return -1;
        // After the name (field 2): the state is field 3, and so on.
        double sum = 0;
        int field = 2;
        for (const char *q = p + 1; *q; ++q)
            if (*q == ' ') {
                ++field;
                if (field == a || field == b)
                    sum += std::strtod(q + 1, nullptr);
            }
        return sum;
    }

public:
    Clock::time_point started;

private:
    pid_t m_pid = 0;
    double m_peakMiB = 0;
};

} // namespace labguide::xbench
