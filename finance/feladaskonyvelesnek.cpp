/*
 * A dialog that takes a period, a format and a target, remembers them per company and runs the
 * chosen export. The index of the format in the combo box selects its row in kFormatumok, decides
 * which fields are shown, and picks the branch of the checks and of the run. After OK the input is
 * checked, the settings are saved and then the export runs; a failed export leaves the window
 * open. The working table belongs to the connection, not to the window, so it is dropped on
 * closing. The last function ties the window to its menu command and the Cashbook posting to batch
 * invoicing.
 */
#include "finance/feladaskonyvelesnek.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakreszek.h"
#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/datumido.h"
#include "common/helyimappak.h"
#include "finance/cashbook.h"
#include "finance/feladascsv.h"
#include "finance/feladasrlb.h"
#include "finance/feladasxls.h"
#include "invoices/kotegeltszamlazas.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "taxauthority/adoellenorzesexportform.h"

namespace {

const QString kFeladas = QStringLiteral("Feladás");
// Serves both as the registry value's name and in the binding of its encryption, so after a change
// of this text a key stored earlier is no longer found.
const QString kKulcsErtek = QStringLiteral("MainFile CASHBOOK");

// A value of the section, for the current company.
QString cegesNev(const QString& nev) { return nev + QStringLiteral(" CÉGID") + QString::number(Foablak().CegID); }
QString olvas(const QString& nev, const QString& alap) { return RegistryOlvas(true, kFeladas, cegesNev(nev), alap); }
void ir(const QString& nev, const QString& ertek) { RegistryIr(true, kFeladas, cegesNev(nev), ertek); }
QString jel(bool igen) { return igen ? QStringLiteral("1") : QStringLiteral("0"); }

// szo is the word saved as the last used format, so a changed word makes the saved choice unknown.
// An empty kiterjesztes means there is no file name to check.
struct TFormatumLeiras {
  const char* szo;
  const char* tag;  // of the target's value name
  const char* kiterjesztes;
  const char* felirat;
  const char* megjegyzes;
};

// The rows follow the order of the format constants: the combo box is filled from this array and
// its index is compared with them. Moving a row alone would run a different format from the one
// shown.
const TFormatumLeiras kFormatumok[] = {
    {"NAV", "", "", "NAV Online Számla rendszer",
     "A számlák online tölthetők le a NAV rendszeréből, melyet a legtöbb könyvelő program támogat."},
    {"XLS", "", "xlsx", "XLS (Excel táblázat)",
     "Akkor használja ezt a formátumot, ha a könyvelő program képes az adatokat Excel táblázatból beolvasni!"},
    {"XML", "XML ", "xml", "XML (NAV formátum)",
     "Általános NAV XML formátum, aminek beolvasását a legtöbb könyvelő program támogatja."},
    {"CSV", "CSV ", "csv", "CSV (Egyedi szöveges fájl)",
     "Egyedi - TERVANIX specifikus - feladási formátum, ami a legtöbb információt tartalmazza."},
    {"CSV-RLB", "CSV-RLB ", "csv", "CSV (RLB könyvelő program)",
     "RLB könyvelő program esetén javasolt formátum, amennyiben a Cashbook feladás nem lehetséges."},
    {"CASHBOOK", "", "", "Cashbook online feladás",
     "Csak olyan könyvelő program (pl. RLB) esetén alkalmazza, ami támogatja a Cashbook integrációt!"},
};

// Zero, a negative number and text that is not a number all give the null date, as toInt() returns
// 0 on failure.
QDate napDatum(const QString& ertek) {
  const int nap = ertek.toInt();
  return nap > 0 ? DatumNapszambol(nap).date() : QDate();
}

// The pair of napDatum(): an empty field is stored as 0, which is read back as a null date.
QString datumNap(const DatumMezo* mezo) {
  return mezo->Ures() ? QStringLiteral("0") : QString::number(qint64(NapszamDatumbol(mezo->date().startOfDay())));
}

// The key as last typed, kept encrypted for this user and company.
QString utolsoKulcs() {
  // A value that cannot be decrypted counts as no key, and the field is then left blank.
  const TitokEredmeny e = TitokFeltaras(olvas(kKulcsErtek, QString()), CegTitokKotes(kKulcsErtek));
  return e.sikeres ? e.ertek : QString();
}

void utolsoKulcsTarolas(const QString& kulcs) {
  const TitokEredmeny e = TitokElrejtes(kulcs, CegTitokKotes(kKulcsErtek));
  // If the encryption fails nothing is written: the earlier value stays, and the key does not get
  // into the registry in clear.
  if (e.sikeres)
    ir(kKulcsErtek, e.ertek);
}

QCheckBox* jelolo(QWidget* szulo, const char* nev, const char* felirat) {
  auto* cb = new QCheckBox(QString::fromUtf8(felirat), szulo);
  cb->setObjectName(QString::fromLatin1(nev));
  return cb;
}

QLabel* felirat(const QString& szoveg, QWidget* szulo, QWidget* mezo) {
  auto* l = new QLabel(szoveg, szulo);
  l->setBuddy(mezo);
  return l;
}

}  // namespace

TFeladasKonyvelesnekForm::TFeladasKonyvelesnekForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("FeladasKonyvelesnekForm"));
  setWindowTitle(QStringLiteral("Általános feladás készítése"));
  // Has to run before BeviteliAblak(), which needs the OK button made during the build.
  felepites();
  BeviteliAblak(RendbenBtn);
}

void TFeladasKonyvelesnekForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());

  auto* idoszak = new QGroupBox(QStringLiteral("Feladni kívánt időszak"), this);
  auto* racs = new QGridLayout(idoszak);
  kelttol = UjDatumMezo(idoszak, QStringLiteral("kelttol"), true);
  keltig = UjDatumMezo(idoszak, QStringLiteral("keltig"), true);
  teljesitestol = UjDatumMezo(idoszak, QStringLiteral("teljesitestol"), true);
  teljesitesig = UjDatumMezo(idoszak, QStringLiteral("teljesitesig"), true);
  for (DatumMezo* d : {kelttol, keltig, teljesitestol, teljesitesig})
    d->setMaximumDate(QDate(2099, 12, 31));
  racs->addWidget(felirat(QStringLiteral("Számla kelte:"), idoszak, kelttol), 0, 0);
  racs->addLayout(IdoszakSor(idoszak, kelttol, keltig, QStringLiteral("IdoszakBtn1"), IdoszakBtn1), 0, 1);
  racs->addWidget(felirat(QStringLiteral("Teljesítés dátuma:"), idoszak, teljesitestol), 1, 0);
  racs->addLayout(IdoszakSor(idoszak, teljesitestol, teljesitesig, QStringLiteral("IdoszakBtn2"), IdoszakBtn2), 1, 1);
  racs->setColumnStretch(1, 1);
  fo->addWidget(idoszak);

  auto* formatum = new QGroupBox(QStringLiteral("Feladás formátuma"), this);
  auto* fr = new QGridLayout(formatum);
  FormatumCombo = new QComboBox(formatum);
  FormatumCombo->setObjectName(QStringLiteral("FormatumCombo"));
  for (const TFormatumLeiras& f : kFormatumok)
    FormatumCombo->addItem(QString::fromUtf8(f.felirat));
  fr->addWidget(felirat(QStringLiteral("Formátum kiválasztása:"), formatum, FormatumCombo), 0, 0);
  fr->addWidget(FormatumCombo, 0, 1);
  fr->addWidget(new QLabel(QStringLiteral("Megjegyzés:"), formatum), 1, 0, Qt::AlignTop);
  MegjegyzesLabel = new QLabel(formatum);
  MegjegyzesLabel->setObjectName(QStringLiteral("MegjegyzesLabel"));
  MegjegyzesLabel->setWordWrap(true);
  // The notes differ in length; keeping the height of two lines makes the layout move less when
  // the format changes.
  MegjegyzesLabel->setMinimumHeight(MegjegyzesLabel->fontMetrics().height() * 2 + 4);
  fr->addWidget(MegjegyzesLabel, 1, 1);
  fr->setColumnStretch(1, 1);
  fo->addWidget(formatum);

  auto* adatok = new QGroupBox(QStringLiteral("Feladni kívánt adatok"), this);
  auto* ar = new QVBoxLayout(adatok);
  FajlFelirat = new QLabel(adatok);
  FajlFelirat->setObjectName(QStringLiteral("FajlFelirat"));
  ar->addWidget(FajlFelirat);
  auto* fajlSor = new QHBoxLayout;
  FajlEdit = new QLineEdit(adatok);
  FajlEdit->setObjectName(QStringLiteral("FajlEdit"));
  FajlEdit->setMinimumWidth(420);
  // Lets eventFilter() catch the double click in the field.
  FajlEdit->installEventFilter(this);
  FajlFelirat->setBuddy(FajlEdit);
  TallozasBtn = new QPushButton(QStringLiteral("Tallózás"), adatok);
  TallozasBtn->setObjectName(QStringLiteral("TallozasBtn"));
  // Push buttons in a dialog are auto-default, so without this Enter could open the file dialog
  // instead of pressing OK.
  TallozasBtn->setAutoDefault(false);
  fajlSor->addWidget(FajlEdit, 1);
  fajlSor->addWidget(TallozasBtn);
  ar->addLayout(fajlSor);
  SzamlakCB = jelolo(adatok, "SzamlakCB", "Számlák feladása");
  TetelekCB = jelolo(adatok, "TetelekCB", "Számla tételeinek feladása");
  PartnerekCB = jelolo(adatok, "PartnerekCB", "Partnernyilvántartás feladása");
  AutomatikusCB = jelolo(adatok, "AutomatikusCB", "Automatikus feladás a számla kiállításakor");
  for (QCheckBox* cb : {SzamlakCB, TetelekCB, PartnerekCB, AutomatikusCB})
    ar->addWidget(cb);
  fo->addWidget(adatok);
  fo->addStretch(1);

  // This call sets RendbenBtn, so its caption can be changed only afterwards.
  MentesMegseSugoSor(this, fo, RendbenBtn, MegseBtn, QStringLiteral("feladaskonyvelesnek.htm"),
                     [this] { RendbenBtnClick(); });
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(FormatumCombo, &QComboBox::currentIndexChanged, this, [this] { FormatumValtozas(); });
  connect(TallozasBtn, &QPushButton::clicked, this, [this] { Tallozas(); });
  // textEdited comes from typing and not from setText(), so code that sets the path itself has to
  // call fajlnevekFrissitese() too.
  connect(FajlEdit, &QLineEdit::textEdited, this, [this] { fajlnevekFrissitese(); });
  for (QCheckBox* cb : {SzamlakCB, TetelekCB, PartnerekCB})
    connect(cb, &QCheckBox::toggled, this, [this] { fajlnevekFrissitese(); });
}

// Restores the last state in a fixed order: the format comes before the marks, because
// FormatumValtozas() marks the invoice and item boxes itself for the formats other than XLS.
void TFeladasKonyvelesnekForm::ElsoMegjelenes() {
  kelttol->setDate(napDatum(olvas(QStringLiteral("kelttol"), QStringLiteral("0"))));
  keltig->setDate(napDatum(olvas(QStringLiteral("keltig"), QStringLiteral("0"))));
  teljesitestol->setDate(napDatum(olvas(QStringLiteral("teljesitestol"), QStringLiteral("0"))));
  teljesitesig->setDate(napDatum(olvas(QStringLiteral("teljesitesig"), QStringLiteral("0"))));
  // A null date, which is how a stored 0 arrives, and any date up to UresDatum become an empty
  // field.
  for (DatumMezo* d : {kelttol, keltig, teljesitestol, teljesitesig})
    if (!d->date().isValid() || d->date() <= DatumMezo::UresDatum)
      d->Urites();
  const QString szo = olvas(QStringLiteral("Formatum"), QStringLiteral("XLS"));
  // Stays NAV when the saved word is NAV or is not known. When nothing is saved, the default word
  // leads to XLS.
  int index = NAV;
  for (int i = XLS; i <= CASHBOOK; ++i)
    if (szo == QLatin1String(kFormatumok[i].szo))
      index = i;
  // Silenced so that FormatumValtozas() runs exactly once, by the direct call below. The signal
  // could not be relied on, as setCurrentIndex() sends none when the index is already the current
  // one.
  FormatumCombo->blockSignals(true);
  FormatumCombo->setCurrentIndex(index);
  FormatumCombo->blockSignals(false);
  FormatumValtozas();
  if (index == XLS) {
    SzamlakCB->setChecked(olvas(QStringLiteral("CBSzamlak"), QStringLiteral("1")) == QLatin1String("1"));
    TetelekCB->setChecked(olvas(QStringLiteral("CBSzamlaTetelek"), QStringLiteral("1")) == QLatin1String("1"));
    PartnerekCB->setChecked(olvas(QStringLiteral("CBPartnerek"), QStringLiteral("1")) == QLatin1String("1"));
  }
  // Read for every format, because the hidden box appears as soon as the user changes to Cashbook.
  AutomatikusCB->setChecked(BeallitasOlvas(CashbookSingleBeallitas, QStringLiteral("0")) == QLatin1String("1"));
  fajlnevekFrissitese();
  (!teljesitestol->Ures() && kelttol->Ures() ? teljesitestol : kelttol)->setFocus();
}

// XML gives "MainFile XML"; XLS has an empty tag, so the trim leaves "MainFile". Cashbook has an
// empty tag as well and would share the name of the XLS path, so regisztraciosMentes() has to
// leave it out.
QString TFeladasKonyvelesnekForm::celErtekNev() const {
  return (QStringLiteral("MainFile ") + QString::fromLatin1(kFormatumok[FormatumCombo->currentIndex()].tag)).trimmed();
}

QString TFeladasKonyvelesnekForm::celAlapertek() const {
  return ExportFajl(olvas(celErtekNev(), QString()),
                    QStringLiteral("feladas.") + QString::fromLatin1(kFormatumok[FormatumCombo->currentIndex()].kiterjesztes));
}

// Puts the fields into the state of the chosen format. The text of the path field is replaced each
// time: after a change from XLS to CSV and back the saved path is shown, not one typed in between.
void TFeladasKonyvelesnekForm::FormatumValtozas() {
  const int f = FormatumCombo->currentIndex();
  SzamlakCB->setEnabled(f == XLS);
  TetelekCB->setEnabled(f == XLS);
  TetelekCB->setVisible(f != CSVRLB);
  PartnerekCB->setVisible(f == XLS);
  AutomatikusCB->setVisible(f == CASHBOOK);
  TallozasBtn->setVisible(f != CASHBOOK);
  if (f == CASHBOOK) {
    FajlFelirat->setText(QStringLiteral("Cashbook titkos hitelesítő kulcs:"));
    FajlEdit->setEchoMode(QLineEdit::Password);
    FajlEdit->setEnabled(true);
    const QString kulcs = CashbookKulcs();
    // The company's stored key comes first; the one this user typed last is used only when that is
    // empty.
    FajlEdit->setText(kulcs.isEmpty() ? utolsoKulcs() : kulcs);
  } else {
    FajlFelirat->setText(f == XLS ? QStringLiteral("Létrehozandó feladás fájlok helye és a fájlnevek kezdete:")
                                  : QStringLiteral("Létrehozandó feladás fájl helye:"));
    FajlEdit->setEchoMode(QLineEdit::Normal);
    FajlEdit->setText(f == NAV ? QString() : celAlapertek());
    FajlEdit->setEnabled(f != NAV);
    TallozasBtn->setEnabled(f != NAV);
  }
  // Both boxes are disabled or hidden for these formats, so a mark removed under XLS could not be
  // put back by the user, and ellenorzesek() could refuse the run. PartnerekCB keeps its mark
  // while hidden, so its visibility must be looked at as well.
  if (f != XLS) {
    SzamlakCB->setChecked(true);
    TetelekCB->setChecked(true);
  }
  fajlnevekFrissitese();
  MegjegyzesLabel->setText(QString::fromUtf8(kFormatumok[f].megjegyzes));
}

void TFeladasKonyvelesnekForm::fajlnevekFrissitese() {
  const bool xls = FormatumCombo->currentIndex() == XLS;
  // All three names derive from the one path typed. A box shows its file name only if it is marked
  // and the format is XLS.
  const TFeladasXLSFajlok fajlok = FeladasXLSFajlnevek(FajlEdit->text().trimmed());
  const auto felirat = [xls](QCheckBox* cb, const char* szoveg, const QString& fajl) {
    // The caption is built again from the plain text each time, so file names do not pile up in
    // it.
    cb->setText(QString::fromUtf8(szoveg) + (xls && cb->isChecked() ? FeladasXLSFajlFelirat(fajl) : QString()));
  };
  felirat(SzamlakCB, "Számlák feladása", fajlok.szamlak);
  felirat(TetelekCB, "Számla tételeinek feladása", fajlok.tetelek);
  felirat(PartnerekCB, "Partnernyilvántartás feladása", fajlok.partnerek);
}

// The path is typed or browsed: a double click browses.
bool TFeladasKonyvelesnekForm::eventFilter(QObject* o, QEvent* e) {
  // The state of the browse button decides: Cashbook hides it and NAV disables it, and the double
  // click then keeps its usual handling.
  if (o == FajlEdit && e->type() == QEvent::MouseButtonDblClick && TallozasBtn->isVisibleTo(this) &&
      TallozasBtn->isEnabled()) {
    Tallozas();
    return true;
  }
  return TParbeszedKeret::eventFilter(o, e);
}

void TFeladasKonyvelesnekForm::Tallozas() {
  const int f = FormatumCombo->currentIndex();
  if (f == CASHBOOK || f == NAV)
    return;
  const QString szuro = f == XML ? QStringLiteral("XML fájlok (*.xml)")
                        : f == CSV || f == CSVRLB ? QStringLiteral("CSV fájlok (*.csv)")
                                                  : QStringLiteral("Excel fájlok (*.xlsx)");
  const QString fajl = Felulet().fajlMentes(this, QStringLiteral("Fájlnév megadása"), FajlEdit->text(), szuro);
  // An empty name means that the file dialog was cancelled; the path in the field stays.
  if (fajl.isEmpty())
    return;
  FajlEdit->setText(fajl);
  fajlnevekFrissitese();
}

TFeladasIdoszak TFeladasKonyvelesnekForm::Idoszak() const {
  // An empty field must not pass on its date() as a limit, so it becomes a null date, the sign of
  // an open end.
  const auto d = [](const DatumMezo* m) { return m->Ures() ? QDate() : m->date(); };
  return {d(kelttol), d(keltig), d(teljesitestol), d(teljesitesig)};
}

// The first problem found ends the checks: its field gets the focus, the message is shown, and
// false stops RendbenBtnClick() before it saves the format or starts a run.
bool TFeladasKonyvelesnekForm::ellenorzesek() {
  const int f = FormatumCombo->currentIndex();
  const auto hiba = [](QWidget* mezo, const QString& uzenet) {
    mezo->setFocus();
    FigyelmeztetoUzenet(uzenet);
    return false;
  };
  if (f == NAV)
    return true;
  // Written back because regisztraciosMentes() and futtatas() read the field again and need the
  // trimmed text.
  FajlEdit->setText(FajlEdit->text().trimmed());
  const QString cel = FajlEdit->text();
  if (cel.isEmpty())
    return hiba(FajlEdit, f == CASHBOOK ? QStringLiteral("Kérem, adja meg a Cashbook titkos hitelesítő kulcsot!")
                          : f == XLS    ? QStringLiteral("Kérem, adja meg a feladás fájlok helyét és a fájlnevek kezdetét!")
                                        : QStringLiteral("Kérem, adja meg a feladás fájl helyét és a fájlnevét!"));
  // For Cashbook the field holds a key, so there is no folder to look for.
  if (f != CASHBOOK && !HianyzoMappaSzoveg(cel).isEmpty())
    return hiba(FajlEdit, HianyzoMappaSzoveg(cel));
  const QString kiterjesztes = QString::fromLatin1(kFormatumok[f].kiterjesztes).toUpper();
  // Compared in capitals: for XLS both lista.xlsx and LISTA.XLSX pass, while lista.xls is refused.
  // The empty extension of Cashbook skips the test.
  if (!kiterjesztes.isEmpty() && !cel.toUpper().endsWith(QLatin1Char('.') + kiterjesztes))
    return hiba(FajlEdit, QStringLiteral("A megadott fájl csak ") + kiterjesztes + QStringLiteral(" kiterjesztésű lehet!"));
  // The partner box counts only while it can be seen, as its mark outlives a change of format.
  // With XLS the partners alone are enough.
  if (!SzamlakCB->isChecked() && !TetelekCB->isChecked() && !(PartnerekCB->isVisible() && PartnerekCB->isChecked()))
    return hiba(SzamlakCB, QStringLiteral("Kérem, jelöljön ki legalább egy adatot, amit fel kíván adni (pl. számlák)!"));
  if (TetelekCB->isChecked() && !SzamlakCB->isChecked())
    return hiba(TetelekCB, QStringLiteral("A számlák tételei csak a számlákkal együtt adhatók fel!"));
  return true;
}

void TFeladasKonyvelesnekForm::regisztraciosMentes() {
  // With Cashbook the field holds the key, which would otherwise be written in clear in place of
  // the XLS path.
  if (FormatumCombo->currentIndex() != CASHBOOK)
    ir(celErtekNev(), FajlEdit->text());
  ir(QStringLiteral("kelttol"), datumNap(kelttol));
  ir(QStringLiteral("keltig"), datumNap(keltig));
  ir(QStringLiteral("teljesitestol"), datumNap(teljesitestol));
  ir(QStringLiteral("teljesitesig"), datumNap(teljesitesig));
  ir(QStringLiteral("CBSzamlak"), jel(SzamlakCB->isChecked()));
  ir(QStringLiteral("CBSzamlaTetelek"), jel(TetelekCB->isChecked()));
  ir(QStringLiteral("CBPartnerek"), jel(PartnerekCB->isChecked()));
}

bool TFeladasKonyvelesnekForm::futtatas() {
  const QString cel = FajlEdit->text();
  switch (FormatumCombo->currentIndex()) {
    case XLS: {
      const TFeladasXLSFajlok fajlok = FeladasXLSFajlnevek(cel);
      // A box without a mark counts as done. With all three marked, the invoices and items are
      // written first and the partners only if that succeeded; with the partners alone, only
      // FeladasXLSPartnerek() runs. The item path is passed empty when the items are not wanted.
      const bool szamlak = !SzamlakCB->isChecked() ||
                           FeladasXLSSzamlak(Idoszak(), fajlok.szamlak, TetelekCB->isChecked() ? fajlok.tetelek : QString());
      return szamlak && (!PartnerekCB->isChecked() || FeladasXLSPartnerek(fajlok.partnerek));
    }
    case XML: {
      const TFeladasIdoszak i = Idoszak();
      return AdoellenorzesIdoszakExport(cel, i.kelttol, i.keltig, i.teljesitestol, i.teljesitesig);
    }
    case CSV:
      return FeladasCSV(Idoszak(), cel);
    case CSVRLB:
      return FeladasRLB(Idoszak(), cel);
    case CASHBOOK:
      // The callback brings the user back to the key field when the key is rejected. It captures
      // the window, which outlives this call.
      return CashBookfeladasOK(cel, Idoszak(), [this] { FajlEdit->setFocus(); });
    // NAV has nothing to run and does not get this far, as RendbenBtnClick() closes the window for
    // it earlier.
    default:
      return false;
  }
}

void TFeladasKonyvelesnekForm::RendbenBtnClick() {
  // An override cursor is taken as the sign of work in progress, so a second click during an
  // export starts nothing.
  if (QApplication::overrideCursor() || !MentesJogos())
    return;
  const int f = FormatumCombo->currentIndex();
  // Stored before the checks, so that clearing the field takes effect even though ellenorzesek()
  // then stops at the empty key. The automatic posting is switched off with it, since a posting
  // without a key does nothing.
  if (f == CASHBOOK) {
    const QString kulcs = FajlEdit->text().trimmed();
    CashbookKulcsTarolas(kulcs);
    utolsoKulcsTarolas(kulcs);
    if (kulcs.isEmpty())
      AutomatikusCB->setChecked(false);
    BeallitasIr(CashbookSingleBeallitas, jel(AutomatikusCB->isChecked()));
  }
  if (!ellenorzesek())
    return;
  // Saved after the checks but before the run, so the choice is remembered even when the export
  // fails.
  ir(QStringLiteral("Formatum"), QString::fromLatin1(kFormatumok[f].szo));
  if (f == NAV) {
    TajekoztatoUzenet(QStringLiteral("A számlák a kiállítást követően automatikusan feladásra kerültek a NAV Online "
                                     "számla rendszerbe!\rA jövőben nincs szükség arra, hogy ezt a menüpontot "
                                     "ismételten futtassa!\r\rA könyvelő programból a NAV Online számla rendszeren "
                                     "keresztül bármikor le tudja tölteni a számlákat!"));
    accept();
    return;
  }
  regisztraciosMentes();
  // On failure the window stays open with its input, so the user can correct it and press OK
  // again.
  if (!futtatas())
    return;
  TajekoztatoUzenet(QStringLiteral("A feladás sikeresen befejeződött!"));
  accept();
}

void TFeladasKonyvelesnekForm::closeEvent(QCloseEvent* e) {
  // futtatas() works with this window's fields, so the window must stay until the export has
  // returned.
  if (QApplication::overrideCursor()) {
    e->ignore();
    return;
  }
  TParbeszedKeret::closeEvent(e);
}

void TFeladasKonyvelesnekForm::done(int r) {
  // Esc and the buttons get here without a closeEvent(), so the same test is needed again.
  if (QApplication::overrideCursor())
    return;
  // A drop that fails, for example on a lost connection, must not keep the window from closing.
  // The next selection drops the table before creating it anyway.
  try {
    TempTablaTorles(MainConnection, FeladasSzamlakTabla);
  } catch (const std::exception&) {
  }
  TParbeszedKeret::done(r);
}

void FeladasKonyvelesnekTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  // Batch invoicing receives the posting as a callback, so this has to be installed before a batch
  // needs it.
  KotegeltSzamlazasSzolgaltatasok().CashBookFeladas = [](int szamlaId, const QString& szamlaszam) {
    return CashBookfeladasSingleOK(szamlaId, szamlaszam, false, false);
  };
  parancsBeallitas(QStringLiteral("AltalanosFeladasMenu"), [] {
    // The right is checked at each opening and not at installation, so what counts is the user's
    // right at that moment.
    if (!JogosultsagEllenorzes(QStringLiteral("FELADASKONYVELESNEK_BELEP")))
      return;
    // A new window is built for every command, so it starts from the saved settings and is
    // destroyed when the command returns.
    TFeladasKonyvelesnekForm ablak;
    ModalMutat(&ablak);
  });
}
