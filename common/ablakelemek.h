#pragma once
// Parts that the dialogs build alike: the header line, pictured buttons and
// the save/cancel button row.
#include <QString>
#include <functional>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The header line: bold, four points larger, added to the layout.
QLabel* FejFeliratKeszites(QWidget* ablak, QBoxLayout* elrendezes, const QString& szoveg = QString());

// A push button with its objectName and its picture from the picture store.
QPushButton* KepesGomb(QWidget* szulo, const QString& nev, const QString& felirat, const QString& kep);
// A small tool button that shows only its picture, with its hint.
QToolButton* KepesEszkozGomb(QWidget* szulo, const QString& nev, const QString& kep, const QString& sugo = QString());

// "&Mentés" (OKBtn) and "Mégse" (MegseBtn, rejects the dialog) with their
// pictures at the right end of a new row of the layout. Returns the row, so
// the window can put buttons of its own at its left.
QHBoxLayout* MentesMegseSor(QDialog* ablak, QBoxLayout* elrendezes, QPushButton*& ok, QPushButton*& megse);
// The same row with "Segítség [F1]" (HelpBtn) at its left, which opens the
// help topic as F1 does anywhere in the dialog; the save button and F10 run
// the save. Returns the help button.
QPushButton* MentesMegseSugoSor(QDialog* ablak, QBoxLayout* elrendezes, QPushButton*& ok, QPushButton*& megse,
                                const QString& sugoTema, const std::function<void()>& mentes);
