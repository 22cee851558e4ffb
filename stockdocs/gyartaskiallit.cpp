/*
 * Runs the window in which one product is assembled from components or, for kind "Y", taken apart.
 * The constructor hands kind-dependent settings to the frame, builds the product fields and
 * connects them; loading then fills the warehouse list and shows the head. The head row is the
 * shared state: fields are shown from it with FejErtek and user edits go back with FejIras, so
 * filling a field from code has to be kept from writing back. A new product, quantity or warehouse
 * is passed to the matching Gyartas function first, and the lines, totals and tracking fields are
 * refreshed afterwards.
 */
#include "stockdocs/gyartaskiallit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/gyariszam.h"
#include "common/kiallitasmezok.h"
#include "common/sorimport.h"
#include "common/szamok.h"
#include "documents/gyariszammegadas.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetel.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

// One name serves both kinds, so an open window of either kind makes GyartasKiallitas return 0.
const QString kAblakNev = QStringLiteral("GyartasKiallitForm");

// Every value other than "Y", the empty string included, is treated as assembling.
bool szetszereles(const QString& fejTipus) { return fejTipus == QLatin1String("Y"); }

// Runs in the base class initializer, before any member of the form exists, so it may depend only
// on the kind. Besides returning the settings it also registers the line import under kAblakNev;
// as both kinds share that name, each new window passes its own kind again.
TKiallitasBeallitas gyartasBeallitas(const QString& fejTipus) {
  const bool y = szetszereles(fejTipus);
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = y ? QStringLiteral("Termék szétszerelése") : QStringLiteral("Termék gyártása (összeszerelése)");
  b.FejTabla = GyartasFejMunkaTabla;
  b.TetelTabla = GyartasTetelMunkaTabla;
  b.CimbontasTabla = GyartasCimbontasMunkaTabla;
  b.FejTipus = fejTipus;
  // SablonTipus and CsoportTipus stay "G" for taking apart too; the kind travels in FejTipus and
  // in the texts chosen by y.
  b.SablonTipus = QStringLiteral("G");
  b.CsoportTipus = QStringLiteral("G");
  b.GridKulcs = QStringLiteral("gyartasbizonylat_tetelek");
  b.SugoLap = QStringLiteral("gyartaskiallitas.htm");
  b.KiallitoFelirat = QStringLiteral("Kiállító adatai");
  b.PartnerFelirat =
      y ? QStringLiteral("Szétszerelendő termék és mennyiség") : QStringLiteral("Gyártandó termék és mennyiség");
  b.UgyfelAdatokMezo = false;
  b.KeszletBizonylat = true;
  b.FelsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés a gyártási bizonylaton &felül (formázás dupla kattintással!)");
  b.AlsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés a gyártási bizonylaton &alul (formázás dupla kattintással!)");
  b.VtszBeallitas = QStringLiteral("VTSZ nyomtatása gyártásnál");
  b.CikkszamBeallitas = QStringLiteral("Cikkszám nyomtatása gyártásnál");
  b.TermekkodBeallitas = QStringLiteral("Termékkód nyomtatása gyártásnál");
  b.Mentes = GyartasMentesLeiras();
  b.XLSCim = y ? QStringLiteral("Szétszerelés") : QStringLiteral("Összeszerelés");
  b.XLSOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,EGYSEGARNETTO,"
                                 "EGYSEGARBRUTTO,AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("ID");
  TSorImportBeallitas import;
  import.BizonylatNev = QStringLiteral("Gyártás-Szétszerelés");
  import.AdatgyujtoTipus = fejTipus;
  import.FejTipus = fejTipus;
  import.RaktarMezo = QStringLiteral("RAKTARID");
  import.PartnerMezo.clear();
  import.Jogok = {QStringLiteral("ARMODOSITAS")};
  import.Arfolyam = TSorImportBeallitas::ArfolyamForras::Egy;
  SorImportBeallitas(kAblakNev, import);
  return b;
}

QComboBox* szovegCombo(QWidget* szulo, const QString& nev) {
  auto* c = new QComboBox(szulo);
  c->setObjectName(nev);
  c->setEditable(true);
  c->setMinimumContentsLength(16);
  return c;
}

// False when the product has no row, so with no product chosen the tracking fields stay hidden.
// Only the id is bound as a parameter; oszlop becomes part of the SQL text and therefore has to be
// a fixed column name, as in the calls below.
bool termekJelzo(int termekId, const char* oszlop) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + QString::fromLatin1(oszlop) + QStringLiteral(" as j from TERMEK where ID = ?"),
         {termekId});
  return !q.Eof() && q.AsString(QStringLiteral("j")) == QLatin1String("T");
}

}  // namespace

// The kind is stored first because termekMezok picks the warehouse label by
// Gyartas.Szetszereles(). fejKapcsolatok comes last because it connects widgets which the earlier
// steps create.
TGyartasKiallitForm::TGyartasKiallitForm(const QString& fejTipus, QWidget* parent)
    : TKiallitasKeret(gyartasBeallitas(fejTipus), parent),
      m_tetelSzerkeszto(std::make_unique<TBizonylatKiallitTetelForm>()) {
  Gyartas.FejTipus = fejTipus;
  fejMezok();
  termekMezok();
  keretIgazitas();
  fejKapcsolatok();
}

// Defined here and not in the header, where the line editor is only forward declared: destroying
// the unique_ptr needs the complete type.
TGyartasKiallitForm::~TGyartasKiallitForm() = default;

void TGyartasKiallitForm::fejMezok() {
  SorszamFelirat = KiallitasSzamFelirat(this, QStringLiteral("SorszamFelirat"));
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBHivatkozasiszam = KiallitasHivatkozasMezo(this, QStringLiteral("DBHivatkozasiszam"));
  DokumentumMezok->addRow(QStringLiteral("Sorszám:"), SorszamFelirat);
  DokumentumMezok->addRow(QStringLiteral("Bizonylat kelte:"), DBKelt);
  DokumentumMezok->addRow(QStringLiteral("Hivatkozási szám:"), DBHivatkozasiszam);
  KilepoMezok = {DBKelt};
}

// The partner block holds the product: its name, quantity with the free
// stock, warehouse, serial numbers, LOT and expiry.
void TGyartasKiallitForm::termekMezok() {
  // The cast is unchecked, so the frame has to keep a QFormLayout on PartnerPanel. The frame's
  // partner name field, DBUgyfelnev, is reused for the product name and only its label is changed.
  auto* blokk = static_cast<QFormLayout*>(PartnerPanel->layout());
  if (auto* felirat = qobject_cast<QLabel*>(blokk->labelForField(DBUgyfelnev)))
    felirat->setText(QStringLiteral("Termék:"));
  EditMennyiseg = new TSzamMezo(PartnerPanel, Foablak().MennyisegTizedes);
  EditMennyiseg->setObjectName(QStringLiteral("EditMennyiseg"));
  EditMennyiseg->setFelsoHatar(99999999);
  KeszletFelirat = new QLabel(PartnerPanel);
  KeszletFelirat->setObjectName(QStringLiteral("KeszletFelirat"));
  auto* mennyiseg = new QHBoxLayout;
  mennyiseg->addWidget(EditMennyiseg);
  mennyiseg->addWidget(KeszletFelirat, 1);
  // The fixed row numbers 1 to 4 stack the new rows right below row 0 in call order; rows the
  // frame already has there move down. A row added in between means renumbering the later ones.
  blokk->insertRow(1, QStringLiteral("Mennyiség:"), mennyiseg);
  RaktarCombo = new QComboBox(PartnerPanel);
  RaktarCombo->setObjectName(QStringLiteral("RaktarCombo"));
  RaktarCombo->setMinimumContentsLength(20);
  // Taking apart issues the product from this warehouse, assembling receives it there, hence the
  // two labels for one field.
  blokk->insertRow(2, Gyartas.Szetszereles() ? QStringLiteral("Árukiadó raktár:") : QStringLiteral("Bevételező raktár:"),
                   RaktarCombo);
  GyariszamFelirat = new QLabel(QStringLiteral("Gyári szám:"), PartnerPanel);
  DBGyariszam = szovegCombo(PartnerPanel, QStringLiteral("DBGyariszam"));
  GyariszamTallozBtn = new QPushButton(QStringLiteral("&Tallózás..."), PartnerPanel);
  GyariszamTallozBtn->setObjectName(QStringLiteral("GyariszamTallozBtn"));
  // Push buttons in a dialog are auto-default, so Enter pressed in a field could otherwise open
  // the serial number list.
  GyariszamTallozBtn->setAutoDefault(false);
  auto* gyariszam = new QHBoxLayout;
  gyariszam->addWidget(DBGyariszam, 1);
  gyariszam->addWidget(GyariszamTallozBtn);
  blokk->insertRow(3, GyariszamFelirat, gyariszam);
  DBLot = szovegCombo(PartnerPanel, QStringLiteral("DBLot"));
  DBLot->lineEdit()->setMaxLength(20);
  DBSzavatossag = DatumMezo(QStringLiteral("DBSzavatossag"), true);
  auto* lot = new QHBoxLayout;
  // LOT and expiry share one form row with an empty form label. Their own labels are kept as
  // members because gyariszamEsSzavatossag has to hide each together with its field.
  m_lotFelirat = new QLabel(QStringLiteral("LOT:"), PartnerPanel);
  m_szavatossagFelirat = new QLabel(QStringLiteral("Szavatosság:"), PartnerPanel);
  lot->addWidget(m_lotFelirat);
  lot->addWidget(DBLot, 1);
  lot->addWidget(m_szavatossagFelirat);
  lot->addWidget(DBSzavatossag);
  blokk->insertRow(4, QString(), lot);
}

// A production document has no partner to add.
void TGyartasKiallitForm::keretIgazitas() { ParancsLathato(ActUjPartner, false); }

void TGyartasKiallitForm::fejKapcsolatok() {
  // textEdited fires only for typing, not for setText, so this handler needs no Betoltes test,
  // unlike the date and combo handlers below.
  connect(DBHivatkozasiszam, &QLineEdit::textEdited, this,
          [this](const QString& szoveg) { FejIras(QStringLiteral("HIVATKOZASISZAM"), szoveg); });
  connect(DBKelt, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
    // An invalid date is stored as today, so this handler never leaves KELT empty.
    if (!Betoltes)
      FejIras(QStringLiteral("KELT"), (datum.isValid() ? datum : QDate::currentDate()).startOfDay());
  });
  // The quantity is taken over on leaving the field, not on each key press: typing 12 would
  // otherwise rescale the components for 1 first.
  connect(EditMennyiseg, &TSzamMezo::kilepes, this, [this] {
    if (!Betoltes && isEnabled())
      MennyisegKilepes();
  });
  // activated comes only from a choice by the user. Code that calls setCurrentIndex does not reach
  // RaktarValtozas and has to write RAKTARID itself.
  connect(RaktarCombo, &QComboBox::activated, this, [this] { RaktarValtozas(); });
  connect(DBGyariszam, &QComboBox::editTextChanged, this, [this](const QString& szoveg) {
    // With a quantity above 1 the combo is hidden and GYARISZAM holds several numbers separated by
    // line breaks. The visibility test keeps a text change in the hidden combo from overwriting
    // that list.
    if (!Betoltes && DBGyariszam->isVisible())
      FejIras(QStringLiteral("GYARISZAM"), szoveg.trimmed());
  });
  connect(DBLot, &QComboBox::editTextChanged, this, [this](const QString& szoveg) {
    if (!Betoltes)
      FejIras(QStringLiteral("LOTAZONOSITO"), szoveg.trimmed());
  });
  connect(DBLot->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    // When taking apart, the LOT already exists in stock, so its known expiry is filled in;
    // setDate then triggers the handler below, which stores it. When assembling, the date stays as
    // entered.
    const QDate lejarat = LOTSzavatossagiIdo(FejErtek(QStringLiteral("TERMEKID")).toInt(), DBLot->currentText().trimmed());
    if (Gyartas.Szetszereles() && DBSzavatossag->isVisible() && lejarat.isValid())
      DBSzavatossag->setDate(lejarat);
  });
  connect(DBSzavatossag, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
    // Unlike KELT, the expiry may be empty: an invalid date is stored as a null value.
    if (!Betoltes)
      FejIras(QStringLiteral("SZAVATOSSAGIDO"), datum.isValid() ? QVariant(datum.startOfDay()) : QVariant());
  });
  connect(GyariszamTallozBtn, &QPushButton::clicked, this, [this] { gyariszamTallozas(); });
  ParancsBekotes(ActPartnerAdatlap, [this] { termekAdatlap(); });
  // Saving and preview share mentesMuvelet and differ in the function they run and in the last
  // argument, which asks for the window to be closed only after saving.
  ParancsBekotes(ActMentes, [this] {
    mentesMuvelet([this](TGyartasFokusz& f) { return GyartasMentes(Gyartas, f); }, true);
  });
  ParancsBekotes(ActElonezet, [this] {
    mentesMuvelet([this](TGyartasFokusz& f) { return GyartasElonezet(Gyartas, f); }, false);
  });
}

// ---- showing ----

void TGyartasKiallitForm::raktarLista() {
  // Filling an empty combo selects its first item; the blocker keeps that from being signalled.
  // The item data is the warehouse id, read elsewhere with currentData().toInt(), which gives 0
  // when nothing is selected.
  const QSignalBlocker tilt(RaktarCombo);
  RaktarCombo->clear();
  Lekerdezes q(MainConnection);
  for (q.Open(GyartasRaktarListaSQL(Gyartas)); !q.Eof(); q.Next())
    RaktarCombo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  // With a single warehouse there is nothing to choose, so Tab skips the combo, though a click
  // still reaches it.
  RaktarCombo->setFocusPolicy(RaktarCombo->count() > 1 ? Qt::StrongFocus : Qt::ClickFocus);
}

void TGyartasKiallitForm::BetoltesElott() {
  // Without a stored setting the default "1" applies and the date can be edited.
  DBKelt->setEnabled(BeallitasOlvas(QStringLiteral("Gyártás kelte állítható"), QStringLiteral("1")) ==
                     QLatin1String("1"));
  DBKelt->setMaximumDate(QDate::currentDate());
}

bool TGyartasKiallitForm::BizonylatAdatokBetoltese() {
  // Has to succeed before the rest: the warehouse query is built from Gyartas and the starting
  // quantity is read from the loaded head.
  if (!GyartasBetoltese(Gyartas))
    return false;
  raktarLista();
  const QString devizanem = AlapDevizanem();
  const TSzamlaTizedesek t = SzamlaTizedesek(devizanem);
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, devizanem);
  // The loaded lines belong to the loaded quantity, so later scaling starts from it.
  m_alapMennyiseg = FejErtek(QStringLiteral("MENNYISEG")).toDouble();
  return true;
}

// A start product takes the opener's warehouse when the user may use it,
// then its bill of materials.
void TGyartasKiallitForm::BetoltesUtan() {
  setWindowTitle(Gyartas.Felirat);
  AblakFejFelirat->setText(Gyartas.Felirat);
  if (Gyartas.AlapSablonID > 0) {
    // The combo only has to show the preset template here, without its change signal. An id not in
    // the list gives -1 from findData, which qMax turns into the first entry.
    const QSignalBlocker tilt(SablonValasztasCombo);
    SablonValasztasCombo->setCurrentIndex(qMax(0, SablonValasztasCombo->findData(Gyartas.AlapSablonID)));
  }
  KeszletFelirat->setVisible(!Gyartas.Modositas());
  gyariszamEsSzavatossag();
  keszletFeliratFrissitese();
  if (Gyartas.KezdoTermekID > 0 && !AzonnaliBezarasKert) {
    // An empty list of permitted warehouses means no restriction. With the list "3,5", an opener's
    // warehouse of 5 is kept, while 7 or 0 is replaced by 3, the first in the list. If the result
    // is still 0, the head keeps its own warehouse.
    int raktar = Gyartas.RaktarID;
    const QString engedelyezett = EngedelyezettRaktarakLekerdezes();
    if (!engedelyezett.isEmpty() && (raktar == 0 || !RaktarListaban(engedelyezett, raktar)))
      raktar = engedelyezett.section(QLatin1Char(','), 0, 0).trimmed().toInt();
    if (raktar > 0) {
      const int i = RaktarCombo->findData(raktar);
      // A warehouse missing from the combo falls back to the first entry. RAKTARID is then written
      // from the combo, not from raktar, so head and display agree. This precedes
      // TermekAdatokBeallitasa, which redisplays the head and reads the warehouse from it.
      RaktarCombo->setCurrentIndex(qMax(0, i));
      FejIras(QStringLiteral("RAKTARID"), RaktarCombo->currentData().toInt());
    }
    TermekAdatokBeallitasa(Gyartas.KezdoTermekID, Gyartas.KezdoMennyiseg);
  }
  // Runs last because TermekAdatokBeallitasa moves the focus to the quantity; a window started
  // with a product is meant to open on its lines.
  if (FejErtek(QStringLiteral("TERMEKID")).toInt() == 0)
    DBUgyfelnev->setFocus();
  else
    wwDBGrid1->setFocus();
}

void TGyartasKiallitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  // Also called outside loading, for example after a product is chosen, when Betoltes does not
  // hold the handlers back. Without the blockers, showing a value would write it to the head
  // again.
  const QSignalBlocker t1(DBKelt), t2(EditMennyiseg), t3(RaktarCombo), t4(DBGyariszam), t5(DBLot), t6(DBSzavatossag);
  SorszamFelirat->setText(FejErtek(QStringLiteral("ID")).toString());
  DBKelt->setDate(FejErtek(QStringLiteral("KELT")).toDate());
  DBHivatkozasiszam->setText(FejErtek(QStringLiteral("HIVATKOZASISZAM")).toString());
  DBUgyfelnev->setText(FejErtek(QStringLiteral("TERMEKNEV")).toString());
  EditMennyiseg->setUtotag(FejErtek(QStringLiteral("MEE")).toString());
  EditMennyiseg->setErtek(FejErtek(QStringLiteral("MENNYISEG")).toDouble());
  RaktarCombo->setCurrentIndex(RaktarCombo->findData(FejErtek(QStringLiteral("RAKTARID")).toInt()));
  DBGyariszam->setEditText(FejErtek(QStringLiteral("GYARISZAM")).toString());
  DBLot->setEditText(FejErtek(QStringLiteral("LOTAZONOSITO")).toString());
  const QDate lejarat = FejErtek(QStringLiteral("SZAVATOSSAGIDO")).toDate();
  // setDate ignores an invalid date, so without clear the expiry of the previous product could
  // stay on display.
  if (lejarat.isValid())
    DBSzavatossag->setDate(lejarat);
  else
    DBSzavatossag->clear();
}

// Only a new document shows the free stock.
void TGyartasKiallitForm::keszletFeliratFrissitese() {
  if (!Gyartas.Modositas())
    KeszletFelirat->setText(GyartasKeszletFelirat());
}

// The serial field of a tracked product: one number for a quantity up to
// 1, the list editor above; LOT and expiry by the product.
void TGyartasKiallitForm::gyariszamEsSzavatossag() {
  const int termek = FejErtek(QStringLiteral("TERMEKID")).toInt();
  const bool gyariszamos = termekJelzo(termek, "GYARISZAMOS");
  // A quantity of 1 or 0.5 keeps the single combo; 1.5 or 2 switches to the list button.
  const bool lista = gyariszamos && std::fabs(FejErtek(QStringLiteral("MENNYISEG")).toDouble()) > 1;
  GyariszamFelirat->setVisible(gyariszamos);
  GyariszamFelirat->setText(lista ? QStringLiteral("Gyári számok:") : QStringLiteral("Gyári szám:"));
  DBGyariszam->setVisible(gyariszamos && !lista);
  GyariszamTallozBtn->setVisible(lista);
  const bool lot = termekJelzo(termek, "LOTKEZELES");
  const bool szavatossag = termekJelzo(termek, "SZAVATOSSAG");
  DBLot->setVisible(lot);
  DBSzavatossag->setVisible(szavatossag);
  m_lotFelirat->setVisible(lot);
  m_szavatossagFelirat->setVisible(szavatossag);
  // A product tracked only by expiry needs no stock lists, so the queries below are skipped.
  if (!gyariszamos && !lot)
    return;
  const double mennyiseg = FejErtek(QStringLiteral("MENNYISEG")).toDouble();
  // Taking apart removes the product from stock, so a quantity of 1 is passed as -1.
  const double elojeles = Gyartas.Szetszereles() ? -mennyiseg : mennyiseg;
  const int raktar = FejErtek(QStringLiteral("RAKTARID")).toInt();
  const QSignalBlocker tilt1(DBGyariszam), tilt2(DBLot);
  // clear and addItems replace the edit text, and the first offered item would look like a choice.
  // The texts are therefore saved here and put back after each refill, while the blockers keep the
  // steps in between out of the head.
  const QString gyariszam = DBGyariszam->currentText(), lotAzonosito = DBLot->currentText();
  QStringList tetelek;
  if (gyariszamos && !lista)
    GyariszamKeszletLista(tetelek, termek, raktar, Gyartas.FejTipus, elojeles, QDate(), false);
  DBGyariszam->clear();
  DBGyariszam->addItems(tetelek);
  DBGyariszam->setEditText(gyariszam);
  tetelek.clear();
  if (lot)
    LOTKeszletLista(tetelek, QString(), 0, termek, raktar, Gyartas.FejTipus, QDate(), false, false, false);
  DBLot->clear();
  DBLot->addItems(tetelek);
  DBLot->setEditText(lotAzonosito);
}

// ---- the product ----

void TGyartasKiallitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  // The frame's partner search is used here to pick a product. Without the right, or when the
  // selection is cancelled, the document stays as it was.
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEKNYILV_BELEP")))
    return;
  TTermekValasztas v;
  v.RaktarID = RaktarCombo->currentData().toInt();
  v.KivalasztasID = FejErtek(QStringLiteral("TERMEKID")).toInt();
  v.KeresoSzoveg = keresoSzoveg;
  // The text in the name field serves as a search name only while no product is chosen; otherwise
  // the current product's id is passed as the selection.
  if (v.KivalasztasID == 0)
    v.KeresettNev = DBUgyfelnev->text();
  v.CsakOsszetevokbol = true;
  if (!TermekValasztas(v))
    return;
  // The warehouse picked along with the product is taken over only if this window's combo offers
  // it; otherwise the current one stays. It is stored before the product is set, so the refresh
  // there already sees it.
  if (v.ValasztottRaktarID > 0 && v.ValasztottRaktarID != RaktarCombo->currentData().toInt() &&
      RaktarCombo->findData(v.ValasztottRaktarID) >= 0) {
    RaktarCombo->setCurrentIndex(RaktarCombo->findData(v.ValasztottRaktarID));
    FejIras(QStringLiteral("RAKTARID"), v.ValasztottRaktarID);
  }
  TermekAdatokBeallitasa(v.ID, 1);
}

void TGyartasKiallitForm::TermekAdatokBeallitasa(int termekId, double mennyiseg) {
  if (termekId <= 0)
    return;
  // Totals are suspended while the lines are replaced and calculated once at the end. The flag is
  // reset before the result is tested, so a failed call does not leave them suspended.
  OsszesitesSzunetel = true;
  const bool beallitva = GyartasTermekBeallitasa(Gyartas, termekId, mennyiseg);
  OsszesitesSzunetel = false;
  if (!beallitva)
    return;
  // The new lines are made for this quantity, so it becomes the base for the next scaling.
  m_alapMennyiseg = mennyiseg;
  // Has to come before gyariszamEsSzavatossag, which keeps whatever text the serial and LOT combos
  // show: they must hold the new head values by then.
  FejMegjelenites();
  gyariszamEsSzavatossag();
  keszletFeliratFrissitese();
  TeteladatokFrissitese();
  CalcOsszesen();
  EditMennyiseg->setFocus();
}

void TGyartasKiallitForm::termekAdatlap() {
  const int termek = FejErtek(QStringLiteral("TERMEKID")).toInt();
  if (termek <= 0) {
    // A name without a product id gets a different message from an empty field.
    FigyelmeztetoUzenet(!DBUgyfelnev->text().trimmed().isEmpty()
                            ? QStringLiteral("Ennek a terméknek jelenleg nincs adatlapja!")
                            : QStringLiteral("A Keresés gombra kattintva előbb válasszon ki egy tételt a "
                                             "nyilvántartásból!"));
    return;
  }
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_MEGTEKINT")))
    return;
  // A positive id loads the product and its components again with the quantity now in the field;
  // otherwise the lines stay untouched.
  const int id = TermekAdatlapMeghivas(kAblakNev, termek, 0);
  if (id > 0)
    TermekAdatokBeallitasa(id, EditMennyiseg->Ertek());
}

void TGyartasKiallitForm::MennyisegKilepes() {
  const double uj = EditMennyiseg->Ertek();
  // Merely passing through the field changes nothing and leaves the lines alone.
  if (uj == FejErtek(QStringLiteral("MENNYISEG")).toDouble())
    return;
  FejIras(QStringLiteral("MENNYISEG"), uj);
  // Scaling goes from the last base to the new value: changing 2 to 5 passes 2 and 5, and a
  // following change to 10 passes 5 and 10. If m_alapMennyiseg were not moved along, the second
  // step would scale from 2 again.
  GyartasMennyisegValtozas(m_alapMennyiseg, uj);
  m_alapMennyiseg = uj;
  TeteladatokFrissitese();
  CalcOsszesen();
  // The quantity may have crossed 1, which switches between the single serial field and the list.
  gyariszamEsSzavatossag();
}

void TGyartasKiallitForm::RaktarValtozas() {
  // Goes first because gyariszamEsSzavatossag reads RAKTARID back from the head to list the stock.
  GyartasRaktarValtozas(RaktarCombo->currentData().toInt());
  keszletFeliratFrissitese();
  gyariszamEsSzavatossag();
  TeteladatokFrissitese();
}

void TGyartasKiallitForm::gyariszamTallozas() {
  TGyariszammegadasForm ablak(this);
  ablak.ListaTipus = QStringLiteral("G");
  ablak.TermekID = FejErtek(QStringLiteral("TERMEKID")).toInt();
  ablak.RaktarID = RaktarCombo->currentData().toInt();
  ablak.KiegeszitoAdat = Gyartas.FejTipus;
  // A fraction counts as a whole piece: 2.5 asks for 3 serial numbers, passed as -3 when taking
  // apart.
  const int darab = int(std::ceil(EditMennyiseg->Ertek()));
  ablak.Mennyiseg = Gyartas.Szetszereles() ? -darab : darab;
  ablak.Memo1->setPlainText(FejErtek(QStringLiteral("GYARISZAM")).toString());
  // The numbers are stored one per line, the same form in which Memo1 receives them above.
  // Cancelling leaves the head unchanged.
  if (ModalMutat(&ablak) == QDialog::Accepted)
    FejIras(QStringLiteral("GYARISZAM"), ablak.Lista().join(QLatin1Char('\n')));
}

void TGyartasKiallitForm::FormClose() { GyartasMunkaTablakTorlese(); }

// ---- lines ----

// The stock document's columns, the name column titled for the components.
QList<TTetelOszlop> TGyartasKiallitForm::TetelOszlopok() const {
  QList<TTetelOszlop> oszlopok = TKiallitasKeret::TetelOszlopok();
  // first() requires the frame to return at least one column, with the name column in front.
  oszlopok.first().Felirat = QStringLiteral("Összetevők");
  return oszlopok;
}

void TGyartasKiallitForm::TetelMeghivas(bool uj, int masolandoId) {
  // The shared helper prepares the call for stock documents; the kind is added here. The same
  // editor object serves every line of this window.
  TSzamlaTetelHivas h = KeszletTetelHivas(*this, uj, masolandoId, Gyartas.BizonylatID);
  h.FejTipus = Gyartas.FejTipus;
  KeszletTetelSzerkesztes(*this, *m_tetelSzerkeszto, h);
}

void TGyartasKiallitForm::SzallitoiprofilValasztas(int profilId) {
  GyartasSzallitoiprofil(profilId);
  FejMegjelenites();
}

// ---- saving ----

void TGyartasKiallitForm::fokusz(const TGyartasFokusz& f) {
  // Pairs each field reported by a failed save with its widget. The serial number is absent
  // because its widget depends on the quantity and is chosen separately below.
  const std::pair<TGyartasMezo, QWidget*> mezok[] = {
      {TGyartasMezo::KiallitoNev, DBKiallitonev},    {TGyartasMezo::Termek, DBUgyfelnev},
      {TGyartasMezo::Raktar, RaktarCombo},           {TGyartasMezo::Mennyiseg, EditMennyiseg},
      {TGyartasMezo::Szavatossag, DBSzavatossag},    {TGyartasMezo::Lot, DBLot},
      {TGyartasMezo::Kelt, DBKelt},                  {TGyartasMezo::FelsoMegjegyzes, DBFelsoMemo},
      {TGyartasMezo::Tetelek, wwDBGrid1}};
  // The faulty line is selected first; the loop below then gives the grid the focus.
  if (f.Mezo == TGyartasMezo::Tetelek && f.TetelID > 0)
    SorraAllas(f.TetelID);
  if (f.Mezo == TGyartasMezo::Gyariszam)
    (GyariszamTallozBtn->isVisible() ? static_cast<QWidget*>(GyariszamTallozBtn) : DBGyariszam)->setFocus();
  for (const auto& [mezo, vezerlo] : mezok)
    if (mezo == f.Mezo)
      vezerlo->setFocus();
}

void TGyartasKiallitForm::mentesMuvelet(const std::function<bool(TGyartasFokusz&)>& muvelet, bool bezaras) {
  // Moving the focus away makes the field being edited fire its leave handler, so a quantity just
  // typed reaches the head and the lines before the operation runs.
  MentesBtn->setFocus();
  TGyartasFokusz f;
  // muvelet fills f and the last callback reads it. Both capture locals by reference, so they must
  // not be kept after this call returns.
  MentesMuvelet([&] { return muvelet(f); }, bezaras, [&] { fokusz(f); });
}

// ---- openers ----

int GyartasKiallitas(const TGyartas& adatok) {
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("BizonylatKiallitTetelForm")}))
    return 0;
  // The constructor needs the kind for its texts. The whole Gyartas is then replaced by the
  // opener's fields before the window is shown, as loading works from them.
  TGyartasKiallitForm ablak(adatok.FejTipus);
  ablak.Gyartas = adatok;
  // The id is read from the window's own copy; the caller's adatok is not changed.
  return ModalMutat(&ablak) == QDialog::Accepted ? ablak.Gyartas.MentettID : 0;
}

void GyartasKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  const auto termekbol = [](const QString& fejTipus) {
    // The kind is captured by value because the opener runs long after this function has returned.
    // It reports true only if a document was stored.
    return [fejTipus](const TNyilvMegnyitas& m) {
      TGyartas adatok;
      adatok.FejTipus = fejTipus;
      adatok.KezdoTermekID = m.TermekID;
      adatok.KezdoMennyiseg = 1;
      adatok.RaktarID = m.RaktarID;
      return GyartasKiallitas(adatok) > 0;
    };
  };
  NyilvMegnyitok()[kAblakNev] = termekbol(QStringLiteral("G"));
  // This name is only a key for the opener: the window it starts still uses kAblakNev.
  NyilvMegnyitok()[QStringLiteral("SzetszerelesKiallitForm")] = termekbol(QStringLiteral("Y"));
  // The menu commands set nothing but the kind, so the window opens without a starting product.
  // The captured pointer refers to a string literal and stays valid.
  for (const auto& [parancs, fejTipus] : {std::pair{"GyartasMenu1", "G"}, std::pair{"SzetszerelesMenu1", "Y"}})
    beallitas(QString::fromLatin1(parancs), [fejTipus] {
      TGyartas adatok;
      adatok.FejTipus = QString::fromLatin1(fejTipus);
      GyartasKiallitas(adatok);
    });
}
