// "打印…" (Ctrl+P) and "导出PDF…" of a page: its lab (core/handout.h) printed through Qt's
// print dialog, or written as a PDF file named in Qt's save dialog. The dialogs belong to
// the page's window and block only it; the lab is laid out once a dialog is accepted.
#pragma once

namespace labguide {

class PageWindow;

// Gives the window the two actions, and the context menus of its text boxes and pictures
// the two entries. The main window gets none: its Ctrl+P is an item of its menu.
void addHandoutActions(PageWindow &window);

// Opens the print dialog; the lab is printed when it is accepted.
void printLab(PageWindow &window);
// Opens the save dialog; the lab is written as a PDF file to the file chosen.
void exportLab(PageWindow &window);

} // namespace labguide
