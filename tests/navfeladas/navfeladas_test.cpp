// The reporting run and the status poll against the interface's stand-in:
// states and log words, lost transaction ids, texts with control
// characters, the wait of a storno for its base, the end of a run after
// communication errors.
#include <QJsonArray>
#include <algorithm>
#include <map>
#include <set>

#include "platform/db/lekerdezes.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navfeladas.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navunit.h"
#include "taxauthority/szamlaadat.h"
#include "tests/navfeladas/navfeladasteszt.h"

TEST_F(NavFeladasTeszt, ReportRunSendsAndPollMovesToTheAuthoritysAnswer) {
  struct Eset {
    const char* nev;
    QJsonObject mod;
    int allapot;
    QString szo;
  };
  const std::vector<Eset> esetek = {
      {"done", {}, 1000, QStringLiteral("DONE")},
      {"done with a warning",
       {{QStringLiteral("uzenetek"),
         QJsonArray{QJsonArray{QStringLiteral("WARN"), QStringLiteral("INVALID_VAT_DATA"), QStringLiteral("Rossz kulcs")}}}},
       1005,
       QStringLiteral("DONE")},
      {"aborted", {{QStringLiteral("statusz"), QStringLiteral("ABORTED")}}, 500, QStringLiteral("ABORTED")},
      {"received", {{QStringLiteral("statusz"), QStringLiteral("RECEIVED")}}, 300, QStringLiteral("RECEIVED")},
  };
  int n = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const QString szam = QStringLiteral("R/%1").arg(++n);
    const int id = Szamla(szam);
    SzamlaFeladas(id, false);
    ASSERT_EQ(Allapot(id), 200);
    const QString t = Tranzakcio(id, QStringLiteral("SENT"));
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(Szavak(id), (QStringList{QStringLiteral("TRYSEND"), QStringLiteral("SENT")}));
    EXPECT_EQ(Navlog().back().megjegyzes.toStdString(), (QStringLiteral("Tranzakció azonosító: ") + t).toStdString());
    EXPECT_EQ(Kuldesek(szam), 1);

    // An automatic poll waits three minutes after the sending.
    peer.Mod({{QStringLiteral("queryTransactionStatus"), e.mod}});
    NAVSTATUSLekerdezesFrissites(0, true, false);
    EXPECT_EQ(Allapot(id), 200);
    Oregites(QStringLiteral("true"), QStringLiteral("4 minutes"));
    NAVSTATUSLekerdezesFrissites(0, true, false);
    EXPECT_EQ(Allapot(id), e.allapot);
    EXPECT_EQ(Szavak(id).mid(2), (QStringList{QStringLiteral("QSTATUSBEGIN"), e.szo}));
    Sql(MainConnection, QStringLiteral("update szamla set navstatus=1000 where navstatus=300"));
  }
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

// An annulment received stays sent; one the authority aborted is a failed
// annulment, not a failed report.
TEST_F(NavFeladasTeszt, AnnulmentAnsweredReceivedStaysSentAbortedFails) {
  struct Eset {
    const char* statusz;
    int allapot;
    const char* szo;
  };
  const Eset esetek[] = {{"RECEIVED", 210, "RECEIVED"}, {"ABORTED", 510, "ANNULABORTED"}};
  int n = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.statusz);
    const QString szam = QStringLiteral("A/%1").arg(++n);
    const int id = Szamla(szam);
    peer.Mod({});
    SzamlaFeladas(id, false);
    ASSERT_EQ(Allapot(id), 200);
    ErvenytelenitesJeloles(id);
    SzamlaFeladas(id, false);
    ASSERT_EQ(Allapot(id), 210);
    EXPECT_EQ(Szavak(id).last(), QStringLiteral("ANNULSENT"));
    peer.Mod({{QStringLiteral("queryTransactionStatus"), QJsonObject{{QStringLiteral("statusz"), QLatin1String(e.statusz)}}}});
    NAVSTATUSLekerdezesFrissites(id, false, true);
    EXPECT_EQ(Szavak(id).last(), QLatin1String(e.szo));
    EXPECT_EQ(Allapot(id), e.allapot);
    EXPECT_EQ(Kuldesek(szam), 1);
    EXPECT_EQ(peer.Tranzakciok(szam, QStringLiteral("ANNUL")).size(), 1);
  }
}

// The report reached the stand-in but its answer was lost: the next run
// finds it by the invoice number (state 80) or by the attempt left in the
// log (the id could not be stored), and never reports it twice.
TEST_F(NavFeladasTeszt, LostTransactionIdIsRecoveredWithoutASecondReport) {
  const int elveszett = Szamla(QStringLiteral("L/1"));
  peer.Mod({{QStringLiteral("manageInvoice"), QJsonObject{{QStringLiteral("eldob"), true}}}});
  SzamlaFeladas(elveszett, false);
  ASSERT_EQ(Allapot(elveszett), 80);
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  peer.Mod({});
  SzamlaFeladas(elveszett, false);
  EXPECT_EQ(Allapot(elveszett), 200);
  EXPECT_EQ(Kuldesek(QStringLiteral("L/1")), 1);
  EXPECT_EQ(Tranzakcio(elveszett, QStringLiteral("SENT")), QStringLiteral("T000000000000001"));

  // Reported by an attempt whose id was not stored: the state never moved.
  const int tarolatlan = Szamla(QStringLiteral("L/2"));
  ASSERT_EQ(NavOnlineSzamlaXMLGenerate(tarolatlan, QStringLiteral("L/2"), false), QStringLiteral("CREATE"));
  ASSERT_TRUE(Bekuldes(QStringLiteral("CREATE"), tarolatlan, QStringLiteral("L/2")));
  NAVLOGBejegyzes(MainConnection, 0, QString(), tarolatlan, QStringLiteral("TRYSEND"), QString());
  Oregites(QStringLiteral("status='TRYSEND'"), QStringLiteral("2 minutes"));
  SzamlaFeladas(tarolatlan, false);
  EXPECT_EQ(Allapot(tarolatlan), 200);
  EXPECT_EQ(Kuldesek(QStringLiteral("L/2")), 1);
}

// Control characters in the invoice's texts become "?" by the shared XML
// text encoder: the invoice is reported and passes the schema check, not
// left unbuildable.
TEST_F(NavFeladasTeszt, ControlCharactersInTextsDoNotBlockTheReport) {
  MintaSzamla m;
  m.szam = QStringLiteral("X/1");
  m.navstatus = 1;
  m.ugyfelnev = QStringLiteral("Vevő\x01 & Társa Kft");
  MintaTetel t{QStringLiteral("Alma\vkörte")};
  t.mee = QStringLiteral("láda\x1F");
  t.megjegyzes = QStringLiteral("Friss\x07 áru");
  t.termekkod = QStringLiteral("K\x02" "D");
  m.tetelek = {t};
  const int id = MintaFelvetel(m);
  ASSERT_EQ(NavOnlineSzamlaXMLGenerate(id, m.szam, false), QStringLiteral("CREATE"));
  const QByteArray& xml = NavKomm().SzamlaXML;
  EXPECT_EQ(Ertekek(xml, QStringLiteral("lineDescription")), QStringList{QStringLiteral("Alma?körte")});
  EXPECT_EQ(Ertekek(xml, QStringLiteral("customerName")), QStringList{QStringLiteral("Vevő? & Társa Kft")});
  EXPECT_EQ(Ertekek(xml, QStringLiteral("unitOfMeasureOwn")), QStringList{QStringLiteral("láda?")});
  EXPECT_EQ(Ertekek(xml, QStringLiteral("productCodeOwnValue")), QStringList{QStringLiteral("K?D")});
  EXPECT_TRUE(Ertekek(xml, QStringLiteral("dataValue")).contains(QStringLiteral("Friss? áru")));
  SzamlaFeladas(id, false);
  EXPECT_EQ(Allapot(id), 200);
  const auto naplo = peer.Naplo();
  const auto tranzakcio = std::find_if(naplo.begin(), naplo.end(), [](const QJsonObject& o) {
    return o.value(QStringLiteral("szamlaszam")).toString() == QLatin1String("X/1");
  });
  ASSERT_NE(tranzakcio, naplo.end());
  EXPECT_TRUE(tranzakcio->value(QStringLiteral("adatSema")).toBool());
}

TEST_F(NavFeladasTeszt, NothingIsSentWithinFiveMinutesOfAFailedReport) {
  const int id = Szamla(QStringLiteral("F/1"));
  peer.Mod({{QStringLiteral("manageInvoice"), QJsonObject{{QStringLiteral("hiba"), QStringLiteral("OPERATION_FAILED")}}}});
  SzamlaFeladas(id, false);
  ASSERT_EQ(Allapot(id), 80);
  peer.Mod({});
  Oregites(QStringLiteral("true"), QStringLiteral("4 minutes"));
  SzamlaFeladas(id, false);
  EXPECT_EQ(Allapot(id), 80);
  EXPECT_EQ(KeresDb(QStringLiteral("queryTransactionList")), 0);
  EXPECT_EQ(KeresDb(QStringLiteral("manageInvoice")), 1);

  Oregites(QStringLiteral("true"), QStringLiteral("2 minutes"));
  SzamlaFeladas(id, false);
  EXPECT_EQ(KeresDb(QStringLiteral("queryTransactionList")), 1);
  EXPECT_EQ(Allapot(id), 200);
  EXPECT_EQ(Kuldesek(QStringLiteral("F/1")), 1);
}

TEST_F(NavFeladasTeszt, StornoOfACorrectionWaitsForTheOriginal) {
  const int alap = Szamla(QStringLiteral("B/1"), 200);
  Szamla(QStringLiteral("B/2"), 1000, QStringLiteral("H"), QStringLiteral("B/1"));
  const int storno = Szamla(QStringLiteral("B/3"), 1, QStringLiteral("S"), QStringLiteral("B/2"));
  SzamlaFeladas(0, false);
  EXPECT_EQ(Allapot(storno), 1);
  EXPECT_EQ(Kuldesek(QStringLiteral("B/3")), 0);
  ASSERT_EQ(Navlog().size(), 1u);
  EXPECT_EQ(Navlog()[0].status, QStringLiteral("TRYSEND"));
  EXPECT_EQ(Navlog()[0].megjegyzes, QStringLiteral("Várakozik, mert az érvénytelenítés/helyesbítés alapbizonylatának "
                                                   "(B/1) NAV adatszolgáltatása még nincs feldolgozva!"));
  // Within the minute of the waiting row nothing is looked at again.
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=1000 where id=") + QString::number(alap));
  SzamlaFeladas(0, false);
  EXPECT_EQ(Navlog().size(), 1u);
  Oregites(QStringLiteral("true"), QStringLiteral("2 minutes"));
  SzamlaFeladas(0, false);
  EXPECT_EQ(Allapot(storno), 200);
  EXPECT_EQ(Kuldesek(QStringLiteral("B/3")), 1);

  // A storno of an invoice never reported goes at once.
  Szamla(QStringLiteral("C/1"), 0);
  const int azonnal = Szamla(QStringLiteral("C/2"), 1, QStringLiteral("S"), QStringLiteral("C/1"));
  SzamlaFeladas(0, false);
  EXPECT_EQ(Allapot(azonnal), 200);
}

TEST_F(NavFeladasTeszt, FourthCommunicationErrorEndsTheRun) {
  std::vector<int> szamlak;
  for (int i = 1; i <= 6; ++i)
    szamlak.push_back(Szamla(QStringLiteral("K/%1").arg(i)));
  peer.Mod({{QStringLiteral("tokenExchange"), QJsonObject{{QStringLiteral("eldob"), true}}}});
  SzamlaFeladas(0, false);
  EXPECT_EQ(KeresDb(QStringLiteral("tokenExchange")), 4);
  for (size_t i = 0; i < szamlak.size(); ++i)
    EXPECT_EQ(Allapot(szamlak[i]), i < 4 ? 60 : 1) << i;
  EXPECT_TRUE(Szavak(szamlak[4]).isEmpty());
  EXPECT_EQ(Ui().uzenetek.size(), 4u);
}

// A maintenance answer is an outage: counted as a communication error, so
// the fourth ends the run; the next automatic run is held back, a lost id
// is not looked for and nothing is sent while the queries answer it.
TEST_F(NavFeladasTeszt, MaintenanceAnswersAreAnOutage) {
  const QString nemElerheto = QStringLiteral("A NAV Online számla rendszer jelenleg nem elérhető, próbálja később!");
  const auto karbantartas = [](const char* kod) {
    return QJsonObject{{QStringLiteral("hiba"), QLatin1String(kod)}, {QStringLiteral("hibaStatusz"), 503}};
  };
  std::vector<int> szamlak;
  for (int i = 1; i <= 6; ++i)
    szamlak.push_back(Szamla(QStringLiteral("U/%1").arg(i)));
  peer.Mod({{QStringLiteral("manageInvoice"), karbantartas("MAINTENANCE_MODE")}});
  SzamlaFeladas(0, false);
  EXPECT_EQ(KeresDb(QStringLiteral("manageInvoice")), 4);
  for (size_t i = 0; i < szamlak.size(); ++i)
    EXPECT_EQ(Allapot(szamlak[i]), i < 4 ? 80 : 1) << i;
  EXPECT_EQ(Ui().uzenetek.size(), 4u);
  for (const NavlogSor& s : Navlog())
    if (s.status == QLatin1String("ERROR"))
      EXPECT_EQ(s.megjegyzes, nemElerheto);

  SzamlaFeladas(0, false);
  EXPECT_EQ(KeresDb(QStringLiteral("tokenExchange")), 4);

  // Forced (the exit sequence's insisting), the recovery's queries in
  // maintenance: nothing is sent again.
  peer.Mod({{QStringLiteral("queryInvoiceData"), karbantartas("MAINTANCE_MODE")},
            {QStringLiteral("queryTransactionList"), karbantartas("SERVICE_UNAVAILABLE")}});
  Oregites(QStringLiteral("true"), QStringLiteral("6 minutes"));
  SzamlaFeladas(szamlak[0], true);
  EXPECT_EQ(KeresDb(QStringLiteral("queryInvoiceData")), 1);
  EXPECT_EQ(KeresDb(QStringLiteral("manageInvoice")), 4);
  EXPECT_EQ(Allapot(szamlak[0]), 80);

  peer.Mod({});
  Oregites(QStringLiteral("true"), QStringLiteral("1 hour"));
  SzamlaFeladas(0, false);
  for (size_t i = 0; i < szamlak.size(); ++i) {
    EXPECT_EQ(Allapot(szamlak[i]), 200) << i;
    EXPECT_EQ(Kuldesek(QStringLiteral("U/%1").arg(i + 1)), 1) << i;
  }
}

// The requests of a run, and those of a poll, go through one companion over
// one kept connection each; a call outside them has one of its own.
TEST_F(NavFeladasTeszt, RunAndPollEachKeepOneConnection) {
  for (int i = 1; i <= 3; ++i)
    Szamla(QStringLiteral("KA/%1").arg(i));
  SzamlaFeladas(0, false);
  Oregites(QStringLiteral("true"), QStringLiteral("4 minutes"));
  NAVSTATUSLekerdezesFrissites(0, true, false);
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(true));
  EXPECT_FALSE(NavKomm().FuncNAVCOMM(QStringLiteral("tokenExchange"), QString(), QString(), 0, false, true).isEmpty());
  std::map<QString, std::set<int>> kapcsolatok;
  std::vector<int> sorrend;
  for (const QJsonObject& o : Keresek()) {
    const int port = o.value(QStringLiteral("kapcsolat")).toInt();
    kapcsolatok[o.value(QStringLiteral("muvelet")).toString()].insert(port);
    if (sorrend.empty() || sorrend.back() != port)
      sorrend.push_back(port);
  }
  EXPECT_EQ(KeresDb(QStringLiteral("manageInvoice")), 3);
  EXPECT_EQ(KeresDb(QStringLiteral("queryTransactionStatus")), 3);
  EXPECT_EQ(kapcsolatok[QStringLiteral("manageInvoice")].size(), 1u);
  EXPECT_EQ(kapcsolatok[QStringLiteral("queryTransactionStatus")].size(), 1u);
  // The run's connection, the poll's, the single call's.
  EXPECT_EQ(sorrend.size(), 3u);
  EXPECT_EQ(std::set<int>(sorrend.begin(), sorrend.end()).size(), 3u);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(Kuldesek(QStringLiteral("KA/%1").arg(i)), 1);
}

TEST_F(NavFeladasTeszt, RunStartedDuringARunIsDeferredAndMarksThePollDue) {
  TNavUnit unit;
  unit.NavStatusTimerTag = 0;
  const int id = Szamla(QStringLiteral("D/1"));
  {
    const NavFutas futas;
    ASSERT_TRUE(futas.Indulhat());
    EXPECT_TRUE(NavFeladasFolyamatban());
    SzamlaFeladas(id, false);
    NAVSTATUSLekerdezesFrissites(0, true, false);
  }
  EXPECT_FALSE(NavFeladasFolyamatban());
  EXPECT_EQ(Allapot(id), 1);
  EXPECT_EQ(unit.NavStatusTimerTag, 1);
  EXPECT_TRUE(Navlog().empty());
  SzamlaFeladas(id, false);
  EXPECT_EQ(Allapot(id), 200);
  EXPECT_TRUE(unit.NavStatusTimer->isActive());
}
