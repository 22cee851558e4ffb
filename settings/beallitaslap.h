#pragma once
// One page of the settings window: the table of its keys (store, name,
// default and the mapping to its control), the checks run before anything
// is written and the follow-up work after storing. A page is read anew at
// every opening and stored whole or not at all.
#include <QFrame>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "session/jogkorlat.h"

class Lekerdezes;
class QCheckBox;
class QComboBox;
class QLineEdit;

enum class TBeallitasTarolo {
  Ceg,          // a BEALLITASOK row of the company, shared by all workstations
  Felhasznalo,  // a value of the user hive (this workstation and user)
};

// Thrown by a page's data work or a key's value to refuse the store: the
// unit rolls back and the message (when not empty) is shown.
struct TLapHiba {
  QString uzenet;
};

// A choice list's item and the word it is stored as.
struct TValasztas {
  QString felirat;
  QString kod;
};

struct TBeallitasKulcs {
  TBeallitasTarolo Tarolo = TBeallitasTarolo::Ceg;
  QString Szekcio;  // user hive section
  QString Kulcs;
  QString Alap;
  std::function<void(const QString&)> Betolt;  // a stored value into the control
  std::function<QString()> Ertek;              // the control's value to store
  // When set, the page shows this value in force instead of reading the store.
  std::function<QString()> ErvenyesErtek;
  // When set and false, the key is neither loaded nor stored (hidden control).
  std::function<bool()> Aktiv;
};

class TBeallitasLap : public QFrame {
  Q_OBJECT
 public:
  TBeallitasLap(const QString& nev, const QString& jog, const QString& sugo, QWidget* szulo);

  const QString Jog;
  // The right test on opening; by default Jog with the denial message.
  std::function<bool()> JogEllenorzes;
  // The rights the store needs, asked when it runs (the page may have been
  // opened before a right was taken away): by default Jog; a page whose
  // parts have rights of their own names those it opened with.
  std::function<TIrasJog()> MentesJog;
  const QString Sugo;
  std::vector<TBeallitasKulcs> Kulcsok;
  // After the keys were loaded: what the page shows beside them.
  std::function<void()> BetoltesUtan;
  // Runs before anything is written; false refuses (it warned and focused).
  std::function<bool()> Ellenorzes;
  // First in the unit, before any key is written: the page's locks and its
  // decisions on the values the save replaces, read under them.
  std::function<void(Lekerdezes&)> Elomunka;
  // Data changes of the page, in the unit after the keys.
  std::function<void(Lekerdezes&)> Adatmunka;
  // After the unit committed.
  std::function<void()> Utomunka;
  QWidget* ElsoMezo = nullptr;

  void Betoltes();
  // The rights, the checks, then the first work, every key and the data
  // work in one unit:
  // company rows in one transaction, user values beside it, put back when
  // the unit fails.
  // False when refused or failed (reported); the page keeps its input.
  bool Mentes();

  // Mappings of the usual controls. A tick is "1"/"0" (negated: stored the
  // other way round); a numeric field takes digits only and stores "0" when
  // left empty.
  void Jelolo(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
              QCheckBox* doboz, bool negalt = false);
  void Szam(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
            QLineEdit* mezo);
  // A text field, stored trimmed unless told otherwise.
  void Szoveg(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
              QLineEdit* mezo, bool vagott = true);
  // A choice list filled with the items; an unknown stored word selects the
  // item of the index given.
  void Valaszto(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
                QComboBox* lista, const std::vector<TValasztas>& elemek, int ismeretlen = 0);

 protected:
  // Narrow margins and spacing in the page's frames, so that the pages fit
  // a 1024x600 screen; called when the page is built.
  void Tomorites();

 private:
  bool kulcsokIrasa(QString& hibasKulcs);
};

// Controls of the pages, named for lookups; a label row in a grid.
QLineEdit* UjMezo(QWidget* szulo, const QString& nev, int hossz);
QCheckBox* UjJelolo(QWidget* szulo, const QString& nev, const QString& felirat);
QComboBox* UjLista(QWidget* szulo, const QString& nev);
class QGridLayout;
void RacsSor(QGridLayout* racs, int sor, const QString& felirat, QWidget* elem, int szelesseg = 1);

// The items of a choice list from caption and stored word pairs.
std::vector<TValasztas> Valasztasok(std::initializer_list<std::pair<const char*, const char*>> parok);
// A control whose work comes later: disabled with the hint "Hamarosan".
void Hamarosan(QWidget* elem);
// A refused check: the warning, the focus on the field; false.
bool Elutasitas(const QString& uzenet, QWidget* mezo);

// A numeric field: digits only, an empty field becomes "0" when left.
void SzamMezo(QLineEdit* mezo, int hossz);
QString SzamMezoErtek(QLineEdit* mezo);
