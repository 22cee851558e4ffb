/*
 * Turns the rows of a bank statement file into settlements of outgoing invoices through a wizard
 * window. Tovabb moves from the file page to a settings page (workbook columns or character
 * positions, chosen by the extension); masodikLepes validates and stores those settings. Menet
 * then reads the rows, matches them to invoices and fills the log: first as a check, then again
 * from the file as the import. The import hands its good rows to KivonatKiegyenlitesekMentese,
 * which tests them once more under locks. The text in EllenorNaplo steers the flow: an empty log
 * lets the check run straight into the import and lets the window close afterwards.
 */
#include "finance/kiegyenlitimport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/datumido.h"
#include "common/importcella.h"
#include "common/kiegyenlites.h"
#include "common/kulsoadat.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "finance/kivonatolvasas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kCim = QStringLiteral("Banki kiegyenlítések beemelése fájlból");
// The first entry doubles as the default: workbook cells holding text are parsed with it, and a
// stored format not found in the list falls back to it. The profile keeps the text itself, so a
// respelled entry no longer matches what users have saved.
const QStringList kDatumFormatumok = {QStringLiteral("ÉÉÉÉ-HH-NN"), QStringLiteral("NN-HH-ÉÉÉÉ"),
                                      QStringLiteral("HH-NN-ÉÉÉÉ")};
// The filters of the open dialog, in the order of "Alapfilter".
const QStringList kSzurok = {QStringLiteral("Excel fájlok (*.xls *.xlsx)"), QStringLiteral("TXT állományok (*.txt)"),
                             QStringLiteral("STM állományok (*.stm)"), QStringLiteral("CHQ állományok (*.chq)"),
                             QStringLiteral("Összes fájl (*)")};

// Non-breaking spaces and line breaks to blanks, trimmed.
QString tisztitott(const QString& s) {
  QString t = SortoresekSzokozre(s);
  t.replace(QChar(0xA0), QLatin1Char(' '));
  return t.trimmed();
}

// One statement row as read.
struct TKivonatSor {
  int sor = 0;
  // Set by a fault in a field. kihagy is wider: it also covers duplicates, which leave the row out
  // without being a fault.
  bool hibas = false;
  QStringList uzenetek;
  QDate datum;
  double osszeg = 0;
  QString penznem;
  bool vanPenznem = false;
  // The word taken for the invoice number; empty when none was found or the line was not parsed,
  // and then no invoice is looked up.
  QString szo;
  // Stays 0 until exactly one invoice matches the word.
  int szamlaId = 0;
  QString devizanem;
  int tizedes = 0;
  bool kihagy = false;
};

// tizedes comes from the joined currency record, not from the invoice itself.
struct TSzamla {
  int id = 0;
  QString devizanem;
  int tizedes = 0;
};

// The day and amount (as entered) of every settlement of the invoices.
using TMeglevoKiegyenlitesek = QHash<int, QList<std::pair<QDate, double>>>;

TMeglevoKiegyenlitesek meglevoKiegyenlitesek(Lekerdezes& q, const QList<int>& szamlak) {
  QStringList idk;
  // The ids travel as one comma-separated parameter that the query splits into an int array. An id
  // listed twice does no harm, since any() tests membership and returns the settlement once.
  for (int id : szamlak)
    idk << QString::number(id);
  TMeglevoKiegyenlitesek m;
  for (q.Open(QStringLiteral("select SZAMLAID, DATUM, OSSZEG1 from PENZMOZGASOK where SZAMLATIPUS = 'K' and SZAMLAID = "
                             "any(string_to_array(?, ',')::int[])"),
              {idk.join(QLatin1Char(','))});
       !q.Eof(); q.Next())
    m[q.AsInteger(QStringLiteral("SZAMLAID"))] << std::pair{q.AsDateTime(QStringLiteral("DATUM")).date(),
                                                           q.AsFloat(QStringLiteral("OSSZEG1"))};
  q.Close();
  return m;
}

// Saved before: a settlement of the invoice on the day whose whole amount,
// rounded to the currency's decimals, is the transfer's.
bool duplikalt(const TMeglevoKiegyenlitesek& meglevok, const TKivonatKiegyenlites& t) {
  // Rounding comes before truncation so that floating-point noise cannot pull an amount down a
  // unit: with 2 decimals 99.99999 becomes 100.00 and then 100, not 99. The fraction is ignored on
  // purpose of the rule above, so 100.25 and 100.75 on the same day count as the same transfer.
  const auto egesz = [&t](double v) { return std::trunc(KerekitesTizedesre(v, quint8(t.Tizedes))); };
  // An invoice without settlements yields an empty list here, and the search below is then false.
  const QList<std::pair<QDate, double>> l = meglevok.value(t.Kiegyenlites.SzamlaID);
  return std::any_of(l.begin(), l.end(), [&](const std::pair<QDate, double>& m) {
    return m.first == t.Kiegyenlites.Datum && egesz(m.second) == egesz(t.Kiegyenlites.Osszeg);
  });
}

// The limit the statement file exceeds, named in a message.
QString kivonatHibaUzenet(const QString& fajl, const TKivonatHiba& h) {
  const QString forras = KulsoFajlForras(fajl);
  // h.sor is used for the two faults tied to a line, the overlong line and the NUL character; size
  // and line count concern the whole file. Menet asks for a text after ruling out Nincs, so the
  // empty result is just a fallback.
  switch (h.fajta) {
    case TKivonatHiba::Meret:
      return KulsoMeretUzenet(forras, KivonatKorlat::Bajtok);
    case TKivonatHiba::Sorok:
      return KulsoDarabUzenet(forras, QStringLiteral("sort"), KivonatKorlat::Sorok);
    case TKivonatHiba::SorHossz:
      return KulsoSorHosszUzenet(forras, h.sor, KivonatKorlat::SorHossz);
    case TKivonatHiba::Nul:
      return KulsoNulUzenet(forras + QLatin1Char(' ') + SzamFormazas(double(h.sor), 0) + QStringLiteral(". sora"));
    case TKivonatHiba::Nincs:
      break;
  }
  return QString();
}

QString osszegHiba(KivonatOsszegHiba h) {
  // Rendben shares the general text because the caller asks for a message only when the amount was
  // refused.
  switch (h) {
    case KivonatOsszegHiba::Minusz:
      return QStringLiteral("az összeg nem lehet mínusz érték!");
    case KivonatOsszegHiba::TulNagy:
      return QStringLiteral("túl nagy összeg!");
    case KivonatOsszegHiba::Ervenytelen:
    case KivonatOsszegHiba::Rendben:
      break;
  }
  return QStringLiteral("hiányzó/érvénytelen összeg!");
}

QString tizedesHiba(int tizedes) {
  return QStringLiteral("az összeg több tizedesjegyet tartalmaz, mint a számla pénzneme (legfeljebb ") +
         QString::number(tizedes) + QStringLiteral(" tizedesjegy)!");
}

QString duplikacio(int sor) {
  return QStringLiteral("Figyelmeztetés (") + QString::number(sor) +
         QStringLiteral(".sor): dupla beemelés veszélye miatt kihagyva!");
}

// A row left out by the save under the invoices' locks, logged as the
// check would have logged it.
template <class H>
void kihagyasNaplo(TKivonatSor& k, TKivonatKihagyas ok, const H& mezoHiba) {
  // Runs after the row loop of Menet. mezoHiba is that method's own lambda, passed in so that a
  // fault found under the locks names the same cell or line as one found by the check.
  switch (ok) {
    case TKivonatKihagyas::Duplikalt:
      k.uzenetek << duplikacio(k.sor);
      break;
    case TKivonatKihagyas::SzamlaTorolve:
      mezoHiba(k, "Kozlemeny", QStringLiteral("azonosíthatatlan bizonylatszám!"));
      break;
    case TKivonatKihagyas::DevizanemValtozott:
      // Without a currency field in the settings there is no column to blame, so the fault is
      // pinned on the invoice number's field.
      mezoHiba(k, k.vanPenznem ? "Penznem" : "Kozlemeny", QStringLiteral("számla pénznemétől eltérő kiegyenlítés!"));
      break;
  }
  // The loop that derives kihagy from hibas is already over, so the flag is set by hand; the log
  // writer relies on it for the closing "kihagyva" line.
  k.kihagy = true;
}

// More words than this are matched in one pass over the invoices.
constexpr int kSokSzo = 5000;

// The invoices whose number is a word of the rows, by the number as
// stored; the words go in one array (a word holds no blank), found through
// the number's index and then compared exactly. Many words are matched in
// one pass over the invoices by the numbers as they stand (hashed as bytes:
// the index compares without case, folding the case of both sides at every
// step), before the currencies are joined.
QHash<QString, QList<TSzamla>> megnevezettSzamlak(Lekerdezes& q, const QList<TKivonatSor>& kivonat) {
  // A set, because many rows may name the same invoice; the threshold below therefore counts
  // distinct words.
  QSet<QString> szavak;
  for (const TKivonatSor& k : kivonat)
    if (!k.szo.isEmpty())
      szavak.insert(k.szo);
  // The value is a list since one number may belong to several invoices. Menet accepts a row when
  // the list has exactly one element.
  QHash<QString, QList<TSzamla>> szamlak;
  if (szavak.isEmpty())
    return szamlak;
  // The comparison is strict: 5000 distinct words still go through the index as citext, 5001
  // switch to the single pass on plain text.
  const QString egyezes = szavak.size() > kSokSzo ? QStringLiteral("SZAMLASZAM::text = any(string_to_array(?, ' '))")
                                                  : QStringLiteral("SZAMLASZAM = any(string_to_array(?, ' ')::citext[])");
  // The citext branch may also return an invoice whose number differs in case, for instance
  // "ab-12" for the word "AB-12"; the contains() test on the result drops it. The inner join
  // leaves out an invoice whose currency has no DEVIZANEM record, so its row ends up reported as
  // unidentifiable.
  for (q.Open(QStringLiteral("with sz as materialized (select ID, SZAMLASZAM, DEVIZANEM from SZAMLA where ") + egyezes +
                  QStringLiteral(") select sz.ID, sz.SZAMLASZAM::text as SZAMLASZAM, sz.DEVIZANEM, d.TIZEDESVEG from sz "
                                 "join DEVIZANEM d on sz.DEVIZANEM=d.MEGNEVEZES"),
              {QStringList(szavak.begin(), szavak.end()).join(QLatin1Char(' '))});
       !q.Eof(); q.Next())
    if (szavak.contains(q.AsString(QStringLiteral("SZAMLASZAM"))))
      szamlak[q.AsString(QStringLiteral("SZAMLASZAM"))] << TSzamla{q.AsInteger(QStringLiteral("ID")),
                                                                    q.AsString(QStringLiteral("DEVIZANEM")),
                                                                    q.AsInteger(QStringLiteral("TIZEDESVEG"))};
  q.Close();
  return szamlak;
}

}  // namespace

bool KivonatKiegyenlitesekMentese(const QString& kapcsolat, const QList<TKivonatKiegyenlites>& tetelek,
                                  QHash<int, TKivonatKihagyas>& kihagyottak) {
  kihagyottak.clear();
  return EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
    // Cleared inside the unit as well, so the indexes in the map belong to the run of this body
    // and to no earlier one.
    kihagyottak.clear();
    QList<int> szamlak;
    for (const TKivonatKiegyenlites& t : tetelek)
      szamlak << t.Kiegyenlites.SzamlaID;
    // The locks come first and the settlements are read after them. In the reverse order another
    // session working under the same locks could book a transfer between the read and the lock,
    // and the duplicate test would miss it.
    const QHash<int, QString> devizanemek = SzamlakDevizanemeZarolva(q, QStringLiteral("K"), szamlak);
    TMeglevoKiegyenlitesek meglevok = meglevoKiegyenlitesek(q, szamlak);
    QList<TBankiKiegyenlites> irandok;
    for (int i = 0; i < tetelek.size(); ++i) {
      const TBankiKiegyenlites& k = tetelek[i].Kiegyenlites;
      // One reason is recorded per transfer, in this order: missing invoice, changed currency,
      // duplicate. The currency is checked before the duplicate test because that test rounds with
      // the decimals read for the old currency.
      const auto devizanem = devizanemek.constFind(k.SzamlaID);
      if (devizanem == devizanemek.cend())
        kihagyottak.insert(i, TKivonatKihagyas::SzamlaTorolve);
      else if (devizanem->compare(tetelek[i].Devizanem, Qt::CaseInsensitive) != 0)
        kihagyottak.insert(i, TKivonatKihagyas::DevizanemValtozott);
      else if (duplikalt(meglevok, tetelek[i]))
        kihagyottak.insert(i, TKivonatKihagyas::Duplikalt);
      // The key is the index in tetelek, which the caller uses to find its row again.
      if (kihagyottak.contains(i))
        continue;
      irandok << k;
      // The accepted transfer joins the known settlements, so a later one in the same list is
      // measured against it too. Two rows for one invoice on one day with 100.00 and 100.40 give a
      // booking for the first and Duplikalt for the second.
      meglevok[k.SzamlaID] << std::pair{k.Datum, k.Osszeg};
    }
    KimenoSzamlakBankiKiegyenlitese(q, irandok, QStringLiteral("kimenő számla kiegyenlítése"), 1);
  });
}

struct TKiegyenlitImportForm::Private {
  // Index of the text settings page, known once szovegLap() has added it; Tovabb, Vissza and the
  // constructor address the page through it.
  int szovegLap = -1;
  int mentett = 0;  // settlements saved by the last import pass
};

TKiegyenlitImportForm::TKiegyenlitImportForm(QWidget* parent)
    : TImportVarazsloKeret({QStringLiteral("Kiegyimport"), QStringLiteral("kiegyenlites_import.htm"), 555, QString(),
                            QString(), kCim, kCim, QString(), QStringLiteral("Fajlutvonal-file")},
                           parent),
      p(new Private) {
  setObjectName(QStringLiteral("KiegyenlitImportForm"));
  setWindowTitle(kCim);
  FajlFelirat->setText(QStringLiteral("A Tallózás gombra kattintva adja meg, mely fájlt szeretné beemelni?"));
  InduloSorFelirat->setText(QStringLiteral("A fájl hányadik sorától induljon a beolvasás?"));
  ZaroSorFelirat->setText(QStringLiteral("A fájl hányadik soráig tartson a beolvasás?"));
  FejlecMegjegyzes->hide();
  if (auto* figyelmeztetes = findChild<QWidget*>(QStringLiteral("FigyelmeztetesShape3")))
    figyelmeztetes->hide();
  MezoSor(QStringLiteral("Datum"), QStringLiteral("Utalás dátuma*:"));
  MezoSor(QStringLiteral("Kozlemeny"), QStringLiteral("Bizonylatszám*:"));
  MezoSor(QStringLiteral("Osszeg"), QStringLiteral("Utalás összege*:"));
  MezoSor(QStringLiteral("Penznem"), QStringLiteral("Utalás pénzneme:"));
  // Builds the manual date row for both settings pages. The pointers are taken by reference, so
  // the call fills the member variables that the handlers below use.
  const auto datumSor = [this](QWidget* lap, QCheckBox*& jelolo, QDateEdit*& datum, const QString& nev) {
    auto* sor = new QHBoxLayout;
    jelolo = new QCheckBox(QStringLiteral("Dátum kézi megadása:"), lap);
    jelolo->setObjectName(QStringLiteral("CB") + nev);
    datum = UjDatumMezo(lap, nev);
    // The upper limit is the day the window was created; Menet compares with the current day again
    // when it reads the rows.
    datum->setMaximumDate(QDate::currentDate());
    datum->setDate(QDate::currentDate());
    sor->addWidget(jelolo);
    sor->addWidget(datum);
    sor->addStretch();
    return sor;
  };
  static_cast<QVBoxLayout*>(MasodikLap()->layout())
      ->insertLayout(2, datumSor(MasodikLap(), CBFixDatum, FixDatum, QStringLiteral("FixDatum")));
  // A manual date and a date column exclude each other: switching it on disables the column and
  // resets it to the first entry of its list.
  connect(CBFixDatum, &QCheckBox::toggled, this, [this](bool be) {
    Oszlop(QStringLiteral("Datum"))->setEnabled(!be);
    if (be)
      Oszlop(QStringLiteral("Datum"))->setCurrentIndex(0);
    FixDatum->setEnabled(be);
  });
  // Has to run before the code below, which needs the page index and connects a handler that
  // dereferences the date position boxes and the format combo created there.
  szovegLap();
  auto* lap = PageControl1->widget(p->szovegLap);
  static_cast<QVBoxLayout*>(lap->layout())
      ->addLayout(datumSor(lap, CBFixDatumSzoveg, FixDatumSzoveg, QStringLiteral("FixDatumSzoveg")));
  static_cast<QVBoxLayout*>(lap->layout())->addStretch();
  connect(CBFixDatumSzoveg, &QCheckBox::toggled, this, [this](bool be) {
    for (QWidget* w : {static_cast<QWidget*>(DatumPozTol), static_cast<QWidget*>(DatumPozIg),
                       static_cast<QWidget*>(DatumFormatum)})
      w->setEnabled(!be);
    // 0 means "not given", so the date range is emptied while the manual date is in force.
    // masodikLepes leaves the pair out of its checks in that case, but stores the zeros with the
    // other positions.
    if (be) {
      DatumPozTol->setValue(0);
      DatumPozIg->setValue(0);
    }
    FixDatumSzoveg->setEnabled(be);
  });
}

TKiegyenlitImportForm::~TKiegyenlitImportForm() { delete p; }

void TKiegyenlitImportForm::szovegLap() {
  auto* lap = new QWidget(PageControl1);
  auto* fo = new QVBoxLayout(lap);
  auto* racs = new QGridLayout;
  racs->addWidget(new QLabel(QStringLiteral("Karakter pozíció (tól - ig):"), lap), 0, 1, 1, 3);
  // The object name is also the profile key: Tovabb and masodikLepes collect the spin boxes with
  // findChildren and add the extension, as in "DatumPozTol txt". A renamed box loses its stored
  // value.
  const auto poz = [lap](const QString& nev) {
    auto* s = new QSpinBox(lap);
    s->setObjectName(nev);
    // Positions count from 1; the 0 at the bottom of the range stands for an unset one.
    s->setRange(0, 9999);
    return s;
  };
  // Holds addresses of the member pointers, because the boxes do not exist yet; the loop creates
  // them and stores them through tol and ig.
  struct {
    const char* felirat;
    const char* nev;
    QSpinBox** tol;
    QSpinBox** ig;
  } const sorok[] = {{"Utalás dátuma*:", "Datum", &DatumPozTol, &DatumPozIg},
                     {"Bizonylatszám*:", "Kozlemeny", &KozlemenyPozTol, &KozlemenyPozIg},
                     {"Utalás összege*:", "Osszeg", &OsszegPozTol, &OsszegPozIg},
                     {"Utalás pénzneme:", "Penznem", &PenznemPozTol, &PenznemPozIg}};
  int r = 1;
  for (const auto& s : sorok) {
    const QString nev = QString::fromLatin1(s.nev);
    *s.tol = poz(nev + QStringLiteral("PozTol"));
    *s.ig = poz(nev + QStringLiteral("PozIg"));
    racs->addWidget(new QLabel(QString::fromUtf8(s.felirat), lap), r, 0, Qt::AlignRight);
    racs->addWidget(*s.tol, r, 1);
    racs->addWidget(new QLabel(QStringLiteral("-"), lap), r, 2);
    racs->addWidget(*s.ig, r, 3);
    ++r;
  }
  DatumFormatum = new QComboBox(lap);
  DatumFormatum->setObjectName(QStringLiteral("DatumFormatum"));
  DatumFormatum->addItems(kDatumFormatumok);
  racs->addWidget(new QLabel(QStringLiteral("Dátum formátum:"), lap), r, 0, Qt::AlignRight);
  racs->addWidget(DatumFormatum, r, 1, 1, 3);
  racs->setColumnStretch(4, 1);
  fo->addLayout(racs);
  p->szovegLap = LapHozzaadas(lap);
}

void TKiegyenlitImportForm::Elokeszites() {
  Importalva = false;
  MezoMegjegyzes->setText(QStringLiteral("(A kötelezően megadandó mező *-al jelölve!) "));
}

QString TKiegyenlitImportForm::FajlSzuro() const {
  // The stored value is a 1-based number. Text that is no number converts to 0 and is clamped to
  // 1, so the Excel filter leads; "3" becomes index 2 and puts the STM filter first.
  const int alap = qBound(1, ProfilOlvas(QStringLiteral("Alapfilter"), QStringLiteral("1")).toInt(), 5) - 1;
  QStringList l = kSzurok;
  // The chosen filter is moved to the front, and the other filters keep their relative order.
  l.move(alap, 0);
  return l.join(QStringLiteral(";;"));
}

void TKiegyenlitImportForm::Tallozva(const QString& fajl) {
  static const QStringList kiterjesztesek = {QStringLiteral("xls"), QStringLiteral("txt"), QStringLiteral("stm"),
                                             QStringLiteral("chq")};
  const QString k = QFileInfo(fajl).suffix().toLower();
  // The position in this list has to agree with kSzurok, since FajlSzuro reads the number back. A
  // "txt" file is at index 1 and stores 2; an extension not listed, such as "csv", stores 5, the
  // filter for all files.
  const int index = kiterjesztesek.indexOf(k == QLatin1String("xlsx") ? QStringLiteral("xls") : k);
  ProfilIr(QStringLiteral("Alapfilter"), QString::number(index < 0 ? 5 : index + 1));
}

// Keeps the case as typed and becomes part of the profile keys of the text page; tablazat() does
// its own upper-casing before comparing.
QString TKiegyenlitImportForm::kiterjesztes() const { return QFileInfo(FajlNev->text()).suffix(); }

// The one switch between the workbook and the text branch: whatever is not xls or xlsx, including
// a name without extension, is read as text.
bool TKiegyenlitImportForm::tablazat() const {
  const QString k = kiterjesztes().toUpper();
  return k == QLatin1String("XLS") || k == QLatin1String("XLSX");
}

QString TKiegyenlitImportForm::LapCim(int lap) const {
  if (lap == 0)
    return QStringLiteral("1. lépés: Fájl megadása");
  if (lap == 2)
    return QStringLiteral("3. lépés: Adatok ellenőrzése");
  // Both settings pages, the workbook's and the text file's, are step two and share this title.
  return QStringLiteral("2. lépés: Beállítások megadása");
}

// From the check page the way back leads to the settings page that fits the file's extension, and
// from either settings page to the file page.
void TKiegyenlitImportForm::Vissza(int lap) { Lap(lap == 2 ? (tablazat() ? 1 : p->szovegLap) : 0); }

void TKiegyenlitImportForm::Tovabb(int lap) {
  if (lap == 0) {
    if (!FajlRendben(QStringLiteral("Kérem, adja meg, hogy mely fájlt szeretné beemelni!"),
                     QStringLiteral("A beemelni kívánt táblázat megnyitása nem sikerült!"), tablazat()))
      return;
    ElsoLapMentes();
    const QString ext = QLatin1Char(' ') + kiterjesztes();
    if (tablazat()) {
      for (const char* m : {"Datum", "Osszeg", "Penznem", "Kozlemeny"})
        OszlopBetoltes(QString::fromLatin1(m));
      // With nothing stored the manual date is on.
      CBFixDatum->setChecked(ProfilOlvas(QStringLiteral("CBFixDatum"), QStringLiteral("1")) == QLatin1String("1"));
      // setChecked emits toggled only when the state changes. The signal is sent by hand so that
      // the handler sets the enabled states even if the box already stood as stored.
      emit CBFixDatum->toggled(CBFixDatum->isChecked());
      Lap(1);
      return;
    }
    // Text settings are kept per extension, so txt, stm and chq layouts do not overwrite one
    // another. FixDatumSzoveg is no QSpinBox and is not picked up by this search.
    for (QSpinBox* s : PageControl1->widget(p->szovegLap)->findChildren<QSpinBox*>())
      s->setValue(ProfilOlvas(s->objectName() + ext, QStringLiteral("0")).toInt());
    DatumFormatum->setCurrentIndex(
        qMax(0, kDatumFormatumok.indexOf(ProfilOlvas(QStringLiteral("DatumFormatum") + ext, kDatumFormatumok[0]))));
    // Comes after the positions are loaded: with a manual date the handler sets the two date
    // positions back to 0, which a later load would undo.
    CBFixDatumSzoveg->setChecked(ProfilOlvas(QStringLiteral("CBFixDatum") + ext, QStringLiteral("1")) ==
                                 QLatin1String("1"));
    emit CBFixDatumSzoveg->toggled(CBFixDatumSzoveg->isChecked());
    Lap(p->szovegLap);
    return;
  }
  if (lap == 1 || lap == p->szovegLap) {
    if (!masodikLepes())
      return;
    Lap(2);
    if (!Menet(false))
      return;
    // With faults in the log the window stays on the check page; pressing on from there arrives
    // with lap 2 and reaches the question below. With an empty log control falls through and the
    // import starts in the same step.
    if (!EllenorNaplo->toPlainText().isEmpty()) {
      FigyelmeztetoUzenet(tablazat() ? QStringLiteral("A beolvasás során a program hibákat talált a táblázatban!\r"
                                                      "Javítsa ki a beemelni kívánt táblázatot, majd kísérlje meg "
                                                      "újra az adatok beemelését!")
                                     : QStringLiteral("A beolvasás során a program hibákat talált a fájlban!\rJavítsa "
                                                      "ki a beemelni kívánt fájlt, majd kísérlje meg újra az adatok "
                                                      "beemelését!"),
                          kFigyelmeztetes);
      return;
    }
  } else if (lap != 2) {
    return;
  }
  // The write step: its right as it runs, before the question.
  if (!IrasJogos() || (!EllenorNaplo->toPlainText().isEmpty() &&
                       !IgenNemKerdes(QStringLiteral("A feltárt hibák ellenére biztos benne, hogy folytatja az adatok "
                                                     "beemelését?\r(Ez hiányos importálást eredményezhet!)"),
                                      QStringLiteral("Kérdés"))))
    return;
  // The import pass reads the file anew and refills the log, so befejezes judges by what this pass
  // reported rather than by the check.
  if (Menet(true))
    befejezes(p->mentett);
}

bool TKiegyenlitImportForm::masodikLepes() {
  if (tablazat()) {
    if (CBFixDatum->isChecked() && !FixDatum->date().isValid()) {
      FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg az utalás dátumát!"), kFigyelmeztetes);
      return false;
    }
    // The currency is optional and so missing from this list; a date column is not required when
    // the date is given by hand.
    for (const char* m : {"Datum", "Kozlemeny", "Osszeg"}) {
      const QString mezo = QString::fromLatin1(m);
      if (!(mezo == QLatin1String("Datum") && CBFixDatum->isChecked()) && !Megfeleltetve(mezo))
        return OszlopBetujelHianyzik(Oszlop(mezo));
    }
    // Settings are stored after the checks above have passed, so a refused page leaves the profile
    // as it was.
    for (const char* m : {"Datum", "Osszeg", "Penznem", "Kozlemeny"})
      OszlopMentes(QString::fromLatin1(m));
    ProfilIr(QStringLiteral("CBFixDatum"), CBFixDatum->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
  }
  QList<std::pair<QSpinBox*, QSpinBox*>> parok;
  if (!CBFixDatumSzoveg->isChecked())
    parok << std::pair{DatumPozTol, DatumPozIg};
  parok << std::pair{KozlemenyPozTol, KozlemenyPozIg} << std::pair{OsszegPozTol, OsszegPozIg};
  // One filled box is enough to make the currency pair required: 0 - 0 skips it, while 40 - 0 is
  // refused below for the missing end.
  if (PenznemPozTol->value() > 0 || PenznemPozIg->value() > 0)
    parok << std::pair{PenznemPozTol, PenznemPozIg};
  for (const auto& [tol, ig] : parok) {
    if (tol->value() <= 0 || ig->value() <= 0) {
      (tol->value() <= 0 ? tol : ig)->setFocus();
      FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a karakter pozíció számát!"), kFigyelmeztetes);
      return false;
    }
    // Equal positions are allowed and select a single character.
    if (tol->value() > ig->value()) {
      ig->setFocus();
      FigyelmeztetoUzenet(QStringLiteral("Az \"ig\" pozíció helye nem lehet kisebb a \"tól\" pozíciónál!"),
                          kFigyelmeztetes);
      return false;
    }
  }
  const QString ext = QLatin1Char(' ') + kiterjesztes();
  for (QSpinBox* s : PageControl1->widget(p->szovegLap)->findChildren<QSpinBox*>())
    ProfilIr(s->objectName() + ext, QString::number(s->value()));
  ProfilIr(QStringLiteral("DatumFormatum") + ext, DatumFormatum->currentText());
  ProfilIr(QStringLiteral("CBFixDatum") + ext, CBFixDatumSzoveg->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  return true;
}

// The window closes only when the log is empty. Otherwise it stays open with the messages
// readable, and mentett decides between a partial import and one that saved nothing.
void TKiegyenlitImportForm::befejezes(int mentett) {
  if (EllenorNaplo->toPlainText().isEmpty()) {
    TajekoztatoUzenet(QStringLiteral("A kiegyenlítések beemelése sikeresen befejeződött!"), QStringLiteral("Információ"));
    accept();
    return;
  }
  FigyelmeztetoUzenet(mentett ? QStringLiteral("A kiegyenlítések beemelése befejeződött, de egyes sorokat nem "
                                               "sikerült beemelni!")
                              : QStringLiteral("A kiegyenlítések beemelése a jelzett hibák miatt nem sikerült!"),
                      kFigyelmeztetes);
}

bool TKiegyenlitImportForm::Menet(bool iras) {
  const bool xls = tablazat();
  QStringList sorok;
  if (xls) {
    StatuszKiiras(FolyamatFelirat, QStringLiteral("Táblázat megnyitása..."));
    if (!MunkafuzetMegnyitas()) {
      FigyelmeztetoUzenet(QStringLiteral("A beemelni kívánt táblázat megnyitása nem sikerült!"), kFigyelmeztetes);
      return false;
    }
  } else {
    StatuszKiiras(FolyamatFelirat, QStringLiteral("Fájl megnyitása..."));
    QFile f(FajlNev->text());
    if (!f.open(QIODevice::ReadOnly)) {
      FigyelmeztetoUzenet(QStringLiteral("A beemelni kívánt fájl megnyitása nem sikerült!"), kFigyelmeztetes);
      return false;
    }
    // The size is tested before reading, so an oversized file is not loaded. The read asks for one
    // byte more than the limit, which keeps content over the limit distinguishable from content
    // that just fits.
    const TKivonatHiba h = f.size() > KivonatKorlat::Bajtok ? TKivonatHiba{TKivonatHiba::Meret}
                                                             : KivonatSorok(f.read(KivonatKorlat::Bajtok + 1), sorok);
    if (h.fajta != TKivonatHiba::Nincs) {
      FigyelmeztetoUzenet(kivonatHibaUzenet(FajlNev->text(), h), kFigyelmeztetes);
      return false;
    }
  }
  const HomokoraKurzor homokora;
  StatuszKiiras(FolyamatFelirat, QStringLiteral("Számlák azonosításának előkészítése..."));
  // Cleared once the file has been opened and accepted; from here on the log holds the messages of
  // this pass alone, and Tovabb and befejezes base their decisions on it.
  EllenorNaplo->clear();
  const int elso = InduloSor();
  const int utolso = ZaroSor();
  // Both ends are included: rows 2 to 10 make 9. An end before the start gives 0, and the reading
  // loop does not run.
  const int osszes = qMax(0, utolso - elso + 1);
  // A start beyond the last line is reported through the log and still returns true, since the
  // file itself could be opened.
  if (!xls && sorok.size() < elso) {
    Naplo(QStringLiteral("Hibás kezdő sor megadás (") + QString::number(elso) + QStringLiteral(".sor): nem létező sor!"));
    StatuszKiiras(FolyamatFelirat, QStringLiteral("Sorok beolvasása kész (") + QString::number(osszes) +
                                       QStringLiteral(" db)"));
    return true;
  }
  const bool kezi = xls ? CBFixDatum->isChecked() : CBFixDatumSzoveg->isChecked();
  const QDate fixDatum = xls ? FixDatum->date() : FixDatumSzoveg->date();
  const bool vanPenznem = xls ? Megfeleltetve(QStringLiteral("Penznem"))
                              : PenznemPozTol->value() > 0 && PenznemPozIg->value() > 0;
  const auto mezoSzoveg = [](const QString& sor, const QSpinBox* tol, const QSpinBox* ig) {
    // Turns 1-based inclusive positions into an offset and a length: 5 to 8 becomes mid(4, 4). A
    // line that ends earlier gives a shorter or empty text, which the field checks then judge.
    return sor.mid(tol->value() - 1, ig->value() - tol->value() + 1);
  };
  // A field's fault: the cell of its column, or the line.
  const auto mezoHiba = [&](TKivonatSor& k, const char* mezo, const QString& uzenet) {
    // In a workbook the place is built from the column's letters and the row, for example "C12";
    // in a text file it is the line number.
    k.hibas = true;
    k.uzenetek << (xls ? QStringLiteral("Hibás cella (") + Oszlop(QString::fromLatin1(mezo))->currentText() +
                             QString::number(k.sor) + QStringLiteral("): ")
                       : QStringLiteral("Hibás adat (") + QString::number(k.sor) + QStringLiteral(".sor): ")) +
                      uzenet;
  };
  // Reading: date, amount, currency and the invoice number's word of every row.
  QList<TKivonatSor> kivonat;
  for (int r = elso; r <= utolso; ++r) {
    TKivonatSor k;
    k.sor = r;
    const auto hiba = [&](const char* mezo, const QString& uzenet) { mezoHiba(k, mezo, uzenet); };
    QString sor;
    if (!xls) {
      // Lines asked for beyond the end of the text are kept as faulty rows without a message of
      // their own; the log mentions them just by the closing "kihagyva" line.
      if (r > sorok.size()) {
        k.hibas = true;
        kivonat << k;
        continue;
      }
      sor = sorok[r - 1];
      // A tab is one character but several columns wide, so fixed positions would cut the wrong
      // parts. The rest of the line is not parsed.
      if (sor.contains(QLatin1Char('\t'))) {
        k.hibas = true;
        k.uzenetek << QStringLiteral("Érvénytelen pozicionálás (") + QString::number(r) +
                          QStringLiteral(".sor): a sor nem tartalmazhat Tab (#9) jelet!");
        kivonat << k;
        continue;
      }
    }
    const auto cella = [&](const char* mezo) {
      return CellaErtek(Oszlop(QString::fromLatin1(mezo))->currentText(), r);
    };
    if (kezi) {
      k.datum = fixDatum;
    } else if (xls) {
      // A cell of another type, a plain number for instance, leaves the date null and is reported
      // below as missing or invalid.
      const Cella c = cella("Datum");
      if (c.tipus == CellaTipus::Datum)
        k.datum = c.ertek.toDateTime().date();
      else if (c.tipus == CellaTipus::Szoveg)
        k.datum = DatumSzovegbolFormatumSzerint(tisztitott(c.ertek.toString()).left(11), kDatumFormatumok[0]);
    } else {
      k.datum = DatumSzovegbolFormatumSzerint(mezoSzoveg(sor, DatumPozTol, DatumPozIg), DatumFormatum->currentText());
    }
    if (!k.datum.isValid() || k.datum < QDate(1980, 1, 1))
      hiba("Datum", QStringLiteral("hiányzó/érvénytelen dátum!"));
    else if (k.datum > QDate::currentDate())
      hiba("Datum", QStringLiteral("jövőbeli dátum!"));
    bool szam = false;
    double osszeg = 0;
    if (xls) {
      const Cella c = cella("Osszeg");
      // Only a numeric cell counts as an amount; digits entered as text reach KivonatOsszeg with
      // szam false.
      szam = c.tipus == CellaTipus::Szam;
      osszeg = szam ? c.ertek.toDouble() : 0;
    } else {
      osszeg = KivonatOsszegSzovegbol(mezoSzoveg(sor, OsszegPozTol, OsszegPozIg), szam);
    }
    const KivonatOsszegHiba osszegRendben = KivonatOsszeg(osszeg, szam, k.osszeg);
    if (osszegRendben != KivonatOsszegHiba::Rendben)
      hiba("Osszeg", osszegHiba(osszegRendben));
    if (vanPenznem) {
      k.vanPenznem = true;
      const QString s = xls ? tisztitott(ImportCellaSzoveg(cella("Penznem")))
                            : mezoSzoveg(sor, PenznemPozTol, PenznemPozIg).trimmed();
      // Three characters are compared, so "EUR összeg" is read as "EUR".
      k.penznem = s.left(3).trimmed();
      if (k.penznem.isEmpty())
        hiba("Penznem", QStringLiteral("hiányzó/érvénytelen pénznem!"));
    }
    k.szo = KivonatSzamlaszamSzo(xls ? tisztitott(ImportCellaSzoveg(cella("Kozlemeny")))
                              : mezoSzoveg(sor, KozlemenyPozTol, KozlemenyPozIg));
    if (k.szo.isEmpty())
      hiba("Kozlemeny", QStringLiteral("hiányzó/érvénytelen bizonylatszám!"));
    // Faulty rows are kept as well, because the log is later written by walking this list in row
    // order.
    kivonat << k;
  }
  // The invoices the words name and their settlements, in one query each.
  Lekerdezes q(MainConnection);
  const QHash<QString, QList<TSzamla>> szamlak = megnevezettSzamlak(q, kivonat);
  QList<int> talaltak;
  for (const QList<TSzamla>& l : std::as_const(szamlak))
    for (const TSzamla& sz : l)
      talaltak << sz.id;
  const TMeglevoKiegyenlitesek kiegyenlitesek = meglevoKiegyenlitesek(q, talaltak);
  // Per row: the invoice and the duplicate test; the good rows are saved
  // together, tested again under the invoices' locks, and the log is
  // written once that is over.
  const QString kihagyva = xls ? QStringLiteral("A táblázat ") : QStringLiteral("A fájl ");
  QList<TKivonatKiegyenlites> mentendok;
  // Runs parallel to mentendok, and its pointers lead into kivonat. That list must therefore not
  // grow or be reallocated until the skipped rows have been marked.
  QList<TKivonatSor*> mentendoSorok;
  int kesz = 0;
  // The progress shown at most ten times a second (and at the last row): a
  // shown text lays the window out again.
  QElapsedTimer mutatva;
  for (TKivonatSor& k : kivonat) {
    if (++kesz == kivonat.size() || !mutatva.isValid() || mutatva.elapsed() >= 100) {
      StatuszKiiras(FolyamatFelirat, QStringLiteral("Sorok beolvasása folyamatban (") + QString::number(kesz) +
                                         QLatin1Char('/') + QString::number(osszes) + QLatin1Char(')'));
      mutatva.start();
    }
    if (!k.szo.isEmpty()) {
      const QList<TSzamla> talalat = szamlak.value(k.szo);
      // Covers both cases that cannot be booked: no invoice with this number, and more than one.
      if (talalat.size() != 1) {
        mezoHiba(k, "Kozlemeny", QStringLiteral("azonosíthatatlan bizonylatszám!"));
      } else {
        k.szamlaId = talalat[0].id;
        k.devizanem = talalat[0].devizanem;
        k.tizedes = talalat[0].tizedes;
        // An amount of more decimals than the invoice's currency has is
        // never rounded into another one.
        if (k.osszeg != 0 && !KivonatOsszegTizedesekben(k.osszeg, k.tizedes))
          mezoHiba(k, "Osszeg", tizedesHiba(k.tizedes));
        else
          k.osszeg = KerekitesTizedesre(k.osszeg, quint8(k.tizedes));
        // An empty currency was already reported while reading, so it is not reported a second
        // time as a mismatch.
        if (k.vanPenznem && !k.penznem.isEmpty() && !AzonosDevizanem(k.penznem, k.devizanem))
          mezoHiba(k, "Penznem", QStringLiteral("számla pénznemétől eltérő kiegyenlítés!"));
      }
    }
    k.kihagy = k.hibas;
    // Built after the rounding above, so the duplicate test and the save work with the same
    // amount.
    const TKivonatKiegyenlites t{{k.szamlaId, k.datum, k.osszeg}, k.tizedes, k.devizanem};
    // Compares with settlements already in the database. Two alike rows within the file are
    // recognised by the save, which adds each accepted transfer to its list.
    if (!k.kihagy && k.szamlaId > 0 && duplikalt(kiegyenlitesek, t)) {
      k.uzenetek << duplikacio(k.sor);
      k.kihagy = true;
    }
    if (!k.kihagy && iras) {
      mentendok << t;
      mentendoSorok << &k;
    }
  }
  int mentett = 0;
  bool sikertelen = false;
  if (!mentendok.isEmpty()) {
    QHash<int, TKivonatKihagyas> kihagyottak;
    sikertelen = !KivonatKiegyenlitesekMentese(MainConnection, mentendok, kihagyottak);
    if (!sikertelen) {
      // Ten transfers handed over with two left out count as 8 saved; after a failed save the
      // count stays 0.
      mentett = int(mentendok.size() - kihagyottak.size());
      // The hash has no fixed order, but the messages are attached to their rows, so the log still
      // comes out by row number.
      for (auto i = kihagyottak.cbegin(); i != kihagyottak.cend(); ++i)
        kihagyasNaplo(*mentendoSorok[i.key()], i.value(), mezoHiba);
    }
  }
  QStringList naplo;
  // Each row's own messages come first, followed by the line saying it was left out. as_const
  // keeps the loop from detaching the list.
  for (const TKivonatSor& k : std::as_const(kivonat)) {
    naplo << k.uzenetek;
    if (k.kihagy)
      naplo << kihagyva + QString::number(k.sor) + QStringLiteral(". sora hiba miatt kihagyva!");
  }
  if (sikertelen)
    naplo << QStringLiteral("A kiegyenlítések elmentése nem sikerült!");
  if (!naplo.isEmpty())
    Naplo(naplo.join(QLatin1Char('\n')));
  p->mentett = mentett;
  // Once set it stays set, so a further pass in the same window that saves nothing does not hide
  // an earlier success.
  Importalva = Importalva || mentett > 0;
  StatuszKiiras(FolyamatFelirat, QStringLiteral("Sorok beolvasása kész (") + QString::number(osszes) +
                                     QStringLiteral(" db)"));
  // True means the pass ran to its end, even with faulty rows or a failed save; those show in the
  // log and in p->mentett.
  return true;
}

bool KiegyenlitesImport() {
  TKiegyenlitImportForm ablak;
  ModalMutat(&ablak);
  // The flag is read instead of the dialog's result, because a partial import leaves the window
  // open and the user may then simply close it.
  return ablak.Importalva;
}
