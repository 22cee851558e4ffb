/*
 * Builds the filter dialog of the product-fee statement on two tabs and keeps its tick boxes in a
 * combination the checks accept. The constructor lays out both tabs, ties the two name fields to
 * their search modes and ends with a full reset, so the controls must exist before that last step.
 * The controls hold the state themselves: the reset writes the ticks, and the checks read them
 * through the same lists of boxes. The tick check guards closing as well as RendbenEllenorzes,
 * which adds the number check after it.
 */
#include "reports/termekdijkimutszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "common/szurescommon.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"

namespace {

// A group box of tick boxes in two columns, at the row and the column of
// label and field of the tab's grid.
QList<QCheckBox*> tipusDoboz(QGridLayout* racs, int sor, int oszlop, const QString& cim, const QString& nev,
                             const std::vector<std::pair<const char*, const char*>>& dobozok) {
  // The grid must already be installed on the tab's widget, because that widget becomes the parent
  // and owner of the group box.
  QWidget* tartalom = racs->parentWidget();
  auto* doboz = new QGroupBox(cim, tartalom);
  doboz->setObjectName(nev);
  auto* dobozRacs = new QGridLayout(doboz);
  QList<QCheckBox*> l;
  for (const auto& [objektum, felirat] : dobozok) {
    auto* c = new QCheckBox(QString::fromUtf8(felirat), doboz);
    c->setObjectName(QString::fromLatin1(objektum));
    // The size is read before the box is appended: the third box sees 2 and lands in row 1, column
    // 0.
    dobozRacs->addWidget(c, int(l.size()) / 2, int(l.size()) % 2);
    l << c;
  }
  racs->addWidget(doboz, sor, oszlop, 1, 2, Qt::AlignTop);
  return l;
}

bool felajanlottTeljesites() {
  // Read anew on each call; an exact, case-sensitive "TELJESITES" gives true, and the default
  // "UGYFELNEV" gives false.
  return RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés felajánlás mező"),
                       QStringLiteral("UGYFELNEV")) == QLatin1String("TELJESITES");
}

}  // namespace

TTermekdijKimutSzuresForm::TTermekdijKimutSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("TermekdijKimutSzuresForm"), QStringLiteral("Környezetvédelmi termékdíj szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  termekLap();
  csoportLap();
  // An index change by the user or by the program emits this signal, so a TorzsID set under one
  // search mode does not outlive a switch to another.
  for (TSzovegMezo* m : {ugyfelnev, termeknev})
    connect(m->Mod, &QComboBox::currentIndexChanged, this, [m] { m->TorzsID = 0; });
  // The field is chosen when KezdoMezo is called, not here, so the registry setting of that moment
  // decides.
  KezdoMezo = [this]() -> QWidget* { return felajanlottTeljesites() ? teljesites.Tol : kelt.Tol; };
  SzuresTorlese();
}

TTermekdijKimutSzuresForm::~TTermekdijKimutSzuresForm() = default;

void TTermekdijKimutSzuresForm::termekLap() {
  TLapSorok lap = Lap(QStringLiteral("&Termék adatai szerint [ Alt+T ]"));
  kelt = DatumTartomanySor(lap, QStringLiteral("Számla kelte:"), QStringLiteral("kelt"));
  teljesites = DatumTartomanySor(lap, QStringLiteral("Teljesítés dátuma:"), QStringLiteral("teljesites"));
  // The lambda captures this and not the pointer, since ugyfelnev gets its value only when this
  // statement is done; the same holds for termeknev below.
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn, [this] { PartnerMezoValasztas(*ugyfelnev); });
  termeknev = KeresoSor(lap, 0, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { TermekMezoValasztas(*termeknev); },
                        Qt::Key_F4);
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  lap.UjOszlop();
  ktkod = SzovegSor(lap, QStringLiteral("Díjkód:"), QStringLiteral("ktkod"), 10, SzurModok);
  megnevezes = SzovegSor(lap, QStringLiteral("Termékdíj neve:"), QStringLiteral("megnevezes"), 100, SzurModok);
  zaradek = SzovegSor(lap, QStringLiteral("Záradékszöveg:"), QStringLiteral("zaradek"), 255, ReszletModok, 1);
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  termekdij = TartomanySor(lap, QStringLiteral("Termékdíj:"), QStringLiteral("termekdij"), 14, false);
  // Taken once, before either box is added: the first box makes rowCount() grow, and a second
  // reading would put the fee kinds one row lower. The boxes span columns 0-1 and 2-3 of the same
  // row.
  const int tipusSor = lap.Racs->rowCount();
  const QList<QCheckBox*> bizonylatok =
      tipusDoboz(lap.Racs, tipusSor, 0, QStringLiteral("Bizonylat típusa"), QStringLiteral("GBBizonylatTipus"),
                 {{"CBPapir", "Papír számla (A4)"},
                  {"CBEgyszerusitett", "Papír számla (egyszerűsített)"},
                  {"CBNavEszamla", "NAV elektronikus számla"},
                  {"CBEdiEszamla", "EDI elektronikus számla"},
                  {"CBKezi", "Kézi (számlatömbös) számla"},
                  {"CBNyugta", "Nyugtás eladás"},
                  {"CBBejovo", "Bejövő számla"}});
  // The indexes follow the order of the list above, so a kind inserted there moves the numbers
  // below it; the same goes for dijak.
  CBPapir = bizonylatok[0];
  CBEgyszerusitett = bizonylatok[1];
  CBNavEszamla = bizonylatok[2];
  CBEdiEszamla = bizonylatok[3];
  CBKezi = bizonylatok[4];
  CBNyugta = bizonylatok[5];
  CBBejovo = bizonylatok[6];
  const QList<QCheckBox*> dijak = tipusDoboz(lap.Racs, tipusSor, 2, QStringLiteral("Termékdíj típusa"), QStringLiteral("GBTermekdijTipus"),
                                             {{"CBCsomagoloszer", "Csomagolószer"},
                                              {"CBTermek", "Termék"},
                                              {"CBHulladek", "Hulladék"},
                                              {"CBEpr", "EPR díj"}});
  CBCsomagoloszer = dijak[0];
  CBTermek = dijak[1];
  CBHulladek = dijak[2];
  CBEpr = dijak[3];
}

void TTermekdijKimutSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("Termék&csoport szerint [ Alt+C ]"));
  for (int i = 0; i < 3; ++i) {
    // The object names count from 1 while the array counts from 0; SzuresTorlese looks the lists
    // up by the same "Termekcsop1CLB" pattern, so both places must change together.
    const QString n = QString::number(i + 1);
    CsoportCheckLista(lap.Racs, 0, i, TermekcsoportFelirat(i), QStringLiteral("Termekcsop") + n + QStringLiteral("CLB"),
                      Termekcsop[i], QStringLiteral("T") + n);
  }
}

QString TTermekdijKimutSzuresForm::TermekcsoportFelirat(int i) {
  return CsoportFelirat(QStringLiteral("Termékcsoport"), QStringLiteral("termékcsoport"), i + 1);
}

QList<QCheckBox*> TTermekdijKimutSzuresForm::KimenoTipusok() const {
  return {CBPapir, CBEgyszerusitett, CBNavEszamla, CBEdiEszamla, CBKezi, CBNyugta};
}

QList<QCheckBox*> TTermekdijKimutSzuresForm::DijTipusok() const {
  return {CBCsomagoloszer, CBTermek, CBHulladek, CBEpr};
}

void TTermekdijKimutSzuresForm::SzuresTorlese() { SzuresTorlese(false); }

void TTermekdijKimutSzuresForm::SzuresTorlese(bool tipusokMaradnak) {
  // Sets the captions anew on each reset; a list that is not found, or whose parent is no group
  // box, is passed over.
  for (int i = 0; i < 3; ++i)
    if (auto* lista = findChild<QListWidget*>(QStringLiteral("Termekcsop%1CLB").arg(i + 1)))
      if (auto* doboz = qobject_cast<QGroupBox*>(lista->parentWidget()))
        doboz->setTitle(TermekcsoportFelirat(i));
  TSzuresAblakKeret::SzuresTorlese();
  // Ticks come after the base reset, so they are the final state. The flag spares only the
  // document kinds; the fee kinds are ticked either way.
  if (!tipusokMaradnak) {
    for (QCheckBox* c : KimenoTipusok())
      c->setChecked(true);
    CBBejovo->setChecked(true);
  }
  for (QCheckBox* c : DijTipusok())
    c->setChecked(true);
}

bool TTermekdijKimutSzuresForm::TermekcsoportKijelolve() const {
  for (const TSzuresCsopLista& l : Termekcsop)
    if (!NincsKijelolve(l))
      return true;
  return false;
}

bool TTermekdijKimutSzuresForm::EllenorzesOk() {
  const auto vanKijelolt = [](const QList<QCheckBox*>& dobozok) {
    return std::any_of(dobozok.begin(), dobozok.end(), [](const QCheckBox* c) { return c->isChecked(); });
  };
  // Kept because two checks need it: no outgoing kind is accepted only with the incoming one
  // ticked, and CBPapir together with CBBejovo fails the second check.
  const bool kimeno = vanKijelolt(KimenoTipusok());
  if (!kimeno && !CBBejovo->isChecked()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, határozza meg a bizonylat típusát legalább 1 szempont szerint!"));
    return false;
  }
  if (kimeno && CBBejovo->isChecked()) {
    FigyelmeztetoUzenet(
        QStringLiteral("A bejövő számlák termékdíj kimutatása nem kérhető le együtt a kimenő típusú bizonylatokkal!"));
    return false;
  }
  if (!vanKijelolt(DijTipusok())) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, határozza meg a termékdíj típusát legalább 1 szempont szerint!"));
    return false;
  }
  return true;
}

// The numbers are checked only once the ticks have passed.
bool TTermekdijKimutSzuresForm::RendbenEllenorzes() { return EllenorzesOk() && SzamokEllenorzese(); }

// No way out while the ticks fail a check, "Mégse" included.
void TTermekdijKimutSzuresForm::done(int r) {
  // QDialog brings accept(), reject() and the Escape key here, and returning without the base call
  // leaves the dialog open.
  if (!EllenorzesOk())
    return;
  TSzuresAblakKeret::done(r);
}
