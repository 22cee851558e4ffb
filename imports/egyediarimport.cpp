/*
 * Loads one partner's special prices from a workbook and replaces the stored ones in a single
 * write. The caller sets PartnerID and ElozoArakTorlese before showing the window, because
 * Elokeszites uses both to decide whether currency and price kind are free or fixed. SorBeolvasas
 * then checks each row and fills the work table, and Iras repeats the checks that other users
 * could have upset before it deletes and inserts. The currency and kind combos are read both per
 * row and in Iras, so they must not change between the two.
 */
#include "imports/egyediarimport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

// The same name creates the work table and feeds both the delete and the insert in Iras.
const QString kTabla = QStringLiteral("tempimportegyediarak");

TImportVarazsloLeiras leiras() {
  return ElonezetNelkuliLeiras(QStringLiteral("Egyediarimport"), QStringLiteral("egyediar_import.htm"), kTabla,
                               QStringLiteral("Egyedi árak beemelése Excel fájlból"), QStringLiteral("TermekAzon"));
}

// Depends on the item order given in the constructor: index 1 is gross (B), while anything else,
// even no selection (-1), counts as net (N).
QString artipus(const QComboBox* c) { return c->currentIndex() == 1 ? QStringLiteral("B") : QStringLiteral("N"); }

}  // namespace

TEgyediArImportForm::TEgyediArImportForm(QWidget* parent) : TTermekAzonositoImport(leiras(), parent) {
  setObjectName(QStringLiteral("EgyediArImportForm"));
  MezoSor(QStringLiteral("EgyediAr"), QStringLiteral("Egyedi ár*:"));
  ArtipusCombo = new QComboBox(MasodikLap());
  ArtipusCombo->setObjectName(QStringLiteral("ArtipusCombo"));
  ArtipusCombo->addItems({QStringLiteral("nettó"), QStringLiteral("bruttó")});
  PenznemCombo = new QComboBox(MasodikLap());
  PenznemCombo->setObjectName(QStringLiteral("PenznemCombo"));
  auto* urlap = new QFormLayout;
  urlap->addRow(QStringLiteral("Ártípus:"), ArtipusCombo);
  urlap->addRow(QStringLiteral("Pénznem:"), PenznemCombo);
  // The cast is unchecked, so the second page's layout has to be a QVBoxLayout. Index 2 puts the
  // two combos after the first two items of that layout.
  static_cast<QVBoxLayout*>(MasodikLap()->layout())->insertLayout(2, urlap);
}

TEgyediArImportForm::~TEgyediArImportForm() = default;

// The section name is built from PartnerID before the base class handles the event, so partner 42
// works with "Egyediarimport-42".
void TEgyediArImportForm::showEvent(QShowEvent* e) {
  ProfilSzekcio(QStringLiteral("Egyediarimport"), QStringLiteral("Egyediarimport-") + QString::number(PartnerID));
  TTermekAzonositoImport::showEvent(e);
}

void TEgyediArImportForm::Elokeszites() {
  TTermekAzonositoImport::Elokeszites();
  PenznemCombo->clear();
  Lekerdezes q(MainConnection);
  int alap = 0;
  for (q.Open(QStringLiteral("select MEGNEVEZES, TIZEDESEAR, ALAPERTELMEZETT from devizanem order by megnevezes"));
       !q.Eof(); q.Next()) {
    // The currency's number of price decimals travels as item data; SorBeolvasas rounds with it.
    PenznemCombo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("TIZEDESEAR")));
    if (q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"))
      alap = PenznemCombo->count() - 1;
  }
  // One row is enough to learn the currency and kind, as all prices of a partner share them. If
  // the old prices are to be deleted the query is skipped and the choice stays free.
  if (!ElozoArakTorlese)
    q.Open(QStringLiteral("select DEVIZANEM, ARTIPUS from ugyfel_egyediarak where ugyfelid=? limit 1"), {PartnerID});
  m_rogzitett = !ElozoArakTorlese && !q.Eof();
  if (m_rogzitett) {
    ArtipusCombo->setCurrentIndex(q.AsString(QStringLiteral("ARTIPUS")) == QLatin1String("B") ? 1 : 0);
    PenznemCombo->setCurrentIndex(PenznemCombo->findText(q.AsString(QStringLiteral("DEVIZANEM")), Qt::MatchFixedString));
  } else {
    ArtipusCombo->setCurrentIndex(
        BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1") ? 1 : 0);
    PenznemCombo->setCurrentIndex(PenznemCombo->count() > 0 ? alap : -1);
  }
  // With prices being kept, another currency or kind would mix with them, so both combos are
  // locked to the stored values.
  ArtipusCombo->setEnabled(!m_rogzitett);
  PenznemCombo->setEnabled(!m_rogzitett);
}

// The helper is called only when no column is chosen for the price; its result then decides
// whether the step may be left.
bool TEgyediArImportForm::MasodikLepesEllenorzes() {
  return Megfeleltetve(QStringLiteral("EgyediAr")) || OszlopBetujelHianyzik(Oszlop(QStringLiteral("EgyediAr")));
}

// LIKE copies neither unique indexes nor foreign keys here, so one row per product rests on
// m_termekek. The identity gives the rows the numbering by which Iras orders its insert.
QString TEgyediArImportForm::MunkaTablaSQL() const {
  return QStringLiteral("create temp table ") + kTabla +
         QStringLiteral(" (like ugyfel_egyediarak including defaults including identity)");
}

void TEgyediArImportForm::EllenorzesKezdete() {
  TTermekAzonositoImport::EllenorzesKezdete();
  // Without this, a second check of the same sheet would report each product accepted in the first
  // one as a duplicate.
  m_termekek.clear();
}

bool TEgyediArImportForm::SorBeolvasas(int sor, QVariantMap& r) {
  int termek = SorTermek(sor);
  // Setting the product to 0 rejects the row but lets the price test below still run, so one pass
  // reports both faults of a row.
  if (termek > 0 && m_termekek.contains(termek)) {
    HibasCella(QStringLiteral("TermekAzon"), sor, QStringLiteral("a megadott termék többször szerepel a táblázatban!"));
    termek = 0;
  }
  // An empty or unreadable price is no price: the product keeps the one it has.
  double ar = 0;
  const QString mezo = QStringLiteral("EgyediAr");
  const bool arRendben = Szam(mezo, sor, ar);
  if (!arRendben)
    HibasCella(mezo, sor, QStringLiteral("hiányzó/érvénytelen összeg!"));
  if (termek == 0 || !arRendben)
    return false;
  // Only an accepted row reserves its product. If row 2 names product 7 with a bad price and row 5
  // names it with a good one, row 5 is taken.
  m_termekek.insert(termek);
  r[QStringLiteral("UGYFELID")] = PartnerID;
  r[QStringLiteral("TERMEKID")] = termek;
  r[QStringLiteral("DEVIZANEM")] = PenznemCombo->currentText();
  r[QStringLiteral("ARTIPUS")] = artipus(ArtipusCombo);
  // Rounded to the decimals of the chosen currency: with 2 decimals, 12.346 is stored as 12.35.
  r[QStringLiteral("ELADASIAR")] = KerekitesTizedesre(ar, quint8(PenznemCombo->currentData().toInt()));
  r[QStringLiteral("BUILDNO")] = 0;
  return true;
}

void TEgyediArImportForm::Iras(Lekerdezes& q) {
  const QString deviza = PenznemCombo->currentText();
  const QString tipus = artipus(ArtipusCombo);
  // The currency list was read when the window was prepared, so its existence is tested again
  // here. The code after a refusal has no return of its own and counts on IrasElutasitas not
  // coming back.
  q.Open(QStringLiteral("select 1 from devizanem where megnevezes=?"), {deviza});
  if (q.Eof())
    IrasElutasitas(QStringLiteral("A pénznemet időközben egy másik felhasználó törölte!"));
  // The partner's row lock keeps other imports of his prices waiting.
  q.Open(QStringLiteral("select 1 from ugyfel where id=? for update"), {PartnerID});
  if (q.Eof())
    IrasElutasitas(QStringLiteral("Az ügyfelet időközben egy másik felhasználó törölte!"));
  // Either all prices of the partner go, or just those of products in the work table; in both
  // cases the insert below finds no older price for the same product.
  if (ElozoArakTorlese)
    q.ExecSQL(QStringLiteral("delete from ugyfel_egyediarak where ugyfelid=?"), {PartnerID});
  else
    q.ExecSQL(QStringLiteral("delete from ugyfel_egyediarak where ugyfelid=? and termekid in (select termekid from ") +
                  kTabla + QLatin1Char(')'),
              {PartnerID});
  // Runs after the delete so that it sees only the prices that stay. If product 5 is replaced in
  // HUF while product 6 is still stored in EUR, the import is refused; after a full delete nothing
  // is left to conflict.
  q.Open(QStringLiteral("select 1 from ugyfel_egyediarak where ugyfelid=? and (devizanem<>? or artipus<>?) limit 1"),
         {PartnerID, deviza, tipus});
  if (!q.Eof())
    IrasElutasitas(QStringLiteral("A partner egyedi árainak pénzneme vagy ártípusa időközben megváltozott!"));
  // Products deleted since the check are left out by the subselect instead of being inserted with
  // an id that no longer exists.
  q.ExecSQL(QStringLiteral("insert into ugyfel_egyediarak (ugyfelid,termekid,devizanem,eladasiar,artipus,buildno) "
                           "select w.ugyfelid,w.termekid,w.devizanem,w.eladasiar,w.artipus,w.buildno from ") +
            kTabla + QStringLiteral(" w where w.termekid in (select id from termek) order by w.id"));
}

bool EgyediArImportMeghivas(int partnerId, QWidget* szulo) {
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_EGYEDIAR_SZERK")) ||
      !JogosultsagEllenorzes(QStringLiteral("ARMODOSITAS")) ||
      AblakHatterbenNyitva({QStringLiteral("EgyediArImportForm")}))
    return false;
  TEgyediArImportForm ablak(szulo);
  ablak.PartnerID = partnerId;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select 1 from ugyfel_egyediarak where ugyfelid=? limit 1"), {partnerId});
  // The question appears only if the partner has prices. The answer must be stored before the
  // window is shown, and nothing is deleted until Iras runs.
  ablak.ElozoArakTorlese =
      !q.Eof() && IgenNemKerdes(QStringLiteral("Az importálás előtt szeretné kitörölni a táblázatban jelenleg látható "
                                               "egyedi árakat?"),
                                QStringLiteral("Kérdés"));
  return ModalMutat(&ablak) == QDialog::Accepted;
}
