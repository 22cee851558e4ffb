// "Pénztárgép beállítása": opening on the stored model, the explanation,
// the checks of port, footer and codes, saving, the preset codes and the
// connection test against the stand-in register.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "retail/penztargepbeall.h"
#include "retail/penztargeptelepites.h"
#include "settings/beallitashivasok.h"
#include "tests/retail/penztargepteszt.h"
#include "tests/support/penztargeppeer.h"

namespace {

// Returned for a key that does not exist. It has to differ from an empty string, because an empty
// model is a valid stored value that NoRegisterKeepsTheModelsValues looks for.
const QString kNincsTarolva = QStringLiteral("nincs");
const QString kSzabvanyKerdes = QStringLiteral("Biztos benne, hogy nem szabványos soros portot ad meg?");

QString tarolt(const QString& nev) { return RegistryOlvas(true, PenztargepSzekcio, nev, kNincsTarolva); }
// Settings are kept per model: the key is the model name, a space and the suffix, as in "FISCAT
// NEON+ A241 Port" further down.
QString taroltTipusErtek(const char* utotag) { return tarolt(kTipus + QLatin1Char(' ') + QLatin1String(utotag)); }

}  // namespace

// Base of the window's tests. Each call of megnyitas() builds a new window from what is stored at
// that moment, so a test stores its values first, opens, edits, saves and then reads the store
// back.
class PenztargepBeall : public PenztargepTeszt {
 protected:
  void SetUp() override {
    PenztargepTeszt::SetUp();
    Foablak().EnterNavigacio = false;
    // A port that is accepted without a question, so tests about other fields can save without
    // having to queue an answer.
    Beallitas("Port", QStringLiteral("/dev/ttyUSB0"));
  }
  void megnyitas() {
    // Replaces the window of the previous round; the new one is constructed before the old one is
    // destroyed.
    ablak = std::make_unique<TPenztargepBeallForm>();
    ablak->show();
    ablak->activateWindow();
    // Focus checks hold only in an active window, so the wait is needed before hasFocus() means
    // anything. ASSERT leaves this helper alone: after a failure the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ablak.get()));
  }
  // Clears the recorded messages first, so that what a test reads afterwards belongs to this
  // click. False covers both a refused save and a window still open, since a dialog's result is
  // not Accepted until it is accepted.
  bool mentes() {
    Ui().torles();
    ablak->OKBtn->click();
    return ablak->result() == QDialog::Accepted;
  }
  // A refused save: the message alone, the field at fault focused, the
  // window open.
  void elutasitva(const QString& uzenet, QWidget* mezo) {
    EXPECT_FALSE(mentes());
    EXPECT_EQ(Ui().szovegek(), QStringList{uzenet});
    EXPECT_TRUE(mezo->hasFocus());
    // The result alone cannot tell a refused save from a closed window, so the visibility is
    // checked as well.
    EXPECT_TRUE(ablak->isVisible());
  }
  std::unique_ptr<TPenztargepBeallForm> ablak;
};

TEST_F(PenztargepBeall, OpensOnTheStoredModel) {
  // The stored model is matched in any case. An empty or unknown one, such as A999, selects entry
  // 0, which has no settings group.
  const struct {
    const char* tipus;
    int elem;
  } esetek[] = {{"", 0}, {"cashbox base a240", 1}, {"FISCAT Neon+ A241", 3}, {"CASHBOX Base A999", 0}};
  for (const auto& e : esetek) {
    RegistryIr(true, PenztargepSzekcio, QStringLiteral("Tipus"), QString::fromUtf8(e.tipus));
    megnyitas();
    EXPECT_EQ(ablak->PenztargepCombo->currentIndex(), e.elem) << e.tipus;
    EXPECT_EQ(ablak->BeallGroupBASENEON->isVisible(), e.elem > 0);
    EXPECT_TRUE(ablak->PenztargepCombo->hasFocus());
    // The window with its frame may take at most 568 by 1024 pixels. It is measured for each
    // model, as the visible group changes the height.
    EXPECT_LE(ablak->frameGeometry().height(), 600 - 32);
    EXPECT_LE(ablak->frameGeometry().width(), 1024);
  }
  RegistryIr(true, PenztargepSzekcio, QStringLiteral("Tipus"), QStringLiteral("CASHBOX Base A240"));
  megnyitas();
  EXPECT_EQ(ablak->BeallGroupBASENEON->title(), QStringLiteral("CASHBOX Base A240 pénztárgép beállításai"));
  EXPECT_EQ(ablak->EditPort->currentText(), QStringLiteral("/dev/ttyUSB0"));
  EXPECT_EQ(ablak->LablecMemo->toPlainText(), QStringLiteral("Köszönjük!"));
  // The memo returns plain \n breaks, whereas the store uses \r\n; saving converts them, as the
  // Footer and CollectorCodes cases show.
  EXPECT_EQ(ablak->GyujtokodokMemo->toPlainText(), QStringLiteral("A:31\nB:32\nC:33\nD:34\nE:35"));
  EXPECT_EQ(ablak->EditPort->toolTip(), QStringLiteral("Adja meg, hogy a pénztárgép a számítógép melyik soros portjára "
                                                       "van csatlakoztatva (pl. /dev/ttyUSB0)! A listában a számítógép "
                                                       "soros portjai közül választhat."));
}

// The machine's serial devices are offered; the stored port stays shown
// whether or not it is among them, and a chosen one is saved.
TEST_F(PenztargepBeall, OffersTheSerialDevices) {
  // The device list comes through a replaceable function shared by the whole process. It is kept
  // here and put back at the end, so later tests see the original again.
  const auto eredeti = SorosEszkozok();
  // Two fixed names make the test independent of the machine's real ports. Neither is the stored
  // /dev/ttyUSB0, so the check of the current text covers a stored port that is not on the list.
  SorosEszkozok() = [] { return QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB1")}; };
  RegistryIr(true, PenztargepSzekcio, QStringLiteral("Tipus"), QStringLiteral("CASHBOX Base A240"));
  megnyitas();
  QStringList felajanlott;
  for (int i = 0; i < ablak->EditPort->count(); ++i)
    felajanlott << ablak->EditPort->itemText(i);
  EXPECT_EQ(felajanlott, (QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB1")}));
  EXPECT_EQ(ablak->EditPort->currentText(), QStringLiteral("/dev/ttyUSB0"));
  ablak->EditPort->setCurrentIndex(1);
  Ui().torles();
  ablak->OKBtn->click();
  EXPECT_EQ(ablak->result(), QDialog::Accepted);
  EXPECT_EQ(taroltTipusErtek("Port"), QStringLiteral("/dev/ttyUSB1"));
  SorosEszkozok() = eredeti;
}

// The explanation follows the choice and whether a receipt printer is set.
TEST_F(PenztargepBeall, Explanation) {
  // The end of the advice to set up a receipt printer. It must appear with and without a register
  // as long as no printer is set, and vanish in both cases once there is one.
  const QString blokknyomtatoNelkul = QStringLiteral("úgy állítson be blokknyomtatót a Beállítások \\ Nyomtató "
                                                     "beállítások menüpontban!");
  const QString korlat = QStringLiteral("- A pénztárgépes nyugtán maximum 220 termék szerepelhet!");
  megnyitas();
  const QString penztargepes = ablak->MukodesMemo->toPlainText();
  EXPECT_TRUE(penztargepes.startsWith(QStringLiteral("Ebben az üzemmódban a program fogja vezérelni a pénztárgépet")));
  EXPECT_TRUE(penztargepes.contains(QStringLiteral("Amennyiben szeretne egyszerűsített számlát is nyomtatni, ") +
                                    blokknyomtatoNelkul + QStringLiteral("\n\nSzámla esetén az egyszerűsített számlát a "
                                                                         "blokknyomtató")));
  EXPECT_TRUE(penztargepes.endsWith(korlat + QStringLiteral("\n- Az alkalmazott százalékos felár nem lehet 100%-nál "
                                                            "nagyobb!")));
  ablak->PenztargepCombo->setCurrentIndex(0);
  const QString onallo = ablak->MukodesMemo->toPlainText();
  EXPECT_TRUE(onallo.startsWith(QStringLiteral("A program és számítógép nincs külön összekötve a pénztárgéppel")));
  EXPECT_TRUE(onallo.contains(QStringLiteral("Számla esetén az egyszerűsített számlát szintén a blokknyomtató")));
  EXPECT_TRUE(onallo.contains(blokknyomtatoNelkul));
  EXPECT_FALSE(ablak->BeallGroupBASENEON->isVisible());

  // Written while the window is open. The next change of the model must already show the effect,
  // so the explanation has to read the printer setting again on each change instead of once at
  // opening.
  RegistryIr(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QStringLiteral("Direkt"));
  ablak->PenztargepCombo->setCurrentIndex(2);
  EXPECT_FALSE(ablak->MukodesMemo->toPlainText().contains(blokknyomtatoNelkul));
  EXPECT_TRUE(ablak->MukodesMemo->toPlainText().contains(korlat));
  EXPECT_EQ(ablak->BeallGroupBASENEON->title(), QStringLiteral("CASHBOX Base GPS A265 pénztárgép beállításai"));
  ablak->PenztargepCombo->setCurrentIndex(0);
  EXPECT_FALSE(ablak->MukodesMemo->toPlainText().contains(blokknyomtatoNelkul));
}

TEST_F(PenztargepBeall, Port) {
  // A null tarolt means that the save is refused. Surrounding spaces are cut before the check. The
  // /dev/ttyUSB0/x row shows that a good beginning is not enough: what follows the known name
  // counts too.
  const struct {
    const char* port;
    bool kerdez;
    QMessageBox::StandardButton valasz;
    const char* tarolt;
  } esetek[] = {
      {" /dev/ttyUSB0 ", false, QMessageBox::NoButton, "/dev/ttyUSB0"},
      {"/dev/ttyS1", false, QMessageBox::NoButton, "/dev/ttyS1"},
      {"/dev/ttyACM0", false, QMessageBox::NoButton, "/dev/ttyACM0"},
      {"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", false, QMessageBox::NoButton,
       "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"},
      {"COM3", true, QMessageBox::Yes, "COM3"},
      {"/dev/pts/4", true, QMessageBox::No, nullptr},
      {"/dev/ttyUSB0/x", true, QMessageBox::No, nullptr},
  };
  for (const auto& e : esetek) {
    // This old value is what must still be there after a refused save. It also keeps the earlier
    // row's port from passing for a newly saved one.
    Beallitas("Port", QStringLiteral("régi"));
    megnyitas();
    ablak->EditPort->setEditText(QString::fromUtf8(e.port));
    Ui().torles();
    if (e.kerdez)
      Ui().valaszok = {e.valasz};
    ablak->OKBtn->click();
    // The whole list is compared, so a question asked for a standard port fails just like one
    // missing for an unusual port.
    EXPECT_EQ(Ui().kerdesek, e.kerdez ? std::vector<QString>{kSzabvanyKerdes} : std::vector<QString>{}) << e.port;
    EXPECT_EQ(ablak->result() == QDialog::Accepted, e.tarolt != nullptr);
    EXPECT_EQ(taroltTipusErtek("Port"), e.tarolt ? QString::fromUtf8(e.tarolt) : QStringLiteral("régi"));
    if (!e.tarolt)
      EXPECT_TRUE(ablak->EditPort->hasFocus());
  }
  megnyitas();
  // Spaces alone count as an empty field: the save is refused with a message, and the question
  // about unusual ports does not come up.
  ablak->EditPort->setEditText(QStringLiteral("   "));
  elutasitva(QStringLiteral("Kérem, töltse ki a pénztárgép port mezőt!"), ablak->EditPort);
}

TEST_F(PenztargepBeall, Footer) {
  QStringList tizenketto;
  for (int i = 1; i <= 12; ++i)
    tizenketto << QString::number(i);
  // The limits are 32 characters and 12 lines, both inclusive. The twelve-line text ends in a
  // break, and the empty line after it is not counted as a thirteenth. Lines are trimmed at both
  // ends before storing, but a text of blanks alone is stored unchanged.
  const struct {
    QString beirt;
    QString tarolt;  // empty: refused
    const char* uzenet;
  } esetek[] = {
      {QString(32, QLatin1Char('x')), QString(32, QLatin1Char('x')), nullptr},
      {QString(33, QLatin1Char('x')), QString(), "Egy sorban maximum csak 32 karaktert adhat meg!"},
      {tizenketto.join(QLatin1Char('\n')) + QLatin1Char('\n'), tizenketto.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
       nullptr},
      {(tizenketto + QStringList{QStringLiteral("13")}).join(QLatin1Char('\n')), QString(),
       "A lábléc sorok száma maximum 12 sor lehet!"},
      {QStringLiteral("  Köszönjük!  \n Viszlát "), QStringLiteral("Köszönjük!\r\nViszlát"), nullptr},
      {QStringLiteral("   "), QStringLiteral("   "), nullptr},
  };
  for (const auto& e : esetek) {
    Beallitas("Lablec", QStringLiteral("régi"));
    megnyitas();
    ablak->LablecMemo->setPlainText(e.beirt);
    // The message decides the branch here; the empty tarolt of the refused rows is just a filler.
    if (e.uzenet) {
      elutasitva(QString::fromUtf8(e.uzenet), ablak->LablecMemo);
      EXPECT_EQ(taroltTipusErtek("Lablec"), QStringLiteral("régi"));
    } else {
      EXPECT_TRUE(mentes()) << e.beirt.toStdString();
      EXPECT_EQ(taroltTipusErtek("Lablec"), e.tarolt);
    }
  }
}

TEST_F(PenztargepBeall, CollectorCodes) {
  const QString helytelen = QStringLiteral("Helytelenül adta meg");
  // A line is one unaccented letter or a digit, a colon and a number from 1 to 99, so A:1 and 9:99
  // pass while A:0 and A:100 do not. Letters keep their case in the store. A closing break is
  // kept, but an empty line in the middle is refused. Blanks alone get a different opening of the
  // message.
  const struct {
    QString beirt;
    QString tarolt;     // empty: refused
    QString uzenetEleje;
  } esetek[] = {
      {QStringLiteral(" a:31 \n b:32"), QStringLiteral("a:31\r\nb:32"), QString()},
      {QStringLiteral("A:1\n9:99\n"), QStringLiteral("A:1\r\n9:99\r\n"), QString()},
      {QStringLiteral("A:0"), QString(), helytelen},
      {QStringLiteral("A:100"), QString(), helytelen},
      {QStringLiteral("A:-1"), QString(), helytelen},
      {QStringLiteral("A:"), QString(), helytelen},
      {QStringLiteral("AB:31"), QString(), helytelen},
      {QStringLiteral("A31"), QString(), helytelen},
      {QStringLiteral("Á:31"), QString(), helytelen},
      {QStringLiteral("A:31\n\nB:32"), QString(), helytelen},
      {QStringLiteral(" \n "), QString(), QStringLiteral("Nem adta meg")},
  };
  // Both refusals end in this same explanation, so a case names just the beginning and the full
  // message is put together from the two.
  const QString magyarazat = QStringLiteral(
      " az ÁFA gyűjtőkhöz tartozó sorszámokat!\r\n\r\nA pénztárgép menüjében (lezárt nap esetén) a P-mode \\ "
      "Beállítási adat \\ Gyűjtők menüpontban a pénztárgép ki tudja nyomtani a felprogramozott gyűjtők "
      "sorszámait.\r\nEzt párosítsa össze az alábbi szintaktikát használva, például:\r\n\r\nA:31\r\nB:32\r\nC:33\r\n"
      "D:34\r\nE:35");
  for (const auto& e : esetek) {
    Beallitas("AFAgyujtotechnikaikodok", QStringLiteral("régi"));
    megnyitas();
    ablak->GyujtokodokMemo->setPlainText(e.beirt);
    if (e.tarolt.isEmpty()) {
      elutasitva(e.uzenetEleje + magyarazat, ablak->GyujtokodokMemo);
      EXPECT_EQ(taroltTipusErtek("AFAgyujtotechnikaikodok"), QStringLiteral("régi")) << e.beirt.toStdString();
    } else {
      EXPECT_TRUE(mentes()) << e.beirt.toStdString();
      EXPECT_EQ(taroltTipusErtek("AFAgyujtotechnikaikodok"), e.tarolt);
    }
  }
  megnyitas();
  // An empty memo would be refused, so the successful save below shows that the action itself
  // filled in the codes.
  ablak->GyujtokodokMemo->clear();
  ablak->ForgalmazoiKodok1->trigger();
  EXPECT_EQ(ablak->ForgalmazoiKodok1->text(), QStringLiteral("DIRARIR forgalmazó által használt technikai kódok"));
  EXPECT_TRUE(mentes());
  EXPECT_EQ(taroltTipusErtek("AFAgyujtotechnikaikodok"), kKodok);
}

// "Nincs pénztárgép beállítva" stores an empty model and keeps what was set
// for the models; Cancel writes nothing.
TEST_F(PenztargepBeall, NoRegisterKeepsTheModelsValues) {
  megnyitas();
  ablak->PenztargepCombo->setCurrentIndex(3);
  ablak->EditPort->setEditText(QStringLiteral("/dev/ttyUSB1"));
  ablak->LablecMemo->setPlainText(QStringLiteral("Viszlát"));
  ablak->GyujtokodokMemo->setPlainText(QStringLiteral("A:1"));
  ASSERT_TRUE(mentes());
  // The model is stored as the list spells it, while the per-model keys and BeallitottPenztargep()
  // use the upper-case form. Both spellings appear here because code that reads the keys depends
  // on the difference.
  EXPECT_EQ(tarolt(QStringLiteral("Tipus")), QStringLiteral("FISCAT Neon+ A241"));
  EXPECT_EQ(tarolt(QStringLiteral("FISCAT NEON+ A241 Port")), QStringLiteral("/dev/ttyUSB1"));
  EXPECT_EQ(BeallitottPenztargep(), QStringLiteral("FISCAT NEON+ A241"));

  megnyitas();
  ablak->PenztargepCombo->setCurrentIndex(0);
  // An empty port is refused when a model is selected. Here it must pass without a message or
  // question, and it must not overwrite the model's stored port either, as the check of
  // /dev/ttyUSB1 below shows.
  ablak->EditPort->setEditText(QString());
  ASSERT_TRUE(mentes());
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(tarolt(QStringLiteral("Tipus")), QString());
  EXPECT_EQ(BeallitottPenztargep(), QString());
  EXPECT_EQ(tarolt(QStringLiteral("FISCAT NEON+ A241 Port")), QStringLiteral("/dev/ttyUSB1"));

  megnyitas();
  EXPECT_EQ(ablak->PenztargepCombo->currentIndex(), 0);
  // Choosing a model loads the values saved for it, even though the stored model is empty at this
  // point.
  ablak->PenztargepCombo->setCurrentIndex(3);
  EXPECT_EQ(ablak->EditPort->currentText(), QStringLiteral("/dev/ttyUSB1"));
  EXPECT_EQ(ablak->LablecMemo->toPlainText(), QStringLiteral("Viszlát"));
  EXPECT_EQ(ablak->GyujtokodokMemo->toPlainText(), QStringLiteral("A:1"));
  ablak->EditPort->setEditText(QStringLiteral("/dev/ttyUSB2"));
  // Both the model choice and the new port are pending now. Cancel has to drop both, so the model
  // stays empty and the port remains /dev/ttyUSB1.
  ablak->MegseBtn->click();
  EXPECT_EQ(ablak->result(), int(QDialog::Rejected));
  EXPECT_EQ(tarolt(QStringLiteral("Tipus")), QString());
  EXPECT_EQ(tarolt(QStringLiteral("FISCAT NEON+ A241 Port")), QStringLiteral("/dev/ttyUSB1"));
}

// The test saves first, asks, then makes the register reprint its last
// receipt; the operator tells whether it did.
TEST_F(PenztargepBeall, ConnectionTest) {
  using B = QMessageBox::StandardButton;
  const QString mentesKerdes = QStringLiteral(
      "A kapcsolat tesztelése előtt a jelenlegi beállítások mentésre kerülnek!\rElmenthetők a jelenlegi beállítások?");
  // The answers follow the order of the questions: a receipt already issued, the day opened, go
  // ahead, printed. A No to either of the first two ends with its own message, a No to the third
  // ends silently, and all three happen before anything is sent. A No to the last gives the
  // checklist.
  const struct {
    std::deque<B> valaszok;  // after the save's question and the port's
    bool kuldott;
    QString uzenet;
  } esetek[] = {
      // Enter on "Kinyomtatta ...?": it did.
      {{B::Yes, B::Yes, B::Yes, B::NoButton}, true, QStringLiteral("A pénztárgépkapcsolat megfelelően működik!")},
      {{B::No}, false, QStringLiteral("A kapcsolat teszteléséhez legalább 1 nyugta kiállítása szükséges!")},
      {{B::Yes, B::No}, false, QStringLiteral("A kapcsolat teszteléséhez végezze el a pénztárgép napi nyitását!")},
      {{B::Yes, B::Yes, B::No}, false, QString()},
      {{B::Yes, B::Yes, B::Yes, B::No},
       true,
       QStringLiteral("A pénztárgépkapcsolat során a program külön hibát nem tapasztalt, így a hiba elhárításához "
                      "ellenőrizze, hogy: \r\r- a pénztárgép be van kapcsolva\r- a pénztárgép és a számítógép "
                      "USB-soros kábellel megfelelően össze van kötve\r- a pénztárgép portját megfelelően adta "
                      "meg\r- a pénztárgép típusa a beállításoknak megfelelő\r- a pénztárgéppel már legalább 1 "
                      "nyugtát kiállított\r- a pénztárgép napi nyitását elvégezte\r- a pénztárgépben van szalag")},
  };
  for (const auto& e : esetek) {
    PenztargepPeer peer;
    Beallitas("Port", QStringLiteral("régi"));
    megnyitas();
    ablak->EditPort->setEditText(peer.Port());
    Ui().torles();
    // Enter on the save's question saves.
    Ui().valaszok = {B::NoButton, B::Yes};
    Ui().valaszok.insert(Ui().valaszok.end(), e.valaszok.begin(), e.valaszok.end());
    ablak->TesztButton->click();
    // Nothing left in the queue means that the test asked as many questions as the case provides
    // answers for; stopping too early would leave some.
    EXPECT_TRUE(Ui().valaszok.empty());
    EXPECT_EQ(Ui().kerdesek.front(), mentesKerdes);
    EXPECT_EQ(taroltTipusErtek("Port"), peer.Port());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList{} : QStringList{e.uzenet});
    // A command that should come gets up to five seconds. That none comes can only be shown by
    // waiting, so those cases wait just 100 ms to keep the test quick.
    EXPECT_EQ(peer.Varakozas(1, e.kuldott ? 5000 : 100), e.kuldott);
    if (e.kuldott) {
      EXPECT_EQ(peer.Parancsok()[0].nev, QStringLiteral("PEJ"));
      EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Kinyomtatta a pénztárgép az utolsó nyugtát?"));
    }
    EXPECT_TRUE(ablak->isVisible());
  }

  // No to saving, or a save the checks refuse, ends the test at once.
  for (const char* port : {"/dev/ttyUSB5", ""}) {
    Beallitas("Port", QStringLiteral("régi"));
    megnyitas();
    ablak->EditPort->setEditText(QString::fromUtf8(port));
    Ui().torles();
    // The first character tells the two cases apart. With a real port the answer is No, so nothing
    // is checked or saved. With an empty one the answer is Yes, and then the port check refuses
    // the save.
    Ui().valaszok = {*port ? B::No : B::Yes};
    ablak->TesztButton->click();
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{mentesKerdes});
    EXPECT_EQ(Ui().szovegek(),
              *port ? QStringList{} : QStringList{QStringLiteral("Kérem, töltse ki a pénztárgép port mezőt!")});
    EXPECT_EQ(taroltTipusErtek("Port"), QStringLiteral("régi"));
  }
}

// A non-standard port confirmed once (by the test) is not asked again by
// "Rendben"; every question is captioned "Kérdés".
TEST_F(PenztargepBeall, ANonStandardPortIsAskedOnce) {
  PenztargepPeer peer;
  Beallitas("Port", QStringLiteral("régi"));
  megnyitas();
  ablak->EditPort->setEditText(peer.Port());
  Ui().torles();
  // The answers are Yes to saving, Yes to the unusual port and No to having issued a receipt,
  // which ends the connection test early. None is left for the click on OK, which should not need
  // any.
  Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No};
  QTest::mouseClick(ablak->TesztButton, Qt::LeftButton);
  QTest::mouseClick(ablak->OKBtn, Qt::LeftButton);
  EXPECT_EQ(std::count(Ui().kerdesek.begin(), Ui().kerdesek.end(), kSzabvanyKerdes), 1);
  // The expected list has one "Kérdés" for each question asked, so the check holds whatever their
  // number.
  EXPECT_EQ(Ui().kerdesCimek, std::vector<QString>(Ui().kerdesek.size(), QStringLiteral("Kérdés")));
  EXPECT_EQ(ablak->result(), int(QDialog::Accepted));
  EXPECT_EQ(taroltTipusErtek("Port"), peer.Port());
}

TEST_F(PenztargepBeall, SettingsPageOpensIt) {
  // Registers the window with the settings page's calls. It has to run before the next line, which
  // opens the window through that registration and not by its class.
  PenztargepTelepitese();
  const std::unique_ptr<QDialog> d = BeallitasHivasok().PenztargepBeallForm();
  EXPECT_NE(qobject_cast<TPenztargepBeallForm*>(d.get()), nullptr);
  // The registered calls are shared by the process, so they are emptied again for the tests that
  // follow.
  BeallitasHivasok() = {};
}
