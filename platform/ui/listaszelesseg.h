#pragma once
// Choice lists whose value shows whole: a list that takes no typing is never
// narrower than its longest item (at most a third of its screen), whenever
// its items change.
class QComboBox;

// Keeps the list so.
void ListaTartalomSzerint(QComboBox* lista);
// Every choice list of the program is kept so from its first showing.
void ListakTartalomSzerint();
