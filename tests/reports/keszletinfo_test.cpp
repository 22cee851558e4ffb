// The stock information of one product: the warehouses' order, the stock
// up to a day against the current reserved and arriving quantities, the
// shelf column, the minimum warnings, a product deleted meanwhile and the
// registers' opener.
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "masterdata/nyilvmegnyitok.h"
#include "reports/keszletinfo.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/reports/keszletinfoteszt.h"

namespace {

QString egyszeru(QString s) { return s.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' ')); }

}  // namespace

class KeszletInfoAblakTeszt : public KeszletInfoTeszt {
 protected:
  std::unique_ptr<TKeszletInfoForm> ablak(int termekId, const QDate& datum = {}) {
    auto a = std::make_unique<TKeszletInfoForm>();
    a->TermekID = termekId;
    a->KeszletDatum = datum;
    a->show();
    QCoreApplication::processEvents();
    return a;
  }
  static QStringList oszlop(const TKeszletInfoForm& a, const char* mezo) {
    QStringList l;
    for (int i = 0; i < a.SorDarab(); ++i)
      l << egyszeru(a.Ertek(i, QString::fromLatin1(mezo)));
    return l;
  }
  TeruletiBeallitas magyar{Magyar()};
};

// The default warehouse first, then the active ones, then the deleted one,
// each by name. A day bounds the stock only: reserved counts reserving
// orders, arriving the supplier orders not yet in, both as they are now.
TEST_F(KeszletInfoAblakTeszt, RaktarakSorrendjeEsMennyisegek) {
  const int becs = raktar(QStringLiteral("Bécs"), {{"torolt", "T"}});
  const int also = raktar(QStringLiteral("Alsó"));
  const int fo = raktar(QStringLiteral("Fő"), {{"alapertelmezett", "T"}});
  raktar(QStringLiteral("Cél"));
  const int p = termek(QStringLiteral("Csavar"));
  const int masik = termek(QStringLiteral("Anya"));
  mozgas(p, fo, 10, nap(1));
  mozgas(p, fo, 5, nap(20));
  mozgas(p, also, 3, nap(2));
  mozgas(p, becs, 2, nap(3));
  mozgas(masik, fo, 100);
  rendeles(p, fo, 4, true);
  rendeles(p, fo, 7, false);
  beszerzes(p, also, 6, false);
  beszerzes(p, also, 9, true);
  Sor(QStringLiteral("polchely"), {{"raktarid", fo}, {"termekid", p}, {"azonosito", "A-01"}});
  struct Eset {
    QDate datum;
    const char* polchely;
    const char* fej;
    QStringList keszlet;
    const char* osszesen;
  };
  const Eset esetek[] = {
      {{}, "0", "Készlet-információ", {"15,00 db", "3,00 db", "0,00 db", "2,00 db"}, "20,00 db"},
      {QDate(2026, 3, 10), "1", "Készlet-információ (2026.03.10.)", {"10,00 db", "3,00 db", "0,00 db", "2,00 db"},
       "15,00 db"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.fej);
    BeallitasIr(QStringLiteral("Polchely kezelése"), QString::fromLatin1(e.polchely));
    auto a = ablak(p, e.datum);
    EXPECT_EQ(a->AblakFejFelirat->text(), QString::fromUtf8(e.fej));
    EXPECT_EQ(a->NevLabel->text(), QStringLiteral("Csavar"));
    EXPECT_EQ(oszlop(*a, "MEGNEVEZES"),
              (QStringList{QStringLiteral("Fő"), QStringLiteral("Alsó"), QStringLiteral("Cél"), QStringLiteral("Bécs")}));
    EXPECT_EQ(oszlop(*a, "KESZLET"), e.keszlet);
    EXPECT_EQ(oszlop(*a, "FOGLALT"),
              (QStringList{QStringLiteral("4,00 db"), QStringLiteral("0,00 db"), QStringLiteral("0,00 db"),
                           QStringLiteral("0,00 db")}));
    EXPECT_EQ(oszlop(*a, "ERKEZIK"),
              (QStringList{QStringLiteral("0,00 db"), QStringLiteral("6,00 db"), QStringLiteral("0,00 db"),
                           QStringLiteral("0,00 db")}));
    EXPECT_EQ(egyszeru(a->Lablec(QStringLiteral("KESZLET"))), QString::fromUtf8(e.osszesen));
    const bool polchely = e.polchely[0] == '1';
    EXPECT_EQ(a->RaktarRacs->isColumnHidden(4), !polchely);
    EXPECT_EQ(oszlop(*a, "POLCHELYAZONOSITO").value(0), polchely ? QStringLiteral("A-01") : QString());
    EXPECT_EQ(a->AktualisRaktarID(), fo);
    // A title click sorts by the column; the refresh keeps the warehouse.
    a->RaktarRacs->setCurrentIndex(a->RaktarRacs->model()->index(1, 0));
    a->Rendezes(QStringLiteral("KESZLET"));
    EXPECT_EQ(oszlop(*a, "MEGNEVEZES").constFirst(), QStringLiteral("Cél"));
    EXPECT_EQ(a->AktualisRaktarID(), also);
  }
}

// The footer warns when the whole stock is under the product's minimum;
// rows under the warehouse minimum are coloured; the setting off colours
// and warns of nothing.
TEST_F(KeszletInfoAblakTeszt, MinimumFigyelmeztetes) {
  const int fo = raktar(QStringLiteral("Fő"), {{"alapertelmezett", "T"}});
  const int also = raktar(QStringLiteral("Alsó"));
  struct Eset {
    const char* beallitas;
    double min, rmin;
    const char* lablec;
    QList<bool> szinezett;  // Fő, Alsó
  };
  const Eset esetek[] = {
      {"1", 10, 2, "Globális készlet a minimumszint alatt:", {false, true}},
      {"1", 6, 0, "", {false, false}},
      {"0", 10, 2, "", {false, false}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(e.beallitas)).arg(e.min).arg(e.rmin).toStdString());
    BeallitasIr(QStringLiteral("Minimális készlet figyelmeztetés"), QString::fromLatin1(e.beallitas));
    const int p = termek(QStringLiteral("P"), {{"minkeszlet", e.min}, {"rminkeszlet", e.rmin}});
    mozgas(p, fo, 5);
    mozgas(p, also, 1);
    auto a = ablak(p);
    EXPECT_EQ(a->Lablec(QStringLiteral("MEGNEVEZES")), QString::fromUtf8(e.lablec));
    QList<bool> szinezett;
    for (int sor = 0; sor < a->SorDarab(); ++sor)
      szinezett << a->RaktarRacs->model()->index(sor, 1).data(Qt::BackgroundRole).isValid();
    EXPECT_EQ(szinezett, e.szinezett);
  }
}

// A product deleted meanwhile: the warning, and the window closes itself.
TEST_F(KeszletInfoAblakTeszt, ToroltTermek) {
  raktar(QStringLiteral("Fő"));
  Ui().torles();
  auto a = ablak(999);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a terméket egy másik felhasználó törölte a rendszerből!")});
  EXPECT_TRUE(QTest::qWaitFor([&] { return !a->isVisible(); }, 2000));
  EXPECT_EQ(a->result(), int(QDialog::Rejected));
}

// The registers' opener shows the window for the row's product and the
// register's day.
TEST_F(KeszletInfoAblakTeszt, NyilvantartasokMegnyitoja) {
  raktar(QStringLiteral("Fő"));
  const int p = termek(QStringLiteral("P"));
  KeszletInfoTelepitese();
  int termekId = 0;
  QString fej;
  Ui().ablakok[QStringLiteral("TKeszletInfoForm")] = [&](QDialog* d) {
    auto& a = static_cast<TKeszletInfoForm&>(*d);
    a.show();
    QCoreApplication::processEvents();
    termekId = a.TermekID;
    fej = a.AblakFejFelirat->text();
    return int(QDialog::Rejected);
  };
  TNyilvMegnyitas m;
  m.TermekID = p;
  m.KeszletDatum = QDate(2026, 3, 5);
  EXPECT_FALSE(NyilvMegnyitok()[QStringLiteral("KeszletInfoForm")](m));
  EXPECT_EQ(termekId, p);
  EXPECT_EQ(fej, QStringLiteral("Készlet-információ (2026.03.05.)"));
  Ui().ablakok.clear();
}
