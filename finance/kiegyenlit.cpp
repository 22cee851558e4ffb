/*
 * Shows the settlements of one invoice in a modal list and lets the user add, modify, delete or
 * export them. The caller sets the direction and the invoice id before the window is shown,
 * because the first load runs from ElsoMegjelenes and reads both. Frissites is the hub: it reads
 * the invoice and its rows afresh and sets the currency and decimals that the amount texts, the
 * editor and later reloads rely on. Saving and deleting go through other units, after which the
 * list is reloaded from the database instead of being patched. Valtozott gathers whether anything
 * changed and is handed back to the opener.
 */
#include "finance/kiegyenlit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/gridbeallitas.h"
#include "common/szamok.h"
#include "common/sugobillentyu.h"
#include "finance/kiegyenlitexport.h"
#include "finance/kiegyenlitmentes.h"
#include "finance/kiegyenlitszerk.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kGridKulcs = QStringLiteral("Kiegyenlítések");
// The id and the build number of a settlement travel on the item in column 0 of its row; the other
// columns carry text only, so readers must go to column 0 first.
constexpr int kIdSzerep = Qt::UserRole + 1;
constexpr int kBuildnoSzerep = Qt::UserRole + 2;

bool kimeno(const QString& irany) { return irany == QLatin1String("K"); }

QStandardItem* cella(const QString& szoveg, Qt::Alignment igazitas = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* c = new QStandardItem(szoveg);
  c->setEditable(false);
  c->setTextAlignment(igazitas);
  return c;
}

void felirat(QLabel* l, const QString& szoveg, const QColor& szin) {
  l->setText(szoveg);
  l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(szin.name()));
}

}  // namespace

TKiegyenlitForm::TKiegyenlitForm(QWidget* parent) : TParbeszedKeret(parent), m_modell(new QStandardItemModel(this)) {
  setObjectName(QStringLiteral("KiegyenlitForm"));
  setWindowTitle(QStringLiteral("Kiegyenlítés kezelése"));
  // The widgets are created in felepites, so it has to run before ListaAblak works on the finished
  // window.
  felepites();
  ListaAblak(619);
}

void TKiegyenlitForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo, windowTitle());
  auto* fej = new QGridLayout;
  PartnerLabel = new QLabel(this);
  SzamlaszamLabel = new QLabel(this);
  for (QLabel* l : {PartnerLabel, SzamlaszamLabel})
    l->setStyleSheet(QStringLiteral("font-weight: bold"));
  fej->addWidget(new QLabel(QStringLiteral("Partner neve:"), this), 0, 0);
  fej->addWidget(PartnerLabel, 0, 1);
  fej->addWidget(new QLabel(QStringLiteral("Számlaszám:"), this), 1, 0);
  fej->addWidget(SzamlaszamLabel, 1, 1);
  fej->setColumnStretch(1, 1);
  fo->addLayout(fej);
  fo->addWidget(new QLabel(QStringLiteral("Eddigi kiegyenlítések listája:"), this));
  Grid = new QTableView(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setModel(m_modell);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setStretchLastSection(true);
  Grid->horizontalHeader()->setSectionsMovable(true);
  fo->addWidget(Grid, 1);
  RacsEnterParancs(Grid, [this] { Szerkesztes(false); });
  // Home and End jump to the first and last row while keeping the column. The init-capture copies
  // the structured binding, which a lambda could not capture directly before C++20.
  for (const auto& [billentyu, elso] : {std::pair{Qt::Key_Home, true}, std::pair{Qt::Key_End, false}}) {
    auto* ugras = new QShortcut(QKeySequence(billentyu), Grid, [this, elso = elso] {
      if (SorDarab() > 0)
        Grid->setCurrentIndex(m_modell->index(elso ? 0 : SorDarab() - 1, std::max(0, Grid->currentIndex().column())));
    });
    // With the widget context the two keys act only while the grid itself has the focus; the
    // default context would claim them in the whole window.
    ugras->setContext(Qt::WidgetShortcut);
  }

  auto* osszegek = new QGridLayout;
  FizetendoLabel = new QLabel(this);
  KifizetveLabel = new QLabel(this);
  EgyenlegCimke = new QLabel(this);
  EgyenlegCimke->setObjectName(QStringLiteral("EgyenlegCimke"));
  EgyenlegLabel = new QLabel(this);
  EgyenlegLabel->setObjectName(QStringLiteral("EgyenlegLabel"));
  // Column 0 stays empty and gets the stretch below, which pushes captions and amounts to the
  // right edge.
  const auto osszegSor = [&](int i, QLabel* cimke, QLabel* ertek) {
    ertek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    osszegek->addWidget(cimke, i, 1);
    osszegek->addWidget(ertek, i, 2);
  };
  osszegSor(0, new QLabel(QStringLiteral("Bruttó fizetendő:"), this), FizetendoLabel);
  osszegSor(1, new QLabel(QStringLiteral("Kifizetve:"), this), KifizetveLabel);
  osszegSor(2, EgyenlegCimke, EgyenlegLabel);
  osszegek->setColumnStretch(0, 1);
  fo->addLayout(osszegek);

  auto* gombok = new QHBoxLayout;
  UjBtn = ParancsGomb(this, gombok, "UjBtn", QStringLiteral("Új tétel"), "Uj", QKeySequence(Qt::Key_Insert),
                      [this] { Szerkesztes(true); });
  ModositBtn = ParancsGomb(this, gombok, "ModositBtn", QStringLiteral("Módosítás"), "Modosit", QKeySequence(),
                           [this] { Szerkesztes(false); });
  TorlesBtn = ParancsGomb(this, gombok, "TorlesBtn", QStringLiteral("Törlés"), "Torles",
                          QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { Torles(); });
  ExcelBtn = ParancsGomb(this, gombok, "ExcelBtn", QStringLiteral("Excelbe ment"), "Xlskep",
                         QKeySequence(Qt::ALT | Qt::Key_X), [this] { ExcelExport(); });
  // Passing the current id brings the selection back to the same settlement after the reload, even
  // if its row number has changed.
  FrissitBtn = ParancsGomb(this, gombok, "FrissitBtn", QStringLiteral("Frissítés"), "Frissit",
                           QKeySequence(Qt::Key_F5), [this] { Frissites(AktualisID()); });
  gombok->addStretch();
  BezarBtn = ParancsGomb(this, gombok, "BezarBtn", QStringLiteral("Bezárás"), "Kilep", QKeySequence(),
                         [this] { reject(); });
  fo->addLayout(gombok);
  SugoBillentyu(this, QStringLiteral("kiegyenlites.htm"));
  resize(680, 440);
}

// Loads the invoice first, since the column restore needs the columns that Frissites creates.
void TKiegyenlitForm::ElsoMegjelenes() {
  Valtozott = false;
  if (!Frissites()) {
    // Closing is queued for the event loop, so the window is rejected after this first-show
    // handler has returned and not from inside it.
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  GridOszlopokBetoltese(*Grid, kGridKulcs);
  Grid->setFocus();
  // An invoice without settlements but with an open balance leads straight to the new-item editor,
  // provided the user has the handling right. EgyenlegLabel is hidden by egyenlegKijelzes when the
  // difference is 0, so its visibility stands for an open balance here.
  if (SorDarab() == 0 && EgyenlegLabel->isVisible() &&
      JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("KIEGY_KEZELES"), Foablak().CegID, Foablak().FelhasznaloID,
                                          true))
    QTimer::singleShot(0, this, [this] { Szerkesztes(true); });
}

// Accepting and rejecting both end in done, so the column layout is stored whichever way the
// window closes.
void TKiegyenlitForm::done(int r) {
  GridOszlopokMentese(*Grid, kGridKulcs);
  TParbeszedKeret::done(r);
}

// Depends on Tizedesjegy and Devizanem of the loaded invoice; calling it before Frissites has set
// them gives a text without currency.
QString TKiegyenlitForm::osszegSzoveg(double osszeg) const {
  return SzamFormazas(osszeg, quint8(Tizedesjegy)) + QLatin1Char(' ') + Devizanem;
}

// Works from any column of the current row, because the id is read from column 0. The 0 returned
// without a current row is what Torles tests for.
int TKiegyenlitForm::AktualisID() const {
  const QModelIndex i = Grid->currentIndex();
  return i.isValid() ? m_modell->index(i.row(), 0).data(kIdSzerep).toInt() : 0;
}

int TKiegyenlitForm::SorDarab() const { return m_modell->rowCount(); }

// Shows one of three states. Payable 1000 and paid 400 leave 600, in red, as a receivable for an
// outgoing invoice or a debt for an incoming one. Paid 1200 gives -200, shown in blue as an
// overpayment of 200, since the sign is already told by the caption. Equal amounts show the
// settled text and hide the amount.
void TKiegyenlitForm::egyenlegKijelzes(double fizetendo, double kiegyenlitve) {
  FizetendoLabel->setText(osszegSzoveg(fizetendo));
  KifizetveLabel->setText(osszegSzoveg(kiegyenlitve));
  const double kulonbseg = fizetendo - kiegyenlitve;
  EgyenlegLabel->setVisible(kulonbseg != 0);
  if (kulonbseg == 0) {
    felirat(EgyenlegCimke, QStringLiteral("Pénzügyileg rendezett számla"), Qt::darkGreen);
    return;
  }
  const bool tulfizetes = kiegyenlitve >= fizetendo;
  const QColor szin = tulfizetes ? QColor(Qt::blue) : QColor(Qt::red);
  felirat(EgyenlegCimke,
          tulfizetes                     ? QStringLiteral("Túlfizetés:")
          : kimeno(KiegyenlitesIrany)    ? QStringLiteral("Kintlévőség:")
                                         : QStringLiteral("Tartozás:"),
          szin);
  felirat(EgyenlegLabel, osszegSzoveg(std::fabs(kulonbseg)), szin);
}

bool TKiegyenlitForm::Frissites(int pozicioId) {
  // The column is read before the model is cleared, as clearing drops the current index; -1 for no
  // current cell becomes 0.
  const int oszlop = std::max(0, Grid->currentIndex().column());
  Lekerdezes q(MainConnection);
  // An outgoing invoice row carries the partner's name itself, while an incoming one takes it from
  // the joined ugyfel row. Both queries give the same field names, so the code below needs no
  // further distinction.
  q.Open(kimeno(KiegyenlitesIrany)
             ? QStringLiteral("select id,szamlaszam,ugyfelnev,fizetendo,kiegyenlitve,devizanem,tizedesbeallitasok "
                              "from szamla where id=?")
             : QStringLiteral("select b.id,b.szamlaszam,u.szlanev as ugyfelnev,b.fizetendo,b.kiegyenlitve,b.devizanem,"
                              "b.tizedesbeallitasok from bejovoszamla b,ugyfel u where u.id=b.ugyfelid and b.id=?"),
         {SzamlaID});
  if (q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("A kiválasztott számla nem található!"));
    return false;
  }
  Szamlaszam = q.AsString(QStringLiteral("szamlaszam"));
  Devizanem = q.AsString(QStringLiteral("devizanem"));
  const QString tizedesek = q.AsString(QStringLiteral("tizedesbeallitasok"));
  // The decimals come from the fourth character of the setting: "0002" gives 2. Forint, a text
  // shorter than four characters or a non-digit there gives 0.
  Tizedesjegy = ForintDevizanem(Devizanem) || tizedesek.size() < 4 || !tizedesek.at(3).isDigit()
                    ? 0
                    : tizedesek.at(3).digitValue();
  PartnerLabel->setText(q.AsString(QStringLiteral("ugyfelnev")));
  SzamlaszamLabel->setText(Szamlaszam);
  // Must follow the currency and decimals above, since the amounts are formatted with them.
  egyenlegKijelzes(q.AsFloat(QStringLiteral("fizetendo")), q.AsFloat(QStringLiteral("kiegyenlitve")));
  q.Close();

  m_modell->clear();
  m_modell->setHorizontalHeaderLabels({QStringLiteral("Dátum"), QStringLiteral("Összeg"), QStringLiteral("Megjegyzés")});
  const QStringList mezok{QStringLiteral("DATUM"), QStringLiteral("OSSZEG"), QStringLiteral("SZOVEG")};
  for (int i = 0; i < mezok.size(); ++i)
    m_modell->setHeaderData(i, Qt::Horizontal, mezok[i], Qt::UserRole);
  // The sign follows the direction: on an outgoing invoice an income of 5000 shows as 5000 and an
  // expense of 2000 as -2000, on an incoming one the reverse. Filtering by szamlatipus as well as
  // szamlaid is needed because the two kinds of invoice live in separate tables and may share an
  // id.
  q.Open(QStringLiteral("select id,szamlaid,datum,") +
             (kimeno(KiegyenlitesIrany) ? QStringLiteral("(bevetel-kiadas)") : QStringLiteral("(kiadas-bevetel)")) +
             QStringLiteral(" as osszeg,szoveg,buildno from penzmozgasok where szamlatipus=? and szamlaid=? "
                            "order by datum,sorszam,id"),
         {KiegyenlitesIrany, SzamlaID});
  int sor = -1;
  for (; !q.Eof(); q.Next()) {
    const int id = q.AsInteger(QStringLiteral("id"));
    QStandardItem* datum = cella(DatumSzoveg(q.AsDateTime(QStringLiteral("datum")).date()));
    datum->setData(id, kIdSzerep);
    datum->setData(q.AsInteger(QStringLiteral("buildno")), kBuildnoSzerep);
    m_modell->appendRow({datum, cella(osszegSzoveg(q.AsFloat(QStringLiteral("osszeg"))), Qt::AlignRight | Qt::AlignVCenter),
                         cella(q.AsString(QStringLiteral("szoveg")))});
    if (id == pozicioId)
      sor = m_modell->rowCount() - 1;
  }
  // If the wanted id is not among the rows, for example because it was just deleted, the first row
  // becomes current.
  if (SorDarab() > 0)
    Grid->setCurrentIndex(m_modell->index(sor < 0 ? 0 : sor, oszlop));
  return true;
}

// The right is asked before the editor exists. The editor gets the invoice's data through its
// fields before it is shown, and its saved id places the selection on the new or modified row.
void TKiegyenlitForm::Szerkesztes(bool uj) {
  if (!JogosultsagEllenorzes(QStringLiteral("KIEGY_KEZELES")))
    return;
  TKiegyenlitszerkForm szerk(this);
  szerk.KiegyenlitesID = uj ? 0 : AktualisID();
  szerk.SzamlaID = SzamlaID;
  szerk.KiegyenlitesIrany = KiegyenlitesIrany;
  szerk.Tizedesjegy = Tizedesjegy;
  szerk.Devizanem = Devizanem;
  if (ModalMutat(&szerk) == QDialog::Accepted) {
    Valtozott = true;
    Frissites(szerk.MentettID);
  }
}

void TKiegyenlitForm::Torles() {
  const int id = AktualisID();
  // The order matters: without a selected row nothing is asked, and the confirmation comes only
  // after the right has been granted.
  if (id == 0 || !JogosultsagEllenorzes(QStringLiteral("KIEGY_KEZELES")) ||
      !IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a kiegyenlítést?"),
                     QStringLiteral("Törlés")))
    return;
  QString hiba;
  // The build number is the one loaded with the row, not a fresh one; the row is valid here
  // because id is not 0.
  const int buildno = m_modell->index(Grid->currentIndex().row(), 0).data(kBuildnoSzerep).toInt();
  if (KiegyenlitesTorles(id, buildno, KiegyenlitesIrany, hiba)) {
    Valtozott = true;
    Frissites(id);
  } else {
    // A failed deletion shows the reason it returned and leaves the list and Valtozott as they
    // were.
    FigyelmeztetoUzenet(hiba);
  }
}

void TKiegyenlitForm::ExcelExport() {
  TKiegyenlitExportForm exp(this);
  exp.KiegyenlitesIrany = KiegyenlitesIrany;
  exp.SzamlaID = SzamlaID;
  exp.Szamlaszam = Szamlaszam;
  // Taken from the rows now in the list, so the export window can refuse an invoice without
  // settlements without querying again.
  exp.VanKiegyenlites = SorDarab() > 0;
  ModalMutat(&exp);
}

bool KiegyenlitesKezelese(const QString& irany, int szamlaId, QWidget* parent) {
  TKiegyenlitForm ablak(parent);
  ablak.KiegyenlitesIrany = irany;
  ablak.SzamlaID = szamlaId;
  ModalMutat(&ablak);
  return ablak.Valtozott;
}
