/*
 * Writes a chosen set of settlements into a spreadsheet: those of one invoice, of the invoices in
 * the register's temporary table, or of a period. The opener fills in the direction and the
 * invoice before showing the window, as ElsoMegjelenes derives the table name, the captions and
 * the stored settings from them. OK runs through the right, the checks, the storing of the choices
 * and then the export. The export reads all rows into memory, describes them as a table of columns
 * and callbacks, and passes that to the writer; the window closes only if the writing succeeds.
 */
#include "finance/kiegyenlitexport.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/ablakreszek.h"
#include "common/datumido.h"
#include "common/helyimappak.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

const QString kSzekcio = QStringLiteral("Feladás");
const QString kOsszegFormatum = QStringLiteral("#,###0.00");

bool kimeno(const QString& irany) { return irany == QLatin1String("K"); }

// One settlement copied out of the query, so that reading is finished before the sheet is written.
// Kerekites is the net amount without sign minus Osszeg1: income 1000, expense 0 and Osszeg1 1002
// give -2.
struct TExportSor {
  QDateTime Datum;
  QString Bizonylatszam, UgyfelNev, Szoveg, Devizanem;
  int UgyfelID = 0, Sorszam = 0;
  double Bevetel = 0, Kiadas = 0, Osszeg1 = 0, Kerekites = 0;
  bool Hazipenztar = false;
};

// The field name is converted as Latin-1 and the caption as UTF-8, because the captions contain
// accented letters.
TExportOszlop oszlop(const char* mezo, const char* felirat, const QString& formatum, int igazitas) {
  return {QString::fromLatin1(mezo), QString::fromUtf8(felirat), formatum, igazitas};
}

// Maps a column's field name to the value in the row. The names must match those given to oszlop
// in exportTabla.
QVariant cellaErtek(const TExportSor& s, const QString& mezo) {
  if (mezo == QLatin1String("datum"))
    return s.Datum;
  if (mezo == QLatin1String("bizonylatszam"))
    return s.Bizonylatszam;
  if (mezo == QLatin1String("ugyfelid"))
    return s.UgyfelID;
  if (mezo == QLatin1String("ugyfelnev"))
    return s.UgyfelNev;
  if (mezo == QLatin1String("szoveg"))
    return s.Szoveg;
  if (mezo == QLatin1String("devizanem"))
    return s.Devizanem;
  if (mezo == QLatin1String("bevetel"))
    return s.Bevetel;
  if (mezo == QLatin1String("kiadas"))
    return s.Kiadas;
  if (mezo == QLatin1String("pvagyb"))
    return s.Hazipenztar ? QStringLiteral("Igen") : QStringLiteral("Nem");
  // The serial number is given for petty-cash rows alone; other rows get an invalid QVariant
  // instead of a misleading 0.
  if (mezo == QLatin1String("sorszam"))
    return s.Hazipenztar ? QVariant(s.Sorszam) : QVariant();
  if (mezo == QLatin1String("osszeg1"))
    return s.Osszeg1;
  // Reached for "kerekites", the one column without a test of its own. A newly added column needs
  // its branch above, or its cells would show the rounding.
  return s.Kerekites;
}

// The settlements as the sheet lists them: every column of the rows, the
// totals of income and expense when all rows share one currency.
TExportTabla exportTabla(const std::vector<TExportSor>& sorok) {
  TExportTabla t;
  const QString datum = QStringLiteral("yyyy.mm.dd.");
  t.Oszlopok = {oszlop("datum", "Dátum", datum, kXlsIgazitasBal),
                oszlop("bizonylatszam", "Bizonylatszám", {}, kXlsIgazitasBal),
                oszlop("ugyfelid", "Ügyfélkód", {}, kXlsIgazitasJobb),
                oszlop("ugyfelnev", "Partner neve", {}, kXlsIgazitasBal),
                oszlop("szoveg", "Megjegyzés", {}, kXlsIgazitasBal),
                oszlop("devizanem", "Pénznem", {}, kXlsIgazitasKozep),
                oszlop("bevetel", "Bevétel", kOsszegFormatum, kXlsIgazitasJobb),
                oszlop("kiadas", "Kiadás", kOsszegFormatum, kXlsIgazitasJobb),
                oszlop("pvagyb", "Pénztár", {}, kXlsIgazitasKozep),
                oszlop("sorszam", "Sorszám", {}, kXlsIgazitasJobb),
                oszlop("osszeg1", "Összeg", kOsszegFormatum, kXlsIgazitasJobb),
                oszlop("kerekites", "Kerekítés", kOsszegFormatum, kXlsIgazitasJobb)};
  t.SorDarab = int(sorok.size());
  // Holds the rows by reference, not by copy: the vector must outlive the returned table.
  // exportalas keeps it in a local until the writer has returned.
  t.Ertek = [&sorok](int sor, const QString& mezo) { return cellaErtek(sorok[size_t(sor)], mezo); };
  t.SorSzin = [](int) { return QColor(); };
  // Compares each row with the first, ignoring case, so "EUR" and "eur" count as one currency. On
  // an empty vector the predicate is not called, so front() is not touched.
  const bool egyDeviza = std::all_of(sorok.begin(), sorok.end(), [&](const TExportSor& s) {
    return s.Devizanem.compare(sorok.front().Devizanem, Qt::CaseInsensitive) == 0;
  });
  // Captures the flag by value because it is a local of this function. For income or expense a
  // range such as G2:G10 becomes "=SUM(G2:G10)"; the other columns, and sheets of mixed
  // currencies, get an empty value, as a sum over different currencies would mean nothing.
  t.Osszesito = [egyDeviza](const TExportOszlop& o, const QString& tartomany) -> QVariant {
    if (!egyDeviza || (o.Mezo != QLatin1String("bevetel") && o.Mezo != QLatin1String("kiadas")))
      return {};
    return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
  };
  return t;
}

// Turns a date into a whole day number for the settings, with 0 standing for an empty field.
// napszamBeallitas is its inverse, and the two have to be changed together.
int napszam(const DatumMezo* d) {
  return d->Ures() ? 0 : int(std::floor(NapszamDatumbol(d->date().startOfDay())));
}

void napszamBeallitas(DatumMezo* d, const QString& szoveg) {
  // Text that is not a number converts to 0 and so clears the field, just like a stored 0.
  const int n = szoveg.toInt();
  if (n > 0)
    d->setDate(DatumNapszambol(n).date());
  else
    d->Urites();
}

}  // namespace

TKiegyenlitExportForm::TKiegyenlitExportForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("KiegyenlitExportForm"));
  setWindowTitle(QStringLiteral("Kiegyenlítések mentése Excelbe"));
  felepites();
  // Needs the OK button, which felepites creates.
  BeviteliAblak(RendbenBtn);
}

void TKiegyenlitExportForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  auto* valasztas = new QGroupBox(QStringLiteral("Exportálni kívánt kiegyenlítések"), this);
  auto* g = new QGridLayout(valasztas);
  KivalasztottRB = new QRadioButton(valasztas);
  KivalasztottRB->setObjectName(QStringLiteral("KivalasztottRB"));
  BeszurtRB = new QRadioButton(valasztas);
  BeszurtRB->setObjectName(QStringLiteral("BeszurtRB"));
  IdoszakRB = new QRadioButton(QStringLiteral("Tetszőleges időszak:"), valasztas);
  IdoszakRB->setObjectName(QStringLiteral("IdoszakRB"));
  // The group makes the three choices exclusive and gives one signal for all of them, from which
  // the period fields are enabled or disabled.
  auto* csoport = new QButtonGroup(this);
  for (QRadioButton* rb : {KivalasztottRB, BeszurtRB, IdoszakRB})
    csoport->addButton(rb);
  kelttol = UjDatumMezo(valasztas, QStringLiteral("kelttol"), true);
  keltig = UjDatumMezo(valasztas, QStringLiteral("keltig"), true);
  g->addWidget(KivalasztottRB, 0, 0, 1, 2);
  g->addWidget(BeszurtRB, 1, 0, 1, 2);
  g->addWidget(IdoszakRB, 2, 0);
  g->addLayout(IdoszakSor(valasztas, kelttol, keltig, QStringLiteral("IdoszakBtn"), IdoszakBtn), 2, 1);
  fo->addWidget(valasztas);
  connect(csoport, &QButtonGroup::buttonToggled, this, [this] { valasztasBeallitas(); });

  auto* tipusSor = new QHBoxLayout;
  TipusCombo = new QComboBox(this);
  TipusCombo->setObjectName(QStringLiteral("TipusCombo"));
  TipusCombo->addItems({QStringLiteral("Csak a házipénztárt érintő kiegyenlítések"),
                        QStringLiteral("Csak a házipénztárt nem érintő kiegyenlítések"),
                        QStringLiteral("Minden kiválasztása")});
  auto* tipusCimke = new QLabel(QStringLiteral("Pénzmozgás &típusa:"), this);
  tipusCimke->setBuddy(TipusCombo);
  tipusSor->addWidget(tipusCimke);
  tipusSor->addWidget(TipusCombo, 1);
  fo->addLayout(tipusSor);

  auto* fajl = new QGroupBox(QStringLiteral("Létrehozandó fájl helye és neve"), this);
  auto* fajlSor = new QHBoxLayout(fajl);
  FajlEdit = new QLineEdit(fajl);
  FajlEdit->setObjectName(QStringLiteral("FajlEdit"));
  FajlEdit->setMinimumWidth(380);
  FajlEdit->installEventFilter(this);
  TallozasBtn = new QPushButton(QStringLiteral("T&allózás"), fajl);
  TallozasBtn->setObjectName(QStringLiteral("TallozasBtn"));
  // Push buttons in a dialog are auto-default unless told otherwise; this keeps Enter from opening
  // the file chooser in place of the OK action.
  TallozasBtn->setAutoDefault(false);
  connect(TallozasBtn, &QPushButton::clicked, this, &TKiegyenlitExportForm::Tallozas);
  fajlSor->addWidget(FajlEdit, 1);
  fajlSor->addWidget(TallozasBtn);
  fo->addWidget(fajl);
  fo->addStretch(1);
  MentesMegseSugoSor(this, fo, RendbenBtn, MegseBtn, QStringLiteral("kiegyexport.htm"),
                     [this] { ActRendbenExecute(); });
  // The caption can be replaced only now, since the call above creates the button.
  RendbenBtn->setText(QStringLiteral("&Rendben"));
}

// Settings are kept apart by direction and company. For "K", " kelttol" and company 3 the name is
// "kiegyexportK kelttol CÉGID3"; the item brings its own leading space. Reading and saving both
// build names here, so a change of the pattern loses sight of values already stored.
QString TKiegyenlitExportForm::beallitasNev(const QString& tetel) const {
  return QStringLiteral("kiegyexport") + KiegyenlitesIrany + tetel + QStringLiteral(" CÉGID") +
         QString::number(Foablak().CegID);
}

// Counts the invoices in the register's temporary table, or gives 0 if the session has no such
// table. to_regclass returns null for a missing table, whereas selecting from it directly would
// raise an error. Needs m_tempTabla, which ElsoMegjelenes sets.
int TKiegyenlitExportForm::BeszurtSzamlak() const {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select to_regclass(?) is not null as van"), {QStringLiteral("pg_temp.") + m_tempTabla});
  if (!q.AsInteger(QStringLiteral("van")))
    return 0;
  // A table name cannot be bound as a parameter, so it is joined into the text; it is one of two
  // constants, not user input.
  q.Open(QStringLiteral("select count(*) as db from ") + m_tempTabla);
  return q.AsInteger(QStringLiteral("db"));
}

// The table name comes first, because the count for the caption below and later the checks and the
// export use it.
void TKiegyenlitExportForm::ElsoMegjelenes() {
  // The list of the register behind.
  m_tempTabla = kimeno(KiegyenlitesIrany) ? QStringLiteral("tempszamlak") : QStringLiteral("tempbejovoszamlak");
  KivalasztottRB->setText(QStringLiteral("Kiválasztott számla (") + Szamlaszam + QStringLiteral(") kiegyenlítései"));
  const int beszurt = BeszurtSzamlak();
  BeszurtRB->setText(beszurt == 0   ? QStringLiteral("Beszűrt számlák kiegyenlítései")
                     : beszurt == 1 ? QStringLiteral("Beszűrt (1 db) számla kiegyenlítései")
                                    : QStringLiteral("Beszűrt (") + QString::number(beszurt) +
                                          QStringLiteral(" db) számlák kiegyenlítései"));
  // The "0" default leaves the dates empty when nothing has been stored yet.
  napszamBeallitas(kelttol, RegistryOlvas(true, kSzekcio, beallitasNev(QStringLiteral(" kelttol")), QStringLiteral("0")));
  napszamBeallitas(keltig, RegistryOlvas(true, kSzekcio, beallitasNev(QStringLiteral(" keltig")), QStringLiteral("0")));
  const int tipus = RegistryOlvas(true, kSzekcio, beallitasNev(QStringLiteral(" penzmozgastipus")), QStringLiteral("2")).toInt();
  // A stored index outside 0 to 2 falls back to 2, all types; a 7 would otherwise be no valid item
  // of the combo.
  TipusCombo->setCurrentIndex(tipus >= 0 && tipus <= 2 ? tipus : 2);
  const QString alapNev = kimeno(KiegyenlitesIrany) ? QStringLiteral("kimeno_szamla_kiegyenlitesek_listaja.xlsx")
                                                    : QStringLiteral("bejovo_szamla_kiegyenlitesek_listaja.xlsx");
  // The last used file comes first; without one the path is built from the general spreadsheet
  // folder and the default name for the direction.
  FajlEdit->setText(ExportFajl(RegistryOlvas(true, kSzekcio, beallitasNev(QStringLiteral(" filenev")),
                                             QDir::cleanPath(ExportMappa(RegistryOlvas(true, QStringLiteral("Beállítások"),
                                                                                       QStringLiteral("XLS path"), QString())) +
                                                             QLatin1Char('/') + alapNev)),
                               alapNev));
  const QString mod = RegistryOlvas(true, kSzekcio, beallitasNev(QStringLiteral(" rbmode")), QStringLiteral("1"));
  QRadioButton* rb = mod == QLatin1String("3")                                ? IdoszakRB
                     : mod == QLatin1String("2") && BeszurtRB->isEnabled() ? BeszurtRB
                                                                            : KivalasztottRB;
  rb->setChecked(true);
  // Called directly as well, because setChecked emits no signal when the button is already
  // checked.
  valasztasBeallitas();
  rb->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

// The dates keep their values while disabled, so switching back to the period brings them up
// again.
void TKiegyenlitExportForm::valasztasBeallitas() {
  for (QWidget* w : std::initializer_list<QWidget*>{kelttol, keltig, IdoszakBtn})
    w->setEnabled(IdoszakRB->isChecked());
}

bool TKiegyenlitExportForm::eventFilter(QObject* o, QEvent* e) {
  if (o == FajlEdit && TallozasEsemeny(e)) {
    Tallozas();
    return true;
  }
  return TParbeszedKeret::eventFilter(o, e);
}

void TKiegyenlitExportForm::Tallozas() {
  const QString fajl = Felulet().fajlMentes(this, QStringLiteral("Fájlnév megadása"), FajlEdit->text(),
                                            QStringLiteral("Excel fájlok (*.xlsx)"));
  // An empty result leaves the earlier file name in place.
  if (!fajl.isEmpty())
    FajlEdit->setText(fajl);
}

// Stops at the first problem, in the order of the window from top to bottom, and reports just that
// one.
bool TKiegyenlitExportForm::ellenorzesek() {
  // The focus is set before the message, so the user is in the field concerned once it is closed.
  const auto hiba = [](QWidget* mezo, const QString& uzenet) {
    mezo->setFocus();
    FigyelmeztetoUzenet(uzenet);
    return false;
  };
  // VanKiegyenlites is the state handed over when the window was opened, while the listed invoices
  // are counted anew at each OK.
  if (KivalasztottRB->isChecked() && !VanKiegyenlites)
    return hiba(KivalasztottRB, QStringLiteral("A kiválasztott számlához nem tartozik kiegyenlítés!"));
  if (BeszurtRB->isChecked() && BeszurtSzamlak() == 0)
    return hiba(BeszurtRB, QStringLiteral("Nincsenek beszűrve számlák!"));
  const QString fajl = FajlEdit->text().trimmed();
  if (fajl.isEmpty())
    return hiba(FajlEdit, QStringLiteral("Kérem, adja meg a feladás fájl helyét és a fájlnevét!"));
  // Ignores case: "lista.XLSX" passes, "lista.xls" does not.
  if (!fajl.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
    return hiba(FajlEdit, QStringLiteral("A megadott fájl csak XLSX kiterjesztésű lehet!"));
  if (!HianyzoMappaSzoveg(fajl).isEmpty())
    return hiba(FajlEdit, HianyzoMappaSzoveg(fajl));
  return true;
}

// Runs before the export, so the choices are remembered even if no settlement matches or the
// writing fails. The "1", "2" and "3" must agree with what ElsoMegjelenes reads.
void TKiegyenlitExportForm::beallitasokMentese() {
  const QString mod = IdoszakRB->isChecked() ? QStringLiteral("3") : BeszurtRB->isChecked() ? QStringLiteral("2")
                                                                                             : QStringLiteral("1");
  RegistryIr(true, kSzekcio, beallitasNev(QStringLiteral(" rbmode")), mod);
  RegistryIr(true, kSzekcio, beallitasNev(QStringLiteral(" kelttol")), QString::number(napszam(kelttol)));
  RegistryIr(true, kSzekcio, beallitasNev(QStringLiteral(" keltig")), QString::number(napszam(keltig)));
  RegistryIr(true, kSzekcio, beallitasNev(QStringLiteral(" penzmozgastipus")),
             QString::number(TipusCombo->currentIndex()));
  RegistryIr(true, kSzekcio, beallitasNev(QStringLiteral(" filenev")), FajlEdit->text().trimmed());
}

// Builds one query from the choices. Each appended condition with a placeholder adds its value in
// the same step, because the values are bound by position, starting with the direction.
bool TKiegyenlitExportForm::exportalas() {
  QString sql = QStringLiteral(
      "select id,pvagyb,sorszam,devizanem,bevetel,kiadas,osszeg1,(abs(bevetel-kiadas)-osszeg1) as kerekites,"
      "datum,szamlaid,bizonylatszam,szoveg,ugyfelid,ugyfelnev from penzmozgasok where szamlatipus=?");
  QVariantList ertekek{KiegyenlitesIrany};
  if (KivalasztottRB->isChecked()) {
    sql += QStringLiteral(" and szamlaid=?");
    ertekek << SzamlaID;
  } else if (BeszurtRB->isChecked()) {
    sql += QStringLiteral(" and szamlaid in (select id from ") + m_tempTabla + QLatin1Char(')');
  } else {
    // An empty date sets no limit on its side; with both empty, all settlements of the direction
    // are selected, not just those of the shown invoice.
    if (!kelttol->Ures()) {
      sql += QStringLiteral(" and datum>=?");
      ertekek << kelttol->date();
    }
    if (!keltig->Ures()) {
      // The end day is included whole: an end on the 31st becomes "before the 1st", so a
      // settlement stamped 15:30 on the 31st still counts.
      sql += QStringLiteral(" and datum<?");
      ertekek << keltig->date().addDays(1);
    }
  }
  // The index follows the order of the combo's items: 0 petty cash, 1 not petty cash, 2 no
  // condition.
  const int tipus = TipusCombo->currentIndex();
  if (tipus == 0)
    sql += QStringLiteral(" and pvagyb='P'");
  else if (tipus == 1)
    sql += QStringLiteral(" and pvagyb='B'");
  // Settlements of the same day are grouped by invoice, and the id settles remaining ties, so
  // repeated exports list the rows in the same order.
  sql += QStringLiteral(" order by datum,szamlaid,sorszam,id");
  std::vector<TExportSor> sorok;
  try {
    // Lives inside the try block, so it is destroyed before any of the messages below appear.
    HomokoraKurzor homokora;
    Lekerdezes q(MainConnection);
    q.Open(sql, ertekek);
    for (; !q.Eof(); q.Next()) {
      TExportSor s;
      s.Datum = q.AsDateTime(QStringLiteral("datum"));
      s.Bizonylatszam = q.AsString(QStringLiteral("bizonylatszam"));
      s.UgyfelID = q.AsInteger(QStringLiteral("ugyfelid"));
      s.UgyfelNev = q.AsString(QStringLiteral("ugyfelnev"));
      s.Szoveg = q.AsString(QStringLiteral("szoveg"));
      s.Devizanem = q.AsString(QStringLiteral("devizanem"));
      s.Bevetel = q.AsFloat(QStringLiteral("bevetel"));
      s.Kiadas = q.AsFloat(QStringLiteral("kiadas"));
      s.Hazipenztar = q.AsString(QStringLiteral("pvagyb")).compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
      s.Sorszam = q.AsInteger(QStringLiteral("sorszam"));
      s.Osszeg1 = q.AsFloat(QStringLiteral("osszeg1"));
      s.Kerekites = q.AsFloat(QStringLiteral("kerekites"));
      sorok.push_back(s);
    }
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on to the caller, since trying again here could not help; other
    // database errors become a message and leave the window open.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A lekérdezés nem sikerült, próbálja újra!"));
    return false;
  }
  // An empty result is reported and no file is written.
  if (sorok.empty()) {
    FigyelmeztetoUzenet(QStringLiteral("A megadott feltételek alapján nincs exportálható kiegyenlítés!"));
    return false;
  }
  return ExportIras(exportTabla(sorok), FajlEdit->text().trimmed());
}

void TKiegyenlitExportForm::ActRendbenExecute() {
  // Moving the focus to the button first takes it out of the field being edited, which gets its
  // focus-out event before the values are read.
  RendbenBtn->setFocus();
  // The right is asked at each OK, through MentesJog, and before the checks, so a refused user
  // sees no messages about the fields.
  if (!MentesJogos() || !ellenorzesek())
    return;
  beallitasokMentese();
  if (exportalas())
    done(QDialog::Accepted);
}
