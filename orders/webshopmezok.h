#pragma once
// The fields the web-shop settings windows build alike.
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

// A text field of that name and length.
QLineEdit* WebshopSzovegMezo(QWidget* szulo, const char* nev, int hossz = 255);
// A digits-only field of that name and number of digits.
QLineEdit* WebshopSzamMezo(QWidget* szulo, const char* nev, int jegyek);
// A drop-down of that name and items.
QComboBox* WebshopValaszto(QWidget* szulo, const char* nev, const QStringList& elemek);
// The warning, then the focus on the field; always false (a refused check).
bool WebshopMezoHiba(QWidget* mezo, const QString& uzenet);
