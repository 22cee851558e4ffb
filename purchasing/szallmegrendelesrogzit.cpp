/*
 * Runs the window in which a supplier order is entered or modified, with the header and lines held
 * in work tables, not in the widgets. The opener copies the source into Megrendeles and shows the
 * window modally; loading fills the work tables, then lines and prices are added according to the
 * kind of source. A header edit goes straight into the header table, and the display methods read
 * it back without triggering another write. m_devizanem holds the currency the lines are in, so it
 * has to be brought up to date before number formats or totals are worked out. Saving leaves its
 * result in Megrendeles, from which the opener returns the ID.
 */
#include "purchasing/szallmegrendelesrogzit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include "common/beallitasok.h"
#include "common/kereses.h"
#include "common/kiallitas.h"
#include "common/kiallitasmezok.h"
#include "common/sorimport.h"
#include "documents/bizonylatatarazas.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetel.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kAblakNev = QStringLiteral("SzallMegrendelesRogzitForm");
const QString kUjFelirat = QStringLiteral("Új szállítói megrendelés rögzítése");

// Only the exact value "1" turns gross prices on. The setting is read again at each call, so the
// export columns keep the value found when the window was built.
bool bruttoAr() { return BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1"); }

// A free function because its result goes to the base constructor, before the members of this
// class exist. Besides filling the settings it registers the line import.
TKiallitasBeallitas szallMegrendelesBeallitas() {
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = kUjFelirat;
  b.FejTabla = SzallMegrendelesFejMunkaTabla;
  b.TetelTabla = SzallMegrendelesTetelMunkaTabla;
  b.FejTipus = QStringLiteral("O");
  b.CsoportTipus = QStringLiteral("O");
  b.GridKulcs = QStringLiteral("SZMegrendeles_rogzitese");
  b.SugoLap = QStringLiteral("szmegrendelesrogzites.htm");
  b.MinMagassag = 600;
  b.PartnerFelirat = QStringLiteral("Szállító");
  b.UjPartnerFelirat = QStringLiteral("Új partner [F2]");
  b.KiallitoBlokk = false;
  b.ArfolyamMezo = false;
  b.Nyelvek = false;
  b.UgyfelAdatokMezo = false;
  // The order has one plain-text note, bound to the upper field; the lower one is left without a
  // column.
  b.FelsoMegjegyzesMezo = QStringLiteral("MEGJEGYZES");
  b.AlsoMegjegyzesMezo.clear();
  b.MegjegyzesRtf = false;
  b.FelsoMegjegyzesFelirat = QStringLiteral("M&egjegyzés:");
  b.Mentes = SzallMegrendelesMentesLeiras();
  b.XLSCim = QStringLiteral("Szállítói megrendelés");
  // With the gross setting on, the three price columns are ORIGEGYSEGARBRUTTO, KEDVEZMENY,
  // EGYSEGARBRUTTO; otherwise the net pair surrounds the discount.
  b.XLSOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,") +
                  (bruttoAr() ? QStringLiteral("ORIGEGYSEGARBRUTTO,KEDVEZMENY,EGYSEGARBRUTTO")
                              : QStringLiteral("ORIGEGYSEGARNETTO,KEDVEZMENY,EGYSEGARNETTO")) +
                  QStringLiteral(",AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("ID");
  TSorImportBeallitas import;
  import.BizonylatNev = QStringLiteral("Szállítói megrendelés");
  import.AdatgyujtoTipus = QStringLiteral("O");
  import.Arfolyam = TSorImportBeallitas::ArfolyamForras::Hazai;
  // Registered under the same window name as AblakNev above, so the two must stay equal.
  SorImportBeallitas(kAblakNev, import);
  return b;
}

// The layout comes back without a parent; the form row it is added to takes it over. The closing
// stretch keeps the fields at the left instead of spreading them over the row.
QHBoxLayout* mezoSor(std::initializer_list<QWidget*> elemek) {
  auto* sor = new QHBoxLayout;
  sor->setSpacing(4);
  for (QWidget* w : elemek)
    sor->addWidget(w);
  sor->addStretch();
  return sor;
}

// Signals are blocked so that showing a stored date is not written back as an edit. A null or
// invalid value is shown as the field's minimum date.
void datumErtek(QDateEdit* mezo, const QVariant& ertek) {
  const QSignalBlocker tilt(mezo);
  const QDate d = ertek.toDate();
  mezo->setDate(d.isValid() ? d : mezo->minimumDate());
}

// The cast is unchecked, so the field passed must really be a DatumMezo. An empty field gives a
// typed null, which keeps the minimum date out of the table; a filled one gives the start of its
// day.
QVariant datumMezoErtek(const QDateEdit* mezo) {
  return static_cast<const DatumMezo*>(mezo)->Ures() ? QVariant(QMetaType::fromType<QDateTime>())
                                                      : QVariant(mezo->date().startOfDay());
}

bool alapDeviza(const QString& devizanem) { return devizanem.compare(Foablak().FoDevizanem, Qt::CaseInsensitive) == 0; }

}  // namespace

// The line editor is kept by reference and must outlive this window. fejMezok has to run before
// fejKapcsolatok, which connects the widgets it creates.
TSzallMegrendelesRogzitForm::TSzallMegrendelesRogzitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TKiallitasKeret(szallMegrendelesBeallitas(), parent), m_tetelSzerkeszto(tetelSzerkeszto) {
  fejMezok();
  fejKapcsolatok();
  for (QAction* a : {ActFelretesz, ActElonezet})
    ParancsLathato(a, false);
  SorrendFelAct->setShortcut(Qt::CTRL | Qt::Key_PageUp);
  SorrendLeAct->setShortcut(Qt::CTRL | Qt::Key_PageDown);
  KedvezmenyAct->setShortcut(Qt::CTRL | Qt::Key_K);
  ExcelImportAct->setShortcut(Qt::CTRL | Qt::Key_E);
  AdatgyujtoAct->setShortcut(Qt::CTRL | Qt::Key_B);
  // The supplier is read from the header table each time the source is asked, so a supplier chosen
  // later is seen too. The other header data keep their defaults.
  BizonylatFejForrasBeallitas(SzallMegrendelesTetelMunkaTabla, [] {
    TBizonylatFejAdatok f;
    f.UgyfelID = SzallMegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt();
    return f;
  });
}

TSzallMegrendelesRogzitForm::~TSzallMegrendelesRogzitForm() {
  // The source is registered under the table's name, not tied to this window, so it has to be
  // withdrawn here or it would outlast the window.
  BizonylatFejForrasBeallitas(SzallMegrendelesTetelMunkaTabla, nullptr);
}

void TSzallMegrendelesRogzitForm::fejMezok() {
  SorszamFelirat = KiallitasSzamFelirat(this, QStringLiteral("SorszamFelirat"));
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBVallhatarido = DatumMezo(QStringLiteral("DBVallhatarido"), true);
  DBFeladva = DatumMezo(QStringLiteral("DBFeladva"), true);
  DBBeerkezett = DatumMezo(QStringLiteral("DBBeerkezett"), true);
  BeerkezettLabel = new QLabel(QStringLiteral("Beérkezett:"), this);
  DBIktatoszam = new QLineEdit(this);
  DBIktatoszam->setObjectName(QStringLiteral("DBIktatoszam"));
  DBIktatoszam->setMaxLength(15);
  // Two digits wider than the 15 characters accepted, which leaves room for the frame.
  DBIktatoszam->setMaximumWidth(DBIktatoszam->fontMetrics().horizontalAdvance(QString(17, QLatin1Char('0'))));
  DBFizmodkod = new QComboBox(this);
  DBFizmodkod->setObjectName(QStringLiteral("DBFizmodkod"));
  DBSzallmodkod = new QComboBox(this);
  DBSzallmodkod->setObjectName(QStringLiteral("DBSzallmodkod"));
  for (QComboBox* c : {DBFizmodkod, DBSzallmodkod})
    c->setMinimumContentsLength(18);
  DokumentumMezok->addRow(QStringLiteral("Sorszám:"), SorszamFelirat);
  DokumentumMezok->addRow(QStringLiteral("Megrendelés dátuma:"),
                          mezoSor({DBKelt, new QLabel(QStringLiteral("Vállalási határidő:"), this), DBVallhatarido}));
  DokumentumMezok->addRow(QStringLiteral("Feladva:"), mezoSor({DBFeladva, BeerkezettLabel, DBBeerkezett}));
  DokumentumMezok->addRow(
      QStringLiteral("Iktatószám:"),
      mezoSor({DBIktatoszam, new QLabel(QStringLiteral("(szállító által visszaigazolt megrendelés száma)"), this)}));
  DokumentumMezok->addRow(QStringLiteral("Fizetési mód:"), DBFizmodkod);
  DokumentumMezok->addRow(QStringLiteral("Szállítási mód:"), DBSzallmodkod);
  KilepoMezok = {DBKelt, DBVallhatarido, DBFeladva, DBBeerkezett, DBIktatoszam};
  // If the layout has no label for the name field, the cast gives null and the caption stays as it
  // is.
  if (auto* cimke = qobject_cast<QLabel*>(static_cast<QFormLayout*>(PartnerPanel->layout())->labelForField(DBUgyfelnev)))
    cimke->setText(QStringLiteral("Partner neve:"));
}

void TSzallMegrendelesRogzitForm::fejKapcsolatok() {
  // textEdited fires on typing only, not on setText, so FejMegjelenites can fill this field
  // without a guard.
  connect(DBIktatoszam, &QLineEdit::textEdited, this,
          [this](const QString& szoveg) { FejIras(QStringLiteral("IKTATOSZAM"), szoveg); });
  const std::pair<QComboBox*, const char*> listak[] = {{DBFizmodkod, "FIZMODKOD"}, {DBSzallmodkod, "SZALLMODKOD"}};
  for (const auto& [combo, oszlop] : listak)
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo = combo, oszlop = QString::fromLatin1(oszlop)] {
      // Index -1 means that nothing is selected, for instance when the stored code is not in the
      // list; skipping it keeps the stored code from being overwritten.
      if (!Betoltes && combo->currentIndex() >= 0)
        FejIras(oszlop, combo->currentData().toInt());
    });
  for (const auto& [datum, oszlop] : {std::pair{DBVallhatarido, "VALLHATARIDO"}, std::pair{DBFeladva, "FELADVA"},
                                      std::pair{DBBeerkezett, "BEERKEZETT"}})
    connect(datum, &QDateEdit::dateChanged, this, [this, datum = datum, oszlop = QString::fromLatin1(oszlop)] {
      // Without this check the dates set while loading would be written back as edits. A date
      // emptied by the user is stored as null.
      if (!Betoltes)
        FejIras(oszlop, datumMezoErtek(datum));
    });
  // Leaving the order date empty gives today.
  connect(DBKelt, &QDateEdit::editingFinished, this, [this] {
    // editingFinished also fires when the field is left unchanged; KELT is then simply written
    // again.
    if (Betoltes)
      return;
    const QDate kelt = DBKelt->date().isValid() ? DBKelt->date() : QDate::currentDate();
    FejIras(QStringLiteral("KELT"), kelt.startOfDay());
  });
  ParancsBekotes(ActMentes, [this] { ActMentesExecute(); });
}

// ---- loading and showing ----

void TSzallMegrendelesRogzitForm::listak() {
  // Loading must have settled ForrasTipus and ForrasID before this runs.
  const bool csakAktiv = Megrendeles.ForrasTipus == SzallMegrendelesForrasUtanrendeles ||
                         Megrendeles.ForrasTipus == SzallMegrendelesForrasGyartasSzim;
  // The whole "or" expression is the condition of the ?: here. A source of type
  // SzallMegrendelesForrasMegrendeles with ID 42 therefore gives 0, while a type outside the three
  // named gives 42, and the payment or shipping code of document 42 can be looked up.
  const int forras = csakAktiv || Megrendeles.ForrasTipus == SzallMegrendelesForrasMegrendeles ? 0 : Megrendeles.ForrasID;
  const std::pair<QComboBox*, const char*> listak[] = {{DBFizmodkod, "FIZMOD"}, {DBSzallmodkod, "SZALLMOD"}};
  for (const auto& [combo, tabla] : listak) {
    // The table name gives the column name: FIZMOD becomes FIZMODKOD, SZALLMOD becomes
    // SZALLMODKOD.
    const QString oszlop = QString::fromLatin1(tabla) + QStringLiteral("KOD");
    Lekerdezes q(MainConnection);
    TorzsadatListaSQL(q, QStringLiteral("select ID, MEGNEVEZES from ") + QString::fromLatin1(tabla),
                      QStringLiteral("id in (select ") + oszlop +
                          QStringLiteral(" from [paramforrastipus] where id=[paramid])"),
                      QStringLiteral("order by MEGNEVEZES"), forras, 0, QStringLiteral("SZMEGRENDELES"),
                      QStringLiteral("SZMEGRENDELES"), QString());
    // Clearing the list and adding the first item both move the current index. Unblocked, that
    // could store the first item as the order's choice; FejMegjelenites later selects the stored
    // code.
    const QSignalBlocker tilt(combo);
    combo->clear();
    for (q.Open(q.SQL.join(QLatin1Char('\n'))); !q.Eof(); q.Next())
      combo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  }
}

bool TSzallMegrendelesRogzitForm::BizonylatAdatokBetoltese() {
  // The results of an earlier save are dropped before loading, so they cannot be returned for this
  // order. If loading fails, the lists and captions stay untouched.
  Megrendeles.MentettID = 0;
  Megrendeles.BeerkezettDatum = QDate();
  if (!SzallMegrendelesBetoltese(Megrendeles))
    return false;
  listak();
  const QString felirat = Megrendeles.Modositas() ? QStringLiteral("Szállítói megrendelés módosítása") : kUjFelirat;
  setWindowTitle(felirat);
  AblakFejFelirat->setText(felirat);
  for (QWidget* w : std::initializer_list<QWidget*>{BeerkezettLabel, DBBeerkezett})
    w->setVisible(Megrendeles.Modositas());
  // The currency must be taken from the loaded header before devizaFormatumok, which works from
  // m_devizanem.
  m_devizanem = SzallMegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString();
  devizaFormatumok();
  return true;
}

// The sources' lines, the refill and the warehouse question.
void TSzallMegrendelesRogzitForm::BetoltesUtan() {
  const QString& forras = Megrendeles.ForrasTipus;
  // Stays false for the other sources; for these two, the routine that adds the lines decides
  // whether the price fill must keep the currency.
  bool devizaMarad = false;
  if (forras == SzallMegrendelesForrasUtanrendeles || forras == SzallMegrendelesForrasGyartasSzim)
    devizaMarad = UtanrendelesTetelek(Megrendeles);
  // An empty source type is a blank new order with nothing to price. Otherwise the header and
  // lines are shown first, because the price fill may stop to ask for a supplier.
  if (!forras.isEmpty()) {
    FejMegjelenites();
    TeteladatokFrissitese();
    arfeltoltes(devizaMarad, false);
  }
  // Started through a timer, so the warehouse question comes from the event loop after this method
  // has returned, with the prices already filled.
  if (forras == SzallMegrendelesForrasUtanrendeles && Megrendeles.Utanrendeles.Globalis &&
      RaktarvalasztasKell(SzallMegrendelesTetelMunkaTabla))
    RaktarValasztoTimer->start();
  DBUgyfelnev->setFocus();
}

// Fills the line prices and then refreshes everything that depends on them. The callback lets the
// fill ask for a supplier midway, and the grid stays disabled until it is done.
void TSzallMegrendelesRogzitForm::arfeltoltes(bool devizaMarad, bool euKihagyas) {
  TArfeltoltes a;
  a.DevizaMarad = devizaMarad;
  a.EUKihagyas = euKihagyas;
  a.SzallitoValasztas = [this] { return szallitoValasztas(); };
  wwDBGrid1->setEnabled(false);
  SzallMegrendelesArakFeltoltese(a);
  wwDBGrid1->setEnabled(true);
  // The currency is read again because the fill, or a supplier chosen during it, may have changed
  // it. Formats come next and the total last, since both rest on it.
  m_devizanem = SzallMegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString();
  FejMegjelenites();
  devizaFormatumok();
  TeteladatokFrissitese();
  CalcOsszesen();
}

// The answer comes from the header, not from the browser: cancelling still gives true when the
// order already had a supplier.
bool TSzallMegrendelesRogzitForm::szallitoValasztas() {
  TajekoztatoUzenet(QStringLiteral("A most megnyíló ablakban válassza ki azt a szállítót, melytől rendelni kíván!"),
                    QStringLiteral("Információ"));
  UgyfelTallozas(QString());
  return SzallMegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt() > 0;
}

// Shows the header row without writing anything back. The left join keeps the row when no supplier
// is chosen yet, and the name is then empty.
void TSzallMegrendelesRogzitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select m.*, u.SZLANEV from tempszmegrendeles m left join UGYFEL u on u.ID = m.UGYFELID"));
  if (q.Eof())
    return;
  SorszamFelirat->setText(q.AsString(QStringLiteral("ID")));
  datumErtek(DBKelt, q.Ertek(QStringLiteral("KELT")));
  datumErtek(DBVallhatarido, q.Ertek(QStringLiteral("VALLHATARIDO")));
  datumErtek(DBFeladva, q.Ertek(QStringLiteral("FELADVA")));
  datumErtek(DBBeerkezett, q.Ertek(QStringLiteral("BEERKEZETT")));
  DBIktatoszam->setText(q.AsString(QStringLiteral("IKTATOSZAM")));
  DBUgyfelnev->setText(q.AsString(QStringLiteral("SZLANEV")));
  for (const auto& [combo, oszlop] : {std::pair{DBFizmodkod, "FIZMODKOD"}, std::pair{DBSzallmodkod, "SZALLMODKOD"}}) {
    const QSignalBlocker tilt(combo);
    // A code missing from the list gives -1, so the box shows no choice while the stored code
    // stays unchanged.
    combo->setCurrentIndex(combo->findData(q.AsInteger(QString::fromLatin1(oszlop))));
  }
}

void TSzallMegrendelesRogzitForm::devizaFormatumok() {
  const TSzamlaTizedesek t = SzamlaTizedesek(m_devizanem);
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, m_devizanem);
}

// A change made by the user may bring up the question about the last prices; a currency taken over
// from the supplier's last order passes false and does not ask.
void TSzallMegrendelesRogzitForm::DevizanemValtozas() { DevizaAllitas(DBDevizanem->currentText(), true); }

void TSzallMegrendelesRogzitForm::DevizaAllitas(const QString& uj, bool arKerdes) {
  // Puts the old currency back first, so that the header agrees with the lines, which are still
  // priced in it. If the change is then refused, the header is already right.
  SzallMegrendelesFejIras(QStringLiteral("DEVIZANEM"), m_devizanem);
  const int szallito = SzallMegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt();
  // Without a supplier, or when no question is wanted, the date stays invalid and the code goes
  // straight to the conversion below.
  const QDate utolso = arKerdes && szallito > 0 ? SzallMegrendelesUtolsoRendeles(szallito, uj) : QDate();
  if (utolso.isValid() &&
      IgenNemKerdes(QStringLiteral("Szeretné a szállítóhoz utoljára (") + utolso.toString(QStringLiteral("yyyy.MM.dd.")) +
                        QStringLiteral(") rögzített ") + uj + QStringLiteral(" árakat alkalmazni?"),
                    QStringLiteral("Kérdés"))) {
    // The old amounts are zeroed, not converted, and arfeltoltes fills them again in the new
    // currency. A line of 5 pieces at 10 keeps its quantity of 5 and loses the 10. The currency
    // must be set before the fill, which is told to keep it.
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update tempszmegrendelestetel set KEDVEZMENY = 0, ORIGEGYSEGARNETTO = 0, "
                                "ORIGEGYSEGARBRUTTO = 0, EGYSEGARNETTO = 0, EGYSEGARBRUTTO = 0, NETTO = 0, AFA = 0, "
                                "BRUTTO = 0"));
    SzallMegrendelesDevizaBeallitasa(uj);
    m_devizanem = uj;
    arfeltoltes(true, true);
    return;
  }
  // m_devizanem moves only if the conversion succeeds. Changing from EUR to USD and being refused
  // leaves EUR here, and the box below is set back to EUR.
  if (SzallMegrendelesDevizaValtas(m_devizanem, uj))
    m_devizanem = uj;
  {
    // Blocked so that setting the box back is not taken for another change of currency. The search
    // compares the whole text but ignores case.
    const QSignalBlocker tilt(DBDevizanem);
    DBDevizanem->setCurrentIndex(DBDevizanem->findText(m_devizanem, Qt::MatchFixedString));
  }
  TeteladatokFrissitese();
  devizaFormatumok();
  CalcOsszesen();
}

void TSzallMegrendelesRogzitForm::done(int r) {
  // The flag must be set before the base class's done, which carries out the closing. It concerns
  // only a cancelled modification; a cancelled new order leaves the flag as it was.
  if (r == QDialog::Rejected && Megrendeles.Modositas())
    AzonnaliBezarasKert = true;
  TKiallitasKeret::done(r);
}

// The work tables are cleared on closing, so whatever the opener returns must be kept in
// Megrendeles.
void TSzallMegrendelesRogzitForm::FormClose() { SzallMegrendelesMunkaTablakTorlese(); }

// ---- lines ----

QList<TTetelOszlop> TSzallMegrendelesRogzitForm::TetelOszlopok() const {
  QList<TTetelOszlop> l{{QStringLiteral("TERMEKNEV"), QStringLiteral("Megnevezés"), 60},
                        {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
                        {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
                        {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 9},
                        {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
                        {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedv."), 8}};
  // Shows one unit price, gross or net, by the same setting that picks the export columns.
  if (bruttoAr())
    l.append({QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Br. egységár"), 14});
  else
    l.append({QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), 14});
  l.append({{QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA%"), 5},
            {QStringLiteral("NETTO"), QStringLiteral("Nettó"), 14},
            {QStringLiteral("AFA"), QStringLiteral("ÁFA"), 14},
            {QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 14},
            {QStringLiteral("RAKTARNEVE"), QStringLiteral("Raktár"), 25}});
  return l;
}

void TSzallMegrendelesRogzitForm::TetelMeghivas(bool uj, int masolandoId) {
  TSzamlaTetelHivas h = KiallitasTetelHivas(*this, uj, masolandoId);
  h.BizonylatID = Megrendeles.BizonylatID;
  h.PartnerKedvezmeny = 0;
  // The rate is 1.0 in the main currency and 0.0 in any other, because this window has no exchange
  // rate field to take one from. With HUF as the main currency, an order in EUR passes 0.0.
  h.Arfolyam = alapDeviza(h.Devizanem) ? 1.0 : 0.0;
  // Nothing is refreshed if the editor is cancelled. The line's ID is read from the editor's own
  // Hivas, not from the h built before the call.
  if (SzamlaTetelSzerkesztes(m_tetelSzerkeszto, h))
    TetelSzerkesztesUtan(uj, h.FolyamatosRogzites, m_tetelSzerkeszto.Hivas.TetelID);
}

bool TSzallMegrendelesRogzitForm::AtarazasAblak() {
  // With no lines there is nothing to change, so the user is warned and the answer is false.
  if (TetelSzam() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Először rögzítsen tételeket a bizonylatra az Új tétel gombra kattintva!"));
    return false;
  }
  return KedvezmenyOsszesTetelre(this, SzallMegrendelesTetelMunkaTabla, TizedesEar(), TizedesResz(),
                                 FejErtek(QStringLiteral("KELT")).toDate(), 0.0);
}

bool TSzallMegrendelesRogzitForm::RaktarValasztas() {
  return RaktarvalasztasMunkaTablara(SzallMegrendelesTetelMunkaTabla);
}

// ---- the supplier ----

void TSzallMegrendelesRogzitForm::ugyfelAtvetel(int ugyfelId) {
  // Both ways of choosing a supplier, browsing and the partner's data sheet, end here. If the
  // supplier is not accepted, the window stays as it was.
  if (!SzallMegrendelesSzallitoBeallitasa(ugyfelId))
    return;
  FejMegjelenites();
  // Must come before setFocus, since a disabled window's field cannot take the focus.
  setEnabled(true);
  DBIktatoszam->setFocus();
  // The supplier's last choices, for a plain new order of a company that
  // looks for EU partners.
  if (Megrendeles.ForrasID != 0 ||
      BeallitasOlvas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  const TSzallitoUtolsoValasztas u = SzallMegrendelesUtolsoValasztas(ugyfelId);
  // A code of 0 means there is no earlier choice. The header is written only on a real difference,
  // then shown again so that the box follows it.
  if (u.FizmodKod != 0 && u.FizmodKod != FejErtek(QStringLiteral("FIZMODKOD")).toInt()) {
    FejIras(QStringLiteral("FIZMODKOD"), u.FizmodKod);
    FejMegjelenites();
  }
  // Comes last because it can convert the lines and refresh the window; an empty currency or the
  // present one changes nothing.
  if (!u.Devizanem.isEmpty() && u.Devizanem.compare(m_devizanem, Qt::CaseInsensitive) != 0)
    DevizaAllitas(u.Devizanem, false);
}

void TSzallMegrendelesRogzitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  TPartnerValasztas v =
      DokumentumPartnerValasztas(FejErtek(QStringLiteral("UGYFELID")).toInt(), keresoSzoveg, DBUgyfelnev->text());
  if (PartnerValasztas(v))
    ugyfelAtvetel(v.ID);
}

void TSzallMegrendelesRogzitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) { ugyfelAtvetel(ugyfelId); }

// ---- saving ----

void TSzallMegrendelesRogzitForm::fokusz(const TSzallMegrendelesFokusz& f) {
  using M = TSzallMegrendelesMezo;
  const std::pair<M, QWidget*> mezok[] = {{M::UgyfelNev, DBUgyfelnev},       {M::Iktatoszam, DBIktatoszam},
                                          {M::Vallhatarido, DBVallhatarido}, {M::Feladva, DBFeladva},
                                          {M::Beerkezett, DBBeerkezett},     {M::Tetelek, wwDBGrid1},
                                          {M::Fizmod, DBFizmodkod},          {M::Szallmod, DBSzallmodkod}};
  // The grid is moved to the faulty line before it gets the focus. Without a line ID only the
  // focus moves, and a field not in the table above leaves it where it is.
  if (f.Mezo == M::Tetelek && f.TetelID > 0)
    SorraAllas(f.TetelID);
  for (const auto& [mezo, vezerlo] : mezok)
    if (mezo == f.Mezo)
      vezerlo->setFocus();
}

void TSzallMegrendelesRogzitForm::ActMentesExecute() {
  // Shared by both functions below: the save names the field at fault and fokusz then goes there.
  // They hold this local by reference, so they may run only within the MentesMuvelet call.
  TSzallMegrendelesFokusz f;
  MentesMuvelet(
      [&] {
        const bool mentve = SzallMegrendelesMentes(Megrendeles, f);
        MentettID = Megrendeles.MentettID;
        return mentve;
      },
      true, [&] { fokusz(f); });
}

// ---- the opener ----

int SzallMegrendelesRogzites(const TSzallMegrendeles& forras, QDate* beerkezett) {
  // The work tables have fixed names, so a second window would edit the same rows. 0 is returned
  // here as well as on cancel; the caller cannot tell the two apart.
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("BizonylatKiallitTetelForm")}))
    return 0;
  // Declared before the window so that it is destroyed after it, because the window keeps a
  // reference to it.
  TBizonylatKiallitTetelForm szerkeszto;
  TSzallMegrendelesRogzitForm ablak(szerkeszto);
  ablak.Megrendeles = forras;
  // An ID carried in by the caller is cleared, so the one returned can only come from this run.
  ablak.Megrendeles.MentettID = 0;
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return 0;
  // The caller's date is written only after the window was accepted, and the pointer may be null.
  if (beerkezett)
    *beerkezett = ablak.Megrendeles.BeerkezettDatum;
  return ablak.Megrendeles.MentettID;
}

void SzallMegrendelesRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // The empty source opens a blank new order; the command has no use for the returned ID.
  beallitas(QStringLiteral("jszlltimegrendelsrgztse1"), [] { SzallMegrendelesRogzites({}); });
}
