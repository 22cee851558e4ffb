/*
 * Lets the user pick an earlier invoice to offset against one being issued. The installed hook
 * builds the window, presets its filter from the request, shows it modally and hands back the
 * chosen id and number. The filter record and arrays drive the list query, which fills a temporary
 * table that the footer totals are then summed from. The issuing document's customer, currency,
 * kind and decimals are kept apart from the filter, because the user may change or clear the
 * filter while the choice must still be checked against them on OK.
 */
#include "invoices/szamlatalloz.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "common/megjelenites.h"
#include "common/szamlaemail.h"
#include "common/szamok.h"
#include "documents/szamlatallozhivas.h"
#include "invoices/felretettszamlanyilv.h"
#include "invoices/szamlanyilv.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"
#include "session/keptar.h"

namespace {

// Used both to set up the window and to look for an open one in SzamlaTallozasTelepitese, so the
// two must keep the same name.
const QString kAblakNev = QStringLiteral("SzamlaTallozForm");
// Footer keys in the order of the amounts array in OszlopLablecek, which pairs them by index.
const char* const kOsszegMezok[] = {"NETTO", "AFA", "BRUTTO", "KINTLEVOSEG"};

}  // namespace

// The temporary table named here must match the one that ListaSQL creates and OszlopLablecek sums.
TSzamlaTallozForm::TSzamlaTallozForm(QWidget* parent) : TNyilvantartasKeret(SzamlaListaBeallitas(kAblakNev, QStringLiteral("Számla kiválasztása"),
                                               QStringLiteral("tempszamlatalloz"), QStringLiteral("Bizonylattallozas"),
                                               QStringLiteral("szamlatalloz.htm")),
                          nullptr, parent) {
  KivalasztasID = 0;
  KeresoOszlop = QStringLiteral("SZAMLASZAM");
  SzamlaSzuroAlaphelyzet(SzuroAdatok, SzuroListak);
  NyilvGombokElrejtese(*this, {UjAction, MasolasAct, ToroltAct, NyomtatasAct, ExcelAct, EgyebAct});
  MegseBtn->setText(QStringLiteral("Mégse"));
  ModositAct->setText(QStringLiteral("Megtekintés (Nyomtatási előkép)"));
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("ModositBtn"))) {
    gomb->setText(QStringLiteral("Megtekintés"));
    gomb->setIcon(TKepTarForm::Ikon(QStringLiteral("blueelokep")));
  }
  // The frame's modify command is reused for viewing: it opens the print preview and edits
  // nothing.
  ParancsBekotes(ModositAct, [this] { ElokepActExecute(); });
  ParancsBekotes(SzuresAct, [this] {
    if (!SzamlaSzuresDialogus(SzuroAdatok, SzuroListak, true, this))
      return;
    // The old position belongs to the previous list, so it is dropped before the refresh. A
    // cancelled dialog returns earlier and leaves filter and list as they were.
    PozicioID = 0;
    Frissites();
    wwDBGrid1->setFocus();
  });
  ParancsBekotes(SzuresKiAct, [this] {
    // This also drops the opener's preset, so invoices of other customers, currencies and kinds
    // can appear. valasztasRendben still judges them by the Kiallitando fields, which stay
    // untouched.
    SzamlaSzuroAlaphelyzet(SzuroAdatok, SzuroListak);
    PozicioID = 0;
    Frissites();
  });
}

// The frame gives the picker's view command its own key at the start.
void TSzamlaTallozForm::showEvent(QShowEvent* e) {
  // The frame's handler must run first, since it sets the key that the next lines replace.
  TNyilvantartasKeret::showEvent(e);
  ModositAct->setShortcut(Qt::Key_F9);
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("ModositBtnBillentyu")))
    cimke->setText(QStringLiteral("[ F9 ]"));
}

// Must run before the window is shown, so that the first list is already narrowed. It starts from
// a full reset, so nothing of an earlier filter remains.
void TSzamlaTallozForm::Elotoltes(const TSzamlaTallozasKeres& k) {
  SzamlaSzuroAlaphelyzet(SzuroAdatok, SzuroListak);
  // One ticked entry, with the currency code as both its value and its caption, limits the list to
  // that currency.
  SzuroListak.Devizanemek = {TSzuresCsopRecord{k.Devizanem, k.Devizanem, true}};
  TSzamlaSzuroAdatok& a = SzuroAdatok;
  a.PartnerID = k.UgyfelID;
  a.PartnerNevSzurMod = k.UgyfelID >= 1 ? 3 : 1;
  a.PartnerNev = k.UgyfelNev.trimmed();
  a.Ervenytelenito = a.Ervenytelenitett = a.Modosito = a.Modositott = false;
  a.HataridonBeluliKintlevoseg = a.LejartKintlevoseg = a.Tulfizetes = false;
  // An issue date of 2024-05-10 gives a lower bound of 2023-01-01. Without a valid date the bound
  // stays as the reset left it.
  if (k.Kelt.isValid())
    a.KeltTol = QDate(k.Kelt.year() - 1, 1, 1);
  a.BruttoTol = QStringLiteral("1");
  // Mirrors the kind rules in valasztasRendben: an "E" document is offered only "E" invoices, and
  // any other kind is offered the rest without "E".
  a.Tipusok = k.Tipus == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("G12K");
  KiallitandoUgyfelID = k.UgyfelID;
  KiallitandoDevizanem = k.Devizanem;
  KiallitandoTipus = k.Tipus;
  KiallitandoTizedesek = k.Tizedesbeallitasok;
}

QStringList TSzamlaTallozForm::ListaSQL(QStringList& leiras) {
  QStringList sql{QStringLiteral(
      "create temp table tempszamlatalloz as "
      "select sz.id,sz.szamlaszam,sz.tipusinfo,sz.ugyfelid,sz.ugyfelnev,sz.kelt,sz.teljesites,sz.esedekesseg,"
      "sz.kiegyenlites,sz.devizanem,sz.netto,sz.afa,sz.brutto,(sz.fizetendo-sz.kiegyenlitve) kintlevoseg,"
      "sz.peldanyszam,sz.hivatkozasiszam,sz.hivatkozasjelzo,sz.buildno,sz.tizedesbeallitasok,sz.eszamlafile,"
      "sz.kikuldve,(select f.megnevezes from fizmod f where f.id=sz.fizmodkod) fizetesimod, "
      "(select cs.megnevezes from csoportok cs where cs.id=sz.csoport1) csoport1nev ")};
  // Continues the statement begun above and adds the filter's descriptions to leiras; the pieces
  // are joined into a single statement below.
  SzamlaSzurtListaSQL(sql, leiras, SzuroAdatok, SzuroListak);
  // Oszlopok and the footers both format amounts with this value, so it is set anew with each
  // list.
  OsszegTizedesek = TobbDevizanem() ? 2 : Foablak().FoDevizaVegTizedes;
  return {sql.join(QLatin1Char('\n'))};
}

QList<TNyilvOszlop> TSzamlaTallozForm::Oszlopok() const {
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  QList<TNyilvOszlop> l = SzamlaAlapOszlopok(OsszegTizedesek);
  // CALCALLAPOT is no column of the temporary table; SzamitottErtek works it out for each row. The
  // customer code column is hidden by default.
  l << o("CALCALLAPOT", "Megjegyzés", 38) << o("CSOPORT1NEV", "Csoport", 30) << o("UGYFELID", "Ügyfélkód", 8, false);
  return l;
}

QVariant TSzamlaTallozForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  if (mezo == QLatin1String("CALCALLAPOT"))
    return SzamlaAllapotSzoveg(TSzamlanyilvForm::AllapotAdatok(sor));
  return {};
}

// The invoice colours, without the failed-report colour.
QColor TSzamlaTallozForm::SorSzin(const QSqlRecord& sor) const {
  SzamlaAllapotAdatok a = TSzamlanyilvForm::AllapotAdatok(sor);
  a.navStatusz = 0;
  QColor betu, hatter;
  SzamlaSorSzinezes(betu, hatter, a);
  // Only the background is used; the text colour that the shared routine also sets is dropped.
  return hatter;
}

QHash<QString, QString> TSzamlaTallozForm::OszlopLablecek() {
  // Cleared first, so that a failed query or a mixed list cannot show the totals of the list
  // before.
  OsszesenNetto = OsszesenAfa = OsszesenBrutto = OsszesenKintlevoseg = 0;
  OsszesenDevizanem.clear();
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select devizanem,sum(netto) sumnetto,sum(afa) sumafa,sum(brutto) sumbrutto,"
                          "sum(kintlevoseg) sumkintlevoseg from tempszamlatalloz group by devizanem"));
    // One group means one currency. A list with both EUR and HUF rows gives two groups and an
    // empty list none; either way there are no footers, as sums across currencies would mean
    // nothing.
    if (q.RecordCount() == 1) {
      OsszesenNetto = q.AsFloat(QStringLiteral("sumnetto"));
      OsszesenAfa = q.AsFloat(QStringLiteral("sumafa"));
      OsszesenBrutto = q.AsFloat(QStringLiteral("sumbrutto"));
      OsszesenKintlevoseg = q.AsFloat(QStringLiteral("sumkintlevoseg"));
      // Set after the four sums: if reading one of them throws, the currency stays empty and no
      // footer is shown.
      OsszesenDevizanem = q.AsString(QStringLiteral("devizanem"));
    }
  } catch (const AdatbazisHiba&) {
    // No list: no totals.
  }
  QHash<QString, QString> l;
  const QString deviza = OsszesenDevizanem.trimmed();
  if (deviza.isEmpty())
    return l;
  const double osszegek[] = {OsszesenNetto, OsszesenAfa, OsszesenBrutto, OsszesenKintlevoseg};
  for (int i = 0; i < 4; ++i)
    l.insert(QString::fromLatin1(kOsszegMezok[i]),
             SzamFormazas(osszegek[i], quint8(OsszegTizedesek)) + QLatin1Char(' ') + deviza);
  return l;
}

void TSzamlaTallozForm::ElokepActExecute() {
  const int id = AktualisID();
  if (id <= 0)
    return;
  const QString tipus = AktualisErtek(QStringLiteral("tipusinfo")).toString();
  if (tipus == QLatin1String("K")) {
    FigyelmeztetoUzenet(QStringLiteral(
        "A kézi számla jelenleg nem nyitható meg, mert a számlarögzítő ablak a háttérben használatban van!"));
    return;
  }
  // The preview's print asks the viewing right again.
  JogosNyomtatas({QStringLiteral("SZAMLA_ELOKEP")}, [this, id, &tipus] {
    if (tipus == QLatin1String("G")) {
      return SzamlaNyomtatasMeghivas(id, QStringLiteral("Screen"),
                                     EszamlaNyomtatasiMod(AktualisErtek(QStringLiteral("eszamlafile")).toString()),
                                     QString());
    }
    const auto& blokk = FoablakAblakok().BlokkNyomtatas;
    if (tipus != QLatin1String("E") || !blokk)
      return false;
    // In direct mode the receipt printer offers no preview, so the user is told and nothing is
    // opened.
    if (RegistryOlvas(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QString()) ==
        QLatin1String("Direkt")) {
      FigyelmeztetoUzenet(QStringLiteral("Közvetlen blokknyomtatási üzemmódban nincs lehetőség az egyszerűsített számla "
                                         "nyomtatási előképének megtekintésére!"));
      return false;
    }
    TNyomtatasAdatok a;
    a.BizonylatID = id;
    a.FejTabla = QStringLiteral("szamla");
    a.TetelTabla = QStringLiteral("biztetel");
    // A copy count of 0 gives mode 2, a count of 1 or more gives mode 0. Only mode 2 can go on to
    // the second call below.
    a.Mod = AktualisErtek(QStringLiteral("peldanyszam")).toInt() < 1 ? 2 : 0;
    if (!blokk(a) || a.Mod != 2)
      return false;
    // The second run reuses the same record with printing switched on and mode 0; its result is
    // not looked at. The list is then refreshed with the position set to this invoice.
    a.Nyomtatas = true;
    a.Mod = 0;
    blokk(a);
    PozicioID = id;
    Frissites();
    return true;
  });
}

// Returns one line for each setting where the new document has fewer decimals than the chosen
// invoice, or an empty text when the choice fits. With 0 now and 2 on the invoice a line is added;
// with 2 now and 0 on the invoice none is, since the finer setting can hold the coarser amounts.
// The labels follow the order in which the digits are unpacked: quantity, unit price, subtotal,
// total.
QString TSzamlaTallozForm::tizedesElteresek() const {
  quint8 most[4] = {0, 0, 0, 0}, valasztott[4] = {0, 0, 0, 0};
  TizedesBeallitasokBontasa(KiallitandoTizedesek, most[0], most[1], most[2], most[3]);
  TizedesBeallitasokBontasa(AktualisErtek(QStringLiteral("tizedesbeallitasok")).toString(), valasztott[0], valasztott[1],
                            valasztott[2], valasztott[3]);
  const QString nevek[] = {QStringLiteral("A mennyiség"), KiallitandoDevizanem + QStringLiteral(" egységár"),
                           KiallitandoDevizanem + QStringLiteral(" részösszeg"),
                           KiallitandoDevizanem + QStringLiteral(" végösszeg")};
  QString sorok;
  for (int i = 0; i < 4; ++i)
    if (most[i] < valasztott[i])
      sorok += nevek[i] + QStringLiteral(" tizedes száma jelenleg: ") + QString::number(most[i]) +
               QStringLiteral(", a kiválasztott bizonylaton: ") + QString::number(valasztott[i]) + QStringLiteral(".\r");
  return sorok;
}

// Runs the checks in order and stops at the first that fails, after telling the user why. The
// preset filter is no guarantee, because the user can widen it.
bool TSzamlaTallozForm::valasztasRendben() {
  if (SorDarab() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Válasszon ki egy számlát (használja a Szűrés gombot a kereséshez)!"));
    return false;
  }
  const QString tipus = AktualisErtek(QStringLiteral("tipusinfo")).toString();
  if (KiallitandoTipus == QLatin1String("G") && tipus == QLatin1String("E")) {
    FigyelmeztetoUzenet(QStringLiteral("Egyszerűsített számla csak egyszerűsített számlába számítható be!"));
    return false;
  }
  if (KiallitandoTipus == QLatin1String("E") && tipus != QLatin1String("E")) {
    FigyelmeztetoUzenet(QStringLiteral("Egyszerűsített számlába csak egyszerűsített számla számítható be!"));
    return false;
  }
  // A different customer is the one mismatch the user may accept; a yes goes on to the remaining
  // checks.
  if (AktualisErtek(QStringLiteral("ugyfelid")).toInt() != KiallitandoUgyfelID &&
      !IgenNemKerdes(QStringLiteral("Ügyfélkód alapján a kiválasztott számla egy másik partnerhez tartozik!\r"
                                    "Biztos benne, hogy ezt a számlát szeretné beszámítani?"),
                     QStringLiteral("Figyelem")))
    return false;
  const QString deviza = AktualisErtek(QStringLiteral("devizanem")).toString();
  // Letter case is ignored, so "eur" matches "EUR". As the currencies agree from here on, the
  // decimals message can label both documents with the new one's currency.
  if (deviza.toUpper() != KiallitandoDevizanem.toUpper()) {
    FigyelmeztetoUzenet(QStringLiteral("A kiválasztott számla pénzneme (") + deviza +
                        QStringLiteral(") nem egyezik a most kiállítandó számla pénznemével (") + KiallitandoDevizanem +
                        QStringLiteral(")!"));
    return false;
  }
  const QString elteresek = tizedesElteresek();
  if (!elteresek.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("A kiválasztott számla nem számítható be, mert a tizedesbeállítások a bizonylat "
                                       "létrehozása óta meg lettek változtatva!\r") +
                        elteresek);
    return false;
  }
  // The warehouse right on the invoice's item rows has the last word.
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("S"), AktualisID());
}

void TSzamlaTallozForm::accept() {
  // When a check fails the window stays open, so the user can pick another row.
  if (valasztasRendben())
    TNyilvantartasKeret::accept();
}

void SzamlaTallozasTelepitese() {
  TSzamlaTallozasSzolgaltatas& sz = SzamlaTallozasSzolgaltatas();
  // Gives the title of a picker that is already open, or an empty text when there is none.
  sz.NyitottTallozo = [] {
    const QWidget* ablak = NyitottAblak(kAblakNev);
    return ablak ? ablak->windowTitle() : QString();
  };
  sz.SzamlaTallozas = [](QWidget* szulo, const TSzamlaTallozasKeres& keres, TSzamlaTallozasValasztas& valasztas) {
    TSzamlaTallozForm ablak(szulo);
    ablak.Elotoltes(keres);
    // On cancel the caller's valasztas is left untouched. After OK the form still exists, so its
    // current row can be read; the result is true only for a positive id.
    if (ModalMutat(&ablak) != QDialog::Accepted)
      return false;
    valasztas.SzamlaID = ablak.AktualisID();
    valasztas.Szamlaszam = ablak.AktualisErtek(QStringLiteral("szamlaszam")).toString();
    return valasztas.SzamlaID > 0;
  };
}
