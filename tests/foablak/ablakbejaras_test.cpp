// Every window of the program, opened offscreen as a user opens it: each
// command of the main window and its header links, each window maker the
// subsystems install, and from every window reached each of its commands,
// buttons and links, once in each role of a window. Questions are answered
// no, file choices cancelled, and every window closes after it was walked:
// no two visible controls of a window (each tab page in turn) answer the
// same key. And every command of the main window opens its window.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QTextEdit>
#include <QTest>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QDateEdit>
#include <QComboBox>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <set>

#include "app/foablakkeret.h"
#include "app/foparancsok.h"
#include "app/infopanel.h"
#include "app/mainform.h"
#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/ui/linkcimke.h"
#include "session/foablakablakok.h"
#include "tests/support/teszt.h"

namespace {

QString osztaly(const QObject* o) { return QString::fromLatin1(o->metaObject()->className()); }

// The caption of a control or command.
QString felirat(const QObject* o) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(o))
    return b->text();
  if (const auto* l = qobject_cast<const QLabel*>(o))
    return l->text();
  if (const auto* a = qobject_cast<const QAction*>(o))
    return a->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(o))
    return g->title();
  return QString();
}

QString leiras(const QObject* o) {
  const QString szoveg = felirat(o);
  const QString nev = o->objectName().isEmpty() ? osztaly(o) : o->objectName();
  return szoveg.isEmpty() ? nev : nev + QStringLiteral(" \"") + szoveg + QLatin1Char('"');
}

// The keys the window answers as it is shown now, each with the controls
// that claim it: the mnemonics of visible buttons, of labels with a buddy,
// of group boxes and tabs, and the shortcuts of the actions of visible
// widgets and of shortcut objects, except those that work only while their
// own widget has the focus.
std::map<QString, QStringList> billentyuk(QWidget* ablak) {
  std::map<QString, QStringList> kulcsok;
  std::set<const QObject*> latott;
  const auto felvesz = [&](const QKeySequence& k, const QObject* ki, const QString& kiLeiras) {
    if (!k.isEmpty() && latott.insert(ki).second)
      kulcsok[k.toString(QKeySequence::PortableText)] << kiLeiras;
  };
  QList<QWidget*> widgetek = ablak->findChildren<QWidget*>();
  widgetek.prepend(ablak);
  for (QWidget* w : widgetek) {
    if (!w->isVisible() || w->window() != ablak)
      continue;
    if (const auto* b = qobject_cast<QAbstractButton*>(w))
      felvesz(b->shortcut(), b, leiras(b));
    else if (const auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
      felvesz(QKeySequence::mnemonic(l->text()), l, leiras(l));
    else if (const auto* g = qobject_cast<QGroupBox*>(w))
      felvesz(QKeySequence::mnemonic(g->title()), g, leiras(g));
    if (const auto* t = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i)) {
          const QKeySequence k = QKeySequence::mnemonic(t->tabText(i));
          if (!k.isEmpty())
            kulcsok[k.toString(QKeySequence::PortableText)] << QStringLiteral("tab \"") + t->tabText(i) + QLatin1Char('"');
        }
    for (const QAction* a : w->actions())
      if (a->isVisible() && a->isEnabled() && a->shortcutContext() != Qt::WidgetShortcut)
        for (const QKeySequence& k : a->shortcuts())
          felvesz(k, a, leiras(a));
  }
  for (const QShortcut* s : ablak->findChildren<QShortcut*>()) {
    const auto* szulo = qobject_cast<const QWidget*>(s->parent());
    if (s->isEnabled() && szulo && szulo->isVisible() && szulo->window() == ablak && s->context() != Qt::WidgetShortcut)
      for (const QKeySequence& k : s->keys())
        felvesz(k, s, QStringLiteral("shortcut of ") + leiras(szulo));
  }
  return kulcsok;
}

// The keys claimed twice in the window, as it is and (lapokkal) with each
// tab page of each tab widget in front in turn.
std::set<QString> utkozesek(QWidget* ablak, bool lapokkal) {
  std::set<QString> l;
  const QString cim = osztaly(ablak) + QStringLiteral(" (") + ablak->windowTitle() + QStringLiteral("): ");
  const auto vizsgalat = [&] {
    for (const auto& [kulcs, kik] : billentyuk(ablak))
      if (kik.size() > 1)
        l.insert(cim + kulcs + QStringLiteral(": ") + kik.join(QStringLiteral(", ")));
  };
  vizsgalat();
  for (QTabWidget* t : ablak->findChildren<QTabWidget*>()) {
    if (!lapokkal || !t->isVisible() || t->window() != ablak)
      continue;
    const int eredeti = t->currentIndex();
    for (int i = 0; i < t->count(); ++i)
      if (i != eredeti && t->isTabVisible(i) && t->isTabEnabled(i)) {
        t->setCurrentIndex(i);
        vizsgalat();
      }
    t->setCurrentIndex(eredeti);
  }
  return l;
}

// A command that usually closes its window: run last.
bool bezaro(const QObject* c) {
  const QString szoveg = felirat(c).remove(QLatin1Char('&'));
  for (const char* elotag : {"Mégse", "Bezárás", "Kilépés", "Rendben", "Mentés", "OK", "Kiválaszt", "Nyomtatás"})
    if (szoveg.startsWith(QString::fromUtf8(elotag), Qt::CaseInsensitive))
      return true;
  return false;
}

void felugrokBezarasa() {
  while (QWidget* p = QApplication::activePopupWidget())
    p->close();
}

// The user interface of the walk: every message is taken, every question
// answered no (or cancelled), every file choice cancelled; each window is
// looked at and walked once in each of its roles.
class Bejaro : public FeluletKezelo {
 public:
  // Walks the windows reached to that many levels; 0 looks at them only.
  explicit Bejaro(int melyseg) : m_maxMelyseg(melyseg) {}

  std::set<QString> Ablakok;    // the window classes looked at
  std::set<QString> Utkozesek;  // the keys claimed twice
  std::vector<QString> Megnyitottak;
  QStringList Uzenetek;
  // The answer to every question that offers it; else no or cancel.
  QMessageBox::StandardButton Valasz = QMessageBox::No;

  void uzenet(UzenetFajta, const QString& szoveg, const QString&) override { Uzenetek << szoveg; }
  QMessageBox::StandardButton kerdes(const QString&, const QString&, QMessageBox::StandardButtons gombok,
                                     QMessageBox::StandardButton alapGomb) override {
    for (QMessageBox::StandardButton b : {Valasz, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::Ok})
      if (gombok.testFlag(b))
        return b;
    return alapGomb;
  }
  int modal(QDialog* ablak) override {
    const QString nev = osztaly(ablak);
    Megnyitottak.push_back(nev);
    Ablakok.insert(nev);
    // A window is looked at and walked once in each of its roles (new,
    // modify, ...), told by its caption.
    const auto szerep = [&] { return nev + QLatin1Char('/') + ablak->windowTitle().remove(QRegularExpression(QStringLiteral("\\d"))); };
    if (m_bejartak.count(szerep()))
      return QDialog::Rejected;
    ablak->setResult(0);
    ablak->show();
    QCoreApplication::processEvents();
    if (m_latottak.insert(szerep()).second)
      Vizsgalat(ablak);
    if (m_melyseg < m_maxMelyseg && ablak->isVisible() && m_bejartak.insert(szerep()).second) {
      ++m_melyseg;
      Bejaras(ablak);
      --m_melyseg;
    }
    // Closed as Esc closes it, yes to the question before, its clean-up with it.
    if (ablak->isVisible()) {
      const QMessageBox::StandardButton valasz = Valasz;
      Valasz = QMessageBox::Yes;
      ablak->done(QDialog::Rejected);
      Valasz = valasz;
    }
    ablak->hide();
    return QDialog::Rejected;
  }
  QString fajlMegnyitas(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString fajlMentes(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString mappaValasztas(QWidget*, const QString&, const QString&) override { return {}; }

  void Vizsgalat(QWidget* ablak, bool lapokkal = true) {
    const std::set<QString> u = utkozesek(ablak, lapokkal);
    Utkozesek.insert(u.begin(), u.end());
  }

  // Runs the commands, buttons and links of the window while it stays open,
  // those that may close it last, and looks at any window one shows without
  // the modal helper. An exception out of one reaches the user as a bare
  // error message: it is kept as a fault.
  void Bejaras(QWidget* ablak) {
    QList<QPointer<QObject>> celok;
    for (QAction* a : ablak->findChildren<QAction*>())
      if (!a->isSeparator() && !a->menu())
        celok << a;
    for (QAbstractButton* b : ablak->findChildren<QAbstractButton*>())
      if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) &&
          !b->objectName().startsWith(QLatin1String("qt_")))
        celok << b;
    for (LinkCimke* l : ablak->findChildren<LinkCimke*>())
      celok << l;
    std::stable_partition(celok.begin(), celok.end(), [](const QPointer<QObject>& c) { return !bezaro(c); });
    for (const QPointer<QObject>& c : celok) {
      if (!ablak->isVisible())
        return;
      if (!c)
        continue;
      try {
        if (auto* a = qobject_cast<QAction*>(c)) {
          if (a->isEnabled())
            a->trigger();
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
          if (b->isVisible() && b->isEnabled() && b->window() == ablak)
            b->click();
        } else if (auto* l = qobject_cast<LinkCimke*>(c)) {
          if (l->isVisible() && l->window() == ablak)
            emit l->Click();
        }
      } catch (const std::exception& e) {
        Kivetelek << osztaly(ablak) + QLatin1Char('/') + (c ? leiras(c) : QString()) + QStringLiteral(": ") +
                         QString::fromUtf8(e.what());
      }
      felugrokBezarasa();
      kulonAblakok();
      // A page the command showed in the window.
      if (ablak->isVisible())
        Vizsgalat(ablak, false);
    }
  }
  QStringList Kivetelek;

 private:
  const int m_maxMelyseg;
  int m_melyseg = 0;
  std::set<QString> m_latottak, m_bejartak;

  void kulonAblakok() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !w->isModal() && w != MainForm && !(w->windowFlags() & Qt::Popup) &&
          Ablakok.insert(osztaly(w)).second) {
        Vizsgalat(w);
        w->hide();
      }
  }
};

// The windows the subsystems' makers open, each with empty data.
void makerek(Bejaro& bejaro) {
  TFoablakAblakok& a = FoablakAblakok();
  const auto mutat = [&bejaro](std::unique_ptr<QDialog> ablak) {
    if (ablak)
      bejaro.modal(ablak.get());
  };
  if (a.EmailKuldesForm)
    mutat(a.EmailKuldesForm(TEmailKuldesAdatok{}));
  if (a.EmailKuldesKotegeltForm)
    mutat(a.EmailKuldesKotegeltForm(QStringLiteral("S")));
  if (a.GarancialevelnyomtForm)
    mutat(a.GarancialevelnyomtForm(TGarancialevelAdatok{QStringLiteral("S")}));
  for (const auto* adatlap : {&a.PartnerszerkForm, &a.TermekszerkForm})
    if (*adatlap)
      mutat((*adatlap)(TAdatlapAdatok{}));
  if (a.BevetelezesKiallitForm)
    mutat(a.BevetelezesKiallitForm(TBevetelezesAdatok{}));
  if (a.NavBekotesForm)
    mutat(a.NavBekotesForm());
  if (a.MegrendelesRogzites)
    a.MegrendelesRogzites(0, 0, QString(), QString());
  for (const char* tipus : {"S", "Z"})
    if (a.BizonylattombKezeles)
      a.BizonylattombKezeles(QString::fromLatin1(tipus));
  if (a.TermeknyilvantartasMegnyitasa)
    a.TermeknyilvantartasMegnyitasa(QString(), QString());
  for (const auto& [betu, megnyito] : a.BizonylatNyilvantartas)
    if (megnyito)
      megnyito(QString());
  for (const auto& [nev, megnyito] : NyilvMegnyitok())
    if (megnyito)
      megnyito(TNyilvMegnyitas{});
  felugrokBezarasa();
}

class AblakBejaras : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    cegId = Ceg(QStringLiteral("Bejárás Kft"));
    // Every module on, so every command and field shows.
    Sql(MainConnection, QStringLiteral("insert into raktar (megnevezes) values ('Második')"));
    // A product with a shelf life and a partner: the lists and the row
    // commands that need them open.
    Sql(MainConnection, QStringLiteral("insert into termek (megnevezes,mee,nettoar,nettoar2,nettoar3,nettoar4,bruttoar,"
                                       "bruttoar2,bruttoar3,bruttoar4,afakod,keszletkezeles,szavatossag) values "
                                       "('Tej','l',100,0,0,0,127,0,0,0,1,'T','T')"));
    const int partner =
        SqlSzam(MainConnection, QStringLiteral("insert into ugyfel (szlanev,szlaorszag,szlairsz,szlavaros,szlacim,fizmodkod) "
                                               "values ('Minta Bt','Magyarország','1111','Budapest','Fő utca 1.',1) "
                                               "returning id"));
    // An invoice with a line, so the invoice lists print and their rows open.
    const int szamla = SqlSzam(
        MainConnection,
        QStringLiteral("insert into szamla (szamlaszam,szamlaev,szamlasorszam,kiallitonev,kiallitoadatok,ugyfelid,"
                       "ugyfelnev,ugyfeladatok,fizmodkod,fizmodnyomt,kelt,teljesites,esedekesseg,tizedesbeallitasok,"
                       "nyelvelso,nyelvmasod,devizanem,tipusinfo,netto,afa,brutto,fizetendo) values ('A/1',2026,1,'k',"
                       "'k',%1,'Minta Bt','u',1,'Készpénz',current_date,current_date,current_date,'2222',0,0,'HUF','G',"
                       "100,27,127,127) returning id")
            .arg(partner));
    Sql(MainConnection, QStringLiteral("insert into biztetel (fejtipus,fejid,raktarid,termekid,termeknev,mee,mennyiseg,"
                                       "netto,afa,brutto,afakod,datum,keszletvaltozas) select 'S',%1,1,id,megnevezes,"
                                       "mee,1,100,27,127,1,current_date,-1 from termek")
                            .arg(szamla));
    for (const char* kulcs : {"Gyártás funkció", "Munkalap funkció", "Kézi számlák rögzítése",
                              "Blokknyomtatós értékesítés", "Házipénztár kell"})
      BeallitasIr(QString::fromUtf8(kulcs), QStringLiteral("1"));
    // The company's address and tax number, which every document needs.
    for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő utca 1."}, std::pair{"CEG_IRSZ", "1011"},
                                       std::pair{"CEG_VAROS", "Budapest"}, std::pair{"CEG_ADOSZAM", "12345676-2-42"}})
      BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek));
    // A printer, so the print dialogs open.
    NyomtatoTelepitve() = [] { return true; };
  }
  void TearDown() override {
    FeluletKezeloBeallitas(&Ui());
    NyomtatoTelepitve() = {};
    AdatbazisTeszt::TearDown();
  }
  // The main window of the company, shown, with every module of it.
  void foablak(TMainForm& main) const {
    main.CegID = cegId;
    main.FelhasznaloID = 1;
    main.AlabeallitasokEGYSZERIBetoltese();
    main.show();
    QCoreApplication::processEvents();
  }
  int cegId = 0;
};


// The issuing windows, each by the command that opens a new one: the petty
// cash editor through its register's new-item command.
struct KiallitoAblak {
  const char* parancs;
  const char* ablak;
  const char* kerdes = nullptr;  // the window's own question before it drops a new entry
};
const KiallitoAblak kKiallitoAblakok[] = {
    {"jszmlakilltsa1", "TSzamlaKiallitForm"},
    {"KeziSzamlaMenu", "TKeziszamlaRogzitForm"},
    {"jszlltlevlkilltsa1", "TSzallitolevelKiallitForm"},
    {"jrajnlatksztse1", "TAjanlatKiallitForm"},
    {"jdbekrksztse1", "TDijbekeroKiallitForm"},
    {"jteljestsiigazols1", "TTigkiallitForm"},
    {"MunkalapMenu1", "TMunkalapKiallitForm"},
    {"jvevimegrendelsrgztse1", "TMegrendelesRogzitForm"},
    {"jszlltimegrendelsrgztse1", "TSzallMegrendelesRogzitForm"},
    {"jbevtelezsrgztse1", "TBevetelezesKiallitForm"},
    {"jbejvszmlargztse1", "TBejovoszamlaRogzitForm"},
    {"TobbRaktarMenu1", "TAtadasKiallitForm"},
    {"GyartasMenu1", "TGyartasKiallitForm"},
    {"jleltrkorrekcirgztse1", "TLeltarKiallitForm"},
    {"Ujnyugtaseladasmenu", "TBoltieladasRogzitForm"},
    {"HazipenztarBtn", "THazipenztarszerkForm", "Biztos benne, hogy nem menti el az adatokat?"},
};

// The fields of a window's header a user types into: every visible, enabled
// input the keyboard reaches, outside the line grid.
QList<QWidget*> fejMezok(QWidget* ablak) {
  QList<QWidget*> l;
  for (QWidget* w : ablak->findChildren<QWidget*>()) {
    const bool mezo = qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
                      qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                      (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                       !qobject_cast<QComboBox*>(w->parentWidget()));
    bool racsban = false;
    for (QWidget* p = w->parentWidget(); p && p != ablak; p = p->parentWidget())
      racsban = racsban || qobject_cast<QAbstractItemView*>(p);
    if (mezo && !racsban && w->isVisible() && w->isEnabled() && w->window() == ablak && (w->focusPolicy() & Qt::TabFocus))
      l << w;
  }
  return l;
}

// How the user leaves a new, untouched document: Esc from a field reached
// by the keyboard; Esc, Cancel or the close button after a click into a
// date field and a typed date.
enum class Elhagyas { Esc, DatumGepelveEsc, Megse, BezaroGomb };

// The user interface of the Esc walk: the command opens the issuing window
// new; the field takes the focus as by the keyboard (a date field also by a
// click and a typed date) and the user leaves the window. Every message and
// question (but the window's own before it drops a new entry) is kept as a
// fault, and so is a window left open or one opened by leaving. A field
// that opens a window of its own when entered is left alone.
class EscBejaro : public FeluletKezelo {
 public:
  QString Cel;
  QString SajatKerdes;
  int Mezo = -1;  // -1: the fields are counted only
  Elhagyas Mod = Elhagyas::Esc;
  QStringList Mezok;
  QList<int> Datumok;  // the date fields among them
  QStringList Hibak;
  int Megnyitva = 0;

  QString hely() const {
    return Cel + QLatin1Char('/') + (Mezo >= 0 && Mezo < Mezok.size() ? Mezok[Mezo] : QString());
  }
  void uzenet(UzenetFajta, const QString& szoveg, const QString&) override { Hibak << hely() + QStringLiteral(": ") + szoveg; }
  QMessageBox::StandardButton kerdes(const QString& szoveg, const QString&, QMessageBox::StandardButtons gombok,
                                     QMessageBox::StandardButton) override {
    if (szoveg != SajatKerdes && !m_bezaras)
      Hibak << hely() + QStringLiteral(" asks: ") + szoveg;
    return gombok.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
  }
  int modal(QDialog* ablak) override {
    const QString nev = osztaly(ablak);
    ablak->setResult(0);
    ablak->show();
    QCoreApplication::processEvents();
    if (nev == QLatin1String("THazipenztarnyilvForm"))
      ablak->findChild<QAction*>(QStringLiteral("UjAction"))->trigger();
    else if (nev != Cel && m_elhagyasban)
      Hibak << hely() + QStringLiteral(" opens ") + nev;
    else if (nev != Cel)
      ++m_mezoAblakai;
    else if (ablak->isVisible() && elhagyas(ablak) && ablak->isVisible())
      Hibak << hely() + QStringLiteral(" stays open");
    if (ablak->isVisible()) {
      m_bezaras = true;
      ablak->done(QDialog::Rejected);
      m_bezaras = false;
    }
    ablak->hide();
    return QDialog::Rejected;
  }
  QString fajlMegnyitas(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString fajlMentes(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString mappaValasztas(QWidget*, const QString&, const QString&) override { return {}; }

 private:
  // False when nothing was left: the fields were counted, or the field
  // opened a window of its own.
  bool elhagyas(QDialog* ablak) {
    ++Megnyitva;
    const QList<QWidget*> mezok = fejMezok(ablak);
    if (Mezo < 0) {
      Mezok.clear();
      Datumok.clear();
      for (QWidget* m : mezok) {
        if (qobject_cast<QDateEdit*>(m))
          Datumok << int(Mezok.size());
        Mezok << (m->objectName().isEmpty() ? osztaly(m) : m->objectName());
      }
      return false;
    }
    if (Mezo >= mezok.size()) {
      Hibak << hely() + QStringLiteral(" has no such field");
      return false;
    }
    const int mezoAblakai = m_mezoAblakai;
    QWidget* mezo = mezok[Mezo];
    auto* datum = qobject_cast<QDateEdit*>(mezo);
    if (Mod == Elhagyas::Esc || !datum) {
      mezo->setFocus(Qt::TabFocusReason);
    } else {
      QLineEdit* szoveg = datum->findChild<QLineEdit*>();
      QTest::mouseClick(szoveg, Qt::LeftButton, {}, szoveg->rect().center());
      Gepeles(nullptr, QStringLiteral("2026.12.10."));
    }
    QCoreApplication::processEvents();
    if (m_mezoAblakai != mezoAblakai)
      return false;
    m_elhagyasban = true;
    if (Mod == Elhagyas::Megse)
      QTest::mouseClick(ablak->findChild<QPushButton*>(QStringLiteral("MegseBtn")), Qt::LeftButton);
    else if (Mod == Elhagyas::BezaroGomb)
      ablak->close();
    else
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    m_elhagyasban = false;
    return true;
  }

  bool m_elhagyasban = false;
  bool m_bezaras = false;  // a window left open is closed: its questions are no faults
  int m_mezoAblakai = 0;
};
}  // namespace

// Every command of the main window does its work: a window, its menu or
// the information panel, and a counter of the panel its message; the exit
// is left out.
TEST_F(AblakBejaras, EveryCommandOfTheMainWindowOpensItsWindow) {
  TMainForm main;
  foablak(main);
  Bejaro bejaro(0);
  bejaro.Valasz = QMessageBox::Yes;
  FeluletKezeloBeallitas(&bejaro);
  QStringList nemNyit;
  int parancsok = 0;
  for (const TFoParancs& c : FoParancsok()) {
    ++parancsok;
    if (!FoParancsMukodik(c.Nev)) {
      nemNyit << c.Nev + QStringLiteral(" (Hamarosan)");
      continue;
    }
    if (c.Nev == QLatin1String("KilepBtn"))
      continue;
    bejaro.Uzenetek.clear();
    const size_t elotte = bejaro.Megnyitottak.size();
    const bool infoPanel = main.InfoPanel->isVisible();
    FoParancsFuttatas(c.Nev);
    const bool menu = QApplication::activePopupWidget() != nullptr;
    felugrokBezarasa();
    const bool szamlaloUzenete = c.Hely == QLatin1String("InfoPanel") && !bejaro.Uzenetek.isEmpty();
    if (bejaro.Megnyitottak.size() == elotte && !menu && main.InfoPanel->isVisible() == infoPanel && !szamlaloUzenete)
      nemNyit << c.Nev + QStringLiteral(" (") + bejaro.Uzenetek.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  FeluletKezeloBeallitas(&Ui());
  EXPECT_EQ(parancsok, int(FoParancsok().size()));
  EXPECT_EQ(nemNyit.join(QStringLiteral(", ")).toStdString(), "");
}

TEST_F(AblakBejaras, NoTwoVisibleControlsOfAWindowShareAKey) {
  TMainForm main;
  foablak(main);
  Bejaro bejaro(4);
  FeluletKezeloBeallitas(&bejaro);
  bejaro.Vizsgalat(&main);
  for (const TFoParancs& c : FoParancsok()) {
    if (c.Nev == QLatin1String("KilepBtn"))
      continue;
    FoParancsFuttatas(c.Nev);
    felugrokBezarasa();
  }
  for (LinkCimke* l : main.findChildren<LinkCimke*>())
    if (l->isVisible() && l != main.LabelCegValasztas)
      emit l->Click();
  makerek(bejaro);
  FeluletKezeloBeallitas(&Ui());
  // The walk reaches the windows deep in the program: registers, issuing
  // windows and their line editors, filters, prints, settings, master data.
  EXPECT_GE(bejaro.Ablakok.size(), 130u);
  for (const char* ablak : {"THazipenztarszerkForm", "TTermekszerkForm", "TBizonylatKiallitTetelForm",
                            "TBejovoszamlaSzuresForm", "TKeszleterteklistanyomtForm", "TBeallitasFoForm"})
    EXPECT_TRUE(bejaro.Ablakok.count(QString::fromLatin1(ablak))) << ablak;
  const QStringList utkozesek(bejaro.Utkozesek.begin(), bejaro.Utkozesek.end());
  EXPECT_EQ(utkozesek.join(QLatin1Char('\n')).toStdString(), "");
  EXPECT_EQ(bejaro.Kivetelek.join(QLatin1Char('\n')).toStdString(), "");
}

// A new, untouched document of every issuing window closes by Esc from each
// field of its header, and by Cancel and the close button with a date typed:
// no message from any field, no question, nothing left open.
TEST_F(AblakBejaras, EscFromEveryHeaderFieldClosesANewDocumentWithoutAWord) {
  TMainForm main;
  foablak(main);
  EscBejaro bejaro;
  FeluletKezeloBeallitas(&bejaro);
  for (const KiallitoAblak& k : kKiallitoAblakok) {
    bejaro.Cel = QString::fromLatin1(k.ablak);
    bejaro.SajatKerdes = k.kerdes ? QString::fromUtf8(k.kerdes) : QString();
    bejaro.Mezo = -1;
    bejaro.Megnyitva = 0;
    FoParancsFuttatas(QString::fromLatin1(k.parancs));
    if (bejaro.Megnyitva == 0 || bejaro.Mezok.isEmpty()) {
      bejaro.Hibak << bejaro.Cel + QStringLiteral(" not opened by ") + QString::fromLatin1(k.parancs);
      continue;
    }
    const auto elhagyas = [&](Elhagyas mod) {
      bejaro.Mod = mod;
      FoParancsFuttatas(QString::fromLatin1(k.parancs));
    };
    const QList<int> datumok = bejaro.Datumok;
    for (bejaro.Mezo = 0; bejaro.Mezo < bejaro.Mezok.size(); ++bejaro.Mezo) {
      elhagyas(Elhagyas::Esc);
      if (datumok.contains(bejaro.Mezo))
        elhagyas(Elhagyas::DatumGepelveEsc);
    }
    bejaro.Mezo = datumok.value(0);
    elhagyas(Elhagyas::Megse);
    elhagyas(Elhagyas::BezaroGomb);
  }
  FeluletKezeloBeallitas(&Ui());
  EXPECT_EQ(bejaro.Hibak.join(QLatin1Char('\n')).toStdString(), "");
}
