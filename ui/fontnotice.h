// Where no installed font can draw Chinese, every caption and text shows as empty boxes. The
// program still runs, and says why in its main window, in Latin letters (which any font
// draws), with the Debian packages to install; the toolkit says the same on stderr.
#pragma once

#include <QString>

class QWidget;

namespace labguide {

// The notice's text, or an empty string where the font the windows use draws Chinese.
QString missingChineseFontNotice();

// Puts the notice, if there is one, at the foot of the window's client area, in front of
// its controls.
void addMissingFontNotice(QWidget &client);

} // namespace labguide
