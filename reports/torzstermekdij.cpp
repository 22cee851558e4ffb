/*
 * Edits one product fee record: its kind, a code split into segments, name, rate, clause and a
 * flag for hiding it on documents. The kind chosen in the combo governs the rest:
 * TermekDijTipusComboChange clears the fields and reshapes the segments, and the offers, lists and
 * checks ask fajta() for it. A segment is filled by typing or from a popup menu, and either way
 * can offer a name and a clause. Saving runs EllenorzesOK, which also composes m_ktkod, and then
 * writes the row under the build number read at loading.
 */
#include "reports/torzstermekdij.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/soriras.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kSugoTema = QStringLiteral("torzsadat_termekdij.htm");
const QString kTabla = QStringLiteral("termekdij_torzs");
constexpr int kZaradekHossz = 500;
constexpr int kSzegmensKoz = 6;
const QString kEgyediseg = QStringLiteral("Ilyen néven már szerepel ez a termékdíjkód a nyilvántartásban!");

// The rows of a list as menu items, groups as submenus. A row wider than
// the screen shows its whole text as its hint.
void menuSorok(QMenu* menu, const QList<TKodListaSor>& sorok, const std::function<void(const QString&)>& valasztas) {
  // Qt menus do not show the tooltips of their actions unless told to; the recursion sets this for
  // each submenu too.
  menu->setToolTipsVisible(true);
  for (const TKodListaSor& s : sorok) {
    if (s.Csoport()) {
      menuSorok(menu->addMenu(s.Felirat), s.Sorok, valasztas);
      continue;
    }
    const QString felirat = s.Felirat;
    // The text and the callback are captured by value, since the list the rows come from is gone
    // by the time the user clicks. A row inside a submenu reports its own text, without the
    // group's.
    QObject::connect(menu->addAction(felirat), &QAction::triggered, menu, [valasztas, felirat] { valasztas(felirat); });
  }
}

// Opening or closing a popup menu also moves the focus, with this reason. Such moves must not
// count as entering or leaving a segment. The cast holds only for focus events, so callers test
// the event type first.
bool felugroOk(QEvent* e) { return static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason; }

}  // namespace

TTorzsTermekdijForm::TTorzsTermekdijForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("TorzsTermekdijForm"));
  setWindowTitle(QStringLiteral("Környezetvédelmi termékdíj"));
  felepites();
  // Has to come after felepites, where the button row with MentesBtn is made.
  BeviteliAblak(MentesBtn);
}

// Makes as many edits as the kind with the most segments needs, once for the life of the dialog.
// If one kind had three segments and another four, there would be four edits, and
// TermekDijTipusComboChange would hide the surplus one.
QHBoxLayout* TTorzsTermekdijForm::kodSor() {
  auto* sor = m_kodSor = new QHBoxLayout;
  int legtobb = 0;
  for (const TTermekdijFajta& f : TermekdijFajtak())
    legtobb = std::max(legtobb, int(f.Szelessegek.size()));
  for (int i = 0; i < legtobb; ++i) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("KodResz%1").arg(i + 1));
    e->setAlignment(Qt::AlignCenter);
    e->installEventFilter(this);
    // textEdited fires for typing only, so the setText below does not call this again. setText
    // puts the cursor at the end, hence the saved position: otherwise a letter typed in the middle
    // would throw the user to the end.
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString& szoveg) {
      if (!fajta().NagyBetus || szoveg == szoveg.toUpper())
        return;
      const int pozicio = e->cursorPosition();
      e->setText(szoveg.toUpper());
      e->setCursorPosition(pozicio);
    });
    // KodReszek and m_belepeskor grow together; the same index means the same segment in both.
    KodReszek << e;
    m_belepeskor << QString();
    sor->addWidget(e);
  }
  KivezetesCimke = new QLabel(this);
  KivezetesCimke->setObjectName(QStringLiteral("KivezetesCimke"));
  sor->addSpacing(kSzegmensKoz);
  sor->addWidget(KivezetesCimke);
  sor->addStretch(1);
  return sor;
}

void TTorzsTermekdijForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo, windowTitle());
  auto* g = new QGridLayout;
  TermekDijTipusCombo = new QComboBox(this);
  // The items are added in the order of TermekdijFajtak(), and fajta() relies on the index being
  // the same in both.
  TermekDijTipusCombo->setObjectName(QStringLiteral("TermekDijTipusCombo"));
  for (const TTermekdijFajta& f : TermekdijFajtak())
    TermekDijTipusCombo->addItem(f.Nev);
  auto* tipusSor = new QHBoxLayout;
  tipusSor->addWidget(TermekDijTipusCombo);
  tipusSor->addStretch(1);
  KodCimke = new QLabel(this);
  NevCimke = new QLabel(this);
  MegnevezesEdit = new QLineEdit(this);
  MegnevezesEdit->setObjectName(QStringLiteral("MegnevezesEdit"));
  MegnevezesEdit->setMaxLength(100);
  MegnevezesEdit->setMinimumWidth(MegnevezesEdit->fontMetrics().averageCharWidth() * 60);
  NevCimke->setBuddy(MegnevezesEdit);
  DijtetelEdit = new TSzamMezo(this, 0, Foablak().FoDevizanem + QStringLiteral("/kg"));
  DijtetelEdit->setObjectName(QStringLiteral("DijtetelEdit"));
  DijtetelEdit->setFelsoHatar(99999);
  DijtetelFelajanlasAct = new QAction(this);
  DijtetelFelajanlasAct->setObjectName(QStringLiteral("DijtetelFelajanlasAct"));
  DijtetelFelajanlasAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  // The action belongs to the form as well as to the button's menu, so Ctrl+D works without the
  // menu being open.
  addAction(DijtetelFelajanlasAct);
  connect(DijtetelFelajanlasAct, &QAction::triggered, this, &TTorzsTermekdijForm::DijtetelFelajanlasActExecute);
  DijtetelInfoBtn = KepesEszkozGomb(this, QStringLiteral("DijtetelInfoBtn"), QStringLiteral("ArInformacio"));
  DijtetelInfoBtn->setPopupMode(QToolButton::InstantPopup);
  auto* infoMenu = new QMenu(DijtetelInfoBtn);
  infoMenu->addAction(DijtetelFelajanlasAct);
  DijtetelInfoBtn->setMenu(infoMenu);
  auto* dijtetelSor = new QHBoxLayout;
  dijtetelSor->addWidget(DijtetelEdit);
  dijtetelSor->addWidget(DijtetelInfoBtn);
  dijtetelSor->addStretch(1);
  ZaradekMemo = new QPlainTextEdit(this);
  ZaradekMemo->setObjectName(QStringLiteral("ZaradekMemo"));
  ZaradekMemo->setTabChangesFocus(true);
  ZaradekMemo->setFixedHeight(ZaradekMemo->fontMetrics().lineSpacing() * 4 + 12);
  // QPlainTextEdit has no length limit of its own, so the text is cut here. setPlainText raises
  // textChanged again, but the nested call finds 500 characters and returns. The cursor is then
  // moved to the end, because setPlainText leaves it at the start.
  connect(ZaradekMemo, &QPlainTextEdit::textChanged, this, [this] {
    const QString szoveg = ZaradekMemo->toPlainText();
    if (szoveg.size() <= kZaradekHossz)
      return;
    ZaradekMemo->setPlainText(szoveg.left(kZaradekHossz));
    ZaradekMemo->moveCursor(QTextCursor::End);
  });
  NyomtRejtCheck = new QCheckBox(QStringLiteral("A program számoljon vele, de a bizonylaton ne legyen látható"), this);
  NyomtRejtCheck->setObjectName(QStringLiteral("NyomtRejtCheck"));
  const auto cimke = [this](const QString& szoveg, QWidget* mezo) {
    auto* c = new QLabel(szoveg, this);
    c->setBuddy(mezo);
    return c;
  };
  g->addWidget(cimke(QStringLiteral("&Típus:"), TermekDijTipusCombo), 0, 0);
  g->addLayout(tipusSor, 0, 1);
  g->addWidget(KodCimke, 1, 0);
  g->addLayout(kodSor(), 1, 1);
  g->addWidget(NevCimke, 2, 0);
  g->addWidget(MegnevezesEdit, 2, 1);
  g->addWidget(cimke(QStringLiteral("&Díjtétel:"), DijtetelEdit), 3, 0);
  g->addLayout(dijtetelSor, 3, 1);
  g->addWidget(cimke(QStringLiteral("&Záradékszöveg:"), ZaradekMemo), 4, 0, Qt::AlignTop);
  g->addWidget(ZaradekMemo, 4, 1);
  g->addWidget(NyomtRejtCheck, 5, 1);
  g->setColumnStretch(1, 1);
  fo->addLayout(g);
  fo->addStretch(1);
  HelpBtn = MentesMegseSugoSor(this, fo, MentesBtn, MegseBtn, kSugoTema, [this] { MentesActExecute(); });
  // Connected last: adding the first item to the combo already changes its index, and the handler
  // needs widgets that are created after it.
  connect(TermekDijTipusCombo, &QComboBox::currentIndexChanged, this, &TTorzsTermekdijForm::TermekDijTipusComboChange);
}

// Prepares the dialog for a new record when RekordID is 0, else for the stored one. MentettID is
// cleared here and gets a value only after a successful save.
void TTorzsTermekdijForm::ElsoMegjelenes() {
  MentettID = 0;
  {
    // The signal is held back because both branches below run the change handler themselves. For a
    // new record the explicit call is needed anyway: an index already at 0 would raise no signal.
    const QSignalBlocker csend(TermekDijTipusCombo);
    TermekDijTipusCombo->setCurrentIndex(0);
  }
  if (RekordID == 0) {
    setWindowTitle(QStringLiteral("Új környezetvédelmi termékdíj rögzítése"));
    TermekDijTipusComboChange();
  } else {
    setWindowTitle(QStringLiteral("Környezetvédelmi termékdíj módosítása"));
    betoltes();
  }
  FejFelirat->setText(windowTitle());
  // The combo is disabled once a stored record has been loaded; the first code segment then takes
  // the focus.
  if (TermekDijTipusCombo->isEnabled())
    TermekDijTipusCombo->setFocus();
  else
    KodReszek.first()->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

void TTorzsTermekdijForm::betoltes() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from termekdij_torzs where id=?"), {RekordID});
  if (q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a tételt egy másik felhasználó törölte a rendszerből!"));
    // Rejecting is left to the event loop, so that ElsoMegjelenes, which still runs to its end
    // after this return, can finish first.
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  const TTermekdijFajta& f = TermekdijFajta(q.AsString(QStringLiteral("TIPUS")));
  {
    const QSignalBlocker csend(TermekDijTipusCombo);
    TermekDijTipusCombo->setCurrentText(f.Nev);
  }
  // Must come before the fields are filled, since it empties them, and it also sets the segment
  // lengths that the code parts have to fit.
  TermekDijTipusComboChange();
  // The kind of a stored record can't be changed.
  TermekDijTipusCombo->setEnabled(false);
  const QStringList reszek = KtkodReszekre(f, q.AsString(QStringLiteral("KTKOD")));
  for (int i = 0; i < reszek.size(); ++i)
    KodReszek.at(i)->setText(reszek.at(i));
  MegnevezesEdit->setText(q.AsString(QStringLiteral("MEGNEVEZES")));
  ZaradekMemo->setPlainText(q.AsString(QStringLiteral("MEGJEGYZES")));
  DijtetelEdit->setErtek(q.AsFloat(QStringLiteral("DIJTETEL")));
  NyomtRejtCheck->setChecked(q.AsString(QStringLiteral("NYOMTREJT")) == QLatin1String("T"));
  // Kept for Adatmentes, which passes it to the guarded update.
  m_buildno = q.AsInteger(QStringLiteral("BUILDNO"));
}

const TTermekdijFajta& TTorzsTermekdijForm::fajta() const {
  // With nothing selected the index is -1, and the first kind is used.
  return TermekdijFajtak().at(std::max(0, TermekDijTipusCombo->currentIndex()));
}

QStringList TTorzsTermekdijForm::reszek() const {
  QStringList l;
  // Returns just the segments of the current kind, trimmed; the hidden edits are left out.
  for (int i = 0; i < fajta().Szelessegek.size(); ++i)
    l << KodReszek.at(i)->text().trimmed();
  return l;
}

// Starts the form afresh for the chosen kind. Name, clause, rate and code typed so far are
// dropped, as they belong to the previous kind.
void TTorzsTermekdijForm::TermekDijTipusComboChange() {
  const TTermekdijFajta& f = fajta();
  MegnevezesEdit->clear();
  ZaradekMemo->clear();
  DijtetelEdit->setErtek(0);
  KodCimke->setText(f.KodFelirat);
  NevCimke->setText(f.NevFelirat);
  for (int i = 0; i < KodReszek.size(); ++i) {
    QLineEdit* e = KodReszek.at(i);
    e->clear();
    // The remembered entry text is cleared with the edit, or leaving the segment would be compared
    // with a code of the former kind.
    m_belepeskor[i].clear();
    const bool resze = i < f.Szelessegek.size();
    e->setVisible(resze);
    if (!resze)
      continue;
    e->setMaxLength(f.Szelessegek.at(i));
    // Wide enough for the full number of the broad letter W, plus a margin for the frame.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(f.Szelessegek.at(i), QLatin1Char('W'))) + 14);
  }
  KodCimke->setBuddy(KodReszek.first());
  const bool epr = f.Tipus == QLatin1Char('E');
  // The segments of kind E stand without gaps, as one continuous code.
  m_kodSor->setSpacing(epr ? 0 : kSzegmensKoz);
  // A rate can be offered for the kinds T and E only. For the others the action is disabled too,
  // not just the button hidden, so the shortcut is dead as well.
  const bool felajanlas = f.Tipus == QLatin1Char('T') || epr;
  const QString felirat =
      epr ? QStringLiteral("Díjtétel felajánlása a 8/2023. (VI. 2.) EM rendelet 1. melléklete alapján")
          : QStringLiteral("Díjtétel felajánlása a Ktdt. 2. melléklete alapján");
  DijtetelFelajanlasAct->setEnabled(felajanlas);
  DijtetelFelajanlasAct->setText(felirat);
  DijtetelInfoBtn->setToolTip(felirat);
  DijtetelInfoBtn->setVisible(felajanlas);
  KivezetesCimke->setText(f.Kivezetes);
  KivezetesCimke->setVisible(!f.Kivezetes.isEmpty());
}

std::optional<TKodListaNev> TTorzsTermekdijForm::lista(int resz) const { return SzegmensLista(fajta().Tipus, resz); }

TKodLista TTorzsTermekdijForm::kodLista(TKodListaNev nev) const {
  // The content of a list may depend on the first segment and on the current year, so it is asked
  // for anew each time and not stored.
  return TermekdijKodLista(nev, KodReszek.first()->text().trimmed(), Ora().year());
}

QMenu* TTorzsTermekdijForm::KodListaMenu(int resz) {
  // Returns null for a segment without a list; the mouse press then just places the cursor.
  // Otherwise the caller gets a new menu and has to arrange its deletion.
  const auto nev = lista(resz);
  if (!nev)
    return nullptr;
  const TKodLista l = kodLista(*nev);
  auto* menu = new QMenu(this);
  QAction* fejlec = menu->addAction(l.Fejlec);
  QFont f = fejlec->font();
  f.setBold(true);
  fejlec->setFont(f);
  // The heading is a disabled item, so it can't be picked as a code.
  fejlec->setEnabled(false);
  menuSorok(menu, l.Sorok, [this, resz](const QString& felirat) { MenupontValasztas(resz, felirat); });
  return menu;
}

void TTorzsTermekdijForm::nevFelajanlasKodbol(const QString& felirat) {
  // Skips the first six characters of the row's text and makes the name from what follows. A text
  // of six characters or fewer leaves an empty string to work from.
  MegnevezesEdit->setText(TermekNevFelajanlas(felirat.mid(6)));
}

void TTorzsTermekdijForm::MenupontValasztas(int resz, const QString& felirat) {
  const auto nev = lista(resz);
  QLineEdit* e = KodReszek.at(resz);
  // A row's text begins with its code, so the segment's width cuts it out: with a width of 3, a
  // row starting with "101 " puts "101" into the edit.
  e->setText(felirat.left(fajta().Szelessegek.at(resz)));
  // Records the picked code as already handled. Without this, leaving the segment would look like
  // a typed change, and szegmensKilepes would offer again over a name or clause edited in the
  // meantime.
  m_belepeskor[resz] = e->text().trimmed();
  e->selectAll();
  e->setFocus();
  if (nev == TKodListaNev::KT1)
    nevFelajanlasKodbol(felirat);
  if (nev == TKodListaNev::KT1 || nev == TKodListaNev::KT2 || nev == TKodListaNev::EPR4)
    ZaradekFelajanlas();
  // An empty offer leaves the present name alone.
  if (nev == TKodListaNev::EPR1) {
    const QString eprNev = EPRNevFelajanlas(felirat);
    if (!eprNev.isEmpty())
      MegnevezesEdit->setText(eprNev);
  }
}

void TTorzsTermekdijForm::szegmensBelepes(int resz) { m_belepeskor[resz] = KodReszek.at(resz)->text().trimmed(); }

// A KT segment typed instead of picked: the first one offers the name of
// its row (none for a code not in the list), both offer the clause.
void TTorzsTermekdijForm::szegmensKilepes(int resz) {
  // An unchanged code offers nothing, so just tabbing through the segments keeps a name or clause
  // written by hand.
  const QString szoveg = KodReszek.at(resz)->text().trimmed();
  if (szoveg == m_belepeskor.at(resz))
    return;
  m_belepeskor[resz] = szoveg;
  const auto nev = lista(resz);
  if (nev == TKodListaNev::KT1)
    nevFelajanlasKodbol(GetMenupontMegnevezes(szoveg, kodLista(TKodListaNev::KT1)));
  if (nev == TKodListaNev::KT1 || nev == TKodListaNev::KT2)
    ZaradekFelajanlas();
}

bool TTorzsTermekdijForm::eventFilter(QObject* o, QEvent* e) {
  // Objects that are not code segments give -1 and go straight to the base class. Segment events
  // are passed on as well, so the edits keep their normal focus and click behaviour.
  const int resz = KodReszek.indexOf(qobject_cast<QLineEdit*>(o));
  if (resz < 0)
    return TParbeszedKeret::eventFilter(o, e);
  if (e->type() == QEvent::FocusIn && !felugroOk(e))
    szegmensBelepes(resz);
  else if (e->type() == QEvent::FocusOut && !felugroOk(e))
    szegmensKilepes(resz);
  else if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
    if (QMenu* menu = KodListaMenu(resz)) {
      // A new menu is built for each click and popup() returns at once, so the menu has to delete
      // itself when it closes.
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
    }
  return TParbeszedKeret::eventFilter(o, e);
}

void TTorzsTermekdijForm::DijtetelFelajanlasActExecute() {
  if (!DijtetelFelajanlasAct->isEnabled())
    return;
  const std::optional<int> dijtetel = DijtetelFelajanlas(fajta().Tipus, reszek(), Ora().year());
  // Without a rate for the code the field is set to 0 and the user is asked to type it in.
  DijtetelEdit->setErtek(dijtetel.value_or(0));
  if (!dijtetel)
    FigyelmeztetoUzenet(
        QStringLiteral("A megadott kód alapján a díjtétel automatikus felajánlása nem lehetséges, kézi "
                       "megadás szükséges!"));
}

void TTorzsTermekdijForm::ZaradekFelajanlas() {
  // The leading :: picks the free function, which this method of the same name hides. When it has
  // no offer, the clause stays as it is.
  if (const std::optional<QString> zaradek = ::ZaradekFelajanlas(fajta().Tipus, reszek()))
    ZaradekMemo->setPlainText(*zaradek);
}

// The result is false in each case, so a check can report and fail in one return statement.
bool TTorzsTermekdijForm::hiba(QWidget* mezo, const QString& uzenet) {
  mezo->setFocus();
  FigyelmeztetoUzenet(uzenet);
  return false;
}

bool TTorzsTermekdijForm::kodReszEllenorzes(int resz) {
  QLineEdit* e = KodReszek.at(resz);
  // The trimmed text is written back, so spaces can't make up the length: with a width of 3, "12 "
  // becomes "12" and is refused. Too long a code can't occur, as the edit's maximum length is the
  // same width.
  e->setText(e->text().trimmed());
  const int szelesseg = fajta().Szelessegek.at(resz);
  if (e->text().size() < szelesseg)
    return hiba(e, QStringLiteral("Kérem, töltse ki megfelelően a kód mező %1. részét! (%2 karakter)")
                       .arg(resz + 1)
                       .arg(szelesseg));
  const auto nev = lista(resz);
  // A segment without a list is accepted on its length alone. A code missing from its list is not
  // refused, only confirmed by the user.
  if (!nev || !GetMenupontMegnevezes(e->text(), kodLista(*nev)).isEmpty())
    return true;
  e->setFocus();
  return IgenNemKerdes(QStringLiteral("Ismeretlen kódot adott meg!\rBiztosan ezt a kódot szeretné megadni?"),
                       QStringLiteral("Kérdés"));
}

// Checks in the order of the fields and stops at the first failure, with the focus on the field
// concerned. The database is asked last, when the input is otherwise complete.
bool TTorzsTermekdijForm::EllenorzesOK() {
  MegnevezesEdit->setText(MegnevezesEdit->text().trimmed());
  ZaradekMemo->setPlainText(ZaradekMemo->toPlainText().trimmed());
  const TTermekdijFajta& f = fajta();
  for (int i = 0; i < f.Szelessegek.size(); ++i)
    if (!kodReszEllenorzes(i))
      return false;
  // Composed only after each segment has passed; both the duplicate query below and Adatmentes use
  // this value.
  m_ktkod = KtkodOsszeallitas(f, reszek());
  const QString nev = MegnevezesEdit->text();
  if (nev.isEmpty())
    return hiba(MegnevezesEdit, QStringLiteral("Kérem, adja meg a megnevezést!"));
  // Compared in capitals, so "epr díj" in the name is enough.
  if (f.Tipus == QLatin1Char('E') && !nev.toUpper().contains(QStringLiteral("EPR DÍJ")))
    return hiba(MegnevezesEdit, QStringLiteral("EPR típusú tétel esetén a megnevezésben szerepelnie kell az EPR DÍJ "
                                               "kifejezésnek!"));
  if (NyomtRejtCheck->isChecked() && !ZaradekMemo->toPlainText().isEmpty())
    return hiba(
        ZaradekMemo,
        QStringLiteral("Ön kikapcsolta a termékdíj nyomtatását, így a megadott záradékszöveg sem tud megjelenni "
                       "a számlán!\rTörölje a záradékszöveg mező tartalmát és azt majd a számla kiállítása során "
                       "a megjegyzés mezőben tüntesse fel!\r( A Törzsadatok \\ Megjegyzés sablon \\ Számla "
                       "sablonok alatt fel tud rögzíteni sablonszövegeket! )"));
  if (DijtetelEdit->Ertek() < 0)
    return hiba(DijtetelEdit, QStringLiteral("A díjtétel összege nem lehet negatív szám!"));
  // A zero rate is refused for kind E; for the other kinds it is allowed once the user confirms
  // it.
  if (DijtetelEdit->Ertek() == 0) {
    if (f.Tipus == QLatin1Char('E'))
      return hiba(DijtetelEdit, QStringLiteral("Kérem, adja meg a díjtétel összegét!"));
    DijtetelEdit->setFocus();
    if (!IgenNemKerdes(
            QStringLiteral("Biztosan 0 Ft-ot ad meg díjtételnek?\r\r( Ez jellemzően csak abban az esetben "
                           "fordulhat elő, ha EPR díjfizetési kötelezettsége van és az EPR díj nagyobb, vagy "
                           "egyenlő, mint a környezetvédelmi termékdíj díjtétele! )"),
            QStringLiteral("Figyelmeztetés")))
      return false;
  }
  Lekerdezes q(MainConnection);
  // Code and name together must be unique, so the same code may be stored under several names. The
  // id condition keeps a record under modification from being found as its own duplicate.
  q.Open(QStringLiteral("select count(*) as db from termekdij_torzs where id<>? and ktkod=? and megnevezes=?"),
         {RekordID, m_ktkod, nev});
  if (q.AsInteger(QStringLiteral("db")) > 0)
    return hiba(MegnevezesEdit, kEgyediseg);
  return true;
}

// One statement: the insert, or the update guarded by the BUILDNO read at
// opening. A duplicate saved meanwhile by another workstation is caught by
// the unique index.
bool TTorzsTermekdijForm::Adatmentes() {
  if (!EllenorzesOK())
    return false;
  const QString zaradek = ZaradekMemo->toPlainText();
  // An empty clause and an unticked flag are stored as null; loading ticks the box only for "T".
  // The unit is fixed at kg, in line with the "/kg" of the rate field.
  const QVariantMap oszlopok{
      {QStringLiteral("TIPUS"), QString(fajta().Tipus)},
      {QStringLiteral("KTKOD"), m_ktkod},
      {QStringLiteral("MEGNEVEZES"), MegnevezesEdit->text()},
      {QStringLiteral("MEGJEGYZES"), zaradek.isEmpty() ? QVariant() : QVariant(zaradek)},
      {QStringLiteral("DIJTETEL"), DijtetelEdit->Ertek()},
      {QStringLiteral("MEE"), QStringLiteral("kg")},
      {QStringLiteral("NYOMTREJT"), NyomtRejtCheck->isChecked() ? QVariant(QStringLiteral("T")) : QVariant()}};
  // Works on a copy, so RekordID stays unchanged if the write fails.
  int id = RekordID;
  BuildnoIrasEredmeny eredmeny;
  try {
    Lekerdezes q(MainConnection);
    eredmeny = SorIras(q, kTabla, oszlopok, id, m_buildno);
  } catch (const AdatbazisHiba& e) {
    // A lost connection is left to the callers. Other database errors are reported here and the
    // dialog stays open with the data typed in; 23505 is the SQLSTATE of a unique violation.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(e.sqlState() == QLatin1String("23505")
                            ? kEgyediseg
                            : QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek "
                                             "elmentve!"));
    return false;
  }
  if (eredmeny != BuildnoIrasEredmeny::Mentve) {
    FigyelmeztetoUzenet(BuildnoIrasUzenet(eredmeny, eredmeny == BuildnoIrasEredmeny::Torolte
                                                        ? QStringLiteral("Ezt a tételt")
                                                        : QStringLiteral("A tétel adatait")));
    return false;
  }
  MentettID = id;
  return true;
}

void TTorzsTermekdijForm::MentesActExecute() {
  // Taking the focus away from a code segment runs szegmensKilepes first, so the name and clause
  // offered for a code just typed are in place before the checks. Pressing Enter alone would leave
  // the focus in the segment.
  MentesBtn->setFocus();
  if (MentesJogos() && Adatmentes())
    done(QDialog::Accepted);
}
