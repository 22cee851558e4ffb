#pragma once
// Parts that several dialogs build alike besides the header line and the
// button row: the dotted notice frame and the menu of frequent periods.
#include <QString>

class QDateEdit;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QMenu;
class QToolButton;
class QWidget;

// A frame in the scheme's warning colours: the bold title over the text,
// wrapped at the given width.
QFrame* FigyelmeztetoKeret(QWidget* szulo, const QString& nev, const QString& cim, const QString& szoveg,
                           int szelesseg);

// "Január" to "December", the quarters, the halves and "Teljes év"
// (actions "DatumPopup_" + the period code): a chosen item sets both date
// fields for the period of the start date's year. A field at its minimum
// date counts as unset.
QMenu* IdoszakMenu(QWidget* szulo, QDateEdit* tol, QDateEdit* ig);

// The period row: the two dates with "-" between them and the button of the
// frequent periods (named gombNev), which opens that menu.
QHBoxLayout* IdoszakSor(QWidget* szulo, QDateEdit* tol, QDateEdit* ig, const QString& gombNev, QToolButton*& gomb);

// A group box with a check list (named nev), "Mind kijelöl" and "Inverz".
QGroupBox* CheckListaDoboz(QWidget* szulo, const QString& cim, const QString& nev, QListWidget*& lista);
