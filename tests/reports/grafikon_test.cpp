// The charts over a small company: sales over four years with a foreign
// invoice, a Sunday invoice, lines in two units and a parked draft; orders
// in two currencies; every breakdown's positions, the measures, the item
// conditions, the headings of the comparison, the filter's refusals, the
// window's looks and their memory, the picture files and the print dialog.
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/listanyomtkeret.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riport.h"
#include "platform/report/riportkimenet.h"
#include "platform/ui/linkcimke.h"
#include "platform/ui/uzenetek.h"
#include "reports/grafikonkimut.h"
#include "reports/grafikonkimutnyomt.h"
#include "reports/grafikonszures.h"
#include "reports/toplista.h"
#include "tests/common/cegteszt.h"

namespace {

// Grouping in formatted numbers may use U+00A0 or U+202F. Both become a plain space here, so an
// expected text such as "5 004" can be typed with the ordinary one.
QString egyszeru(QString s) {
  return s.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

// "x=value" of the points that are not zero, and how many points there are.
QString pontok(const TGrafikonSorozat& s) {
  // The count in front covers every point, zeros included, so "12:3=4606" means twelve points with
  // a value only at X 3, and an empty year gives "12:". The X value is printed, not the index in
  // the list. A double goes through arg() with six significant digits, so 6355.08 would show its
  // decimals and fail against "6355".
  QStringList l;
  for (const TGrafikonPont& p : s.Pontok)
    if (p.Ertek != 0)
      l << QStringLiteral("%1=%2").arg(p.X).arg(p.Ertek);
  return QString::number(s.Pontok.size()) + QLatin1Char(':') + l.join(QLatin1Char(' '));
}

}  // namespace

class GrafikonTeszt : public CegTeszt {
 protected:
  // The base fixture runs first, because the emptying and the inserts need its database. The
  // expected figures are exact totals, so a row added or changed here shifts numbers in nearly
  // every test below.
  void SetUp() override {
    CegTeszt::SetUp();
    Urites({QStringLiteral("termek"), QStringLiteral("biztetel"), QStringLiteral("szamla"), QStringLiteral("ugyfel"),
            QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"), QStringLiteral("bejovoszamla"),
            QStringLiteral("bejovoszamlatetel")});
    Foablak().FoDevizanem = QStringLiteral("HUF");
    Foablak().MennyisegTizedes = 3;
    // The currency list is cut down to HUF and EUR. The filter test ticks the list's items by
    // exactly these two texts.
    Sql(MainConnection, QStringLiteral("update devizanem set megnevezes='HUF' where id=1"));
    Sql(MainConnection, QStringLiteral("delete from devizanem where id>1"));
    Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear, tizedesresz, tizedesveg) "
                                       "values ('EUR', 2, 2, 2)"));
    // 3 March 2024 is a Sunday, the 4th a Monday.
    const int a = szamla(QDate(2024, 3, 3), 1000);
    sor(a, QStringLiteral("Alma"), QStringLiteral("db"), 2, 600);
    sor(a, QStringLiteral("Körte"), QStringLiteral("kg"), 1.5, 400);
    // Converted, the head is 10 * 400.4 = 4004. With the 1000 of the day before, March comes to
    // 5004 net, and with July's 500 the whole year to 5504.
    const int b = szamla(QDate(2024, 3, 4), 10, {{"devizanem", "EUR"}, {"arfolyam", 400.4}});
    sor(b, QStringLiteral("Alma"), QStringLiteral("db"), 1, 10);
    // This tiny line shows where the rounding happens. 0.004 * 400.4 = 1.6016 becomes 2 when
    // rounded after the rate, but rounding to euro cents first would leave 0. The "Alma" total of
    // March is therefore 600 + 4004 + 2 = 4606 and not 4604.
    sor(b, QStringLiteral("Alma"), QStringLiteral("db"), 1, 0.004);
    const int c = szamla(QDate(2024, 7, 15), 500, {{"ugyfelid", 8}, {"ugyfelnev", "Másik Kft"}});
    sor(c, QStringLiteral("Körte"), QStringLiteral("kg"), 3, 500);
    sor(szamla(QDate(2023, 5, 10), 300), QStringLiteral("Alma"), QStringLiteral("db"), 1, 300);
    // This invoice has no lines, so it counts in sums and counts taken from the heads but could
    // add nothing to an item condition or a quantity. Its year is also what leaves 2022 as an
    // empty gap before 2023.
    szamla(QDate(2021, 1, 31), 100);
    // The type "F" marks the parked draft; the helper's default is "G". Its 9999 is far larger
    // than the other amounts, so a chart that let it in would miss its expected values by a wide
    // margin.
    sor(szamla(QDate(2024, 3, 5), 9999, {{"tipusinfo", "F"}}), QStringLiteral("Alma"), QStringLiteral("db"), 9, 9999);
  }
  // The print test points TMPDIR at a plain file. Clearing it here as well covers a run that left
  // its script early, since later tests need a usable temporary folder.
  void TearDown() override {
    qunsetenv("TMPDIR");
    CegTeszt::TearDown();
  }

  // Values in tovabbi win, because a default is inserted only for a key that is missing. The
  // completion date is set 40 days after the issue date on purpose: 3 March becomes 12 April, so a
  // chart grouped by the wrong date would put the amount in another month.
  int szamla(const QDate& kelt, double netto, QVariantMap tovabbi = {}) {
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"ugyfelid", 7}, {"ugyfelnev", "Vevő Bt"}, {"netto", netto}, {"brutto", netto * 1.27},
             {"devizanem", "HUF"}, {"arfolyam", 1}, {"tipusinfo", "G"}, {"kelt", kelt.startOfDay()},
             {"teljesites", kelt.addDays(40).startOfDay()}, {"szamlaszam", QStringLiteral("SZ-%1").arg(++m_szam)}})
      if (!tovabbi.contains(QString::fromLatin1(k)))
        tovabbi.insert(QString::fromLatin1(k), v);
    Sor(QStringLiteral("szamla"), tovabbi);
    // The id is taken as the highest in the table, which holds as long as ids grow and nothing
    // else inserts in between. Callers pass it to sor() to hang lines on this invoice.
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from szamla"));
  }
  // The line belongs to its invoice through fejtipus "S" together with fejid. The net amount is in
  // the invoice's own currency, so the lines of the euro invoice are given in euros.
  void sor(int fej, const QString& nev, const QString& mee, double mennyiseg, double netto) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", fej}, {"termeknev", nev}, {"mee", mee},
                                     {"mennyiseg", mennyiseg}, {"netto", netto}, {"brutto", netto * 1.27},
                                     {"raktarid", 1}, {"afakod", 1}});
  }
  void megrendeles(int id, const QString& devizanem, double netto) {
    Sor(QStringLiteral("megrendeles"), {{"id", id}, {"ugyfelnev", "Vevő Bt"}, {"netto", netto}, {"devizanem", devizanem},
                                        {"kelt", QDate(2024, 2, 1).startOfDay()}, {"iktatoszam", QString::number(id)}});
  }

  // Runs the query without a window: a fresh filter is made for each call, the optional callback
  // sets its fields, and the result comes back by value. Note that the aggregate takes the year
  // before the breakdown, unlike this helper's own parameters.
  TGrafikonAdatok adatok(TGrafikonBontas bontas, TGrafikonMertek mertek, int ev = 2024, int elozo = 0,
                         const std::function<void(TGrafikonSzuresForm&)>& szures = {}) {
    TGrafikonSzuresForm szuro(kForrasSzamla);
    if (szures)
      szures(szuro);
    return GrafikonAdatokLekerdezes({kForrasSzamla, ev, bontas, mertek, elozo}, szuro);
  }

  // Opens the chart as the main window's command does; the script runs
  // with the window shown.
  void ablak(const QString& forras, const std::function<void(TGrafikonKimutForm&)>& munka) {
    // The script is stored under the dialog's class name and runs in place of the user. munka is
    // captured by value because the stored handler outlives this call. The static_cast is
    // unchecked, so the key must match the class exactly.
    Ui().ablakok[QStringLiteral("TGrafikonKimutForm")] = [munka](QDialog* d) {
      munka(*static_cast<TGrafikonKimutForm*>(d));
      // The window is closed after the script in any case. An ASSERT inside a script only leaves
      // that lambda, so this line still runs and the test goes on after GrafikonMegnyitas.
      d->reject();
      return int(QDialog::Rejected);
    };
    GrafikonMegnyitas(forras);
  }

  int m_szam = 0;
};

// Every position of a fixed breakdown is present; the years only where
// documents are; Sunday closes the week; parked drafts never count; a
// foreign invoice is converted at its rate.
TEST_F(GrafikonTeszt, BontasokPozicioiEsFejlecei) {
  struct Eset {
    TGrafikonBontas bontas;
    TGrafikonMertek mertek;
    int ev;
    // Written in the form pontok() returns. Weekdays run from X 2 for Monday to X 8 for Sunday, so
    // "2=4504" is 4004 on 4 March plus 500 on 15 July, both Mondays, and "8=1000" is the Sunday
    // invoice.
    QString pontok;
    QString cim;
    QString elsoFelirat;
  };
  const Eset esetek[] = {
      {TGrafikonBontas::HetNapjai, TGrafikonMertek::Netto, 2024, QStringLiteral("7:2=4504 8=1000"),
       QStringLiteral("Nettó árbevétel a hét napjai szerint (2024)"), QStringLiteral("hétfő")},
      {TGrafikonBontas::HonapNapjai, TGrafikonMertek::Netto, 2024, QStringLiteral("31:3=1000 4=4004 15=500"),
       QStringLiteral("Nettó árbevétel a hónap napjai szerint (2024)"), QStringLiteral("1. ")},
      {TGrafikonBontas::Havi, TGrafikonMertek::Brutto, 2024, QStringLiteral("12:3=6355 7=635"),
       QStringLiteral("Havi bruttó árbevétel (2024)"), QStringLiteral("jan.")},
      {TGrafikonBontas::Negyedeves, TGrafikonMertek::Darab, 2024, QStringLiteral("4:1=2 3=1"),
       QStringLiteral("Negyedéves bizonylat darabszámok (2024)"), QStringLiteral("1. negyedév")},
      {TGrafikonBontas::Havi, TGrafikonMertek::Netto, 2022, QStringLiteral("12:"), QStringLiteral("Havi nettó árbevétel (2022)"),
       QStringLiteral("jan.")},
      {TGrafikonBontas::Eves, TGrafikonMertek::Netto, 2024, QStringLiteral("3:2021=100 2023=300 2024=5504"),
       QStringLiteral("Éves nettó árbevétel"), QStringLiteral("2021. ")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.cim.toStdString());
    const TGrafikonAdatok a = adatok(e.bontas, e.mertek, e.ev);
    // Series 3 holds the chart's own year, and 0 to 2 are places for the three years before it.
    // The gross case shows whole forints: 1270 + 12.7 * 400.4 = 6355.08 is expected as 6355.
    EXPECT_EQ(pontok(a.Sorozatok[3]), e.pontok);
    EXPECT_EQ(a.GrafikonCim, e.cim);
    // value(0) gives a default point when the list is empty, so a missing series fails the
    // comparison here instead of stopping the program.
    EXPECT_EQ(a.Sorozatok[3].Pontok.value(0).Felirat, e.elsoFelirat);
    EXPECT_FALSE(a.Szurt);
    EXPECT_FALSE(a.Sorozatok[2].Aktiv);
  }
  EXPECT_EQ(adatok(TGrafikonBontas::HetNapjai, TGrafikonMertek::Netto).Sorozatok[3].Pontok.last().Felirat,
            QStringLiteral("vasárnap"));
  const TGrafikonAdatok darab = adatok(TGrafikonBontas::Havi, TGrafikonMertek::Darab);
  EXPECT_EQ(darab.BalTengelyCim, QStringLiteral("Bizonylatok (db)"));
  EXPECT_EQ(adatok(TGrafikonBontas::Havi, TGrafikonMertek::Netto).BalTengelyCim, QStringLiteral("Árbevétel (HUF)"));
  EXPECT_EQ(GrafikonEvek(kForrasSzamla), (QList<int>{2021, 2023, 2024}));
  // The orders table is empty in this fixture, and a source without documents offers the current
  // year so that there is still something to choose.
  EXPECT_EQ(GrafikonEvek(kForrasMegrendeles), QList<int>{QDate::currentDate().year()});
}

// An item condition sums the matching lines (each rounded after the rate)
// and counts each document once; the quantity over two units says so.
TEST_F(GrafikonTeszt, TetelFeltetelekEsMennyisegek) {
  const auto alma = [](TGrafikonSzuresForm& s) {
    // Mode 2 is the "contains" comparison, as the description expected below confirms. The kg
    // condition leaves the mode at its default.
    s.termeknev->Mod->setCurrentIndex(2);
    s.termeknev->Szoveg->setText(QStringLiteral("Alma"));
  };
  const auto kg = [](TGrafikonSzuresForm& s) { s.mee->Szoveg->setText(QStringLiteral("kg")); };
  TGrafikonAdatok a = adatok(TGrafikonBontas::Havi, TGrafikonMertek::Netto, 2024, 0, alma);
  EXPECT_EQ(pontok(a.Sorozatok[3]), QStringLiteral("12:3=4606"));
  EXPECT_TRUE(a.Szurt);
  // The description carries a closing full stop, the heading line does not. Both come from the
  // same condition, so a change in its wording has to be followed in both places.
  EXPECT_EQ(a.SzuresLeiras.join(QLatin1Char('|')), QStringLiteral("a termék neve \"Alma\" részletet tartalmazza."));
  EXPECT_EQ(a.CimSorok, QStringList{QStringLiteral("a termék neve \"Alma\" részletet tartalmazza")});
  // The euro invoice has two "Alma" lines, yet March gives 2 and not 3: invoices are counted, not
  // matching lines.
  EXPECT_EQ(pontok(adatok(TGrafikonBontas::Havi, TGrafikonMertek::Darab, 2024, 0, alma).Sorozatok[3]),
            QStringLiteral("12:3=2"));
  a = adatok(TGrafikonBontas::Havi, TGrafikonMertek::Mennyiseg);
  // March is 2 + 1.5 + 1 + 1 = 5.5, with pieces and kilograms added together, which is why the
  // warning line is expected in the heading. With the kg condition 1.5 and 3 remain and the
  // warning goes away.
  EXPECT_EQ(pontok(a.Sorozatok[3]), QStringLiteral("12:3=5.5 7=3"));
  EXPECT_EQ(a.GrafikonCim, QStringLiteral("Havi eladott mennyiségek (2024)"));
  EXPECT_EQ(a.ErtekTizedes, 2);
  EXPECT_TRUE(a.VegyesMee);
  EXPECT_EQ(a.CimSorok, QStringList{QStringLiteral("Eltérő mennyiségi egységek összege!")});
  a = adatok(TGrafikonBontas::Havi, TGrafikonMertek::Mennyiseg, 2024, 0, kg);
  EXPECT_EQ(pontok(a.Sorozatok[3]), QStringLiteral("12:3=1.5 7=3"));
  EXPECT_FALSE(a.VegyesMee);
  // Without conversion the one currency's own amounts, in its name.
  a = adatok(TGrafikonBontas::Havi, TGrafikonMertek::Netto, 2024, 0, [](TGrafikonSzuresForm& s) {
    s.CBNoAtszamolas->setChecked(true);
    // The filter dialog is not run here, so its result is put together by hand: the currency's
    // name, then the list, which must be filled before its records can be ticked. The euro invoice
    // then stays 10 instead of 4004.
    s.Penznem = QStringLiteral("EUR");
    s.ListaFeltoltes(s.DevizanemLista);
    for (TSzuresCsopRecord& r : s.DevizanemLista)
      r.Kijelolve = r.Ertek == QLatin1String("EUR");
  });
  EXPECT_EQ(pontok(a.Sorozatok[3]), QStringLiteral("12:3=10"));
  EXPECT_EQ(a.BalTengelyCim, QStringLiteral("Árbevétel (EUR)"));
}

// The comparison's heading and series; switching it off keeps the rows and
// shortens the heading.
TEST_F(GrafikonTeszt, OsszehasonlitasFejlecei) {
  TGrafikonAdatok a = adatok(TGrafikonBontas::Negyedeves, TGrafikonMertek::Brutto, 2024, 3);
  EXPECT_EQ(a.GrafikonCim, QStringLiteral("Negyedéves bruttó árbevétel (2021-2024)"));
  QStringList cimek;
  // An inactive series gives an empty text, so the comparison checks the order and the active
  // state at once. 2022 is active although it has no documents: the years asked for decide, not
  // the data.
  for (const TGrafikonSorozat& s : a.Sorozatok)
    cimek << (s.Aktiv ? s.Cim : QString());
  EXPECT_EQ(cimek, (QStringList{QStringLiteral("2021. év"), QStringLiteral("2022. év"), QStringLiteral("2023. év"),
                                QStringLiteral("2024. év")}));
  EXPECT_EQ(pontok(a.Sorozatok[0]), QStringLiteral("4:1=127"));
  // With two earlier years the places fill from the end: 2023 is in 3, 2022 in 2, 2021 in 1, and
  // place 0 stays inactive.
  a = adatok(TGrafikonBontas::HetNapjai, TGrafikonMertek::Netto, 2023, 2);
  EXPECT_EQ(a.GrafikonCim, QStringLiteral("Nettó árbevétel a hét napjai szerint (2021-2023)"));
  EXPECT_FALSE(a.Sorozatok[0].Aktiv);
  EXPECT_EQ(GrafikonCimEvvel(a.GrafikonCim, 2023), QStringLiteral("Nettó árbevétel a hét napjai szerint (2023)"));
  // The yearly breakdown already shows all years in one series, so the three years of comparison
  // asked for leave no trace in the heading.
  EXPECT_EQ(adatok(TGrafikonBontas::Eves, TGrafikonMertek::Netto, 2024, 3).GrafikonCim, QStringLiteral("Éves nettó árbevétel"));
}

// The filter's refusals, on OK and on Cancel alike.
TEST_F(GrafikonTeszt, SzuroEllenorzese) {
  const QString deviza = QStringLiteral("Különböző pénznemű megrendelések összege nem adható össze!\nKérem, válasszon ki "
                                        "egy megadott pénznemet!");
  const QString atszamolas = QStringLiteral(
      "\"A külföldi pénznem ne legyen forintra átszámolva\" opciót csak akkor használhatja, ha kimutatást 1 pénznemre "
      "kéri le!\nTöbb pénznem együttes lekérése esetén az eredmények csak forintra átszámolva jeleníthetők meg!");
  const QString tipus = QStringLiteral("Kérem, határozza meg a bizonylat típusát legalább 1 szempont szerint!");
  // One row is a state of the filter and the message it must give; an empty message means that the
  // dialog has to close. Two currencies are refused for orders at all times, but for invoices only
  // when conversion is switched off.
  struct Eset {
    QString forras;
    QStringList devizak;  // ticked
    bool atszamolasNelkul;
    bool tipusokKi;
    QString uzenet;
  };
  const Eset esetek[] = {
      {kForrasMegrendeles, {}, false, false, deviza},
      {kForrasMegrendeles, {QStringLiteral("HUF"), QStringLiteral("EUR")}, false, false, deviza},
      {kForrasMegrendeles, {QStringLiteral("EUR")}, false, false, QString()},
      {kForrasSzamla, {QStringLiteral("HUF"), QStringLiteral("EUR")}, true, false, atszamolas},
      {kForrasSzamla, {QStringLiteral("HUF"), QStringLiteral("EUR")}, false, false, QString()},
      {kForrasSzamla, {}, false, true, tipus},
  };
  // Each state is tried with both buttons, because Cancel goes through the same check: a filter
  // that cannot be used must not be left behind by either way out.
  for (const Eset& e : esetek)
    for (const int gomb : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
      SCOPED_TRACE((e.forras + e.devizak.join(',') + QString::number(gomb)).toStdString());
      Ui().torles();
      TGrafikonSzuresForm szuro(e.forras);
      // The handler holds references to this round's filter and case. It is replaced in every
      // round before ModalMutat runs, so it is not called with those of an earlier one.
      Ui().ablakok[QStringLiteral("TGrafikonSzuresForm")] = [&](QDialog* d) {
        auto* l = d->findChild<QListWidget*>(QStringLiteral("DevizanemCLB"));
        for (int i = 0; i < l->count(); ++i)
          l->item(i)->setCheckState(e.devizak.contains(l->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
        szuro.CBNoAtszamolas->setChecked(e.atszamolasNelkul);
        for (QCheckBox* c : szuro.TipusDobozok())
          c->setChecked(!e.tipusokKi);
        if (gomb == QDialog::Accepted)
          szuro.RendbenBtn->click();
        else
          szuro.MegseBtn->click();
        const bool nyitva = d->isVisible();
        // A refused dialog stays; the test lets it go.
        EXPECT_EQ(nyitva, !e.uzenet.isEmpty());
        // This works in both directions. The focus must be on the conversion box when that is the
        // reason for the refusal, and must not be there in the other cases.
        EXPECT_EQ(e.atszamolasNelkul && nyitva, d->focusWidget() == szuro.CBNoAtszamolas);
        return d->result();
      };
      ModalMutat(&szuro);
      EXPECT_EQ(Ui().szovegek().join(QLatin1Char('|')), e.uzenet);
      // Closing an orders filter with one currency ticked also stores that currency's name in
      // Penznem, with Cancel as well as with OK.
      if (e.uzenet.isEmpty() && e.forras == kForrasMegrendeles)
        EXPECT_EQ(szuro.Penznem, QStringLiteral("EUR"));
    }
}

// The window: the pie and the years' breakdown switch the comparison off,
// which shortens the heading without a query; the looks are remembered per
// source; the marks follow the values.
TEST_F(GrafikonTeszt, AblakNezeteEsEmlekezete) {
  ablak(kForrasSzamla, [this](TGrafikonKimutForm& w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Grafikonos kimutatások eladások alapján"));
    // The year offered first is the newest one that has documents, not the current year.
    EXPECT_EQ(w.EvCombo->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(w.BontasCombo->currentText(), QStringLiteral("Havi"));
    EXPECT_EQ(w.Adatok.GrafikonCim, QStringLiteral("Havi nettó árbevétel (2024)"));
    // The marks follow the points, so index 2 is March: 1000 + 4004 = 5004.
    EXPECT_EQ(egyszeru(w.Jelolok().value(2)), QStringLiteral("5 004"));
    // The first three entries stand for one, two and three earlier years, and the entry with index
    // 3 switches the comparison off. Index 2 therefore gives 2021-2024 and 4 * 12 = 48 marks.
    w.MenuElozo[2]->trigger();
    EXPECT_EQ(w.Adatok.GrafikonCim, QStringLiteral("Havi nettó árbevétel (2021-2024)"));
    EXPECT_EQ(w.Jelolok().size(), 48);
    // Switching off reads nothing: the table is out of reach meanwhile.
    Sql(MainConnection, QStringLiteral("alter table szamla rename to szamla_el"));
    w.MenuElozo[3]->trigger();
    Sql(MainConnection, QStringLiteral("alter table szamla_el rename to szamla"));
    EXPECT_EQ(w.Adatok.GrafikonCim, QStringLiteral("Havi nettó árbevétel (2024)"));
    EXPECT_EQ(w.Jelolok().size(), 12);
    // The comparison is turned on first so that the pie has something to switch off. Trying to
    // turn it on again under the pie must give the message and put the check mark back on the
    // "off" entry.
    w.MenuElozo[0]->trigger();
    w.MenuStilusKor->trigger();
    EXPECT_EQ(w.ElozoEvek(), 0);
    w.MenuElozo[1]->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció kördiagram esetén nem elérhető!")});
    EXPECT_TRUE(w.MenuElozo[3]->isChecked());
    w.MenuSzazalek->trigger();
    // The shares are of the year's 5504: 500 / 5504 is 9.08 percent and 5004 / 5504 is 90.92. July
    // comes first because the pie orders its points by value.
    EXPECT_EQ(egyszeru(w.Jelolok().join(QLatin1Char('|'))), QStringLiteral("júl. 9,08 %|márc. 90,92 %"));
    w.MenuStilusVonal->trigger();
    w.MenuElozo[0]->trigger();
    // Index 4 is the yearly breakdown. The comparison was turned on again just before, so the zero
    // shows that the breakdown itself switches it off.
    w.BontasCombo->setCurrentIndex(4);
    EXPECT_EQ(w.ElozoEvek(), 0);
    EXPECT_FALSE(w.EvCombo->isVisible());
  });
  // Read after the window has closed. The source's name is part of each key, which is what keeps
  // the looks of the different sources apart.
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Grafikon"), QStringLiteral("Stilus SZAMLA"), {}), QStringLiteral("VONAL"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Grafikon"), QStringLiteral("Bontás SZAMLA"), {}), QStringLiteral("Éves"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Grafikon"), QStringLiteral("Mark SZAMLA"), {}), QStringLiteral("smsPercent"));
  // A colour that is not a number falls back to its palette entry.
  RegistryIr(true, QStringLiteral("Grafikon"), QStringLiteral("Targyev Color"), QStringLiteral("piros"));
  // Colours are stored as a decimal number with red in the lowest byte, so 0x0000FF is expected
  // back as red and not as blue.
  RegistryIr(true, QStringLiteral("Grafikon"), QStringLiteral("Targyev-1 Color"), QString::number(0x0000FF));
  RegistryIr(true, QStringLiteral("Grafikon"), QStringLiteral("Hason targyevek SZAMLA"), QStringLiteral("Targyev-2"));
  // The first window left the yearly breakdown behind, and that would switch off the two years of
  // comparison stored just above. Monthly is put back so that they can take effect.
  RegistryIr(true, QStringLiteral("Grafikon"), QStringLiteral("Bontás SZAMLA"), QStringLiteral("Havi"));
  ablak(kForrasSzamla, [](TGrafikonKimutForm& w) {
    EXPECT_EQ(w.Stilus(), TGrafikonStilus::Vonal);
    EXPECT_TRUE(w.MenuSzazalek->isChecked());
    EXPECT_EQ(w.ElozoEvek(), 2);
    EXPECT_EQ(w.SorozatSzinek[3], TGrafikonKimutForm::Paletta()[12]);
    EXPECT_EQ(w.SorozatSzinek[2], QColor(Qt::red));
    w.MenuAlapertelmezett->trigger();
    EXPECT_EQ(w.Stilus(), TGrafikonStilus::Oszlop);
    EXPECT_EQ(w.ElozoEvek(), 0);
    EXPECT_TRUE(w.MenuErtek->isChecked());
  });
  // The other sources keep their own looks.
  ablak(kForrasBejovoszamla, [](TGrafikonKimutForm& w) {
    EXPECT_EQ(w.Stilus(), TGrafikonStilus::Oszlop);
    EXPECT_EQ(w.ListaCombo->currentText(), QStringLiteral("Nettó kiadás"));
    // The incoming invoices were emptied in SetUp, so the heading falls back to the current year.
    EXPECT_EQ(w.Adatok.GrafikonCim, QStringLiteral("Havi nettó kiadás (%1)").arg(QDate::currentDate().year()));
  });
}

// The pie's slices ascending by value, point n in palette entry n, the
// biggest moved out; percentages with at most two decimals; lines and
// areas colour each stretch by its point until the comparison comes on.
TEST_F(GrafikonTeszt, SzeletekEsPontonkentiSzinek) {
  // Zeros at the end are dropped after rounding to two decimals: 12.5 stays "12,5" and 0.004
  // becomes "0", not "0,00".
  const std::pair<double, const char*> szazalekok[] = {
      {12.5, "12,5 %"}, {100, "100 %"}, {90.909, "90,91 %"}, {0, "0 %"}, {0.004, "0 %"}, {33.3333, "33,33 %"}};
  for (const auto& [ertek, szoveg] : szazalekok)
    EXPECT_EQ(GrafikonSzazalekSzoveg(ertek), QString::fromUtf8(szoveg)) << ertek;
  ablak(kForrasSzamla, [](TGrafikonKimutForm& w) {
    const auto sorozatok = [&w] { return w.DBChart1->chart()->series(); };
    const auto& paletta = TGrafikonKimutForm::Paletta();
    w.MenuStilusKor->trigger();
    auto* kor = qobject_cast<QPieSeries*>(sorozatok().value(0));
    ASSERT_TRUE(kor);
    ASSERT_EQ(kor->count(), 2);
    // Ten empty months come first, then July and March.
    EXPECT_TRUE(kor->slices()[0]->label().startsWith(QStringLiteral("júl. 500"))) << kor->slices()[0]->label().toStdString();
    // The zero months get no slice but keep their places in the ascending order, 0 to 9. July is
    // thus point 10 and March point 11, and the slices take those palette entries.
    EXPECT_EQ(kor->slices()[0]->color(), paletta[10]);
    EXPECT_EQ(kor->slices()[1]->color(), paletta[11]);
    EXPECT_FALSE(kor->slices()[0]->isExploded());
    EXPECT_TRUE(kor->slices()[1]->isExploded());

    for (QAction* stilus : {w.MenuStilusVonal, w.MenuStilusTerulet}) {
      stilus->trigger();
      // Twelve points have eleven stretches between them, and each stretch is a series of its own.
      // Stretch i runs from point i to point i + 1 and takes the colour of its end point, hence
      // paletta[i + 1] below. The marks still number twelve.
      ASSERT_EQ(sorozatok().size(), 11);
      for (int i = 0; i < 11; ++i) {
        const QColor szin = stilus == w.MenuStilusVonal ? qobject_cast<QLineSeries*>(sorozatok()[i])->pen().color()
                                                         : qobject_cast<QAreaSeries*>(sorozatok()[i])->brush().color();
        EXPECT_EQ(szin, paletta[i + 1]) << i;
      }
      EXPECT_EQ(w.Jelolok().size(), 12);
    }
    w.MenuElozo[0]->trigger();
    ASSERT_EQ(sorozatok().size(), 2);
    // With the comparison on there is one series for each year, the chart's own year last. rgb()
    // leaves the alpha out, so only the colour itself is compared.
    EXPECT_EQ(qobject_cast<QAreaSeries*>(sorozatok()[1])->brush().color().rgb(), w.SorozatSzinek[3].rgb());
    w.MenuElozo[3]->trigger();
    // Setting the member redraws nothing by itself; the change of style after it builds the chart
    // again, now as one series in the year's colour.
    w.SzinesPontok = false;
    w.MenuStilusVonal->trigger();
    ASSERT_EQ(sorozatok().size(), 1);
    EXPECT_EQ(qobject_cast<QLineSeries*>(sorozatok()[0])->pen().color(), w.SorozatSzinek[3]);
  });
}

// Enter moves on from the combos; a left click on the chart's background
// opens the view menu; "Egyéb" stays hidden.
TEST_F(GrafikonTeszt, BillentyukEsKattintas) {
  ablak(kForrasSzamla, [](TGrafikonKimutForm& w) {
    // isHidden() asks whether the button itself was hidden, so the answer does not depend on
    // whether its parent is on the screen.
    EXPECT_TRUE(w.EgyebBtn->isHidden());
    w.EvCombo->setFocus();
    QTest::keyClick(w.EvCombo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.BontasCombo);
    QTest::keyClick(w.BontasCombo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.ListaCombo);
    // A graphics view receives its mouse events through the viewport, so the click has to go
    // there. The point near the corner lies outside the plotted columns.
    QTest::mouseClick(w.DBChart1->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    // The menu may open only after the event loop has turned, so the check is repeated for a
    // while. The menu is then hidden, as an open popup would otherwise still be there when the
    // window closes.
    QTRY_VERIFY(w.NezetMenu->isVisible());
    w.NezetMenu->hide();
  });
}

// The quick filter: a partner picked in the lookup filters by its id and
// says so; clearing the lookup or the filter brings every document back.
TEST_F(GrafikonTeszt, Villamszures) {
  // The ids match the ugyfelid values of the fixture's invoices: 7 is the default there and 8
  // stands on the July invoice alone. Choosing 8 must therefore leave only "7=500".
  Sor(QStringLiteral("ugyfel"), {{"id", 7}, {"szlanev", "Vevő Bt"}});
  Sor(QStringLiteral("ugyfel"), {{"id", 8}, {"szlanev", "Másik Kft"}});
  ablak(kForrasSzamla, [](TGrafikonKimutForm& w) {
    EXPECT_EQ(w.LabelVillamszures->text(), QStringLiteral("Termék neve:"));
    w.VillamszuresTipus(QStringLiteral("PARTNER NEVE"));
    EXPECT_EQ(w.LabelVillamszures->text(), QStringLiteral("Partner neve:"));
    w.DBVillamszures->setCurrentIndex(w.DBVillamszures->findData(8));
    EXPECT_EQ(pontok(w.Adatok.Sorozatok[3]), QStringLiteral("12:7=500"));
    EXPECT_EQ(w.Adatok.SzuresLeiras, QStringList{QStringLiteral("partner kódja: 8 (Másik Kft).")});
    EXPECT_TRUE(w.szurtlistajelzo->isVisible());
    // F5 keeps the lookup's criterion.
    w.FrissitesParancs();
    EXPECT_EQ(pontok(w.Adatok.Sorozatok[3]), QStringLiteral("12:7=500"));
    w.KivalasztasTorlesBtn->click();
    EXPECT_EQ(pontok(w.Adatok.Sorozatok[3]), QStringLiteral("12:3=5004 7=500"));
    EXPECT_FALSE(w.szurtlistajelzo->isVisible());
    // The other direction: a partner is chosen again, then the whole filter is switched off, and
    // the lookup has to go back to its empty entry along with it.
    w.DBVillamszures->setCurrentIndex(w.DBVillamszures->findData(7));
    w.SzuresKikapcsolas();
    EXPECT_EQ(w.DBVillamszures->currentData().toInt(), 0);
    EXPECT_FALSE(w.Adatok.Szurt);
  });
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Grafikon"), QStringLiteral("Villamszures SZAMLA"), {}),
            QStringLiteral("PARTNER NEVE"));
}

// The picture: PNG, BMP and SVG by the name's ending; a folder that cannot
// take it gets the failure and nothing.
TEST_F(GrafikonTeszt, KepMentese) {
  QTemporaryDir mappa;
  ablak(kForrasSzamla, [&](TGrafikonKimutForm& w) {
    for (const char* nev : {"grafikon.png", "grafikon.bmp", "grafikon.svg"}) {
      // Messages are cleared in each round so that the list holds only this save's answer. The
      // file name is queued before KepMentes, which takes it as the reply of the file dialog.
      Ui().torles();
      const QString fajl = mappa.filePath(QString::fromLatin1(nev));
      Ui().fajlValaszok.push_back(fajl);
      w.KepMentes();
      EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kép mentése sikeresen befejeződött!")});
      QFile f(fajl);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      // An XML declaration may stand before the tag, so the beginning of the file is searched for
      // "<svg" and not compared from its first byte. The bitmap formats are recognised by
      // QImageReader, and a PNG stored under the ending bmp would fail there.
      const QByteArray eleje = f.read(200);
      if (fajl.endsWith(QLatin1String(".svg")))
        EXPECT_TRUE(eleje.contains("<svg")) << eleje.constData();
      else
        EXPECT_EQ(QImageReader(fajl).format(), QFileInfo(fajl).suffix().toLatin1()) << nev;
    }
    EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Grafikon"), QStringLiteral("Grafikon path"), {}), mappa.path() + QLatin1Char('/'));
    EXPECT_TRUE(Ui().fajlKezdopontok.back().endsWith(QStringLiteral("/Eladások - Havi nettó árbevétel (2024).bmp")));
    Ui().torles();
    // The folder "nincs" does not exist. The save must report the failure and must not create the
    // folder to help itself.
    Ui().fajlValaszok.push_back(mappa.filePath(QStringLiteral("nincs/grafikon.png")));
    w.KepMentes();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kép mentése nem sikerült!")});
    EXPECT_FALSE(QDir(mappa.filePath(QStringLiteral("nincs"))).exists());
  });
}

// The print dialog: empty copies print one; "Default" shows as
// "Alapértelmezett" and goes to the printer as "Default"; the settings are
// kept; a picture that cannot be written closes the dialog after the
// warning; the PDF holds the picture.
TEST_F(GrafikonTeszt, NyomtatasEsPDF) {
  QTemporaryDir mappa;
  // The check for an installed printer is a replaceable function shared by the whole program. It
  // is copied here, made to say yes so that the test runs on machines without a printer, and put
  // back at the end.
  const auto nyomtato = NyomtatoTelepitve();
  NyomtatoTelepitve() = [] { return true; };
  // Declared outside the window's script, because the jobs are examined after the window and its
  // dialogs are gone.
  std::vector<NyomtatoBeallitas> feladatok;
  ablak(kForrasSzamla, [&](TGrafikonKimutForm& w) {
    Ui().ablakok[QStringLiteral("TGrafikonKimutNyomtForm")] = [&](QDialog* d) {
      auto& n = *static_cast<TGrafikonKimutNyomtForm*>(d);
      EXPECT_EQ(n.NyomtatoCombo->currentText(), QStringLiteral("Alapértelmezett"));
      EXPECT_EQ(n.Riport1->DokumentumNev, QStringLiteral("Eladások - Havi nettó árbevétel (2024)"));
      EXPECT_FALSE(n.TempGrafFajl.isEmpty());
      EXPECT_TRUE(QFileInfo::exists(n.TempGrafFajl));
      // The report is sent to a file instead of a printer, and the hook next to it records the
      // settings the job was started with. Both must be set before the print button is clicked.
      n.Riport1->Nyomtato.fajlba = mappa.filePath(QStringLiteral("nyomtato.pdf"));
      n.Riport1->NyomtatasiFeladat = [&](const NyomtatoBeallitas& b) { feladatok.push_back(b); };
      n.Peldanyszam->clear();
      n.BalMargo->setText(QStringLiteral("30"));
      n.RBAllo->setChecked(true);
      // The name is copied before the click, so the check that the picture was deleted does not
      // depend on what the closing dialog does with its own field.
      const QString temp = n.TempGrafFajl;
      n.NyomtatasBtn->click();
      EXPECT_EQ(d->result(), QDialog::Accepted);
      EXPECT_FALSE(QFileInfo::exists(temp));
      // The picture fits the portrait page between the margins.
      const RiportElem& kep = n.Riport1->Cim.elemek.front();
      // The expected width is 210 - 30 - 15 - 1 = 164, so it follows the left margin of 30 typed a
      // moment ago and the portrait setting.
      EXPECT_NEAR(kep.hely.width(), 210 - 30 - 15 - 1, 0.01);
      return d->result();
    };
    w.Nyomtatas();
    // A new handler replaces the first for the second opening. Portrait must already be chosen
    // there, which shows that the printing above stored it.
    Ui().ablakok[QStringLiteral("TGrafikonKimutNyomtForm")] = [&](QDialog* d) {
      auto& n = *static_cast<TGrafikonKimutNyomtForm*>(d);
      EXPECT_TRUE(n.RBAllo->isChecked());
      Ui().fajlValaszok.push_back(mappa.filePath(QStringLiteral("grafikon.pdf")));
      // The answer to the question asked during the export is queued beforehand, as is the file
      // name. Afterwards the dialog must be enabled again for further use.
      Ui().valaszok.push_back(QMessageBox::No);
      n.PDFExportBtn->click();
      EXPECT_TRUE(n.isEnabled());
      return int(QDialog::Rejected);
    };
    w.Nyomtatas();
    // The temporary folder is a file: no picture, the warning, and the
    // dialog goes at once.
    QFile akadaly(mappa.filePath(QStringLiteral("akadaly")));
    ASSERT_TRUE(akadaly.open(QIODevice::WriteOnly));
    akadaly.close();
    // On Unix Qt takes its temporary folder from TMPDIR. With a plain file as the "folder" no
    // picture can be created in it, whatever rights the user running the test has.
    qputenv("TMPDIR", akadaly.fileName().toLocal8Bit());
    Ui().torles();
    Ui().ablakok[QStringLiteral("TGrafikonKimutNyomtForm")] = [](QDialog* d) {
      // The dialog closes itself from the event loop, so the handler lets events run, for at least
      // two seconds if need be, and stops as soon as the dialog has gone.
      for (int i = 0; i < 200 && d->isVisible(); ++i)
        QTest::qWait(10);
      EXPECT_FALSE(d->isVisible());
      return d->result();
    };
    w.Nyomtatas();
    qunsetenv("TMPDIR");
    ASSERT_EQ(Ui().szovegek().size(), 1);
    // Only the beginning and the end of the message are fixed here; the text between them is left
    // open.
    EXPECT_TRUE(Ui().szovegek().front().startsWith(QStringLiteral("A kért művelet nem lehetséges, mert a ")));
    EXPECT_TRUE(Ui().szovegek().front().endsWith(QStringLiteral("Ellenőrizze, hogy van írási jogosultsága a megadott mappában!")));
  });
  // Exactly one job: the PDF export and the dialog that could not write its picture must not reach
  // the printing hook.
  ASSERT_EQ(feladatok.size(), 1u);
  // The cleared field arrives as one copy, and the names as "Default", although the combo showed
  // the Hungarian word.
  EXPECT_EQ(feladatok[0].peldanyszam, 1);
  EXPECT_EQ(feladatok[0].nyomtatoNev, QStringLiteral("Default"));
  EXPECT_EQ(feladatok[0].talca, QStringLiteral("Default"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("Grafikon margó bal"), {}), QStringLiteral("30"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("Grafikon fekvo"), {}), QStringLiteral("0"));
  // The limit of 1000 bytes is a rough sign that the PDF has content; the picture itself is not
  // looked at.
  EXPECT_GT(QFileInfo(mappa.filePath(QStringLiteral("grafikon.pdf"))).size(), 1000);
  EXPECT_GT(QFileInfo(mappa.filePath(QStringLiteral("nyomtato.pdf"))).size(), 1000);
  NyomtatoTelepitve() = nyomtato;
}
