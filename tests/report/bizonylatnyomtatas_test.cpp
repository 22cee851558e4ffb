// Every stored document kind on a workstation without a print queue: its
// print opens the shared preview, whose PDF button writes a real PDF file
// holding the document's number; nothing asks for a printer or fails.
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/listanyomtbekotes.h"
#include "app/preview.h"
#include "app/szamlanyomtbekotes.h"
#include "common/listanyomtkeret.h"
#include "finance/hazipenztarmentes.h"
#include "finance/hazipenztarnyomt.h"
#include "invoices/szamlanyomt.h"
#include "orders/megrendelesnyomt.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riportnezo.h"
#include "purchasing/bevetelezesnyomt.h"
#include "purchasing/szallmegrendelesnyomt.h"
#include "retail/blokknyomt.h"
#include "sales/szallitolevelnyomt.h"
#include "sales/szolgbizonylat.h"
#include "stockdocs/atadasnyomt.h"
#include "stockdocs/gyartasnyomt.h"
#include "stockdocs/leltarnyomt.h"
#include "tests/common/cegteszt.h"

namespace {

const QString kScreen = QStringLiteral("Screen");

// One stored document: its header and one line (or its own save), the
// print of it on the screen, and the text its PDF must hold: its number, or
// its title where the kind prints none.
struct TBizonylatEset {
  const char* nev;
  QString fejTabla;
  QVariantMap fej;
  QString tetelTabla;
  QVariantMap tetel;  // beside the shared line columns and FEJID
  std::function<bool(int id)> nyomtatas;
  QString azonosito;
  // When set, it stores the document itself and returns its id; the table names and column maps
  // above are then left empty and not used.
  std::function<int()> mentes = {};
};

// Where both maps have a key, the value in `sajat` wins. `alap` is a copy, so a shared map can be
// passed again and again.
QVariantMap egyesitve(QVariantMap alap, const QVariantMap& sajat) {
  alap.insert(sajat);
  return alap;
}

// Gets the PDF's text from the external pdftotext, which writes to standard output for "-". If the
// tool cannot start, the text is empty and the search for the document's number fails.
QString pdfSzoveg(const QString& fajl) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {fajl, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool szolgNyomtatas(const TSzolgFajta& f, int id) {
  return SzolgNyomtatas(f, id, kScreen, 0, f.Tabla.toLower(), f.TetelTabla().toLower());
}

}  // namespace

// Printing reaches the preview handler set in SetUp, which writes the file named by `pdf` and adds
// to `oldalak`. The test reads both once the print call returns, so these two members carry the
// result from the handler to the checks.
class BizonylatNyomtatasTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    // Answers "no printer" whatever the machine has, so the result does not depend on where the
    // test runs.
    NyomtatoTelepitve() = [] { return false; };
    // Puts the receipt printer in graphic mode, for the case that prints a simplified invoice
    // through TBlokkNyomtForm and expects a preview like the others.
    RegistryIr(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QStringLiteral("Grafikus"));
    Sor(QStringLiteral("ugyfel"), {{"szlanev", "Vevő Bt"}});
    ugyfel = SqlSzam(MainConnection, QStringLiteral("select max(id) from ugyfel"));
    ListaNyomtatasokTelepitese();
    SzamlaNyomtatasBekotese();
    // The preview as a user without a printer uses it: its PDF button, a
    // file name, no opening of the file, then closing.
    Ui().ablakok[QStringLiteral("TPreviewForm")] = [this](QDialog* d) {
      // Runs inside the print call and reads `pdf` through `this` at that moment, so each case
      // must set the path before printing. The file name and the No answer are set before the
      // click because they are needed while click() runs.
      auto& p = static_cast<TPreviewForm&>(*d);
      oldalak << p.ppViewer1->OldalSzam();
      Ui().fajlValaszok = {pdf};
      Ui().valaszok = {QMessageBox::No};
      p.PDFBtn->click();
      return int(QDialog::Rejected);
    };
  }
  void TearDown() override {
    // The hooks are reached through functions and outlive the fixture, so they are emptied here to
    // keep this test's preview and printer answer out of later tests.
    RiportElonezet() = {};
    SzamlaElonezet() = {};
    NyomtatoTelepitve() = {};
    CegTeszt::TearDown();
  }

  // The shared values of the columns the table has.
  static QVariantMap oszlopai(const QString& tabla, const QVariantMap& ertekek) {
    // Reads the table's real columns so that one list of shared values fits tables of different
    // shape; a value without a column is left out. Names are compared in upper case on both sides.
    // The case's own values do not pass through here, so a wrong column name among them is not
    // dropped silently.
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select upper(column_name) as nev from information_schema.columns where table_schema = "
                          "'public' and table_name = lower(?)"),
           {tabla});
    QStringList oszlopok;
    for (; !q.Eof(); q.Next())
      oszlopok << q.AsString(QStringLiteral("nev"));
    QVariantMap m;
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
      if (oszlopok.contains(it.key().toUpper()))
        m.insert(it.key(), it.value());
    return m;
  }

  // The header and its line as the case gives them, over the shared values.
  int tarolas(const TBizonylatEset& e, int id) {
    Sor(e.fejTabla, egyesitve(oszlopai(e.fejTabla, {{"id", id},
                               {"kiallitonev", "Teszt Kiállító Kft"},
                               {"kiallitoadatok", "1111 Budapest, Fő utca 1."},
                               {"ugyfelid", ugyfel},
                               {"ugyfelnev", "Vevő Bt"},
                               {"ugyfeladatok", "6720 Szeged, Kárász utca 2."},
                               {"kelt", QDate(2026, 3, 2)},
                               {"tizedesbeallitasok", "2200"},
                               {"devizanem", "Ft"}}),
                              e.fej));
    // The shared amounts agree with each other: 2 × 100 = 200 net, 27 % of it is 54, together 254,
    // which is also 2 × 127. A change to one needs the others changed too.
    Sor(e.tetelTabla, egyesitve(oszlopai(e.tetelTabla, {{"fejid", id},
                                 {"termekid", 1},
                                 {"termeknev", "Nyomtatott alma"},
                                 {"mee", "db"},
                                 {"mennyiseg", 2},
                                 {"egysegarnetto", 100},
                                 {"egysegarbrutto", 127},
                                 {"origegysegarnetto", 100},
                                 {"origegysegarbrutto", 127},
                                 {"netto", 200},
                                 {"afa", 54},
                                 {"brutto", 254},
                                 {"afakod", 1}}),
                                e.tetel));
    return id;
  }

  QTemporaryDir mappa;
  QString pdf;
  QList<int> oldalak;
  int ugyfel = 0;
  TPreviewForm elonezet;
};

// Each kind as its register's print command prints it: one preview of its
// pages, a PDF file from it, and no message (no printer asked for, nothing
// missing).
TEST_F(BizonylatNyomtatasTeszt, MindenBizonylatElonezeteEsPdfjeNyomtatoNelkul) {
  // These maps go into the header unfiltered, so each may be used only for kinds whose table has
  // all its columns.
  const QVariantMap nyelvek{{"nyelvelso", 1}, {"nyelvmasod", 1}};
  const QVariantMap fizetes{{"fizmodkod", 1}, {"fizmodnyomt", "átutalás"}, {"esedekesseg", QDate(2026, 3, 10)}};
  const QVariantMap szamla = egyesitve(egyesitve(nyelvek, fizetes), {{"teljesites", QDate(2026, 3, 1)},
                                                                     {"arfolyam", 1}});
  // Kinds that share the biztetel table differ in their fejtipus letter. Where keszletvaltozas is
  // given, it is the line's quantity of 2 with a sign: -2 for the delivery note and the transfer,
  // 2 for the goods receipt, production and stocktaking. Texts such as "304" are the ids given in
  // the loop below, so a case inserted among these shifts the ids after it.
  const TBizonylatEset esetek[] = {
      {"számla", "szamla", egyesitve(szamla, {{"szamlaszam", "NY-2026/00042"}, {"tipusinfo", "N"}}), "biztetel",
       {{"fejtipus", "S"}},
       [](int id) {
         TSzamlaNyomtForm f;
         return f.Nyomtatas(id, kScreen, 0, QStringLiteral("szamla"), QStringLiteral("biztetel"), QString(), QString());
       },
       "NY-2026/00042"},
      {"egyszerűsített számla blokknyomtatón", "szamla",
       egyesitve(szamla, {{"szamlaszam", "E-2026/00043"}, {"tipusinfo", "E"}}), "biztetel", {{"fejtipus", "S"}},
       [](int id) {
         TBlokkNyomtForm f;
         return f.Nyomtatas(id, true, QString(), 0, QStringLiteral("szamla"), QStringLiteral("biztetel"));
       },
       "E-2026/00043"},
      {"szállítólevél", "szallitolevel", egyesitve(nyelvek, {{"bizonylatszam", "SZ-2026/00007"}}), "biztetel",
       {{"fejtipus", "Z"}, {"raktarid", 1}, {"keszletvaltozas", -2}},
       [](int id) {
         TSzallitolevelNyomtForm f;
         return f.Nyomtatas(id, kScreen, 0, QStringLiteral("szallitolevel"), QStringLiteral("biztetel"), QString());
       },
       "SZ-2026/00007"},
      {"bevételezés", "bevetbizonylat", {}, "biztetel", {{"fejtipus", "+"}, {"raktarid", 1}, {"keszletvaltozas", 2}},
       [](int id) {
         TBevetelezesNyomtForm f;
         return f.Nyomtatas(id, true, 0, QStringLiteral("bevetbizonylat"), QStringLiteral("biztetel"));
       },
       "304"},
      {"átadás", "atadas", {{"forrasraktar", 1}, {"celraktar", 1}}, "biztetel",
       {{"fejtipus", "W"}, {"raktarid", 1}, {"keszletvaltozas", -2}},
       [](int id) {
         TAtadasNyomtForm f;
         return f.Nyomtatas(id, true, 0, QStringLiteral("atadas"), QStringLiteral("biztetel"));
       },
       "305"},
      {"gyártás", "gyartasbizonylat", {{"termekid", 1}}, "biztetel",
       {{"fejtipus", "G"}, {"raktarid", 1}, {"keszletvaltozas", 2}},
       [](int id) {
         TGyartasNyomtForm f;
         return f.Nyomtatas(id, true, 0, QStringLiteral("gyartasbizonylat"), QStringLiteral("biztetel"));
       },
       "306"},
      {"leltárkorrekció", "leltar", {{"raktarid", 1}, {"cim", "Év végi leltár"}}, "biztetel",
       {{"fejtipus", "L"}, {"raktarid", 1}, {"keszletvaltozas", 2}},
       [](int id) {
         TLeltarNyomtForm f;
         return f.Nyomtatas(id, true, 0, QStringLiteral("leltar"), QStringLiteral("biztetel"));
       },
       "307"},
      {"árajánlat", "arajanlat", egyesitve(nyelvek, {{"esedekesseg", QDate(2026, 3, 10)}}), "arajanlattetel", {},
       [](int id) { return szolgNyomtatas(AjanlatFajta(), id); }, "308"},
      {"munkalap", "munkalap", nyelvek, "biztetel", {{"fejtipus", "U"}, {"raktarid", 1}},
       [](int id) { return szolgNyomtatas(MunkalapFajta(), id); }, "309"},
      {"díjbekérő", "dijbekero", egyesitve(nyelvek, fizetes), "dijbekerotetel", {},
       [](int id) { return szolgNyomtatas(DijbekeroFajta(), id); }, "310"},
      {"teljesítésigazolás", "teljigazolas", nyelvek, "teljigazolastetel", {},
       [](int id) { return szolgNyomtatas(TigFajta(), id); }, "TELJESÍTÉSI IGAZOLÁS"},
      {"megrendelés", "megrendeles", {{"fizmodkod", 1}, {"szallmodkod", 1}}, "megrendelestetel", {},
       [](int id) {
         TMegrendelesnyomtForm f;
         return f.Nyomtatas(id);
       },
       "312"},
      {"szállítói megrendelés", "szmegrendeles", {{"fizmodkod", 1}, {"szallmodkod", 1}}, "szmegrendelestetel", {},
       [](int id) {
         TSzallMegrendelesnyomtForm f(id);
         return f.Nyomtatas(id, QStringLiteral("szmegrendeles"));
       },
       "313"},
      {"pénztárbizonylat", {}, {}, {}, {},
       [](int id) {
         THazipenztarnyomtForm f;
         return f.SzimplaBizonylatNyomtatas(id, QStringLiteral("penzmozgasok"), true);
       },
       "2026-000001",
       [] {
         // The number looked for in the PDF is given by the save and not by the "B-1" set here;
         // its year is that of Datum.
         THazipenztarTetel t;
         t.Devizanem = QStringLiteral("Ft");
         t.Datum = QDate(2026, 3, 2);
         t.Bevetel = true;
         t.Osszeg = 1000;
         t.UgyfelNev = QStringLiteral("Kis Pál");
         t.Bizonylatszam = QStringLiteral("B-1");
         t.Jogcim = QStringLiteral("kp. bevét");
         QString hiba;
         const int id = HazipenztarTetelMentes(t, hiba);
         EXPECT_GT(id, 0) << hiba.toStdString();
         return id;
       }},
  };
  int id = 300;
  for (const TBizonylatEset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Ids run from 301, one for each case stored by `tarolas`, so the fourth case gets 304 and the
    // supplier order 313. A case with its own save does not advance the counter.
    const int bizonylat = e.mentes ? e.mentes() : tarolas(e, ++id);
    pdf = mappa.filePath(QStringLiteral("bizonylat%1.pdf").arg(bizonylat));
    oldalak.clear();
    Ui().uzenetek.clear();
    // The returned value is not looked at: the messages, the preview and the file decide.
    e.nyomtatas(bizonylat);
    EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    // One entry means that the preview opened exactly once. The check stops the test, as the next
    // line would otherwise read past an empty list.
    ASSERT_EQ(oldalak.size(), 1);
    EXPECT_GE(oldalak[0], 1);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF begins with these five bytes, which tells it from an empty file or one of another
    // format.
    EXPECT_TRUE(f.read(5) == "%PDF-");
    const QString szoveg = pdfSzoveg(pdf);
    EXPECT_TRUE(szoveg.contains(e.azonosito)) << szoveg.toStdString();
  }
}
