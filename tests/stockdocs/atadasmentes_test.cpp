// Transfers saved on the real server: the mirror rows, the refusals before
// anything is written, the stock rules, copies, deletes, and two
// workstations taking the last pieces at once.
#include "common/keszlet.h"
#include "common/mentesutaninyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "tests/common/nyomtatonelkul.h"
#include "tests/stockdocs/atadasteszt.h"

namespace {

TMentesProba mentes(const QString& kapcsolat, int bizonylatId) {
  TAtadas a;
  a.BizonylatID = bizonylatId;
  TAtadasFokusz fokusz;
  return KiallitasMentesProba(*AtadasMentesFajta(a, fokusz), kapcsolat);
}

}  // namespace

class AtadasMentesTeszt : public AtadasTeszt {
 protected:
  // The working copy's save; the refusals' messages.
  bool mentes(TAtadas& a) {
    Ui().valaszok.push_back(QMessageBox::No);
    TAtadasFokusz f;
    const bool ok = AtadasMentes(a, f);
    fokusz = f;
    return ok;
  }
  TAtadasFokusz fokusz;
};

// n lines become 2n rows: the source rows first with the negative change,
// then their mirrors in the target, pairwise equal; the header's totals are
// the source rows' sums; the stock moves.
TEST_F(AtadasMentesTeszt, ALineIsSavedAsASourceRowAndItsMirror) {
  Keszlet(fo, alma, 10);
  Keszlet(fo, korte, 10);
  TAtadas a;
  Betoltes(a);
  EXPECT_EQ(a.Felirat, QStringLiteral("Új átadás rögzítése"));
  EXPECT_EQ(AtadasFejErtek(QStringLiteral("FORRASRAKTAR")).toInt(), fo) << "the default warehouse";
  Raktarak(fo, bolt);
  MunkaTetel(alma, 2, 100, fo);
  const int sorozatos = MunkaTetel(korte, 1, 50, fo);
  MunkaTetel(alma, 3, 80, fo);
  Sql(MainConnection, QStringLiteral("update tempatadasbiztetel set gyariszam = 'SN-1', lotazonosito = 'L7', "
                                     "szavatossagido = '2027-05-01' where id = ") +
                          QString::number(sorozatos));
  ASSERT_TRUE(mentes(a)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(a.MentettID, 1);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select raktarid, termekid, mennyiseg, keszletvaltozas, egysegarnetto, netto, "
                        "coalesce(gyariszam, '') || '/' || coalesce(lotazonosito, '') || '/' || "
                        "coalesce(szavatossagido::date::text, '') as sor from biztetel where fejtipus = 'W' and "
                        "fejid = 1 order by id"));
  QStringList sorok;
  for (; !q.Eof(); q.Next())
    sorok << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                 .arg(q.AsInteger(QStringLiteral("raktarid")))
                 .arg(q.AsInteger(QStringLiteral("termekid")) == alma ? QStringLiteral("alma") : QStringLiteral("korte"))
                 .arg(q.AsFloat(QStringLiteral("mennyiseg")))
                 .arg(q.AsFloat(QStringLiteral("keszletvaltozas")))
                 .arg(q.AsFloat(QStringLiteral("egysegarnetto")))
                 .arg(q.AsFloat(QStringLiteral("netto")))
                 .arg(q.AsString(QStringLiteral("sor")));
  q.Close();
  EXPECT_EQ(sorok, (QStringList{QStringLiteral("1 alma 2 -2 100 200 //"),
                                QStringLiteral("1 korte 1 -1 50 50 SN-1/L7/2027-05-01"),
                                QStringLiteral("1 alma 3 -3 80 240 //"), QStringLiteral("2 alma 2 2 100 200 //"),
                                QStringLiteral("2 korte 1 1 50 50 SN-1/L7/2027-05-01"),
                                QStringLiteral("2 alma 3 3 80 240 //")}));
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select netto from atadas where id = 1")).toDouble(), 490);
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select brutto from atadas where id = 1")).toDouble(), 622);
  // The fixture's user is the administrator (user 1): no owner.
  EXPECT_TRUE(Ertek(QStringLiteral("select felhasznalonev from atadas where id = 1")).toString().isEmpty());
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from cimbontas where fejtipus = 'W' and fejid = 1")), 1);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 5);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(bolt, alma), 5);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(bolt, korte), 1);
}

// Bad input is refused with its message before anything is written, and
// the working copy keeps its lines.
TEST_F(AtadasMentesTeszt, BadInputIsRefusedBeforeAnythingIsWritten) {
  struct Eset {
    int forras, cel;
    int napok;
    bool tetel;
    const char* uzenet;
    TAtadasMezo mezo;
  };
  const Eset esetek[] = {
      {0, bolt, 0, true, "Kérem, válassza ki az árukiadó raktárt!", TAtadasMezo::ForrasRaktar},
      {fo, 0, 0, true, "Kérem, válassza ki a bevételező raktárt!", TAtadasMezo::CelRaktar},
      {fo, fo, 0, true, "Átadás esetén az árukiadó- és a bevételező raktár nem lehet ugyanaz!", TAtadasMezo::CelRaktar},
      {fo, bolt, 0, false, "Kérem, adjon meg legalább egy terméket az átadáshoz!", TAtadasMezo::Tetelek},
      {fo, bolt, 1, true, "A bizonylat kelte nem lehet későbbi a mai napnál!", TAtadasMezo::Kelt},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet);
    Ui().torles();
    TAtadas a;
    Betoltes(a);
    Raktarak(e.forras, e.cel);
    AtadasFejIras(QStringLiteral("KELT"), QDate::currentDate().addDays(e.napok).startOfDay());
    if (e.tetel)
      MunkaTetel(alma, 1, 100, e.forras);
    TAtadasFokusz f;
    EXPECT_FALSE(AtadasMentes(a, f));
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(e.uzenet)});
    EXPECT_EQ(f.Mezo, e.mezo);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempatadasbiztetel")), e.tetel ? 1 : 0);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from atadas")) + Darab(QStringLiteral("select count(*) from biztetel")),
              0);
  }
}

// Negative stock forbidden: more than the source holds is refused naming
// product and warehouse; the refused save's mirror rows are gone, so a new
// target takes the lines and the old one none. A modification does not
// count its own earlier rows as stock.
TEST_F(AtadasMentesTeszt, NegativeStockIsRefusedAndAModificationIgnoresItsOwnRows) {
  Keszlet(fo, alma, 5);
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  TAtadas a;
  Betoltes(a);
  Raktarak(fo, bolt);
  const int sor = MunkaTetel(alma, 6, 100, fo);
  EXPECT_FALSE(mentes(a));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!")});
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempatadasbiztetel")), 1) << "the mirror rows went";
  Sql(MainConnection, QStringLiteral("update tempatadasbiztetel set mennyiseg = 5, netto = 500 where id = ") +
                          QString::number(sor));
  AtadasFejIras(QStringLiteral("CELRAKTAR"), harmadik);
  ASSERT_TRUE(mentes(a));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'W' and raktarid = ?"), {bolt}), 0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(harmadik, alma), 5);

  // All of the source's stock is this transfer's: modifying it counts the
  // stock without its own rows.
  TAtadas m;
  m.BizonylatID = m.ForrasID = a.MentettID;
  Betoltes(m);
  EXPECT_EQ(m.Felirat, QStringLiteral("Átadás módosítása"));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempatadasbiztetel")), 1) << "the mirror rows stay out";
  Sql(MainConnection, QStringLiteral("update tempatadasbiztetel set mennyiseg = 4, netto = 400"));
  ASSERT_TRUE(mentes(m)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(m.MentettID, a.MentettID);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 1);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(harmadik, alma), 4);
  EXPECT_EQ(Darab(QStringLiteral("select buildno from atadas where id = ?"), {a.MentettID}), 1);
}

// A copy gets today, a new number and no old ids; its source is the
// copied one and its target may change; a line in another warehouse than
// the source does not survive the preparation.
TEST_F(AtadasMentesTeszt, ACopyIsANewTransferAndForeignLinesDoNotSurvive) {
  Keszlet(fo, alma, 10);
  const int elso = UjAtadas(fo, bolt, {{alma, 2, 100}});
  ASSERT_EQ(elso, 1);
  Sql(MainConnection, QStringLiteral("update atadas set kelt = '2026-01-02'"));
  TAtadas c;
  c.ForrasID = elso;
  Betoltes(c);
  EXPECT_EQ(AtadasFejErtek(QStringLiteral("ID")).toInt(), 2);
  EXPECT_EQ(AtadasFejErtek(QStringLiteral("KELT")).toDate(), QDate::currentDate());
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempatadasbiztetel where fejid <> 0")), 0);
  AtadasFejIras(QStringLiteral("CELRAKTAR"), harmadik);
  MunkaTetel(korte, 1, 10, bolt);
  ASSERT_TRUE(mentes(c));
  EXPECT_EQ(c.MentettID, 2);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'W' and fejid = 2")), 2);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where termekid = ?"), {korte}), 0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(harmadik, alma), 2);
}

// Deleting a transfer whose goods were sold from the target is refused
// while negative stock is forbidden, and allowed otherwise.
TEST_F(AtadasMentesTeszt, DeletingATransferWhoseGoodsWereSoldIsRefusedWhenStockMayNotGoNegative) {
  Keszlet(fo, alma, 5);
  const int id = UjAtadas(fo, bolt, {{alma, 5, 100}});
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 1}, {"raktarid", bolt}, {"termekid", alma},
                                   {"termeknev", "Alma"}, {"mee", "db"}, {"mennyiseg", 3}, {"keszletvaltozas", -3},
                                   {"afakod", 1}, {"datum", QDate::currentDate()}});
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  Ui().torles();
  EXPECT_FALSE(AtadasTorles(id));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem elérhető, mert az aktuális "
                                                        "raktárkészlet nem mehet mínuszba!")});
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'W'")), 2);
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0"));
  EXPECT_TRUE(AtadasTorles(id));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from atadas")) +
                Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'W'")) +
                Darab(QStringLiteral("select count(*) from cimbontas where fejtipus = 'W'")),
            0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 5);
}

// Two workstations transferring the last pieces out of one warehouse at
// once, negative stock forbidden: the second waits for the first's stock
// lock, then sees the stock it left, and is refused.
TEST_F(AtadasMentesTeszt, OfTwoWorkstationsTakingTheLastPiecesExactlyOneIsSaved) {
  Keszlet(fo, alma, 3);
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  const auto munkaPeldany = [this](const QString& kapcsolat, int cel) {
    Lekerdezes q(kapcsolat);
    for (const char* tabla : {"tempatadas", "tempatadasbiztetel", "tempatadascimbontas"})
      q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(tabla));
    q.ExecSQL(QStringLiteral("create temp table tempatadas (like atadas including defaults)"));
    q.ExecSQL(QStringLiteral("create temp table tempatadasbiztetel (like biztetel including defaults including identity)"));
    q.ExecSQL(QStringLiteral("alter table tempatadasbiztetel alter column datum drop not null"));
    q.ExecSQL(QStringLiteral("create temp table tempatadascimbontas (like cimbontas including defaults)"));
    q.ExecSQL(QStringLiteral("insert into tempatadas (id, kiallitonev, kiallitoadatok, forrasraktar, celraktar, kelt, "
                             "tizedesbeallitasok) values (0, 'Teszt Kft', 'Budapest', ?, ?, ?, '2000')"),
              {fo, cel, QDate::currentDate().startOfDay()});
    q.ExecSQL(QStringLiteral("insert into tempatadascimbontas (fejid, fejtipus) values (0, 'W')"));
    MunkaTetel(alma, 3, 100, fo, kapcsolat);
    MunkaTetel(alma, 3, 100, cel, kapcsolat);
    q.ExecSQL(QStringLiteral("update tempatadasbiztetel set keszletvaltozas = case when raktarid = ? then -3 else 3 end"),
              {fo});
  };
  munkaPeldany(MainConnection, bolt);
  TMentesProba elso, masodik;
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        munkaPeldany(k, harmadik);
        elso = ::mentes(k, 0);
      },
      [&] { masodik = ::mentes(MainConnection, 0); }));
  EXPECT_GT(elso.ID, 0);
  EXPECT_EQ(masodik.ID, 0);
  EXPECT_EQ(masodik.Uzenet, QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!"));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from atadas")), 1);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(harmadik, alma), 3);
}

// On a workstation without a print queue the save offers the preview in
// place of a print that cannot succeed: "Igen" shows the saved transfer,
// whose PDF file can be written; no failed print is reported.
TEST_F(AtadasMentesTeszt, WithoutAPrinterTheSaveOffersThePreview) {
  Keszlet(fo, alma, 10);
  TNyomtatoNelkul nyomtato;
  for (const QMessageBox::StandardButton valasz : {QMessageBox::No, QMessageBox::Yes}) {
    TAtadas a;
    Betoltes(a);
    Raktarak(fo, bolt);
    MunkaTetel(alma, 1, 100, fo);
    Ui().torles();
    Ui().valaszok.push_back(valasz);
    TAtadasFokusz f;
    ASSERT_TRUE(AtadasMentes(a, f));
    EXPECT_GT(a.MentettID, 0);
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{MentesUtaniElonezetKerdes});
    EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  }
  ASSERT_EQ(nyomtato.elonezetek.size(), 1);
  EXPECT_TRUE(nyomtato.elonezetek[0].contains(QStringLiteral("RAKTÁRAK KÖZÖTTI ÁTADÁS")));
  EXPECT_TRUE(nyomtato.pdfek[0].contains(QStringLiteral("RAKTÁRAK KÖZÖTTI ÁTADÁS"))) << nyomtato.pdfek[0].toStdString();
}
