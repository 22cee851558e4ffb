/*
 * Builds the page for a company's own data: billing and postal address, tax numbers, other invoice
 * text, list headings and the Qvik payment pair. The constructor creates the controls, binds the
 * edited ones to stored keys and hangs its check and after-load work on the base page. While the
 * user types, an event filter turns leaving a field into lookups between postal code and city, and
 * into copies from the billing to the postal address. The tax number as it stood after loading is
 * kept, so the check can tell a changed number from an old one. The Qvik secret has its own load
 * and save path because it is stored encrypted.
 */
#include "settings/cimadatoklap.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/qvik.h"
#include "common/szovegek.h"
#include "platform/ui/kitoltottmezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "taxauthority/adoszamellenorzes.h"

namespace {

const QString kMagyarorszag = QStringLiteral("Magyarország");
constexpr int kMemoHossz = 255;
// Serves both as the visible height of the text box and as the limit in ellenorzes. The rejection
// message there spells out 7 in words of its own, so change the two together.
constexpr int kMemoSorok = 7;

// Nearly every emptiness test on the page goes through this, so a field holding only spaces counts
// as empty.
QString t(const QLineEdit* m) { return m->text().trimmed(); }

// A line break at the very end does not count as a further line: "a\nb\n" splits into three parts,
// the empty last one is dropped and the result is 2. Empty text splits into one empty part, which
// stays, so it gives 1.
int memoSorai(const QString& szoveg) {
  QStringList sorok = szoveg.split(QLatin1Char('\n'));
  if (sorok.size() > 1 && sorok.last().isEmpty())
    sorok.removeLast();
  return int(sorok.size());
}

}  // namespace

TCimadatokLap::TCimadatokLap(QWidget* szulo)
    : TBeallitasLap(QStringLiteral("CimadatokPanel"), QStringLiteral("BEALLIT_CEGESCIMADATOK"),
                    QStringLiteral("beallitasok_cimadatok.htm"), szulo) {
  // The controls must exist before kulcsokFelvetele, which hands their pointers to the keys, and
  // before ElsoMezo is set.
  feluletLetrehozas();
  Tomorites();
  kulcsokFelvetele();
  ElsoMezo = EditCegOrszag;
  Ellenorzes = [this] { return ellenorzes(); };
  BetoltesUtan = [this] {
    // The company name comes from a lookup by company id, not from a key of this page, so it is
    // filled here on each load. The postal name falls back to it when nothing is stored there.
    EditCegNev->setText(CegnevLekerdezes(Foablak().CegID));
    if (t(EditPosNev).isEmpty())
      EditPosNev->setText(EditCegNev->text());
    // Must be taken once the keys have filled the edit. ellenorzes compares with it to see whether
    // the tax number changed, and an empty value tells it that the company had none when the page
    // was loaded.
    RegiAdoszam = t(EditAdoszam);
    // The button is left out of the Enter path; the text box of other data
    // is a field to fill and takes clicks and Tab.
    BtnCimatvet->setFocusPolicy(Foablak().EnterNavigacio ? Qt::NoFocus : Qt::StrongFocus);
  };
}

void TCimadatokLap::feluletLetrehozas() {
  const auto mezo = [this](const char* nev, int hossz) { return UjMezo(this, QString::fromLatin1(nev), hossz); };
  EditCegNev = mezo("EditCegNev", 100);
  EditCegNev->setReadOnly(true);
  // Read-only alone would still let the field take focus; without a focus policy it stays out of
  // the Tab path too.
  EditCegNev->setFocusPolicy(Qt::NoFocus);
  EditCegOrszag = mezo("EditCegOrszag", 40);
  EditCegIrsz = mezo("EditCegIrsz", 10);
  EditCegVaros = mezo("EditCegVaros", 40);
  EditCegCim = mezo("EditCegCim", 100);
  EditPosNev = mezo("EditPosNev", 100);
  EditPosOrszag = mezo("EditPosOrszag", 40);
  EditPosIrsz = mezo("EditPosIrsz", 10);
  EditPosVaros = mezo("EditPosVaros", 40);
  EditPosCim = mezo("EditPosCim", 100);
  EditAdoszam = mezo("EditAdoszam", 20);
  EditEUAdoszam = mezo("EditEUAdoszam", 20);
  EditListaSor1 = mezo("EditListaSor1", 80);
  EditListaSor1->setToolTip(QStringLiteral("Az 1. sor maximum 80 karakter lehet!"));
  EditListaSor2 = mezo("EditListaSor2", 35);
  EditListaSor2->setToolTip(QStringLiteral("A 2. sor maximum 35 karakter lehet!"));
  EditQvikTID = mezo("EditQvikTID", 15);
  EditQvikSecret = mezo("EditQvikSecret", 32);
  EditQvikSecret->setEchoMode(QLineEdit::Password);
  EditKiallitoMemo = new QPlainTextEdit(this);
  EditKiallitoMemo->setObjectName(QStringLiteral("EditKiallitoMemo"));
  // A plain text edit would otherwise insert a tab character and hold the user inside the box.
  EditKiallitoMemo->setTabChangesFocus(true);
  EditKiallitoMemo->setFixedHeight(EditKiallitoMemo->fontMetrics().lineSpacing() * kMemoSorok + 12);
  connect(EditKiallitoMemo, &QPlainTextEdit::textChanged, this, [this] {
    const QString s = EditKiallitoMemo->toPlainText();
    // Setting the cut text raises textChanged again. The second pass finds exactly 255 characters
    // and stops, so the comparison must stay strictly greater.
    if (s.size() > kMemoHossz)
      EditKiallitoMemo->setPlainText(s.left(kMemoHossz));
  });
  CBKiallitoOrszag = UjJelolo(this, QStringLiteral("CBKiallitoOrszag"), QStringLiteral("Ország megjelenítése a számlán"));
  CBFelhasznaloNyomt = UjJelolo(this, QStringLiteral("CBFelhasznaloNyomt"),
                                QStringLiteral("Felhasználói fiók (teljes név) megjelenítése a bizonylatokon"));
  CBKATA = UjJelolo(this, QStringLiteral("CBKATA"), QStringLiteral("KATA (kisadózók tételes adója) szerint adózik a cég"));
  BtnCimatvet = new QPushButton(QStringLiteral("Számlázási &cím átvétele >>"), this);
  BtnCimatvet->setObjectName(QStringLiteral("BtnCimatvet"));
  // In a dialog an auto-default button can be pressed by Enter, which here would overwrite the
  // postal address.
  BtnCimatvet->setAutoDefault(false);
  connect(BtnCimatvet, &QPushButton::clicked, this, &TCimadatokLap::BtnCimatvetClick);

  // The order of the five edits must match the captions: name, country, postal code, city,
  // address. The grid is returned with the box because the callers add one more control in row 5,
  // below rows 0 to 4.
  const auto cimCsoport = [this](const QString& cim, QLineEdit* const (&m)[5]) {
    auto* g = new QGroupBox(cim, this);
    auto* r = new QGridLayout(g);
    const char* feliratok[] = {"Név:", "Ország:", "Irányítószám:", "Város:", "Cím:"};
    for (int i = 0; i < 5; ++i) {
      m[i]->setParent(g);
      RacsSor(r, i, QString::fromUtf8(feliratok[i]), m[i]);
    }
    return std::pair{g, r};
  };
  QLineEdit* const szamlazasi[5] = {EditCegNev, EditCegOrszag, EditCegIrsz, EditCegVaros, EditCegCim};
  QLineEdit* const postazasi[5] = {EditPosNev, EditPosOrszag, EditPosIrsz, EditPosVaros, EditPosCim};
  auto [szamlaCsoport, szamlaRacs] = cimCsoport(QStringLiteral("Számlázási cím"), szamlazasi);
  CBKiallitoOrszag->setParent(szamlaCsoport);
  szamlaRacs->addWidget(CBKiallitoOrszag, 5, 1);
  auto [posCsoport, posRacs] = cimCsoport(QStringLiteral("Postázási cím"), postazasi);
  BtnCimatvet->setParent(posCsoport);
  posRacs->addWidget(BtnCimatvet, 5, 1, Qt::AlignRight);

  auto* tovabbi = new QGroupBox(QStringLiteral("Számlán szereplő további adatok"), this);
  auto* tr = new QGridLayout(tovabbi);
  EditAdoszam->setParent(tovabbi);
  EditEUAdoszam->setParent(tovabbi);
  EditKiallitoMemo->setParent(tovabbi);
  RacsSor(tr, 0, QStringLiteral("Adószám:"), EditAdoszam);
  RacsSor(tr, 1, QStringLiteral("EU adószám:"), EditEUAdoszam);
  auto* memoCimke = new QLabel(QStringLiteral("&Egyéb adatok (pl. EV-szám, bankszámlaszám, telefon, fax, webcím, stb.):"),
                               tovabbi);
  // The buddy makes the caption's mnemonic, Alt+E, move the focus to the text box.
  memoCimke->setBuddy(EditKiallitoMemo);
  tr->addWidget(memoCimke, 2, 0, 1, 2);
  tr->addWidget(EditKiallitoMemo, 3, 0, 1, 2);

  auto* egyeb = new QGroupBox(QStringLiteral("Egyéb céges adatokra vonatkozó beállítások"), this);
  auto* er = new QGridLayout(egyeb);
  for (QWidget* w : std::initializer_list<QWidget*>{EditListaSor1, EditListaSor2, CBFelhasznaloNyomt, CBKATA,
                                                    EditQvikTID, EditQvikSecret})
    w->setParent(egyeb);
  er->addWidget(new QLabel(QStringLiteral("Listák, kimutatások bal felső sarkába nyomtatható adatok:"), egyeb), 0, 0, 1, 2);
  RacsSor(er, 1, QStringLiteral("1. sor (pl. cégnév):"), EditListaSor1);
  RacsSor(er, 2, QStringLiteral("2. sor (pl. adószám, telefonszám):"), EditListaSor2);
  er->addWidget(CBFelhasznaloNyomt, 3, 0, 1, 2);
  er->addWidget(CBKATA, 4, 0, 1, 2);
  RacsSor(er, 5, QStringLiteral("Qvik fizetési mód partnerazonosító:"), EditQvikTID);
  RacsSor(er, 6, QStringLiteral("Qvik fizetési mód titkos kulcs:"), EditQvikSecret);

  // Tab goes the way the page reads: down each box, then to the next box.
  const QList<QWidget*> sorrend{EditCegOrszag, EditCegIrsz,      EditCegVaros,     EditCegCim,    CBKiallitoOrszag,
                                EditPosNev,    EditPosOrszag,    EditPosIrsz,      EditPosVaros,  EditPosCim,
                                BtnCimatvet,   EditAdoszam,      EditEUAdoszam,    EditKiallitoMemo, EditListaSor1,
                                EditListaSor2, CBFelhasznaloNyomt, CBKATA,         EditQvikTID,   EditQvikSecret};
  for (qsizetype i = 1; i < sorrend.size(); ++i)
    setTabOrder(sorrend[i - 1], sorrend[i]);

  auto* racs = new QGridLayout(this);
  racs->addWidget(szamlaCsoport, 0, 0);
  racs->addWidget(posCsoport, 0, 1);
  racs->addWidget(tovabbi, 1, 0);
  racs->addWidget(egyeb, 1, 1);
  setMinimumWidth(900);

  // Only these six fields are watched. eventFilter treats a watched field it doesn't name as
  // billing country or address, so a field added here needs its own branch there.
  for (QLineEdit* m : {EditCegIrsz, EditPosIrsz, EditCegVaros, EditPosVaros, EditCegOrszag, EditCegCim})
    m->installEventFilter(this);
}

void TCimadatokLap::kulcsokFelvetele() {
  // Binds an edit to a key in the company's store, with an empty default unless one is given.
  const auto szoveg = [this](const char* kulcs, QLineEdit* m, const QString& alap = QString()) {
    Szoveg(TBeallitasTarolo::Ceg, QString(), QString::fromUtf8(kulcs), alap, m);
  };
  // The default country matters beyond display: the postal code lookups run only while the country
  // field counts as Hungary.
  szoveg("CEG_ORSZAG", EditCegOrszag, kMagyarorszag);
  szoveg("CEG_IRSZ", EditCegIrsz);
  szoveg("CEG_VAROS", EditCegVaros);
  szoveg("CEG_CIM", EditCegCim);
  szoveg("CEG_ADOSZAM", EditAdoszam);
  szoveg("CEG_EUADOSZAM", EditEUAdoszam);
  Jelolo(TBeallitasTarolo::Ceg, QString(), QStringLiteral("Bizonylaton ország megjelenítése"), QStringLiteral("0"),
         CBKiallitoOrszag);
  // The text is stored with "\r\n" line ends but the edit works with "\n", so both directions
  // convert: stored "a\r\nb" is shown as "a\nb" and goes back as "a\r\nb".
  Kulcsok.push_back({TBeallitasTarolo::Ceg, QString(), QStringLiteral("Számlakiállító egyéb adatok"), QString(),
                     [this](const QString& v) { EditKiallitoMemo->setPlainText(QString(v).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))); },
                     [this] { return EditKiallitoMemo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); },
                     {}});
  szoveg("CEG_POSNEV", EditPosNev);
  szoveg("CEG_POSORSZAG", EditPosOrszag, kMagyarorszag);
  szoveg("CEG_POSIRSZ", EditPosIrsz);
  szoveg("CEG_POSVAROS", EditPosVaros);
  szoveg("CEG_POSCIM", EditPosCim);
  szoveg("Lista 1.sor", EditListaSor1);
  szoveg("Lista 2.sor", EditListaSor2);
  Szoveg(TBeallitasTarolo::Ceg, QString(), QvikPartnerKulcs, QString(), EditQvikTID);
  qvikTitokFelvetele();
  Jelolo(TBeallitasTarolo::Ceg, QString(), QStringLiteral("KATA alany"), QStringLiteral("0"), CBKATA);
  Jelolo(TBeallitasTarolo::Ceg, QString(), QStringLiteral("Keszito nyomtatása a bizonylaton"), QStringLiteral("0"),
         CBFelhasznaloNyomt);
}

// The secret is shown masked from its one reader and stored encrypted; a
// value this workstation cannot open is kept unless a new one is typed.
void TCimadatokLap::qvikTitokFelvetele() {
  TBeallitasKulcs k{TBeallitasTarolo::Ceg, QString(), QvikTitokKulcs, QString(), {}, {}, {}};
  k.ErvenyesErtek = [] { return QString(); };
  // The value passed in is ignored; the secret comes from QvikTitkosKulcs, which reports success
  // or an error text.
  k.Betolt = [this](const QString&) {
    // Cleared first, so that a reload which can open the secret doesn't leave an older unreadable
    // value behind for Ertek.
    m_olvashatatlanTitok.clear();
    const TitokEredmeny titok = QvikTitkosKulcs();
    EditQvikSecret->setText(titok.sikeres ? titok.ertek : QString());
    // The modified flag is how Ertek and ellenorzes tell typing from loading, so it must be off
    // after each load.
    EditQvikSecret->setModified(false);
    if (!titok.sikeres) {
      // The stored text is kept as it is, still encrypted, so that saving the page can write back
      // the same value.
      m_olvashatatlanTitok = BeallitasOlvas(QvikTitokKulcs, QString());
      FigyelmeztetoUzenet(titok.hiba);
    }
  };
  k.Ertek = [this] {
    // Without this an untouched empty field would replace the stored secret. Once the user has
    // edited the field its content counts, even if it was emptied again.
    if (!m_olvashatatlanTitok.isEmpty() && !EditQvikSecret->isModified())
      return m_olvashatatlanTitok;
    const TitokEredmeny rejtett = CegTitokElrejtes(QvikTitokKulcs, t(EditQvikSecret));
    // A failed encryption leaves by exception with the error text, so the plain secret is never
    // returned as the value to store.
    if (!rejtett.sikeres)
      throw TLapHiba{rejtett.hiba};
    return rejtett.ertek;
  };
  Kulcsok.push_back(std::move(k));
}

bool TCimadatokLap::eventFilter(QObject* obj, QEvent* e) {
  // Remembers the code at entry, so leaving the field unchanged does no lookup. One member serves
  // both postal codes because only one of them can have the focus at a time.
  if (e->type() == QEvent::FocusIn && (obj == EditCegIrsz || obj == EditPosIrsz))
    m_belepoIrsz = t(static_cast<QLineEdit*>(obj));
  // Qt also sends this when the window loses activation or a popup opens, so the handlers may run
  // several times during one edit and must bear repetition.
  if (e->type() == QEvent::FocusOut) {
    if (obj == EditCegIrsz)
      EditCegIrszExit();
    else if (obj == EditPosIrsz)
      EditPosIrszExit();
    else if (obj == EditCegVaros)
      EditCegVarosExit();
    else if (obj == EditPosVaros)
      EditPosVarosExit();
    else
      EditCegOrszagVagyCimExit();
  }
  // The event is passed on, so the edit still does its own focus handling.
  return TBeallitasLap::eventFilter(obj, e);
}

void TCimadatokLap::EditCegIrszExit() {
  const QString irsz = t(EditCegIrsz);
  // Entering with "1011" and leaving with "1011" stops here. So does an empty code or a foreign
  // country, and then the postal address isn't touched either.
  if (irsz.isEmpty() || irsz == m_belepoIrsz || !MagyarorszagE(EditCegOrszag->text()))
    return;
  // A code without a known city leaves the typed city alone.
  if (const QString varos = IranyitoszamVarosa(irsz); !varos.isEmpty())
    KitoltottSzoveg(EditCegVaros, varos);
  // Comes after the city was filled, so the postal address receives the new city together with the
  // code.
  postazasiAtvetel(true);
  // The code just handled becomes the reference, so a repeated exit with the same text does
  // nothing.
  m_belepoIrsz = irsz;
}

void TCimadatokLap::EditPosIrszExit() {
  const QString irsz = t(EditPosIrsz);
  // Judged by the postal country, independently of the billing one. Nothing flows back to the
  // billing address.
  if (irsz.isEmpty() || irsz == m_belepoIrsz || !MagyarorszagE(EditPosOrszag->text()))
    return;
  if (const QString varos = IranyitoszamVarosa(irsz); !varos.isEmpty())
    KitoltottSzoveg(EditPosVaros, varos);
  m_belepoIrsz = irsz;
}

void TCimadatokLap::EditCegVarosExit() {
  // The reverse lookup runs only when the code is blank, so a code the user typed is kept.
  if (!t(EditCegVaros).isEmpty() && t(EditCegIrsz).isEmpty())
    EditCegIrsz->setText(VarosIranyitoszama(t(EditCegVaros)));
  postazasiAtvetel(true);
}

void TCimadatokLap::EditPosVarosExit() {
  if (!t(EditPosVaros).isEmpty() && t(EditPosIrsz).isEmpty())
    EditPosIrsz->setText(VarosIranyitoszama(t(EditPosVaros)));
}

void TCimadatokLap::EditCegOrszagVagyCimExit() {
  // Country and address are tested separately, and a postal value that is already filled stays.
  if (t(EditPosOrszag).isEmpty())
    EditPosOrszag->setText(EditCegOrszag->text());
  if (t(EditPosCim).isEmpty())
    EditPosCim->setText(EditCegCim->text());
}

// Unlike the copies made on leaving a field, this overwrites all five postal fields, whatever they
// hold. Setting text from code moves no focus, so no lookup is started by it.
void TCimadatokLap::BtnCimatvetClick() {
  EditPosNev->setText(EditCegNev->text());
  EditPosOrszag->setText(EditCegOrszag->text());
  postazasiAtvetel(false);
  EditPosCim->setText(EditCegCim->text());
}

// The billing postal code and city into the postal address (only into
// empty fields with the flag).
void TCimadatokLap::postazasiAtvetel(bool csakUres) {
  if (!csakUres || t(EditPosIrsz).isEmpty())
    EditPosIrsz->setText(EditCegIrsz->text());
  if (!csakUres || t(EditPosVaros).isEmpty())
    EditPosVaros->setText(EditCegVaros->text());
}

// Stops at the first problem. The required fields and the line count come first, then the tax
// number check, then the questions to the user, and last the Qvik pair.
bool TCimadatokLap::ellenorzes() {
  if (t(EditCegIrsz).isEmpty())
    return Elutasitas(QStringLiteral("Kérem, adja meg a számlázási címhez tartozó irányítószámot!"), EditCegIrsz);
  if (t(EditCegVaros).isEmpty())
    return Elutasitas(QStringLiteral("Kérem, adja meg a számlázási címhez tartozó várost!"), EditCegVaros);
  if (t(EditCegCim).isEmpty())
    return Elutasitas(QStringLiteral("Kérem, adja meg a számlázási címet!"), EditCegCim);
  const QString adoszam = t(EditAdoszam);
  if (adoszam.isEmpty())
    return Elutasitas(QStringLiteral("Kérem, adja meg az adószámot!"), EditAdoszam);
  // Seven lines followed by a final line break still pass, since memoSorai drops the empty eighth
  // part; text on an eighth line is refused.
  if (memoSorai(EditKiallitoMemo->toPlainText()) > kMemoSorok)
    return Elutasitas(QStringLiteral("A helyes számlakép érdekében az egyéb adatok maximum 7 sorból állhatnak!"),
                        EditKiallitoMemo);
  // A stored user name is taken as the sign that the NAV connection is set up. It enables the tax
  // number check below and suppresses the later reminder about connecting.
  const bool navUser = !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty();
  const bool valtozott = adoszam != RegiAdoszam;
  TNAVAdoszambolCim nav;
  // The order of the conditions matters: the check is called only for a changed number and an
  // existing NAV user, so saving other fields doesn't trigger it.
  if (valtozott && navUser && !ValosAdoszamEllenorzes(adoszam, true, nav, false, false)) {
    EditAdoszam->setFocus();
    return false;
  }
  // Yes lets the check go on; any other answer returns to the tax number field and ends it.
  const auto kerdes = [this](const QString& szoveg) {
    if (IgenNemKerdes(szoveg, QStringLiteral("Kérdés")))
      return true;
    EditAdoszam->setFocus();
    return false;
  };
  // Case is ignored, so "hu123" also asks. A number that was already there at loading isn't
  // questioned again.
  if (valtozott && adoszam.startsWith(QLatin1String("HU"), Qt::CaseInsensitive) &&
      !kerdes(QStringLiteral("Figyelem! Az adószám mezőben csak akkor adjon meg magyar EU adószámot, ha nem "
                             "rendelkezik belföldi adószámmal!\rEbben az esetben a számlák nem kerülnek feladásra a "
                             "NAV-nak, mivel az adatszolgáltatás csak a belföldi adószámmal kiállított számlákra "
                             "vonatkozik!\rBiztosan folytatja?")))
    return false;
  // Concerns the first tax number only: if the page loaded with an empty one and a Hungarian
  // number is typed with no NAV user stored, the question appears. With any number at loading it
  // doesn't.
  if (RegiAdoszam.isEmpty() && !navUser && IsMagyarAdoszam(adoszam, EditCegOrszag->text()) &&
      MagyarorszagE(EditCegOrszag->text()) &&
      !kerdes(QStringLiteral("Figyelem! A NAV bekötés gombbal tudja összekötni a programot a NAV-val! Ameddig nem "
                             "köti össze a programot a NAV-val, addig nem fog tudni számlát kiállítani!\rBiztosan "
                             "folytatja?")))
    return false;
  // A stored secret that could not be opened counts as present while its field is untouched, the
  // same condition under which Ertek writes it back. Otherwise a workstation unable to read it
  // could not save the page.
  const bool vanTitok = !t(EditQvikSecret).isEmpty() || (!m_olvashatatlanTitok.isEmpty() && !EditQvikSecret->isModified());
  // Partner id and secret go together: both filled or both empty passes, and a lone one is refused
  // with the focus request on the missing field.
  if (!t(EditQvikTID).isEmpty() && !vanTitok)
    return Elutasitas(QStringLiteral("Adja meg a QVIK partnerazonosítóhoz tartozó titkos kulcsot!"), EditQvikSecret);
  if (t(EditQvikTID).isEmpty() && vanTitok)
    return Elutasitas(QStringLiteral("Adja meg a QVIK titkos kulcshoz tartozó partnerazonosítót!"), EditQvikTID);
  return true;
}
