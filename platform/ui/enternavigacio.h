#pragma once
class QWidget;

// With Enter navigation on, Enter in a field of the window moves to the next
// field instead of pressing the default button. Only an Enter that no field
// and no handler of the window took moves on: buttons, multi-line editors,
// grids and lists, and whatever the window binds to Enter keep their own.
// Enter passes by the choice lists that take no typing, so that what is
// typed after it reaches a field.
void EnterNavigacioBeallitas(QWidget* ablak, bool bekapcsolva);
