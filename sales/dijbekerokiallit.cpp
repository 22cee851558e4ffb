/*
 * Edits the header of a payment request, adding a deadline and a payment method to what
 * TSzolgKiallitForm offers. Changes made in the two fields are written to the header through
 * FejIras, and DokumentumMegjelenites copies the header back into the fields, so the header is the
 * one source of truth. Loading fills the list of payment methods before a value can be selected in
 * it.
 */
#include "sales/dijbekerokiallit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>

#include "common/kozos.h"
#include "common/sorimport.h"
#include "documents/szamlatetel.h"
#include "platform/db/lekerdezes.h"

namespace {

const QString kAblakNev = QStringLiteral("DijbekeroKiallitForm");

TKiallitasBeallitas dijbekeroBeallitas() {
  TSorImportBeallitas import =
      EladasiSorImport(QStringLiteral("Díjbekérő"), QStringLiteral("D"), QString(), QStringLiteral("D"));
  import.Keszletkezeles = false;
  // Stock handling is already off in the settings when they are passed on under the window's name.
  SorImportBeallitas(kAblakNev, import);
  return SzolgKiallitasBeallitas(DijbekeroFajta(),
                                 {kAblakNev, QStringLiteral("Dijbekero_kiallitas_tetelek"),
                                  QStringLiteral("dijbekerokiallitas.htm"), QStringLiteral("Kiállító adatai"),
                                  QStringLiteral("Vevő"), QStringLiteral("díjbekérőhöz"), QStringLiteral("Díjbekérő")});
}

}  // namespace

TDijbekeroKiallitForm::TDijbekeroKiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TSzolgKiallitForm(dijbekeroBeallitas(), DijbekeroFajta(), tetelSzerkeszto, parent) {
  DBEsedekesseg = DatumMezo(QStringLiteral("DBEsedekesseg"));
  DBFizmodkod = new QComboBox(this);
  DBFizmodkod->setObjectName(QStringLiteral("DBFizmodkod"));
  DBFizmodkod->setMinimumContentsLength(18);
  DokumentumMezok->addRow(QStringLiteral("Kiállítás dátuma:"), DBKelt);
  DokumentumMezok->addRow(QStringLiteral("Fizetési határidő:"), DBEsedekesseg);
  DokumentumMezok->addRow(QStringLiteral("Fizetési mód:"), DBFizmodkod);
  KilepoMezok << DBEsedekesseg;
  // editingFinished also comes when the field merely loses focus, so the Betoltes check keeps a
  // document that is still loading from having its deadline overwritten.
  connect(DBEsedekesseg, &QDateEdit::editingFinished, this, [this] {
    if (!Betoltes)
      FejIras(QStringLiteral("ESEDEKESSEG"), DBEsedekesseg->date().startOfDay());
  });
  // activated is sent only for a choice made by the user, not for setCurrentIndex, so showing a
  // document does not come through here. The method is stored before the deadline step, and the
  // header is shown last so that the fields display the result of both.
  connect(DBFizmodkod, &QComboBox::activated, this, [this] {
    FejIras(QStringLiteral("FIZMODKOD"), DBFizmodkod->currentData().toInt());
    SzolgEsedekessegAllitas(DijbekeroFajta());
    FejMegjelenites();
  });
}

void TDijbekeroKiallitForm::fizmodLista() {
  // Documents made from quotes, work sheets and certificates offer the
  // active methods; the others also the one the document names.
  const bool csakAktiv = Bizonylat.Forrasbol() && Bizonylat.ForrasTipus != QLatin1String("MEGRENDELES");
  // Adding the first item to an empty combo box selects it, and the blocker keeps such changes
  // from reaching other objects as signals.
  const QSignalBlocker tilt(DBFizmodkod);
  DBFizmodkod->clear();
  Lekerdezes q(MainConnection);
  // The placeholder and its value depend on the same flag and must change together. For example,
  // if the header names method 7 and its TOROLT is set, an edited request still lists it, while
  // one made from a quote does not.
  for (q.Open(QStringLiteral("select ID, MEGNEVEZES from FIZMOD where TOROLT is null") +
                  (csakAktiv ? QString() : QStringLiteral(" or ID = ?")) + QStringLiteral(" order by MEGNEVEZES"),
              csakAktiv ? QVariantList() : QVariantList{FejErtek(QStringLiteral("FIZMODKOD"))});
       !q.Eof(); q.Next())
    DBFizmodkod->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

bool TDijbekeroKiallitForm::BizonylatAdatokBetoltese() {
  if (!TSzolgKiallitForm::BizonylatAdatokBetoltese())
    return false;
  // The query needs FIZMODKOD from the header, so the list is filled only after the base has
  // loaded the document.
  fizmodLista();
  return true;
}

void TDijbekeroKiallitForm::DokumentumMegjelenites() {
  {
    const QSignalBlocker tilt(DBEsedekesseg);
    DBEsedekesseg->setDate(FejErtek(QStringLiteral("ESEDEKESSEG")).toDate());
  }
  const QSignalBlocker tilt(DBFizmodkod);
  // findData gives -1 for a method that is not in the list, and the combo box then shows no
  // selection instead of a wrong one.
  DBFizmodkod->setCurrentIndex(DBFizmodkod->findData(FejErtek(QStringLiteral("FIZMODKOD")).toInt()));
}

QWidget* TDijbekeroKiallitForm::FokuszMezo(TSzolgMezo mezo) {
  // Fields this window does not add are answered with nullptr.
  return mezo == TSzolgMezo::Esedekesseg ? static_cast<QWidget*>(DBEsedekesseg)
         : mezo == TSzolgMezo::Fizmod    ? DBFizmodkod
                                         : nullptr;
}

// A new issue date runs the same deadline step as a new payment method.
void TDijbekeroKiallitForm::KeltValtozas() {
  SzolgEsedekessegAllitas(DijbekeroFajta());
}

int DijbekeroKiallitas(int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista) {
  return SzolgKiallitas<TDijbekeroKiallitForm>(kAblakNev, bizonylatId, forrasId, forrasTipus, forrasIdLista);
}

void DijbekeroKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // Zero ids and empty texts mean neither a document to open nor a source to take over.
  beallitas(QStringLiteral("jdbekrksztse1"), [] { DijbekeroKiallitas(0, 0, QString(), QString()); });
}
