/*
 * Lets the user enter or edit one settlement and hands it to KiegyenlitesMentes. The caller sets
 * the invoice, its kind, currency and decimals before the dialog is first shown, as ElsoMegjelenes
 * sets up the fields from them and loads or prefills the values. The old date, number, cash flag
 * and build counter read at loading stay in the m_ members until the save, which needs them to
 * know what the row was. Ellenorzesok refuses early, while the save repeats the closing, deletion
 * and build counter checks inside its unit of work.
 */
#include "finance/kiegyenlitszerk.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/hazipenztar.h"
#include "common/szamok.h"
#include "finance/kiegyenlitmentes.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

namespace {

constexpr double kLegnagyobbOsszeg = 100000000000.0;
const QDate kElsoDatum(1980, 1, 1), kUtolsoDatum(2099, 12, 31);

bool kimeno(const QString& irany) { return irany == QLatin1String("K"); }

QString szamlaTabla(const QString& irany) {
  return kimeno(irany) ? QStringLiteral("szamla") : QStringLiteral("bejovoszamla");
}

}  // namespace

TKiegyenlitszerkForm::TKiegyenlitszerkForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("KiegyenlitszerkForm"));
  setWindowTitle(QStringLiteral("Kiegyenlítés szerkesztése"));
  felepites();
  // MentesBtn exists only after felepites has built the button row, so this call must follow it.
  BeviteliAblak(MentesBtn);
}

void TKiegyenlitszerkForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo, windowTitle());
  auto* g = new QGridLayout;
  DatumEdit = UjDatumMezo(this, QStringLiteral("DatumEdit"), true);
  DatumEdit->setMaximumDate(kUtolsoDatum);
  OsszegEdit = new TSzamMezo(this);
  OsszegEdit->setObjectName(QStringLiteral("OsszegEdit"));
  OsszegEdit->setMinimumWidth(160);
  SzovegEdit = new QLineEdit(this);
  SzovegEdit->setObjectName(QStringLiteral("SzovegEdit"));
  SzovegEdit->setMaxLength(50);
  SzovegEdit->setMinimumWidth(320);
  HazipenztarCheck = new QCheckBox(this);
  HazipenztarCheck->setObjectName(QStringLiteral("HazipenztarCheck"));
  KerekitesLabel = new QLabel(this);
  KerekitesLabel->setObjectName(QStringLiteral("KerekitesLabel"));
  const auto sor = [&](int i, const QString& felirat, QWidget* mezo) {
    auto* c = new QLabel(felirat, this);
    c->setBuddy(mezo);
    g->addWidget(c, i, 0);
    g->addWidget(mezo, i, 1, Qt::AlignLeft);
  };
  sor(0, QStringLiteral("Kiegyenlítés &dátuma:"), DatumEdit);
  sor(1, QStringLiteral("Ö&sszeg:"), OsszegEdit);
  g->addWidget(KerekitesLabel, 1, 2);
  sor(2, QStringLiteral("Me&gjegyzés:"), SzovegEdit);
  g->addWidget(HazipenztarCheck, 3, 1, 1, 2);
  g->setColumnStretch(2, 1);
  fo->addLayout(g);
  fo->addStretch(1);
  MentesMegseSugoSor(this, fo, MentesBtn, MegseBtn, QStringLiteral("kiegyenlites_rogzites.htm"),
                     [this] { ActMentesExecute(); });
  // A cleared date turns into today when the field is left.
  connect(DatumEdit, &QDateEdit::editingFinished, this, [this] {
    if (DatumEdit->Ures())
      DatumEdit->setDate(QDate::currentDate());
  });
  connect(OsszegEdit, &TSzamMezo::kilepes, this, &TKiegyenlitszerkForm::KerekitesKijelzes);
  // clicked is not emitted by setChecked, so code that sets the box while loading relies on a
  // direct call of KerekitesKijelzes.
  connect(HazipenztarCheck, &QCheckBox::clicked, this, &TKiegyenlitszerkForm::KerekitesKijelzes);
}

void TKiegyenlitszerkForm::ElsoMegjelenes() {
  OsszegEdit->setTizedes(Tizedesjegy);
  OsszegEdit->setUtotag(Devizanem);
  HazipenztarCheck->setText(kimeno(KiegyenlitesIrany) ? QStringLiteral("Kiegyenlítés közvetlen házipénztárba")
                                                      : QStringLiteral("Kiegyenlítés közvetlen házipénztárból"));
  MentettID = 0;
  if (!betoltes()) {
    // The reject is queued for the event loop, so that it runs after this call has returned and
    // not in the middle of showing the dialog.
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  // betoltes has changed the window title to new or edit, and the heading follows it.
  FejFelirat->setText(windowTitle());
  KerekitesKijelzes();
  DatumEdit->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

bool TKiegyenlitszerkForm::betoltes() {
  if (KiegyenlitesID == 0) {
    ujAdatok();
    return true;
  }
  setWindowTitle(QStringLiteral("Kiegyenlítés módosítása"));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from penzmozgasok where id=?"), {KiegyenlitesID});
  if (q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a tételt egy másik felhasználó törölte a rendszerből!"));
    return false;
  }
  m_regiHazipenztar = q.AsString(QStringLiteral("pvagyb")).compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
  m_regiDatum = q.AsDateTime(QStringLiteral("datum")).date();
  m_regiSorszam = q.AsInteger(QStringLiteral("sorszam"));
  m_buildno = q.AsInteger(QStringLiteral("buildno"));
  HazipenztarCheck->setChecked(m_regiHazipenztar);
  DatumEdit->setDate(m_regiDatum);
  const double osszeg = q.AsFloat(QStringLiteral("osszeg1"));
  const bool be = q.AsFloat(QStringLiteral("bevetel")) > 0;
  // The amount is kept without a sign, so the sign is rebuilt from the direction, the reverse of
  // bevetel() in the save. For an incoming invoice, 5000 booked under bevetel is a refund and
  // loads as -5000; booked under kiadas it loads as 5000.
  OsszegEdit->setErtek(be == kimeno(KiegyenlitesIrany) ? osszeg : -osszeg);
  SzovegEdit->setText(q.AsString(QStringLiteral("szoveg")));
  return true;
}

void TKiegyenlitszerkForm::ujAdatok() {
  setWindowTitle(QStringLiteral("Új kiegyenlítés rögzítése"));
  DatumEdit->setDate(QDate::currentDate());
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select f.kp,sz.kelt,sz.brutto,sz.fizetendo,sz.kiegyenlitve from ") +
             szamlaTabla(KiegyenlitesIrany) + QStringLiteral(" sz,fizmod f where f.id=sz.fizmodkod and sz.id=?"),
         {SzamlaID});
  if (!q.Eof()) {
    const double kiegyenlitve = q.AsFloat(QStringLiteral("kiegyenlitve"));
    // Nothing is offered for an invoice whose paid amount equals its payable one. Otherwise the
    // field gets gross less paid: 10000 gross with 4000 paid offers 6000.
    if (kiegyenlitve != q.AsFloat(QStringLiteral("fizetendo")))
      OsszegEdit->setErtek(KerekitesTizedesre(q.AsFloat(QStringLiteral("brutto")) - kiegyenlitve, quint8(Tizedesjegy)));
    // When f.kp is T the settlement starts as petty cash on the invoice's kelt date, in place of
    // today's date set above.
    if (q.AsString(QStringLiteral("kp")).compare(QLatin1String("T"), Qt::CaseInsensitive) == 0) {
      HazipenztarCheck->setChecked(true);
      DatumEdit->setDate(q.AsDateTime(QStringLiteral("kelt")).date());
    }
  }
  SzovegEdit->setText(kimeno(KiegyenlitesIrany) ? QStringLiteral("kimenő számla kiegyenlítése")
                                                : QStringLiteral("bejövő számla kiegyenlítése"));
}

void TKiegyenlitszerkForm::KerekitesKijelzes() {
  const double osszeg = OsszegEdit->Ertek();
  // Cut to whole units: a difference of 0.4 becomes 0 and shows no label, while one of -2 is
  // shown.
  const double kerekites = std::trunc(KeszpenzKerekites(osszeg) - osszeg);
  const bool lathato = ForintDevizanem(Devizanem) && HazipenztarCheck->isChecked() && kerekites != 0;
  KerekitesLabel->setText(lathato ? QStringLiteral("(Kerekítés: ") + SzamFormazas(kerekites, 0) +
                                        QLatin1Char(' ') + Devizanem + QLatin1Char(')')
                                  : QString());
  KerekitesLabel->setVisible(lathato);
}

// Returns false in every case, so a check can refuse with a single return. A null mezo leaves the
// focus where it is, for refusals that no field can cure.
bool TKiegyenlitszerkForm::hiba(QWidget* mezo, const QString& uzenet) {
  if (mezo)
    mezo->setFocus();
  FigyelmeztetoUzenet(uzenet);
  return false;
}

bool TKiegyenlitszerkForm::Ellenorzesok() {
  const bool hazipenztar = HazipenztarCheck->isChecked();
  const double osszeg = OsszegEdit->Ertek();
  if (DatumEdit->Ures())
    return hiba(DatumEdit, QStringLiteral("Kérem, töltse ki a dátum mezőt!"));
  if (DatumEdit->date() < kElsoDatum || DatumEdit->date() > kUtolsoDatum)
    return hiba(DatumEdit, QStringLiteral("A dátum nem lehet korábbi, mint ") + DatumSzoveg(kElsoDatum) +
                               QStringLiteral(", és nem lehet későbbi, mint ") + DatumSzoveg(kUtolsoDatum) +
                               QStringLiteral("!"));
  if (hazipenztar && DatumEdit->date() > QDate::currentDate())
    return hiba(DatumEdit, QStringLiteral(
                               "Házipénztárt érintő kiegyenlítés esetén a megadott nap nem lehet jövőbeli dátum!"));
  if (osszeg == 0)
    return hiba(OsszegEdit, QStringLiteral("Kérem, adja meg a kiegyenlítés összegét!"));
  // A small cash amount can round to 0 and would be stored as an empty movement, though the
  // entered amount is not 0.
  if (hazipenztar && ForintDevizanem(Devizanem) && KeszpenzKerekites(std::fabs(osszeg)) == 0)
    return hiba(OsszegEdit, QStringLiteral("A kiegyenlítés (kerekítés utáni) összesen értéke nem lehet 0!"));
  if (std::fabs(osszeg) > kLegnagyobbOsszeg)
    return hiba(OsszegEdit, QStringLiteral("A megadott szám túl nagy!"));
  // The old flag counts as well: a voucher that goes to the bank still touches the book at its old
  // date.
  if (hazipenztar || m_regiHazipenztar) {
    // Only the fields that KiegyenlitesZarasHiba reads are filled; if it comes to read another
    // one, that must be set here too.
    TKiegyenlitesAdatok a;
    a.ID = KiegyenlitesID;
    a.Datum = DatumEdit->date();
    a.Hazipenztar = hazipenztar;
    a.RegiDatum = m_regiDatum;
    a.RegiHazipenztar = m_regiHazipenztar;
    const QString zarva = KiegyenlitesZarasHiba(a, HazipenztarZarasDatum(Devizanem));
    if (!zarva.isEmpty())
      return hiba(DatumEdit, zarva);
  }
  if (!RekordLetezik(MainConnection, SzamlaID, szamlaTabla(KiegyenlitesIrany), QStringLiteral("id")))
    return hiba(nullptr, QStringLiteral("A számlát egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
  if (KiegyenlitesID != 0) {
    const int buildno = BuildnoLekerdezes(MainConnection, KiegyenlitesID, QStringLiteral("penzmozgasok"));
    if (buildno == -1)
      return hiba(nullptr,
                  QStringLiteral("A tétel adatait egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
    // PenzmozgasIras raises the counter at each update, so a higher one means the row changed
    // since it was loaded. This only warns early; the update's own where clause decides.
    if (buildno > m_buildno)
      return hiba(nullptr,
                  QStringLiteral("A tétel adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  }
  return true;
}

bool TKiegyenlitszerkForm::Adatmentes() {
  if (!MentesJogos() || !Ellenorzesok())
    return false;
  TKiegyenlitesAdatok a;
  a.ID = KiegyenlitesID;
  a.Irany = KiegyenlitesIrany;
  a.SzamlaID = SzamlaID;
  a.Devizanem = Devizanem;
  a.Datum = DatumEdit->date();
  a.Osszeg = OsszegEdit->Ertek();
  a.Szoveg = SzovegEdit->text();
  a.Hazipenztar = HazipenztarCheck->isChecked();
  a.RegiDatum = m_regiDatum;
  a.RegiSorszam = m_regiSorszam;
  a.RegiHazipenztar = m_regiHazipenztar;
  a.Buildno = m_buildno;
  QString uzenet;
  // The id goes to the caller through MentettID; 0 means that nothing was stored and uzenet holds
  // the reason.
  MentettID = KiegyenlitesMentes(a, uzenet);
  if (MentettID == 0)
    FigyelmeztetoUzenet(uzenet);
  return MentettID != 0;
}

void TKiegyenlitszerkForm::ActMentesExecute() {
  // Taking the focus away from the edited field lets its leave handlers run first, so a cleared
  // date becomes today before Adatmentes reads it.
  MentesBtn->setFocus();
  if (Adatmentes())
    done(QDialog::Accepted);
}
