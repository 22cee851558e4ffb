#pragma once
// Pop-up menus of buttons open at their button, whether the button was
// clicked or its key pressed.
class QMenu;
class QWidget;

// Opens the menu under the button (above it when there is no room below),
// its first command ready for Enter; at the mouse pointer when the button
// is not shown.
void MenuGombnal(QMenu* menu, const QWidget* gomb);
