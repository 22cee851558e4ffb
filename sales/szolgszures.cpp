/*
 * Lays out the rows and tabs of a filter window and turns what the user entered into SQL
 * conditions. The layout methods create the fields and keep pointers to them, and the condition
 * methods read those pointers, so the matching tab or row has to be built before the window is
 * shown or queried. Each condition method appends SQL pieces to one list and a readable
 * description to another, and returns whether it added a filter. TetelAlkerdezes wraps the line
 * conditions in a subquery on the header.
 */
#include "sales/szolgszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/szurescommon.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

// A combo box with nothing selected has index -1, which would become 255 in a quint8; it is taken
// as mode 0 instead.
quint8 mod(const TSzovegMezo* mezo) { return quint8(std::max(0, mezo->Mod->currentIndex())); }

}  // namespace

// Puts the Hungarian definite article before the word by its first letter, ignoring case:
// "ajánlat" becomes "az ajánlat", "díjbekérő" becomes "a díjbekérő". An empty word gives "a "
// alone.
QString NevelosSzo(const QString& szo) {
  static const QString kMaganhangzok = QStringLiteral("aáeéiíoóöőuúüű");
  const bool az = !szo.isEmpty() && kMaganhangzok.contains(szo.front().toLower());
  return (az ? QStringLiteral("az ") : QStringLiteral("a ")) + szo;
}

TSzolgSzuresKeret::TSzolgSzuresKeret(const QString& nev, const QString& cim, QWidget* parent)
    : TSzuresAblakKeret(nev, cim, QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {}

TSzolgSzuresKeret::~TSzolgSzuresKeret() = default;

void TSzolgSzuresKeret::SorszamSor(TLapSorok& lap) {
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
}

void TSzolgSzuresKeret::PartnerSor(TLapSorok& lap) {
  // The lambda reads ugyfelnev through this when the button is pressed, by which time the
  // assignment on this line is done. The product row in TetelLap works the same way.
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerTallozBtn"), PartnerTallozBtn, [this] { PartnerMezoValasztas(*ugyfelnev); });
}

void TSzolgSzuresKeret::OsszegSorok(TLapSorok& lap) {
  netto = TartomanySor(lap, QStringLiteral("Nettó végösszeg:"), QStringLiteral("nettoar"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó végösszeg:"), QStringLiteral("bruttoar"), 14, false);
  // The note takes a row of its own and moves lap.Sor on, so rows added later come below it.
  lap.Racs->addWidget(new QLabel(QStringLiteral("Az összegek a bizonylat eredeti devizanemében értendők!"),
                                 lap.Racs->parentWidget()),
                      lap.Sor++, lap.Oszlop, 1, 2);
}

// Opens a column to the right of the captions and fields. Its row span is taken from the rows
// present at the time of the call, 13 for a lap.Sor of 12, so it is called after the left side is
// complete.
QGridLayout* TSzolgSzuresKeret::JobbOszlop(TLapSorok& lap) {
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, lap.Oszlop + 2, std::max(1, lap.Sor) + 1, 1, Qt::AlignTop);
  return jobb;
}

TSzovegMezo* TSzolgSzuresKeret::MegjegyzesSor(TLapSorok& lap, const QString& felirat, const QString& nev) {
  return SzovegSor(lap, felirat, nev, 255, ReszletModok, 1);
}

// The boxes start checked, which means no restriction by status. They are added to m_allapotok,
// the list that RendbenEllenorzes and SzuresTorlese work on; a second call would extend the list
// and replace the message.
QList<QCheckBox*> TSzolgSzuresKeret::AllapotCsoport(QGridLayout* racs, int sor, const QString& cim,
                                                   const QList<std::pair<const char*, const char*>>& dobozok,
                                                   const QString& uzenet) {
  auto* csoport = new QGroupBox(cim, racs->parentWidget());
  csoport->setObjectName(QStringLiteral("GBAllapot"));
  auto* l = new QVBoxLayout(csoport);
  for (const auto& [nev, felirat] : dobozok) {
    auto* cb = new QCheckBox(QString::fromUtf8(felirat), csoport);
    cb->setObjectName(QString::fromLatin1(nev));
    cb->setChecked(true);
    l->addWidget(cb);
    m_allapotok << cb;
  }
  racs->addWidget(csoport, sor, 0);
  m_allapotUzenet = uzenet;
  return m_allapotok;
}

// Numbers are checked first, then the status boxes: with all of them off no document could match,
// so the window warns and stays. A window without status boxes passes this test.
bool TSzolgSzuresKeret::RendbenEllenorzes() {
  if (!SzamokEllenorzese())
    return false;
  if (m_allapotok.isEmpty() || std::any_of(m_allapotok.cbegin(), m_allapotok.cend(), [](QCheckBox* cb) { return cb->isChecked(); }))
    return true;
  FigyelmeztetoUzenet(m_allapotUzenet);
  return false;
}

// An empty bizTetelTipus stands for lines without stock data: the serial number, LOT and warehouse
// fields are then not created, and the other methods test those pointers before use. The type is
// also kept for TetelAlkerdezes, where it decides how the lines are selected.
void TSzolgSzuresKeret::TetelLap(const QString& felirat, const QString& bizTetelTipus, int cikkszamMod) {
  m_tetelTipus = bizTetelTipus;
  const bool keszletes = !bizTetelTipus.isEmpty();
  TLapSorok lap = Lap(felirat);
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekTallozBtn"), TermekTallozBtn, [this] { TermekMezoValasztas(*termeknev); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok, cikkszamMod);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  if (keszletes) {
    gyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("gyariszam"), 99, SzurModok);
    lotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lotazonosito"), 20, SzurModok);
    lotazonosito->Mod->setObjectName(QStringLiteral("lotszurmod"));
  }
  Mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("Mee"), 15, SzurModok, 1);
  Mee->Mod->setObjectName(QStringLiteral("meeszurmod"));
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  egysegar->Felirat->setObjectName(QStringLiteral("egysegarfelirat"));
  tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
  tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
  tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  kedvezmeny = TartomanySor(lap, QStringLiteral("Kedvezmény:"), QStringLiteral("kedvezmeny"), 7, false);
  tetelmegjegyzes = MegjegyzesSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"));
  // Called after the last row on the left, because the span of the right column comes from the row
  // count.
  QGridLayout* jobb = JobbOszlop(lap);
  AfakulcsCheckLista(jobb, 0, 0, AfakulcsLista);
  if (!keszletes)
    return;
  m_raktarLista = RaktarCheckLista(jobb, 1, 0, RaktarLista);
  RaktarGB = m_raktarLista->Doboz();
  RaktarGB->setObjectName(QStringLiteral("RaktarGB"));
}

// Column 0 holds the document groups above the users, columns 1 to 3 the partner groups above the
// product groups. An empty csoportNev leaves the document groups out. For i = 0 the lists are
// named Partnercsop1CLB and Termekcsop1CLB, with the types P1 and T1.
void TSzolgSzuresKeret::CsoportLap(const QString& csoportFelirat, const QString& csoportNev, const QString& tipus) {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  if (!csoportNev.isEmpty())
    CsoportCheckLista(lap.Racs, 0, 0, csoportFelirat, csoportNev, BizonylatcsopLista, tipus);
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    // The box is created without a title; SzuresTorlese supplies it, and CsoportFeltetelek later
    // uses that title as the filter's description.
    m_partnerDobozok[i] = CsoportCheckLista(lap.Racs, 0, i + 1, QString(),
                                            QStringLiteral("Partnercsop") + n + QStringLiteral("CLB"),
                                            PartnercsopLista[i], QStringLiteral("P") + n)
                              ->Doboz();
    m_partnerDobozok[i]->setObjectName(QStringLiteral("GBUcsop") + n);
    m_termekDobozok[i] = CsoportCheckLista(lap.Racs, 1, i + 1, QString(),
                                           QStringLiteral("Termekcsop") + n + QStringLiteral("CLB"),
                                           TermekcsopLista[i], QStringLiteral("T") + n)
                             ->Doboz();
    m_termekDobozok[i]->setObjectName(QStringLiteral("GBTcsop") + n);
  }
  FelhasznaloCheckLista(lap.Racs, 1, 0, FelhasznaloLista)->Doboz()->setObjectName(QStringLiteral("GBFelhasznalok"));
}

// The base class resets first, so the checked state and the captions set here are the ones that
// remain. The null tests allow for windows without a group tab or a line tab.
void TSzolgSzuresKeret::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  for (QCheckBox* cb : std::as_const(m_allapotok))
    cb->setChecked(true);
  for (int i = 0; i < 3; ++i) {
    if (m_partnerDobozok[i])
      m_partnerDobozok[i]->setTitle(CsoportFelirat(QStringLiteral("Partnercsoport"), QStringLiteral("partnercsoport"), i + 1));
    if (m_termekDobozok[i])
      m_termekDobozok[i]->setTitle(CsoportFelirat(QStringLiteral("Termékcsoport"), QStringLiteral("termékcsoport"), i + 1));
  }
  // More than a caption: TetelFeltetelek reads this text to choose between the net and the gross
  // price column.
  if (egysegar)
    egysegar->Felirat->setText(EgysegarFelirat());
}

// Needs the partner row, which it dereferences, and a number field from SzamMezo, by default the
// one SorszamSor creates.
void TSzolgSzuresKeret::showEvent(QShowEvent* e) {
  const bool enter = Foablak().EnterNavigacio;
  // When Enter steps between fields, a default button would catch the key and accept the window,
  // so the OK button gives up that role. The browse buttons then take focus by click alone, which
  // keeps them out of the keyboard's path.
  RendbenBtn->setDefault(!enter);
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->objectName().endsWith(QLatin1String("TallozBtn")))
      b->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  EnterNavigacioBeallitas(this, enter);
  FelajanlottKezdoMezo(ugyfelnev->Szoveg, SzamMezo(), ElsoDatumMezo());
  TSzuresAblakKeret::showEvent(e);
  // With one warehouse or none there is nothing to choose from, so the box is hidden. The list is
  // counted after the base class has handled the event.
  if (RaktarGB)
    RaktarGB->setVisible(m_raktarLista->Lista->count() > 1);
}

QWidget* TSzolgSzuresKeret::SzamMezo() const { return sorszam->Tol; }

// An id of 0 or less means nothing to fill in. A product id needs the line tab, since termeknev is
// created there.
void TSzolgSzuresKeret::TorzsbolElotoltes(int partnerId, const QString& partnerNev, int termekId,
                                          const QString& termekNev) {
  if (partnerId > 0)
    TorzsbolValasztas(*ugyfelnev, partnerId, partnerNev);
  if (termekId > 0)
    TorzsbolValasztas(*termeknev, termekId, termekNev);
}

bool TSzolgSzuresKeret::PartnercsoportKijelolve() const { return VanKijelolt(PartnercsopLista); }

bool TSzolgSzuresKeret::TermekcsoportKijelolve() const { return VanKijelolt(TermekcsopLista); }

// The || makes the two exclusive: once a partner chosen from the register has given a condition on
// the id, the name is not searched as text as well.
bool TSzolgSzuresKeret::PartnerFeltetel(QStringList& w, QStringList& l, const QString& alias) const {
  return TorzsAzonositoFeltetel(w, l, *ugyfelnev, alias + QStringLiteral(".ugyfelid"), QStringLiteral("partner kódja: ")) ||
         SzovegFeltetel(w, l, *ugyfelnev, alias + QStringLiteral(".ugyfelnev"), QStringLiteral("a partner neve"));
}

bool TSzolgSzuresKeret::OsszegFeltetelek(QStringList& w, QStringList& l, const QString& alias,
                                         const QString& szo) const {
  const QString a = NevelosSzo(szo);
  bool volt = TartomanyFeltetel(w, l, *netto, alias + QStringLiteral(".netto"), a + QStringLiteral(" nettó végösszeg"));
  // The |= calls every function in turn. Joining them with || would stop at the first filter found
  // and lose the conditions after it.
  volt |= TartomanyFeltetel(w, l, *afa, alias + QStringLiteral(".afa"), a + QStringLiteral(" ÁFA értéke"));
  volt |= TartomanyFeltetel(w, l, *brutto, alias + QStringLiteral(".brutto"), a + QStringLiteral(" bruttó végösszeg"));
  return volt;
}

bool TSzolgSzuresKeret::MegjegyzesFeltetel(QStringList& w, QStringList& l, const TSzovegMezo& mezo,
                                           const QString& tabla, const QString& oszlop, const QString& felirat) {
  return RichSzovegSzures(w, l, mezo.Szoveg->text(), mod(&mezo), tabla, oszlop, felirat);
}

// The partner groups refer to the alias u, which the caller's query has to provide;
// PartnercsoportKijelolve tells whether it is needed. The descriptions come from the box titles,
// so CsoportLap must have run.
bool TSzolgSzuresKeret::CsoportFeltetelek(QStringList& w, QStringList& l, const QString& alias,
                                          const QString& csoportLeiras) const {
  bool volt = CsoportSzures(w, l, BizonylatcsopLista, alias + QStringLiteral(".csoport1"), csoportLeiras);
  for (int i = 0; i < 3; ++i)
    volt |= CsoportSzures(w, l, PartnercsopLista[i], QStringLiteral("u.csoport") + QString::number(i + 1),
                          m_partnerDobozok[i]->title());
  volt |= CsoportSzures(w, l, FelhasznaloLista, alias + QStringLiteral(".felhasznalonev"), QStringLiteral("a felhasználó neve"));
  return volt;
}

// Collects the conditions on a single line of the document; a is the alias of the line table. The
// product groups refer to a table under the alias t instead, which TetelAlkerdezes joins when such
// a group is selected.
bool TSzolgSzuresKeret::TetelFeltetelek(QStringList& w, QStringList& l, const QString& a) const {
  const auto o = [&a](const char* oszlop) { return a + QLatin1Char('.') + QLatin1String(oszlop); };
  bool volt = TorzsAzonositoFeltetel(w, l, *termeknev, o("termekid"), QStringLiteral("a termék belső sorszáma: ")) ||
              SzovegFeltetel(w, l, *termeknev, o("termeknev"), QStringLiteral("a tétel neve"));
  volt |= SzovegFeltetel(w, l, *termekkod, o("termekkod"), QStringLiteral("a tétel termékkódja"));
  volt |= SzovegFeltetel(w, l, *cikkszam, o("cikkszam"), QStringLiteral("a tétel cikkszáma"));
  volt |= SzovegFeltetel(w, l, *vtsz, o("vtsz"), QStringLiteral("a Vtsz/Szj/Teszor"));
  // Set only when TetelLap was given a line type; the LOT field is created along with it, so one
  // test covers both.
  if (gyariszam) {
    volt |= GyariszamSzuroFeltetel(w, l, gyariszam->Szoveg->text().trimmed(), mod(gyariszam), a, m_tetelTipus, QString());
    volt |= SzovegFeltetel(w, l, *lotazonosito, o("lotazonosito"), QStringLiteral("a tétel LOT azonosítója"));
  }
  volt |= SzovegFeltetel(w, l, *Mee, o("mee"), QStringLiteral("a tétel mennyiségi egysége"));
  volt |= TartomanyFeltetel(w, l, *mennyiseg, o("mennyiseg"), QStringLiteral("a tételnél megadott mennyiség"));
  // The comparison is with the full caption, colon included. Rewording it in TetelLap or in
  // EgysegarFelirat without changing it here would send a net price filter to the gross column.
  const bool nettoAr = egysegar->Felirat->text() == QStringLiteral("Nettó egységár:");
  volt |= TartomanyFeltetel(w, l, *egysegar, nettoAr ? o("egysegarnetto") : o("egysegarbrutto"),
                            nettoAr ? QStringLiteral("a tétel nettó eladási egységára")
                                    : QStringLiteral("a tétel bruttó eladási egységára"));
  volt |= TartomanyFeltetel(w, l, *tetelnetto, o("netto"), QStringLiteral("a tétel nettó összege"));
  volt |= TartomanyFeltetel(w, l, *tetelafa, o("afa"), QStringLiteral("a tétel ÁFA értéke"));
  volt |= TartomanyFeltetel(w, l, *tetelbrutto, o("brutto"), QStringLiteral("a tétel bruttó összege"));
  volt |= TartomanyFeltetel(w, l, *kedvezmeny, o("kedvezmeny"), QStringLiteral("a tételre adott kedvezmény %-ban"));
  volt |= ReszletFeltetel(w, l, *tetelmegjegyzes, o("megjegyzes"), QStringLiteral("a tételhez fűzött megjegyzés"));
  if (m_raktarLista && RaktarTetelFeltetel())
    volt |= CsoportSzures(w, l, RaktarLista, o("raktarid"), QStringLiteral("érintett raktár"));
  volt |= CsoportSzures(w, l, AfakulcsLista, o("afakod"), QStringLiteral("a tétel ÁFA kulcsa"));
  for (int i = 0; i < 3; ++i)
    volt |= CsoportSzures(w, l, TermekcsopLista[i], QStringLiteral("t.csoport") + QString::number(i + 1),
                          m_termekDobozok[i]->title());
  return volt;
}

// Works by exclusion: each unchecked status adds a condition that removes it, while the checked
// ones are listed in the description. In progress is a NULL status, accepted is 'T' and rejected
// 'F'. With all three checked there is nothing to remove and no filter is reported.
bool TSzolgSzuresKeret::AllapotFeltetel(QStringList& w, QStringList& l, const QString& alias, const QString& felirat,
                                        const QCheckBox* folyamatban, const QCheckBox* elfogadva,
                                        const QCheckBox* elutasitva) {
  if (folyamatban->isChecked() && elfogadva->isChecked() && elutasitva->isChecked())
    return false;
  const QString s = alias + QStringLiteral(".statusz");
  QString leiras = felirat + QLatin1Char(':');
  // In SQL a comparison with NULL is not true, so the "is null" parts keep documents in progress.
  // With only the accepted box off and the alias b, the condition is AND (b.statusz<>'T' or
  // b.statusz is null).
  for (const auto& [doboz, feltetel] :
       {std::pair{folyamatban, QStringLiteral(" AND (") + s + QStringLiteral(" is not null) ")},
        std::pair{elfogadva, QStringLiteral(" AND (") + s + QStringLiteral("<>'T' or ") + s + QStringLiteral(" is null) ")},
        std::pair{elutasitva, QStringLiteral(" AND (") + s + QStringLiteral("<>'F' or ") + s + QStringLiteral(" is null) ")}}) {
    if (doboz->isChecked())
      leiras += QLatin1Char(' ') + doboz->text().toLower() + QLatin1Char(',');
    else
      w << feltetel;
  }
  l << leiras;
  return true;
}

// Selects headers that have at least one line meeting all the line conditions together. Without a
// line filter where stays untouched. The pieces make a statement only when joined in this order.
// The test on fejid or fejtipus comes first, so the inner where has a condition for the line
// conditions to continue. The product table is joined only for a product group filter, the one
// that uses t.
bool TSzolgSzuresKeret::TetelAlkerdezes(QStringList& where, QStringList& leiras, const QString& fejOszlop,
                                        const QString& tetelTabla, const QString& tetelAlias) const {
  // The line conditions go to a list of their own because they belong inside the subquery; the
  // descriptions go straight to the caller's list.
  QStringList tetel;
  if (!TetelFeltetelek(tetel, leiras, tetelAlias))
    return false;
  where << QStringLiteral("AND (") + fejOszlop + QStringLiteral(" in (select ") + tetelAlias +
               QStringLiteral(".fejid from ") + tetelTabla + QLatin1Char(' ') + tetelAlias + QLatin1Char(' ')
        << (TermekcsoportKijelolve() ? QStringLiteral(",termek t where t.id=") + tetelAlias + QStringLiteral(".termekid and ")
                                     : QStringLiteral("where "))
        << tetelAlias + (m_tetelTipus.isEmpty() ? QStringLiteral(".fejid>0 ")
                                                : QStringLiteral(".fejtipus='") + m_tetelTipus + QStringLiteral("' "))
        << tetel << QStringLiteral(")) ");
  return true;
}
