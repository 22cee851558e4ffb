#pragma once
// What every code-list panel does alike: its named controls, the text
// normalisation, the refusal that names its control, and the uniqueness of a
// column.
#include <QString>
#include <QVariant>

class QCheckBox;
class QLineEdit;
class QWidget;

// Line breaks become blanks and the text is trimmed, in the control too.
QString TorzsSzovegNormalizalas(QLineEdit* mezo);
// Shows the warning, focuses the control (when given) and gives false.
bool TorzsHiba(QWidget* mezo, const QString& uzenet);
// Another row of the table (id other than this one) has the value in the
// column. Table and column are the program's own; the value is bound.
bool TorzsErtekMasikSoron(const QString& tabla, const QString& mezo, const QVariant& ertek, int torzsId);

// A named check box and a named line edit of a panel.
QCheckBox* TorzsJelolo(QWidget* szulo, const QString& nev, const QString& felirat);
QLineEdit* TorzsMezo(QWidget* szulo, const QString& nev, int hossz);
