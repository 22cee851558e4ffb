// The product-fee statement over a few fee rows: the rounding of both
// views, the kinds that count, the filter's refusals and the kinds kept by
// "Szűrés kikapcsolása", mixed units in the footers and the spreadsheet, the
// two print layouts with their shading, the document behind a row and the
// menu's opening.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "common/listanyomtkeret.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riportoldal.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlaszures.h"
#include "reports/termekdijkimut.h"
#include "reports/termekdijkimutnyomt.h"
#include "reports/termekdijkimutszures.h"
#include "session/foablakablakok.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/reports/termekdijteszt.h"

namespace {

QString egyszeru(QString s) {
  return s.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

}  // namespace

class TermekdijKimutTeszt : public TermekdijTeszt {
 protected:
  void SetUp() override {
    TermekdijTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Foablak().MennyisegTizedes = 2;
    Foablak().FoDevizaEgysegarTizedes = 2;
    Urites({QStringLiteral("szamla"), QStringLiteral("biztetel"), QStringLiteral("bejovoszamla"),
            QStringLiteral("bejovoszamlatetel"), QStringLiteral("ugyfel"), QStringLiteral("termek")});
    NyomtatoTelepitve() = [] { return true; };
    RiportElonezet() = [this](Riport& riport, int) {
      dokumentum = riport.Generalas();
      return false;
    };
  }
  void TearDown() override {
    RiportElonezet() = {};
    FoablakAblakok().BizonylatNyilvantartas.clear();
    TermekdijTeszt::TearDown();
  }

  // An outgoing document of the kind, issued on the day of March 2026.
  int szamla(const QString& szam, const QString& tipusinfo = QStringLiteral("G"), const QVariant& eszamlafile = {},
             int nap = 10) {
    Sor(QStringLiteral("szamla"), {{"szamlaszam", szam},
                                   {"tipusinfo", tipusinfo},
                                   {"eszamlafile", eszamlafile},
                                   {"ugyfelid", 7},
                                   {"ugyfelnev", "Vevő Bt"},
                                   {"kelt", QDateTime(QDate(2026, 3, nap), QTime())},
                                   {"teljesites", QDateTime(QDate(2026, 3, nap), QTime())},
                                   {"arfolyam", 1}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from szamla"));
  }
  // A line of the document with one fee row; the fee row's id.
  int dijSor(int fejId, double mennyiseg, double dijtetel, const QString& kod = QStringLiteral("KT1"),
             const QString& mee = QStringLiteral("kg"), int termekId = 3, const QString& tablatipus = QStringLiteral("K")) {
    const bool bejovo = tablatipus == QLatin1String("B");
    const QString tetelTabla = bejovo ? QStringLiteral("bejovoszamlatetel") : QStringLiteral("biztetel");
    QVariantMap tetel{{"fejid", fejId},   {"termekid", termekId},  {"termeknev", "Doboz"},     {"mee", "db"},
                      {"mennyiseg", 10},  {"egysegarnetto", 100}, {"egysegarbrutto", 127}};
    if (!bejovo)
      tetel.insert(QStringLiteral("fejtipus"), QStringLiteral("S"));
    Sor(tetelTabla, tetel);
    Sor(QStringLiteral("termekdij_szamla"),
        {{"tablatipus", tablatipus},
         {"tetelsorid", SqlSzam(MainConnection, QStringLiteral("select max(id) from ") + tetelTabla)},
         {"tipus", "C"},
         {"ktkod", kod},
         {"megnevezes", QStringLiteral("Díj ") + kod},
         {"dijtetel", dijtetel},
         {"mennyiseg", mennyiseg},
         {"mee", mee}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termekdij_szamla"));
  }

  struct Lista {
    std::unique_ptr<TTermekdijKimutSzuresForm> szuro = std::make_unique<TTermekdijKimutSzuresForm>();
    std::unique_ptr<TTermekdijKimutForm> ablak;
  };
  // The statement over a reset filter with the outgoing kinds, in the view;
  // the setup changes the filter first.
  Lista lista(TTermekdijKimutForm::TNezet nezet = TTermekdijKimutForm::Osszesitett,
              const std::function<void(TTermekdijKimutSzuresForm&)>& beallitas = {}) {
    Lista l;
    l.szuro->CBBejovo->setChecked(false);
    if (beallitas)
      beallitas(*l.szuro);
    l.ablak = std::make_unique<TTermekdijKimutForm>(l.szuro.get());
    l.ablak->show();
    QCoreApplication::processEvents();
    if (nezet != l.ablak->Nezet())
      l.ablak->NezetValtas(nezet);
    return l;
  }
  // The rows of the built view, fields joined by "|", in the view's order.
  QStringList sorok(const QString& mezok) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select concat_ws('|',") + mezok + QStringLiteral(") as s from temptermekdijlista order by id"));
    QStringList l;
    for (; !q.Eof(); q.Next())
      l << q.AsString(QStringLiteral("s"));
    return l;
  }
  QString oldalak() const {
    QStringList t;
    for (const RiportOldal& o : dokumentum.oldalak)
      t << o.Szovegek();
    return egyszeru(t.join(QLatin1Char('|')));
  }
  void nyomtatas(TTermekdijKimutForm& l) {
    Ui().ablakok[QStringLiteral("TTermekdijKimutNyomtForm")] = [](QDialog* d) {
      auto& ablak = static_cast<TTermekdijKimutNyomtForm&>(*d);
      ablak.show();
      ablak.RendbenActExecute();
      return d->result();
    };
    l.NyomtatasAct->trigger();
  }

  // The view saved as a spreadsheet: its title row, its last row and the
  // number of its rows.
  QJsonArray tablazat(TTermekdijKimutForm& l, const QString& fajl) {
    const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "fej = [c.value for c in ws[1]]\n"
        "print(json.dumps([fej, [c.value for c in ws[ws.max_row]], ws.max_row]))\n");
    Ui().fajlValaszok.push_back(fajl);
    Ui().valaszok.push_back(QMessageBox::No);
    l.ExcelAct->trigger();
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fajl});
    EXPECT_TRUE(py.waitForFinished(60000));
    return QJsonDocument::fromJson(py.readAllStandardOutput()).array();
  }

  RiportDokumentum dokumentum;
  TeruletiBeallitas magyar{Magyar()};
};

// The summary rounds the summed quantity at the weight decimals and its fee
// to whole units; the itemised fee of a row is rounded to two decimals.
TEST_F(TermekdijKimutTeszt, OsszesitettEsTetelesKerekites) {
  struct Eset {
    QList<double> mennyisegek;
    double dijtetel;
    const char* osszesitett;  // summed quantity|fee
    const char* lablec;
    QStringList tetelek;
  };
  const Eset esetek[] = {
      {{1.25, 0.6}, 114, "1.8500|211", "211 HUF", {QStringLiteral("142.50"), QStringLiteral("68.40")}},
      {{0.3, 0.4}, 57, "0.7000|40", "40 HUF", {QStringLiteral("17.10"), QStringLiteral("22.80")}},
  };
  for (const Eset& e : esetek) {
    Urites({QStringLiteral("szamla"), QStringLiteral("biztetel"), QStringLiteral("termekdij_szamla")});
    const int fej = szamla(QStringLiteral("SZ-1"));
    for (double m : e.mennyisegek)
      dijSor(fej, m, e.dijtetel);
    Lista l = lista();
    EXPECT_EQ(sorok(QStringLiteral("summennyiseg,calctermekdij")), QStringList{QString::fromLatin1(e.osszesitett)});
    EXPECT_EQ(egyszeru(l.ablak->Lablec(QStringLiteral("CALCTERMEKDIJ"))), QString::fromLatin1(e.lablec));
    EXPECT_EQ(l.ablak->windowTitle(), QStringLiteral("Környezetvédelmi termékdíj kimutatás (1 sor)"));
    l.ablak->NezetValtas(TTermekdijKimutForm::Teteles);
    EXPECT_EQ(sorok(QStringLiteral("calctermekdij")), e.tetelek);
    EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termekdij nezet teteles"), {}),
              QStringLiteral("1"));
  }
}

// Kinds and fee items compare without case: an item written in other cases
// on an invoice of lower-case kind letters sums into the same row.
TEST_F(TermekdijKimutTeszt, KisEsNagybetukEgyTetelben) {
  dijSor(szamla(QStringLiteral("SZ-1")), 1.25, 114);
  dijSor(szamla(QStringLiteral("SZ-2"), QStringLiteral("g")), 0.6, 114, QStringLiteral("kt1"), QStringLiteral("KG"), 3,
         QStringLiteral("k"));
  Lista l = lista();
  EXPECT_EQ(sorok(QStringLiteral("upper(ktkod::text),upper(mee::text),summennyiseg,calctermekdij")),
            QStringList{QStringLiteral("KT1|KG|1.8500|211")});
  l.ablak->NezetValtas(TTermekdijKimutForm::Teteles);
  EXPECT_EQ(sorok(QStringLiteral("szamlaszam,calctermekdij")),
            (QStringList{QStringLiteral("SZ-1|142.50"), QStringLiteral("SZ-2|68.40")}));
}

// The itemised rows are stored in the grid's first order and read so: by
// date, the number in Hungarian order ("CZ" before "CS"), line and fee
// row; sorted by another column and back, the order is the same.
TEST_F(TermekdijKimutTeszt, TetelesSorrendEpitesSzerint) {
  const int d1 = szamla(QStringLiteral("D-1"), QStringLiteral("G"), {}, 10);
  const int cs1 = szamla(QStringLiteral("CS-1"), QStringLiteral("G"), {}, 10);
  const int cz1 = szamla(QStringLiteral("CZ-1"), QStringLiteral("G"), {}, 10);
  const int a9 = szamla(QStringLiteral("A-9"), QStringLiteral("G"), {}, 11);
  const int z1 = szamla(QStringLiteral("Z-1"), QStringLiteral("G"), {}, 9);
  const QList<int> dijak{dijSor(a9, 1, 10), dijSor(d1, 1, 10), dijSor(cs1, 1, 10), dijSor(cz1, 1, 10),
                         dijSor(z1, 1, 10), dijSor(cs1, 2, 10)};
  const QList<int> vart{dijak[4], dijak[3], dijak[2], dijak[5], dijak[1], dijak[0]};
  const auto racs = [](TTermekdijKimutForm& l) {
    QList<int> ids;
    for (int r = 0; r < l.SorDarab(); ++r) {
      l.wwDBGrid1->setCurrentIndex(l.wwDBGrid1->model()->index(r, 0));
      ids << l.AktualisErtek(QStringLiteral("id")).toInt();
    }
    return ids;
  };
  Lista l = lista(TTermekdijKimutForm::Teteles);
  EXPECT_EQ(racs(*l.ablak), vart);
  EXPECT_EQ(l.ablak->ListaRendezes().toUpper(), QStringLiteral("KELT ASC NULLS FIRST, SZAMLASZAM::TEXT, TETELSORID, ID"));
  l.ablak->Rendezes(QStringLiteral("KTKOD"), QStringLiteral("ASC"));
  l.ablak->Rendezes(QStringLiteral("KELT"), QStringLiteral("ASC"));
  EXPECT_EQ(racs(*l.ablak), vart);
  l.ablak->FrissitAct->trigger();
  EXPECT_EQ(racs(*l.ablak), vart);
}

// Parked drafts never count, the negative rows of a cancelling invoice
// reduce, an item issued at two rates gives two rows, a fee hidden on the
// documents counts; each outgoing kind lists its own documents only.
TEST_F(TermekdijKimutTeszt, BizonylatfajtakEsTipusok) {
  dijSor(szamla(QStringLiteral("P-1")), 2, 100);
  dijSor(szamla(QStringLiteral("P-2"), QStringLiteral("G"), QStringLiteral("  ")), 1, 100);
  dijSor(szamla(QStringLiteral("P-3")), -1, 100);
  dijSor(szamla(QStringLiteral("F-1"), QStringLiteral("F")), 50, 100);
  dijSor(szamla(QStringLiteral("P-4")), 3, 120);
  Sql(MainConnection, QStringLiteral("update termekdij_szamla set nyomtrejt='T'"));
  dijSor(szamla(QStringLiteral("E-1"), QStringLiteral("E")), 1, 10, QStringLiteral("KT2"));
  dijSor(szamla(QStringLiteral("N-1"), QStringLiteral("G"), QStringLiteral("n.xml")), 1, 10, QStringLiteral("KT3"));
  dijSor(szamla(QStringLiteral("D-1"), QStringLiteral("G"), QStringLiteral("edi-invoice")), 1, 10, QStringLiteral("KT4"));
  dijSor(szamla(QStringLiteral("K-1"), QStringLiteral("K")), 1, 10, QStringLiteral("KT5"));
  dijSor(szamla(QStringLiteral("B-1"), QStringLiteral("N")), 1, 10, QStringLiteral("KT6"));
  {
    Lista l = lista();
    EXPECT_EQ(sorok(QStringLiteral("ktkod,dijtetel::int,summennyiseg::float8,calctermekdij")),
              (QStringList{QStringLiteral("KT1|100|2|200"), QStringLiteral("KT1|120|3|360"), QStringLiteral("KT2|10|1|10"),
                           QStringLiteral("KT3|10|1|10"), QStringLiteral("KT4|10|1|10"), QStringLiteral("KT5|10|1|10"),
                           QStringLiteral("KT6|10|1|10")}));
    EXPECT_EQ(l.ablak->SzuroFeltetelek, QStringList{QStringLiteral("bizonylat típusa szerint: kimenő bizonylatok.")});
    EXPECT_TRUE(l.ablak->szurtlistajelzo->isVisibleTo(l.ablak.get()));
    // A sort by the name keeps its tie-breakers over a refresh.
    l.ablak->Rendezes(QStringLiteral("MEGNEVEZES"), QStringLiteral("DESC"));
    l.ablak->FrissitAct->trigger();
    EXPECT_EQ(l.ablak->ListaRendezes().toUpper(), QStringLiteral("MEGNEVEZES::TEXT DESC NULLS LAST, KTKOD::TEXT, DIJTETEL, ID"));
  }
  struct Eset {
    QCheckBox* TTermekdijKimutSzuresForm::*doboz;
    const char* kodok;
    const char* leiras;
  };
  const Eset esetek[] = {
      {&TTermekdijKimutSzuresForm::CBPapir, "KT1|KT1", " papír számlák (A4),"},
      {&TTermekdijKimutSzuresForm::CBEgyszerusitett, "KT2", " egyszerűsített számlák,"},
      {&TTermekdijKimutSzuresForm::CBNavEszamla, "KT3", " NAV elektronikus számlák,"},
      {&TTermekdijKimutSzuresForm::CBEdiEszamla, "KT4", " EDI elektronikus számlák,"},
      {&TTermekdijKimutSzuresForm::CBKezi, "KT5", " kézi (számlatömbös) számlák,"},
      {&TTermekdijKimutSzuresForm::CBNyugta, "KT6", " nyugtás eladások,"},
  };
  for (const Eset& e : esetek) {
    Lista l = lista(TTermekdijKimutForm::Osszesitett, [&e](TTermekdijKimutSzuresForm& sz) {
      for (QCheckBox* c : sz.KimenoTipusok())
        c->setChecked(c == sz.*e.doboz);
    });
    EXPECT_EQ(sorok(QStringLiteral("ktkod")).join(QLatin1Char('|')), QString::fromLatin1(e.kodok)) << e.kodok;
    QString leiras = QStringLiteral("bizonylat típusa szerint:") + QString::fromUtf8(e.leiras);
    leiras.back() = QLatin1Char('.');
    EXPECT_EQ(l.ablak->SzuroFeltetelek, QStringList{leiras});
  }
}

// The conditions on the line's product and the document's partner pick
// the same fee rows in both views.
TEST_F(TermekdijKimutTeszt, TetelEsPartnerSzures) {
  dijSor(szamla(QStringLiteral("SZ-1")), 1, 10, QStringLiteral("KT1"));
  const int masik = szamla(QStringLiteral("SZ-2"));
  dijSor(masik, 2, 10, QStringLiteral("KT2"), QStringLiteral("kg"), 4);
  Sql(MainConnection, QStringLiteral("update biztetel set termeknev='Zsák' where termekid=4"));
  Sql(MainConnection, QStringLiteral("update szamla set ugyfelid=8, ugyfelnev='Másik Kft' where id=") + QString::number(masik));
  struct Eset {
    TSzovegMezo* TTermekdijKimutSzuresForm::*mezo;
    int mod;
    const char* szoveg;
    int torzsId;
    const char* vart;  // fee code|document number
  };
  const Eset esetek[] = {
      {&TTermekdijKimutSzuresForm::termeknev, 3, "Zsák", 4, "KT2|SZ-2"},
      {&TTermekdijKimutSzuresForm::termeknev, 0, "Zsák", 0, "KT2|SZ-2"},
      {&TTermekdijKimutSzuresForm::ugyfelnev, 0, "Vevő", 0, "KT1|SZ-1"},
      {&TTermekdijKimutSzuresForm::ugyfelnev, 3, "Másik Kft", 8, "KT2|SZ-2"},
  };
  for (const Eset& e : esetek) {
    const auto szures = [&e](TTermekdijKimutSzuresForm& sz) {
      TSzovegMezo& m = *(sz.*e.mezo);
      m.Mod->setCurrentIndex(e.mod);
      m.Szoveg->setText(QString::fromUtf8(e.szoveg));
      m.TorzsID = e.torzsId;
    };
    const QStringList vart = QString::fromUtf8(e.vart).split(QLatin1Char('|'));
    Lista l = lista(TTermekdijKimutForm::Osszesitett, szures);
    EXPECT_EQ(sorok(QStringLiteral("ktkod")), QStringList{vart[0]}) << e.szoveg;
    l.ablak->NezetValtas(TTermekdijKimutForm::Teteles);
    EXPECT_EQ(sorok(QStringLiteral("ktkod,szamlaszam")), QStringList{vart.join(QLatin1Char('|'))}) << e.szoveg;
  }
}

// Incoming invoices name their partner from the register, read B as their
// kind and open the incoming-invoice register on their id; an invoice row
// opens the invoice register on its number, a receipt sale the receipt
// register; a register not installed is coming soon; a row without
// product has no data sheet.
TEST_F(TermekdijKimutTeszt, BejovoSzamlakEsBizonylatMegnyitasa) {
  Sor(QStringLiteral("ugyfel"), {{"id", 5}, {"szlanev", "Szállító Zrt"}});
  Sor(QStringLiteral("bejovoszamla"), {{"szamlaszam", "BE-1"}, {"ugyfelid", 5}, {"kelt", QDateTime(QDate(2026, 3, 2), QTime())}});
  const int bejovoId = SqlSzam(MainConnection, QStringLiteral("select max(id) from bejovoszamla"));
  dijSor(bejovoId, 1.5, 100, QStringLiteral("KTB"), QStringLiteral("kg"), 3, QStringLiteral("B"));
  dijSor(szamla(QStringLiteral("SZ-9")), 1, 10, QStringLiteral("KT1"), QStringLiteral("kg"), 0);
  dijSor(szamla(QStringLiteral("NY-1"), QStringLiteral("N"), {}, 11), 1, 10, QStringLiteral("KT2"));
  QStringList megnyitott;
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("S")] = [&megnyitott](const QString& kulcs) {
    megnyitott << QStringLiteral("S") + kulcs;
  };
  // The incoming-invoice register's own opener: its serial range on the id.
  BejovoSzamlanyilvTelepitese([](const QString&, std::function<void()>) {});
  Ui().ablakok[QStringLiteral("TBejovoSzamlanyilvForm")] = [&megnyitott](QDialog* d) {
    const auto& nyilv = static_cast<TBejovoSzamlanyilvForm&>(*d);
    megnyitott << QStringLiteral("B") + nyilv.SzuresForm->sorszam->Tol->text() + QLatin1Char('-') +
                      nyilv.SzuresForm->sorszam->Ig->text();
    return int(QDialog::Rejected);
  };
  const auto megtekintes = [](Lista& l, int sor) {
    Ui().uzenetek.clear();
    l.ablak->wwDBGrid1->setCurrentIndex(l.ablak->wwDBGrid1->model()->index(sor, 0));
    l.ablak->SzamlaMegtekintAct->trigger();
  };
  {
    Lista l = lista(TTermekdijKimutForm::Teteles, [](TTermekdijKimutSzuresForm& sz) {
      for (QCheckBox* c : sz.KimenoTipusok())
        c->setChecked(false);
      sz.CBBejovo->setChecked(true);
    });
    EXPECT_EQ(sorok(QStringLiteral("szamlaszam,ugyfelnev,tipusinfo,calctermekdij")),
              QStringList{QStringLiteral("BE-1|Szállító Zrt|B|150.00")});
    EXPECT_EQ(l.ablak->SzuroFeltetelek, QStringList{QStringLiteral("bizonylat típusa szerint: bejövő számlák.")});
    megtekintes(l, 0);
    EXPECT_EQ(megnyitott, QStringList{QStringLiteral("B%1-%1").arg(bejovoId)});
  }
  Lista l = lista(TTermekdijKimutForm::Teteles);
  ASSERT_EQ(l.ablak->SorDarab(), 2);
  megtekintes(l, 0);
  EXPECT_EQ(megnyitott.last(), QStringLiteral("SSZ-9"));
  megtekintes(l, 1);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Hamarosan")});
  megtekintes(l, 0);
  l.ablak->findChild<QAction*>(QStringLiteral("TermekAdatlapAct"))->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ennek a tételnek nincs adatlapja!")});
  // The summary has no row commands.
  l.ablak->NezetValtas(TTermekdijKimutForm::Osszesitett);
  EXPECT_FALSE(l.ablak->SzamlaMegtekintAct->isEnabled());
  EXPECT_FALSE(l.ablak->EgyebAct->isEnabled());
}

// Each refusal keeps the dialog open for "Rendben" and "Mégse" alike; after
// "Szűrés KI" both sides are ticked until one is unticked.
TEST_F(TermekdijKimutTeszt, SzuresElutasitasai) {
  TTermekdijKimutSzuresForm szuro;
  szuro.show();
  QCoreApplication::processEvents();
  struct Eset {
    bool kimeno, bejovo, dij;
    const char* uzenet;
  };
  const Eset esetek[] = {
      {false, false, true, "Kérem, határozza meg a bizonylat típusát legalább 1 szempont szerint!"},
      {true, true, true, "A bejövő számlák termékdíj kimutatása nem kérhető le együtt a kimenő típusú bizonylatokkal!"},
      {true, false, false, "Kérem, határozza meg a termékdíj típusát legalább 1 szempont szerint!"},
  };
  for (const Eset& e : esetek) {
    szuro.CBNyugta->setChecked(e.kimeno);
    for (QCheckBox* c : szuro.KimenoTipusok())
      if (c != szuro.CBNyugta)
        c->setChecked(false);
    szuro.CBBejovo->setChecked(e.bejovo);
    for (QCheckBox* c : szuro.DijTipusok())
      c->setChecked(e.dij && c == szuro.CBEpr);
    for (QPushButton* gomb : {szuro.RendbenBtn, szuro.MegseBtn}) {
      Ui().torles();
      gomb->click();
      EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(e.uzenet)});
      EXPECT_TRUE(szuro.isVisible());
    }
  }
  szuro.SzuresKiBtn->click();
  const QList<QCheckBox*> mind = szuro.KimenoTipusok() + szuro.DijTipusok() + QList<QCheckBox*>{szuro.CBBejovo};
  for (QCheckBox* c : mind)
    EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
  Ui().torles();
  szuro.RendbenBtn->click();
  EXPECT_TRUE(szuro.isVisible());
  szuro.CBBejovo->setChecked(false);
  szuro.RendbenBtn->click();
  EXPECT_FALSE(szuro.isVisible());
  EXPECT_EQ(szuro.result(), QDialog::Accepted);
}

// "Szűrés kikapcsolása" clears every condition but the kinds; a fee range
// applies to the summed quantity of the summary.
TEST_F(TermekdijKimutTeszt, SzuresKikapcsolasaMegtartjaATipusokat) {
  dijSor(szamla(QStringLiteral("P-1")), 2, 100, QStringLiteral("KT1"));
  dijSor(szamla(QStringLiteral("P-2")), 2, 100, QStringLiteral("KT1"));
  dijSor(szamla(QStringLiteral("E-1"), QStringLiteral("E")), 3, 100, QStringLiteral("KT2"));
  Lista l = lista(TTermekdijKimutForm::Osszesitett, [](TTermekdijKimutSzuresForm& sz) {
    sz.CBEgyszerusitett->setChecked(false);
    sz.mennyiseg->Tol->setText(QStringLiteral("3,5"));
  });
  EXPECT_EQ(sorok(QStringLiteral("ktkod,summennyiseg::float8")), QStringList{QStringLiteral("KT1|4")});
  EXPECT_EQ(l.ablak->SzuroFeltetelek.last(), QStringLiteral("a mennyiség nagyobb egyenlő, mint 3,5."));
  Ui().torles();
  l.ablak->SzuresKiAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A bizonylattípus szűrésén kívül minden szűrés kikapcsolva!")});
  EXPECT_FALSE(l.szuro->CBEgyszerusitett->isChecked());
  EXPECT_FALSE(l.szuro->CBBejovo->isChecked());
  EXPECT_TRUE(l.szuro->mennyiseg->Tol->text().isEmpty());
  EXPECT_EQ(sorok(QStringLiteral("ktkod")), QStringList{QStringLiteral("KT1")});
}

// Rows in kg and db: no quantity footer and no quantity sum in the sheet,
// the fee total stays; with one unit both are there.
TEST_F(TermekdijKimutTeszt, VegyesMertekegysegek) {
  const int fej = szamla(QStringLiteral("SZ-1"));
  dijSor(fej, 1.25, 114, QStringLiteral("KT1"));
  dijSor(fej, 2, 10, QStringLiteral("KT2"), QStringLiteral("db"));
  QTemporaryDir dir;
  {
    Lista l = lista();
    EXPECT_TRUE(l.ablak->Lablec(QStringLiteral("SUMMENNYISEG")).isEmpty());
    EXPECT_EQ(egyszeru(l.ablak->Lablec(QStringLiteral("CALCTERMEKDIJ"))), QStringLiteral("163 HUF"));
    const QJsonArray t = tablazat(*l.ablak, dir.filePath(QStringLiteral("vegyes.xlsx")));
    EXPECT_EQ(t.at(0).toArray().at(0).toString(), QStringLiteral("Díjkód"));
    const QJsonArray osszesen = t.at(1).toArray();
    EXPECT_TRUE(osszesen.at(2).isNull());
    EXPECT_EQ(osszesen.at(5).toString(), QStringLiteral("=SUM(F2:F3)"));
  }
  Sql(MainConnection, QStringLiteral("update termekdij_szamla set mee='KG'"));
  Lista l = lista(TTermekdijKimutForm::Teteles);
  EXPECT_EQ(egyszeru(l.ablak->Lablec(QStringLiteral("MENNYISEG"))), QStringLiteral("3,2500 KG"));
  EXPECT_EQ(egyszeru(l.ablak->Lablec(QStringLiteral("CALCTERMEKDIJ"))), QStringLiteral("162,50 HUF"));
  EXPECT_EQ(egyszeru(l.ablak->Lablec(QStringLiteral("BTMENNYISEG"))), QStringLiteral("20,00 db"));
  const QJsonArray osszesen = tablazat(*l.ablak, dir.filePath(QStringLiteral("teteles.xlsx"))).at(1).toArray();
  EXPECT_EQ(osszesen.at(5).toString(), QStringLiteral("=SUM(F2:F3)"));
  EXPECT_EQ(osszesen.at(8).toString(), QStringLiteral("=SUM(I2:I3)"));
}

// A view longer than the grid's block of rows: the grid reads the rows in
// blocks, and its count, last row, footers, search and spreadsheet still
// see every row.
TEST_F(TermekdijKimutTeszt, TetelesSorokBlokkokban) {
  // 1,100 copies of one line with its fee row.
  const int elso = dijSor(szamla(QStringLiteral("SZ-1")), 0.5, 10);
  Lekerdezes oszlopok(MainConnection);
  oszlopok.Open(QStringLiteral("select string_agg(column_name, ',') as o from information_schema.columns where "
                               "table_name='biztetel' and column_name<>'id'"));
  const QString o = oszlopok.AsString(QStringLiteral("o"));
  Sql(MainConnection, QStringLiteral("insert into biztetel (%1) select %1 from biztetel, generate_series(2, 1100)").arg(o));
  Sql(MainConnection, QStringLiteral("insert into termekdij_szamla (tablatipus, tetelsorid, termekdijid, tipus, ktkod, "
                                     "megnevezes, dijtetel, mennyiseg, mee) select d.tablatipus, b.id, d.termekdijid, "
                                     "d.tipus, d.ktkod, d.megnevezes, d.dijtetel, d.mennyiseg, d.mee from biztetel b, "
                                     "termekdij_szamla d where d.id=%1 and b.id<>d.tetelsorid order by b.id")
                          .arg(elso));
  Sql(MainConnection,
      QStringLiteral("update termekdij_szamla set megnevezes='Utolsó díj' where id=(select max(id) from termekdij_szamla)"));
  const int utolso = SqlSzam(MainConnection, QStringLiteral("select max(id) from termekdij_szamla"));
  Lista l = lista(TTermekdijKimutForm::Teteles);
  TTermekdijKimutForm& a = *l.ablak;
  ASSERT_EQ(a.SorDarab(), 1100);
  EXPECT_EQ(a.windowTitle(), QStringLiteral("Környezetvédelmi termékdíj kimutatás (1100 sor)"));
  a.wwDBGrid1->setCurrentIndex(a.wwDBGrid1->model()->index(1099, 0));
  EXPECT_EQ(a.AktualisID(), utolso);
  EXPECT_EQ(a.AktualisErtek(QStringLiteral("megnevezes")).toString(), QStringLiteral("Utolsó díj"));
  EXPECT_EQ(egyszeru(a.Lablec(QStringLiteral("MENNYISEG"))), QStringLiteral("550,0000 kg"));
  EXPECT_EQ(egyszeru(a.Lablec(QStringLiteral("CALCTERMEKDIJ"))), QStringLiteral("5 500,00 HUF"));

  // Typed in the fee's name column: sorted by the name, the search reads to
  // the last block.
  const QAbstractItemModel* m = a.wwDBGrid1->model();
  int nevOszlop = 0;
  while (m->headerData(nevOszlop, Qt::Horizontal).toString() != QStringLiteral("Termékdíj neve"))
    ++nevOszlop;
  a.wwDBGrid1->setCurrentIndex(m->index(0, nevOszlop));
  a.wwDBGrid1->setFocus();
  QKeyEvent e(QEvent::KeyPress, Qt::Key_U, Qt::NoModifier, QStringLiteral("U"));
  QCoreApplication::sendEvent(a.wwDBGrid1, &e);
  EXPECT_EQ(a.KeresoMezo->text(), QStringLiteral("U"));
  EXPECT_EQ(a.RendezoMezo, QStringLiteral("MEGNEVEZES"));
  EXPECT_EQ(a.wwDBGrid1->currentIndex().row(), 1099);
  EXPECT_EQ(a.AktualisID(), utolso);

  QTemporaryDir dir;
  const QJsonArray t = tablazat(a, dir.filePath(QStringLiteral("blokkok.xlsx")));
  EXPECT_EQ(t.at(2).toInt(), 1102);
  EXPECT_EQ(t.at(1).toArray().at(8).toString(), QStringLiteral("=SUM(I2:I1101)"));
}

// The summary prints on A4 portrait, the itemised view on landscape with
// the line's data under each fee row; every page shades its 2nd, 4th, ...
// row, the first one never.
TEST_F(TermekdijKimutTeszt, NyomtatasKetElrendezes) {
  const int fej = szamla(QStringLiteral("SZ-1"));
  for (int i = 0; i < 75; ++i)
    dijSor(fej, 1, 10, QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')));
  Sql(MainConnection, QStringLiteral("update termekdij_szamla set mee='db' where ktkod='K074'"));
  Lista l = lista();
  nyomtatas(*l.ablak);
  EXPECT_FALSE(dokumentum.fekvo);
  ASSERT_GE(dokumentum.oldalak.size(), 2);
  const QString osszesitett = oldalak();
  for (const char* szoveg : {"Összesített környezetvédelmi termékdíj kimutatás", "( 75 sor )", "Szűrőfeltételek:",
                             "Díjkód", "Termékdíj neve", "Összesen:", "750 HUF", "1/2 oldal"})
    EXPECT_TRUE(osszesitett.contains(QString::fromUtf8(szoveg))) << szoveg << "\n" << osszesitett.toStdString();
  EXPECT_FALSE(osszesitett.contains(QStringLiteral("75,0000")));
  for (const RiportOldal& oldal : dokumentum.oldalak) {
    QList<double> sorok, satirozott;
    for (const RajzoltElem& e : oldal.elemek) {
      if (e.elemNev == QLatin1String("KTKOD"))
        sorok << e.hely.top();
      if (e.elemNev == QLatin1String("Satirozas"))
        satirozott << e.hely.top();
    }
    std::sort(sorok.begin(), sorok.end());
    QList<double> parosak;
    for (int i = 1; i < sorok.size(); i += 2)
      parosak << sorok[i];
    std::sort(satirozott.begin(), satirozott.end());
    ASSERT_EQ(satirozott.size(), parosak.size()) << oldal.sorszam;
    for (int i = 0; i < parosak.size(); ++i)
      EXPECT_NEAR(satirozott[i], parosak[i], 1.0);
  }
  l.ablak->NezetValtas(TTermekdijKimutForm::Teteles);
  nyomtatas(*l.ablak);
  EXPECT_TRUE(dokumentum.fekvo);
  const QString teteles = oldalak();
  for (const char* szoveg : {"Tételes környezetvédelmi termékdíj kimutatás", "Bizonylatszám", "Termék neve",
                             "Vtsz\\Szj\\Teszor", "Nettó egységár", "Bruttó egységár", "Doboz", "100,00 HUF",
                             "10 HUF", "750,00 HUF"})
    EXPECT_TRUE(teteles.contains(QString::fromUtf8(szoveg))) << szoveg;
  const RiportOldal& elso = dokumentum.oldalak.front();
  const RajzoltElem* dij = elso.Szoveg(QStringLiteral("K000"));
  const RajzoltElem* termek = elso.Szoveg(QStringLiteral("Doboz"));
  ASSERT_TRUE(dij && termek);
  EXPECT_GT(termek->hely.top(), dij->hely.top() + 3);
}

// The menu item opens the statement over a reset filter with the outgoing
// kinds and the user's period, in the issue dates or, by the user's choice,
// the fulfilment dates.
TEST_F(TermekdijKimutTeszt, MenubolNyitas) {
  std::function<void()> munka;
  TermekdijKimutatasTelepitese([&munka](const QString& parancs, std::function<void()> m) {
    EXPECT_EQ(parancs, QStringLiteral("TermekdijMenu1"));
    munka = std::move(m);
  });
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés dátum intervallum"), QStringLiteral("HO03"));
  for (const bool teljesites : {false, true}) {
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés felajánlás mező"),
               teljesites ? QStringLiteral("TELJESITES") : QStringLiteral("UGYFELNEV"));
    bool megnyitva = false;
    Ui().ablakok[QStringLiteral("TTermekdijKimutForm")] = [&](QDialog* d) {
      auto& ablak = static_cast<TTermekdijKimutForm&>(*d);
      const TDatumTartomany& datum = teljesites ? ablak.SzuresForm->teljesites : ablak.SzuresForm->kelt;
      EXPECT_EQ(datum.Tol->date().month(), 3);
      EXPECT_EQ(datum.Ig->date().day(), 31);
      EXPECT_FALSE(ablak.SzuresForm->CBBejovo->isChecked());
      EXPECT_TRUE(ablak.SzuresForm->CBNyugta->isChecked());
      megnyitva = true;
      return int(QDialog::Rejected);
    };
    munka();
    EXPECT_TRUE(megnyitva);
  }
}
