// The customer-order window as a user drives it: the main window's command,
// a new order with its customer and lines, a web-shop order whose buyer is
// identified by hand, and the address editor.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "common/beallitasok.h"
#include "documents/arfolyammegad.h"
#include "documents/cimmodositascommon.h"
#include "documents/szamlatetel.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/szammezo.h"
#include "orders/megrendelesrogzit.h"
#include "platform/db/lekerdezes.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "session/foablakablakok.h"
#include "tests/orders/megrendelesteszt.h"

namespace {

// The class name under which the window's handler is registered and under which its opening is
// recorded.
const QString kAblak = QStringLiteral("TMegrendelesRogzitForm");
// Has to equal the colour the window uses for marking. If the two drift apart, the checks that a
// field is not marked would still pass without proving anything.
const QColor kJelolt(255, 255, 191);

// Looks at the Base role, the background of an edit field, so a mark made through another role
// would not be seen.
bool jelolt(const QWidget* w) { return w->palette().color(QPalette::Base) == kJelolt; }

// Drives the order window through handlers in Ui().ablakok, which play the user: a handler gets
// the opened dialog, works on it and returns its result.
class MegrendelesRogzit : public MegrendelesTeszt {
 protected:
  // Opens the window for the order's fields and runs the work on it.
  int Megnyitas(const TMegrendeles& m, const std::function<void(TMegrendelesRogzitForm&)>& munka) {
    // The expectations of a test sit inside munka, so without this flag a window that never opened
    // would let the test pass.
    bool futott = false;
    // The handler refers to locals of this call, so it may run only while MegrendelesRogzites
    // does. A test that opens the window again must register a new one.
    Ui().ablakok[kAblak] = [&](QDialog* d) {
      auto& a = *static_cast<TMegrendelesRogzitForm*>(d);
      // Lets work queued by the opening finish before munka looks at the fields.
      QCoreApplication::processEvents();
      futott = true;
      munka(a);
      // munka decides how the window ends, through a button or reject(). If it closes nothing,
      // this returns 0, the same as Rejected.
      return a.result();
    };
    const int id = MegrendelesRogzites(m);
    EXPECT_TRUE(futott);
    return id;
  }
  // The partner picker takes the partner.
  static void Vevo(TMegrendelesRogzitForm& a, int partner) {
    // partner is captured by value because the handler stays registered after this function
    // returns.
    Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [partner](QDialog* d) {
      auto* nyilv = static_cast<TPartnernyilvForm*>(d);
      // Steps down the rows until the current one is the wanted partner, and does not move if it
      // already is. An id that is not listed leaves the last row current, and that row is then
      // accepted, so pass only partners that exist.
      for (int sor = 0; sor < nyilv->wwDBGrid1->model()->rowCount() && nyilv->AktualisID() != partner; ++sor)
        nyilv->wwDBGrid1->setCurrentIndex(nyilv->wwDBGrid1->model()->index(sor, 0));
      return int(QDialog::Accepted);
    };
    a.ActPartnerTalloz->trigger();
  }
};

}  // namespace

TEST_F(MegrendelesRogzit, MainWindowCommandOpensANewOrder) {
  // Written before the window opens, since the reservation box is expected to be ticked from this
  // setting.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Automatikus foglalás megrendelésnél"), QStringLiteral("1")));
  TMainForm main;
  const QAction* parancs = main.Menuk->Akcio(QStringLiteral("jvevimegrendelsrgztse1"));
  ASSERT_TRUE(parancs);
  EXPECT_TRUE(parancs->isEnabled());
  EXPECT_NE(parancs->toolTip(), QStringLiteral("Hamarosan"));
  // The command is in the menu, but the window is reached through this hook, so both are checked
  // before the command is run.
  EXPECT_TRUE(FoablakAblakok().MegrendelesRogzites);
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TMegrendelesRogzitForm*>(d);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új vevői megrendelés rögzítése"));
    EXPECT_EQ(a.DBKelt->date(), QDate::currentDate());
    // átutalás, posta, HUF and Kiemelt are the rows the base fixture flags as default; készpénz,
    // futár and EUR exist beside them without the flag, so a window that ignored the flag could
    // show those.
    EXPECT_EQ(a.DBFizmodkod->currentText(), QStringLiteral("átutalás"));
    EXPECT_EQ(a.DBSzallmodkod->currentText(), QStringLiteral("posta"));
    EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("HUF"));
    EXPECT_EQ(a.DBCsoport1->currentText(), QStringLiteral("Kiemelt"));
    EXPECT_TRUE(a.CBFoglalas->isChecked());
    EXPECT_TRUE(a.DBHatarido->text().trimmed().isEmpty());
    EXPECT_TRUE(a.DBElintezve->isHidden());
    EXPECT_TRUE(a.KiallitoPanel->isHidden());
    EXPECT_TRUE(a.FelreteszBtn->isHidden());
    a.MegseBtn->click();
    return a.result();
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("jvevimegrendelsrgztse1")));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{kAblak});
  EXPECT_TRUE(Ui().kerdesek.empty()) << "an untouched new order closes without the question";
  // The pattern matches the working tables of both the header and the lines. pg_tables lists
  // temporary tables too, so a table left behind by the closed window would be counted.
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from pg_tables where tablename like 'tempmegrendeles%'")).toInt(), 0);
}

// An order deleted before its window opened: the message, and the window
// closes itself without asking.
TEST_F(MegrendelesRogzit, DeletedOrderClosesTheWindow) {
  TMegrendeles m;
  // Both ids name the order to open, and equal ids mean that this order itself is edited. No order
  // 99 is stored.
  m.BizonylatID = m.ForrasID = 99;
  Ui().ablakok[kAblak] = [](QDialog* d) {
    // The window closes itself from the event loop, so events have to be handled here. A rejected
    // dialog also has the result 0, so the loop cannot notice the closing and runs its five
    // rounds; the limit keeps the test from hanging.
    for (int i = 0; i < 5 && d->result() == 0; ++i)
      QCoreApplication::processEvents();
    return d->result();
  };
  EXPECT_EQ(MegrendelesRogzites(m), 0);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!")});
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// A new order: the customer from the picker, a line through the line
// editor, a cancelled currency change that keeps the lines, then the save.
TEST_F(MegrendelesRogzit, WindowRecordsANewOrder) {
  // An empty TMegrendeles stands for a new order.
  const int id = Megnyitas({}, [&](TMegrendelesRogzitForm& a) {
    Vevo(a, 1);
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Vevő Kft"));
    // Partner 1 has payment method 2, so picking it replaces the default átutalás the window
    // opened with.
    EXPECT_EQ(a.DBFizmodkod->currentText(), QStringLiteral("készpénz"));
    EXPECT_EQ(a.SzallitasiCimEdit->text(), QStringLiteral("Vevő Kft Raktár, 2000 Szentendre, Duna korzó 5."));
    EXPECT_FALSE(jelolt(a.SzamlazasiCimEdit));
    Ui().ablakok[QStringLiteral("TBizonylatKiallitTetelForm")] = [](QDialog* d) {
      auto& f = *static_cast<TBizonylatKiallitTetelForm*>(d);
      f.TermekAdatokBeallitasa(2, QString(), false);
      f.EditMennyiseg->setErtek(3);
      // Setting a value from code is not the same as leaving the field, so the signal is sent by
      // hand, after the quantity and again after the price, before the line is confirmed.
      emit f.EditMennyiseg->kilepes();
      f.EditOrigEgysegar->setErtek(250);
      emit f.EditOrigEgysegar->kilepes();
      f.ActRendbenExecute();
      return f.result();
    };
    a.ActUjTetel->trigger();
    EXPECT_EQ(a.TetelSzam(), 1);
    // 3 * 250 is 750 net; with 27% VAT it is 952.5, shown as 953 because HUF is displayed without
    // decimals.
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("BRUTTO")), QStringLiteral("953 HUF"));
    // Rejecting the exchange-rate window cancels the currency change, so the box must return to
    // HUF by itself and the sum must stay as it was.
    Ui().ablakok[QStringLiteral("TArfolyammegadForm")] = [](QDialog*) { return int(QDialog::Rejected); };
    a.DBDevizanem->setCurrentIndex(a.DBDevizanem->findText(QStringLiteral("EUR")));
    EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("HUF"));
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("BRUTTO")), QStringLiteral("953 HUF"));
    a.DBIktatoszam->setText(QStringLiteral("R-77"));
    // setText() does not send textEdited, which Qt keeps for typing by the user, so it is sent by
    // hand to make the change count as an edit.
    emit a.DBIktatoszam->textEdited(a.DBIktatoszam->text());
    a.MentesBtn->click();
    EXPECT_EQ(a.result(), QDialog::Accepted);
  });
  ASSERT_GT(id, 0);
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from megrendeles where id = ?"), {id});
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.AsInteger(QStringLiteral("UGYFELID")), 1);
  EXPECT_EQ(q.AsString(QStringLiteral("IKTATOSZAM")), QStringLiteral("R-77"));
  // The order is paid in cash, and cash in forints is rounded to the nearest 5, so 953 becomes
  // 955.
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("FIZETENDO")), 955);
  EXPECT_EQ(Ertek(QStringLiteral("select termeknev || ':' || mennyiseg from megrendelestetel where fejid = ?"), {id})
                .toString(),
            QStringLiteral("Körte:3"));
}

// A downloaded order of an unknown buyer: the window names what is
// missing, refuses the save, and after the buyer is picked keeps the
// shop's addresses and contact, fills the empty tax number and marks what
// differs from the partner's record.
TEST_F(MegrendelesRogzit, WebShopOrderIsIdentifiedByHand) {
  // Customer id 0 is what makes the buyer unknown, and webshopbol is what lets differences be
  // marked. No tax number is given, so there is an empty field to fill from the partner.
  TaroltMegrendeles(30, {{"ugyfelid", 0}, {"ugyfelnev", "Kiss Anna"}, {"webshopbol", 1}, {"szlaorszag", "Magyarország"},
                         {"szlairsz", "1111"}, {"szlavaros", "Budapest"}, {"szlacim", "Fő u. 1"},
                         {"telefon", "06 30 123 4567"}, {"email", "masik@vevo.hu"}, {"posnev", "Kiss Anna"},
                         {"poscim", "Duna korzó 9."}});
  const QString azonosito = QStringLiteral("A vevő pontos beazonosításához kézi beavatkozás szükséges!\rHasználja a "
                                           "Keresés és/vagy az Új vevő felvitele funkciót!");
  TMegrendeles m;
  m.BizonylatID = m.ForrasID = 30;
  const int id = Megnyitas(m, [&](TMegrendelesRogzitForm& a) {
    // A further round of events, so that a message queued during the opening has arrived before
    // the list is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Vevői megrendelés módosítása"));
    EXPECT_FALSE(a.DBElintezve->isHidden());
    EXPECT_EQ(Ui().szovegek(), QStringList{azonosito});
    // Compared with an ordinary field of the same window, so the test does not depend on the exact
    // warning colour.
    EXPECT_NE(a.DBUgyfelnev->palette().color(QPalette::Base), a.DBIktatoszam->palette().color(QPalette::Base));
    a.MentesBtn->click();
    // Rejected is 0, which is also the result of a dialog still open, so this shows only that the
    // order was not accepted; the repeated message below shows the refusal.
    EXPECT_EQ(a.result(), QDialog::Rejected);
    EXPECT_EQ(Ui().szovegek(), (QStringList{azonosito, azonosito}));
    Vevo(a, 1);
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Vevő Kft"));
    EXPECT_EQ(a.DBTelefon->text(), QStringLiteral("06 30 123 4567"));
    // The address is the shop's spelling, "Fő u. 1", while both tax numbers come from the partner,
    // whose own street reads "Fő utca 1.".
    EXPECT_EQ(a.SzamlazasiCimEdit->text(), QStringLiteral("1111 Budapest, Fő u. 1, Adószám: 12345678-2-41, EU adószám: HU12345678"));
    // The phone and the street are the partner's in another form; the
    // e-mail, the delivery street and the payment method differ.
    EXPECT_FALSE(jelolt(a.SzamlazasiCimEdit));
    EXPECT_FALSE(jelolt(a.DBTelefon));
    EXPECT_TRUE(jelolt(a.DBEmail));
    EXPECT_TRUE(jelolt(a.SzallitasiCimEdit));
    EXPECT_TRUE(jelolt(a.DBFizmodkod));
    // The order was stored without a contact name, and that alone must not count as a difference.
    EXPECT_FALSE(jelolt(a.DBKapcsolattarto));
    a.MentesBtn->click();
  });
  // The same id comes back, so the save has updated the stored order and not added a second one.
  EXPECT_EQ(id, 30);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from megrendeles where id = 30"));
  EXPECT_EQ(q.AsInteger(QStringLiteral("UGYFELID")), 1);
  EXPECT_EQ(q.AsString(QStringLiteral("EMAIL")), QStringLiteral("masik@vevo.hu"));
  EXPECT_EQ(q.AsString(QStringLiteral("POSCIM")), QStringLiteral("Duna korzó 9."));
  EXPECT_EQ(q.AsString(QStringLiteral("ADOSZAM")), QStringLiteral("12345678-2-41"));
  // One save has succeeded; the refused attempt before it must not have raised the number.
  EXPECT_EQ(q.AsInteger(QStringLiteral("BUILDNO")), 1);
}

// The address editor from the order window: the edited addresses come back
// into the order; the values of an order entered by hand are never marked.
TEST_F(MegrendelesRogzit, AddressEditorEditsTheOrdersAddresses) {
  // The town, the phone and the payment method all differ from partner 1, but webshopbol is not
  // set, so none of them may be marked.
  TaroltMegrendeles(31, {{"szlavaros", "Győr"}, {"telefon", "1"}});
  TMegrendeles m;
  m.BizonylatID = m.ForrasID = 31;
  Megnyitas(m, [&](TMegrendelesRogzitForm& a) {
    // The list type is written out because the pointers are of different widget classes, from
    // which the compiler could not deduce a common one.
    for (const QWidget* w : std::initializer_list<const QWidget*>{a.SzamlazasiCimEdit, a.DBTelefon, a.DBFizmodkod})
      EXPECT_FALSE(jelolt(w));
    Ui().ablakok[QStringLiteral("TCimModositasForm")] = [](QDialog* d) {
      auto& c = *static_cast<TCimModositasForm*>(d);
      EXPECT_EQ(c.Cim->EditSZLAVAROS->text(), QStringLiteral("Győr"));
      EXPECT_EQ(c.PartnerID, 1);
      EXPECT_FALSE(c.WebshopRendeles);
      c.EditPOSCIM->setText(QStringLiteral("Új út 3."));
      // The dialog's own check decides the result, so if it refused the address the window would
      // not take it over and the checks below would fail.
      return c.RendbenActExecute() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    a.CimAdatokModositasMeghivas(QStringLiteral("POS"));
    EXPECT_TRUE(a.SzallitasiCimEdit->text().endsWith(QStringLiteral("Új út 3.")));
    // The new street must be in the working header too, not only in the text the window shows.
    EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("POSCIM")).toString(), QStringLiteral("Új út 3."));
    a.reject();
  });
}

// The lines' spreadsheet export of an unsaved order is named without a
// number and, with one warehouse, has no warehouse column; the e-mail
// button addresses the order's contact with its filing reference.
TEST_F(MegrendelesRogzit, ExportAndEmailOfTheOrder) {
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("rendeles.xlsx"));
  TEmailKuldesAdatok email;
  // Copies the data, since only a reference to it is passed in, and returns a bare QDialog that
  // the handler for that class name then rejects.
  FoablakAblakok().EmailKuldesForm = [&email](const TEmailKuldesAdatok& adatok) {
    email = adatok;
    return std::make_unique<QDialog>();
  };
  Ui().ablakok[QStringLiteral("QDialog")] = [](QDialog*) { return int(QDialog::Rejected); };
  Megnyitas({}, [&](TMegrendelesRogzitForm& a) {
    // The customer and the line go straight into the working tables, past the picker and the line
    // editor, so the window has to be told to read them again with TeteladatokFrissitese().
    MegrendelesUgyfelAdatokBeallitasa(1, false);
    MunkaTetel(1, 2, 100);
    a.TeteladatokFrissitese();
    Ui().fajlValaszok.push_back(fajl);
    Ui().valaszok.push_back(QMessageBox::No);
    a.ExcelbeMentAct->trigger();
    // Has to come before the e-mail button: an unsaved order has no number yet, and the mail takes
    // this reference in its place.
    a.FejIras(QStringLiteral("IKTATOSZAM"), QStringLiteral("W-9"));
    a.EmailBtn->click();
    a.AzonnaliBezarasKert = true;
    a.reject();
  });
  // back() on an empty list is undefined, so the test has to stop here if no file was asked for.
  ASSERT_FALSE(Ui().fajlKezdopontok.empty());
  EXPECT_TRUE(Ui().fajlKezdopontok.back().endsWith(QStringLiteral("/Vevői megrendelés tételek listája.xlsx")))
      << Ui().fajlKezdopontok.back().toStdString();
  Munkafuzet f;
  ASSERT_TRUE(f.Megnyitas(fajl));
  QStringList fejlec;
  for (int o = 0; o < f.OszlopSzam(); ++o)
    fejlec << f.Ertek(0, o).ertek.toString();
  EXPECT_TRUE(fejlec.contains(QStringLiteral("Megnevezés")));
  EXPECT_FALSE(fejlec.contains(QStringLiteral("Raktár")));
  EXPECT_EQ(f.Ertek(1, fejlec.indexOf(QStringLiteral("Megnevezés"))).ertek.toString(), QStringLiteral("Alma"));
  EXPECT_EQ(email.Cel, QStringLiteral("Megrendelés adatlap"));
  EXPECT_EQ(email.Cimzett, QStringLiteral("anna@vevo.hu"));
  EXPECT_EQ(email.Kapcsolattarto, QStringLiteral("Kiss Anna"));
  EXPECT_EQ(email.PartnerNev, QStringLiteral("Vevő Kft"));
  EXPECT_EQ(email.Bizonylatszam, QStringLiteral("W-9"));
  // Stays 0 although the order belongs to partner 1; the recipient is passed by name and address
  // only.
  EXPECT_EQ(email.PartnerID, 0);
  // The hook holds a reference to the local email, so it has to be removed before the test
  // returns.
  FoablakAblakok().EmailKuldesForm = nullptr;
}
