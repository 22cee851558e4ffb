/*
 * Builds the filter dialog for completion certificates and turns its settings into SQL text. The
 * constructor lays out the rows with the base class's helpers and finishes with a reset, so every
 * control has to exist by then. Feltetelek appends to two lists, the SQL conditions and their
 * Hungarian descriptions. The invoice combo decides both whether the invoice number row shows and
 * which condition is added last.
 */
#include "sales/tigszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/szurofeltetel.h"

namespace {

// These are the positions of the first two texts given to ComboSzamlaKeszult, so the order there
// must match. "Mindegy", at 2, has no constant and falls to the default branch of Feltetelek.
enum { Igen = 0, Nem = 1 };

}  // namespace

TTigszuresForm::TTigszuresForm(QWidget* parent)
    : TSzolgSzuresKeret(QStringLiteral("TigszuresForm"), QStringLiteral("Teljesítési igazolások szűrése"), parent) {
  TLapSorok lap = Lap(QStringLiteral("&Bizonylat szerint [ Alt+B ]"));
  SorszamSor(lap);
  PartnerSor(lap);
  teljesites = DatumTartomanySor(lap, QStringLiteral("Teljesítés dátuma:"), QStringLiteral("teljesites"));
  OsszegSorok(lap);
  felsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Felső megjegyzés:"), QStringLiteral("felsomegjegyzes"));
  alsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Alsó megjegyzés:"), QStringLiteral("alsomegjegyzes"));
  ComboSzamlaKeszult =
      ValasztoSor(lap, QStringLiteral("Számla készült?"), QStringLiteral("ComboSzamlaKeszult"),
                  {QStringLiteral("Igen"), QStringLiteral("Nem"), QStringLiteral("Mindegy")});
  celszamlaszam = new QLineEdit(lap.Racs->parentWidget());
  celszamlaszam->setObjectName(QStringLiteral("celszamlaszam"));
  celszamlaszam->setMaxLength(13);
  auto* cimke = new QLabel(QStringLiteral("Számlaszám:"), lap.Racs->parentWidget());
  cimke->setBuddy(celszamlaszam);
  lap.Racs->addWidget(cimke, lap.Sor, lap.Oszlop);
  // The label and the editor share one grid row; the row counter moves on only here, so the label
  // must be added first.
  lap.Racs->addWidget(celszamlaszam, lap.Sor++, lap.Oszlop + 1, Qt::AlignLeft);
  DevizanemCheckLista(JobbOszlop(lap), 0, 0, DevizanemLista);
  connect(ComboSzamlaKeszult, &QComboBox::currentIndexChanged, this, [this] { szamlaSzamLathatosag(); });
  TetelLap(QStringLiteral("Bizonylaton lévő &tételek szerint [ Alt+T ]"), QString(), 1);
  CsoportLap(QStringLiteral("Bizonylatcsoport"), QStringLiteral("TIGcsop1CLB"), QStringLiteral("I"));
  // Within the constructor this virtual call runs this class's own version, which uses
  // celszamlaszam and the combo.
  SzuresTorlese();
}

QWidget* TTigszuresForm::ElsoDatumMezo() const { return teljesites.Tol; }

void TTigszuresForm::szamlaSzamLathatosag() {
  SorLathatosag(celszamlaszam, ComboSzamlaKeszult->currentIndex() == Igen);
}

void TTigszuresForm::SzuresTorlese() {
  TSzolgSzuresKeret::SzuresTorlese();
  celszamlaszam->clear();
  // Called directly because currentIndexChanged is not emitted when the base reset leaves the
  // index as it was.
  szamlaSzamLathatosag();
}

bool TTigszuresForm::Feltetelek(QStringList& w, QStringList& l) const {
  // The results are joined with |= and not ||, because each helper must run to add its condition
  // even after an earlier one returned true.
  bool volt = TartomanyFeltetel(w, l, *sorszam, QStringLiteral("d.id"), QStringLiteral("a bizonylat sorszáma"));
  volt |= PartnerFeltetel(w, l, QStringLiteral("d"));
  volt |= DatumFeltetel(w, l, teljesites, QStringLiteral("d.kelt"), QStringLiteral("a teljesítés napja"));
  volt |= OsszegFeltetelek(w, l, QStringLiteral("d"), QStringLiteral("bizonylat"));
  volt |= MegjegyzesFeltetel(w, l, *felsomegjegyzes, QStringLiteral("teljigazolas"), QStringLiteral("d.felsomegjegyzes"),
                             QStringLiteral("a bizonylat felső megjegyzése"));
  volt |= MegjegyzesFeltetel(w, l, *alsomegjegyzes, QStringLiteral("teljigazolas"), QStringLiteral("d.alsomegjegyzes"),
                             QStringLiteral("a bizonylat alsó megjegyzése"));
  volt |= CsoportSzures(w, l, DevizanemLista, QStringLiteral("d.devizanem"), QStringLiteral("a bizonylat pénzneme"));
  volt |= CsoportFeltetelek(w, l, QStringLiteral("d"), QStringLiteral("a bizonylatcsoport"));
  switch (ComboSzamlaKeszult->currentIndex()) {
    case Igen:
      w << QStringLiteral(" AND (d.szamlakeszult is not null) ");
      l << QStringLiteral("a teljesítési igazoláshoz már készült számla,");
      // The result is not needed, as the condition above has already been added. The number is
      // read in this branch alone, so text left in the hidden field has no effect under "Nem".
      SzovegSzures(w, l, celszamlaszam->text(), 0, QStringLiteral("d.szamlakeszult"),
                   QStringLiteral("a teljesítési igazoláshoz tartozó számlaszám"));
      return true;
    case Nem:
      w << QStringLiteral(" AND (d.szamlakeszult is null) ");
      l << QStringLiteral("a teljesítési igazoláshoz még nem készült számla,");
      return true;
    default:
      // With "Mindegy" no invoice condition is added, and the answer depends on the earlier
      // helpers.
      return volt;
  }
}
