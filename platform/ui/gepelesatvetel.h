#pragma once
// Typing on while a window opens: a window that a typed letter opened (a
// picker with the letter as its search text) takes the keys that the user
// typed after it, before the window could take the focus.
class QKeyEvent;
class QLineEdit;
class QWidget;

// The key types text: a printable character without Ctrl or Alt. Esc, Alt
// and Ctrl combinations are commands, never search or field text.
bool GepeltKarakter(const QKeyEvent* k);
// A printable character with Alt: a command that no shortcut took, which a
// line edit would type as text (it types no Ctrl combination).
bool AltKarakter(const QKeyEvent* k);

// Hands the key presses waiting for the program's other windows to the
// window's field, in their order, after its text; called while the window
// is being shown (showing selects the field's text, which typing would
// replace).
void VarakozoGepelesAtvetele(QWidget* ablak, QLineEdit* mezo);
