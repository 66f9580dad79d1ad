// A lab on paper: lays out a Handout (core/handout.h) on the sheets of a printer or of a
// PDF file and paints it.
//
// Each page of the lab opens with its title and its place in the menu tree, then come its
// labels, pictures and texts in reading order, one after the other down the sheet. Pictures
// keep their size on the screen (96 pixels to the inch) unless a sheet is too small for
// them, and are drawn from the drawings at twice that size where there are some, so that
// they print sharp; labels lying on a picture are drawn on it. Every line of every text is
// printed in full, wrapped only where it is wider than the sheet: ASCII in a fixed-width
// Latin face whose letters are half an em wide, everything else in the "宋体" face the
// screen uses, so that a Chinese character takes two Latin columns as on the screen and
// the comments stay aligned. A line is never split across two sheets. Every sheet carries
// the guide's name, the lab's title and its number in the footer.
#pragma once

#include "core/handout.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace labguide {

// A4 portrait with the handout's margins; the footer lies inside them.
QPageLayout handoutPageLayout();

// Paints the handout on the device (a QPrinter or a QPdfWriter), one sheet after another
// from the device's current page: sheets first to last (from 1; 0 for the last), numbered
// among all of them. False when the device cannot be painted on.
bool paintHandout(const Handout &handout, QPagedPaintDevice &device, int first = 1, int last = 0);

// Writes the handout as a PDF file on A4 sheets. A file of that name is replaced only once
// the whole new one is written; on failure it is left as it was, and *error says why.
bool writeHandoutPdf(const Handout &handout, const QString &fileName, QString *error = nullptr);

} // namespace labguide
