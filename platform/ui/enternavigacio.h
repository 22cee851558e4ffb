#pragma once
class QWidget;

// With Enter navigation on, Enter in a field of the window moves to the next
// field instead of pressing the default button. Only an Enter that no field
// and no handler of the window took moves on: buttons, multi-line editors,
// grids and lists, and whatever the window binds to Enter keep their own.
// On a choice list that takes no typing, reached by Enter, a character that
// starts none of its items moves on to the next field and is typed there:
// nothing typed after an Enter is dropped.
void EnterNavigacioBeallitas(QWidget* ablak, bool bekapcsolva);
