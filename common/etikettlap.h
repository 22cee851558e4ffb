#pragma once
// Sheets of self-adhesive labels: the sheet's size and margins, the grid of
// labels, the margins inside a label and the first free position of a
// partly used sheet, kept per user in the registry section "Nyomtatás"
// under a prefix ("Partneretikett_"). The geometry is computed in whole
// thousandths of a millimetre, so that the rows of labels never exceed the
// sheet. Labels are counted down each column, then across.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/report/riport.h"

class QDoubleSpinBox;
class QSpinBox;

// Lengths in thousandths of a millimetre.
struct TEtikettLap {
  int Szelesseg = 210000;
  int Hosszusag = 297000;
  int MargoFelso = 0, MargoAlso = 0, MargoBal = 0, MargoJobb = 0;
  int Oszlopok = 3;
  int Sorok = 8;
  int EtikettMargoFelso = 6000, EtikettMargoAlso = 6000, EtikettMargoBal = 6000, EtikettMargoJobb = 6000;
  int ElsoOszlop = 1;
  int ElsoSor = 1;

  // (sheet length − top and bottom margins) / rows, rounded down to the
  // thousandth, so that rows × height never exceeds that length.
  int EtikettMagassag() const;
  int EtikettSzelesseg() const;
  // (first column − 1) × rows + first row: the 1-based number of the first
  // label used.
  int ElsoPozicio() const;
  // Width and height of a label's text box: the label less its inner
  // margins and 1 mm.
  int SzovegSzelesseg() const;
  int SzovegMagassag() const;
};

inline double Mm(int ezredMm) { return ezredMm / 1000.0; }

// A report of `darab` labels on sheets of the geometry: the first
// (ElsoPozicio − 1) positions stay empty, the labels follow down each
// column, then across, one sheet a page. For every column the caller adds
// the items of a label to the detail band at the label's left edge (mm);
// the field holds the 0-based number of the label there, null on an empty
// position.
using TEtikettElhelyezes = std::function<void(RiportSav& sav, double bal, const QString& mezo)>;
std::unique_ptr<Riport> EtikettRiport(const TEtikettLap& lap, int darab, const TEtikettElhelyezes& elhelyezes);
// One wrapping text a label, in its text box; the items are named "Etikett".
std::unique_ptr<Riport> EtikettRiport(const TEtikettLap& lap, const QStringList& szovegek);

// The layout fields of a label window, read from and written to the
// registry under the prefix.
class TEtikettLapMezok : public QWidget {
 public:
  // The least sheet width and length (mm) the fields accept.
  TEtikettLapMezok(const QString& ertekElotag, double minSzelesseg, double minHosszusag, QWidget* parent);

  QDoubleSpinBox *lapszelesseg, *laphosszusag;
  QSpinBox *lapmargofelso, *lapmargoalso, *lapmargobal, *lapmargojobb;
  QSpinBox *oszlopok, *sorok;
  QSpinBox *etikettmargofelso, *etikettmargoalso, *etikettmargobal, *etikettmargojobb;
  QSpinBox *elsopozoszlop, *elsopozsor;

  // Values outside their ranges fall back to the defaults.
  void Betoltes();
  // Margins that leave no printable length are both set to 0 first.
  void Mentes();
  TEtikettLap Lap() const;

 private:
  QString m_elotag;
};
