/*
 * Runs a bulk price change chosen in a modal dialog. The widgets themselves hold the choices: the
 * change handlers call each other from category to mode to direction, so units, labels and
 * visibility follow the selection, and arszintSQL later reads the same widgets. RendbenActExecute
 * checks the input, saves the choices, then runs one of two updates, either price levels by
 * generated SQL or a markup followed by pricing, and closes only on success. The filtered scope
 * takes its product ids from temptermekek, which has to hold the list before the run starts.
 */
#include "masterdata/atarazas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/eladasiar.h"
#include "common/sugobillentyu.h"
#include "masterdata/szammezo.h"
#include "masterdata/termekarszamitas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/folyamatban.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kKategoria = QStringLiteral("Átárazás árkategória itemindex");
const QString kIrany = QStringLiteral("Átárazás iránya itemindex");
const QString kMod = QStringLiteral("Átárazás módja itemindex");
const QString kArszorzo = QStringLiteral("Átárazás árszorzókkal");
const QString kNegativ = QStringLiteral("Átárazásnál negatív egységárak");

// beallitasokMentese writes with the same first argument and section; the two have to change
// together, or saved choices are no longer found.
QString olvas(const QString& nev, const QString& alap) { return RegistryOlvas(true, kBeallitasok, nev, alap); }

// The stored index is checked against the items present now, so the combo has to be filled first.
// A saved 5 (the markup mode) in a list of only five items falls back to 0, and so does text that
// is no number.
void indexBeallitas(QComboBox* c, const QString& nev, const QString& alap) {
  const int i = olvas(nev, alap).toInt();
  c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
}

// The multiplier of level 2-4 in percent of level 1 (the setting is in
// hundredths of a percent); 0 when the level does not follow.
double arszorzo(int szint) {
  // A setting of 12050 gives 120.5, which the SQL divides by 100 to multiply level 1 by 1.205.
  return BeallitasOlvas(QStringLiteral("Árszorzó") + QString::number(szint), QStringLiteral("0")).toDouble() / 100.0;
}

}  // namespace

TAtarazasForm::TAtarazasForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("AtarazasForm"));
  setWindowTitle(QStringLiteral("Tömeges átárazás"));
  felepites();
  // RendbenBtn gets its value only inside felepites, so this call has to follow it.
  BeviteliAblak(RendbenBtn);
}

void TAtarazasForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  auto* g = new QGridLayout;
  const auto combo = [this](const char* nev, const QStringList& elemek) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nev));
    c->addItems(elemek);
    return c;
  };
  OsszesRadio = new QRadioButton(QStringLiteral("Összes tétel"), this);
  OsszesRadio->setObjectName(QStringLiteral("OsszesRadio"));
  SzurtRadio = new QRadioButton(QStringLiteral("Csak a jelenleg beszűrt listában"), this);
  SzurtRadio->setObjectName(QStringLiteral("SzurtRadio"));
  ArkategoriaCombo = combo("ArkategoriaCombo", {});
  ArTipusCombo = combo("ArTipusCombo", {QStringLiteral("Nettó"), QStringLiteral("Bruttó")});
  IranyCombo = combo("IranyCombo", {QStringLiteral("Árcsökkentés"), QStringLiteral("Áremelés")});
  FixCombo = combo("FixCombo", {QStringLiteral("Fix haszonkulcs alapján")});
  FixCombo->setEnabled(false);
  ModCombo = combo("ModCombo", {QStringLiteral("Összegben kifejezett"), QStringLiteral("Százalékban kifejezett")});
  ErtekCimke = new QLabel(this);
  Ertek = new TSzamMezo(this);
  Ertek->setObjectName(QStringLiteral("Ertek"));
  ErtekCimke->setBuddy(Ertek);
  ArszorzoCheck = new QCheckBox(QStringLiteral("Forintos árkategóriák újraszámolása"), this);
  ArszorzoCheck->setObjectName(QStringLiteral("ArszorzoCheck"));
  NegativCheck = new QCheckBox(QStringLiteral("Negatív egységárak engedélyezése"), this);
  NegativCheck->setObjectName(QStringLiteral("NegativCheck"));
  g->addWidget(new QLabel(QStringLiteral("Módosítás hatásköre:"), this), 0, 0);
  auto* hataskor = new QVBoxLayout;
  hataskor->addWidget(OsszesRadio);
  hataskor->addWidget(SzurtRadio);
  g->addLayout(hataskor, 0, 1);
  const QList<std::pair<QString, QWidget*>> sorok{{QStringLiteral("Árkategória:"), ArkategoriaCombo},
                                                   {QStringLiteral("Ár típusa:"), ArTipusCombo},
                                                   {QStringLiteral("Átárazás iránya:"), IranyCombo},
                                                   {QStringLiteral("Átárazás módja:"), ModCombo}};
  int sor = 1;
  for (const auto& [felirat, mezo] : sorok) {
    g->addWidget(new QLabel(felirat, this), sor, 0);
    g->addWidget(mezo, sor++, 1);
  }
  // FixCombo shares row 3 with IranyCombo, the third entry of sorok, and ArkategoriaChange shows
  // exactly one of them. A new entry before it in sorok means changing this number too.
  g->addWidget(FixCombo, 3, 1);
  g->addWidget(ErtekCimke, sor, 0);
  g->addWidget(Ertek, sor++, 1);
  g->addWidget(ArszorzoCheck, sor++, 1);
  g->addWidget(NegativCheck, sor, 1);
  g->setColumnStretch(1, 1);
  fo->addLayout(g);
  fo->addStretch(1);
  MentesMegseSor(this, fo, RendbenBtn, MegseBtn);
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(RendbenBtn, &QPushButton::clicked, this, &TAtarazasForm::RendbenActExecute);
  // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
  // that sets an index has to call the handler itself, as ElsoMegjelenes does.
  connect(ArkategoriaCombo, &QComboBox::activated, this, &TAtarazasForm::ArkategoriaChange);
  connect(ModCombo, &QComboBox::activated, this, &TAtarazasForm::ModChange);
  connect(IranyCombo, &QComboBox::activated, this, &TAtarazasForm::IranyChange);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  SugoBillentyu(this, QStringLiteral("termek_atarazas.htm"));
}

// Fills the category list in the order the index is read elsewhere: 0-3 for levels 1-4, then
// OsszesKategoria (4) and, last because it is optional, HaszonkulcsMod (5). An item inserted in
// between would shift what both constants point to.
void TAtarazasForm::ElsoMegjelenes() {
  for (int szint = 1; szint <= 4; ++szint)
    ArkategoriaCombo->addItem(BeallitasOlvas(QString::number(szint) + QStringLiteral(".egységár név"),
                                             QString::number(szint) + QStringLiteral(". egységár")));
  ArkategoriaCombo->addItem(QStringLiteral("Összes árkategória egyszerre"));
  if (BeallitasOlvas(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Kikapcsolva")) !=
      QLatin1String("Kikapcsolva"))
    ArkategoriaCombo->addItem(QStringLiteral("Haszonkulcs módosítása"));
  indexBeallitas(ArkategoriaCombo, kKategoria, QStringLiteral("0"));
  indexBeallitas(IranyCombo, kIrany, QStringLiteral("1"));
  indexBeallitas(ModCombo, kMod, QStringLiteral("1"));
  ArszorzoCheck->setChecked(olvas(kArszorzo, QStringLiteral("0")) == QLatin1String("1"));
  NegativCheck->setChecked(olvas(kNegativ, QStringLiteral("0")) == QLatin1String("1"));
  ArTipusCombo->setCurrentIndex(
      BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0") ? 1 : 0);
  (SzurtLista ? SzurtRadio : OsszesRadio)->setChecked(true);
  ArkategoriaChange();
  Elhelyezes();
}

bool TAtarazasForm::szazalek() const { return ModCombo->currentIndex() == 1; }

bool TAtarazasForm::emeles() const { return IranyCombo->currentIndex() == 1; }

// Multipliers are offered only for level 1, since the followers are computed from it. A markup is
// a percentage, so the mode is forced to index 1 and locked before ModChange sets up the value
// field for it.
void TAtarazasForm::ArkategoriaChange() {
  const int k = ArkategoriaCombo->currentIndex();
  ArszorzoCheck->setVisible(k == 0);
  const bool haszon = k == HaszonkulcsMod;
  if (haszon)
    ModCombo->setCurrentIndex(1);
  ModCombo->setEnabled(!haszon);
  IranyCombo->setVisible(!haszon);
  FixCombo->setVisible(haszon);
  ModChange();
}

// The value is cleared on each change of category or mode, so a 10 typed as a percentage cannot
// stay behind as an amount of 10.
void TAtarazasForm::ModChange() {
  Ertek->setErtek(0);
  if (szazalek()) {
    Ertek->setTizedes(2);
    Ertek->setUtotag(QStringLiteral("%"));
    Ertek->setMaxLength(5);
  } else {
    const int k = ArkategoriaCombo->currentIndex();
    // Index 2 is level 3, so that level's currency and decimals apply. For all levels at once
    // level 1 gives the unit, in step with arszintSQL, where an amount changes only the levels in
    // level 1's currency.
    const TArszintDeviza d = ArszintDeviza(k < OsszesKategoria ? k + 1 : 1);
    Ertek->setTizedes(d.tizedes);
    Ertek->setUtotag(d.nev);
    Ertek->setMaxLength(8);
  }
  IranyChange();
}

void TAtarazasForm::IranyChange() {
  ErtekCimke->setText(ArkategoriaCombo->currentIndex() == HaszonkulcsMod
                          ? QStringLiteral("Haszonkulcs:")
                          : IranyCombo->currentText() + QLatin1Char(':'));
  // Only a decrease by an amount offers this box: a percentage decrease is capped at 100 and
  // cannot push a positive price below zero.
  NegativCheck->setVisible(!emeles() && !szazalek() && ArkategoriaCombo->currentIndex() != HaszonkulcsMod);
}

bool TAtarazasForm::EllenorzesOK() {
  const double v = Ertek->Ertek();
  const auto hiba = [this](const QString& uzenet) {
    FigyelmeztetoUzenet(uzenet);
    Ertek->setFocus();
    return false;
  };
  // A markup may be zero or negative, so this range check stands in for the tests of the other
  // branch.
  if (ArkategoriaCombo->currentIndex() == HaszonkulcsMod) {
    if (v < -100 || v > 9999)
      return hiba(QStringLiteral("Csak -100 és 9999 közötti haszonkulcs adható meg!"));
  } else {
    // Zero passes only for level 1 with the multipliers ticked: level 1 is then shifted by 0 and
    // the run serves to recompute the followers.
    if (v == 0 && !(ArkategoriaCombo->currentIndex() == 0 && ArszorzoCheck->isChecked()))
      return hiba(QStringLiteral("Kérem, adjon meg értéket!"));
    if (v < 0)
      return hiba(QStringLiteral("A megadott értéknek 0-nál nagyobbnak kell lennie!"));
    // Exactly 100 is accepted and gives a price of p*(100-100)/100 = 0.
    if (szazalek() && !emeles() && v > 100)
      return hiba(QStringLiteral("A százalékos kedvezmény nem lehet 100%-nál nagyobb!"));
  }
  return IgenNemKerdes(QStringLiteral("Biztosan el kívánja indítani az átárazást?"), QStringLiteral("Kérdés"));
}

void TAtarazasForm::beallitasokMentese() {
  RegistryIr(true, kBeallitasok, kKategoria, QString::number(ArkategoriaCombo->currentIndex()));
  RegistryIr(true, kBeallitasok, kIrany, QString::number(IranyCombo->currentIndex()));
  RegistryIr(true, kBeallitasok, kMod, QString::number(ModCombo->currentIndex()));
  RegistryIr(true, kBeallitasok, kArszorzo, ArszorzoCheck->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  RegistryIr(true, kBeallitasok, kNegativ, NegativCheck->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The new prices of every product in scope: one lateral per level, the
// changed ones from the value p.v, the followers from level 1 by p.m2-p.m4.
QString TAtarazasForm::arszintSQL() const {
  const int k = ArkategoriaCombo->currentIndex();
  const bool brutto = ArTipusCombo->currentIndex() == 1;
  // A hidden box keeps its old tick, so it must not count. isHidden reports the box's own state as
  // IranyChange set it, whether or not the window is on screen.
  const bool nullazas = !NegativCheck->isHidden() && !NegativCheck->isChecked();
  const bool szorzok = k == 0 && !ArszorzoCheck->isHidden() && ArszorzoCheck->isChecked();
  const QString elso = ArszintDeviza(1).nev;
  QString sql = QStringLiteral("select t.id,") + ArszintOszlopok() +
                QStringLiteral(" from termek t join afakulcs a on t.afakod=a.id cross join (select ?::numeric as v,"
                               "?::numeric as m2,?::numeric as m3,?::numeric as m4) p");
  for (int szint = 1; szint <= 4; ++szint) {
    const QString alias = QStringLiteral("l") + QString::number(szint);
    const TArszintDeviza d = ArszintDeviza(szint);
    // Level 3 changes when index 2 is chosen. With all levels at once a percentage suits any
    // currency, but an amount goes only to the levels priced in level 1's currency; the rest fall
    // through to the branches below.
    const bool valtozik = szint == 1 ? (k == 0 || k == OsszesKategoria)
                                     : (k == szint - 1 || (k == OsszesKategoria && (szazalek() || d.nev == elso)));
    if (valtozik) {
      const QString p = (brutto ? QStringLiteral("t.bruttoar") : QStringLiteral("t.nettoar")) + ArszintUtotag(szint);
      // With 20 in p.v a price of 500 becomes 500*1.2 = 600 or 500*80/100 = 400 as a percentage,
      // and 520 or 480 as an amount.
      const QString uj = szazalek() ? (emeles() ? p + QStringLiteral("*(p.v/100+1)") : p + QStringLiteral("*(100-p.v)/100"))
                                    : (emeles() ? p + QStringLiteral("+p.v") : p + QStringLiteral("-p.v"));
      sql += ArszintLateral(alias, uj, brutto, d.tizedes, QStringLiteral("a.kulcs"), nullazas);
    } else if (szorzok && szint > 1 && arszorzo(szint) > 0) {
      // A follower reads the new level 1 price from l1, so that lateral has to stand earlier in
      // the from list, which counting szint upwards ensures. With 120.5 in p.m2 a new level 1
      // price of 600 gives 723.
      sql += ArszintLateral(alias,
                            (brutto ? QStringLiteral("l1.b*p.m") : QStringLiteral("l1.n*p.m")) +
                                QString::number(szint) + QStringLiteral("/100"),
                            brutto, d.tizedes, QStringLiteral("a.kulcs"), false);
    } else {
      sql += ArszintValtozatlan(alias, szint);
    }
  }
  if (SzurtRadio->isChecked())
    sql += QStringLiteral(" where t.id in (select id from temptermekek)");
  return sql;
}

// Uses the join and scope of arszintSQL, so a product without a matching afakulcs row is in
// neither. The range condition of the update is not applied here, so fewer rows may be written
// than are counted.
int TAtarazasForm::termekDarab() const {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from termek t join afakulcs a on t.afakod=a.id") +
         (SzurtRadio->isChecked() ? QStringLiteral(" where t.id in (select id from temptermekek)") : QString()));
  return q.AsInteger(QStringLiteral("db"));
}

// The four values are bound in the order of the question marks in the p subselect: v, m2, m3, m4.
// Rows that do not meet the ArTartomanyban condition keep their prices and their buildno.
bool TAtarazasForm::arszintAtarazas() {
  const QString sql = arszintSQL();
  return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("update termek t set ") + ArszintBeallitas() +
                  QStringLiteral(",buildno=t.buildno+1 from (") + sql +
                  QStringLiteral(") u where t.id=u.id and ") + ArTartomanyban(QStringLiteral("u")),
              {Ertek->Ertek(), arszorzo(2), arszorzo(3), arszorzo(4)});
  });
}

// The markup is stored before HaszonkulcsArazas so that the pricing finds the new value, and both
// steps share one unit so that neither is kept without the other.
bool TAtarazasForm::haszonkulcsAtarazas() {
  const bool szurt = SzurtRadio->isChecked();
  return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("update termek set haszonkulcs=?,buildno=buildno+1") +
                  (szurt ? QStringLiteral(" where id in (select id from temptermekek)") : QString()),
              {Ertek->Ertek()});
    HaszonkulcsArazas(szurt ? QStringLiteral("select id from temptermekek") : QString(), false, true);
  });
}

void TAtarazasForm::RendbenActExecute() {
  // F10 does not move the focus by itself; taking it here makes a value field still being edited
  // lose it before its value is read.
  RendbenBtn->setFocus();
  if (!MentesJogos() || !EllenorzesOK())
    return;
  // Saved before the run, so the choices are remembered even when it fails.
  beallitasokMentese();
  const bool haszon = ArkategoriaCombo->currentIndex() == HaszonkulcsMod;
  if (FolyamatbanForm) {
    FolyamatbanForm->Mutat(haszon ? QStringLiteral("Haszonkulcs módosítás és átárazás folyamatban")
                                  : QString::number(termekDarab()) + QStringLiteral(" db termék átárazása folyamatban"),
                           this);
    FolyamatbanForm->ProgressBar1->setRange(0, 0);
  }
  // Disabling the window keeps a second click or F10 from starting another run meanwhile.
  setEnabled(false);
  bool sikerult;
  {
    HomokoraKurzor kurzor;
    sikerult = haszon ? haszonkulcsAtarazas() : arszintAtarazas();
  }
  setEnabled(true);
  if (FolyamatbanForm)
    FolyamatbanForm->Bezar();
  // A failure leaves the dialog open with its input; only done(Accepted) below makes
  // AtarazasMegnyitasa return true.
  if (!sikerult) {
    FigyelmeztetoUzenet(haszon ? QStringLiteral("Hiba történt a tömeges átárazás során!")
                               : QStringLiteral("Hiba történt a tömeges átárazás során! Az átárazás visszavonva!"));
    return;
  }
  TajekoztatoUzenet(QStringLiteral("A tömeges átárazás sikeresen befejeződött!"));
  done(QDialog::Accepted);
}

bool AtarazasMegnyitasa(bool szurtLista) {
  TAtarazasForm ablak;
  // Has to be set before the window is shown, because ElsoMegjelenes picks the scope from it.
  ablak.SzurtLista = szurtLista;
  return ModalMutat(&ablak) == QDialog::Accepted;
}
