// The incoming invoice's attachment links: the list commands of the entry
// window and the rewrite of their folder.
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "platform/db/lekerdezes.h"
#include "purchasing/bejovoszamlahivmod.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "tests/purchasing/bejovoszamlateszt.h"

namespace {

// Decodes the literal as UTF-8, so that accented message texts compare equal, character by
// character, with what the windows show.
QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// Adds to the base fixture what the link tests need. szamla() stores through the normal save,
// while linkek() and buildno() read the database directly, so a test can tell what is stored from
// what a window merely holds.
class BejovoszamlaCsatolmanyTeszt : public BejovoszamlaTeszt {
 protected:
  // Sets the user id after the base set-up, so this value holds even if the base touches the
  // field.
  void SetUp() override {
    BejovoszamlaTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
  }
  // A saved invoice with the links.
  int szamla(const QString& szam, const QStringList& linkek) {
    TBejovoszamla b = UjSzamla(szam, szallito);
    // The line is needed because a save without lines is refused.
    Tetel(szolgaltatas, 1, 100);
    b.Csatolmanyok = linkek;
    return Mentes(b);
  }
  // Reads the links of incoming invoices ('B') ordered by id, which makes first() and the
  // whole-list comparisons repeatable.
  QStringList linkek(int id) {
    QStringList l;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select filepath from csatolmanyok where fejid = ? and fejtipus = 'B' order by id"), {id});
         !q.Eof(); q.Next())
      l << q.AsString(QStringLiteral("filepath"));
    return l;
  }
  // coalesce reads a null build number as 0, so that "one higher than before" can be checked by
  // plain arithmetic.
  int buildno(int id) { return Darab(QStringLiteral("select coalesce(buildno, 0) from bejovoszamla where id = ?"), {id}); }

  // The entry window over the invoice, driven by the script.
  void ablak(int id, const std::function<void(TBejovoszamlaRogzitForm&)>& munka) {
    // The handler is registered under the window's class name before the window opens. It holds
    // munka by reference, so it may run only while ablak() is on the stack.
    Ui().ablakok[QStringLiteral("TBejovoszamlaRogzitForm")] = [&](QDialog* d) {
      munka(*static_cast<TBejovoszamlaRogzitForm*>(d));
      // The window ends as cancelled whatever the script did, so closing it stores nothing.
      return int(QDialog::Rejected);
    };
    TBejovoszamla adatok;
    // Both ids name the same invoice: the document being modified is also the source it is loaded
    // from.
    adatok.BizonylatID = id;
    adatok.ForrasID = id;
    BejovoszamlaRogzites(adatok);
  }
};

// HivatkozasMappa returns a trimmed folder with its closing separator, or an empty string for one
// that is not absolute. HivatkozasokCsereje then swaps that prefix, and the closing separator is
// what keeps /srv/szamlakx apart from /srv/szamlak.
TEST(HivatkozasMappa, AbsoluteFoldersGetTheirSeparatorAndOnlyPrefixesAreRewritten) {
  // Blanks are trimmed and an existing separator is not doubled. Refused are a bare name, a drive
  // letter without a separator after the colon, and two backslashes with no server name behind
  // them.
  const std::pair<QString, QString> mappak[] = {
      {QStringLiteral("\\\\SERVER\\SZAMLAK"), QStringLiteral("\\\\SERVER\\SZAMLAK\\")},
      {QStringLiteral(" C:\\Szamlak\\ "), QStringLiteral("C:\\Szamlak\\")},
      {QStringLiteral("/srv/szamlak"), QStringLiteral("/srv/szamlak/")},
      {QStringLiteral("SZAMLAK"), QString()},
      {QStringLiteral("C:Szamlak"), QString()},
      {QStringLiteral("\\\\"), QString()},
  };
  for (const auto& [be, ki] : mappak)
    EXPECT_EQ(HivatkozasMappa(be), ki) << be.toStdString();
  // The first link matches despite its capitals and becomes /nas/szamlak/a.pdf. The second holds
  // the folder in its middle and the third only shares its first letters, so both stay, and the
  // order is kept.
  EXPECT_EQ(HivatkozasokCsereje({QStringLiteral("/SRV/Szamlak/a.pdf"), QStringLiteral("/mentes/srv/szamlak/b.pdf"),
                                 QStringLiteral("/srv/szamlakx/c.pdf")},
                                QStringLiteral("/srv/szamlak/"), QStringLiteral("/nas/szamlak/")),
            (QStringList{QStringLiteral("/nas/szamlak/a.pdf"), QStringLiteral("/mentes/srv/szamlak/b.pdf"),
                         QStringLiteral("/srv/szamlakx/c.pdf")}));
}

// "Összes bejövő számla": every other invoice with a link under the old
// folder is marked changed; only the links' starts change, wildcards match
// only themselves and other kinds of links stay.
TEST_F(BejovoszamlaCsatolmanyTeszt, RewriteOfAllInvoicesMatchesThePrefixAndRaisesTheOthersBuildNumber) {
  // The underscore matters: in an SQL like pattern it matches any one character, so an unescaped
  // search for /srv/sz_mlak/ would also take /srv/szamlak/e.pdf of the third invoice.
  const int szerkesztett = szamla(QStringLiteral("A-1"), {QStringLiteral("/srv/sz_mlak/a.pdf")});
  const int masik = szamla(QStringLiteral("A-2"), {QStringLiteral("/SRV/SZ_MLAK/b.pdf"), QStringLiteral("/x/c.pdf")});
  const int kulso = szamla(QStringLiteral("A-3"), {QStringLiteral("/mentes/srv/sz_mlak/d.pdf"),
                                                   QStringLiteral("/srv/szamlak/e.pdf")});
  // This link has the same fejid as the second invoice but another fejtipus, so a rewrite that
  // went by the id alone would change it.
  Sql(MainConnection, QStringLiteral("insert into csatolmanyok (fejtipus, fejid, filepath) values ('S', %1, "
                                     "'/srv/sz_mlak/f.pdf')")
                          .arg(masik));
  // The three invoices are freshly saved and start from the same build number, so one reading
  // serves as the baseline for them all.
  const int elotte = buildno(masik);
  TBejovoszamlaHivModForm f;
  // Given without its closing separator; the check on Regi() below shows that the window adds it.
  f.RegiUtvonal = QStringLiteral("/srv/sz_mlak");
  f.BizonylatID = szerkesztett;
  f.show();
  f.EditUj->setText(QStringLiteral("/nas/szamlak"));
  f.RBOsszes->setChecked(true);
  // The answers are used up in order: the first run is declined and the second confirmed, on the
  // same window.
  Ui().valaszok = {QMessageBox::No, QMessageBox::Yes};
  f.RendbenActExecute();
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(linkek(masik).first(), QStringLiteral("/SRV/SZ_MLAK/b.pdf"));
  f.RendbenActExecute();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.Regi(), QStringLiteral("/srv/sz_mlak/"));
  EXPECT_EQ(linkek(szerkesztett), QStringList{QStringLiteral("/nas/szamlak/a.pdf")});
  EXPECT_EQ(linkek(masik), (QStringList{QStringLiteral("/nas/szamlak/b.pdf"), QStringLiteral("/x/c.pdf")}));
  EXPECT_EQ(linkek(kulso), (QStringList{QStringLiteral("/mentes/srv/sz_mlak/d.pdf"), QStringLiteral("/srv/szamlak/e.pdf")}));
  EXPECT_EQ(buildno(masik), elotte + 1);
  EXPECT_EQ(buildno(kulso), elotte);
  // The edited invoice's links change, but its number must not: a save is refused when the number
  // differs from the one loaded, so raising it would block the entry window's own save.
  EXPECT_EQ(buildno(szerkesztett), elotte);
  EXPECT_EQ(Ertek(QStringLiteral("select filepath from csatolmanyok where fejtipus = 'S'")).toString(),
            QStringLiteral("/srv/sz_mlak/f.pdf"));
}

// The path checks name the field's problem and keep the window open.
TEST_F(BejovoszamlaCsatolmanyTeszt, RewriteWindowRefusesFoldersThatAreNotAbsolute) {
  // The third case shows that a path of blanks counts as empty, since it gets the message for a
  // missing path and not the one about the format.
  const struct {
    QString regi, uj, uzenet;
  } esetek[] = {
      {QString(), QStringLiteral("/a"), u("Kérem, adja meg az elérési útvonalat!\r(például: C:\\)")},
      {QStringLiteral("SZAMLAK"), QStringLiteral("/a"), u("Az elérési utat az alábbi a formában adja meg:\r- helyi lemez "
                                                          "esetén: C:\\KÖNYVTÁR\\ vagy D:\\KÖNYVTÁR\\ stb.\r- hálózati "
                                                          "megosztás esetén: \\\\GÉPNEVE\\KÖNYVTÁR\\")},
      {QStringLiteral("/a"), QStringLiteral("  "), u("Kérem, adja meg az elérési útvonalat!\r(például: C:\\)")},
  };
  for (const auto& e : esetek) {
    TBejovoszamlaHivModForm f;
    f.RegiUtvonal = e.regi;
    f.show();
    f.EditUj->setText(e.uj);
    // Forgets the earlier messages, so the comparison below proves that exactly one was shown for
    // this case.
    Ui().torles();
    f.RendbenActExecute();
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_NE(f.result(), QDialog::Accepted);
  }
}

// "Csak a jelenleg szerkesztett bejövő számla" rewrites the window's list;
// the database keeps its links until the invoice is saved.
TEST_F(BejovoszamlaCsatolmanyTeszt, RewriteOfThisInvoiceChangesOnlyTheWindowsList) {
  const int id = szamla(QStringLiteral("A-1"), {QStringLiteral("/srv/szamlak/a.pdf"), QStringLiteral("/x/b.pdf")});
  // Has a link under the same folder, to show that the rewrite does not reach other invoices.
  const int masik = szamla(QStringLiteral("A-2"), {QStringLiteral("/srv/szamlak/c.pdf")});
  ablak(id, [&](TBejovoszamlaRogzitForm& a) {
    ASSERT_EQ(a.CsatolmanyLista->count(), 2);
    // The folder of the selected link is what the rewrite window offers as the old path.
    a.CsatolmanyLista->item(0)->setSelected(true);
    QString regi;
    // Must be registered before the menu command runs. It returns the window's own result, so the
    // entry window learns whether the rewrite was really confirmed.
    Ui().ablakok[QStringLiteral("TBejovoszamlaHivModForm")] = [&](QDialog* d) {
      auto& f = *static_cast<TBejovoszamlaHivModForm*>(d);
      regi = f.EditRegi->text();
      EXPECT_TRUE(f.RBCsakEz->isChecked());
      f.EditUj->setText(QStringLiteral("/nas/uj"));
      Ui().valaszok.push_back(QMessageBox::Yes);
      f.RendbenActExecute();
      return f.result();
    };
    a.Elrsitvonalakmdostsa1->trigger();
    EXPECT_EQ(regi, QStringLiteral("/srv/szamlak/"));
    EXPECT_EQ(a.CsatolmanyLista->item(0)->text(), QStringLiteral("/nas/uj/a.pdf"));
    EXPECT_EQ(a.CsatolmanyLista->item(1)->text(), QStringLiteral("/x/b.pdf"));
    // Read while the entry window is still open, which shows that the change lives in its list and
    // not yet in the table.
    EXPECT_EQ(linkek(id).first(), QStringLiteral("/srv/szamlak/a.pdf"));
    EXPECT_EQ(linkek(masik).first(), QStringLiteral("/srv/szamlak/c.pdf"));
  });
}

// A click on the empty list opens the file dialog; removing from a
// one-entry list clears it; only existing documents open.
TEST_F(BejovoszamlaCsatolmanyTeszt, ListCommandsAddOpenAndRemoveLinks) {
  QTemporaryDir mappa;
  const QString pdf = mappa.filePath(QStringLiteral("szamla.pdf"));
  const QString program = mappa.filePath(QStringLiteral("szamla.sh"));
  // Both files are left empty, so the document and the program can be told apart by name but not
  // by content.
  for (const QString& f : {pdf, program}) {
    QFile fajl(f);
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
  }
  // The document the desktop was last asked to open.
  QTextBrowser megnyito;
  // Sends file links to the browser's setSource slot, so no outside program starts and source()
  // tells what was opened last.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &megnyito, "setSource");
  const int id = szamla(QStringLiteral("A-1"), {});
  ablak(id, [&](TBejovoszamlaRogzitForm& a) {
    ASSERT_EQ(a.CsatolmanyLista->count(), 0);
    Ui().fajlValaszok = {pdf};
    QTest::mouseClick(a.CsatolmanyLista->viewport(), Qt::LeftButton);
    // Lets events queued by the click run before the list is counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(a.CsatolmanyLista->count(), 1);
    EXPECT_EQ(a.CsatolmanyLista->item(0)->text(), pdf);
    a.MellekletMegnyitMenu->trigger();
    EXPECT_EQ(megnyito.source().toLocalFile(), pdf);
    // Removing the only entry needs no selection.
    a.CsatolmanyLista->clearSelection();
    a.MellekletTorolMenu->trigger();
    EXPECT_EQ(a.CsatolmanyLista->count(), 0);

    a.Bejovoszamla.Csatolmanyok = {program, mappa.filePath(QStringLiteral("elveszett.pdf")), pdf};
    // The links were set on the invoice's data; this call brings them into the list widget.
    a.FejMegjelenites();
    Ui().torles();
    a.MellekletMegnyitMenu->trigger();
    // With three entries and none selected, the command asks for a selection.
    EXPECT_EQ(Ui().szovegek(), QStringList{u("Az egér bal gombjával jelölje ki a megnyitni kívánt hivatkozást!")});
    for (int i : {0, 1})
      a.CsatolmanyLista->item(i)->setSelected(true);
    Ui().torles();
    a.MellekletMegnyitMenu->trigger();
    EXPECT_EQ(Ui().szovegek(),
              (QStringList{u("A hivatkozás (") + program + u(") megnyitása nem sikerült!\rCsak dokumentum (PDF, kép, "
                                                             "táblázat vagy szöveg) nyitható meg, program nem!"),
                           u("A hivatkozás (") + mappa.filePath(QStringLiteral("elveszett.pdf")) +
                               u(") megnyitása nem sikerült!\rA megadott fájl nem található!")}));
    // Still the document opened earlier: neither of the two failing links reached the desktop.
    EXPECT_EQ(megnyito.source().toLocalFile(), pdf);
    // Removes the two entries still selected; the invoice's own link list has to follow the
    // widget.
    a.MellekletTorolMenu->trigger();
    EXPECT_EQ(a.Bejovoszamla.Csatolmanyok, QStringList{pdf});
    // A filled list's menu offers open and remove.
    a.CsatolmanyMenu->popup(QPoint());
    // popup() returns at once, where exec() would block, so visibility can be read while the menu
    // is open.
    EXPECT_TRUE(a.MellekletMegnyitMenu->isVisible());
    a.CsatolmanyMenu->hide();
  });
  // The handler is registered for the whole process and points to the local megnyito, so it must
  // go before that object does.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}
