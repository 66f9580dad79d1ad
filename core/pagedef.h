// The static definition of every window of the program: plain data, no toolkit types.
//
// A PageDef describes one window (title, client size, frame, controls); a ControlDef one
// control on it; a PageAction what a button or menu item does; a MenuDef one item of the
// main window's menu table. Positions and sizes are in twips (1/1440 inch; 15 twips make
// one pixel at 96 dpi), measured from the top-left corner of the client area. Texts and
// pictures are named by their resource paths and decoded only when a window is built.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace labguide {

enum class StartPosition { CentreScreen, CentreOwner };
enum class Frame { Sizable, FixedDialog };
enum class ControlKind { Label, TextBox, Button, Picture };

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend constexpr bool operator==(const Colour &, const Colour &) = default;
};

struct FontDef {
    std::string_view face = "宋体";
    double points = 9.0;
    int weight = 400;
    int charset = 134; // GB2312
    friend constexpr bool operator==(const FontDef &, const FontDef &) = default;
};

// The stored fonts differ only in size.
constexpr FontDef songti(double points) { return FontDef{.points = points}; }

struct PageAction {
    enum class Kind { None, OpenPage, CloseSelf };
    Kind kind = Kind::None;
    std::string_view target; // with OpenPage only
    friend constexpr bool operator==(const PageAction &, const PageAction &) = default;
};

constexpr PageAction openPage(std::string_view target) { return {PageAction::Kind::OpenPage, target}; }
inline constexpr PageAction closeSelf{PageAction::Kind::CloseSelf, {}};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0; // twips
    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

struct ControlDef {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    Rect rect;
    int tabIndex = -1;                 // labels, text boxes and buttons; pictures have none
    std::string_view caption;          // labels and buttons
    std::string_view text;             // text boxes: resource path of the initial contents
    std::optional<FontDef> font;       // labels and text boxes; none means the default font
    bool transparent = false;          // labels: draw only the letters
    std::optional<Colour> textColour;  // labels; none means the colour scheme's
    std::optional<Colour> backColour;  // text boxes; none means the colour scheme's
    std::string_view picture;          // pictures: resource path of the image
    bool stretch = false;              // pictures: scale to fill the rectangle
    PageAction action;                 // buttons
};

// One item of a menu table. Items are stored in display order; an item whose name is the
// parent of others opens a submenu. A hidden top-level item is the window's popup menu.
struct MenuDef {
    std::string_view name;
    std::string_view parent;   // empty for a top-level item
    std::string_view caption;  // "&" marks the mnemonic
    std::string_view shortcut; // portable key name such as "Ctrl+A"; empty for none
    bool visible = true;
    PageAction action;
};

inline constexpr std::string_view applicationIcon = ":/pictures/labguide.ico";

struct PageDef {
    std::string_view name;
    std::string_view title;
    int clientWidth = 0, clientHeight = 0; // twips
    StartPosition startPosition = StartPosition::CentreScreen;
    Frame frame = Frame::Sizable;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    std::string_view icon = applicationIcon;
    std::string_view background; // resource path; empty for none
    std::span<const MenuDef> menu;
    std::span<const ControlDef> controls; // front to back
};

} // namespace labguide
