/*
 * Checks that earlier invoices can be offset in a new one: their lines are appended with negated
 * quantities and their numbers are named in the upper comment. The tests call the offset function
 * on a working copy, or drive the invoice window with a picker installed in place of the real one.
 * The state object collects the offset numbers between bars, and both the comment and the refusal
 * of a repeated invoice are checked against it. The working copy lives in temporary tables that
 * the tests read back with SQL.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>

#include "app/scriptform.h"
#include "documents/szamlabeszamitas.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladatumok.h"
#include "documents/szamlakiallit.h"
#include "documents/szamlatallozhivas.h"
#include "documents/szamlaugyfel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/richtext/rtf.h"
#include "session/adatmodul.h"
#include "tests/keziszamla/keziszamlateszt.h"

namespace {

class Beszamitas : public KeziszamlaTeszt {
 protected:
  // Creates the product identifier table just when it is missing, since running its script is
  // pointless on a table that is already there.
  void SetUp() override {
    KeziszamlaTeszt::SetUp();
    if (!TablaLetezik(MainConnection, QStringLiteral("TERMEK_AZONOSITOK"))) {
      ASSERT_TRUE(SQLScriptFuttatas(MainConnection, TScriptForm().Script(QStringLiteral("CreateTableTermekAzonositok")),
                                    true));
    }
  }
  // Puts an empty service object back, because an installed picker holds references to local
  // variables of the test that has just ended.
  void TearDown() override {
    SzamlaTallozasSzolgaltatas() = TSzamlaTallozasSzolgaltatas();
    KeziszamlaTeszt::TearDown();
  }
  // The comment may be stored as RTF or as plain text, depending on who wrote it last; both are
  // reduced to plain text so that one expected string fits.
  static QString FelsoMegjegyzes() {
    const QString s = SzamlaFejErtek(QStringLiteral("FELSOMEGJEGYZES")).toString();
    return RTFSzovegE(s) ? RTFbolSimaSzoveg(s).trimmed() : s;
  }
  // The invoice window opened by its opener in the mode; the work drives it.
  void Ablak(const std::function<void(TSzamlaKiallitForm&)>& munka, int forras = 0, quint8 mod = KiallitasUj) {
    // Set from inside the handler, so it stays false if the window never opened or opened without
    // becoming visible.
    bool futott = false;
    Ui().ablakok[QStringLiteral("TSzamlaKiallitForm")] = [&](QDialog* d) {
      auto& a = *static_cast<TSzamlaKiallitForm*>(d);
      // Lets events queued while the window opened run before its visibility is read and the
      // test's work starts.
      QCoreApplication::processEvents();
      futott = a.isVisible();
      if (futott)
        munka(a);
      // Answers the question that closing may raise; without a queued answer the rejection could
      // not be confirmed.
      Ui().valaszok.push_back(QMessageBox::Yes);
      a.reject();
      return a.result();
    };
    SzamlaKiallitas(forras, QString(), QString(), mod);
    // The failure text lists the messages shown, which tell why the window did not come up.
    EXPECT_TRUE(futott) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  }
};

// Language 1 gives the Hungarian label and 2 the English one. Two different languages join the
// labels with a slash, while the same language twice prints it once. An empty list gives no note
// at all.
TEST_F(Beszamitas, NoteNamesTheOffsetInvoicesInTheInvoiceLanguages) {
  SzamlaMunkaPeldany(0);
  const struct {
    int elso, masod;
    const char* szamlak;
    const char* megjegyzes;
  } esetek[] = {{1, 1, "", ""},
                {1, 1, "|A2024/00005|", "Előzmény számla: A2024/00005"},
                {1, 1, "|A2024/00005|A2024/00009|", "Előzmény számla: A2024/00005, A2024/00009"},
                {1, 2, "|A1|", "Előzmény számla / Invoice reference: A1"},
                {2, 2, "|A1|", "Invoice reference: A1"}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.szamlak);
    SzamlaFejIras(QStringLiteral("NYELVELSO"), e.elso);
    SzamlaFejIras(QStringLiteral("NYELVMASOD"), e.masod);
    TSzamlaKiallitAllapot a;
    // Numbers are kept with a bar on both sides, as in "|A2024/00005|A2024/00009|", so a number
    // can be searched with its bars and "A1" isn't found inside "A12".
    a.BeszamitottSzamlak = QString::fromUtf8(e.szamlak);
    EXPECT_EQ(GenerateElolegszamlaMegjegyzes(a), QString::fromUtf8(e.megjegyzes));
  }
}

// An invoice already offset is refused the second time and adds nothing;
// with a product-fee table every fee row follows its new line, negated.
TEST_F(Beszamitas, LinesAreAppendedNegatedWithAndWithoutTheFeeTable) {
  for (const bool dij : {false, true}) {
    SCOPED_TRACE(dij);
    // Each round starts from a fresh working copy; otherwise the lines of the round without fees
    // would be counted in the next.
    SzamlaMunkaPeldany(0);
    SzamlaFejIras(QStringLiteral("UGYFELID"), vevo);
    // A line of the new invoice's own, 10 net, shows that offsetting leaves existing lines
    // positive.
    MunkaTetel(korte, 1, 10);
    TSzamlaKiallitAllapot a;
    // An empty table name tells the offset that there are no product fees to copy.
    a.TermekdijTempTabla = dij ? SzamlaTermekdijMunkaTabla : QString();
    // The two rounds use different numbers, so invoices stored in the first can't collide with
    // those of the second.
    const QString elsoSzam = dij ? QStringLiteral("A2024/00015") : QStringLiteral("A2024/00005");
    const QString masodikSzam = dij ? QStringLiteral("A2024/00019") : QStringLiteral("A2024/00009");
    const int elso = TaroltSzamla(elsoSzam, {{alma, 2, 100}, {korte, 1, 50}}, dij);
    const int masodik = TaroltSzamla(masodikSzam, {{alma, 1, 300}}, dij);
    ASSERT_TRUE(SzamlaBeszamitasa(a, elso));
    Ui().torles();
    // Offsetting the same invoice again has to fail before any line is added; the counts below
    // would show a doubled line.
    EXPECT_FALSE(SzamlaBeszamitasa(a, elso));
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A(z) ") + elsoSzam +
                                           QStringLiteral(" számú számla már be van számítva ebbe a számlába!")});
    ASSERT_TRUE(SzamlaBeszamitasa(a, masodik));
    // An ID without an invoice also fails, and the list of offset numbers checked next stays at
    // two.
    EXPECT_FALSE(SzamlaBeszamitasa(a, 99999));
    EXPECT_EQ(a.BeszamitottSzamlak, QLatin1Char('|') + elsoSzam + QLatin1Char('|') + masodikSzam + QLatin1Char('|'));
    EXPECT_EQ(FelsoMegjegyzes(), QStringLiteral("Előzmény számla: ") + elsoSzam + QStringLiteral(", ") + masodikSzam);
    EXPECT_EQ(a.SzarmaztatasSzoveg, FelsoMegjegyzes());
    // One own line, two from the first invoice and one from the second.
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tempszamlatetel")), 4);
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select sum(MENNYISEG) from tempszamlatetel where TERMEKID = ?"), {alma}), -3);
    // The first invoice is worth 2 * 100 + 1 * 50 = 250 net and the second 300, so the sum is 10 -
    // 250 - 300 = -540.
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select sum(NETTO) from tempszamlatetel")), 10 - 250 - 300);
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select sum(BRUTTO) from tempszamlatetel")), (10 - 250 - 300) * 1.27);
    // The lowest unit price is still the own line's 10: the sign goes on the quantity, and prices
    // stay positive.
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select min(EGYSEGARNETTO) from tempszamlatetel")), 10);
    // The join counts fee rows that point at an existing line, so a row still carrying the stored
    // line's ID would normally be missed. The own line has no fee row, which leaves three.
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tempszamlatetel_termekdij d join tempszamlatetel t on "
                                   "t.ID = d.TETELSORID")),
              dij ? 3 : 0);
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select coalesce(sum(MENNYISEG), 0) from tempszamlatetel_termekdij")),
                     dij ? -(1.5 + 0.5) : 0);
  }
}

// A user's own upper comment stays when a further invoice is offset.
TEST_F(Beszamitas, OwnUpperCommentIsKeptOnAFurtherOffset) {
  SzamlaMunkaPeldany(0);
  SzamlaFejIras(QStringLiteral("UGYFELID"), vevo);
  TSzamlaKiallitAllapot a;
  ASSERT_TRUE(SzamlaBeszamitasa(a, TaroltSzamla(QStringLiteral("A2024/00005"), {{alma, 1, 100}})));
  // Overwrites the generated note, as a user typing in the window would; the next offset must
  // notice that the text is no longer its own.
  SzamlaFejIras(QStringLiteral("FELSOMEGJEGYZES"), QStringLiteral("Saját megjegyzés"));
  ASSERT_TRUE(SzamlaBeszamitasa(a, TaroltSzamla(QStringLiteral("A2024/00009"), {{alma, 1, 100}})));
  EXPECT_EQ(FelsoMegjegyzes(), QStringLiteral("Saját megjegyzés"));
  // The state still lists both invoices, so the note can be generated in full although the header
  // keeps the user's text.
  EXPECT_EQ(GenerateElolegszamlaMegjegyzes(a), QStringLiteral("Előzmény számla: A2024/00005, A2024/00009"));
}

// The window's action: disabled until the picker is installed; then it
// asks for a customer first, refuses while the picker is open elsewhere,
// and appends the chosen invoice as lines that stay editable.
TEST_F(Beszamitas, WindowActionUsesTheInstalledPicker) {
  // The window is opened before any picker is installed, which is the state in which the action
  // has to be disabled.
  Ablak([](TSzamlaKiallitForm& a) {
    EXPECT_FALSE(a.BeszamitasAct->isEnabled());
    EXPECT_EQ(a.BeszamitasAct->toolTip(), QStringLiteral("Hamarosan"));
  });
  const int eloleg = TaroltSzamla(QStringLiteral("E-1"), {{alma, 2, 100}});
  std::vector<TSzamlaTallozasKeres> keresek;
  QString nyitott;
  // Stands in for the picker: it records the request and always chooses the same stored invoice.
  SzamlaTallozasSzolgaltatas().SzamlaTallozas = [&](QWidget*, const TSzamlaTallozasKeres& k,
                                                    TSzamlaTallozasValasztas& v) {
    keresek.push_back(k);
    v.SzamlaID = eloleg;
    v.Szamlaszam = QStringLiteral("E-1");
    return true;
  };
  // Returns the title of a picker open elsewhere, empty if there is none. The variable is captured
  // by reference, so the test can change the answer while the window is open.
  SzamlaTallozasSzolgaltatas().NyitottTallozo = [&] { return nyitott; };
  Ablak([&](TSzamlaKiallitForm& a) {
    ASSERT_TRUE(a.BeszamitasAct->isEnabled());
    Ui().torles();
    a.BeszamitasAct->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A funkció használata előtt válasszon ki egy vevőt!")});
    // The request list stays empty, so the missing customer was noticed before the picker was
    // called.
    EXPECT_TRUE(keresek.empty());
    // The customer goes straight into the window's state, which takes the first refusal out of the
    // way and leaves the open picker as the one obstacle.
    ASSERT_TRUE(UgyfelAdatokBeallitasa(a.Allapot, vevo, 0, false, false));
    nyitott = QStringLiteral("Számla kiválasztása");
    Ui().torles();
    a.BeszamitasAct->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"Számla "
                                                          "kiválasztása\" ablak a háttérben nyitva van!")});
    nyitott.clear();
    a.BeszamitasAct->trigger();
    // Three triggers led to a single request, so neither refusal reached the picker. The request
    // carries the invoice's customer and currency.
    ASSERT_EQ(keresek.size(), 1u);
    EXPECT_EQ(keresek[0].UgyfelID, vevo);
    EXPECT_EQ(keresek[0].Devizanem, QStringLiteral("HUF"));
    EXPECT_EQ(keresek[0].Tipus, QStringLiteral("G"));
    EXPECT_EQ(a.TetelSzam(), 1);
    EXPECT_TRUE(a.DBFelsoMemo->toPlainText().contains(QStringLiteral("Előzmény számla: E-1")));
    EXPECT_EQ(a.ElozmenyUtolsoTetelID, -1);
  });
}

// Mode 1 starts from the advance invoice's lines negated, named in the
// upper comment.
TEST_F(Beszamitas, ModeOneNamesTheLoadedAdvanceInvoice) {
  const int eloleg = TaroltSzamla(QStringLiteral("E-7"), {{alma, 2, 100}});
  Ablak(
      [this](TSzamlaKiallitForm& a) {
        // Nothing was triggered here: loading the source in this mode has already put its number
        // in the list, so a later offset of E-7 would count as a repeat.
        EXPECT_EQ(a.Allapot.BeszamitottSzamlak, QStringLiteral("|E-7|"));
        EXPECT_EQ(FelsoMegjegyzes(), QStringLiteral("Előzmény számla: E-7"));
        // The source line of 2 pieces arrives as -2, and it is the only line.
        EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select sum(MENNYISEG) from tempszamlatetel")), -2);
      },
      eloleg, KiallitasBeszamitas);
}

}  // namespace
