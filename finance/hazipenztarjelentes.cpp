/*
 * Prints the cash report of a day or a period from the rows of a temporary table, together with a
 * breakdown of the closing balance into denominations. ElsoMegjelenes takes the closing balance,
 * the denominations and the stored options; from then on the list Cimletek holds the counts and
 * the grid is redrawn from it after every change. Counts come either from typing or from the
 * automatic fill, and the red or normal total shows whether they match the closing balance. OK
 * refuses a mismatch unless the breakdown is switched off, then stores the options, builds the
 * report from the same state and opens the preview. The caller has to set the table name, dates,
 * currency and opening balance before ElsoMegjelenes runs.
 */
#include "finance/hazipenztarjelentes.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

namespace {

// Section shared by the reading in beallitas and the writing in RendbenActExecute; both must use
// the same one or stored options are not found again.
const QString kNyomtatas = QStringLiteral("Nyomtatás");
// Exclusive limit: a denomination has to be below this value to be accepted.
constexpr double kLegnagyobbCimlet = 1000000001;
// The exact breakdown is searched over at most this many units.
constexpr qint64 kKeresesiKorlat = 20000000;

qint64 egyseg(double ertek, int tizedes) { return std::llround(ertek * std::pow(10.0, tizedes)); }

// The name is read as UTF-8 because the option names have accented letters; the default is plain
// Latin-1.
QString beallitas(const char* nev, const char* alap) {
  return RegistryOlvas(true, kNyomtatas, QString::fromUtf8(nev), QString::fromLatin1(alap));
}

// The count cells take digits only.
class TDarabDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The pattern also accepts an empty cell, which CimletDarabBeallitas then takes as 0. The
  // validator belongs to the editor and is deleted with it.
  QWidget* createEditor(QWidget* szulo, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* e = new QLineEdit(szulo);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
  }
};

}  // namespace

// Parses the comma separated list of the settings. As the comma separates items, a fraction needs
// a decimal point: "0.5" is one denomination, while "0,5" is read as 0 and 5, of which only 5 is
// kept. Duplicates are kept.
QList<TCimlet> CimletekBeallitasbol(const QString& lista, int tizedes) {
  QList<TCimlet> l;
  for (const QString& darab : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool szam = false;
    const double ertek = darab.trimmed().toDouble(&szam);
    if (!szam || !(ertek > 0) || ertek >= kLegnagyobbCimlet)
      continue;
    l << TCimlet{KerekitesTizedesre(ertek, quint8(tizedes)), 0};
  }
  // Largest first is a rule the automatic fill depends on: it takes the first element as the
  // largest denomination.
  std::stable_sort(l.begin(), l.end(), [](const TCimlet& a, const TCimlet& b) { return a.Cimlet > b.Cimlet; });
  return l;
}

// Fewest pieces by dynamic programming over the part of the amount that the
// smaller denominations may need: an exact breakdown, when one exists, has
// one whose smaller pieces add up to less than the sum of the least common
// multiples with the largest denomination; the rest is the largest one's.
void CimletekAutomatikusFeltoltese(QList<TCimlet>& cimletek, double osszeg, int tizedes) {
  // Old counts go first, so a zero or negative amount ends with an empty breakdown, and both
  // branches below start from zero.
  for (TCimlet& c : cimletek)
    c.Darab = 0;
  const qint64 z = egyseg(osszeg, tizedes);
  if (cimletek.isEmpty() || z <= 0)
    return;
  std::vector<qint64> d;
  for (const TCimlet& c : cimletek)
    d.push_back(egyseg(c.Cimlet, tizedes));
  // Correct only for a list in descending order, as CimletekBeallitasbol returns it.
  const qint64 legnagyobb = d.front();
  qint64 korlat = 0;
  // Adds the least common multiple of each denomination and the largest, dividing before
  // multiplying to keep the intermediate value small. For 20000, 10000 and 5000 each one is 20000,
  // so the sum is 60000.
  for (qint64 e : d)
    korlat += e / std::gcd(e, legnagyobb) * legnagyobb;
  // Pieces of the largest denomination that can be set aside without searching. With the bound
  // 60000 above, 125000 gives 65000 / 20000 = 3 pieces and leaves 65000 to search. An amount below
  // the bound gives a negative quotient or zero, and max turns it into 0, so everything is
  // searched.
  const qint64 elore = std::max<qint64>(0, (z - korlat) / legnagyobb);
  const qint64 maradek = z - elore * legnagyobb;
  // The limit applies to the remainder, not to the whole amount. It bounds the time and the two
  // tables below, which at the limit take about 160 MB with 4-byte integers.
  if (maradek <= kKeresesiKorlat) {
    constexpr int kNincs = -1;
    // For each sum, darab holds the fewest pieces that make it exactly and utolso the index of the
    // last denomination used; kNincs marks a sum that cannot be made.
    std::vector<int> darab(size_t(maradek) + 1, kNincs), utolso(size_t(maradek) + 1, kNincs);
    darab[0] = 0;
    // Sums go upwards, so every smaller sum is final when it is used. With 5 and 2, the sum 6
    // cannot use 5 because 1 is unreachable, but 4 takes two pieces, so 6 takes three; taking the
    // largest first would have stuck at 1. The strict comparison keeps the earlier, larger
    // denomination on a tie.
    for (qint64 a = 1; a <= maradek; ++a)
      for (size_t i = 0; i < d.size(); ++i)
        if (d[i] <= a && darab[size_t(a - d[i])] != kNincs &&
            (darab[size_t(a)] == kNincs || darab[size_t(a - d[i])] + 1 < darab[size_t(a)])) {
          darab[size_t(a)] = darab[size_t(a - d[i])] + 1;
          utolso[size_t(a)] = int(i);
        }
    if (darab[size_t(maradek)] != kNincs) {
      // The pieces set aside are assigned here, before the loop adds those found for the
      // remainder; the other way round they would overwrite them.
      cimletek[0].Darab = int(elore);
      // Walks back through the last pieces to zero: 6, 4, 2, 0 in the example with 5 and 2,
      // counting one piece of 2 at each step.
      for (qint64 a = maradek; a > 0; a -= d[size_t(utolso[size_t(a)])])
        ++cimletek[utolso[size_t(a)]].Darab;
      return;
    }
  }
  // No exact breakdown: largest first, the rest stays.
  qint64 r = z;
  // Also reached when the remainder exceeds the search limit. With 20000, 10000 and 5000, an
  // amount of 13000 gives one piece of 10000 and leaves 3000 uncovered, so the total stays below
  // the closing balance and OK will refuse it until it is corrected or the breakdown is switched
  // off.
  for (size_t i = 0; i < d.size(); ++i) {
    cimletek[int(i)].Darab += int(r / d[i]);
    r %= d[i];
  }
}

// Last day of the report plus its length, both end days counted: 1 to 31 March 2024 gives
// "2024-3-31-N31", a single day ends in N1. Month and day are not padded with zeros.
QString JelentesAzonosito(const QDate& tol, const QDate& ig) {
  return QStringLiteral("%1-%2-%3-N%4").arg(ig.year()).arg(ig.month()).arg(ig.day()).arg(tol.daysTo(ig) + 1);
}

// Builds the widgets only; no cash data is read here, so the caller can still fill in the public
// fields afterwards.
THazipenztarjelentesForm::THazipenztarjelentesForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("HazipenztarjelentesForm"));
  setWindowTitle(QStringLiteral("Pénztárjelentés nyomtatása"));
  felepites();
  ListaAblak(641);
}

void THazipenztarjelentesForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo, windowTitle());
  FigyelemPanel = new QFrame(this);
  FigyelemPanel->setObjectName(QStringLiteral("FigyelemPanel"));
  FigyelemPanel->setFrameShape(QFrame::StyledPanel);
  auto* p = new QVBoxLayout(FigyelemPanel);
  p->addWidget(new QLabel(QStringLiteral("FIGYELEM!"), FigyelemPanel));
  auto* figyelem = new QLabel(QStringLiteral("A címletezés funkció jelenleg nem elérhető, mert a pénztár "
                                             "beállításainál nem sorolta fel a kezelni kívánt címleteket!"),
                              FigyelemPanel);
  figyelem->setWordWrap(true);
  p->addWidget(figyelem);
  // Stays hidden until ElsoMegjelenes finds that no usable denomination is configured.
  FigyelemPanel->hide();
  fo->addWidget(FigyelemPanel);
  fo->addWidget(new QLabel(QStringLiteral("Kérem, adja meg a címletek darabszámát!"), this));
  CimletGrid = new QTableWidget(0, 3, this);
  CimletGrid->setObjectName(QStringLiteral("CimletGrid"));
  CimletGrid->setHorizontalHeaderLabels({QStringLiteral("Darab"), QStringLiteral("Címlet"), QStringLiteral("Összeg")});
  CimletGrid->verticalHeader()->hide();
  CimletGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  CimletGrid->setItemDelegateForColumn(0, new TDarabDelegate(CimletGrid));
  CimletGrid->setMinimumHeight(200);
  fo->addWidget(CimletGrid, 1);
  OsszesenLabel = new QLabel(this);
  OsszesenLabel->setObjectName(QStringLiteral("OsszesenLabel"));
  OsszesenLabel->setAlignment(Qt::AlignRight);
  fo->addWidget(OsszesenLabel);
  ZaroLabel = new QLabel(this);
  ZaroLabel->setObjectName(QStringLiteral("ZaroLabel"));
  QFont felkover = ZaroLabel->font();
  felkover.setBold(true);
  ZaroLabel->setFont(felkover);
  fo->addWidget(ZaroLabel);
  fo->addWidget(new QLabel(QStringLiteral("Egyéb beállítások:"), this));
  const auto doboz = [&](const char* nev, const char* felirat, const char* sugo = nullptr) {
    auto* c = new QCheckBox(QString::fromUtf8(felirat), this);
    c->setObjectName(QString::fromLatin1(nev));
    if (sugo)
      c->setToolTip(QString::fromUtf8(sugo));
    fo->addWidget(c);
    return c;
  };
  CBAutomatikus = doboz("CBAutomatikus", "A program töltse ki automatikusan a címletezés táblázatot");
  CBCimletNelkul = doboz("CBCimletNelkul", "Pénztárjelentés nyomtatása címletezés nélkül");
  CBBizonylatszam = doboz("CBBizonylatszam", "Bizonylatszám feltüntetése a szövegben");
  CBRacsozas = doboz("CBRacsozas", "Sor segéd rácsozás", "Minden sort vízszintes vonallal különít el egymástól.");
  CBSatirozas = doboz("CBSatirozas", "Sor segéd satírozás", "Minden második sort halvány szürke színnel jelez.");
  MentesMegseSugoSor(this, fo, RendbenBtn, MegseBtn, QStringLiteral("hazipenztarjelentes.htm"),
                     [this] { RendbenActExecute(); });
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  // Only the count column is input. The signal also fires for changes made by code, which is why
  // gridFrissites blocks it while it fills the grid.
  connect(CimletGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == 0)
      CimletDarabBeallitas(item->row(), item->text());
  });
  // Uses clicked, which setChecked does not emit, so restoring the stored option does not start a
  // fill. Clearing the box leaves the counts as they are.
  connect(CBAutomatikus, &QCheckBox::clicked, this, [this](bool be) {
    if (be)
      AutomatikusFeltoltes();
  });
}

// Equal dates are not enough: with Idoszaki set, a report of one day still counts as a period
// report.
bool THazipenztarjelentesForm::NapiJelentes() const { return !Idoszaki && DatumTol == DatumIg; }

void THazipenztarjelentesForm::ElsoMegjelenes() {
  const QString cim = NapiJelentes() ? QStringLiteral("Napi pénztárjelentés nyomtatása")
                                     : QStringLiteral("Időszaki pénztárjelentés nyomtatása");
  setWindowTitle(cim);
  FejFelirat->setText(cim);
  Lekerdezes q(MainConnection);
  // The closing balance is the running balance of the last row in sorszamszoveg order, the same
  // order the report prints in. An empty table means no movement, so the opening balance is also
  // the closing one.
  q.Open(QStringLiteral("select egyenleg from ") + TempTablaNev + QStringLiteral(" order by sorszamszoveg desc limit 1"));
  // Rounded with the same helper as CimletOsszeg, because the two are later compared for exact
  // equality.
  ZaroEgyenleg = KerekitesTizedesre(q.Eof() ? NyitoEgyenleg : q.AsFloat(QStringLiteral("egyenleg")), quint8(TizedesVeg));
  ZaroLabel->setText(QStringLiteral("Záró egyenleg (") + DatumSzoveg(DatumIg) + QStringLiteral("): ") +
                     SzamFormazas(ZaroEgyenleg, quint8(TizedesVeg)) + QLatin1Char(' ') + DevizaNev);
  Cimletek = CimletekBeallitasbol(CimletLista, TizedesVeg);
  CBBizonylatszam->setChecked(beallitas("Pénztárjelentés bizonylatszámmal", "1") == QLatin1String("1"));
  CBCimletNelkul->setChecked(beallitas("Pénztárjelentés címletezés nélkül", "0") == QLatin1String("1"));
  CBRacsozas->setChecked(beallitas("Pénztárjelentés_rácsozás", "0") == QLatin1String("1"));
  CBSatirozas->setChecked(beallitas("Pénztárjelentés_satírozás", "1") == QLatin1String("1"));
  CBAutomatikus->setChecked(beallitas("Pénztárjelentés automatikus címletezés", "0") == QLatin1String("1"));
  // Without denominations the report can only be printed without a breakdown, so that option is
  // forced and locked. The disabled state also tells RendbenActExecute not to store the forced
  // values.
  const bool nincs = Cimletek.isEmpty();
  FigyelemPanel->setVisible(nincs);
  CimletGrid->setEnabled(!nincs);
  CBAutomatikus->setEnabled(!nincs);
  if (nincs) {
    CBAutomatikus->setChecked(false);
    CBCimletNelkul->setChecked(true);
    CBCimletNelkul->setEnabled(false);
  }
  // Has to follow the reading of the options and of Cimletek. The automatic fill redraws the grid
  // itself, so one call is enough in either case.
  if (CBAutomatikus->isChecked())
    AutomatikusFeltoltes();
  else
    gridFrissites();
  if (nincs || CBAutomatikus->isChecked())
    RendbenBtn->setFocus();
  else
    CimletGrid->setFocus();
}

void THazipenztarjelentesForm::gridFrissites() {
  // Without this, each new count item would emit itemChanged, whose handler calls this method
  // again.
  const QSignalBlocker csend(CimletGrid);
  const QString utotag = QLatin1Char(' ') + DevizaNev;
  CimletGrid->setRowCount(int(Cimletek.size()));
  for (int i = 0; i < Cimletek.size(); ++i) {
    const TCimlet& c = Cimletek[i];
    auto* darab = new QTableWidgetItem(SzamFormazas(c.Darab, 0) + QStringLiteral(" db"));
    darab->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    darab->setData(Qt::EditRole, QString::number(c.Darab));
    CimletGrid->setItem(i, 0, darab);
    for (int o = 1; o < 3; ++o) {
      auto* item = new QTableWidgetItem(SzamFormazas(o == 1 ? c.Cimlet : c.Cimlet * c.Darab, quint8(TizedesVeg)) + utotag);
      // Denomination and amount are derived from Cimletek, so only the count can be edited.
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setBackground(QColor(Qt::lightGray));
      CimletGrid->setItem(i, o, item);
    }
  }
  osszesenFrissites();
}

// A count of eight or more digits, and an empty one, is 0.
void THazipenztarjelentesForm::CimletDarabBeallitas(int sor, const QString& szoveg) {
  if (sor < 0 || sor >= Cimletek.size())
    return;
  // Removes the unit and the ordinary and no-break spaces used between digit groups, so "1 250 db"
  // becomes 1250.
  QString s = szoveg;
  s.remove(QStringLiteral(" db")).remove(QLatin1Char(' ')).remove(QChar(0xA0));
  // The length limit keeps the largest count at 9999999, well inside an int; text that is not a
  // number also gives 0. The redraw that follows replaces the typed text with the stored value.
  Cimletek[sor].Darab = s.size() >= 8 ? 0 : s.toInt();
  gridFrissites();
}

// The sum is rounded because binary fractions drift: three pieces of 0.1 add up to slightly more
// than 0.3, which would otherwise count as a mismatch.
double THazipenztarjelentesForm::CimletOsszeg() const {
  double t = 0;
  for (const TCimlet& c : Cimletek)
    t += c.Cimlet * c.Darab;
  return KerekitesTizedesre(t, quint8(TizedesVeg));
}

void THazipenztarjelentesForm::osszesenFrissites() {
  const double t = CimletOsszeg();
  OsszesenLabel->setText(QStringLiteral("Összesen: ") + SzamFormazas(t, quint8(TizedesVeg)) + QLatin1Char(' ') +
                         DevizaNev);
  // The same comparison as in RendbenActExecute, so the warning colour shows in advance that OK
  // will be refused, unless printing without a breakdown is chosen.
  OsszesenLabel->setStyleSheet(t != ZaroEgyenleg
                                   ? QStringLiteral("color: #ff0000; background: ") + WinSzin(8421631).name()
                                   : QStringLiteral("color: ") + WinSzin(12122813).name() +
                                         QStringLiteral("; background: ") + WinSzin(14810595).name());
}

// Overwrites counts typed earlier. If no exact breakdown is found, the total label keeps its
// warning colour.
void THazipenztarjelentesForm::AutomatikusFeltoltes() {
  CimletekAutomatikusFeltoltese(Cimletek, ZaroEgyenleg, TizedesVeg);
  gridFrissites();
  CimletGrid->setCurrentCell(0, 0);
}

void THazipenztarjelentesForm::RendbenActExecute() {
  if (!MentesJogos())
    return;
  // Checked before anything is stored, so a refused report leaves the saved options unchanged.
  if (!CBCimletNelkul->isChecked() && CimletOsszeg() != ZaroEgyenleg) {
    FigyelmeztetoUzenet(
        QStringLiteral("A címletezés alapján számolt összeg nem egyezik a pénztár záróegyenlegével!"));
    return;
  }
  // Writes "1" or "0", the form ElsoMegjelenes compares with. The names must stay identical in
  // both methods.
  const auto ir = [](const char* nev, const QCheckBox* c) {
    RegistryIr(true, kNyomtatas, QString::fromUtf8(nev), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  };
  ir("Pénztárjelentés bizonylatszámmal", CBBizonylatszam);
  // A disabled box holds a forced value; storing it would lose the user's own choice for cash
  // desks that do have denominations.
  if (CBCimletNelkul->isEnabled())
    ir("Pénztárjelentés címletezés nélkül", CBCimletNelkul);
  ir("Pénztárjelentés_rácsozás", CBRacsozas);
  ir("Pénztárjelentés_satírozás", CBSatirozas);
  if (CBAutomatikus->isEnabled())
    ir("Pénztárjelentés automatikus címletezés", CBAutomatikus);
  std::unique_ptr<Riport> riport = Riportkeszites();
  ElonezetMegjelenites(*riport, 0);
}

// Works from the state ElsoMegjelenes and the grid left behind and does not check the breakdown
// itself; RendbenActExecute does that before the call.
std::unique_ptr<Riport> THazipenztarjelentesForm::Riportkeszites() const {
  const bool napi = NapiJelentes();
  const QString cim = napi ? QStringLiteral("Napi pénztárjelentés") : QStringLiteral("Időszaki pénztárjelentés");
  const QString penztar = DevizaNev + QStringLiteral(" pénztár");
  const QString idoszak = napi ? QStringLiteral("( ") + DatumSzoveg(DatumIg) + QStringLiteral(" )")
                               : QStringLiteral("( ") + DatumSzoveg(DatumTol) + QStringLiteral(" - ") +
                                     DatumSzoveg(DatumIg) + QStringLiteral(" )");
  auto riport = std::make_unique<Riport>();
  riport->DokumentumNev = cim + QStringLiteral(" - ") + penztar + QLatin1Char(' ') + idoszak;
  NyomtatoBeallitasBetoltes(*riport, false);
  // Set after the printer settings are loaded, so A4 portrait holds whatever they contain; the
  // layout below is measured for it.
  riport->Papir = QPageSize::A4;
  riport->Fekvo = false;
  // The alias calcsorszam is the field name the "Sorszám" column asks for. The ascending order
  // puts the row that supplied the closing balance last.
  riport->Adatok = std::make_shared<RiportAdatok>(
      RiportLekerdezes(QStringLiteral("select datum,sorszamszoveg as calcsorszam,ugyfelnev,szoveg,bizonylatszam,bevetel,kiadas,egyenleg "
                                      "from ") +
                       TempTablaNev + QStringLiteral(" order by sorszamszoveg")));
  const QString maszk = SzamMaszk(TizedesVeg);
  const bool bizonylatszam = CBBizonylatszam->isChecked();
  TListaOszlop datum = ListaOszlop(QStringLiteral("Dátum"), 20, QStringLiteral("DATUM"));
  datum.Ertek = [](const RiportKornyezet& k) { return DatumSzoveg(k.Mezo(QStringLiteral("DATUM")).toDate()); };
  TListaOszlop nev = ListaOszlop(QStringLiteral("Név"), 40, QStringLiteral("UGYFELNEV"));
  nev.Sortores = true;
  TListaOszlop szoveg = ListaOszlop(bizonylatszam ? QStringLiteral("Szöveg / Bizonylatszám") : QStringLiteral("Szöveg"),
                                    46, QStringLiteral("SZOVEG"));
  szoveg.Sortores = true;
  // The option is captured by value, so the finished report does not depend on the check box. An
  // empty number or "-" counts as none; otherwise the number goes on a second line, or stands
  // alone when the text is empty.
  szoveg.Ertek = [bizonylatszam](const RiportKornyezet& k) -> QVariant {
    const QString s = k.Mezo(QStringLiteral("SZOVEG")).toString().trimmed();
    const QString b = k.Mezo(QStringLiteral("BIZONYLATSZAM")).toString().trimmed();
    if (!bizonylatszam || b.isEmpty() || b == QLatin1String("-"))
      return s;
    return s.isEmpty() ? b : s + QLatin1Char('\n') + b;
  };
  const QList<TListaOszlop> oszlopok{ListaOszlop(QStringLiteral("Sorszám"), 24, QStringLiteral("CALCSORSZAM")),
                                     datum,
                                     nev,
                                     szoveg,
                                     ListaOszlop(QStringLiteral("Bevétel"), 22, QStringLiteral("BEVETEL"), TizedesVeg),
                                     ListaOszlop(QStringLiteral("Kiadás"), 22, QStringLiteral("KIADAS"), TizedesVeg),
                                     ListaOszlop(QStringLiteral("Egyenleg"), 24, QStringLiteral("EGYENLEG"), TizedesVeg)};
  TListaStilus stilus;
  stilus.Racsozas = CBRacsozas->isChecked();
  stilus.Satirozas = CBSatirozas->isChecked();
  ListaRiportFelepites(*riport, TListaFej{cim}, oszlopok, stilus);
  const double w = riport->PapirMeret().width() - riport->MargoBal - riport->MargoJobb;

  // The title band of the cash report.
  RiportSav& c = riport->Cim;
  // Removes what ListaRiportFelepites put into the title band, so this must come after that call
  // or the two titles would overlap.
  c.elemek.clear();
  double y = 0;
  for (const QString& kulcs : {QStringLiteral("Lista 1.sor"), QStringLiteral("Lista 2.sor")}) {
    // The position moves on even when a setting is empty, so the title always starts at the same
    // height: y is 9 after the loop and the band is 29 high.
    c.Szoveg({0, y, w * 0.6, 4.5}, BeallitasOlvas(kulcs, QString())).Meret(8);
    y += 4.5;
  }
  c.Szoveg({0, y + 1, w * 0.7, 7}, cim).Nev(QStringLiteral("Cim")).Meret(14).Felkover();
  c.Szoveg({0, y + 8, w * 0.7, 5}, penztar).Nev(QStringLiteral("Penztar")).Meret(10).Felkover();
  c.Szoveg({0, y + 13, w * 0.7, 5}, idoszak).Nev(QStringLiteral("Idoszak")).Meret(10);
  c.Szoveg({w * 0.7, 0, w * 0.3, 6}, JelentesAzonosito(DatumTol, DatumIg))
      .Nev(QStringLiteral("Azonosito"))
      .Meret(11)
      .Felkover()
      .Jobbra();
  c.Szoveg({w * 0.7, 6, w * 0.3, 4}, QStringLiteral("jelentés azonosító")).Meret(7).Jobbra();
  c.magassag = y + 20;

  // The summary: counts, sums, balances, the denominations and signatures.
  Lekerdezes q(MainConnection);
  // Counts only rows with a positive value in the given column. Summing no rows gives null in SQL,
  // which coalesce turns into 0. The column name is put into the text because a name cannot be
  // bound as a parameter; the callers pass fixed names.
  const auto darabOsszeg = [&](const char* mezo) {
    const QString m = QString::fromLatin1(mezo);
    q.Open(QStringLiteral("select count(id) sumdb, coalesce(sum(%1),0) osszeg from %2 where %1>0").arg(m, TempTablaNev));
    return std::make_pair(q.AsInteger(QStringLiteral("sumdb")), q.AsFloat(QStringLiteral("osszeg")));
  };
  const auto [bevDb, bev] = darabOsszeg("bevetel");
  const auto [kiadDb, kiad] = darabOsszeg("kiadas");
  const auto szam = [this](double v) { return SzamFormazas(v, quint8(TizedesVeg)); };
  // 198 is the sum of the list's column widths and 22 the width of an amount column, so this
  // scales with the printable width. Changing the widths in oszlopok means changing these numbers
  // too.
  const double x1 = w * 0.45, oszlop = 22 * w / 198;
  RiportSav& o = riport->Osszesito;
  // Needs an element already in the summary band, so it can only run after ListaRiportFelepites.
  o.elemek.front().Nev(QStringLiteral("Zaro"));
  double sy = 3;
  // The first value is a caption, the next three go into columns counted from the right edge: with
  // w = 198 they start at 132, 154 and 176. Empty strings hold a place, so a lone balance still
  // lands in the last column.
  const auto sor = [&](const QString& bal, const QString& kozep, const QStringList& ertekek) {
    o.Szoveg({0, sy, x1 * 0.6, 4.5}, bal).Meret(8).Felkover();
    o.Szoveg({x1 * 0.6, sy, x1 * 0.4, 4.5}, kozep).Meret(8);
    o.Szoveg({w - 3 * oszlop - 40, sy, 38, 4.5}, ertekek.value(0)).Meret(8).Felkover().Jobbra();
    for (int i = 1; i < ertekek.size(); ++i)
      o.Szoveg({w - (4 - i) * oszlop, sy, oszlop - 1, 4.5}, ertekek[i]).Meret(8).Jobbra();
    sy += 5;
  };
  sor(QStringLiteral("Bevételi pénztárbizonylat:"), QString::number(bevDb) + QStringLiteral(" db"),
      {QStringLiteral("Nyitó egyenleg:"), QString(), QString(), szam(NyitoEgyenleg)});
  sor(QStringLiteral("Kiadási pénztárbizonylat:"), QString::number(kiadDb) + QStringLiteral(" db"),
      {napi ? QStringLiteral("Napi forgalom:") : QStringLiteral("Időszaki forgalom:"), szam(bev), szam(kiad),
       szam(bev - kiad)});
  // The closing balance is the one read from the last row, not opening balance plus turnover, so
  // the printed figures can be checked against each other.
  sor(QStringLiteral("Összesen:"), QString::number(bevDb + kiadDb) + QStringLiteral(" db"),
      {QStringLiteral("Záró egyenleg:"), QString(), QString(), szam(ZaroEgyenleg)});
  // Follows the same option that skips the check in RendbenActExecute, so a printed breakdown has
  // been matched with the closing balance. Denominations with a count of 0 are listed too.
  if (!CBCimletNelkul->isChecked()) {
    sy += 3;
    o.Szoveg({0, sy, w, 5}, QStringLiteral("Záró egyenleg címletenként")).Nev(QStringLiteral("CimletCim")).Meret(9).Felkover();
    sy += 5.5;
    const QStringList fejek{QStringLiteral("Darab"), QStringLiteral("Címlet"), QStringLiteral("Összeg")};
    for (int i = 0; i < 3; ++i)
      o.Szoveg({i * 30.0, sy, 28, 4.5}, fejek[i]).Meret(8).Felkover().Jobbra();
    sy += 5;
    for (const TCimlet& cimlet : Cimletek) {
      const QStringList ertekek{SzamFormazas(cimlet.Darab, 0) + QStringLiteral(" db"), szam(cimlet.Cimlet),
                                szam(cimlet.Cimlet * cimlet.Darab)};
      for (int i = 0; i < 3; ++i)
        o.Szoveg({i * 30.0, sy, 28, 4.5}, ertekek[i]).Meret(8).Jobbra();
      sy += 4.5;
    }
  }
  sy += 4;
  o.Szoveg({0, sy, w, 5}, QStringLiteral("Egyéb feljegyzések (pl. eltérés esetén többlet vagy hiány feltüntetése, stb.):"))
      .Meret(8);
  // Leaves blank space for handwritten notes above the signature lines.
  sy += 24;
  for (int i = 0; i < 2; ++i) {
    // Both lines are 60 long and stand 10 from their edge, the right one from w - 70 to w - 10.
    const double bal = i == 0 ? 10 : w - 70;
    o.Vonal({bal, sy, 60, 1}, VonalPozicio::Felso).Stilus(Qt::DotLine);
    o.Szoveg({bal, sy + 1, 60, 4.5}, i == 0 ? QStringLiteral("Pénztáros") : QStringLiteral("Ellenőr")).Meret(8).Kozepre();
  }
  // Set last because the height depends on how many denominations were listed.
  o.magassag = sy + 7;
  riport->OldalLablec.Szoveg({0, 1, w * 0.7, 4.5}, NyomtatasLablecSzoveg()).Meret(7);
  NyomtatasiBetutipusBeallitas(*riport, false);
  riport->Eszkoz = RiportEszkoz::Kepernyo;
  return riport;
}
