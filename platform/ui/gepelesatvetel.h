#pragma once
// Typing on while a window opens: a window that a typed letter opened (a
// picker with the letter as its search text) takes the keys that the user
// typed after it, before the window could take the focus.
class QLineEdit;
class QWidget;

// Hands the key presses waiting for the program's other windows to the
// window's field, in their order, after its text; called while the window
// is being shown (showing selects the field's text, which typing would
// replace).
void VarakozoGepelesAtvetele(QWidget* ablak, QLineEdit* mezo);
