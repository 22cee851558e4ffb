/*
 * Lets the user write, check and send one e-mail, and installs the factories that open this window
 * and the batch one. On showing, FormShow loads the recipient and the macro values, then builds
 * the body from the place's default template or from the signature. KuldesBtnClick runs the
 * checks, has EmailKuldesOk assemble and send the message, and after success stores the choices as
 * defaults for the next one. BeallitasUtotag selects the registry account used throughout, and
 * m_kuldesFut blocks a second send or a close while one is running. Every way of closing ends in
 * done.
 */
#include "settings/emailkuldes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "settings/emailkuldo.h"
#include "settings/emailsablon.h"
#include "settings/emailkuldesbeall.h"
#include "settings/emailkuldeskotegelt.h"
#include "settings/levelformazo.h"

namespace {

// 3 * 1024 * 1024 bytes; a total of exactly this size still passes.
constexpr qint64 kOAuthMellekletKorlat = 3145728;

// Auto-default is switched off because a QDialog would otherwise let Enter press one of these
// buttons while the user is still filling in the fields.
QPushButton* gomb(QWidget* szulo, const char* nev, const QString& felirat, const char* kep) {
  auto* b = KepesGomb(szulo, QString::fromLatin1(nev), felirat, QString::fromLatin1(kep));
  b->setAutoDefault(false);
  return b;
}

QLineEdit* mezo(QWidget* szulo, const char* nev, int hossz) {
  auto* e = new QLineEdit(szulo);
  e->setObjectName(QString::fromLatin1(nev));
  e->setMaxLength(hossz);
  return e;
}

QString nemSikerultUzenet(const QString& felado) {
  QString u = QStringLiteral("Az üzenet elküldése nem sikerült!\r");
  if (felado.toUpper().endsWith(QLatin1String("@GMAIL.COM")))
    return u + QStringLiteral("A Beállítások gombra kattintva ellenőrizze a levélfiók beállításait (pl. portszám: 587)! "
                              "\r\rLépjen be GMAIL fiókjába és a Beállítások\\Fiókok\\Biztonság résznél kapcsolja be "
                              "a kétlépcsős azonosítást és generáljon alkalmazás jelszót, majd ezt a jelszót adja meg "
                              "az e-mail küldéshez!");
  return u + QStringLiteral("A Beállítások gombra kattintva ellenőrizze a levélfiók beállításait!");
}

}  // namespace

// Builds the widgets and the connections; the contents come later in FormShow, apart from the
// attachments, which are listed here. The caller may name the account suffix, and an empty one
// means the current company's account.
TEmailKuldesForm::TEmailKuldesForm(const TEmailKuldesAdatok& adatok, QWidget* parent)
    : QDialog(parent), m_adatok(adatok) {
  setObjectName(QStringLiteral("EmailKuldesForm"));
  setWindowTitle(QStringLiteral("E-mail küldés"));
  setSizeGripEnabled(true);
  BeallitasUtotag = adatok.BeallitasUtotag.isEmpty() ? EmailUtotag() : adatok.BeallitasUtotag;
  auto* fo = new QVBoxLayout(this);
  auto* racs = new QGridLayout;
  CimzettEdit = mezo(this, "CimzettEdit", 1000);
  MasolatEdit = mezo(this, "MasolatEdit", 1000);
  TitkosEdit = mezo(this, "TitkosEdit", 1000);
  TargyEdit = mezo(this, "TargyEdit", 255);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBox1->setMaximumHeight(64);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  const std::pair<const char*, QWidget*> sorok[] = {{"Címzett:", CimzettEdit},
                                                    {"Másolat:", MasolatEdit},
                                                    {"Titkos másolat:", TitkosEdit},
                                                    {"Tárgy:", TargyEdit},
                                                    {"Melléklet:", ListBox1}};
  int r = 0;
  for (const auto& [felirat, w] : sorok) {
    auto* l = new QLabel(QString::fromUtf8(felirat), this);
    l->setBuddy(w);
    racs->addWidget(l, r, 0, Qt::AlignTop);
    // The field spans five columns beside the label; r moves on here, after both cells of the row
    // have used it.
    racs->addWidget(w, r++, 1, 1, 5);
  }
  fo->addLayout(racs);
  Szoveg = new QTextEdit(this);
  Szoveg->setObjectName(QStringLiteral("Szoveg"));
  Szoveg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Szoveg->setAcceptRichText(true);
  FormazoSav = new TLevelFormazoSav(Szoveg, this);
  fo->addWidget(FormazoSav);
  fo->addWidget(Szoveg, 1);

  auto* also = new QHBoxLayout;
  FontossagCombo = new QComboBox(this);
  FontossagCombo->setObjectName(QStringLiteral("FontossagCombo"));
  FontossagCombo->addItems({QStringLiteral("Nem sürgős"), QStringLiteral("Átlagos"), QStringLiteral("Sürgős")});
  VisszaigazolasCB = new QCheckBox(QStringLiteral("Az üzenet olvasásának visszaigazolása"), this);
  VisszaigazolasCB->setObjectName(QStringLiteral("VisszaigazolasCB"));
  SablonCombo = new QComboBox(this);
  SablonCombo->setObjectName(QStringLiteral("SablonCombo"));
  SablonCombo->setMinimumContentsLength(24);
  also->addWidget(new QLabel(QStringLiteral("Fontosság:"), this));
  also->addWidget(FontossagCombo);
  also->addWidget(VisszaigazolasCB);
  also->addStretch();
  also->addWidget(new QLabel(QStringLiteral("Sablon:"), this));
  also->addWidget(SablonCombo);
  fo->addLayout(also);

  auto* gombok = new QHBoxLayout;
  BeallitasokBtn = gomb(this, "BeallitasokBtn", QStringLiteral("&Beállítások"), "beallitasok");
  SablonokBtn = gomb(this, "SablonokBtn", QStringLiteral("&Sablonok"), "Modosit");
  KuldesBtn = gomb(this, "KuldesBtn", QStringLiteral("Küldés"), "Rendben");
  MegseBtn = gomb(this, "MegseBtn", QStringLiteral("Mégse"), "Megse");
  gombok->addWidget(BeallitasokBtn);
  gombok->addWidget(SablonokBtn);
  gombok->addStretch();
  gombok->addWidget(KuldesBtn);
  gombok->addWidget(MegseBtn);
  fo->addLayout(gombok);
  SablonMenu = new QMenu(this);

  connect(KuldesBtn, &QPushButton::clicked, this, &TEmailKuldesForm::KuldesBtnClick);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(BeallitasokBtn, &QPushButton::clicked, this, &TEmailKuldesForm::BeallitasokBtnClick);
  // The menu is refilled at each click, so it follows the current template list. When its action
  // reports back, the list is reloaded, and the chosen template is applied again only if it was
  // modified, since that overwrites the subject and the body.
  connect(SablonokBtn, &QPushButton::clicked, this, [this] {
    SablonMenuFeltoltes(SablonMenu, SablonCombo, m_adatok.Cel, this, [this](bool modositott) {
      SablonokBetoltese();
      if (modositott)
        SablonValtas();
    });
    SablonMenu->popup(QCursor::pos());
  });
  // The activated signal comes from the user's choice alone. Setting the index in code or
  // reloading the list does not fire it, so typed text is not replaced then, and FormShow has to
  // call SablonValtas itself.
  connect(SablonCombo, &QComboBox::activated, this, &TEmailKuldesForm::SablonValtas);
  // Runs on insertions only; a pure deletion reports zero added characters and is skipped.
  connect(Szoveg->document(), &QTextDocument::contentsChange, this, [this](int, int, int hozzaadott) {
    if (hozzaadott > 0)
      LinkFelismerese(*Szoveg->document());
  });
  connect(ListBox1, &QListWidget::customContextMenuRequested, this, &TEmailKuldesForm::mellekletMenu);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { KuldesBtnClick(); });
  // The widget context limits Insert and Delete to the focused attachment list; with a window-wide
  // shortcut, Delete would no longer work as an editing key in the text fields.
  new QShortcut(QKeySequence(Qt::Key_Insert), ListBox1, [this] { MellekletHozzaadas(); }, Qt::WidgetShortcut);
  new QShortcut(QKeySequence(Qt::Key_Delete), ListBox1, [this] { MellekletEltavolitas(); }, Qt::WidgetShortcut);
  for (const QString& f : adatok.Csatolmanyok)
    ListBox1->addItem(f);
}

TEmailKuldesForm::~TEmailKuldesForm() = default;

// Spontaneous show events come from the window system, for example on restoring a minimised
// window. Running FormShow for those would wipe what the user has written.
void TEmailKuldesForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous())
    FormShow();
}

// Order matters: cimzettBetoltes fills Makrok, which both the template and the signature need, and
// the template list must be loaded before the default is looked up in it. Focus goes to the first
// of recipient, subject and body that is empty, otherwise to the send button.
void TEmailKuldesForm::FormShow() {
  AblakSzinezes(this);
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 1000, 560);
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  // With Enter navigation on, Enter moves between fields, so the send button must not be the
  // default one and catch it.
  KuldesBtn->setDefault(!enter);
  {
    HomokoraKurzor homokora;
    cimzettBetoltes();
    MasolatEdit->clear();
    TitkosEdit->setText(EmailErtek(QStringLiteral("Titkos másolat"), BeallitasUtotag, QString()));
    TargyEdit->setText(m_adatok.Targy);
    const int prioritas = EmailErtek(QStringLiteral("Prioritás"), BeallitasUtotag, QStringLiteral("1")).toInt();
    // The stored number is the row of the list; one outside 0 to 2, say 7, falls back to row 1,
    // "Átlagos".
    FontossagCombo->setCurrentIndex(prioritas >= 0 && prioritas <= 2 ? prioritas : 1);
    VisszaigazolasCB->setChecked(
        EmailErtek(QStringLiteral("Olvasási visszaigazolás"), BeallitasUtotag, QStringLiteral("0")) ==
        QLatin1String("1"));
    Szoveg->clear();
    SablonokBetoltese();
    // The default template belongs to the place the window was opened from, so the key ends in
    // m_adatok.Cel. A missing setting gives 0, and a template that has since been deleted gives -1
    // from findData; both lead to alapTorzs.
    const int alap = BeallitasOlvas(QStringLiteral("Emailsablon ") + m_adatok.Cel, QStringLiteral("0")).toInt();
    const int index = alap > 0 ? SablonCombo->findData(alap) : -1;
    if (index > 0) {
      SablonCombo->setCurrentIndex(index);
      SablonValtas();
    } else {
      alapTorzs();
    }
  }
  FormazoSav->Frissites();
  if (CimzettEdit->text().isEmpty())
    CimzettEdit->setFocus();
  else if (TargyEdit->text().isEmpty())
    TargyEdit->setFocus();
  else if (Szoveg->toPlainText().trimmed().isEmpty())
    Szoveg->setFocus();
  else
    KuldesBtn->setFocus();
}

// With a partner id, the address and the contact come from the partner's record and the Cimzett
// passed in is not used. If the record is gone, the field stays empty, and EllenorzesOk will ask
// for an address.
void TEmailKuldesForm::cimzettBetoltes() {
  QString kapcsolattarto;
  CimzettEdit->clear();
  if (m_adatok.PartnerID <= 0) {
    CimzettEdit->setText(m_adatok.Cimzett);
    kapcsolattarto = m_adatok.Kapcsolattarto;
  } else {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select szlanev,kapcsolattarto,email from ugyfel where id=?"), {m_adatok.PartnerID});
    if (!q.Eof()) {
      CimzettEdit->setText(q.AsString(QStringLiteral("email")).trimmed());
      kapcsolattarto = q.AsString(QStringLiteral("kapcsolattarto"));
    }
  }
  // Set in both cases, even with an empty contact, so no macro value is left over from an earlier
  // showing.
  Makrok.CimzettNev = CimzettNevAlap(kapcsolattarto);
  Makrok.PartnerNev = m_adatok.PartnerNev;
  Makrok.Bizonylatszam = m_adatok.Bizonylatszam;
  Makrok.Fizetendo = m_adatok.Fizetendo;
  Makrok.FizetesiHatarido = m_adatok.Hatarido;
  Makrok.FizetesiMod = m_adatok.Fizmod;
  Makrok.Felhasznalo = Foablak().FelhasznaloLoginNev;
}

// The body without a template: the basic style, then the signature if there is one. A signature of
// nothing but spaces counts as none.
void TEmailKuldesForm::alapTorzs() {
  AlapStilusBetoltese(Szoveg);
  const QString alairas = EmailErtek(QStringLiteral("Feladó alairas"), BeallitasUtotag, QString());
  if (alairas.trimmed().isEmpty())
    return;
  AlairasMerge(*Szoveg->document(), QString(), alairas);
  MakrokFelismerese(*Szoveg->document(), Makrok);
}

void TEmailKuldesForm::SablonokBetoltese() {
  // The current id is read before the list is rebuilt, so the choice can be restored; an empty
  // list gives 0.
  SablonListaBetoltes(SablonCombo, SablonCombo->currentData().toInt());
}

// Replaces both subject and body. Without a real template id, or when the record no longer exists,
// it returns early and leaves the typed text alone.
void TEmailKuldesForm::SablonValtas() {
  const int id = SablonCombo->currentData().toInt();
  if (id <= 0)
    return;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select targy, szoveg from emailsablon where id=?"), {id});
  if (q.Eof())
    return;
  TargyEdit->setText(MakrokFelismerese(q.AsString(QStringLiteral("targy")), Makrok));
  // The style is loaded first and the signature merged next; macros are replaced after the merge,
  // so those in the signature are filled in as well. Links come last, as a macro's value may
  // contain one.
  AlapStilusBetoltese(Szoveg);
  AlairasMerge(*Szoveg->document(), q.AsString(QStringLiteral("szoveg")),
               EmailErtek(QStringLiteral("Feladó alairas"), BeallitasUtotag, QString()));
  MakrokFelismerese(*Szoveg->document(), Makrok);
  LinkFelismerese(*Szoveg->document());
  FormazoSav->Frissites();
}

// An empty list has nothing to open or remove, so a right click goes straight to the file dialog.
void TEmailKuldesForm::mellekletMenu(const QPoint& hol) {
  if (ListBox1->count() == 0) {
    MellekletHozzaadas();
    return;
  }
  QMenu m(this);
  m.addAction(QStringLiteral("Új melléklet hozzáadása"), this, &TEmailKuldesForm::MellekletHozzaadas);
  m.addAction(QStringLiteral("Melléklet megnyitása"), this, &TEmailKuldesForm::MellekletMegnyitas);
  m.addAction(QStringLiteral("Melléklet eltávolítása"), this, &TEmailKuldesForm::MellekletEltavolitas);
  m.exec(ListBox1->viewport()->mapToGlobal(hol));
}

void TEmailKuldesForm::MellekletHozzaadas() {
  const QString mappa = EmailErtek(QStringLiteral("Melléklet path"), BeallitasUtotag, QDir::homePath());
  const QString fajl = Felulet().fajlMegnyitas(
      this, QStringLiteral("Melléklet csatolása"), mappa,
      QStringLiteral("Minden fájl (*);;PDF fájlok (*.pdf);;Tervanix mentés fájlok (*.gri *.grm *.grs *._gri *._grm "
                     "*._grs);;Excel táblázatok (*.xls *.xlsx);;Word dokumentumok (*.doc *.docx)"));
  if (fajl.isEmpty())
    return;
  // The folder is remembered per account, and the next file dialog starts there.
  EmailErtekIras(QStringLiteral("Melléklet path"), BeallitasUtotag, QFileInfo(fajl).absolutePath() + QLatin1Char('/'));
  ListBox1->addItem(fajl);
}

// A single attachment is removed without being selected; with more, the selection decides.
void TEmailKuldesForm::MellekletEltavolitas() {
  if (ListBox1->count() == 1) {
    ListBox1->clear();
    return;
  }
  const QList<QListWidgetItem*> kijelolt = ListBox1->selectedItems();
  if (kijelolt.isEmpty()) {
    TajekoztatoUzenet(QStringLiteral("Az egér bal gombjával jelölje ki az eltávolítani kívánt mellékletet!"));
    return;
  }
  // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed;
  // selectedItems returned a list of its own, which stays valid meanwhile.
  qDeleteAll(kijelolt);
}

void TEmailKuldesForm::MellekletMegnyitas() {
  QList<QListWidgetItem*> nyitando = ListBox1->selectedItems();
  if (nyitando.isEmpty() && ListBox1->count() == 1)
    nyitando << ListBox1->item(0);
  if (nyitando.isEmpty()) {
    TajekoztatoUzenet(QStringLiteral("Az egér bal gombjával jelölje ki a megnyitni kívánt mellékletet!"));
    return;
  }
  // Each file has its own try block, so one that fails to open is reported by name and the rest
  // are still tried.
  for (const QListWidgetItem* i : nyitando) {
    try {
      FajlMegnyitas(i->text());
    } catch (const std::exception& e) {
      FigyelmeztetoUzenet(QStringLiteral("A melléklet (") + i->text() + QStringLiteral(") megnyitása nem sikerült!\r") +
                          QString::fromUtf8(e.what()));
    }
  }
}

void TEmailKuldesForm::BeallitasokBtnClick() {
  if (AblakHatterbenNyitva({QStringLiteral("EmailKuldesBeallForm")}))
    return;
  TEmailKuldesBeallForm ablak(BeallitasUtotag, false, this);
  // The default blind copy may just have been changed, but it is taken over only into an empty
  // field, so addresses already typed are kept.
  if (ModalMutat(&ablak) == QDialog::Accepted && TitkosEdit->text().trimmed().isEmpty())
    TitkosEdit->setText(EmailErtek(QStringLiteral("Titkos másolat"), BeallitasUtotag, QString()));
}

// Stops at the first problem, shows it and puts the focus on the field concerned. True means that
// EmailKuldesOk can take the fields as they stand.
bool TEmailKuldesForm::EllenorzesOk() {
  KuldesBtn->setFocus();
  // The tidied text is written back, since EmailKuldesOk reads the fields again and must get the
  // same values that were checked here.
  for (QLineEdit* e : {CimzettEdit, MasolatEdit, TitkosEdit, TargyEdit})
    e->setText(EgySoros(e->text()).trimmed());
  const auto hiba = [](QWidget* hol, const QString& uzenet) {
    FigyelmeztetoUzenet(uzenet);
    hol->setFocus();
    return false;
  };
  if (CimzettEdit->text().isEmpty())
    return hiba(CimzettEdit, QStringLiteral("Kérem, adja meg a címzett e-mail címét!"));
  // The address check works on a copy by reference. What it leaves there goes back into the field
  // before the result is looked at, so the user sees that form even when it is refused.
  for (QLineEdit* e : {CimzettEdit, MasolatEdit, TitkosEdit}) {
    QString lista = e->text();
    const bool jo = EmailCimEllenorzesOk(lista);
    e->setText(lista);
    if (!jo)
      return hiba(e, QStringLiteral("Kérem, hogy a mezőbe csak valós e-mail címet adjon meg!\rTöbb e-mail cím esetén "
                                    "vesszővel vagy pontosvesszővel válassza el a címeket!"));
  }
  if (TargyEdit->text().isEmpty())
    return hiba(TargyEdit, QStringLiteral("Kérem, adja meg az e-mail tárgyát!"));
  // Read from the registry at each attempt, so a login method changed in the settings window
  // counts at once.
  const bool oauth = EmailErtek(QStringLiteral("Hitelesítés"), BeallitasUtotag, QStringLiteral("1")) == QLatin1String("2");
  qint64 osszeg = 0;
  for (int i = 0; i < ListBox1->count(); ++i) {
    const QString fajl = ListBox1->item(i)->text().trimmed();
    if (!QFileInfo(fajl).isFile()) {
      ListBox1->setCurrentRow(i);
      return hiba(ListBox1, QStringLiteral("Az alábbi melléklet nem elérhető:\r") + fajl);
    }
    // The sum is tested after each file: two files of 2097152 bytes pass at the first and stop at
    // the second with 4194304. Without OAuth the total is not limited here.
    osszeg += QFileInfo(fajl).size();
    if (oauth && osszeg > kOAuthMellekletKorlat)
      return hiba(ListBox1, QStringLiteral("OAuth 2.0 hitelesítés esetén a mellékletek összmérete nem haladhatja meg a "
                                           "3 MB-ot!\rHasználjon hagyományos (SMTP) hitelesítést vagy csökkentse a "
                                           "mellékletek összméretét!"));
  }
  if (Szoveg->toPlainText().trimmed().isEmpty())
    return hiba(Szoveg, QStringLiteral("Kérem, töltse ki az üzenet mezőt!"));
  // Without a server there is no account to send through. The settings window opens, but the
  // result is still false, so the user presses send again once the account is saved.
  if (EmailFiokBetoltes(BeallitasUtotag).Smtp.Kiszolgalo.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Az első levél elküldése előtt kérem, állítsa be a levelezési fiókot!"));
    BeallitasokBtnClick();
    return false;
  }
  return true;
}

// Assembles the message from the fields and sends it. The account is loaded afresh, so settings
// saved while the window was open apply. Returns true only if LevelElkuldese reports success;
// otherwise the window stays open with its contents.
bool TEmailKuldesForm::EmailKuldesOk() {
  if (m_kuldesFut)
    return false;
  m_kuldesFut = true;
  const TEmailFiok fiok = EmailFiokBetoltes(BeallitasUtotag);
  TLevel l;
  l.FeladoCim = fiok.FeladoCim;
  l.FeladoNev = fiok.FeladoNev;
  l.Szervezet = CegnevLekerdezes(Foablak().CegID);
  l.Cimzett = CimzettEdit->text();
  l.Masolat = MasolatEdit->text();
  l.TitkosMasolat = TitkosEdit->text();
  l.Targy = TargyEdit->text();
  l.Karakterkeszlet = fiok.Karakterkeszlet;
  // The same document gives a plain and an HTML body, both with the footer, so the two forms say
  // the same.
  l.Sima = SimaSzoveg(*Szoveg->document()) + LablecSima();
  l.Html = RichEditToHtml(*Szoveg->document(), LablecHtml());
  for (int i = 0; i < ListBox1->count(); ++i)
    l.Csatolmanyok << ListBox1->item(i)->text().trimmed();
  l.Prioritas = FontossagCombo->currentIndex();
  l.Visszaigazolas = VisszaigazolasCB->isChecked();
  l.LevelezoProgram = LevelezoProgramNev();
  // The inner block destroys the wait cursor and the progress window before the warning below
  // appears.
  bool siker = false;
  {
    HomokoraKurzor homokora;
    TFolyamatbanForm folyamat(this);
    folyamat.ProgressBar1->hide();
    folyamat.Mutat(QStringLiteral("E-mail küldése folyamatban..."), this);
    siker = LevelElkuldese(fiok, l, true);
    folyamat.Bezar();
  }
  // Cleared before the message box, so the user can correct the fields and send again.
  m_kuldesFut = false;
  if (!siker)
    FigyelmeztetoUzenet(nemSikerultUzenet(fiok.FeladoCim));
  return siker;
}

void TEmailKuldesForm::KuldesBtnClick() {
  if (m_kuldesFut)
    return;
  // Run once more before the check, so the text that goes out has its links marked.
  LinkFelismerese(*Szoveg->document());
  if (!EllenorzesOk() || !EmailKuldesOk())
    return;
  // The look is saved only for messages written without a template; a template's own formatting
  // should not become the default. These value names carry no company suffix, so the font is
  // shared between companies.
  if (SablonCombo->currentData().toInt() <= 0) {
    QTextCursor c(Szoveg->document());
    // Selects the first character, whose format then supplies the colour; the font name, size and
    // the bold and italic state come from the toolbar.
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QTextCharFormat f = c.charFormat();
    const QColor szin = f.foreground().color();
    const auto ir = [](const char* nev, const QString& ertek) {
      RegistryIr(true, EmailSzekcio, QString::fromLatin1(nev), ertek);
    };
    ir("FontName", FormazoSav->FontCombo->currentFont().family());
    ir("FontSize", FormazoSav->MeretCombo->currentText());
    // Red is in the lowest byte: red 255, green 128, blue 0 gives 255 + 32768 = 33023.
    ir("FontColor", QString::number(szin.red() | szin.green() << 8 | szin.blue() << 16));
    ir("FontBold", FormazoSav->BtnBold->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ir("FontItalic", FormazoSav->BtnItalic->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  }
  // Saved only after a successful send, with the account's suffix; FormShow reads both back.
  EmailErtekIras(QStringLiteral("Prioritás"), BeallitasUtotag, QString::number(FontossagCombo->currentIndex()));
  EmailErtekIras(QStringLiteral("Olvasási visszaigazolás"), BeallitasUtotag,
                 VisszaigazolasCB->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  m_elkuldve = true;
  accept();
}

// Refuses outright during a send. A message already sent or an empty body closes without a
// question; a subject or an attachment alone does not bring up the question.
bool TEmailKuldesForm::bezarhato() {
  if (m_kuldesFut)
    return false;
  if (m_elkuldve || Szoveg->toPlainText().trimmed().isEmpty())
    return true;
  return IgenNemKerdes(QStringLiteral("Biztos benne, hogy bezárja az ablakot?"), QStringLiteral("Figyelem"));
}

// Cancel, the close button and accept all arrive here. Returning without calling the base method
// keeps the dialog open, and an accepted or hidden one is closed without asking.
void TEmailKuldesForm::done(int r) {
  if (r != QDialog::Accepted && isVisible() && !bezarhato())
    return;
  // The files the program made for the message go with their private
  // folder; files the user attached from elsewhere stay.
  EmailFajlMappaTorles();
  if (isVisible())
    AblakMeretMentes(this);
  QDialog::done(r);
}

// Must run before anyone opens these windows through FoablakAblakok(). Each call creates a new
// window, and the caller owns it through the returned pointer.
void EmailAblakokTelepitese() {
  FoablakAblakok().EmailKuldesForm = [](const TEmailKuldesAdatok& adatok) -> std::unique_ptr<QDialog> {
    return std::make_unique<TEmailKuldesForm>(adatok);
  };
  FoablakAblakok().EmailKuldesKotegeltForm = [](const QString& fajta) -> std::unique_ptr<QDialog> {
    return std::make_unique<TEmailKuldesKotegeltForm>(fajta);
  };
}
