/*
 * Exports the lines of selected delivery notes, with a calculated purchase value, to an XLSX or
 * XML file. RendbenActExecute drives the work: it checks the path, stores the choices, lets
 * GenerateQuery build the temporary table tempekaer, and then calls the writer of the chosen
 * format. Both writers read that table in the order of its sorrend column, so they depend on
 * GenerateQuery having succeeded. The table lives until the dialog closes or the next attempt
 * rebuilds it.
 */
#include "sales/ekaerfeladas.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "common/ablakelemek.h"
#include "common/ablakreszek.h"
#include "common/beallitasok.h"
#include "common/bekerulesiar.h"
#include "common/helyimappak.h"
#include "common/kodlap.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/adatbazis.h"
#include "platform/db/kurzorolvasas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tomegesiras.h"
#include "platform/db/tomegesolvasas.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "sales/szallitolevelnyilv.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"

namespace {

const QString kSzekcio = QStringLiteral("EKAER");
const QString kTabla = QStringLiteral("tempekaer");
const QString kArTabla = QStringLiteral("tempekaerar");
// The position in this list is the method number that bekerulesiAr switches on, and GenerateQuery
// takes the last entry as the note's own price, so the order matters. The texts themselves are
// stored in the registry; a stored text that no longer matches an entry falls back to the default.
const QStringList kModszerek{QStringLiteral("csúsztatott átlagár"), QStringLiteral("FIFO"),
                             QStringLiteral("súlyozott átlagár"), QStringLiteral("utolsó beszerzési ár"),
                             QStringLiteral("szállítólevél egységár")};
constexpr int kUtolsoBeszerzesi = 3;
const QStringList kFormatumok{QStringLiteral("XLSX (Excel táblázat)"), QStringLiteral("XML fájl")};

// The settings are kept apart for each company: with CegID 7, "MainFile" becomes "MainFile
// CÉGID7".
QString beallitasNev(const char* nev) {
  return QString::fromUtf8(nev) + QStringLiteral(" CÉGID") + QString::number(Foablak().CegID);
}

// The stored item, or the default one when the text is not among them.
void comboBetoltes(QComboBox* c, const char* nev, int alap) {
  const int i = c->findText(RegistryOlvas(true, kSzekcio, beallitasNev(nev), c->itemText(alap)));
  c->setCurrentIndex(i >= 0 ? i : alap);
}

// One line of the working table.
struct TEkaerSor {
  int id = 0, termekid = 0;
  QDate datum;
  double mennyiseg = 0, egysegarnetto = 0;
};

// The purchase unit price of the method, net, for the product on the day.
double bekerulesiAr(int modszer, const TEkaerSor& s) {
  switch (modszer) {
    case 0:
      return CsusztatottAtlagar(s.termekid, true, s.datum);
    case 1:
      return FIFOAr(s.termekid, true, s.datum);
    case 2:
      return SulyozottAtlagar(s.termekid, QStringLiteral("NETTO"), s.datum);
    case kUtolsoBeszerzesi: {
      double netto = 0, brutto = 0;
      UtolsoBeszerzesiAr(s.termekid, netto, brutto, s.datum);
      return netto;
    }
    default:
      return s.egysegarnetto;
  }
}

TExportOszlop oszlop(const char* mezo, const char* felirat, int igazitas, const QString& formatum = {}) {
  return {QString::fromLatin1(mezo), QString::fromUtf8(felirat), formatum, igazitas};
}

// The tariff number's digits only.
QString szamjegyek(const QString& szoveg) {
  // "8471.30 00" gives "84713000", and a text without digits gives an empty string. The explicit
  // range admits the ASCII digits alone, where QChar::isDigit would also accept those of other
  // scripts.
  QString s;
  for (QChar c : szoveg.trimmed())
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      s += c;
  return s;
}

QString egesz(double ertek) { return QString::number(qint64(std::round(ertek))); }

}  // namespace

TEkaerFeladasForm::TEkaerFeladasForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("EkaerFeladasForm"));
  setWindowTitle(QStringLiteral("EKAER bejelentéshez feladás készítése"));
  felepites();
  BeviteliAblak(RendbenBtn);
}

TEkaerFeladasForm::~TEkaerFeladasForm() = default;

void TEkaerFeladasForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  fo->addWidget(FigyelmeztetoKeret(
      this, QStringLiteral("FigyelemShape"), QStringLiteral("FIGYELMEZTETÉS!"),
      QStringLiteral("Az EKAER bejelentéshez szükség van a termékek vámtarifaszámára (VTSZ)!\nA feladás a "
                     "szállítólevélnek csak azon tételeit tartalmazza, ahol ki lett töltve a VTSZ mező (legalább 4 "
                     "kar.)!"),
      460));
  for (const char* szoveg : {"A feladás a termék jellemzőin (pl. megnevezés, VTSZ, súly) kívül tartalmazza a "
                             "beszerzés értékét is.",
                             "Kérem, adja meg, hogy a program mi alapján számolja ki a beszerzés értékét?"}) {
    auto* cimke = new QLabel(QString::fromUtf8(szoveg), this);
    QFont vastag = cimke->font();
    vastag.setBold(true);
    cimke->setFont(vastag);
    cimke->setWordWrap(true);
    fo->addWidget(cimke);
  }
  auto* g = new QGridLayout;
  const auto combo = [this](const char* nev, const QStringList& elemek) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nev));
    c->addItems(elemek);
    return c;
  };
  ComboBeszarCalc = combo("ComboBeszarCalc", kModszerek);
  ComboFormatum = combo("ComboFormatum", kFormatumok);
  // Connected after the items were added, since adding the first item already changes the current
  // index and would call the handler before EditUtvonal is created.
  connect(ComboFormatum, &QComboBox::currentIndexChanged, this, [this] { ComboFormatumChange(); });
  EditUtvonal = new QLineEdit(this);
  EditUtvonal->setObjectName(QStringLiteral("EditUtvonal"));
  EditUtvonal->setReadOnly(true);
  EditUtvonal->setMaxLength(255);
  EditUtvonal->setMinimumWidth(360);
  EditUtvonal->installEventFilter(this);
  TallozBtn = new QPushButton(QStringLiteral("Tallózás"), this);
  TallozBtn->setObjectName(QStringLiteral("TallozBtn"));
  // Push buttons in a dialog are auto-default, so without this Enter could open the file chooser.
  TallozBtn->setAutoDefault(false);
  connect(TallozBtn, &QPushButton::clicked, this, &TEkaerFeladasForm::TallozBtnClick);
  auto* beszar = new QHBoxLayout;
  beszar->addWidget(ComboBeszarCalc, 1);
  beszar->addWidget(new QLabel(QStringLiteral("alapján"), this));
  g->addWidget(new QLabel(QStringLiteral("Beszerzés értéke:"), this), 0, 0);
  g->addLayout(beszar, 0, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Feladás formátuma:"), this), 1, 0);
  g->addWidget(ComboFormatum, 1, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Feladás helye:"), this), 2, 0);
  g->addWidget(EditUtvonal, 2, 1);
  g->addWidget(TallozBtn, 2, 2);
  g->setColumnStretch(1, 1);
  fo->addLayout(g);
  fo->addStretch(1);
  MentesMegseSugoSor(this, fo, RendbenBtn, MegseBtn, QStringLiteral("ekaerfeladas.htm"), [this] { RendbenActExecute(); });
  RendbenBtn->setText(QStringLiteral("&Rendben"));
}

void TEkaerFeladasForm::ElsoMegjelenes() {
  comboBetoltes(ComboBeszarCalc, "EKAER beszárcalc", kUtolsoBeszerzesi);
  // Set while disabled, so that the change does not touch the path.
  ComboFormatum->setEnabled(false);
  comboBetoltes(ComboFormatum, "EKAER formátum", 0);
  ComboFormatum->setEnabled(true);
  EditUtvonal->setText(
      ExportFajl(RegistryOlvas(true, kSzekcio, beallitasNev("MainFile"), QString()), QStringLiteral("ekaerfeladas-tetelek.xlsx")));
  ComboBeszarCalc->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

bool TEkaerFeladasForm::xmlFormatum() const { return ComboFormatum->currentIndex() == 1; }

QString TEkaerFeladasForm::kiterjesztes() const { return xmlFormatum() ? QStringLiteral("xml") : QStringLiteral("xlsx"); }

// The path's extension follows the format; a path without one is emptied.
void TEkaerFeladasForm::ComboFormatumChange() {
  if (!ComboFormatum->isEnabled())
    return;
  const QString utvonal = EditUtvonal->text();
  const int pont = utvonal.lastIndexOf(QLatin1Char('.'));
  // The text up to and including the last dot is kept: "ki/ekaer.xlsx" becomes "ki/ekaer.xml" when
  // XML is chosen.
  EditUtvonal->setText(pont < 0 ? QString() : utvonal.left(pont + 1) + kiterjesztes());
}

void TEkaerFeladasForm::TallozBtnClick() {
  const QString fajl = Felulet().fajlMentes(this, QStringLiteral("Fájlnév megadása"), EditUtvonal->text(),
                                            xmlFormatum() ? QStringLiteral("XML fájlok (*.xml)")
                                                          : QStringLiteral("Excel fájlok (*.xlsx)"));
  if (!fajl.isEmpty())
    EditUtvonal->setText(QDir::cleanPath(fajl));
}

// Any typed key or a double click in the read-only path browses.
bool TEkaerFeladasForm::eventFilter(QObject* o, QEvent* e) {
  if (o == EditUtvonal && TallozasEsemeny(e)) {
    TallozBtnClick();
    return true;
  }
  return TParbeszedKeret::eventFilter(o, e);
}

bool TEkaerFeladasForm::EllenorzesOk() {
  RendbenBtn->setFocus();
  const QString utvonal = EditUtvonal->text().trimmed();
  EditUtvonal->setText(utvonal);
  QString hiba;
  // The first failed check sets the message and skips the rest. The extension is compared in upper
  // case together with its dot, so "lista.XLSX" passes and "listaxlsx" does not; the folder check
  // supplies the last possible message, empty when there is nothing to report.
  if (utvonal.isEmpty())
    hiba = QStringLiteral("Kérem, adja meg a feladásfájl helyét és nevét!");
  else if (!utvonal.toUpper().endsWith(QLatin1Char('.') + kiterjesztes().toUpper()))
    hiba = QStringLiteral("A megadott fájl csak ") + kiterjesztes().toUpper() + QStringLiteral(" kiterjesztésű lehet!");
  else
    hiba = HianyzoMappaSzoveg(utvonal);
  if (hiba.isEmpty())
    return true;
  EditUtvonal->setFocus();
  FigyelmeztetoUzenet(hiba);
  return false;
}

void TEkaerFeladasForm::RendbenActExecute() {
  if (!MentesJogos() || !EllenorzesOk())
    return;
  // Stored before the work starts, so the choices are remembered even if the query or the file
  // writing fails.
  RegistryIr(true, kSzekcio, beallitasNev("EKAER beszárcalc"), ComboBeszarCalc->currentText());
  RegistryIr(true, kSzekcio, beallitasNev("EKAER formátum"), ComboFormatum->currentText());
  RegistryIr(true, kSzekcio, beallitasNev("MainFile"), EditUtvonal->text());
  const QString fajl = EditUtvonal->text();
  bool tabla = false;
  {
    if (FolyamatbanForm) {
      FolyamatbanForm->ProgressBar1->setVisible(false);
      FolyamatbanForm->Mutat(windowTitle(), this);
    }
    setEnabled(false);
    HomokoraKurzor homokora;
    // The guard also runs when GenerateQuery throws. It has to fire before the end of this
    // function, because done returns at once while the dialog is disabled and an accepted dialog
    // would stay open. The inner block takes care of that, and lets the writers show their
    // messages with the dialog enabled.
    const auto vissza = qScopeGuard([this] {
      setEnabled(true);
      if (FolyamatbanForm)
        FolyamatbanForm->Bezar();
    });
    tabla = GenerateQuery();
  }
  // After a failure the dialog stays open, so the user can change the path or the method and start
  // again.
  if (!tabla || !(xmlFormatum() ? XMLKeszit(fajl) : XLSKeszit(fajl)))
    return;
  if (xmlFormatum())
    TajekoztatoUzenet(QStringLiteral("A feladásfájl létrehozása befejeződött!"));
  done(QDialog::Accepted);
}

// Returns true once tempekaer exists, even with no rows in it. A rejected id list or a database
// error gives a message and false, while a broken connection is thrown on to the caller. The work
// has three passes: read the lines, price them in memory, then join the prices back to the lines
// by id.
bool TEkaerFeladasForm::GenerateQuery() {
  const int modszer = ComboBeszarCalc->currentIndex();
  const quint8 tizedes = quint8(Foablak().FoDevizaEgysegarTizedes);
  const auto hiba = [] {
    FigyelmeztetoUzenet(QStringLiteral("A tételek lekérdezése nem sikerült, próbálja újra!"));
    return false;
  };
  // Only a list of ids goes into the statement; possessive, so that a list
  // of many thousand notes is matched without backtracking.
  static const QRegularExpression kLista(QStringLiteral("^\\((?:\\d++,)*+\\d++\\)$"));
  // "(12,15,3)" is accepted, "()" and "(12,)" are not. An empty string skips the check because the
  // condition is then built from ForrasID alone.
  if (!ForrasIDLista.isEmpty() && !kLista.match(ForrasIDLista).hasMatch())
    return hiba();
  try {
    // A previous attempt in the same dialog may have left these tables, and create temp table
    // would fail on an existing name.
    TempTablaTorles(MainConnection, kTabla);
    TempTablaTorles(MainConnection, kArTabla);
    const QString tetelek = QStringLiteral(" from biztetel bt join szallitolevel sz on sz.id=bt.fejid");
    // The same condition is used for reading the lines and for building tempekaer, so the inner
    // join on the price table works on the same selection. Trailing spaces do not count towards
    // the length: "847 " is left out, and so is a null vtsz.
    const QString feltetel =
        QStringLiteral(" where bt.fejtipus='Z' and char_length(rtrim(bt.vtsz))>3 and bt.fejid in ") +
        (ForrasIDLista.isEmpty() ? QLatin1Char('(') + QString::number(ForrasID) + QLatin1Char(')') : ForrasIDLista);
    // The lines read in the binary stream, priced, and their prices written
    // back the same way, as the texts of the exact numbers.
    std::vector<TEkaerSor> sorok;
    // The casts in the select have to match the accessors below. The date travels as a day count
    // from 2000-01-01, so 2000-01-31 arrives as 30 and addDays turns it back; null numbers become
    // 0 and a null date an invalid QDate.
    TomegesOlvasas(MainConnection,
                   QStringLiteral("select bt.id::int4,bt.termekid::int4,(bt.datum::date-date '2000-01-01')::int4,"
                                  "bt.mennyiseg::float8,bt.egysegarnetto::float8") +
                       tetelek + feltetel,
                   [&sorok](const TTomegesSor& s) {
                     const auto egesz = [&s](int i) { return s.IsNull(i) ? 0 : s.Egesz(i); };
                     const auto valos = [&s](int i) { return s.IsNull(i) ? 0.0 : s.Valos(i); };
                     sorok.push_back({egesz(0), egesz(1), s.IsNull(2) ? QDate() : QDate(2000, 1, 1).addDays(s.Egesz(2)),
                                      valos(3), valos(4)});
                   });
    // One price per product and day, but the note's own for each line.
    const bool soronkent = modszer == kModszerek.size() - 1;
    // Ten lines of one product on one day call the price calculation once. The day is its Julian
    // number, and an invalid date has one fixed number too, so undated lines of a product share a
    // price.
    QHash<std::pair<int, qint64>, double> arak;
    TTomegesSorok ertekek;
    for (const TEkaerSor& s : sorok) {
      const auto ar = [&] {
        if (soronkent)
          return KerekitesTizedesre(bekerulesiAr(modszer, s), tizedes);
        const std::pair<int, qint64> kulcs{s.termekid, s.datum.toJulianDay()};
        auto tarolt = arak.constFind(kulcs);
        if (tarolt == arak.cend())
          tarolt = arak.insert(kulcs, KerekitesTizedesre(bekerulesiAr(modszer, s), tizedes));
        return *tarolt;
      }();
      // The value is computed from the already rounded price, so it agrees with the price in the
      // file: with two decimals, 10.126 becomes 10.13, and 1000 pieces are worth 10130, not 10126.
      // The three fields follow the column list given to TomegesIras below.
      ertekek.Sor(3);
      ertekek.Egesz(s.id);
      ertekek.Szoveg(QString::number(ar, 'f', 4).toLatin1());
      ertekek.Szoveg(QString::number(KerekitesTizedesre(s.mennyiseg * ar, 0), 'f', 0).toLatin1());
    }
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("create temp table ") + kArTabla + QStringLiteral(" (id integer, beszar text, ertek text)"));
    TomegesIras(MainConnection, kArTabla + QStringLiteral(" (id, beszar, ertek)"), ertekek);
    // The files' order numbered once, so that the files read it by a
    // number. The note number sorts without case as its lower case (what
    // its type compares): folded once for each line, not at each comparison.
    q.ExecSQL(QStringLiteral("create temp table tempekaer as select bt.id,sz.bizonylatszam,sz.ugyfelnev,bt.termekid,"
                             "bt.termekkod,bt.cikkszam,bt.termeknev,bt.vtsz,bt.mennyiseg,bt.mee,(bt.mennyiseg*bt.suly) suly,"
                             "v.beszar::numeric calcbeszar,v.ertek::numeric calcbeszertek,bt.egysegarnetto,bt.datum,"
                             "row_number() over (order by bt.datum,lower(sz.bizonylatszam::text),bt.id) sorrend") +
              tetelek + QStringLiteral(" join ") + kArTabla + QStringLiteral(" v on v.id=bt.id") + feltetel);
    // Its values have been copied into tempekaer by now.
    TempTablaTorles(MainConnection, kArTabla);
    return true;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    return hiba();
  }
}

// The rows read forward through a held cursor, their values as the driver
// gives them (the computed prices, exact numbers, as their texts).
bool TEkaerFeladasForm::XLSKeszit(const QString& fajl) {
  // The names are those of tempekaer's columns; id, egysegarnetto and sorrend are in the table but
  // not listed here. suly is already multiplied by the quantity, hence the total in its heading.
  const QList<TExportOszlop> oszlopok = {
      oszlop("DATUM", "Dátum", kXlsIgazitasKozep, QStringLiteral("yyyy.mm.dd.")),
      oszlop("BIZONYLATSZAM", "Szállítólevél száma", kXlsIgazitasBal),
      oszlop("UGYFELNEV", "Partner neve", kXlsIgazitasBal),
      oszlop("TERMEKID", "Termék sorsz.", kXlsIgazitasJobb),
      oszlop("TERMEKKOD", "Termékkód", kXlsIgazitasBal),
      oszlop("CIKKSZAM", "Cikkszám", kXlsIgazitasBal),
      oszlop("TERMEKNEV", "Megnevezés", kXlsIgazitasBal),
      oszlop("VTSZ", "VTSZ", kXlsIgazitasBal),
      oszlop("MENNYISEG", "Mennyiség", kXlsIgazitasJobb),
      oszlop("MEE", "Mee.", kXlsIgazitasBal),
      oszlop("CALCBESZAR", "Beszerzési egységár (Ft)", kXlsIgazitasJobb),
      oszlop("CALCBESZERTEK", "Érték (Ft)", kXlsIgazitasJobb),
      oszlop("SULY", "Súly (össz. kg)", kXlsIgazitasJobb)};
  return ExportIras(
      LekerdezesExportTabla(QStringLiteral("select * from tempekaer order by sorrend"), oszlopok), fajl);
}

// The declaration's lines in ISO-8859-2 with CR LF, the items written a
// thousand at a time as they are read, under a temporary name renamed into
// place: a failed write leaves no file.
bool TEkaerFeladasForm::XMLKeszit(const QString& fajl) {
  QSaveFile f(fajl);
  if (!f.open(QIODevice::WriteOnly)) {
    FigyelmeztetoUzenet(QStringLiteral("Az XML fájl létrehozása során hiba lépett fel!\rA fájl használatban van vagy a "
                                       "programnak nincs írási jogosultsága!"));
    return false;
  }
  QString puffer = QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-2\" ?>\r\n<Header>\r\n");
  // The items' lines converted and written a block at a time.
  const auto iras = [&f, &puffer] {
    // The length is compared in converted bytes rather than in characters of the buffer, so a
    // short write and the -1 of an error both count as failure.
    const QByteArray tartalom = KodlapraAlakitas(puffer, "ISO-8859-2");
    puffer.clear();
    return f.write(tartalom) == tartalom.size();
  };
  bool ok = true;
  {
    // The cursor is confined to this block, so it is gone before the file is committed or a
    // message waits for the user.
    TKurzorOlvaso q(MainConnection, QStringLiteral("ekaer_xml"),
                    QStringLiteral("select vtsz,termeknev,suly,calcbeszertek,cikkszam from tempekaer order by sorrend"));
    // The value is escaped here, the element name is written as it stands.
    const auto elem = [&puffer](QLatin1String nev, const QString& ertek) {
      puffer += QLatin1String("    <");
      puffer += nev;
      puffer += QLatin1Char('>');
      puffer += XMLSzovegKodolas(ertek);
      puffer += QLatin1String("</");
      puffer += nev;
      puffer += QLatin1String(">\r\n");
    };
    // With 2500 items the buffer is written after the 1000th and the 2000th, and the last 500 go
    // out with the closing tag. ok is tested first, so a failed write ends the reading.
    for (int n = 1; ok && !q.Eof(); q.Next(), ++n) {
      puffer += QLatin1String("  <tradeCardItem>\r\n");
      elem(QLatin1String("tradeReason"), QStringLiteral("S"));
      // The numbers passed to Ertek are positions in the select list above, so the two have to be
      // changed together.
      elem(QLatin1String("productVtsz"), szamjegyek(q.Ertek(0).toString()));
      elem(QLatin1String("productName"), q.Ertek(1).toString().trimmed());
      elem(QLatin1String("weight"), egesz(q.Ertek(2).toDouble()));
      elem(QLatin1String("value"), egesz(q.Ertek(3).toDouble()));
      elem(QLatin1String("importerItemNumber"), q.Ertek(4).toString().trimmed());
      puffer += QLatin1String("  </tradeCardItem>\r\n");
      if (n % 1000 == 0)
        ok = iras();
    }
  }
  puffer += QLatin1String("</Header>\r\n");
  // Each step runs if the one before it succeeded: the last block is written, then commit gives
  // the file its final name. A file already standing under that name keeps its content until then.
  if (!ok || !iras() || !f.commit()) {
    f.cancelWriting();
    FigyelmeztetoUzenet(QStringLiteral("Az XML fájl létrehozása során hiba lépett fel!"));
    return false;
  }
  return true;
}

// Not while the work runs; the working table goes with the dialog.
void TEkaerFeladasForm::done(int r) {
  if (!isEnabled())
    return;
  // Runs on cancel too, when no table may have been made yet.
  TempTablaTorles(MainConnection, kTabla);
  TParbeszedKeret::done(r);
}

bool EkaerMeghivas(TSzallitolevelnyilvForm& nyilv, const QList<int>& azonositok) {
  if (azonositok.isEmpty())
    return false;
  TEkaerFeladasForm ablak(&nyilv);
  // GenerateQuery falls back on ForrasID when ForrasIDLista is empty; otherwise the list decides
  // and ForrasID is not read there.
  ablak.ForrasID = azonositok.size() > 1 ? nyilv.AktualisID() : azonositok.first();
  ablak.ForrasIDLista = ForrasIDLista(azonositok);
  return ModalMutat(&ablak) == QDialog::Accepted;
}
