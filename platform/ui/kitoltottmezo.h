#pragma once
// Text the program fills into a field for the user to keep or type over
// (the city of a postal code): the next entry into the field selects it
// whole, by the mouse as by Tab, so that typing replaces it.
#include <QString>

class QLineEdit;

void KitoltottSzoveg(QLineEdit* mezo, const QString& szoveg);
