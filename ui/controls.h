// The four kinds of control, each built from its ControlDef inside a window's client area.
#pragma once

#include "core/pagedef.h"

#include <QKeySequence>
#include <QPixmap>
#include <QPushButton>

#include <functional>

namespace labguide {

// A push button that also clicks on Enter and Return while it has the focus, the way a
// button does on a form without a default button.
class PageButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Opens the find window from any of the program's windows.
inline const QKeySequence findKey{Qt::CTRL | Qt::SHIFT | Qt::Key_F};

// Builds the control as a child of parent, with its objectName set to the control's name.
// onClick is called for a button's clicks.
QWidget *createControl(const ControlDef &control, QWidget *parent, const std::function<void()> &onClick);

// Where a label's caption leaves ink (more than a faint edge), in the label's coordinates;
// empty for any other widget.
QRect captionInk(const QWidget &label);
// Draws a label's caption this many pixels higher than its rows would put it.
void liftCaption(QWidget &label, int pixels);

// An embedded picture for a widget on a screen of the given device-pixel ratio. Above 1,
// the picture drawn at twice its size (NAME@2x.png or NAME@2x.jpg beside NAME.jpg) where
// there is one, covering the same logical size: sharp at ratio 2, smoothly resampled to
// the screen's pixels at other ratios. At ratio 1, or without a 2x picture, the picture
// itself; only the file shown is decoded.
QPixmap picturePixmap(std::string_view resourcePath, qreal devicePixelRatio);

// "复制命令" of a text box: the commands among the selected lines, or without a selection
// those of the device session the cursor stands in (core/commandcopy.h), on the clipboard,
// one line each; a tip at the cursor says what was copied, or that nothing was (the
// clipboard then keeps what it held).
void copyCommands(QWidget *textBox);

} // namespace labguide
