#pragma once
class QWidget;

// Enter in the window's fields. A push button with the focus is pressed by
// Enter, whichever button is the window's default ("Mégse" cancels only
// when it has the focus itself).
// With Enter navigation on, Enter in a field of the window moves to the next
// field instead of pressing the default button. Only an Enter that no field
// and no handler of the window took moves on: multi-line editors, grids and
// lists, and whatever the window binds to Enter keep their own. A tick, a
// radio button or a picture button beside a field is a field: Enter moves
// on from it, and outside grids and lists Enter never reaches the default
// button. Without it, Enter on a field or a tick presses the default button.
// Either way, on a choice list that takes no typing, reached by Tab (or by
// Enter), a first character that starts none of its items moves on to the
// next field and is typed there: nothing typed after a Tab or an Enter is
// dropped.
void EnterNavigacioBeallitas(QWidget* ablak, bool bekapcsolva);
