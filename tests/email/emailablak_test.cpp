// The e-mail window, the templates and the batch window on a company
// database, sending to the SMTP peer on loopback.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/nyomtatas.h"
#include "common/szovegek.h"
#include "platform/registry/registry.h"
#include "platform/titok/titok.h"
#include "settings/emailfiok.h"
#include "settings/emailkuldes.h"
#include "settings/emailkuldesbeall.h"
#include "settings/emailkuldeskotegelt.h"
#include "settings/emailsablon.h"
#include "tests/common/cegteszt.h"
#include "tests/email/smtppeer.h"

namespace {

// Walks down the logged structure of a letter to one text part. A multipart/mixed level is always
// entered at its first part, which holds the body, and other containers at part i. With
// attachments, i = 0 thus gives the plain text and i = 1 the HTML. A letter without parts skips
// the loop, and an index that does not exist ends in an empty object and so in an empty string.
QString szoveg(const QJsonObject& level, int i) {
  QJsonObject r = level.value(QStringLiteral("szerkezet")).toObject();
  while (r.contains(QStringLiteral("reszek")))
    r = r.value(QStringLiteral("reszek")).toArray().at(r.value(QStringLiteral("tipus")).toString() ==
                                                                QLatin1String("multipart/mixed")
                                                            ? 0
                                                            : i)
            .toObject();
  return r.value(QStringLiteral("szoveg")).toString();
}

}  // namespace

// Fixture for the windows that need a company database. The hooks of FoablakAblakok are global, so
// they are emptied before and after each case; the helpers below write the account, templates and
// partners a case starts from.
class EmailAblakTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    // Emptied before the installation, as the reverse order would wipe whatever it registers
    // there.
    FoablakAblakok() = {};
    EmailAblakokTelepitese();
    Foablak().EnterNavigacio = false;
    Foablak().FelhasznaloLoginNev = QStringLiteral("kovacs");
  }
  void TearDown() override {
    // The batch case leaves a hook that refers to its own local folder. That folder is gone by
    // now, so the hook must not live on into the next case.
    FoablakAblakok() = {};
    CegTeszt::TearDown();
  }
  // The account of the user for the company on the peer.
  void fiok(const SmtpPeer& peer) {
    // Writes each value under the same suffix, EmailUtotag(), that the windows are later opened
    // with. The peer must already be running, because its port is stored here.
    const auto e = [](const char* nev, const QString& ertek) { EmailErtekIras(QString::fromUtf8(nev), EmailUtotag(), ertek); };
    e("Kiszolgáló", QStringLiteral("127.0.0.1"));
    e("Port", QString::number(peer.Port()));
    e("Hitelesítés", QStringLiteral("1"));
    e("Felhasználó", QStringLiteral("kuldo@teszt.hu"));
    // The password is encrypted for the same suffix it is stored under; with another one it could
    // not be opened again.
    e("Jelszó", EmailJelszoTarolas(QStringLiteral("Titok-123"), EmailUtotag()));
    e("Feladó e-mail", QStringLiteral("kuldo@teszt.hu"));
    e("Feladó neve", QStringLiteral("Teszt Küldő"));
    // Names the peer's own CA file, so that its certificate can be verified when the connection
    // switches to TLS.
    RegistryIr(false, EmailSzekcio, QStringLiteral("Tanusitvanyok"), peer.CaFajl());
  }
  // Inserts a template and returns its id. The statement is opened like a query because "returning
  // id" gives back a row.
  int sablon(const QString& nev, const QString& targy, const QString& szoveg) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("insert into emailsablon (megnevezes,targy,szoveg) values (?,?,?) returning id"),
           {nev, targy, szoveg});
    return q.AsInteger(QStringLiteral("id"));
  }
  // Adds a partner and returns its id. The highest id is the new row's as long as ids grow and
  // nothing else inserts in between.
  int partner(const QString& nev, const QString& email, const QString& kapcsolattarto) {
    Sor(QStringLiteral("ugyfel"), {{QStringLiteral("SZLANEV"), nev},
                                   {QStringLiteral("EMAIL"), email},
                                   {QStringLiteral("KAPCSOLATTARTO"), kapcsolattarto}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from ugyfel"));
  }
};

// The window fills the recipient from the partner and the body from the
// place's default template ("Partnerünk" without a contact), sends through
// the account, and on closing deletes only the file the program made.
TEST_F(EmailAblakTeszt, SendsFromDefaultTemplateAndDeletesOwnFiles) {
  SmtpPeer peer(QStringLiteral("starttls"));
  ASSERT_TRUE(peer.Fut());
  fiok(peer);
  const int id = sablon(QStringLiteral("Próba"), QStringLiteral("#MAKRO.BIZONYLATSZAM számla"),
                        QStringLiteral("Kedves #MAKRO.CIMZETT!\r\n#MAKRO.CEGNEV: #MAKRO.FIZETENDO"));
  // The key is "Emailsablon " followed by the name of the place. The same name, "Számla küldése",
  // is passed to EmailKuldes below, which is how the window finds this template.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Emailsablon Számla küldése"), QString::number(id)));
  // The braces, backslash and angle brackets check that the name passes unchanged into plain text
  // and is escaped in HTML.
  const int p = partner(QStringLiteral("Kft {a\\b<c>}"), QStringLiteral("vevo@pelda.hu"), QString());
  // The PDF goes into EmailFajlMappa, where the program keeps its own files, while the second
  // attachment lies in an unrelated folder. Only their fate after closing tells the two apart.
  QDir().mkpath(EmailFajlMappa());
  const QString pdf = EmailFajlMappa() + QStringLiteral("SZ-1.pdf");
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("%PDF-1.4 teszt");
  f.close();
  QTemporaryDir sajat;
  const QString sajatFajl = sajat.filePath(QStringLiteral("sajat.txt"));
  QFile g(sajatFajl);
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write("x");
  g.close();
  // The file dialog opened by MellekletHozzaadas takes its answer from here, so the path has to be
  // queued before the window runs.
  Ui().fajlValaszok.push_back(sajatFajl);
  // Runs in place of the modal window, chosen by class name, which is what makes the static_cast
  // below valid. The form exists only while EmailKuldes is running, so its fields are checked in
  // here.
  Ui().ablakok[QStringLiteral("TEmailKuldesForm")] = [](QDialog* d) {
    auto* a = static_cast<TEmailKuldesForm*>(d);
    EXPECT_EQ(a->CimzettEdit->text(), QStringLiteral("vevo@pelda.hu"));
    EXPECT_EQ(a->TargyEdit->text(), QStringLiteral("SZ-1 számla"));
    // The template's "\r\n" appears as "\n" in the editor. #MAKRO.CIMZETT became "Partnerünk"
    // because the partner has no contact, and the other two macros come from the arguments of
    // EmailKuldes.
    EXPECT_EQ(a->Szoveg->toPlainText(), QStringLiteral("Kedves Partnerünk!\nKft {a\\b<c>}: 1 000 Ft"));
    EXPECT_EQ(a->SablonCombo->currentText(), QStringLiteral("Próba"));
    // Two addresses separated by a semicolon with blanks around it; the Cc header of the letter
    // must list them with a comma.
    a->MasolatEdit->setText(QStringLiteral("m@pelda.hu ; n@pelda.hu"));
    a->MellekletHozzaadas();
    a->KuldesBtnClick();
    return d->result();
  };
  // The recipient is not given here, so the address seen in the window can only come from the
  // partner's record.
  EXPECT_TRUE(EmailKuldes(p, QString(), QString(), QStringLiteral("Kft {a\\b<c>}"), QStringLiteral("Számla küldése"),
                          QStringLiteral("Számla"), pdf, QStringLiteral("SZ-1"), QStringLiteral("1 000 Ft"),
                          QString(), QString()));
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  const auto levelek = peer.Naplo(QStringLiteral("level"));
  // The size is asserted before levelek[0] is used, since indexing an empty log would be
  // undefined.
  ASSERT_EQ(levelek.size(), 1u);
  EXPECT_EQ(levelek[0].value(QStringLiteral("fejlecek")).toObject().value(QStringLiteral("Cc")).toString(),
            QStringLiteral("m@pelda.hu, n@pelda.hu"));
  // In the letter the line ends are "\r\n" again, as SMTP requires. Only the beginning is
  // compared.
  EXPECT_TRUE(szoveg(levelek[0], 0).startsWith(QStringLiteral("Kedves Partnerünk!\r\nKft {a\\b<c>}: 1 000 Ft")));
  // Of the name's special characters the angle brackets are escaped in the HTML part; the braces
  // and the backslash stay as they are.
  EXPECT_TRUE(szoveg(levelek[0], 1).contains(QStringLiteral("Kft {a\\b&lt;c&gt;}")));
  // Three parts: the body, the PDF and the user's own file.
  EXPECT_EQ(levelek[0].value(QStringLiteral("szerkezet")).toObject().value(QStringLiteral("reszek")).toArray().size(), 3);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(QFile::exists(sajatFajl));
}

// The checks stop the send with their message and keep the window open.
TEST_F(EmailAblakTeszt, ChecksRefuseBadInput) {
  SmtpPeer peer(QStringLiteral("starttls"));
  ASSERT_TRUE(peer.Fut());
  fiok(peer);
  struct Eset {
    const char* cimzett;
    const char* targy;
    const char* uzenet;
  };
  // The recipient is refused when empty, when a trailing comma leaves an empty address, and when a
  // display name is added. In the last row the recipient is accepted, so the check reaches the
  // empty subject.
  const Eset esetek[] = {
      {"", "T", "Kérem, adja meg a címzett e-mail címét!"},
      {"a@b.hu,", "T", "Kérem, hogy a mezőbe csak valós e-mail címet adjon meg!"},
      {"Név <a@b.hu>", "T", "Kérem, hogy a mezőbe csak valós e-mail címet adjon meg!"},
      {"a@bc.hu", "", "Kérem, adja meg az e-mail tárgyát!"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet);
    Ui().torles();
    TEmailKuldesAdatok adatok;
    adatok.Cimzett = QString::fromUtf8(e.cimzett);
    adatok.Targy = QString::fromUtf8(e.targy);
    TEmailKuldesForm a(adatok);
    a.show();
    // The body is filled in so that an empty text cannot be the reason for the refusal.
    a.Szoveg->setPlainText(QStringLiteral("Szöveg"));
    a.KuldesBtnClick();
    ASSERT_FALSE(Ui().szovegek().isEmpty());
    // Only the beginning is compared, so the message may go on after the expected sentence.
    EXPECT_TRUE(Ui().szovegek().first().startsWith(QString::fromUtf8(e.uzenet)));
    EXPECT_TRUE(a.isVisible());
    // Queued for a question on closing, as the window still holds an unsent letter.
    Ui().valaszok.push_back(QMessageBox::Yes);
    a.reject();
  }
  EXPECT_TRUE(peer.Naplo(QStringLiteral("level")).empty());
}

// A copied template saved unchanged is a duplicate; deleting a default
// template unbinds only this place.
TEST_F(EmailAblakTeszt, TemplateCopyAndDelete) {
  const int id = sablon(QStringLiteral("Eredeti"), QStringLiteral("T"), QStringLiteral("Szöveg"));
  // Two places share one template, so that unbinding one can be told from unbinding both.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Emailsablon Hely A"), QString::number(id)));
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Emailsablon Hely B"), QString::number(id)));
  {
    // Opened with 0 as the edited id and the source as the last argument, the form makes a new
    // template from a copy. The next block passes them the other way round and edits the existing
    // one.
    TEmailSablonSzerkForm masolat(false, 0, id);
    masolat.show();
    EXPECT_EQ(masolat.NevEdit->text(), QStringLiteral("Eredeti"));
    masolat.RendbenBtnClick();
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("Ilyen nevű sablon megnevezés már szerepel a nyilvántartásban!")});
    masolat.NevEdit->setText(QStringLiteral("Másolat"));
    masolat.RendbenBtnClick();
    EXPECT_EQ(masolat.result(), QDialog::Accepted);
  }
  // A save over a version changed meanwhile is refused.
  {
    Ui().torles();
    TEmailSablonSzerkForm szerk(false, id, 0);
    // Raises the version after the form has loaded the template, as another user's save would. The
    // form still holds the old number, so its save must notice the difference and refuse.
    Sql(MainConnection, QStringLiteral("update emailsablon set buildno=buildno+1 where id=") + QString::number(id));
    szerk.RendbenBtnClick();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A sablon adatait egy másik felhasználó módosította, így a "
                                                          "mentés nem lehetséges!")});
  }
  QComboBox lista;
  // Fills the list and selects the template with this id; SablonTorles then works on the selected
  // entry.
  SablonListaBetoltes(&lista, id);
  EXPECT_EQ(lista.currentText(), QStringLiteral("Eredeti"));
  Ui().valaszok.push_back(QMessageBox::Yes);
  EXPECT_TRUE(SablonTorles(&lista, QStringLiteral("Hely A")));
  // "nincs" is the default returned for a missing setting, so getting it back shows that the entry
  // was removed and not merely emptied.
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Emailsablon Hely A"), QStringLiteral("nincs")), QStringLiteral("nincs"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Emailsablon Hely B"), QStringLiteral("nincs")), QString::number(id));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from emailsablon where megnevezes='Másolat'")), 1);
}

// The expected texts correspond to 4 seconds for each item of the first count and 12 for each of
// the second: 4*4 + 4*12 = 64 seconds is "1 perc 4 másodpercig", 10*12 = 120 is "2 percig", 5*4 =
// 20 is "20 másodpercig". A part that is zero is left out.
TEST(KotegeltEmail, TimeEstimate) {
  struct Eset {
    int kicsi, nagy;
    const char* szoveg;
  };
  for (const Eset& e : {Eset{4, 4, "1 perc 4 másodpercig"}, Eset{0, 10, "2 percig"}, Eset{5, 0, "20 másodpercig"}})
    EXPECT_EQ(KotegeltIdoBecsles(e.kicsi, e.nagy), QString::fromUtf8(e.szoveg));
}

// A batch: the sent invoice is marked and leaves the list, the one whose
// send fails stays with its error, a row without partner blocks the
// success message.
TEST_F(EmailAblakTeszt, BatchMarksSentAndKeepsFailed) {
  SmtpPeer peer(QStringLiteral("starttls"));
  ASSERT_TRUE(peer.Fut());
  fiok(peer);
  const int id = sablon(QStringLiteral("Köteg"), QStringLiteral("#MAKRO.BIZONYLATSZAM"), QStringLiteral("Kedves #MAKRO.CIMZETT!"));
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Emailsablon Számla küldése"), QString::number(id)));
  // This partner has a contact, so the greeting must use "Kiss Anna" and not the fallback.
  const int jo = partner(QStringLiteral("Jó Kft"), QStringLiteral("jo@pelda.hu"), QStringLiteral("Kiss Anna"));
  const int rossz = partner(QStringLiteral("Rossz Kft"), QStringLiteral("rossz@pelda.hu"), QString());
  // The three invoices get the ids 1, 2 and 3 in this order; the print hook and the final check of
  // the marked row rely on that.
  Sor(QStringLiteral("szamla"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ-1")}, {QStringLiteral("UGYFELID"), jo}});
  Sor(QStringLiteral("szamla"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ-2")}, {QStringLiteral("UGYFELID"), rossz}});
  // No partner has this id, so the row cannot get a recipient.
  Sor(QStringLiteral("szamla"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ-3")}, {QStringLiteral("UGYFELID"), 9999}});
  QTemporaryDir mappa;
  // The print hook makes a PDF for every invoice but the second.
  FoablakAblakok().SzamlaNyomtatas = [&mappa](const TNyomtatasAdatok& a) {
    // Returning false without a file stands for a failed print; the row must then report the
    // missing PDF attachment.
    if (a.BizonylatID == 2)
      return false;
    const QString fajl = mappa.filePath(QStringLiteral("%1.pdf").arg(a.BizonylatID));
    QFile f(fajl);
    f.open(QIODevice::WriteOnly);
    f.write("%PDF-1.4");
    // The print hook hands its result over through this shared variable: it returns only success
    // or failure, and the sender takes the path from here.
    EmailPDFFajlNev() = fajl;
    return true;
  };
  Ui().ablakok[QStringLiteral("TEmailKuldesKotegeltForm")] = [](QDialog* d) {
    auto* a = static_cast<TEmailKuldesKotegeltForm*>(d);
    EXPECT_EQ(a->Lista->rowCount(), 3);
    EXPECT_EQ(a->SablonCombo1->currentText(), QStringLiteral("Köteg"));
    // Answers the question asked before the batch starts; it must be queued before the click.
    Ui().valaszok.push_back(QMessageBox::Yes);
    a->KuldesBtnClick();
    // Three rows become two because the sent invoice is taken out of the list, so the remaining
    // ones move up and are checked from index 0.
    EXPECT_EQ(a->Lista->rowCount(), 2);
    QStringList allapot;
    for (int i = 0; i < a->Lista->rowCount(); ++i)
      allapot << a->Lista->item(i, 1)->text() + QLatin1Char(' ') + a->Lista->item(i, 4)->text();
    // Column 1 holds the invoice number and column 4 the state, so each remaining row is checked
    // with its own reason.
    EXPECT_EQ(allapot, QStringList({QStringLiteral("SZ-2 Hiba: A PDF melléklet csatolása nem sikerült!"),
                                    QStringLiteral("SZ-3 Hiba: partner nem található")}));
    return d->result();
  };
  // The window reads its columns by the names given here, so the aliases must stay. The empty
  // strings are cast to text to give those columns a definite type.
  KotegeltEmailKuldes(true, true, 3,
                      QStringLiteral("select id, szamlaszam as bizonylatszam, ''::text as eszamlafile, 1000.0 as fizetendo, 'HUF' as "
                                     "devizanem, '0' as tizedesbeallitasok, 'Átutalás' as fizmodnyomt, "
                                     "current_date as esedekesseg, ugyfelid, 'x' as ugyfelnev, ''::text as hibanaplo "
                                     "from szamla"),
                      QStringLiteral("SZAMLA"));
  const QStringList u = Ui().szovegek();
  ASSERT_FALSE(u.isEmpty());
  // Both the failed print and the missing partner count as unsent, which makes two.
  EXPECT_TRUE(u.last().startsWith(QStringLiteral("2 levél elküldése nem sikerült!\rEllenőrizze a táblázatban")))
      << u.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where kikuldve='T'")), 1);
  // Together with the count of 1 above, this shows that exactly the first invoice was marked and
  // the failed ones can be sent again.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select id from szamla where kikuldve='T'")), 1);
  const auto levelek = peer.Naplo(QStringLiteral("level"));
  ASSERT_EQ(levelek.size(), 1u);
  EXPECT_EQ(levelek[0].value(QStringLiteral("cimzettek")).toArray(), QJsonArray({QStringLiteral("jo@pelda.hu")}));
  EXPECT_EQ(szoveg(levelek[0], 0), QStringLiteral("Kedves Kiss Anna!"));
}

// The account window: the domain presets, the checks, and a password that
// is stored encrypted and shown again as typed.
TEST_F(EmailAblakTeszt, AccountWindowPresetsChecksAndPassword) {
  {
    TEmailKuldesBeallForm a(EmailUtotag(), false);
    a.show();
    a.FeladoCimEdit->setText(QStringLiteral("iroda@freemail.hu"));
    // setText does not move the focus, so the handler for leaving the address field is called
    // directly; it fills the server, port, encryption and user name from the domain.
    a.FeladoCimKilepes();
    EXPECT_EQ(a.KiszolgaloCombo->currentText(), QStringLiteral("smtp.freemail.hu"));
    EXPECT_EQ(a.PortEdit->text(), QStringLiteral("465"));
    EXPECT_TRUE(a.SSLCheck->isChecked());
    EXPECT_EQ(a.TLSCombo->currentIndex(), 1);
    EXPECT_EQ(a.FelhasznaloEdit->text(), QStringLiteral("iroda@freemail.hu"));
    // Index 2 is OAuth2.0, which is refused for this server. The case then goes back to index 1,
    // as otherwise the port check below would not be reached.
    a.HitelesitesCombo->setCurrentIndex(2);
    a.RendbenBtnClick();
    ASSERT_EQ(Ui().szovegek().size(), 1u);
    EXPECT_TRUE(Ui().szovegek().first().startsWith(QStringLiteral("Az OAuth2.0 hitelesítés jelenleg csak Office 365-ös")));
    a.HitelesitesCombo->setCurrentIndex(1);
    // A port of 0 counts as not given.
    a.PortEdit->setText(QStringLiteral("0"));
    Ui().torles();
    a.RendbenBtnClick();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg a kiszolgáló portszámát (alapesetben: 25)!")});
    a.PortEdit->setText(QStringLiteral("465"));
    a.JelszoEdit->setText(QStringLiteral("Titok-123"));
    a.RendbenBtnClick();
    EXPECT_EQ(a.result(), QDialog::Accepted);
  }
  const QString tarolt = EmailErtek(QStringLiteral("Jelszó"), EmailUtotag(), QString());
  EXPECT_FALSE(tarolt.isEmpty());
  EXPECT_FALSE(tarolt.contains(QStringLiteral("Titok")));
  // The other restoring function must not give the password back, so the value is not stored in
  // the form which that function reads.
  EXPECT_NE(JelszoVisszaallitas(tarolt), QStringLiteral("Titok-123"));
  // A second window has only the store to read from, so the password it shows was really saved and
  // decrypted.
  TEmailKuldesBeallForm ujra(EmailUtotag(), false);
  EXPECT_EQ(ujra.JelszoEdit->text(), QStringLiteral("Titok-123"));
  EXPECT_EQ(ujra.JelszoEdit->echoMode(), QLineEdit::Password);
}

// A stored password this workstation's key cannot open is shown as
// unreadable with the reason, and kept by a save that leaves the field
// empty; a password typed anew replaces it.
TEST_F(EmailAblakTeszt, UnreadablePasswordIsKeptUntilANewOneIsTyped) {
  const auto e = [](const char* nev, const QString& ertek) { EmailErtekIras(QString::fromUtf8(nev), EmailUtotag(), ertek); };
  e("Kiszolgáló", QStringLiteral("smtp.pelda.hu"));
  e("Felhasználó", QStringLiteral("kuldo@pelda.hu"));
  e("Feladó e-mail", QStringLiteral("kuldo@pelda.hu"));
  e("Jelszó", EmailJelszoTarolas(QStringLiteral("Titok-123"), EmailUtotag()));
  // The exact stored string is kept, so that the later comparison also notices if the value was
  // merely encrypted again.
  const QString tarolt = EmailErtek(QStringLiteral("Jelszó"), EmailUtotag(), QString());
  // Another workstation's key.
  ASSERT_TRUE(QFile::remove(titok::kulcsFajl()));
  // Hiding a throwaway value creates a new key file. The stored password then meets a different
  // key, not a missing one, and the result of this call is needed only for its success.
  ASSERT_TRUE(TitokElrejtes(QStringLiteral("x"), EmailJelszoKotes(EmailUtotag())).sikeres);
  Ui().torles();
  {
    TEmailKuldesBeallForm a(EmailUtotag(), false);
    // The message comes while the window is being built, before it is shown; the record was
    // emptied just above, so it is the only one.
    ASSERT_EQ(Ui().szovegek().size(), 1u);
    EXPECT_TRUE(Ui().szovegek().first().contains(QStringLiteral("nem nyitja a tárolt titkos adatot")));
    EXPECT_TRUE(a.JelszoEdit->text().isEmpty());
    EXPECT_EQ(a.JelszoEdit->placeholderText(), QStringLiteral("(a tárolt jelszó nem olvasható)"));
    // The field is empty only because the value could not be read, so saving must not take that as
    // a wish to delete the password.
    a.RendbenBtnClick();
    EXPECT_EQ(a.result(), QDialog::Accepted);
    EXPECT_TRUE(Ui().kerdesek.empty());
  }
  EXPECT_EQ(EmailErtek(QStringLiteral("Jelszó"), EmailUtotag(), QString()), tarolt);
  Ui().torles();
  {
    TEmailKuldesBeallForm a(EmailUtotag(), false);
    a.JelszoEdit->setText(QStringLiteral("Uj-456"));
    a.RendbenBtnClick();
    EXPECT_EQ(a.result(), QDialog::Accepted);
  }
  Ui().torles();
  // The new password was encrypted with the present key, so this window opens without a message.
  TEmailKuldesBeallForm ujra(EmailUtotag(), false);
  EXPECT_EQ(ujra.JelszoEdit->text(), QStringLiteral("Uj-456"));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// Another server or port typed into the account window takes the stored
// password out, readable or not: it is asked for again, never kept for
// the new server.
TEST_F(EmailAblakTeszt, AnotherServerGetsNoStoredPassword) {
  const auto e = [](const char* nev, const QString& ertek) { EmailErtekIras(QString::fromUtf8(nev), EmailUtotag(), ertek); };
  e("Kiszolgáló", QStringLiteral("smtp.pelda.hu"));
  e("Hitelesítés", QStringLiteral("1"));
  e("Felhasználó", QStringLiteral("kuldo@pelda.hu"));
  e("Feladó e-mail", QStringLiteral("kuldo@pelda.hu"));
  e("Jelszó", EmailJelszoTarolas(QStringLiteral("Titok-123"), EmailUtotag()));
  const QString tarolt = EmailErtek(QStringLiteral("Jelszó"), EmailUtotag(), QString());
  {
    TEmailKuldesBeallForm a(EmailUtotag(), false);
    a.show();
    // The old name is selected and overwritten by key clicks, so the window sees the change as
    // typed by the user.
    a.KiszolgaloCombo->lineEdit()->selectAll();
    QTest::keyClicks(a.KiszolgaloCombo->lineEdit(), QStringLiteral("smtp.masik.hu"));
    EXPECT_TRUE(a.JelszoEdit->text().isEmpty());
    Ui().torles();
    // The server has changed and the password field is empty, so the save is refused and the
    // window stays open.
    a.RendbenBtnClick();
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("A kiszolgáló adatai megváltoztak, ezért kérem, adja meg újra a jelszót!")});
    EXPECT_NE(a.result(), QDialog::Accepted);
  }
  // The refused save left the stored password untouched; it still belongs to the old server.
  EXPECT_EQ(EmailErtek(QStringLiteral("Jelszó"), EmailUtotag(), QString()), tarolt);

  // Unreadable here, it is not kept for another port either.
  ASSERT_TRUE(QFile::remove(titok::kulcsFajl()));
  ASSERT_TRUE(TitokElrejtes(QStringLiteral("x"), EmailJelszoKotes(EmailUtotag())).sikeres);
  Ui().torles();
  TEmailKuldesBeallForm a(EmailUtotag(), false);
  a.show();
  a.PortEdit->selectAll();
  QTest::keyClicks(a.PortEdit, QStringLiteral("2525"));
  // Drops the message about the unreadable password that came with opening the window.
  Ui().torles();
  // Unlike the readable case above, this save goes through with the queued Yes. The stored
  // password ends up empty, whereas with server and port unchanged it would have been kept.
  Ui().valaszok = {QMessageBox::Yes};
  a.RendbenBtnClick();
  EXPECT_EQ(a.result(), QDialog::Accepted);
  EXPECT_EQ(EmailErtek(QStringLiteral("Jelszó"), EmailUtotag(), QString()), QString());
}
