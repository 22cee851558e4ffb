// Every invoice reported exactly once, whatever answer is lost: a report,
// modification, storno or annulment whose answer was dropped, came too late,
// could not be stored, or whose recovery lost its own answer is found at the
// stand-in and never sent twice; the transaction list is read page by page
// and every invoice of a transaction compared; a resend after a technical
// annulment is a new report; the e-invoice hash beside the authority's copy
// is compared.
#include <QJsonObject>

#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "taxauthority/navfeladas.h"
#include "taxauthority/navunit.h"
#include "tests/navfeladas/navfeladasteszt.h"

namespace {

struct Muvelet {
  const char* nev;
  const char* hivatkozasJelzo;
  const char* keres;
  int allapot;
  const char* szo;
};

const Muvelet kLetrehozas{"CREATE", "", "manageInvoice", 200, "SENT"};
const Muvelet kMuveletek[] = {kLetrehozas,
                              {"MODIFY", "H", "manageInvoice", 200, "SENT"},
                              {"STORNO", "S", "manageInvoice", 200, "SENT"},
                              {"ANNUL", "", "manageAnnulment", 210, "ANNULSENT"}};

enum class Pillanat { Eldobva, Keson, Tarolatlan, HelyreallitasElveszett };

const std::pair<Pillanat, const char*> kPillanatok[] = {{Pillanat::Eldobva, "answer dropped"},
                                                        {Pillanat::Keson, "answer after the time-out"},
                                                        {Pillanat::Tarolatlan, "id not stored"},
                                                        {Pillanat::HelyreallitasElveszett, "recovery's answer lost"}};

QJsonObject mod(const QString& muvelet, const QJsonObject& beallitas) { return {{muvelet, beallitas}}; }

const QJsonObject kEldob{{QStringLiteral("eldob"), true}};

void idokorlat(const char* masodperc) {
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Idokorlat"), QLatin1String(masodperc));
}

}  // namespace

class ElveszettValaszTeszt : public NavFeladasTeszt {
 protected:
  // The invoice of the operation, due to be sent (a modification or storno
  // of a base invoice that is final, an annulment of a reported invoice);
  // its id.
  int Feladando(const Muvelet& m, const QString& szam) {
    const QString jelzo = QLatin1String(m.hivatkozasJelzo);
    if (!jelzo.isEmpty()) {
      const QString alap = QStringLiteral("ALAP-") + szam;
      Szamla(alap, 1000);
      return Szamla(szam, 1, jelzo, alap);
    }
    const int id = Szamla(szam);
    if (QLatin1String(m.nev) == QLatin1String("ANNUL")) {
      SzamlaFeladas(id, false);
      EXPECT_EQ(Allapot(id), 200);
      ErvenytelenitesJeloles(id);
    }
    return id;
  }

  // A run that sends the invoice and loses the answer at the moment given.
  void Elvesztes(Pillanat p, const Muvelet& m, int id, const QString& szam) {
    const QString keres = QLatin1String(m.keres);
    if (p == Pillanat::Keson) {
      idokorlat("2");
      peer.Mod(mod(keres, {{QStringLiteral("kesleltetes"), 3}}));
    } else if (p == Pillanat::Tarolatlan) {
      Sql(MainConnection, QStringLiteral("create trigger tarolas_hiba before insert on navlog for each row when "
                                         "(new.status in ('SENT','ANNULSENT')) execute function tarolas_hiba()"));
      Ui().valaszok.assign({QMessageBox::No});
    } else {
      peer.Mod(mod(keres, kEldob));
    }
    SzamlaFeladas(id, false);
    peer.Mod({});
    idokorlat("5");
    Sql(MainConnection, QStringLiteral("drop trigger if exists tarolas_hiba on navlog"));
    ASSERT_TRUE(peer.TranzakciokraVar(szam, QLatin1String(m.nev), 1));
    EXPECT_TRUE(Tranzakcio(id, QLatin1String(m.szo)).isEmpty());
  }

  // Time passes beyond the wait after a failed report; the transaction
  // list's window around the attempt still holds the report. (The time of
  // the annulment request is the annulment document's own.)
  void Varakozas() { Oregites(QStringLiteral("status<>'ANNULSELECTED'"), QStringLiteral("5 minutes 30 seconds")); }

  // The invoice went once and its stored id is that of the stand-in.
  void EgyszerKuldve(const Muvelet& m, int id, const QString& szam, int korabbiak = 0) {
    EXPECT_EQ(Allapot(id), m.allapot);
    const QStringList t = peer.Tranzakciok(szam, QLatin1String(m.nev));
    ASSERT_EQ(t.size(), korabbiak + 1);
    EXPECT_EQ(Tranzakcio(id, QLatin1String(m.szo)), t.back());
  }
};

TEST_F(ElveszettValaszTeszt, LostAnswerOfEveryOperationIsRecoveredNotResent) {
  Sql(MainConnection, QStringLiteral("create function tarolas_hiba() returns trigger language plpgsql as $$ begin "
                                     "raise exception 'teszt'; end $$"));
  int n = 0;
  for (const Muvelet& m : kMuveletek)
    for (const auto& [p, pillanat] : kPillanatok) {
      SCOPED_TRACE(std::string(m.nev) + ", " + pillanat);
      // The earlier cases' failed reports are past the outage window.
      Oregites(QStringLiteral("true"), QStringLiteral("1 hour"));
      const QString szam = QStringLiteral("V/%1").arg(++n);
      const int id = Feladando(m, szam);
      Elvesztes(p, m, id, szam);
      Varakozas();
      if (p == Pillanat::HelyreallitasElveszett) {
        peer.Mod({{QStringLiteral("queryInvoiceData"), kEldob}, {QStringLiteral("queryTransactionList"), kEldob}});
        SzamlaFeladas(id, false);
        peer.Mod({});
        EXPECT_NE(Allapot(id), m.allapot);
        Varakozas();
      }
      SzamlaFeladas(id, false);
      EgyszerKuldve(m, id, szam);
    }
}

// The report went in a busy hour: the transaction list shows it on its
// third page, and the invoice data is not found by its number yet.
TEST_F(ElveszettValaszTeszt, RecoveryReadsEveryPageOfTheTransactionList) {
  for (int i = 1; i <= 4; ++i)
    SzamlaFeladas(Szamla(QStringLiteral("M/%1").arg(i)), false);
  const int id = Szamla(QStringLiteral("L/1"));
  peer.Mod(mod(QStringLiteral("manageInvoice"), kEldob));
  SzamlaFeladas(id, false);
  ASSERT_EQ(Allapot(id), 80);
  Varakozas();
  peer.Mod({{QStringLiteral("queryInvoiceData"), QJsonObject{{QStringLiteral("ures"), true}}},
            {QStringLiteral("queryTransactionList"), QJsonObject{{QStringLiteral("lapmeret"), 2}}}});
  SzamlaFeladas(id, false);
  EgyszerKuldve(kLetrehozas, id, QStringLiteral("L/1"));
  EXPECT_EQ(KeresDb(QStringLiteral("queryTransactionList")), 3);
  // The transactions stored for the other invoices are not asked about.
  EXPECT_EQ(KeresDb(QStringLiteral("queryTransactionStatus")), 1);
}

// The report landed in a transaction after two invoices of another program:
// the recovery compares every invoice of it, stores the index, and the
// poll reads that invoice's status.
TEST_F(ElveszettValaszTeszt, RecoveryComparesEveryInvoiceOfATransaction) {
  struct Eset {
    const char* nev;
    bool szamaSzerint;
  };
  const Eset esetek[] = {{"by the invoice number", true}, {"by the transaction list", false}};
  int n = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const QString szam = QStringLiteral("K/%1").arg(++n);
    const int id = Szamla(szam);
    peer.Mod(mod(QStringLiteral("manageInvoice"), {{QStringLiteral("eldob"), true}, {QStringLiteral("kotegben"), 2}}));
    SzamlaFeladas(id, false);
    ASSERT_EQ(Allapot(id), 80);
    Varakozas();
    peer.Mod(e.szamaSzerint ? QJsonObject{} : mod(QStringLiteral("queryInvoiceData"), {{QStringLiteral("ures"), true}}));
    SzamlaFeladas(id, false);
    EgyszerKuldve(kLetrehozas, id, szam);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select trindex from navlog where status='SENT' and szamlaid=") +
                                          QString::number(id)),
              3);
    NAVSTATUSLekerdezesFrissites(id, false, true);
    EXPECT_EQ(Allapot(id), 1000);
    EXPECT_EQ(Szavak(id).last(), QStringLiteral("DONE"));
  }
}

// After a technical annulment the invoice is sent anew; when that report's
// answer is lost too, the annulled report's id is not taken again.
TEST_F(ElveszettValaszTeszt, ResendAfterAnnulmentIsANewReport) {
  int n = 0;
  for (const bool elveszett : {false, true}) {
    SCOPED_TRACE(elveszett ? "answer lost" : "answered");
    const QString szam = QStringLiteral("U/%1").arg(++n);
    const int id = Szamla(szam);
    SzamlaFeladas(id, false);
    ErvenytelenitesJeloles(id);
    SzamlaFeladas(id, false);
    ASSERT_EQ(Allapot(id), 210);
    // The annulment was approved; the log window's resend.
    Sql(MainConnection, QStringLiteral("update szamla set navstatus=1 where id=") + QString::number(id));
    if (elveszett)
      peer.Mod(mod(QStringLiteral("manageInvoice"), kEldob));
    SzamlaFeladas(id, true);
    peer.Mod({});
    if (elveszett) {
      ASSERT_EQ(Allapot(id), 80);
      Varakozas();
      SzamlaFeladas(id, false);
    }
    EgyszerKuldve(kLetrehozas, id, szam, 1);
    EXPECT_NE(Tranzakcio(id, QStringLiteral("SENT")), peer.Tranzakciok(szam, QStringLiteral("CREATE")).front());
  }
}

// The authority's copy carries the e-invoice hash beside the invoice data: a
// copy whose hash is not that of the invoice's PDF is not taken by the
// number; the report is then found in the transaction list.
TEST_F(ElveszettValaszTeszt, EInvoiceHashBesideTheCopyIsCompared) {
  const QString hash(64, QLatin1Char('A'));
  struct Eset {
    const char* nev;
    QString ujHash;
    int listak;
  };
  const Eset esetek[] = {{"same PDF", hash, 0}, {"PDF made anew", QString(64, QLatin1Char('B')), 1}};
  int n = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    MintaSzamla m;
    m.szam = QStringLiteral("E/%1").arg(++n);
    m.navstatus = 1;
    m.eszamlafile = QStringLiteral("E_1_HASH") + hash + QStringLiteral(".pdf");
    m.tetelek = {{QStringLiteral("Alma")}};
    const int id = MintaFelvetel(m);
    peer.Mod(mod(QStringLiteral("manageInvoice"), kEldob));
    SzamlaFeladas(id, false);
    ASSERT_EQ(Allapot(id), 80);
    peer.Mod({});
    Sql(MainConnection, QStringLiteral("update szamla set eszamlafile='E_1_HASH%1.pdf' where id=%2").arg(e.ujHash).arg(id));
    Varakozas();
    const int listak = KeresDb(QStringLiteral("queryTransactionList"));
    SzamlaFeladas(id, false);
    EgyszerKuldve(kLetrehozas, id, m.szam);
    EXPECT_EQ(KeresDb(QStringLiteral("queryTransactionList")) - listak, e.listak);
  }
}

// A later run builds the lost annulment again with another request time: the
// authority's copy is still recognised by the invoice, code and reason, so no
// second annulment goes (the authority would abort it, and the invoice would
// end aborted though the first annulment stands).
TEST_F(ElveszettValaszTeszt, LostAnnulmentIsRecognisedWhenBuiltAgainWithAnotherTime) {
  const Muvelet& ervenytelenites = kMuveletek[3];
  const QString szam = QStringLiteral("A/1");
  const int id = Feladando(ervenytelenites, szam);
  Elvesztes(Pillanat::Eldobva, ervenytelenites, id, szam);
  // Every row of the log ages, the annulment's own time with them.
  Oregites(QStringLiteral("true"), QStringLiteral("5 minutes 30 seconds"));
  SzamlaFeladas(id, false);
  EgyszerKuldve(ervenytelenites, id, szam);
  NAVSTATUSLekerdezesFrissites(id, false, true);
  EXPECT_NE(Allapot(id), 510);
  EXPECT_NE(Szavak(id).last(), QStringLiteral("ANNULABORTED"));
}
