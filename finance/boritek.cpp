/*
 * Collects the size, sender mode and addressee of an envelope in a modal dialog and turns them
 * into a one-page report. A single envelope goes to the preview, while a batch prints one report
 * for each non-zero partner id in Ugyfelek. Both routes end in Riportkeszites, which reads the
 * widgets as they stand, so anything that has to affect the print must be set in the widgets
 * first. The registry supplies the starting choices when the dialog first appears and gets them
 * back on OK, before printing. Openers must fill Memo1, or TobbCimzett and Ugyfelek, before the
 * dialog is shown.
 */
#include "finance/boritek.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/kozos.h"
#include "common/postazasicim.h"
#include "common/szurtnyilvantartasok.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/folyamatban.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
// The position in this list ties a stored text to its radio button, so the order must match the
// button lists in ElsoMegjelenes and feladoMod. Riportkeszites also tests the texts by their
// beginning and end, so rewording one changes what is printed.
const QStringList kFeladoModok{QStringLiteral("nincs"), QStringLiteral("szöveg"), QStringLiteral("logo"),
                               QStringLiteral("logo-szöveg")};
// The same index picks the paper in BoritekPapir and the button in MeretGombok, so the three
// orders must change together.
const QStringList kMeretek{QStringLiteral("LA4"), QStringLiteral("LC6"), QStringLiteral("LC6/5"), QStringLiteral("LC5")};
constexpr double kMargo = 15;
constexpr double kPixelMm = 3.78;
constexpr double kLogoSzelesseg = 50, kLogoMagassag = 20;

QString ertek(const char* nev, const QString& alap) {
  return RegistryOlvas(true, kBeallitasok, QString::fromUtf8(nev), alap);
}

// The newest logo of the company.
QImage cegLogo() {
  // The highest id counts as the newest. Without a row, or with bytes that are no readable
  // picture, the result is a null image, which the caller has to test.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select logokep from logo order by id desc limit 1"));
  return q.Eof() ? QImage() : QImage::fromData(q.Ertek(QStringLiteral("LOGOKEP")).toByteArray());
}

QString feladoSzoveg(bool orszaggal) {
  QStringList sorok;
  // A setting that is missing still adds its empty line, so the later lines keep their places.
  for (const char* kulcs : {"CEG_POSNEV", "CEG_POSVAROS", "CEG_POSCIM", "CEG_POSIRSZ"})
    sorok << BeallitasOlvas(QString::fromLatin1(kulcs), QString());
  if (orszaggal)
    sorok << BeallitasOlvas(QStringLiteral("CEG_POSORSZAG"), QStringLiteral("Magyarország")) + QLatin1Char(' ');
  return sorok.join(QLatin1Char('\n'));
}

}  // namespace

QSizeF BoritekPapir(const QString& meret) {
  // An unknown text, including the empty one meret() returns when no size button is down, gives -1
  // and so the last entry, 162 × 229.
  const int i = kMeretek.indexOf(meret);
  static const QSizeF papirok[] = {{110, 220}, {114, 162}, {114, 229}, {162, 229}};
  return papirok[i < 0 ? 3 : i];
}

QSizeF BoritekLogoMeret(const QSize& pixel) {
  const QSizeF sajat(pixel.width() / kPixelMm, pixel.height() / kPixelMm);
  // A logo of 100 × 50 pixels is about 26.5 × 13.2 mm and stays as it is. One of 756 × 378 pixels
  // would be 200 × 100 mm; the height is the tighter limit, so it shrinks to 40 × 20 mm.
  if (sajat.width() <= kLogoSzelesseg && sajat.height() <= kLogoMagassag)
    return sajat;
  return sajat.scaled(kLogoSzelesseg, kLogoMagassag, Qt::KeepAspectRatio);
}

std::function<void(Riport&)>& BoritekNyomtatoElott() {
  // The function starts empty, so callers must test it before calling. Returning a reference lets
  // others assign a new one.
  static std::function<void(Riport&)> f;
  return f;
}

TBoritekForm::TBoritekForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("BoritekForm"));
  setWindowTitle(QStringLiteral("Boríték címzése"));
  // The widgets have to exist before the next call, which is handed RendbenBtn.
  felepites();
  BeviteliAblak(RendbenBtn);
}

void TBoritekForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  m_fejlec = FejFeliratKeszites(this, fo, windowTitle());
  auto* felado = new QGroupBox(QStringLiteral("Feladóra vonatkozó beállítások"), this);
  auto* f = new QVBoxLayout(felado);
  const auto radio = [&](const char* nev, const char* felirat) {
    auto* rb = new QRadioButton(QString::fromUtf8(felirat), felado);
    rb->setObjectName(QString::fromLatin1(nev));
    f->addWidget(rb);
    // The signal comes from the button going off as well as from the one going on, so the slot
    // works from the current state only. It uses OrszagCB, so no radio button may be checked
    // before that box is created below.
    connect(rb, &QRadioButton::toggled, this, [this] { orszagEngedelyezes(); });
    return rb;
  };
  NincsRB = radio("NincsRB", "Ne nyomtasson feladót a borítékra");
  SzovegRB = radio("SzovegRB", "A feladó szövegként jelenjen meg");
  LogoRB = radio("LogoRB", "A feladó helyén csak a céglogo jelenjen meg");
  LogoSzovegRB = radio("LogoSzovegRB", "A feladó, mint céglogo és szöveg is látszódjon");
  OrszagCB = new QCheckBox(QStringLiteral("Feladónál ország megjelenítése"), felado);
  OrszagCB->setObjectName(QStringLiteral("OrszagCB"));
  f->addWidget(OrszagCB);
  fo->addWidget(felado);

  auto* cimzett = new QGroupBox(QStringLiteral("Címzett adatai (név, város, cím, irányítószám)"), this);
  m_cimzettCsoport = cimzett;
  auto* c = new QVBoxLayout(cimzett);
  Memo1 = new QPlainTextEdit(cimzett);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Tab moves on to the next control instead of putting a tab character into the address.
  Memo1->setTabChangesFocus(true);
  Memo1->setMinimumHeight(110);
  c->addWidget(Memo1);
  fo->addWidget(cimzett);

  auto* tipus = new QGroupBox(QStringLiteral("Boríték típusa"), this);
  auto* t = new QHBoxLayout(tipus);
  // Checkable tool buttons do not exclude each other by themselves; the group keeps at most one
  // size pressed.
  auto* csoport = new QButtonGroup(this);
  const char* feliratok[] = {"LA4, DL\n110x220 mm", "LC6\n114x162 mm", "LC6/5\n114x229 mm", "LC5, TC5\n162x229 mm"};
  for (int i = 0; i < 4; ++i) {
    auto* gomb = new QToolButton(tipus);
    gomb->setObjectName(QStringLiteral("MeretBtn%1").arg(i + 1));
    gomb->setText(QString::fromUtf8(feliratok[i]));
    gomb->setCheckable(true);
    gomb->setMinimumSize(110, 44);
    csoport->addButton(gomb, i);
    t->addWidget(gomb);
    MeretGombok << gomb;
  }
  fo->addWidget(tipus);
  m_gombok = NyomtatasiGombsor(this, fo, QStringLiteral("boritek.htm"), [this] { RendbenBtnClick(); });
  RendbenBtn = m_gombok.Rendben;
  MegseBtn = m_gombok.Megse;
}

void TBoritekForm::ElsoMegjelenes() {
  const int mod = kFeladoModok.indexOf(ertek("Boríték feladó címzés", QStringLiteral("szöveg")));
  // An unrecognised stored mode gives index -1, for which value() falls back to the text sender.
  QList<QRadioButton*>{NincsRB, SzovegRB, LogoRB, LogoSzovegRB}.value(mod, SzovegRB)->setChecked(true);
  OrszagCB->setChecked(ertek("Borítékon feladó ország", QStringLiteral("0")) == QLatin1String("1"));
  // A missing value means LA4, but an unrecognised one leaves every size button up, and the
  // envelope is then LC5 until the user picks a size.
  const int m = kMeretek.indexOf(ertek("Boríték méret", QStringLiteral("LA4")));
  if (m >= 0)
    MeretGombok[m]->setChecked(true);
  orszagEngedelyezes();
  const QString cim = TobbCimzett ? QStringLiteral("Borítékok kötegelt nyomtatása") : QStringLiteral("Boríték címzése");
  setWindowTitle(cim);
  m_fejlec->setText(cim);
  // In batch mode the memo is hidden but still used: kotegeltNyomtatas writes each address into
  // it.
  m_cimzettCsoport->setVisible(!TobbCimzett);
  adjustSize();
  if (TobbCimzett || !Memo1->toPlainText().isEmpty())
    RendbenBtn->setFocus();
  else
    Memo1->setFocus();
}

void TBoritekForm::orszagEngedelyezes() {
  // The country matters only where sender text is printed. Disabling the box keeps its tick, so
  // the choice is still saved and returns with a text mode.
  OrszagCB->setEnabled(SzovegRB->isChecked() || LogoSzovegRB->isChecked());
}

QString TBoritekForm::feladoMod() const {
  const QList<const QRadioButton*> gombok{NincsRB, SzovegRB, LogoRB, LogoSzovegRB};
  for (int i = 0; i < gombok.size(); ++i)
    if (gombok[i]->isChecked())
      return kFeladoModok[i];
  return kFeladoModok[1];
}

QString TBoritekForm::meret() const {
  for (int i = 0; i < MeretGombok.size(); ++i)
    if (MeretGombok[i]->isChecked())
      return kMeretek[i];
  return QString();
}

std::unique_ptr<Riport> TBoritekForm::Riportkeszites(const QString& cimzett) const {
  auto r = std::make_unique<Riport>();
  r->DokumentumNev = QStringLiteral("Boríték");
  // Paper and orientation must be set before PapirMeret() is asked below, because the whole layout
  // is calculated from its answer.
  r->EgyediPapir = BoritekPapir(meret());
  r->Fekvo = true;
  r->MargoFelso = r->MargoAlso = r->MargoBal = r->MargoJobb = kMargo;
  r->Nyomtato.nyomtatoNev = ertek("Boríték nyomtató", QStringLiteral("Default"));
  r->Nyomtato.talca = ertek("Boríték Tálca", QStringLiteral("Default"));
  const QSizeF papir = r->PapirMeret();
  const double szelesseg = papir.width() - 2 * kMargo;
  const double magassag = papir.height() - 2 * kMargo;
  RiportSav& sav = r->Reszlet;
  sav.magassag = magassag;
  // The addressee starts right of the middle and in the lower part. With a printable area of 190 ×
  // 80 mm the left edge is 190 / 2 + 10 = 105 and the top is 80 / 2 + 15 = 55.
  const double cimzettBal = szelesseg / 2 + 10;
  const double cimzettFent = magassag / 2 + kMargo;
  const QString mod = feladoMod();
  // "logo-szöveg" passes both this test and the one for the ending below, "logo" only this one,
  // "szöveg" only the other, and "nincs" neither.
  if (mod.startsWith(QLatin1String("logo"))) {
    const QImage logo = cegLogo();
    if (!logo.isNull())
      sav.Kep(QRectF(QPointF(0, 0), BoritekLogoMeret(logo.size())), logo).Nev(QStringLiteral("Logo"));
  }
  if (mod.endsWith(QStringLiteral("szöveg"))) {
    // Beside a logo the text starts at 21 mm, under the full height of the logo box, however small
    // the picture is. With the addressee's top at 55 the field is 55 - 21 - 1 = 33 mm high and
    // ends at 54.
    const double fent = mod == QStringLiteral("logo-szöveg") ? kLogoMagassag + 1 : 0;
    // Down to the addressee's top, so that it never moves the addressee.
    sav.Szoveg(QRectF(0, fent, cimzettBal - 5, cimzettFent - fent - 1), feladoSzoveg(OrszagCB->isChecked()))
        .Nev(QStringLiteral("Felado"))
        .Betu(QStringLiteral("Arial"), 10)
        .Sortores();
  }
  sav.Szoveg(QRectF(cimzettBal, cimzettFent, cimzettBal - 11, magassag - cimzettFent - 1), cimzett)
      .Nev(QStringLiteral("Cimzett"))
      .Betu(QStringLiteral("Arial"), 10)
      .Sortores();
  return r;
}

void TBoritekForm::RendbenBtnClick() {
  NyomtatasJogosan([this] {
    // One envelope goes to the preview; the batch goes to the printer.
    if (TobbCimzett && !NyomtatoEllenorzes())
      return false;
    // The batch has no preview, so this question is the last chance to stop; a "no" leaves before
    // anything is saved or printed.
    if (TobbCimzett &&
        !IgenNemKerdes(QStringLiteral("Biztosan elindítja a borítékok kötegelt nyomtatását?\r(Az Igen gombra "
                                      "kattintva azonnal indul a nyomtatás!)"),
                       QStringLiteral("Kérdés")))
      return false;
    if ((LogoRB->isChecked() || LogoSzovegRB->isChecked()) &&
        BeallitasOlvas(QStringLiteral("LOGO megadva"), QStringLiteral("0")) == QLatin1String("0")) {
      FigyelmeztetoUzenet(QStringLiteral("A nyomtatás során a feladó csak szövegként fog megjelenni, mert jelenleg a "
                                         "beállításokban nincs megadva céges logo!"));
      // Switching the radio button before the settings are written makes the text mode both the
      // saved and the printed one.
      SzovegRB->setChecked(true);
    }
    RegistryIr(true, kBeallitasok, QStringLiteral("Boríték feladó címzés"), feladoMod());
    RegistryIr(true, kBeallitasok, QStringLiteral("Borítékon feladó ország"), LogikaiSzoveg(OrszagCB->isChecked()));
    RegistryIr(true, kBeallitasok, QStringLiteral("Boríték méret"), meret());
    if (!TobbCimzett) {
      std::unique_ptr<Riport> r = Riportkeszites(Memo1->toPlainText());
      return ElonezetMegjelenites(*r, 3);
    }
    kotegeltNyomtatas();
    return true;
  });
}

void TBoritekForm::kotegeltNyomtatas() {
  int nyomtatott = 0;
  QString hiba;
  {
    HomokoraKurzor kurzor;
    // processEvents() in the loop would otherwise let the user press the dialog's buttons while
    // the batch is running.
    setEnabled(false);
    if (FolyamatbanForm) {
      FolyamatbanForm->Mutat(QStringLiteral("Borítékok nyomtatása folyamatban"));
      // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
      FolyamatbanForm->ProgressBar1->setRange(0, std::max<int>(1, Ugyfelek.size()));
    }
    try {
      for (int i = 0; i < Ugyfelek.size(); ++i) {
        if (FolyamatbanForm)
          FolyamatbanForm->ProgressBar1->setValue(i + 1);
        QApplication::processEvents();
        // Rows without a partner move the progress bar but are not counted as printed.
        if (Ugyfelek[i] == 0)
          continue;
        PostazasiCimKitoltese(*Memo1, QString(), QString(), QString(), QString(), QString(), Ugyfelek[i]);
        std::unique_ptr<Riport> r = Riportkeszites(Memo1->toPlainText());
        r->Eszkoz = RiportEszkoz::Nyomtato;
        if (BoritekNyomtatoElott())
          BoritekNyomtatoElott()(*r);
        r->Nyomtatas();
        ++nyomtatott;
      }
    } catch (const RiportHiba& e) {
      // The first report error ends the loop, so later partners get no envelope. Its text is kept
      // and shown once the wait cursor is gone and the dialog is enabled again.
      hiba = e.uzenet();
    }
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
    setEnabled(true);
  }
  if (!hiba.isEmpty())
    HibaUzenet(hiba);
  if (nyomtatott > 0)
    TajekoztatoUzenet(QStringLiteral("A borítékok kötegelt nyomtatása befejeződött!"));
  else
    FigyelmeztetoUzenet(QStringLiteral("A borítékok nyomtatáshoz nincs elérhető adat! Kötegelt üzemmódban boríték "
                                       "csak olyan partnernek nyomtatható, aki szerepel a partnernyilvántartásban!"));
  accept();
}

void BoritekCimzes(const QString& cim) {
  TBoritekForm ablak;
  ablak.Memo1->setPlainText(cim);
  ModalMutat(&ablak);
}

void BoritekKotegelt(const QList<int>& ugyfelek) {
  TBoritekForm ablak;
  ablak.TobbCimzett = 1;
  ablak.Ugyfelek = ugyfelek;
  ModalMutat(&ablak);
}

namespace {

// The partner ids of the register's listed invoices, every row fetched.
QList<int> listaUgyfelei(QTableView* grid) {
  QAbstractItemModel* m = grid->model();
  // The model may load its rows in portions; without this loop only those fetched so far would get
  // envelopes.
  while (m->canFetchMore({}))
    m->fetchMore({});
  const RiportAdatok sorok = RiportAdatok::Modellbol(*m);
  QList<int> l;
  // Ids are not merged: a partner with three listed invoices appears three times and gets three
  // envelopes.
  for (int s = 0; s < sorok.SorSzam(); ++s)
    l << sorok.Ertek(s, QStringLiteral("UGYFELID")).toInt();
  return l;
}

}  // namespace

void BoritekTelepitese() {
  SzurtNyilvantartasok().Boritek = [](const QString& cim) { BoritekCimzes(cim); };
  SzamlanyilvHivasok().Boritek = [](TSzamlanyilvForm& nyilv, bool lista) {
    if (lista)
      return BoritekKotegelt(listaUgyfelei(nyilv.wwDBGrid1));
    // With an empty list the dialog opens with an empty address and the cursor in the memo.
    BoritekCimzes(nyilv.SorDarab() > 0 ? UgyfelPostazasiCim(nyilv.AktualisErtek(QStringLiteral("ugyfelid")).toInt())
                                       : QString());
  };
}
