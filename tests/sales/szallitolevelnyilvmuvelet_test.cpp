// The delivery-note register's actions on a company database: delete and
// the stock switch against the listed build counter and the strict
// numbering, and against another workstation's save holding the stock; the
// batch print by the viewing right, the e-mail's PDF, the related invoices,
// and the invoice and certificate windows the notes open.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "documents/szamlakiallit.h"
#include "platform/db/lekerdezes.h"
#include "invoices/szamlanyilv.h"
#include "platform/report/riport.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelnyomt.h"
#include "sales/tigkiallit.h"
#include "session/foablakablakok.h"
#include "tests/sales/szallitolevelnyilvteszt.h"

namespace {

const QString kValtozott = QStringLiteral("Ezt a szállítólevelet egy másik felhasználó módosította! Frissítse a listát!");

}  // namespace

class SzallitolevelMuveletTeszt : public SzallitolevelnyilvTeszt {
 protected:
  void SetUp() override {
    SzallitolevelnyilvTeszt::SetUp();
    nyomtatoVolt = NyomtatoTelepitve();
    NyomtatoTelepitve() = [] { return true; };
    felhasznaloVolt = Foablak().FelhasznaloID;
  }
  void TearDown() override {
    NyomtatoTelepitve() = nyomtatoVolt;
    TSzallitolevelNyomtForm::NyomtatoElott() = {};
    FoablakAblakok().EmailKuldesForm = nullptr;
    Foablak().FelhasznaloID = felhasznaloVolt;
    SzallitolevelnyilvTeszt::TearDown();
  }
  // A user (id 2) refused the codes.
  void tiltas(const QStringList& kodok) {
    Foablak().FelhasznaloID = 2;
    for (const QString& kod : kodok)
      Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) values (") +
                                  QString::number(Foablak().CegID) + QStringLiteral(", 2, '") + kod + QStringLiteral("')"));
  }
  // A line of the note with its stock change.
  void sor(int fejid, double mennyiseg, double valtozas) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "Z"}, {"fejid", fejid}, {"raktarid", fo}, {"termekid", alma},
                                     {"termeknev", "Alma"}, {"mee", "db"}, {"mennyiseg", mennyiseg},
                                     {"keszletvaltozas", valtozas}, {"afakod", 1}});
  }
  std::function<bool()> nyomtatoVolt;
  int felhasznaloVolt = 0;
};

// Delete: refused under strict numbering; an invoiced note asks first; a
// note changed or deleted since it was listed is left alone; a note made
// from an invoice goes with its lines and address row, and that invoice
// forgets it.
TEST_F(SzallitolevelMuveletTeszt, DeleteGuardsAndTheInvoiceItWasMadeFrom) {
  const int id = szallito(QStringLiteral("SZ-1"), {{"szamlakeszult", "E-1"}});
  sor(id, 2, -2);
  Sor(QStringLiteral("cimbontas"), {{"fejtipus", "Z"}, {"fejid", id}});
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "E-0"}, {"szallitokeszult", "SZ-1"}, {"buildno", 3}});
  const QString kerdes = QStringLiteral("Biztos benne, hogy törölni szeretné ezt a szállítólevelet?");
  const QString szamlazott = QStringLiteral(
      "Ebből a szállítólevélből már készült számla!\rBiztos benne, hogy mégis törölni szeretné a szállítólevelet?");
  const auto sorok = [this, id] {
    return QList<int>{Darab(QStringLiteral("select count(*) from szallitolevel where id=%1").arg(id)),
                      Darab(QStringLiteral("select count(*) from biztetel where fejtipus='Z' and fejid=%1").arg(id)),
                      Darab(QStringLiteral("select count(*) from cimbontas where fejtipus='Z' and fejid=%1").arg(id))};
  };
  struct Eset {
    const char* nev;
    const char* szigoru;
    const char* valtozas;  // run after the list was built
    std::deque<QMessageBox::StandardButton> valaszok;
    QStringList kerdesek;
    QStringList uzenetek;
    bool torolve;
  };
  const Eset esetek[] = {
      {"strict", "1", "", {}, {}, {QStringLiteral("Szigorú számadású bizonylat törlése nem lehetséges!")}, false},
      {"No to the invoiced note", "0", "", {QMessageBox::Yes, QMessageBox::No}, {kerdes, szamlazott}, {}, false},
      {"changed since listed", "0", "update szallitolevel set buildno=buildno+1", {QMessageBox::Yes}, {kerdes},
       {kValtozott}, false},
      {"deleted since listed", "0", "update szallitolevel set id=id+100", {QMessageBox::Yes}, {kerdes},
       {QStringLiteral("Ezt a szállítólevelet egy másik felhasználó már kitörölte! Frissítse a listát!")}, false},
      {"deleted", "0", "", {QMessageBox::Yes, QMessageBox::Yes}, {kerdes, szamlazott}, {}, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Beallitas(QStringLiteral("Szállítólevél szigorú"), QString::fromLatin1(e.szigoru));
    auto n = nyitas();
    ASSERT_TRUE(n->SorraAllas(id));
    if (*e.valtozas)
      Sql(MainConnection, QString::fromLatin1(e.valtozas));
    Ui().torles();
    Ui().valaszok = e.valaszok;
    n->ToroltAct->trigger();
    EXPECT_EQ(QStringList(Ui().kerdesek.begin(), Ui().kerdesek.end()), e.kerdesek);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    if (QString::fromLatin1(e.valtozas).contains(QLatin1String("id=id")))
      Sql(MainConnection, QStringLiteral("update szallitolevel set id=id-100"));
    EXPECT_EQ(sorok(), e.torolve ? (QList<int>{0, 0, 0}) : (QList<int>{1, 1, 1}));
    EXPECT_EQ(Szoveg(QStringLiteral("select szallitokeszult from szamla where szamlaszam='E-0'")),
              e.torolve ? QString() : QStringLiteral("SZ-1"));
    EXPECT_EQ(Darab(QStringLiteral("select buildno from szamla where szamlaszam='E-0'")), e.torolve ? 4 : 3);
    EXPECT_EQ(n->SorDarab(), e.torolve ? 0 : 1);
  }
}

// Stock on: every line minus its quantity (a reversed line raises stock);
// on again does nothing and says nothing; a note changed since listed is
// left alone; the strict numbering does not block it.
TEST_F(SzallitolevelMuveletTeszt, StockSwitchMovesEveryLineOnce) {
  Beallitas(QStringLiteral("Szállítólevél szigorú"), QStringLiteral("1"));
  const int id = szallito(QStringLiteral("SZ-1"));
  sor(id, 3, 0);
  sor(id, -2, 0);
  const auto valtozasok = [this, id] {
    return Szoveg(QStringLiteral("select string_agg(keszletvaltozas::text, ',' order by id) from biztetel where "
                                 "fejtipus='Z' and fejid=%1").arg(id));
  };
  auto n = nyitas();
  Ui().valaszok = {QMessageBox::Yes};
  n->KeszletMozgasAct->trigger();
  EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Szeretné, hogy ez a szállítólevél mozgassa a raktárkészletet?"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A szállítólevél készletmozgása bekapcsolva!")});
  EXPECT_EQ(valtozasok(), QStringLiteral("-3,2"));
  EXPECT_EQ(Szoveg(QStringLiteral("select keszletkezeles from szallitolevel")), QStringLiteral("T"));
  EXPECT_EQ(n->AktualisErtek(QStringLiteral("keszletkezeles")).toString(), QStringLiteral("T"));

  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  n->KeszletMozgasAct->trigger();
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  EXPECT_EQ(Darab(QStringLiteral("select buildno from szallitolevel")), 1);

  Sql(MainConnection, QStringLiteral("update szallitolevel set buildno=buildno+1"));
  Ui().valaszok = {QMessageBox::No};
  n->KeszletMozgasAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{kValtozott});
  EXPECT_EQ(valtozasok(), QStringLiteral("-3,2"));

  n->Frissites();
  Ui().torles();
  Ui().valaszok = {QMessageBox::No};
  n->KeszletMozgasAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A szállítólevél készletmozgása kikapcsolva!")});
  EXPECT_EQ(valtozasok(), QStringLiteral("0,0"));
  EXPECT_TRUE(Ertek(QStringLiteral("select keszletkezeles from szallitolevel")).isNull());
}

// With "Készlet nem mehet mínuszba" the stock switch and the delete decide
// under the stock locks of the note's products: a save of another
// workstation that holds 5 of the 10 in stock is waited for and seen, and a
// note of 8 switched on (or a returned 8 deleted) is refused with nothing
// written and no message while the transaction is open.
TEST_F(SzallitolevelMuveletTeszt, StockSwitchAndDeleteWaitForASaveHoldingTheStock) {
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  struct Eset {
    const char* nev;
    double alap;  // in stock before the note
    double mennyiseg, valtozas;
    const char* keszletkezeles;
    QAction* TSzallitolevelnyilvForm::*parancs;
  };
  const Eset esetek[] = {
      {"switched on", 10, 8, 0, nullptr, &TSzallitolevelnyilvForm::KeszletMozgasAct},
      {"a return deleted", 2, -8, 8, "T", &TSzallitolevelnyilvForm::ToroltAct},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Urites({QStringLiteral("szallitolevel"), QStringLiteral("biztetel"), QStringLiteral("keszletegyenleg")});
    Keszlet(alma, e.alap, masik);
    const int id = szallito(QStringLiteral("SZ-1"), {{"keszletkezeles", e.keszletkezeles ? QVariant(e.keszletkezeles)
                                                                                         : QVariant()}});
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "Z"}, {"fejid", id}, {"raktarid", masik}, {"termekid", alma},
                                     {"termeknev", "Alma"}, {"mee", "db"}, {"mennyiseg", e.mennyiseg},
                                     {"keszletvaltozas", e.valtozas}, {"afakod", 1}});
    auto n = nyitas();
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    const bool vart = MasikTartjaAmigVar(
        [this](const QString& k) {
          Lekerdezes(k).ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, "
                                               "mee, mennyiseg, keszletvaltozas, afakod, datum) values ('S', 77, ?, ?, "
                                               "'Alma', 'db', 5, -5, 1, ?)"),
                                {masik, alma, QDate(ev, 3, 3).startOfDay()});
          KeszletElegendosegMenteskor(k, QStringLiteral("S"), 77, QString(), false, 0, QString());
        },
        [&] { ((*n).*e.parancs)->trigger(); });
    EXPECT_TRUE(vart);
    EXPECT_EQ(Ui().szovegek(), QStringList{MinuszKeszletTiltasUzenet()});
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from szallitolevel where buildno=0")), 1);
    EXPECT_EQ(Darab(QStringLiteral("select keszletvaltozas from biztetel where fejtipus='Z'")), int(e.valtozas));
    EXPECT_DOUBLE_EQ(KeszletLekerdezes(masik, alma), e.alap + e.valtozas - 5);
  }
}

// The units that move the marks of the invoices made from a note (its
// delete, its renumbering save) while another workstation cancels such an
// invoice, which locks the invoice and then the stock: they lock the
// invoices before the stock, wait for the storno and finish after it,
// never in a circle with it.
TEST_F(SzallitolevelMuveletTeszt, NoteDeleteAndRenumberingFinishBesideAStornoOfItsInvoice) {
  struct Eset {
    const char* nev;
    std::function<void(int id)> munka;
    QString jel;  // the invoice's mark after it; empty: cleared
  };
  QString ujSzam;
  const Eset esetek[] = {
      {"delete",
       [this](int id) {
         auto n = nyitas();
         ASSERT_TRUE(n->SorraAllas(id));
         Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes};
         n->ToroltAct->trigger();
       },
       QString()},
      {"renumbered",
       [&](int id) {
         TSzallitolevel b;
         b.BizonylatID = b.ForrasID = id;
         Ui().valaszok = {QMessageBox::Yes};
         ASSERT_TRUE(SzallitolevelBetoltese(b));
         SzallitolevelFejIras(QStringLiteral("KELT"), QDate(ev - 1, 3, 2).startOfDay());
         TSzallitolevelFokusz fokusz;
         const TMentesProba proba = KiallitasMentesProba(*SzallitolevelMentesFajta(b, fokusz));
         EXPECT_EQ(proba.ID, id) << proba.Uzenet.toStdString();
         ujSzam = Szoveg(QStringLiteral("select bizonylatszam from szallitolevel where id = ?"), {id});
       },
       QStringLiteral("new")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Urites({QStringLiteral("szallitolevel"), QStringLiteral("biztetel"), QStringLiteral("keszletegyenleg"),
            QStringLiteral("szamla")});
    const int id = szallito(QStringLiteral("SZ-1"), {{"szamlakeszult", "E-0"}, {"keszletkezeles", "T"}});
    sor(id, 2, -2);
    Sor(QStringLiteral("szamla"), {{"szamlaszam", "E-0"}, {"szallitokeszult", "SZ-1"}});
    Ui().torles();
    bool stornoKesz = false;
    const bool vart = MasikTartjaAmigVar(
        [](const QString& k) {
          Lekerdezes(k).ExecSQL(QStringLiteral("select id from szamla where szamlaszam = 'E-0' for update"));
        },
        [&] { e.munka(id); },
        [&](Lekerdezes& q, int) {
          try {
            q.ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                                     "mennyiseg, keszletvaltozas, afakod, datum) values ('S', 77, ?, ?, 'Alma', "
                                     "'db', -2, 2, 1, ?)"),
                      {fo, alma, QDate(ev, 3, 3).startOfDay()});
            stornoKesz = true;
          } catch (const AdatbazisHiba& h) {
            ADD_FAILURE() << "the storno failed: " << h.what();
          }
        });
    EXPECT_TRUE(vart);
    EXPECT_TRUE(stornoKesz);
    EXPECT_EQ(Ui().szovegek(), QStringList());
    EXPECT_EQ(Szoveg(QStringLiteral("select szallitokeszult from szamla where szamlaszam = 'E-0'")),
              e.jel.isEmpty() ? QString() : ujSzam);
    EXPECT_NE(Szoveg(QStringLiteral("select szallitokeszult from szamla where szamlaszam = 'E-0'")),
              QStringLiteral("SZ-1"));
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'S'")), 1);
  }
}

// A user who may not view others' notes prints only the own ones and is
// told so; the others print every listed note.
TEST_F(SzallitolevelMuveletTeszt, BatchPrintByTheViewingRight) {
  QTemporaryDir mappa;
  QStringList nyomtatva;
  TSzallitolevelNyomtForm::NyomtatoElott() = [&](Riport& r) {
    r.Nyomtato.fajlba = mappa.filePath(QStringLiteral("nyomtato.pdf"));
    nyomtatva << r.DokumentumNev;
  };
  szallito(QStringLiteral("SZ-1"), {{"felhasznalonev", "RAKTAROS"}});
  szallito(QStringLiteral("SZ-2"), {{"felhasznalonev", "mas"}, {"kelt", QDate(ev, 3, 3)}});
  const QString kerdes = QStringLiteral("Biztosan szeretné kinyomtatni a táblázatban látható szállítóleveleket?\r(Az "
                                        "Igen gombra kattintva azonnal indul a nyomtatás!)");
  for (bool sajatCsak : {false, true}) {
    SCOPED_TRACE(sajatCsak);
    if (sajatCsak)
      tiltas({QStringLiteral("USER_OWNVIEW")});
    auto n = nyitas();
    nyomtatva.clear();
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    n->KotegeltNyomtatasAct->trigger();
    EXPECT_EQ(QStringList(Ui().kerdesek.begin(), Ui().kerdesek.end()), QStringList{kerdes});
    EXPECT_EQ(nyomtatva.size(), sajatCsak ? 1 : 2);
    EXPECT_TRUE(nyomtatva.value(0).contains(QLatin1String("SZ-1"))) << nyomtatva.value(0).toStdString();
    EXPECT_EQ(Ui().szovegek(), QStringList{sajatCsak ? QStringLiteral("A kötegelt nyomtatás befejeződött (jogosultsági "
                                                                      "okok miatt csak a saját bizonylatai lettek "
                                                                      "nyomtatva)!")
                                                     : QStringLiteral("A kötegelt nyomtatás befejeződött!")});
    EXPECT_TRUE(n->isEnabled());
  }
}

// The note as a PDF attached to the partner's message, with its number and
// gross amount.
TEST_F(SzallitolevelMuveletTeszt, EmailAttachesThePdf) {
  const int id = UjSzallitolevel({{alma, 2, 100}}, vevo);
  TEmailKuldesAdatok email;
  bool volt = false;
  FoablakAblakok().EmailKuldesForm = [&](const TEmailKuldesAdatok& adatok) {
    email = adatok;
    volt = !adatok.Csatolmanyok.isEmpty() && QFile::exists(adatok.Csatolmanyok.first());
    return std::make_unique<QDialog>();
  };
  Ui().ablakok[QStringLiteral("QDialog")] = [](QDialog*) { return int(QDialog::Rejected); };
  auto n = nyitas();
  ASSERT_TRUE(n->SorraAllas(id));
  n->EmailKuldSzallitoAct->trigger();
  EXPECT_TRUE(volt);
  EXPECT_EQ(email.PartnerID, vevo);
  EXPECT_EQ(email.Cel, QStringLiteral("Szállítólevél küldése"));
  EXPECT_EQ(email.Targy, QStringLiteral("Szállítólevél"));
  EXPECT_EQ(email.Bizonylatszam, n->AktualisErtek(QStringLiteral("bizonylatszam")).toString());
  EXPECT_TRUE(email.Fizetendo.startsWith(QStringLiteral("254"))) << email.Fizetendo.toStdString();
  EXPECT_TRUE(n->wwDBGrid1->isEnabled());
}

// An invoiced note opens the invoice register on its invoice, a note made
// from an invoice on that invoice.
TEST_F(SzallitolevelMuveletTeszt, RelatedInvoicesPresetTheInvoiceFilter) {
  const int szamlazott = szallito(QStringLiteral("SZ-1"), {{"szamlakeszult", "E-1"}});
  const int szamlabol = szallito(QStringLiteral("SZ-2"));
  TSzamlaSzuroAdatok kapott;
  Ui().ablakok[QStringLiteral("TSzamlanyilvForm")] = [&kapott](QDialog* d) {
    kapott = static_cast<TSzamlanyilvForm*>(d)->SzuroAdatok;
    return int(QDialog::Rejected);
  };
  auto n = nyitas();
  n->SorraAllas(szamlazott);
  n->KapcsolodoSzamlakAct->trigger();
  EXPECT_EQ(kapott.Szamlaszam, QStringLiteral("E-1"));
  EXPECT_EQ(kapott.SzamlaszamSzurMod, 1);
  EXPECT_EQ(kapott.SzallitolevelKeszult, 2);
  n->SorraAllas(szamlabol);
  n->KapcsolodoSzamlakAct->trigger();
  EXPECT_TRUE(kapott.Szamlaszam.isEmpty());
  EXPECT_EQ(kapott.SzallitolevelKeszult, 0);
  EXPECT_EQ(kapott.KeszultSzallitolevelSzam, QStringLiteral("SZ-2"));
}

// One invoice from the list or the picked notes: the sources in list order;
// mixed stock handling or currencies refuse, two partners ask; a one-row
// list is the single note's action with its already-invoiced question.
TEST_F(SzallitolevelMuveletTeszt, InvoiceFromSeveralNotes) {
  const int a = szallito(QStringLiteral("SZ-1"), {{"kelt", QDate(ev, 3, 1)}});
  const int b = szallito(QStringLiteral("SZ-2"), {{"kelt", QDate(ev, 3, 2)}});
  TSzamlaKiallitAllapot kapott;
  int megnyitva = 0;
  // The scripted answers, the invoice window's handler among them, anew.
  const auto torles = [&](const std::deque<QMessageBox::StandardButton>& valaszok) {
    Ui().torles();
    Ui().valaszok = valaszok;
    Ui().ablakok[QStringLiteral("TSzamlaKiallitForm")] = [&](QDialog* d) {
      kapott = static_cast<TSzamlaKiallitForm*>(d)->Allapot;
      ++megnyitva;
      return int(QDialog::Rejected);
    };
  };
  const QString figyelem = QStringLiteral("Ez a funkció jelenleg nem használható, mert a ");
  struct Eset {
    const char* nev;
    const char* modositas;  // on the second note
    bool kijeloles;
    std::deque<QMessageBox::StandardButton> valaszok;
    QStringList uzenetek;
    QStringList kerdesek;
    bool megnyitas;
  };
  const Eset esetek[] = {
      {"alike", "", false, {}, {}, {}, true},
      {"stock handling", "keszletkezeles='T'", false, {},
       {figyelem + QStringLiteral("táblázatban látható szállítólevelek készletkezelése eltérő (lásd készletkezelés "
                                  "oszlop)!")},
       {}, false},
      {"stock handling, picked", "keszletkezeles='T'", true, {},
       {figyelem + QStringLiteral("kijelölt szállítólevelek készletkezelése eltérő (lásd készletkezelés oszlop)!")}, {},
       false},
      {"currency", "devizanem='EUR'", false, {},
       {figyelem + QStringLiteral("táblázatban látható szállítólevelek pénzneme eltérő!")}, {}, false},
      {"two partners, No", "ugyfelid=ugyfelid+1", false, {QMessageBox::No}, {},
       {QStringLiteral("A lista több különböző partnernek kiállított szállítólevelet tartalmaz!\r\rBiztos benne, hogy a "
                       "lista alapján szeretné a számlát kiállítani?\r(A számla kiállítása képernyőn a vevő kézi "
                       "kiválasztása szükséges!)")},
       false},
      {"invoiced, picked, Yes", "szamlakeszult='E-5'", true, {QMessageBox::Yes}, {},
       {QStringLiteral("A kijelölés jelenleg 1 db olyan szállítólevelet tartalmaz, melyből már készült számla!\rBiztos "
                       "benne, hogy a kijelölés alapján szeretné a számlát kiállítani?")},
       true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Sql(MainConnection, QStringLiteral("update szallitolevel set keszletkezeles=null,devizanem='HUF',ugyfelid=%1,"
                                       "szamlakeszult=null").arg(vevo));
    if (*e.modositas)
      Sql(MainConnection, QStringLiteral("update szallitolevel set %1 where id=%2").arg(QString::fromLatin1(e.modositas)).arg(b));
    auto n = nyitas();
    torles(e.valaszok);
    kapott = {};
    megnyitva = 0;
    if (e.kijeloles) {
      n->ValasszonTetelt(QStringLiteral("SZAMLA"));
      for (int id : {b, a}) {
        n->SorraAllas(id);
        QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
      }
      torles(e.valaszok);
      n->findChild<QPushButton*>(QStringLiteral("FrissitBtn"))->click();
    } else {
      n->TobbSzallitobolSzamlaAct->trigger();
    }
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(QStringList(Ui().kerdesek.begin(), Ui().kerdesek.end()), e.kerdesek);
    EXPECT_EQ(megnyitva, e.megnyitas ? 1 : 0);
    if (e.megnyitas) {
      EXPECT_EQ(kapott.ForrasID, a);
      EXPECT_EQ(kapott.ForrasTipus, QStringLiteral("SZALLITOLEVEL"));
      EXPECT_EQ(kapott.ForrasIDLista, QStringLiteral("(%1,%2)").arg(a).arg(b));
    }
    EXPECT_EQ(n->KijeloloMod(), e.kijeloles);
  }

  // The window gets the marks the user was shown and answered Yes to, as
  // listed: a note invoiced on another workstation after the list was made
  // is not asked about and not passed (the invoice's save refuses it).
  Sql(MainConnection, QStringLiteral("update szallitolevel set szamlakeszult='E-5' where id=%1").arg(b));
  {
    auto n = nyitas();
    Sql(MainConnection, QStringLiteral("update szallitolevel set szamlakeszult='E-6', buildno=buildno+1 where id=%1")
                            .arg(a));
    Sql(MainConnection, QStringLiteral("update szallitolevel set szamlakeszult='E-7' where id=%1").arg(b));
    torles({QMessageBox::Yes});
    kapott = {};
    megnyitva = 0;
    n->TobbSzallitobolSzamlaAct->trigger();
    EXPECT_EQ(Ui().kerdesek.size(), 1u);
    EXPECT_EQ(megnyitva, 1);
    EXPECT_EQ(kapott.ForrasJelolve, (QHash<int, QString>{{b, QStringLiteral("E-5")}}));
  }

  Sql(MainConnection, QStringLiteral("delete from szallitolevel where id=%1").arg(b));
  Sql(MainConnection, QStringLiteral("update szallitolevel set szamlakeszult='E-5'"));
  auto n = nyitas();
  torles({QMessageBox::Yes});
  n->TobbSzallitobolSzamlaAct->trigger();
  EXPECT_EQ(QStringList(Ui().kerdesek.begin(), Ui().kerdesek.end()),
            QStringList{QStringLiteral("Ebből a szállítólevélből már készült számla!\rBiztos benne, hogy egy másik "
                                       "számlát szeretne ez alapján kiállítani?")});
  EXPECT_EQ(kapott.ForrasID, a);
  EXPECT_TRUE(kapott.ForrasIDLista.isEmpty());
  EXPECT_EQ(kapott.ForrasJelolve, (QHash<int, QString>{{a, QStringLiteral("E-5")}}));
}

// The certificate window on the note; after a saved certificate of a note
// that moved stock, the warning about invoicing it a second time.
TEST_F(SzallitolevelMuveletTeszt, CertificateFromTheNote) {
  const int id = szallito(QStringLiteral("SZ-1"), {{"keszletkezeles", "T"}});
  QString kapott;
  Ui().ablakok[QStringLiteral("TTigkiallitForm")] = [&kapott](QDialog* d) {
    auto* ablak = static_cast<TTigkiallitForm*>(d);
    const TSzolgBizonylat& b = ablak->Bizonylat;
    kapott = QStringLiteral("%1 %2 %3 %4").arg(b.BizonylatID).arg(b.ForrasID).arg(b.ForrasTipus, b.ForrasIDLista);
    ablak->Bizonylat.MentettID = 9;
    return int(QDialog::Accepted);
  };
  auto n = nyitas();
  n->SzallitobolTeljIgazolasAct->trigger();
  EXPECT_EQ(kapott, QStringLiteral("0 %1 SZALLITOLEVEL ").arg(id));
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().first().startsWith(QStringLiteral("FIGYELEM! Javasoljuk")));
}
