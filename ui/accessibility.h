// What a screen reader tells of a window: the name of every control, the description of
// every picture, and the order in which it reads them.
//
// Buttons and labels are named by their captions and windows by their titles (Qt does
// that already); this adds the names Qt cannot know. A text box is named by the heading
// above it, or else by its page and what it holds. A picture is named by the first
// sentence (or clause) of its description and described by the whole of it: the
// description is the UTF-8 text beside the picture among the resources (Image1.txt beside
// Image1.jpg), read when the window is built. The controls of a window are read in its
// tab order.
#pragma once

#include "core/pagedef.h"

#include <QString>

#include <string_view>

class QAbstractScrollArea;
class QLabel;
class QTextEdit;
class QWidget;

namespace labguide {

// Read when a picture has no description.
inline constexpr char16_t genericPictureName[] = u"图片";

// Names the picture shown by the label and gives it its description.
void describePicture(QLabel &picture, std::string_view resourcePath);

// The accessible name of a text box of the page, holding `text`.
QString textBoxName(const PageDef &page, const ControlDef &box, const QString &text);

// Names the page's text boxes (the controls are children of client, by their control
// names) and makes a heading the label of the box below it. Call once, when the window
// is built.
void nameControls(const PageDef &page, QWidget &client);

// Names the window's menu bar, and each of its menus by its title.
void nameMenus(QWidget &window);

// Names the scroll bars of a scroll area by the way they scroll.
void nameScrollBars(QAbstractScrollArea &area);

// Lets assistive technology see a page window as a window, and the controls of its client
// area in reading order: the controls that take no focus (pictures, notes) by place, top to
// bottom, then the others in tab order, each after the heading that names it. Idempotent.
void installPageAccessibility();

} // namespace labguide
