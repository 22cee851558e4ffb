/*
 * Builds the print dialog of the product register and turns the listed rows into a report in one
 * of three layouts. The constructor creates the controls, BeallitasokBetoltese restores the last
 * choices, and tipusValtas adapts the controls to the chosen type. RiportFelepites then picks the
 * columns, and for the stock-count sheet it first has the ticked serial numbers and LOT ids
 * collected through gyujtes. Warehouse, reference date and group captions are read from the
 * register, so its pointer has to stay valid as long as the dialog is used.
 */
#include "masterdata/termeknyomt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/gyariszam.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "platform/db/adatbazis.h"
#include "platform/ui/uzenetek.h"
#include "session/folyamatban.h"
#include "session/foablakadatok.h"

namespace {

const QString kElotag = QStringLiteral("Terméknyilvántartás_");

QString ertekNev(const char* nev) { return kElotag + QString::fromUtf8(nev); }

TListaOszlop oszlop(const QString& felirat, double szelesseg, const QString& mezo, Qt::Alignment igazitas = Qt::AlignLeft) {
  TListaOszlop o;
  o.Felirat = felirat;
  o.Szelesseg = szelesseg;
  o.Mezo = mezo;
  o.Igazitas = igazitas;
  return o;
}

TListaOszlop szamOszlop(const QString& felirat, double szelesseg, const QString& mezo, int tizedes) {
  TListaOszlop o = oszlop(felirat, szelesseg, mezo, Qt::AlignRight);
  o.Formatum = SzamMaszk(tizedes);
  return o;
}

// The text comes from a function instead of a field, so the field name stays empty. Wrapping is
// switched on because these texts can be long or, on the stock-count sheet, hold several lines.
TListaOszlop szovegOszlop(const QString& felirat, double szelesseg, RiportErtek ertek) {
  TListaOszlop o = oszlop(felirat, szelesseg, QString());
  o.Ertek = std::move(ertek);
  o.Sortores = true;
  return o;
}

}  // namespace

TTermeknyomtForm::TTermeknyomtForm(TTermeknyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("TermeknyomtForm"), QStringLiteral("Terméknyilvántartás nyomtatása"),
                       QStringLiteral("termek_nyomtatas.htm"), kElotag, nyilvantartas, parent),
      m_termekek(nyilvantartas) {
  auto* tipusok = new QVBoxLayout(TipusDoboz);
  RB1 = new QRadioButton(QStringLiteral("Egyszerű lista (álló)"), TipusDoboz);
  RB2 = new QRadioButton(QStringLiteral("Részletes lista (fekvő) "), TipusDoboz);
  RB3 = new QRadioButton(QStringLiteral("Leltárív (álló)"), TipusDoboz);
  int i = 1;
  // No button is checked while the signals are connected: the handler touches the price combo and
  // check boxes created further down, so checking one here would use pointers not yet set.
  for (QRadioButton* rb : {RB1, RB2, RB3}) {
    rb->setObjectName(QStringLiteral("RB") + QString::number(i++));
    tipusok->addWidget(rb);
    connect(rb, &QRadioButton::toggled, this, [this] { tipusValtas(); });
  }
  TipusDoboz->show();
  m_egysegarCimke = new QLabel(QStringLiteral("Nyomtatandó egységár:"), this);
  EgysegarCombo = new QComboBox(this);
  EgysegarCombo->setObjectName(QStringLiteral("EgysegarCombo"));
  m_egysegarCimke->setBuddy(EgysegarCombo);
  // Items run from level 1 to 4, so the combo index is the level minus 1. A level without a name
  // setting gets a default such as "2. egységár".
  for (int szint = 1; szint <= 4; ++szint)
    EgysegarCombo->addItem(BeallitasOlvas(QString::number(szint) + QStringLiteral(".egységár név"),
                                          QString::number(szint) + QStringLiteral(". egységár")));
  auto* egysegar = new QHBoxLayout;
  egysegar->addWidget(m_egysegarCimke);
  egysegar->addWidget(EgysegarCombo, 1);
  TartalmiSorok->insertLayout(0, egysegar);
  CBPolchely = Opcio(QStringLiteral("CBPolchely"), QStringLiteral("Polchely megjelenítése a cikkszám helyett"),
                     ertekNev("polchely"), QStringLiteral("0"));
  CBGyariszam = Opcio(QStringLiteral("CBGyariszam"), QStringLiteral("Gyári számok megjelenítése"), ertekNev("gyáriszám"),
                      QStringLiteral("0"));
  CBLOT = Opcio(QStringLiteral("CBLOT"), QStringLiteral("LOT azonosítók megjelenítése"), ertekNev("LOT"), QStringLiteral("0"));
  // Both boxes are hidden here when they do not apply, and RiportFelepites asks isHidden before it
  // honours their tick, as a tick may still be there on a hidden box.
  CBPolchely->setVisible(polchelyOszlop());
  CBLOT->setVisible(LOTosTermekVan());
}

int TTermeknyomtForm::ListaTipus() const { return RB3->isChecked() ? 3 : RB2->isChecked() ? 2 : 1; }

bool TTermeknyomtForm::polchelyOszlop() const {
  const QAbstractItemModel* m = m_termekek->wwDBGrid1->model();
  // The model is searched by the field name kept in the header's UserRole, since the column need
  // not exist at all. A column that exists but is hidden counts as absent.
  for (int i = 0; i < m->columnCount(); ++i)
    if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("POLCHELYAZONOSITO"))
      return !m_termekek->wwDBGrid1->isColumnHidden(i);
  return false;
}

void TTermeknyomtForm::BeallitasokBetoltese() {
  // A stored value other than 3 or 2, an unreadable one included, ends in the simple list.
  const QString tipus = Ertek(ertekNev("lista"), QStringLiteral("1"));
  (tipus == QLatin1String("3") ? RB3 : tipus == QLatin1String("2") ? RB2 : RB1)->setChecked(true);
  bool ok = false;
  const int szint = Ertek(ertekNev("earno"), QStringLiteral("0")).toInt(&ok);
  // The stored number is the combo index from 0 to 3; text, a negative number or one past the end
  // falls back to the first price level.
  EgysegarCombo->setCurrentIndex(ok && szint >= 0 && szint < EgysegarCombo->count() ? szint : 0);
  tipusValtas();
}

void TTermeknyomtForm::BeallitasokMentese() {
  ErtekIras(ertekNev("lista"), QString::number(ListaTipus()));
  ErtekIras(ertekNev("earno"), QString::number(EgysegarCombo->currentIndex()));
}

// Only the options of the chosen type are offered.
void TTermeknyomtForm::tipusValtas() {
  const bool leltariv = ListaTipus() == 3;
  m_egysegarCimke->setVisible(!leltariv);
  EgysegarCombo->setVisible(!leltariv);
  CBGyariszam->setEnabled(leltariv);
  CBLOT->setEnabled(leltariv);
  // A dialog already on screen is resized to its remaining controls; the layout is activated first
  // so that adjustSize works with a size that reflects what was just shown or hidden.
  if (isVisible()) {
    layout()->activate();
    adjustSize();
  }
}

QString TTermeknyomtForm::raktarSor() const {
  if (m_termekek->DBComboRaktar->isHidden())
    return {};
  const QString raktar =
      m_termekek->ValasztottRaktarID() > 0 ? m_termekek->DBComboRaktar->currentText() : QStringLiteral("Összes raktár");
  return raktar + QStringLiteral(" szerinti készlet");
}

// The chosen level's price pair in its currency's unit-price decimals.
QList<TListaOszlop> TTermeknyomtForm::arOszlopok(int szint) const {
  const auto [deviza, tizedes] = ArszintDevizaja(szint);
  // Level 1 uses the fields NETTOAR and BRUTTOAR without a number, the others carry it: level 3
  // gives NETTOAR3 and BRUTTOAR3.
  const QString utotag = szint == 1 ? QString() : QString::number(szint);
  return {szamOszlop(QStringLiteral("Nettó ár (") + deviza + QLatin1Char(')'), 20, QStringLiteral("NETTOAR") + utotag, tizedes),
          szamOszlop(QStringLiteral("Bruttó ár (") + deviza + QLatin1Char(')'), 20, QStringLiteral("BRUTTOAR") + utotag, tizedes)};
}

void TTermeknyomtForm::gyujtes(bool lot, const RiportAdatok& sorok) {
  QHash<int, QString>& cel = lot ? LOTok : Gyariszamok;
  QCheckBox* doboz = lot ? CBLOT : CBGyariszam;
  // The map is emptied first, since products that have left the list would otherwise keep entries
  // from an earlier report.
  cel.clear();
  const QString jelzo = lot ? QStringLiteral("lotkezeles") : QStringLiteral("gyariszamos");
  QList<int> termekek;
  // Just the marked products are collected, so the progress bar counts them and not the rows: 200
  // rows with 15 marked ones give a range of 15.
  for (int sor = 0; sor < sorok.SorSzam(); ++sor)
    if (sorok.Ertek(sor, jelzo).toString() == QLatin1String("T"))
      termekek << sorok.Ertek(sor, QStringLiteral("ID")).toInt();
  HomokoraKurzor homokora;
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->setRange(0, static_cast<int>(termekek.size()));
    FolyamatbanForm->ProgressBar1->setValue(0);
    FolyamatbanForm->Mutat(lot ? QStringLiteral("LOT azonosítók összegyűjtése") : QStringLiteral("Gyári számok összegyűjtése"),
                           this);
  }
  const int raktar = m_termekek->ValasztottRaktarID();
  const QDate datum = m_termekek->SzuresForm->Fordulonap();
  try {
    for (int id : termekek) {
      QStringList lista;
      if (lot)
        LOTKeszletLista(lista, QString(), 0, id, raktar, QStringLiteral("S"), datum, false, true, false);
      else
        GyariszamKeszletLista(lista, id, raktar, QStringLiteral("S"), 1, datum, false);
      for (QString& elem : lista)
        elem = elem.trimmed();
      // A product with nothing found gets no entry, and the sheet then prints no empty line under
      // its name.
      if (!lista.isEmpty())
        cel.insert(id, lista.join(QStringLiteral(", ")));
      if (FolyamatbanForm)
        FolyamatbanForm->ProgressBar1->setValue(FolyamatbanForm->ProgressBar1->value() + 1);
    }
  } catch (const std::exception&) {
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
    MegszakadtKapcsolatTovabb();
    // A partial collection would look complete on paper, so everything gathered is dropped and the
    // box unticked; RiportFelepites reads the box again afterwards and prints the sheet without
    // these lines.
    cel.clear();
    doboz->setChecked(false);
  }
  if (FolyamatbanForm)
    FolyamatbanForm->Bezar();
}

std::unique_ptr<Riport> TTermeknyomtForm::RiportFelepites() {
  const int tipus = ListaTipus();
  const auto sorok = Sorok();
  const bool polchely = !CBPolchely->isHidden() && CBPolchely->isChecked();
  const QString cikkszamFelirat = polchely ? QStringLiteral("Polchely") : QStringLiteral("Cikkszám");
  const QString cikkszamMezo = polchely ? QStringLiteral("POLCHELYAZONOSITO") : QStringLiteral("CIKKSZAM");
  const int mennyisegTizedes = Foablak().MennyisegTizedes;
  const TListaOszlop sorszam = oszlop(QStringLiteral("Sorsz."), 14, QStringLiteral("ID"), Qt::AlignRight);
  const TListaOszlop keszlet = szamOszlop(QStringLiteral("Készlet"), 16, QStringLiteral("MENNYISEG"), mennyisegTizedes);
  const TListaOszlop mee = oszlop(QStringLiteral("Mee."), 9, QStringLiteral("MEE"));
  const TListaOszlop afa = oszlop(QStringLiteral("ÁFA"), 9, QStringLiteral("AFAKULCS"), Qt::AlignHCenter);
  const TListaOszlop megnevezes = szovegOszlop(QStringLiteral("Megnevezés"), 50, [](const RiportKornyezet& k) {
    return k.Mezo(QStringLiteral("MEGNEVEZES"));
  });
  QList<TListaOszlop> oszlopok;
  QString cim = QStringLiteral("Terméknyilvántartás");
  if (tipus == 3) {
    cim = QStringLiteral("Leltárív");
    if (CBGyariszam->isChecked())
      gyujtes(false, *sorok);
    if (!CBLOT->isHidden() && CBLOT->isChecked())
      gyujtes(true, *sorok);
    // The boxes are read after both collections, because a failed one unticks its box. The flags
    // are needed beside the maps, which may still hold entries from an earlier report made with
    // the box ticked.
    const bool gyariszam = CBGyariszam->isChecked();
    const bool lot = !CBLOT->isHidden() && CBLOT->isChecked();
    const QHash<int, QString> gyariszamok = Gyariszamok, lotok = LOTok;
    // The maps are captured by value, so the report can render its rows without relying on the
    // dialog's members.
    TListaOszlop nev = szovegOszlop(QStringLiteral("Megnevezés"), 60, [=](const RiportKornyezet& k) {
      QString szoveg = k.Mezo(QStringLiteral("MEGNEVEZES")).toString();
      const int id = k.Mezo(QStringLiteral("ID")).toInt();
      if (gyariszam && gyariszamok.contains(id))
        szoveg += QStringLiteral("\nGyáriszám: ") + gyariszamok.value(id);
      if (lot && lotok.contains(id))
        szoveg += QStringLiteral("\nLOT: ") + lotok.value(id);
      return szoveg;
    });
    TListaOszlop valos = szovegOszlop(QStringLiteral("Valós készlet"), 22, [](const RiportKornyezet&) {
      return QStringLiteral("_____________");
    });
    // The line to write on must stay in one piece, so the wrapping set by szovegOszlop is turned
    // off again.
    valos.Sortores = false;
    TListaOszlop gepi = keszlet;
    gepi.Felirat = QStringLiteral("Gépi készlet");
    gepi.Szelesseg = 22;
    oszlopok = {sorszam, oszlop(QStringLiteral("Termékkód"), 22, QStringLiteral("TERMEKKOD")),
                oszlop(cikkszamFelirat, 20, cikkszamMezo), nev, gepi, mee, valos, mee};
  } else {
    const int szint = EgysegarCombo->currentIndex() + 1;
    const QList<TListaOszlop> arak = arOszlopok(szint);
    if (tipus == 1) {
      oszlopok = {sorszam, megnevezes, oszlop(cikkszamFelirat, 20, cikkszamMezo)};
      oszlopok << arak << afa << mee << keszlet;
    } else {
      oszlopok = {sorszam};
      oszlopok << arak << afa << mee << oszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD"))
               << oszlop(cikkszamFelirat, 20, cikkszamMezo);
      for (int i = 1; i <= 3; ++i) {
        const QString mezo = QStringLiteral("TCSOP") + QString::number(i);
        oszlopok << oszlop(m_termekek->Felirat(mezo), 18, mezo);
      }
      oszlopok << megnevezes << keszlet;
    }
  }
  auto riport = UjRiport(cim, tipus == 2);
  riport->Adatok = sorok;
  TListaFej fej = Fej(cim, QStringLiteral("tétel"));
  const QString raktar = raktarSor();
  if (!raktar.isEmpty())
    fej.TovabbiSorok << raktar;
  if (tipus != 3)
    fej.TovabbiSorok << EgysegarCombo->currentText();
  ListaRiportFelepites(*riport, fej, oszlopok, Stilus());
  return riport;
}

void TermekListaNyomtatasBekotes(TTermeknyilvForm* nyilvantartas) {
  ListaNyomtatasParancs(nyilvantartas, QStringLiteral("TERMEKLISTA_NYOMTATAS"),
                        [nyilvantartas] { return std::make_unique<TTermeknyomtForm>(nyilvantartas, nyilvantartas); });
}

std::pair<QString, quint8> ArszintDevizaja(int szint) {
  QString deviza = Foablak().FoDevizanem;
  quint8 tizedes = quint8(Foablak().FoDevizaEgysegarTizedes);
  // Level 1 stays in the home currency. For the others an id of 1, a missing setting or an
  // unreadable one leaves the values from above unchanged, and from 2 up the currency with that id
  // is looked up: level 3 with the setting at 1 is still printed in the home currency.
  if (szint > 1) {
    bool ok = false;
    const int id = BeallitasOlvas(QString::number(szint) + QStringLiteral(".egységár devizaid"), QStringLiteral("1")).toInt(&ok);
    if (ok && id > 1)
      DevizaEgysegarTizedesEsNev(id, tizedes, deviza, true);
  }
  return {deviza, tizedes};
}
