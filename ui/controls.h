// The four kinds of control, each built from its ControlDef inside a window's client area.
#pragma once

#include "ui/pagedef.h"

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

// Builds the control as a child of parent, with its objectName set to the control's name.
// onClick is called for a button's clicks.
QWidget *createControl(const ControlDef &control, QWidget *parent, const std::function<void()> &onClick);

} // namespace labguide
