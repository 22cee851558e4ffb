/*
 * Runs the window that issues a completion certificate. TSzolgKiallitForm does the shared work,
 * set up by tigBeallitas, and TTigkiallitForm adds the number of the invoice made from the
 * certificate. That number is kept in the header field SZAMLAKESZULT: DokumentumMegjelenites
 * copies it into the edit box, and typing writes it back through FejIras. TigKiallitas is the way
 * in for both the register and the menu command.
 */
#include "sales/tigkiallit.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/sorimport.h"
#include "documents/szamlatetel.h"

namespace {

const QString kAblakNev = QStringLiteral("TigkiallitForm");

TKiallitasBeallitas tigBeallitas() {
  TSorImportBeallitas import =
      EladasiSorImport(QStringLiteral("Teljesítési igazolás"), QString(), QString(), QStringLiteral("I"));
  import.Keszletkezeles = false;
  // Stock handling has to be switched off before this call, which hands the record over under the
  // window's name.
  SorImportBeallitas(kAblakNev, import);
  return SzolgKiallitasBeallitas(
      TigFajta(), {kAblakNev, QStringLiteral("Teljigazolas_kiallitas_tetelek"), QStringLiteral("tigkiallitas.htm"),
                   QStringLiteral("Szolgáltató"), QStringLiteral("Megrendelő"),
                   QStringLiteral("teljesítési igazoláshoz"), QStringLiteral("Teljesítési igazolás")});
}

}  // namespace

TTigkiallitForm::TTigkiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TSzolgKiallitForm(tigBeallitas(), TigFajta(), tetelSzerkeszto, parent) {
  DokumentumMezok->addRow(QStringLiteral("Teljesítés dátuma:"), DBKelt);
  DBSzamlakeszult = new QLineEdit(this);
  DBSzamlakeszult->setObjectName(QStringLiteral("DBSzamlakeszult"));
  DBSzamlakeszult->setMaxLength(13);
  DBSzamlakeszult->setToolTip(QStringLiteral("A teljesítési igazolásból készült számla bizonylatszáma"));
  SzamlaKeszultLabel = new QLabel(QStringLiteral("Számla készült:"), this);
  SzamlaKeszultMegjegyzes = new QLabel(
      QStringLiteral("( Ezt a mezőt csak akkor töltse ki, ha a teljesítési igazolásból már készült számla! )"), this);
  SzamlaKeszultMegjegyzes->setWordWrap(true);
  DokumentumMezok->addRow(SzamlaKeszultLabel, DBSzamlakeszult);
  DokumentumMezok->addRow(SzamlaKeszultMegjegyzes);
  KilepoMezok << DBSzamlakeszult;
  // A certificate takes no lines from the mobile data collector.
  AdatgyujtoAct->setVisible(false);
  // textEdited fires for typing only, not for setText, so filling the box in
  // DokumentumMegjelenites does not write the header again.
  connect(DBSzamlakeszult, &QLineEdit::textEdited, this,
          [this](const QString& szoveg) { FejIras(QStringLiteral("SZAMLAKESZULT"), szoveg); });
}

// Shows the invoice number row in edit mode only. Modositas is asked before the base loads the
// data, so the mode must already be set by then.
bool TTigkiallitForm::BizonylatAdatokBetoltese() {
  for (QWidget* w : std::initializer_list<QWidget*>{SzamlaKeszultLabel, DBSzamlakeszult, SzamlaKeszultMegjegyzes})
    w->setVisible(Bizonylat.Modositas());
  return TSzolgKiallitForm::BizonylatAdatokBetoltese();
}

void TTigkiallitForm::DokumentumMegjelenites() {
  DBSzamlakeszult->setText(FejErtek(QStringLiteral("SZAMLAKESZULT")).toString());
}

int TigKiallitas(int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista) {
  return SzolgKiallitas<TTigkiallitForm>(kAblakNev, bizonylatId, forrasId, forrasTipus, forrasIdLista);
}

void TigKiallitasTelepitese(const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // With both ids 0 and no source the command starts a new certificate; the returned id is
  // dropped.
  beallitas(QStringLiteral("jteljestsiigazols1"), [] { TigKiallitas(0, 0, QString(), QString()); });
}
