// The payment methods on a seeded company (1 "készpénz", 2 "átutalás"
// default, 3 "utánvét", 4 "bankkártya"): the panel's checks, the columns it
// writes, the translations and the delete rule.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/szotar.h"
#include "app/mnbarfolyam.h"
#include "masterdata/torzsfizmod.h"
#include "masterdata/torzsfo.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "tests/common/cegteszt.h"
#include "tests/masterdata/torzsszerkeszto.h"

namespace {

// Three QVik rows of the check table expect this text: QVik with immediate settlement, with the
// paid stamp and with the cash flag. It is compared as a whole, so the inner quotes and the
// closing exclamation mark count.
const QString kQvikOsszeferhetetlen = QStringLiteral(
    "QVik fizetési mód alkalmazása esetén ne kapcsolja be az ezzel összeférhetlen funkciókat (pl. \"Automatikus "
    "azonnali kiegyenlítés\", \"Fizetve felirat a számlán\", \"Készpénz jellegű fizetési mód\")!");
// Unlike the text above, this one comes with a successful save, so its row in the table expects
// both the message and a stored method.
const QString kQvikAzonosito = QStringLiteral(
    "Figyelem! Állítsa be a Beállítások \\ Céges címadatok menüpontban a cégéhez tartozó QVik azonosítót, mert ennek "
    "hiányában nem fog megjelenni a QR kód a bizonylatokon!");

}  // namespace

// Fixture that reads the stored rows straight from the database, so the tests compare what a save
// or delete left behind and not what the editor shows.
class FizmodTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    // The services go into a shared object after the company is set up, and TearDown empties it
    // before the company is taken down.
    TorzsSzolgaltatasokTelepitese(MNBArfolyamokLetoltese, SzotarSzerkesztes);
  }
  void TearDown() override {
    // Assigning an empty value drops all installed functions at once, so none carries over into
    // the next test of the same process.
    TorzsSzolgaltatasok() = {};
    CegTeszt::TearDown();
  }
  // "name|due|copies|kp autokiegy fizetve qr|torolt|buildno"
  QString fizmod(int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from fizmod where id=?"), {id});
    // A missing row gives an empty string. The check table uses this for id 0, the new item, and
    // the delete test uses it as proof that a row is gone.
    if (q.Eof())
      return QString();
    QStringList jelek;
    // The flags come in this fixed order and an unset one becomes a dash: a method with just the
    // cash flag reads "T - - -".
    for (const char* o : {"KP", "AUTOKIEGY", "FIZETVEPECSET", "QRCODE"})
      jelek << (q.AsString(QString::fromLatin1(o)).isEmpty() ? QStringLiteral("-") : q.AsString(QString::fromLatin1(o)));
    // A null copies value is written out as "null" to tell it from a stored 0, while a null TOROLT
    // leaves nothing between its bars. A visible method saved once with nine copies gives
    // "Utánvétel|0|9|T - - -||1".
    return QStringList{q.AsString(QStringLiteral("MEGNEVEZES")), q.AsString(QStringLiteral("ESEDEKESSEG")),
                       q.IsNull(QStringLiteral("SZLAPELDANY")) ? QStringLiteral("null") : q.AsString(QStringLiteral("SZLAPELDANY")),
                       jelek.join(QLatin1Char(' ')), q.AsString(QStringLiteral("TOROLT")), q.AsString(QStringLiteral("BUILDNO"))}
        .join(QLatin1Char('|'));
  }
  int forditasok(int id) {
    // The tipus condition keeps translations of other kinds of items with the same forrasid out of
    // the count.
    return SqlSzam(MainConnection,
                   QStringLiteral("select count(*) from forditastorzs where tipus='F' and forrasid=") + QString::number(id));
  }
};

// Each refusal names its reason and writes nothing; QVik alone is saved
// after the warning about the missing terminal id.
TEST_F(FizmodTeszt, ChecksAndWrittenColumns) {
  // The two references separate the rename rule: method 4, used on an invoice, must keep its name,
  // while method 3, used by a partner, may still be renamed.
  Sor(QStringLiteral("UGYFEL"), {{QStringLiteral("FIZMODKOD"), 3}});
  Sor(QStringLiteral("SZAMLA"), {{QStringLiteral("FIZMODKOD"), 4}});
  struct Eset {
    int id;
    QString nev;
    std::vector<const char*> jelolok;
    int peldany;
    QStringList uzenetek;
    bool mentve;
  };
  // The rows run in order on one database. A name of blanks and line breaks counts as missing, and
  // "ÁTUTALÁS" clashes with the seeded "átutalás" although the case differs. The last two rows are
  // saved, so the checks after the loop depend on them.
  const Eset esetek[] = {
      {0, QStringLiteral(" \r\n"), {}, 0, {QStringLiteral("Kérem, adja meg a fizetési mód nevét!")}, false},
      {0, QStringLiteral("Qvik"), {"CBQvikFizmod", "CBAutokiegyFizmod"}, 0, {kQvikOsszeferhetetlen}, false},
      {0, QStringLiteral("Qvik"), {"CBQvikFizmod", "CBFizetvePecsetFizmod"}, 0, {kQvikOsszeferhetetlen}, false},
      {0, QStringLiteral("Qvik"), {"CBQvikFizmod", "CBKpFizmod"}, 0, {kQvikOsszeferhetetlen}, false},
      {0, QStringLiteral("ÁTUTALÁS"), {}, 0, {QStringLiteral("Ilyen nevű fizetési mód már szerepel a nyilvántartásban!")}, false},
      {4, QStringLiteral("Kártya"), {}, 0,
       {QStringLiteral("A megnevezés nem módosítható, mert a rendszerben hivatkozás történik rá!")}, false},
      {3, QStringLiteral("Utánvétel"), {"CBKpFizmod"}, 9, {}, true},
      {0, QStringLiteral("Qvik\nfizetés"), {"CBQvikFizmod"}, 0, {kQvikAzonosito}, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev.toStdString());
    Ui().torles();
    const int sorok = SqlSzam(MainConnection, QStringLiteral("select count(*) from fizmod"));
    // Taken before the editor opens, so that a refused save can be compared with the untouched
    // row.
    const QString elotte = fizmod(e.id);
    auto ablak = TorzsSzerkeszto(QStringLiteral("Fizmod"), QStringLiteral("Fizetési mód"), e.id);
    auto* p = TorzsPanel<TFizmodPanel>(*ablak);
    p->DBFizmodMegnevezes->setText(e.nev);
    // All boxes are cleared first, so the flags of the case do not mix with those the loaded
    // method or a new item starts with.
    for (QCheckBox* cb : p->findChildren<QCheckBox*>())
      cb->setChecked(false);
    // The strings are Qt object names; renaming a checkbox in the panel needs the same change
    // here.
    for (const char* j : e.jelolok)
      p->findChild<QCheckBox*>(QString::fromLatin1(j))->setChecked(true);
    p->ComboSzlaPeldanyszam->setCurrentIndex(e.peldany);
    EXPECT_EQ(ablak->MentesActExecute(), e.mentve);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    // For a new item fizmod(0) is empty before and after, so only the row count would reveal an
    // unwanted insert. For an existing id the row comparison does that work.
    if (!e.mentve) {
      EXPECT_EQ(fizmod(e.id), elotte);
      EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from fizmod")), sorok);
      // The editor stays open after a refusal, with the input still there to correct.
      EXPECT_TRUE(ablak->isVisible());
    }
  }
  // One save raises the build number from 0 to 1, and copies index 9 is stored as the number 9.
  EXPECT_EQ(fizmod(3), QStringLiteral("Utánvétel|0|9|T - - -||1"));
  // The new method takes id 5 after the four seeded ones and starts at build number 0. The line
  // break typed into its name has become a space.
  EXPECT_EQ(fizmod(5), QStringLiteral("Qvik fizetés|0|null|- - - T||0"));
  // Back to the general copies setting: null again.
  auto ablak = TorzsSzerkeszto(QStringLiteral("Fizmod"), QStringLiteral("Fizetési mód"), 3);
  EXPECT_EQ(TorzsPanel<TFizmodPanel>(*ablak)->ComboSzlaPeldanyszam->currentIndex(), 9);
  TorzsPanel<TFizmodPanel>(*ablak)->ComboSzlaPeldanyszam->setCurrentIndex(0);
  EXPECT_TRUE(ablak->MentesActExecute());
  // Index 0 is stored as null and not as 0; the second save brings the build number to 2.
  EXPECT_EQ(fizmod(3), QStringLiteral("Utánvétel|0|null|T - - -||2"));
}

// The translations come with the item, go through the dictionary dialog and
// are stored after the save; a cancelled save stores none.
TEST_F(FizmodTeszt, TranslationsAreEditedAndStoredWithTheSave) {
  // The handler is looked up by the dialog's class name and plays the user: it checks the fields,
  // edits them, presses OK and hands back the dialog's result.
  Ui().ablakok[QStringLiteral("TSzotarForm")] = [](QDialog* d) {
    auto* f = static_cast<TSzotarForm*>(d);
    // This handler runs twice. Finding "transfer" again the second time shows that the first edit,
    // whose editor was closed without saving, left nothing behind.
    EXPECT_EQ(f->EditNyelv[0]->text(), QStringLiteral("transfer"));
    EXPECT_EQ(f->EditNyelv[0]->maxLength(), 20);
    f->EditNyelv[0]->setText(QStringLiteral("bank transfer"));
    // An emptied translation is removed and not stored blank, which takes the count from 9 to 8
    // after the save.
    f->EditNyelv[1]->clear();
    f->RendbenBtnClick();
    return f->result();
  };
  {
    // This editor goes out of scope without a save, so the nine seeded translations must still be
    // there although the dictionary was accepted.
    auto ablak = TorzsSzerkeszto(QStringLiteral("Fizmod"), QStringLiteral("Fizetési mód"), 2);
    TorzsPanel<TFizmodPanel>(*ablak)->NyelvBtn->click();
    EXPECT_EQ(forditasok(2), 9);
  }
  auto ablak = TorzsSzerkeszto(QStringLiteral("Fizmod"), QStringLiteral("Fizetési mód"), 2);
  auto* p = TorzsPanel<TFizmodPanel>(*ablak);
  p->NyelvBtn->click();
  EXPECT_TRUE(ablak->MentesActExecute());
  EXPECT_EQ(forditasok(2), 8);
  // The first edit field belongs to language id 2, so the new text must be found under that id.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from forditastorzs where tipus='F' and forrasid=2 "
                                                   "and nyelvid=2 and megnevezes='bank transfer'")),
            1);

  // Without a name the dictionary does not open.
  Ui().torles();
  auto uj = TorzsSzerkeszto(QStringLiteral("Fizmod"), QStringLiteral("Fizetési mód"), 0);
  TorzsPanel<TFizmodPanel>(*uj)->NyelvBtn->click();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg a fizetési mód nevét!")});
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
}

// A method that partners, a web-shop pairing or a number pad uses is hidden;
// an unused one is deleted with its translations.
TEST_F(FizmodTeszt, DeleteHidesUsedMethodsAndDeletesTheRest) {
  // Methods 1, 3 and 4 each get a different kind of reference. Method 2 stays free because it is
  // the default, which is tested further down.
  Sor(QStringLiteral("UGYFEL"), {{QStringLiteral("FIZMODKOD"), 1}});
  Sor(QStringLiteral("PAROSITAS"), {{QStringLiteral("TIPUS"), QStringLiteral("F")}, {QStringLiteral("FORRAS"), QStringLiteral("cod")},
                                    {QStringLiteral("QXKOD"), 3}});
  Sor(QStringLiteral("BIZONYLATTOMB"), {{QStringLiteral("TIPUS"), QStringLiteral("S")}, {QStringLiteral("ELOTAG"), QStringLiteral("FM")},
                                        {QStringLiteral("FELAJANLASTIPUS"), QStringLiteral("F")},
                                        {QStringLiteral("FELAJANLASIDK"), QStringLiteral(",4,")}});
  // This row gets id 5 as the next one after the seeded four; the translation insert and the later
  // delete rely on that number.
  Sor(QStringLiteral("FIZMOD"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("csekk")}});
  Sql(MainConnection, QStringLiteral("insert into forditastorzs (nyelvid, megnevezes, tipus, forrasid) values (2, 'cheque', 'F', 5)"));
  const QString rejtve = QStringLiteral("Ez a tétel nem törölhető, mert a rendszerben hivatkozás történik rá!\rA tétel "
                                        "státusza rejtettre állítva, így alapesetben nem lesz látható!");
  TTorzsfoForm ablak;
  ablak.show();
  // Everything below works on this list, so the test stops here if it cannot be opened.
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Fizetési mód")));
  for (int id : {1, 3, 4}) {
    SCOPED_TRACE(id);
    ablak.SorKivalasztas(id);
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    ablak.TorlesActExecute();
    EXPECT_EQ(Ui().szovegek(), QStringList{rejtve});
    // Hiding sets TOROLT to T and raises the build number from 0 to 1; the translations stay,
    // since the row does.
    EXPECT_TRUE(fizmod(id).endsWith(QStringLiteral("|T|1")));
    EXPECT_EQ(forditasok(id), 9);
  }
  ablak.SorKivalasztas(5);
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ablak.TorlesActExecute();
  // A real delete asks its question but shows no message afterwards.
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  EXPECT_EQ(fizmod(5), QString());
  EXPECT_EQ(forditasok(5), 0);

  // The default is refused before the question; so is the last active one.
  ablak.SorKivalasztas(2);
  // No answer is queued here, because the refusal has to come before any question.
  Ui().torles();
  ablak.TorlesActExecute();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral(
                                 "Alapértelmezettnek kijelölt tétel biztonsági okokból nem törölhető!\rAmennyiben "
                                 "mindenképp szeretné törölni ezt a tételt, úgy szüntesse meg az alapértelmezett "
                                 "kijelölést!")});
  EXPECT_TRUE(Ui().kerdesek.empty());
  // With the default mark gone the other refusal can be reached: 1, 3 and 4 are hidden and 5 is
  // deleted, so 2 is the last active method. The list is read again because the change was made
  // behind its back.
  Sql(MainConnection, QStringLiteral("update fizmod set alapertelmezett=null"));
  ablak.FrissitActExecute();
  ablak.SorKivalasztas(2);
  Ui().torles();
  ablak.TorlesActExecute();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral(
                                 "Ez a tétel nem törölhető, mert legalább 1 aktív tételnek kell szerepelnie ebben a törzsben!")});
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from fizmod where id=2 and torolt is null")), 1);
}
