#pragma once
class QWidget;

// With Enter navigation on, Enter in a field of the window moves to the next
// field instead of pressing the default button; buttons and multi-line
// editors keep their own Enter.
void EnterNavigacioBeallitas(QWidget* ablak, bool bekapcsolva);
