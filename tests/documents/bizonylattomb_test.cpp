// The number pad list and editor on a seeded company (invoice pad 1 without
// prefix and delivery-note pad 2 "SL", both default; currency 1 "Ft").
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

#include <QHeaderView>

#include "documents/bizonylattomb.h"
#include "documents/bizonylattombszerk.h"
#include "documents/dokumentumablakok.h"
#include "documents/szamlaszamozas.h"
#include "platform/registry/registry.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"

namespace {

struct Tomb {
  QString tipus, elotag;
  int nyito = 0;
  QString felajanlas, idk, alap;
  bool operator==(const Tomb&) const = default;
};

void PrintTo(const Tomb& t, std::ostream* os) {
  *os << t.tipus.toStdString() << "|" << t.elotag.toStdString() << "|" << t.nyito << "|" << t.felajanlas.toStdString()
      << "|" << t.idk.toStdString() << "|" << t.alap.toStdString();
}

}  // namespace

class BizonylattombTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Ui().torles();
    Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes) values ('EUR'), ('USD')"));
  }
  Tomb tomb(int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from bizonylattomb where id=?"), {id});
    if (q.Eof())
      return {};
    return {q.AsString(QStringLiteral("TIPUS")),           q.AsString(QStringLiteral("ELOTAG")),
            q.AsInteger(QStringLiteral("NYITOSORSZAM")),   q.AsString(QStringLiteral("FELAJANLASTIPUS")),
            q.AsString(QStringLiteral("FELAJANLASIDK")),   q.AsString(QStringLiteral("ALAPERTELMEZETT"))};
  }
  std::unique_ptr<TBizonylattombSzerkForm> szerkeszto(const QString& tipus, int id) {
    auto a = std::make_unique<TBizonylattombSzerkForm>();
    a->TombTipus = tipus;
    a->TombID = id;
    a->show();
    return a;
  }
  static void felajanlas(TBizonylattombSzerkForm& a, const QString& kod, const QStringList& nevek) {
    a.FelajanlCombo->setCurrentIndex(a.FelajanlCombo->findData(kod));
    for (int i = 0; i < a.FelajanlCLB->count(); ++i)
      a.FelajanlCLB->item(i)->setCheckState(nevek.contains(a.FelajanlCLB->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
  }
  int db() { return SqlSzam(MainConnection, QStringLiteral("select count(*) from bizonylattomb")); }
};

// The editor's refusals: duplicate prefixes whatever their case (and a
// second pad without prefix), no item ticked for an offer, an item that
// another pad of the kind holds; nothing is written.
TEST_F(BizonylattombTeszt, EditorRefusals) {
  Sql(MainConnection, QStringLiteral("insert into bizonylattomb (tipus, elotag, felajanlastipus, felajanlasidk) "
                                     "values ('S', 'A1', 'D', ',2,')"));
  struct Eset {
    QString tipus, elotag, felajanlas;
    QStringList tetelek;
    QString uzenet;
  };
  const Eset esetek[] = {
      {QStringLiteral("S"), QStringLiteral("a1"), {}, {}, QStringLiteral("Ilyen előtagú számlatömb már szerepel a nyilvántartásban!")},
      {QStringLiteral("S"), QStringLiteral(""), {}, {}, QStringLiteral("Ilyen előtagú számlatömb már szerepel a nyilvántartásban!")},
      {QStringLiteral("Z"), QStringLiteral("sl"), {}, {},
       QStringLiteral("Ilyen előtagú szállítólevéltömb már szerepel a nyilvántartásban!")},
      {QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("D"), {},
       QStringLiteral("Kérem, válasszon ki egy pénznemet vagy kapcsolja ki a pénznemhez rendelést!")},
      {QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("F"), {},
       QStringLiteral("Kérem, válasszon ki egy fizetési módot vagy kapcsolja ki a fizetési módhoz rendelést!")},
      {QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("D"), {QStringLiteral("EUR"), QStringLiteral("USD")},
       QStringLiteral("A(z) EUR pénznemet már egy másik számlatömbhöz hozzárendelte!")},
  };
  const int elotte = db();
  for (const Eset& e : esetek) {
    SCOPED_TRACE((e.tipus + e.elotag + e.felajanlas).toStdString());
    Ui().torles();
    auto a = szerkeszto(e.tipus, 0);
    a->DBElotag->setText(e.elotag);
    if (!e.felajanlas.isEmpty())
      felajanlas(*a, e.felajanlas, e.tetelek);
    EXPECT_FALSE(a->MentesActExecute());
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_TRUE(a->isVisible());
  }
  EXPECT_EQ(db(), elotte);
  // The same currency on a delivery-note pad is allowed.
  auto z = szerkeszto(QStringLiteral("Z"), 0);
  z->DBElotag->setText(QStringLiteral("ZE"));
  felajanlas(*z, QStringLiteral("D"), {QStringLiteral("EUR")});
  EXPECT_TRUE(z->MentesActExecute());
  EXPECT_EQ(tomb(z->MentettID), (Tomb{QStringLiteral("Z"), QStringLiteral("ZE"), 1, QStringLiteral("D"), QStringLiteral(",2,"), {}}));
}

// What the editor stores: an empty prefix as NULL, an opening serial of
// empty or 0 as 1, an offer with its ids and never as the default; a
// default pad takes the flag from the one that had it.
TEST_F(BizonylattombTeszt, EditorSaves) {
  auto a = szerkeszto(QStringLiteral("S"), 0);
  EXPECT_EQ(a->windowTitle(), QStringLiteral("Új számlatömb rögzítése"));
  a->DBElotag->setText(QStringLiteral(" B "));
  a->DBNyitosorszam->setText(QString());
  felajanlas(*a, QStringLiteral("D"), {QStringLiteral("USD"), QStringLiteral("EUR")});
  a->CBAlapertelmezett->setChecked(true);
  EXPECT_FALSE(a->CBAlapertelmezett->isVisible());
  EXPECT_TRUE(a->FelajanlGroup->isVisible());
  EXPECT_EQ(a->FelajanlGroup->title(), QStringLiteral("Pénznem"));
  EXPECT_TRUE(a->MentesActExecute());
  const int b = a->MentettID;
  EXPECT_EQ(tomb(b), (Tomb{QStringLiteral("S"), QStringLiteral("B"), 1, QStringLiteral("D"), QStringLiteral(",2,3,"), {}}));
  EXPECT_EQ(tomb(1).alap, QStringLiteral("T"));

  // The stored offer shows its ticks; the prefix's case alone asks nothing.
  auto m = szerkeszto(QStringLiteral("S"), b);
  EXPECT_EQ(m->windowTitle(), QStringLiteral("Számlatömb módosítása"));
  EXPECT_EQ(m->FelajanlCombo->currentData().toString(), QStringLiteral("D"));
  EXPECT_EQ(m->FelajanlCLB->item(0)->checkState(), Qt::Checked);
  m->DBElotag->setText(QStringLiteral("b"));
  m->DBNyitosorszam->setText(QStringLiteral("0"));
  m->FelajanlCombo->setCurrentIndex(0);
  m->CBAlapertelmezett->setChecked(true);
  EXPECT_TRUE(m->MentesActExecute());
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(tomb(b), (Tomb{QStringLiteral("S"), QStringLiteral("b"), 1, {}, {}, QStringLiteral("T")}));
  EXPECT_EQ(tomb(1).alap, QString());

  // A new prefix is confirmed first; No keeps the pad.
  auto c = szerkeszto(QStringLiteral("S"), b);
  c->DBElotag->setText(QStringLiteral("C"));
  c->DBNyitosorszam->setText(QStringLiteral("9999"));
  Ui().valaszok = {QMessageBox::No, QMessageBox::Yes};
  EXPECT_FALSE(c->MentesActExecute());
  EXPECT_EQ(tomb(b).elotag, QStringLiteral("b"));
  EXPECT_TRUE(c->MentesActExecute());
  EXPECT_EQ(tomb(b).elotag, QStringLiteral("C"));
  EXPECT_EQ(tomb(b).nyito, 9999);
  EXPECT_EQ(Ui().kerdesek.size(), 2u);
}

// The offers by kind: a delivery-note pad is never assigned to a payment
// method; without supplier profiles there is no profile assignment and a
// stored one opens switched off and is lost on save.
TEST_F(BizonylattombTeszt, OfferChoicesByKindAndProfiles) {
  const auto ajanlatok = [&](const QString& tipus, int id) {
    QStringList l;
    auto a = szerkeszto(tipus, id);
    for (int i = 0; i < a->FelajanlCombo->count(); ++i)
      l << a->FelajanlCombo->itemText(i);
    return l;
  };
  EXPECT_EQ(ajanlatok(QStringLiteral("S"), 0),
            (QStringList{QStringLiteral("Kikapcsolva"), QStringLiteral("Fizetési módhoz rendelve"), QStringLiteral("Pénznemhez rendelve")}));
  Sql(MainConnection, QStringLiteral("update bizonylattomb set felajanlastipus='P', felajanlasidk=',1,', alapertelmezett=null "
                                     "where id=2"));
  auto z = szerkeszto(QStringLiteral("Z"), 2);
  EXPECT_EQ(z->FelajanlCombo->currentText(), QStringLiteral("Kikapcsolva"));
  EXPECT_TRUE(z->MentesActExecute());
  EXPECT_EQ(tomb(2), (Tomb{QStringLiteral("Z"), QStringLiteral("SL"), 1, {}, {}, {}}));
  Sql(MainConnection, QStringLiteral("insert into szallitoiprofil (megnevezes, memoadatok) values ('Telephely', 'x')"));
  EXPECT_EQ(ajanlatok(QStringLiteral("Z"), 0),
            (QStringList{QStringLiteral("Kikapcsolva"), QStringLiteral("Pénznemhez rendelve"),
                         QStringLiteral("Szállítói profilhoz rendelve")}));
}

// Two workstations edit one pad: the later save is refused, after a delete
// with its own message.
TEST_F(BizonylattombTeszt, LaterSaveOfAPadChangedOrDeletedElsewhereIsRefused) {
  Sql(MainConnection, QStringLiteral("insert into bizonylattomb (tipus, elotag) values ('S', 'X')"));
  const std::pair<QString, QString> esetek[] = {
      {QStringLiteral("update bizonylattomb set megjegyzes='másik', buildno=buildno+1 where id=3"),
       QStringLiteral("A bizonylattömb adatait egy másik felhasználó módosította, így a mentés nem lehetséges!")},
      {QStringLiteral("delete from bizonylattomb where id=3"),
       QStringLiteral("Ezt a bizonylattömböt egy másik felhasználó kitörölte, így a mentés nem lehetséges!")},
  };
  for (const auto& [masik, uzenet] : esetek) {
    Ui().torles();
    auto a = szerkeszto(QStringLiteral("S"), 3);
    a->DBMegjegyzes->setText(QStringLiteral("enyém"));
    Sql(MainConnection, masik);
    EXPECT_FALSE(a->MentesActExecute());
    EXPECT_EQ(Ui().szovegek(), QStringList{uzenet});
  }
  Ui().torles();
  auto torolt = szerkeszto(QStringLiteral("S"), 3);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a bizonylattömböt egy másik felhasználó törölte a rendszerből!")});
}

// The list: its caption and count, the bold default, and the delete rules:
// the default pad and the only pad of a kind stay; another pad goes after
// a Yes.
TEST_F(BizonylattombTeszt, ListAndDeleteRules) {
  DokumentumAblakokTelepitese();
  Sql(MainConnection, QStringLiteral("insert into bizonylattomb (tipus, elotag, megjegyzes) values ('S', 'K', 'kézi')"));
  Ui().ablakok[QStringLiteral("TBizonylattombForm")] = [&](QDialog* d) {
    auto* l = static_cast<TBizonylattombForm*>(d);
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Szállítólevéltömbök kezelése"));
    EXPECT_EQ(l->FejFelirat->text(), QStringLiteral("Szállítólevéltömbök kezelése (1 db)"));
    l->ToroltActExecute();
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("Ez a tétel nem törölhető, mert legalább 1 bizonylattömbnek lennie kell a rendszerben!")});
    return int(QDialog::Rejected);
  };
  Sql(MainConnection, QStringLiteral("update bizonylattomb set alapertelmezett=null where id=2"));
  FoablakAblakok().BizonylattombKezeles(QStringLiteral("Z"));
  FoablakAblakok().BizonylattombKezeles = nullptr;
  EXPECT_EQ(tomb(2).elotag, QStringLiteral("SL"));

  TBizonylattombForm l;
  l.show();
  EXPECT_EQ(l.FejFelirat->text(), QStringLiteral("Számlatömbök kezelése (2 db)"));
  QTest::keyClick(l.BizonylattombGrid, Qt::Key_End);
  EXPECT_EQ(l.AktualisID(), 3);
  QTest::keyClick(l.BizonylattombGrid, Qt::Key_Home);
  EXPECT_EQ(l.AktualisID(), 1);
  EXPECT_EQ(l.BizonylattombQ->index(0, 0).data(Qt::FontRole).value<QFont>().bold(), true);
  EXPECT_EQ(l.BizonylattombQ->index(1, 0).data(Qt::FontRole).value<QFont>().bold(), false);
  Ui().torles();
  l.SorKivalasztas(1);
  l.ToroltActExecute();
  EXPECT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().value(0).startsWith(QStringLiteral("Alapértelmezettnek kijelölt tétel biztonsági okokból nem törölhető!")));
  Ui().torles();
  l.SorKivalasztas(3);
  Ui().valaszok = {QMessageBox::Yes};
  l.ToroltActExecute();
  EXPECT_EQ(Ui().kerdesek, (std::vector<QString>{QStringLiteral(
                               "Biztos benne, hogy törölni szeretné a kijelölt bizonylattömbre vonatkozó beállítást?")}));
  EXPECT_EQ(Ui().uzenetek.size(), 0u);
  EXPECT_EQ(tomb(3), Tomb{});
  EXPECT_EQ(l.FejFelirat->text(), QStringLiteral("Számlatömbök kezelése (1 db)"));
}

// The prefix column holds at most two letters or digits, whoever writes it.
TEST_F(BizonylattombTeszt, PrefixConstraint) {
  for (const char* elotag : {"A-", "ABC", "'", "%"}) {
    SCOPED_TRACE(elotag);
    EXPECT_FALSE(HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
      q.ExecSQL(QStringLiteral("insert into bizonylattomb (tipus, elotag) values ('S', ?)"), {QString::fromUtf8(elotag)});
    }));
  }
  Sql(MainConnection, QStringLiteral("insert into bizonylattomb (tipus, elotag) values ('S', 'x9')"));
}

// A column moved by the user is stored under "Bizonylattömbök" and comes
// back on every load; loading itself stores nothing.
TEST_F(BizonylattombTeszt, ColumnLayoutIsKept) {
  const auto tarolt = [] { return RegistryOlvas(true, QStringLiteral("GridParameter"), QStringLiteral("Bizonylattömbök"), QString()); };
  {
    TBizonylattombForm l;
    l.show();
    EXPECT_TRUE(tarolt().isEmpty());
    QHeaderView* fejlec = l.BizonylattombGrid->horizontalHeader();
    const int megjegyzes = l.BizonylattombQ->record().indexOf(QStringLiteral("megjegyzes"));
    fejlec->moveSection(fejlec->visualIndex(megjegyzes), 0);
    EXPECT_TRUE(tarolt().startsWith(QStringLiteral("MEGJEGYZES&")));
    l.FrissitActExecute();
    EXPECT_EQ(fejlec->visualIndex(megjegyzes), 0);
  }
  TBizonylattombForm masik;
  masik.show();
  const int megjegyzes = masik.BizonylattombQ->record().indexOf(QStringLiteral("megjegyzes"));
  EXPECT_EQ(masik.BizonylattombGrid->horizontalHeader()->visualIndex(megjegyzes), 0);
  EXPECT_TRUE(tarolt().startsWith(QStringLiteral("MEGJEGYZES&")));
}

// An invoice without a chosen pad is numbered from the default pad, never
// from an unmarked one that sorts before it.
TEST_F(BizonylattombTeszt, InvoiceWithoutPadTakesTheDefault) {
  Sql(MainConnection, QStringLiteral("update bizonylattomb set alapertelmezett = null where tipus = 'S'"));
  Sql(MainConnection, QStringLiteral("insert into bizonylattomb (tipus, elotag, nyitosorszam, alapertelmezett) "
                                     "values ('S', 'A', 5, null), ('S', 'Z', 7, 'T')"));
  const TSzamlaTomb t = HasznaltSzamlaTomb(TSzamlaKiallitAllapot());
  EXPECT_EQ(t.Elotag, QStringLiteral("Z"));
  EXPECT_EQ(t.NyitoSorszam, 7);
}
