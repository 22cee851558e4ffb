// The supplier-order print in one or two languages, its currency label and
// discount notes, and the order sent by e-mail as a PDF.
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "platform/db/lekerdezes.h"
#include "purchasing/szallmegrendelesnyilv.h"
#include "purchasing/szallmegrendelesnyomt.h"
#include "session/foablakablakok.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/purchasing/szallmegrendelesteszt.h"

namespace {

// The "-" sends the text to standard output. Runs of whitespace, no-break and narrow no-break
// spaces included, become one space, so a phrase is found even where the PDF breaks the line. If
// the tool cannot be started the result is empty and the contains checks fail.
QString pdfSzoveg(const QString& fajl) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {fajl, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput())
      .replace(QRegularExpression(QStringLiteral("[\\s\\x{00a0}\\x{202f}]+")), QStringLiteral(" "));
}

// Chooses by the stored language number, not by position. The same number twice, as in 1 and 1,
// asks for a one-language print.
void nyelvek(TSzallMegrendelesnyomtForm& f, int elso, int masod) {
  f.ElsoNyelvCombo->setCurrentIndex(f.ElsoNyelvCombo->findData(elso));
  f.MasodikNyelvCombo->setCurrentIndex(f.MasodikNyelvCombo->findData(masod));
}

}  // namespace

// The second base captures the finished document, so the tests read the name and page texts from
// dokumentum without a real print.
class SzallMegrendelesNyomt : public SzallMegrendelesTeszt, protected TBizonylatElonezet {
 protected:
  SzallMegrendelesNyomt() : TBizonylatElonezet(true) {}
  void SetUp() override {
    SzallMegrendelesTeszt::SetUp();
    Beallitas(QStringLiteral("SzállMegrendelés eredeti egységár feltüntetése"), QStringLiteral("1"));
    // A discount of -5 is a surcharge: the unit price becomes 100 * 1.05 = 105, two pieces make
    // 210 net, and 27% VAT of 56.7 gives 266.7 gross. Rendeles stores no totals, so the updates
    // below write these in.
    id = Rendeles(QDate::currentDate(), QStringLiteral("HUF"), {{alma, 2, 100, -5}});
    Sql(MainConnection, QStringLiteral("update szmegrendelestetel set netto = 210, afa = 56.7, brutto = 266.7"));
    // The payable 267 differs from the gross 266.7 by 0.3, which is what brings the rounding line
    // onto the page.
    Sql(MainConnection, QStringLiteral("update szmegrendeles set netto = 210, afa = 56.7, brutto = 266.7, fizetendo = 267"));
    // The country decides between "Ft" and "HUF", and the address is the one the e-mail test
    // expects as recipient.
    Sql(MainConnection, QStringLiteral("update ugyfel set szlaorszag = 'Magyarország', email = 'rendeles@szallito.hu' "
                                       "where id = %1")
                            .arg(szallito));
  }
  // The e-mail factory of the last test holds references to its locals, so it is reset together
  // with the window scripts.
  void TearDown() override {
    Ui().ablakok.clear();
    FoablakAblakok().EmailKuldesForm = nullptr;
    SzallMegrendelesTeszt::TearDown();
  }
  // Prints straight from the form without showing it. The result is false when the order no longer
  // exists.
  bool nyomtatas(int elso, int masod) {
    TSzallMegrendelesnyomtForm f(id);
    nyelvek(f, elso, masod);
    return f.Nyomtatas(id, QStringLiteral("szmegrendeles"));
  }
  // value(0) gives an empty page when nothing was printed, so a failed print shows up as missing
  // text and not as an index error.
  QString szoveg() const { return OldalSzoveg(dokumentum.oldalak.value(0)); }
  int id = 0;
  // Keeps Hungarian number formats for the whole test; expectations such as "5,00%" rely on the
  // decimal comma.
  TeruletiBeallitas magyar{Magyar()};
};

// Hungarian only: "Ft" between two Hungarian parties, the surcharge note,
// the rounding and the amount in words; two languages: both titles, joined
// captions, the sign note, no words; a foreign supplier gets "HUF".
TEST_F(SzallMegrendelesNyomt, OneOrTwoLanguagesShapeCaptionsCurrencyAndNotes) {
  ASSERT_TRUE(nyomtatas(1, 1));
  EXPECT_EQ(elonezetMod, 0);
  // Without a register number the document is named by the order's id.
  EXPECT_EQ(dokumentum.nev, QStringLiteral("Szállítói megrendelés (%1) - Szállító Kft").arg(id));
  QString s = szoveg();
  for (const QString& resz : {QStringLiteral("MEGRENDELÉS"), QStringLiteral("Kiállító adatai:"), QStringLiteral("Szállító Kft"),
                              QStringLiteral("( Ft )"), QStringLiteral("5,00% felár"), QStringLiteral("Kerekítés:"),
                              QStringLiteral("forint)"), QStringLiteral("Fizetendő végösszeg: 267")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << " in " << s.toStdString();
  EXPECT_FALSE(s.contains(QStringLiteral("ORDER")));

  Sql(MainConnection, QStringLiteral("update ugyfel set szlaorszag = 'Ausztria' where id = %1").arg(szallito));
  // Payable equal to gross removes the rounding line. The slash in the register number turns into
  // an underscore in the document name, which also serves as the PDF's file name.
  Sql(MainConnection, QStringLiteral("update szmegrendeles set fizetendo = brutto, iktatoszam = 'SZ/7'"));
  ASSERT_TRUE(nyomtatas(1, 2));
  EXPECT_EQ(dokumentum.nev, QStringLiteral("Szállítói megrendelés (SZ_7) - Szállító Kft"));
  s = szoveg();
  for (const QString& resz : {QStringLiteral("MEGRENDELÉS"), QStringLiteral("ORDER"), QStringLiteral("Kiállító adatai / Issuer:"),
                              QStringLiteral("( HUF )"), QStringLiteral("+5,00%"), QStringLiteral("Ausztria")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << " in " << s.toStdString();
  EXPECT_FALSE(s.contains(QStringLiteral("felár")));
  EXPECT_FALSE(s.contains(QStringLiteral("Kerekítés")));
  EXPECT_TRUE(szovegek("ppSzovegesen").join(QString()).isEmpty());

  // The same fixture order is gone now, so the print has to stop with the message and return
  // false.
  Sql(MainConnection, QStringLiteral("delete from szmegrendeles"));
  EXPECT_FALSE(nyomtatas(1, 1));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!")});
}

// E-mail needs no printer: the PDF (read back) goes to the e-mail window
// with the supplier, purpose, subject, number and payable; printing without
// a printer is refused.
TEST_F(SzallMegrendelesNyomt, TheOrderGoesByEmailAsPdfWithoutAPrinter) {
  NyomtatoTelepitve() = [] { return false; };
  TEmailKuldesAdatok email;
  QString pdf;
  // Takes the place of the real e-mail window: it copies the data, reads the attached PDF and
  // returns a plain QDialog, which is why the script below is registered under "QDialog".
  FoablakAblakok().EmailKuldesForm = [&](const TEmailKuldesAdatok& adatok) {
    email = adatok;
    if (!adatok.Csatolmanyok.isEmpty())
      pdf = pdfSzoveg(adatok.Csatolmanyok.first());
    return std::make_unique<QDialog>();
  };
  Ui().ablakok[QStringLiteral("QDialog")] = [](QDialog*) { return int(QDialog::Accepted); };
  // One script for both uses of the print window; the title has to follow KuldesMod. RendbenClick
  // goes through the form's own OK handling, so the PDF is made by the real code.
  Ui().ablakok[QStringLiteral("TSzallMegrendelesnyomtForm")] = [](QDialog* d) {
    auto* f = static_cast<TSzallMegrendelesnyomtForm*>(d);
    EXPECT_EQ(f->windowTitle(), f->KuldesMod ? QStringLiteral("Megrendelés elküldése") : QStringLiteral("Megrendelés nyomtatása"));
    nyelvek(*f, 1, 1);
    f->RendbenClick();
    return f->result();
  };
  auto n = std::make_unique<TSzallMegrendelesnyilvForm>();
  n->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(n->SorraAllas(id));
  n->EmailAct->trigger();
  // The partner id stays 0; the supplier's name and address are passed directly.
  EXPECT_EQ(email.PartnerID, 0);
  EXPECT_EQ(email.Cimzett, QStringLiteral("rendeles@szallito.hu"));
  EXPECT_EQ(email.PartnerNev, QStringLiteral("Szállító Kft"));
  EXPECT_EQ(email.Cel, QStringLiteral("Szállítói megrendelés küldése"));
  EXPECT_EQ(email.Targy, QStringLiteral("Megrendelés"));
  EXPECT_EQ(email.Bizonylatszam, QString::number(id));
  EXPECT_TRUE(email.Fizetendo.startsWith(QStringLiteral("267"))) << email.Fizetendo.toStdString();
  ASSERT_EQ(email.Csatolmanyok.size(), 1);
  EXPECT_TRUE(email.Csatolmanyok.first().endsWith(QStringLiteral("Szállítói megrendelés (%1) - Szállító Kft.pdf").arg(id)))
      << email.Csatolmanyok.first().toStdString();
  // No permission for group or others: mode 0600 masked with 077 gives 0, while 0644 would give
  // 044. The order holds business data and lies in a file.
  EXPECT_EQ(FajlJogok(email.Csatolmanyok.first()) & 077, 0);
  EXPECT_TRUE(pdf.contains(QStringLiteral("MEGRENDELÉS"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("5,00% felár"))) << pdf.toStdString();

  // Without a printer the print window still opens: its preview needs none.
  Ui().torles();
  // Cancelled at once: what counts is that the window was opened and that no message about a
  // missing printer came before it.
  Ui().ablakok[QStringLiteral("TSzallMegrendelesnyomtForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  n->BizNyomtatasAct->trigger();
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TSzallMegrendelesnyomtForm")});
}
