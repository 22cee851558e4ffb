#pragma once
// A document settings page: groups of rows, each row a kind of control
// with its key (switches, copies, start numbers, price combos, the
// agreed-deadline switch, shelf, weight and volume switches, signature
// lines). A row's kind brings its mapping, its check and its layout, so a
// page is a table of rows.
#include <array>

#include "settings/beallitaslap.h"

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

enum class TSorFajta {
  Jelolo,        // switch, "1"/"0"
  NegaltJelolo,  // ticked when "0"
  GepJelolo,     // switch of this workstation's user ("Beállítások")
  Peldany,       // copies, 1 to 9
  Indulo,        // start number, 1 to 9999; the row's message when below 1
  Napok,         // days, three digits, rewritten as an integer
  Meret,         // millimetres, two digits
  Egysegar,      // "Kedvezményes és eredeti nettó ár" "1", "... nettó ár" "0", "... és bruttó ár" any other
  NettoBrutto,   // "Nettó egységár" "0", "Nettó és bruttó egységár" any other (saved "1")
  ArFelajanlas,  // price offer words
  Hatarido,      // agreed deadline in days, "-1" when off
  Polchely,      // shown while "Polchely kezelése" is on
  Suly,          // shown while "Súly és térfogat kezelése" names the weight
  Terfogat,      // ... the volume
  Alairas1,      // left signature line, 40 characters, stored untrimmed
  Alairas2,      // right signature line
};

struct TLapSor {
  TSorFajta fajta;
  const char* nev;      // object name of the control
  const char* felirat;  // caption (the label of an edit or combo)
  const char* kulcs;
  const char* alap;
  const char* uzenet = nullptr;  // start number: the warning below 1
};

// One signature line with its "Idegen nyelven" button and its tag.
struct TAlairasOldal {
  QLineEdit* mezo = nullptr;
  QPushButton* gomb = nullptr;
  int tag = 0;
  std::array<QString, 11> szovegek;  // by language id, 1 to 10
  bool modositva = false;
};

// The foreign-language versions of the two signature lines of a page:
// read again with the page, edited in the dictionary window, and an edited
// side stored in the page's unit (type "B", the side's tag, languages 2 to
// 10). Joins the page's load, data work and follow-up work.
class TAlairasForditasok : public QObject {
  Q_OBJECT
 public:
  TAlairasForditasok(TBeallitasLap* lap, const TAlairasOldal& bal, const TAlairasOldal& jobb);

  std::array<TAlairasOldal, 2> Oldalak;
  void Betoltes();
  void SzotarMeghiv(TAlairasOldal& oldal);
  void Mentes(Lekerdezes& q);
};

// Captions shared by the pages.
inline constexpr char kAlairasBalFelirat[] = "Aláírás a bizonylat alján bal oldalon:";
inline constexpr char kAlairasJobbFelirat[] = "Aláírás a bizonylat alján jobb oldalon:";
inline constexpr char kBizonylatPeldanyFelirat[] = "Bizonylat példányszáma kiállításkor:";
inline constexpr char kEgysegarFelirat[] = "Egységár feltüntetése:";

class TBizonylatLap : public TBeallitasLap {
  Q_OBJECT
 public:
  TBizonylatLap(const char* nev, const char* jog, const char* sugo, QWidget* szulo);

  // A group of rows in the page's column; the group box.
  QGroupBox* Csoport(const QString& cim, int oszlop, std::initializer_list<TLapSor> sorok);
  // More rows at the end of a group.
  void Sorok(QGroupBox* csoport, std::initializer_list<TLapSor> sorok);
  // A choice row of the group whose items are stored as their words.
  QComboBox* ValasztoSor(QGroupBox* csoport, const char* nev, const char* felirat, const char* kulcs, const char* alap,
                         const std::vector<TValasztas>& elemek, int ismeretlen);
  // Signature translations of the page's two signature rows.
  TAlairasForditasok* AlairasForditasok(int balTag, int jobbTag);

  // The key of the page by its name.
  TBeallitasKulcs& Kulcs(const QString& kulcs);
  template <class T>
  T* Elem(const char* nev) const {
    return findChild<T*>(QString::fromLatin1(nev));
  }
  // Work after the keys were loaded, before the first field is focused.
  std::vector<std::function<void()>> Betolteskor;
  // Checks in row order; a page adds its own.
  std::vector<std::function<bool()>> Ellenorzesek;
  // Work after the unit committed.
  std::vector<std::function<void()>> Mentve;

 private:
  void sor(QGroupBox* csoport, QGridLayout* racs, const TLapSor& s);
  QLineEdit* szamSor(QGroupBox* csoport, QGridLayout* racs, const TLapSor& s, int hossz, const QString& utotag);
  void feltetelesJelolo(QCheckBox* doboz, const TLapSor& s, std::function<bool()> lathato);
  void hataridoSor(QGroupBox* csoport, QGridLayout* racs, const TLapSor& s);
  void alairasSor(QGroupBox* csoport, QGridLayout* racs, const TLapSor& s);

  std::vector<QVBoxLayout*> m_oszlopok;
  std::array<QLineEdit*, 2> m_alairasok{};
  std::array<QHBoxLayout*, 2> m_alairasSorok{};
};
