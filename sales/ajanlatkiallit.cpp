#include "sales/ajanlatkiallit.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QTableView>

#include "common/sorimport.h"
#include "documents/szamlatetel.h"
#include "platform/ui/datummezo.h"

namespace {

const QString kAblakNev = QStringLiteral("AjanlatKiallitForm");

TKiallitasBeallitas ajanlatBeallitas() {
  TKiallitasBeallitas b = SzolgKiallitasBeallitas(
      AjanlatFajta(), {kAblakNev, QStringLiteral("Ajanlat_kiallitas_tetelek"), QStringLiteral("arajanlatkiallitas.htm"),
                       QStringLiteral("Ajánlat kiadó adatai"), QStringLiteral("Partner"), QStringLiteral("ajánlathoz"),
                       QStringLiteral("Árajánlat")});
  b.Cim = QStringLiteral("Árajánlat kiállítása");
  b.FelsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés az ajánlathoz &felül (formázás dupla kattintással!)");
  b.AlsoMegjegyzesFelirat = QStringLiteral("Tetszőleges megjegyzés az ajánlathoz &alul (formázás dupla kattintással!)");
  b.UjPartnerFelirat = QStringLiteral("Új vevő felvitele [F2]");
  TSorImportBeallitas import =
      EladasiSorImport(QStringLiteral("Árajánlat"), QStringLiteral("A"), QString(), QStringLiteral("A"));
  import.Keszletkezeles = false;
  SorImportBeallitas(kAblakNev, import);
  return b;
}

}  // namespace

TAjanlatKiallitForm::TAjanlatKiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TSzolgKiallitForm(ajanlatBeallitas(), AjanlatFajta(), tetelSzerkeszto, parent) {
  DBEsedekesseg = static_cast<::DatumMezo*>(DatumMezo(QStringLiteral("DBEsedekesseg"), true));
  DokumentumMezok->addRow(QStringLiteral("Ajánlat kelte:"), DBKelt);
  DokumentumMezok->addRow(QStringLiteral("Érvényességi határidő:"), DBEsedekesseg);
  KilepoMezok << DBEsedekesseg;
  connect(DBEsedekesseg, &QDateEdit::editingFinished, this, [this] {
    if (!Betoltes)
      DBEsedekessegExit();
  });
}

void TAjanlatKiallitForm::DBEsedekessegExit() {
  FejIras(QStringLiteral("ESEDEKESSEG"),
          (DBEsedekesseg->Ures() ? QDate::currentDate() : DBEsedekesseg->date()).startOfDay());
  FejMegjelenites();
}

// A quote copied or made from work sheets starts on its lines.
void TAjanlatKiallitForm::BetoltesUtan() {
  TSzolgKiallitForm::BetoltesUtan();
  if (Arfolyam() > 0 && Bizonylat.ForrasID != 0)
    wwDBGrid1->setFocus();
}

void TAjanlatKiallitForm::DokumentumMegjelenites() {
  const QSignalBlocker tilt(DBEsedekesseg);
  const QDate ervenyes = FejErtek(QStringLiteral("ESEDEKESSEG")).toDate();
  if (ervenyes.isValid())
    DBEsedekesseg->setDate(ervenyes);
  else
    DBEsedekesseg->Urites();
}

QWidget* TAjanlatKiallitForm::FokuszMezo(TSzolgMezo mezo) {
  return mezo == TSzolgMezo::Esedekesseg ? DBEsedekesseg : nullptr;
}

// Only a quote not yet stored follows its new date.
void TAjanlatKiallitForm::KeltValtozas() {
  if (!Bizonylat.Modositas())
    SzolgEsedekessegAllitas(AjanlatFajta());
}

int AjanlatKiallitas(int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista) {
  return SzolgKiallitas<TAjanlatKiallitForm>(kAblakNev, bizonylatId, forrasId, forrasTipus, forrasIdLista);
}

void AjanlatKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  beallitas(QStringLiteral("jrajnlatksztse1"), [] { AjanlatKiallitas(0, 0, QString(), QString()); });
}
