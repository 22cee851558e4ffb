/*
 * Runs the entry dialog of one cash movement from first show to save. ElsoMegjelenes sets up the
 * amount and date fields from the values the caller has put in the public fields, then betoltes
 * fills the form as a new entry, a copy (through masolas) or a modification. On OK,
 * RendbenActionExecute calls Adatmentes, which checks the right, runs Ellenorzesok and hands the
 * fields to HazipenztarTetelMentes. Two members steer the rest: m_ugyfelId ties the typed name to
 * a partner row, and MentettID stays 0 until a save succeeds. The follow-up messages and the
 * voucher print come only after that.
 */
#include "finance/hazipenztarszerk.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/hazipenztar.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "finance/hazipenztarmentes.h"
#include "finance/hazipenztarnyomt.h"
#include "finance/kiegyenlitmentes.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Exclusive upper limit: Ellenorzesok refuses this very amount, while 99999999999 still passes.
constexpr double kLegnagyobbOsszeg = 100000000000.0;
const QDate kElsoDatum(1980, 1, 1);

// An unpaid outgoing invoice of the partner (by id, or by name when none was
// picked) bears the number.
bool nyitottSzamla(int ugyfelId, const QString& ugyfelNev, const QString& szamlaszam) {
  // RendbenActionExecute uses the answer only to inform the user; nothing is settled here. The
  // partner's id decides when there is one, otherwise the name must match exactly.
  Lekerdezes q(MainConnection);
  const bool idSzerint = ugyfelId > 0;
  // The coalesce keeps invoices whose TIPUSINFO is null: without it "null not in (...)" would be
  // null and the row would drop out. The condition chosen at the end and the second parameter both
  // follow idSzerint, so they must change together.
  q.Open(QStringLiteral("select 1 from SZAMLA where SZAMLASZAM = ? and FIZETENDO > 0 and KIEGYENLITES is null "
                        "and coalesce(TIPUSINFO, '') not in ('N', 'F') and ") +
             (idSzerint ? QStringLiteral("UGYFELID = ?") : QStringLiteral("UGYFELNEV = ?")) + QStringLiteral(" limit 1"),
         {szamlaszam, idSzerint ? QVariant(ugyfelId) : QVariant(ugyfelNev)});
  return !q.Eof();
}

}  // namespace

THazipenztarszerkForm::THazipenztarszerkForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("HazipenztarszerkForm"));
  setWindowTitle(QStringLiteral("Készpénzmozgás rögzítése"));
  felepites();
  BeviteliAblak(MentesBtn);
}

// Builds the controls and connects them. No data is read here, because the caller sets
// BizonylatID, ForrasID and the currency only after construction; ElsoMegjelenes does the loading.
void THazipenztarszerkForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo, windowTitle());
  auto* g = new QGridLayout;
  // hossz limits the characters that can be typed, szelesseg is the minimum width measured in
  // average characters of the font.
  const auto szoveg = [this](const char* nev, int hossz, int szelesseg) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nev));
    e->setMaxLength(hossz);
    e->setMinimumWidth(fontMetrics().averageCharWidth() * szelesseg);
    return e;
  };
  SorszamLabel = new QLabel(this);
  SorszamLabel->setObjectName(QStringLiteral("SorszamLabel"));
  DatumEdit = UjDatumMezo(this, QStringLiteral("DatumEdit"), true);
  TipusCombo = new QComboBox(this);
  TipusCombo->setObjectName(QStringLiteral("TipusCombo"));
  TipusCombo->addItems({QStringLiteral("Bevétel"), QStringLiteral("Kiadás")});
  NevEdit = szoveg("NevEdit", 100, 40);
  UjPartnerBtn = KepesGomb(this, QStringLiteral("UjPartnerBtn"), QStringLiteral("Új partner felvitele [F2]"),
                           QStringLiteral("Uj"));
  KeresesBtn = KepesGomb(this, QStringLiteral("KeresesBtn"), QStringLiteral("Keresés [F3]"), QStringLiteral("SMKereses"));
  BizonylatszamEdit = szoveg("BizonylatszamEdit", 26, 26);
  JogcimEdit = szoveg("JogcimEdit", 15, 16);
  SzovegEdit = szoveg("SzovegEdit", 50, 40);
  MellekletEdit = szoveg("MellekletEdit", 3, 4);
  // The pattern also accepts an empty field, which Adatmentes turns into 0 through toInt.
  MellekletEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
  OsszegEdit = new TSzamMezo(this);
  OsszegEdit->setObjectName(QStringLiteral("OsszegEdit"));
  OsszegEdit->setMaxLength(14);
  OsszegEdit->setMinimumWidth(160);
  KerekitesLabel = new QLabel(this);
  KerekitesLabel->setObjectName(QStringLiteral("KerekitesLabel"));
  int sor = 0;
  // Adds a caption and its field to row sor, then steps sor on. The buddy link makes the caption's
  // & letter jump to the field.
  const auto mezo = [&](const QString& felirat, QWidget* w, int oszlopok = 1) {
    auto* c = new QLabel(felirat, this);
    c->setBuddy(w);
    g->addWidget(c, sor, 0);
    g->addWidget(w, sor++, 1, 1, oszlopok, Qt::AlignLeft);
    return c;
  };
  SorszamFelirat = mezo(QStringLiteral("Sorszám:"), SorszamLabel);
  mezo(QStringLiteral("&Dátum:"), DatumEdit);
  mezo(QStringLiteral("Pénzmozgás &típusa:"), TipusCombo);
  auto* nevSor = new QHBoxLayout;
  nevSor->addWidget(NevEdit, 1);
  nevSor->addWidget(UjPartnerBtn);
  nevSor->addWidget(KeresesBtn);
  // The name row is added by hand because its cell holds a layout, not a single widget; it must
  // step sor itself so that the next mezo call gets a free row.
  g->addWidget(new QLabel(QStringLiteral("Név:"), this), sor, 0);
  g->addLayout(nevSor, sor++, 1, 1, 2);
  mezo(QStringLiteral("&Bizonylatszám:"), BizonylatszamEdit);
  mezo(QStringLiteral("&Jogcím:"), JogcimEdit);
  mezo(QStringLiteral("S&zöveg:"), SzovegEdit, 2);
  mezo(QStringLiteral("M&ellékletek száma:"), MellekletEdit);
  mezo(QStringLiteral("Ö&sszeg:"), OsszegEdit);
  // sor already points past the amount's row, hence the -1: the number is in row 0 and the amount
  // in row 8, so sor is 9 here and the label lands in row 8, right of the amount. A field added
  // after the amount would break this.
  g->addWidget(KerekitesLabel, sor - 1, 2);
  g->setColumnStretch(2, 1);
  fo->addLayout(g);
  fo->addStretch(1);
  MentesMegseSugoSor(this, fo, MentesBtn, MegseBtn, QStringLiteral("hazipenztar_rogzites.htm"),
                     [this] { RendbenActionExecute(); });
  for (QPushButton* b : {UjPartnerBtn, KeresesBtn}) {
    // Push buttons in a dialog are auto-default, so Enter could otherwise start a partner search
    // instead of the save. Click focus also leaves both out of the Tab order; F2 and F3 reach them
    // from the keyboard.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::ClickFocus);
  }
  connect(KeresesBtn, &QPushButton::clicked, this, &THazipenztarszerkForm::PartnerKereses);
  connect(UjPartnerBtn, &QPushButton::clicked, this, &THazipenztarszerkForm::UjPartner);
  new QShortcut(QKeySequence(Qt::Key_F3), this, [this] { PartnerKereses(); });
  new QShortcut(QKeySequence(Qt::Key_F2), this, [this] { UjPartner(); });
  // Typing over the name breaks the link to the picked partner, so a row is not saved with one
  // partner's id and another's name. textEdited does not fire on setText, so loading a partner by
  // code leaves the id alone.
  connect(NevEdit, &QLineEdit::textEdited, this, [this] { m_ugyfelId = 0; });
  NevEdit->installEventFilter(this);
  // Leaving the date empty means today.
  connect(DatumEdit, &QDateEdit::editingFinished, this, [this] {
    if (DatumEdit->Ures())
      DatumEdit->setDate(QDate::currentDate());
  });
  // activated fires only when the user chooses, not on setCurrentIndex. The loading can therefore
  // set the kind without overwriting the title, and betoltes calls tipusValtas itself where the
  // default title is wanted.
  connect(TipusCombo, &QComboBox::activated, this, &THazipenztarszerkForm::tipusValtas);
  connect(OsszegEdit, &TSzamMezo::kilepes, this, &THazipenztarszerkForm::KerekitesLabelFrissites);
}

// The last used kind is remembered for each company separately: company 7 uses "HP penzmozgastipus
// CEG7". The stored value is the index of TipusCombo, "0" income or "1" expense.
QString THazipenztarszerkForm::tipusKulcs() const {
  return QStringLiteral("HP penzmozgastipus CEG") + QString::number(Foablak().CegID);
}

// The decimals and the date limits are set before betoltes, as it writes the amount and the date
// into these fields.
void THazipenztarszerkForm::ElsoMegjelenes() {
  OsszegEdit->setTizedes(TizedesVeg);
  OsszegEdit->setUtotag(DevizaNev);
  DatumEdit->setMinimumDate(kElsoDatum);
  DatumEdit->setMaximumDate(QDate::currentDate());
  MentettID = 0;
  if (!betoltes()) {
    // The close is put off to the event loop so that it does not happen in the middle of the first
    // show. QDialog::reject is named outright, which passes by this class's own reject and its
    // question.
    QTimer::singleShot(0, this, [this] { QDialog::reject(); });
    return;
  }
  // From here on there is data to lose, so reject may ask about it.
  m_betoltve = true;
  FejFelirat->setText(windowTitle());
  KerekitesLabelFrissites();
  DatumEdit->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

// Returns false, after a message, when the row to modify is gone or belongs to an invoice; the
// caller then closes the window.
bool THazipenztarszerkForm::betoltes() {
  TipusCombo->setCurrentIndex(PenzmozgasIrany == QLatin1Char('B') ? 0 : 1);
  const bool modositas = BizonylatID > 0;
  SorszamFelirat->setVisible(modositas);
  SorszamLabel->setVisible(modositas);
  if (!modositas) {
    // Only a blank new entry takes the remembered kind; a copy keeps the one given in
    // PenzmozgasIrany.
    if (ForrasID == 0) {
      const QString tipus = RegistryOlvas(true, QStringLiteral("Beállítások"), tipusKulcs(), QStringLiteral("0"));
      TipusCombo->setCurrentIndex(tipus == QLatin1String("1") ? 1 : 0);
    }
    // The defaults come before masolas, so the source's title, date and attachment count replace
    // them. In the reverse order the copy would lose these.
    tipusValtas();
    DatumEdit->setDate(QDate::currentDate());
    MellekletEdit->setText(QStringLiteral("0"));
    masolas();
    return true;
  }
  setWindowTitle(QStringLiteral("Készpénzmozgás módosítása"));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select *,") + CalcSorszamSQL() + QStringLiteral(" as calcsorszam from penzmozgasok where id=?"),
         {HazipenztarElotag(), BizonylatID});
  if (q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a tételt egy másik felhasználó törölte a rendszerből!"));
    return false;
  }
  // A row tied to an invoice is a settlement and cannot be modified in this window.
  if (q.AsInteger(QStringLiteral("szamlaid")) > 0) {
    FigyelmeztetoUzenet(HazipenztarKiegyenlitesHiba(q.AsString(QStringLiteral("szamlatipus")),
                                                    q.AsInteger(QStringLiteral("szamlaid")), false));
    return false;
  }
  SorszamLabel->setText(q.AsString(QStringLiteral("calcsorszam")));
  // The old date, number and buildno are kept as they were read and go back with the save. The old
  // date also serves the closed-period check, even after the user has changed the date field.
  m_regiDatum = q.AsDateTime(QStringLiteral("datum")).date();
  m_regiSorszam = q.AsInteger(QStringLiteral("sorszam"));
  m_buildno = q.AsInteger(QStringLiteral("buildno"));
  // The field would force a date below its minimum up to it. For a row dated 1979-06-01 the
  // minimum therefore drops to that day, and the row opens with its own date.
  DatumEdit->setMinimumDate(std::min(kElsoDatum, m_regiDatum));
  DatumEdit->setDate(m_regiDatum);
  NevEdit->setText(q.AsString(QStringLiteral("ugyfelnev")));
  m_ugyfelId = q.AsInteger(QStringLiteral("ugyfelid"));
  BizonylatszamEdit->setText(q.AsString(QStringLiteral("bizonylatszam")));
  JogcimEdit->setText(q.AsString(QStringLiteral("jogcim")));
  SzovegEdit->setText(q.AsString(QStringLiteral("szoveg")));
  MellekletEdit->setText(QString::number(q.AsInteger(QStringLiteral("melleklet"))));
  OsszegEdit->setErtek(q.AsFloat(QStringLiteral("osszeg1")));
  return true;
}

// A copy takes the source's texts and amount; a gone source leaves an empty
// new entry.
void THazipenztarszerkForm::masolas() {
  if (ForrasID <= 0)
    return;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from penzmozgasok where id=?"), {ForrasID});
  if (q.Eof())
    return;
  DatumEdit->setDate(q.AsDateTime(QStringLiteral("datum")).date());
  OsszegEdit->setErtek(q.AsFloat(QStringLiteral("osszeg1")));
  BizonylatszamEdit->setText(q.AsString(QStringLiteral("bizonylatszam")));
  JogcimEdit->setText(q.AsString(QStringLiteral("jogcim")));
  SzovegEdit->setText(q.AsString(QStringLiteral("szoveg")));
  MellekletEdit->setText(QString::number(q.AsInteger(QStringLiteral("melleklet"))));
  // A linked partner's name is read again from the ugyfel table, so the copy gets the present
  // name, not the one stored in the source row. If that partner no longer exists, the name stays
  // empty and the user must fill it in.
  const int ugyfel = q.AsInteger(QStringLiteral("ugyfelid"));
  if (ugyfel <= 0) {
    NevEdit->setText(q.AsString(QStringLiteral("ugyfelnev")));
    m_ugyfelId = 0;
  } else {
    UgyfelAdatokBeallitasa(ugyfel);
  }
}

// Only a new entry or a copy takes the kind's default title.
void THazipenztarszerkForm::tipusValtas() {
  if (BizonylatID > 0)
    return;
  JogcimEdit->setText(TipusCombo->currentIndex() == 0 ? QStringLiteral("kp. bevét") : QStringLiteral("kp. kiadás"));
}

// Shows how much cash rounding changes the amount: if KeszpenzKerekites makes 1230 of 1232, the
// difference is -2. The label is emptied for other currencies and when there is no difference.
void THazipenztarszerkForm::KerekitesLabelFrissites() {
  const double osszeg = OsszegEdit->Ertek();
  const double kerekites = KerekitesEgeszre(KeszpenzKerekites(osszeg) - osszeg);
  const bool lathato = ForintDevizanem(DevizaNev) && kerekites != 0;
  KerekitesLabel->setText(lathato ? QStringLiteral("(Kerekítés: ") + SzamFormazas(kerekites, 0) +
                                        QLatin1Char(' ') + DevizaNev + QLatin1Char(')')
                                  : QString());
}

void THazipenztarszerkForm::UgyfelAdatokBeallitasa(int id) {
  if (id <= 0) {
    NevEdit->clear();
    m_ugyfelId = 0;
    return;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,szlanev from ugyfel where id=?"), {id});
  // A missing partner leaves the name and the id as they were, unlike an id of 0, which clears
  // both.
  if (q.Eof())
    return;
  NevEdit->setText(q.AsString(QStringLiteral("szlanev")));
  m_ugyfelId = id;
  JogcimEdit->setFocus();
}

void THazipenztarszerkForm::PartnerKereses() {
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNERNYILV_BELEP")))
    return;
  TPartnerValasztas v = DokumentumPartnerValasztas(m_ugyfelId, QString(), NevEdit->text().trimmed());
  if (PartnerValasztas(v))
    UgyfelAdatokBeallitasa(v.ID);
}

void THazipenztarszerkForm::UjPartner() {
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_UJ")))
    return;
  const int id = PartnerAdatlapMeghivas(QStringLiteral("HazipenztarszerkForm"), 0, 0);
  if (id > 0)
    UgyfelAdatokBeallitasa(id);
}

// The focus moves before the message, so the user is back in the faulty field once it is closed.
// The constant false lets each check return the call directly.
bool THazipenztarszerkForm::hiba(QWidget* mezo, const QString& uzenet) {
  if (mezo)
    mezo->setFocus();
  FigyelmeztetoUzenet(uzenet);
  return false;
}

// Stops at the first failing check. The texts are tidied in the controls themselves, so Adatmentes
// reads the tidied values; a field of spaces alone counts as empty.
bool THazipenztarszerkForm::Ellenorzesok() {
  for (QLineEdit* e : {NevEdit, JogcimEdit, BizonylatszamEdit, SzovegEdit})
    e->setText(SortoresekSzokozre(e->text()).trimmed());
  const double osszeg = OsszegEdit->Ertek();
  if (DatumEdit->Ures())
    return hiba(DatumEdit, QStringLiteral("Kérem, töltse ki a dátum mezőt!"));
  if (NevEdit->text().isEmpty())
    return hiba(NevEdit, QStringLiteral("Kérem, töltse ki a név mezőt!"));
  if (JogcimEdit->text().isEmpty())
    return hiba(JogcimEdit, QStringLiteral("Kérem, töltse ki a jogcím mezőt!"));
  if (BizonylatszamEdit->text().isEmpty())
    return hiba(BizonylatszamEdit, QStringLiteral("Kérem, töltse ki a bizonylatszám mezőt!"));
  if (osszeg <= 0)
    return hiba(OsszegEdit, osszeg < 0 ? QStringLiteral("Az összeg nem lehet negatív szám!")
                                       : QStringLiteral("Kérem, töltse ki az összeg mezőt!"));
  // A positive forint amount can still round to 0 in cash, so the check above is not enough.
  if (ForintDevizanem(DevizaNev) && KeszpenzKerekites(osszeg) == 0)
    return hiba(OsszegEdit, QStringLiteral("A bizonylat (kerekítés utáni) összesen értéke nem lehet 0!"));
  if (osszeg >= kLegnagyobbOsszeg)
    return hiba(OsszegEdit, QStringLiteral("A megadott szám túl nagy!"));
  // Both the old and the new date must fall after the closing date, which is itself closed. With a
  // closing on 31 March, a row of 30 March cannot be moved to 2 April, nor a row of 2 April to 31
  // March; 1 April is the first open day. An invalid date means there is no closing.
  const QDate zaras = HazipenztarZarasDatum(DevizaNev);
  if (BizonylatID > 0 && zaras.isValid() && m_regiDatum <= zaras)
    return hiba(DatumEdit, QStringLiteral("Ez a tétel lezárt időszakot érint, így semmilyen adata nem módosítható!"));
  if (zaras.isValid() && DatumEdit->date() <= zaras)
    return hiba(DatumEdit,
                QStringLiteral("A megadott dátum lezárt időszakot érint!\rKérem, adjon meg egy másik dátumot!"));
  return true;
}

bool THazipenztarszerkForm::Adatmentes() {
  // The right of the save, read now, whoever opened the window.
  if (!JogosultsagEllenorzes(BizonylatID > 0 ? QStringLiteral("HAZIPENZTAR_MODOSITAS")
                                             : QStringLiteral("HAZIPENZTAR_UJ")) ||
      !Ellenorzesok())
    return false;
  THazipenztarTetel t;
  t.ID = BizonylatID;
  t.Devizanem = DevizaNev;
  t.Datum = DatumEdit->date();
  t.Bevetel = TipusCombo->currentIndex() == 0;
  t.Osszeg = OsszegEdit->Ertek();
  t.UgyfelNev = NevEdit->text();
  t.UgyfelID = m_ugyfelId;
  t.Bizonylatszam = BizonylatszamEdit->text();
  t.Jogcim = JogcimEdit->text();
  t.Szoveg = SzovegEdit->text();
  t.Melleklet = MellekletEdit->text().toInt();
  t.RegiDatum = m_regiDatum;
  t.RegiSorszam = m_regiSorszam;
  t.Buildno = m_buildno;
  QString uzenet;
  // 0 stands for a failed save, with the reason in uzenet. The window then stays open, and reject
  // still asks before a new entry is dropped.
  MentettID = HazipenztarTetelMentes(t, uzenet);
  if (MentettID == 0)
    FigyelmeztetoUzenet(uzenet);
  return MentettID != 0;
}

void THazipenztarszerkForm::RendbenActionExecute() {
  // Taking the focus away ends the editing of the current field, so its leaving handlers, such as
  // the one that fills an empty date, run before the checks.
  MentesBtn->setFocus();
  if (!Adatmentes())
    return;
  // The entry is already saved at this point. The message only tells that an income bearing an
  // open invoice's number did not settle that invoice.
  if (TipusCombo->currentIndex() == 0 && nyitottSzamla(m_ugyfelId, NevEdit->text(), BizonylatszamEdit->text()))
    TajekoztatoUzenet(QStringLiteral("A(z) \"") + BizonylatszamEdit->text() +
                      QStringLiteral("\" számla ezzel a bevétellel nem lett kiegyenlítve!\rA számlák kiegyenlítését "
                                     "a számlanyilvántartás \"Kiegyenlítés\" funkciójával rögzítheti."));
  RegistryIr(true, QStringLiteral("Beállítások"), tipusKulcs(),
             TipusCombo->currentIndex() == 0 ? QStringLiteral("0") : QStringLiteral("1"));
  // The conditions run in this order so that the question appears only when a printer is installed
  // and the user may print.
  if (NyomtatoTelepitve()() &&
      JogosultsagEllenorzesCegFelhasznalo(HazipenztarBizonylatNyomtatasJog, Foablak().CegID,
                                          Foablak().FelhasznaloID, true) &&
      IgenNemKerdes(QStringLiteral("Szeretné most kinyomtatni a pénztárbizonylatot?"), QStringLiteral("Kérdés"))) {
    // The voucher is read from penzmozgasok by the new id and goes to the preview. Whatever comes
    // of the printing, the window closes as accepted, since the row is saved.
    JogosNyomtatas({HazipenztarBizonylatNyomtatasJog}, [this] {
      THazipenztarnyomtForm nyomt(this);
      nyomt.TizedesVeg = TizedesVeg;
      return nyomt.SzimplaBizonylatNyomtatas(MentettID, QStringLiteral("penzmozgasok"), true);
    });
  }
  done(QDialog::Accepted);
}

bool THazipenztarszerkForm::eventFilter(QObject* o, QEvent* e) {
  if (o == NevEdit && e->type() == QEvent::MouseButtonDblClick) {
    PartnerKereses();
    // The double click ends here, so the line edit does not also select the word under the
    // pointer.
    return true;
  }
  return TParbeszedKeret::eventFilter(o, e);
}

// A new entry or copy asks before its data is dropped; a loading failure
// and a modification close at once.
void THazipenztarszerkForm::reject() {
  if (m_betoltve && BizonylatID == 0 && MentettID == 0 &&
      !IgenNemKerdes(QStringLiteral("Biztos benne, hogy nem menti el az adatokat?"), QStringLiteral("Kérdés")))
    return;
  TParbeszedKeret::reject();
}
