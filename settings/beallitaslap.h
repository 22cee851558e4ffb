#pragma once
// One page of the settings window: the table of its keys (store, name,
// default and the mapping to its control), the checks run before anything
// is written and the follow-up work after storing. A page is read anew at
// every opening and stored whole or not at all.
#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;

enum class TBeallitasTarolo {
  Ceg,          // a BEALLITASOK row of the company, shared by all workstations
  Felhasznalo,  // a value of the user hive (this workstation and user)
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
};

class TBeallitasLap : public QFrame {
  Q_OBJECT
 public:
  TBeallitasLap(const QString& nev, const QString& jog, const QString& sugo, QWidget* szulo);

  const QString Jog;
  const QString Sugo;
  std::vector<TBeallitasKulcs> Kulcsok;
  // Runs before anything is written; false refuses (it warned and focused).
  std::function<bool()> Ellenorzes;
  std::function<void()> Utomunka;
  QWidget* ElsoMezo = nullptr;

  void Betoltes();
  // Checks, then every key in one unit: company rows in one transaction,
  // user values beside it, put back when the unit fails. False when refused
  // or failed (reported); the page keeps its input.
  bool Mentes();

  // Mappings of the usual controls. A tick is "1"/"0" (negated: stored the
  // other way round); a numeric field takes digits only and stores "0" when
  // left empty.
  void Jelolo(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
              QCheckBox* doboz, bool negalt = false);
  void Szam(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
            QLineEdit* mezo);

 private:
  bool kulcsokIrasa(QString& hibasKulcs);
};

// A numeric field: digits only, an empty field becomes "0" when left.
void SzamMezo(QLineEdit* mezo, int hossz);
QString SzamMezoErtek(QLineEdit* mezo);
