/*
 * Runs a settings page from a table of keys, in which a key ties a stored value to the functions
 * that fill and read its control. Pages register keys through helpers such as Jelolo and Szam;
 * Betoltes then moves stored values into the controls, and Mentes passes through rights, checks,
 * one database unit and the follow-up work. The user hive takes no part in the database
 * transaction, so kulcsokIrasa remembers the old hive values and writes them back when the unit
 * fails. The free functions build controls and keep numeric fields from staying empty.
 */
#include "settings/beallitaslap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "common/beallitasiras.h"
#include "common/beallitasok.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/registry/registryiras.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// A user value as it was read just before being overwritten; kulcsokIrasa collects these to undo
// its hive writes.
struct RegiErtek {
  QString szekcio;
  QString kulcs;
  QString ertek;
};

}  // namespace

TBeallitasLap::TBeallitasLap(const QString& nev, const QString& jog, const QString& sugo, QWidget* szulo)
    : QFrame(szulo), Jog(jog), Sugo(sugo) {
  setObjectName(nev);
  // Both are defaults that a derived page may replace. An empty Jog gives an empty TIrasJog, not
  // one that lists an empty code.
  JogEllenorzes = [this] { return JogosultsagEllenorzes(Jog); };
  MentesJog = [this] { return Jog.isEmpty() ? TIrasJog{} : TIrasJog{{Jog}}; };
  hide();
}

void TBeallitasLap::Tomorites() {
  QList<QLayout*> layoutok = findChildren<QLayout*>();
  layoutok.prepend(layout());
  for (QLayout* l : layoutok) {
    // Lets through a widget's own top layout and skips the row and column layouts nested in it,
    // which would otherwise add their margins to those of the group. The null test covers a page
    // without a layout.
    if (!l || !l->parentWidget() || l->parentWidget()->layout() != l)
      continue;
    if (l == layout())
      l->setContentsMargins(2, 2, 2, 2);
    else
      l->setContentsMargins(4, 3, 4, 3);
    l->setSpacing(3);
  }
}

void TBeallitasLap::Betoltes() {
  for (const TBeallitasKulcs& k : Kulcsok) {
    // Aktiv is asked again at each load and each store, so a key can drop out or come back as
    // other settings or rights change.
    if (k.Aktiv && !k.Aktiv())
      continue;
    if (k.ErvenyesErtek)
      k.Betolt(k.ErvenyesErtek());
    else if (k.Tarolo == TBeallitasTarolo::Ceg)
      k.Betolt(BeallitasOlvas(k.Kulcs, k.Alap));
    else
      k.Betolt(RegistryOlvas(true, k.Szekcio, k.Kulcs, k.Alap));
  }
  // Runs last because such hooks read the controls just filled, for instance to show or hide parts
  // by the current choice.
  if (BetoltesUtan)
    BetoltesUtan();
}

bool TBeallitasLap::Mentes() {
  // The rights are asked before the page's own checks, and both come before any write, so a
  // refusal here has nothing to undo.
  if (!IrasJogEllenorzes(MentesJog()) || (Ellenorzes && !Ellenorzes()))
    return false;
  QString hibasKulcs;
  bool kesz = false;
  try {
    kesz = kulcsokIrasa(hibasKulcs);
  } catch (const TLapHiba& h) {
    // An empty message refuses silently. Exceptions of other types are not caught here and go on
    // to the caller.
    if (!h.uzenet.isEmpty())
      FigyelmeztetoUzenet(h.uzenet);
    return false;
  }
  if (!kesz) {
    // The key's name is known when the failure came while a key was being written; before the
    // first key and after the last one it is empty, which gives the general message.
    FigyelmeztetoUzenet(hibasKulcs.isEmpty()
                            ? QStringLiteral("A beállítások mentése nem sikerült!")
                            : QStringLiteral("A beállítást (") + hibasKulcs + QStringLiteral(") nem sikerült elmenteni!"));
    return false;
  }
  // Reached after a successful unit, so timers and similar followers see the stored values.
  if (Utomunka)
    Utomunka();
  return true;
}

bool TBeallitasLap::kulcsokIrasa(QString& hibasKulcs) {
  std::vector<RegiErtek> regiek;
  const auto felhasznaloiak = [&] {
    for (const TBeallitasKulcs& k : Kulcsok) {
      if (k.Tarolo != TBeallitasTarolo::Felhasznalo || (k.Aktiv && !k.Aktiv()))
        continue;
      hibasKulcs = k.Kulcs;
      // The old value is recorded before the write, so a key whose write fails halfway is put back
      // too. Ertek runs after this and may throw TLapHiba, which also leads to the restore.
      regiek.push_back({k.Szekcio, k.Kulcs, RegistryOlvas(true, k.Szekcio, k.Kulcs, k.Alap)});
      // The failed write is turned into an exception so that it leaves the unit's function and the
      // company rows are not committed without the user values.
      if (!RegistryIrSikeres(true, k.Szekcio, k.Kulcs, k.Ertek()))
        throw AdatbazisHiba(QStringLiteral("A beállítások fájlja nem írható."), QString(), false);
    }
  };
  const auto visszaallitas = [&regiek] {
    for (const RegiErtek& r : regiek)
      RegistryIr(true, r.szekcio, r.kulcs, r.ertek);
  };
  try {
    // Company rows first, so a refused row leaves the user hive untouched.
    const bool kesz = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
      if (Elomunka)
        Elomunka(q);
      for (const TBeallitasKulcs& k : Kulcsok) {
        if (k.Tarolo != TBeallitasTarolo::Ceg || (k.Aktiv && !k.Aktiv()))
          continue;
        hibasKulcs = k.Kulcs;
        BeallitasIr(q, k.Kulcs, k.Ertek());
      }
      felhasznaloiak();
      // From here on a failure belongs to no single key, so Mentes must not blame the last one
      // written.
      hibasKulcs.clear();
      if (Adatmunka)
        Adatmunka(q);
    });
    // The unit can fail by returning false or by throwing; both ways need the hive values put
    // back.
    if (!kesz)
      visszaallitas();
    return kesz;
  } catch (...) {
    visszaallitas();
    // Rethrown unchanged, because Mentes recognises a page's refusal by its type.
    throw;
  }
}

void TBeallitasLap::Jelolo(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
                           QCheckBox* doboz, bool negalt) {
  // Comparing with negalt flips the tick both ways. With negalt true, a stored "0" gives false !=
  // true, so the box is ticked, and a ticked box is stored as "0" again. A stored text other than
  // "1" is treated like "0".
  Kulcsok.push_back({tarolo, szekcio, kulcs, alap,
                     [doboz, negalt](const QString& v) { doboz->setChecked((v == QLatin1String("1")) != negalt); },
                     [doboz, negalt] { return doboz->isChecked() != negalt ? QStringLiteral("1") : QStringLiteral("0"); },
                     {}});
}

void TBeallitasLap::Szam(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
                         QLineEdit* mezo) {
  // setText is not filtered by the field's validator, so a stored text appears as it is, up to the
  // maximum length.
  Kulcsok.push_back({tarolo, szekcio, kulcs, alap, [mezo](const QString& v) { mezo->setText(v); },
                     [mezo] { return SzamMezoErtek(mezo); }, {}});
}

void TBeallitasLap::Szoveg(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
                           QLineEdit* mezo, bool vagott) {
  Kulcsok.push_back({tarolo, szekcio, kulcs, alap, [mezo](const QString& v) { mezo->setText(v); },
                     [mezo, vagott] { return vagott ? mezo->text().trimmed() : mezo->text(); }, {}});
}

void TBeallitasLap::Valaszto(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs,
                             const QString& alap, QComboBox* lista, const std::vector<TValasztas>& elemek,
                             int ismeretlen) {
  lista->clear();
  for (const TValasztas& e : elemek)
    lista->addItem(e.felirat, e.kod);
  Kulcsok.push_back({tarolo, szekcio, kulcs, alap,
                     [lista, ismeretlen](const QString& v) {
                       const int i = lista->findData(v);
                       // findData gives -1 for a word missing from the list. The fallback item is
                       // then what the page shows, and a save replaces the unknown word with that
                       // item's word.
                       lista->setCurrentIndex(i >= 0 ? i : ismeretlen);
                     },
                     [lista] { return lista->currentData().toString(); }, {}});
}

std::vector<TValasztas> Valasztasok(std::initializer_list<std::pair<const char*, const char*>> parok) {
  std::vector<TValasztas> elemek;
  for (const auto& [felirat, kod] : parok)
    elemek.push_back({QString::fromUtf8(felirat), QString::fromUtf8(kod)});
  return elemek;
}

void Hamarosan(QWidget* elem) {
  elem->setEnabled(false);
  elem->setToolTip(QStringLiteral("Hamarosan"));
}

bool Elutasitas(const QString& uzenet, QWidget* mezo) {
  FigyelmeztetoUzenet(uzenet);
  mezo->setFocus();
  // The constant false lets a check be written as "condition || Elutasitas(...)", which warns just
  // when the condition fails.
  return false;
}

QLineEdit* UjMezo(QWidget* szulo, const QString& nev, int hossz) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(hossz);
  return m;
}

QCheckBox* UjJelolo(QWidget* szulo, const QString& nev, const QString& felirat) {
  auto* c = new QCheckBox(felirat, szulo);
  c->setObjectName(nev);
  return c;
}

QComboBox* UjLista(QWidget* szulo, const QString& nev) {
  auto* l = new QComboBox(szulo);
  l->setObjectName(nev);
  // Long items do not widen the page; the list shows them in full.
  l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  l->setMinimumContentsLength(10);
  return l;
}

void RacsSor(QGridLayout* racs, int sor, const QString& felirat, QWidget* elem, int szelesseg) {
  // The label takes the control's parent, so the control must already have been created inside the
  // group.
  auto* cimke = new QLabel(felirat, elem->parentWidget());
  cimke->setBuddy(elem);
  racs->addWidget(cimke, sor, 0);
  racs->addWidget(elem, sor, 1, 1, szelesseg);
}

void SzamMezo(QLineEdit* mezo, int hossz) {
  mezo->setMaxLength(hossz);
  // The pattern accepts the empty text on purpose: QLineEdit holds back editingFinished while its
  // validator finds the text incomplete, and the empty field could then not be turned into "0" on
  // leaving.
  mezo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), mezo));
  QObject::connect(mezo, &QLineEdit::editingFinished, mezo, [mezo] { SzamMezoErtek(mezo); });
}

QString SzamMezoErtek(QLineEdit* mezo) {
  // Changes the field as well as returning the value, so after a save the screen shows the "0"
  // that was stored.
  if (mezo->text().trimmed().isEmpty())
    mezo->setText(QStringLiteral("0"));
  return mezo->text().trimmed();
}
