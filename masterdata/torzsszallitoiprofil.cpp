/*
 * Edits a supplier profile: its name and the issuer block, kept both as finished text and as the
 * separate address parts it is built from. The parts live in m_kiallito under their column names:
 * Betoltes fills them from the row, the address editor changes them and Oszlopok writes them back
 * beside the text. The text box is read-only, so the event filter catches double clicks and typed
 * keys on it and leads them to CimSzerkesztes, which rebuilds the text only after the editor
 * reported success.
 */
#include "masterdata/torzsszallitoiprofil.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/beallitasok.h"
#include "common/bizonylattomb.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/szovegek.h"
#include "masterdata/torzsellenorzes.h"
#include "masterdata/torzslistak.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// These names are the keys of m_kiallito, the columns read and written, and the column names of
// the query in cimblokkEpites. A name added here takes part in all of them, so the table must have
// it too.
const QStringList kKiallitoOszlopok{QStringLiteral("KIALL_ORSZAG"),    QStringLiteral("KIALL_IRSZ"),
                                    QStringLiteral("KIALL_VAROS"),     QStringLiteral("KIALL_UTCA"),
                                    QStringLiteral("KIALL_ADOSZAM"),   QStringLiteral("KIALL_EUADOSZAM"),
                                    QStringLiteral("KIALL_EGYEBFENT"), QStringLiteral("KIALL_EGYEBLENT")};

const QString kFigyelem = QStringLiteral(
    "A szállítói profil alkamazása a Beállításoknál megadott Céges címadatoktól, valamint a pénznemekhez rendelt "
    "bankszámlaszámoktól teljesen függetlenül történik!\r\n\r\nAz adószám felirat automatikusan fordításra kerül, "
    "amennyiben a bizonylat idegen nyelven kerül kiállításra!");

// The settings hold a profile's id as text, so the id is compared as text and whole. A setting
// that was never written reads as 0 and matches no profile with a positive id.
bool profilHivatkozott(int id, const QString&) {
  const QString azonosito = QString::number(id);
  return BeallitasOlvas(QStringLiteral("Nyugta profil kód"), QStringLiteral("0")) == azonosito ||
         BeallitasOlvas(QStringLiteral("Egyszerűszla profil kód"), QStringLiteral("0")) == azonosito ||
         BizonylattombFelajanlas(QString(), QStringLiteral("P"), id) != 0;
}

}  // namespace

TSzallitoiprofilPanel::TSzallitoiprofilPanel(QWidget* szulo) : TTorzsPanel(szulo) {
  setObjectName(QStringLiteral("SzallitoiprofilPanel"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* f = new QFormLayout;
  DBSzallitoiprofilMegnevezes = new QLineEdit(this);
  DBSzallitoiprofilMegnevezes->setObjectName(QStringLiteral("DBSzallitoiprofilMegnevezes"));
  DBSzallitoiprofilMegnevezes->setMaxLength(50);
  // The company's name is shown for information only; it is not among the columns that Oszlopok
  // gives back.
  LabelCegnev = new QLabel(CegnevLekerdezes(Foablak().CegID), this);
  LabelCegnev->setObjectName(QStringLiteral("LabelCegnev"));
  LabelCegnev->setToolTip(QStringLiteral("A cég neve nem módosítható!"));
  QFont felkover = LabelCegnev->font();
  felkover.setBold(true);
  LabelCegnev->setFont(felkover);
  f->addRow(QStringLiteral("Profil elnevezése:"), DBSzallitoiprofilMegnevezes);
  f->addRow(QStringLiteral("Számla kiállító neve:"), LabelCegnev);
  l->addLayout(f);
  l->addWidget(new QLabel(QStringLiteral("Számla kiállító adatai (cím, adószám, bankszámlaszám, stb.):"), this));
  DBSzallitoiprofilMemoadatok = new QPlainTextEdit(this);
  DBSzallitoiprofilMemoadatok->setObjectName(QStringLiteral("DBSzallitoiprofilMemoadatok"));
  DBSzallitoiprofilMemoadatok->setReadOnly(true);
  DBSzallitoiprofilMemoadatok->setMinimumSize(440, 150);
  // Both filters are needed: key presses arrive at the text box itself, mouse events at its
  // viewport.
  DBSzallitoiprofilMemoadatok->installEventFilter(this);
  DBSzallitoiprofilMemoadatok->viewport()->installEventFilter(this);
  l->addWidget(DBSzallitoiprofilMemoadatok, 1);
  auto* figyelem = new QGroupBox(QStringLiteral("FIGYELEM!"), this);
  auto* fl = new QVBoxLayout(figyelem);
  auto* szoveg = new QLabel(QString(kFigyelem).replace(QLatin1String("\r\n"), QLatin1String("\n")), figyelem);
  szoveg->setWordWrap(true);
  fl->addWidget(szoveg);
  l->addWidget(figyelem);
  // Torolt is not created, so it stays null: this panel offers no inactive state.
  Alapertelmezett = new QCheckBox(QStringLiteral("Alapértelmezett felajánlásnak kijelöl"), this);
  Alapertelmezett->setObjectName(QStringLiteral("CBSzallitoiprofilAlapertelmezett"));
  l->addWidget(Alapertelmezett);
  AktGepDoboz = new QCheckBox(this);
  AktGepDoboz->setObjectName(QStringLiteral("CBAktGepSzallitoiProfil"));
  AktGep = std::make_unique<TGepAlapertelmezes>(QStringLiteral("Szallitoiprofil"), Alapertelmezett, AktGepDoboz);
  l->addWidget(AktGepDoboz);
}

bool TSzallitoiprofilPanel::Elokeszites(const TTorzsModForm& ablak) {
  AktGep->Betoltes(ablak.TorzsID);
  return true;
}

// A double click or a typed key opens the address editor; Enter moves on
// when the block is filled and Enter navigates; Esc is the dialog's.
bool TSzallitoiprofilPanel::eventFilter(QObject* o, QEvent* e) {
  // The event is consumed, so the text box does not also select the word under the pointer.
  if (e->type() == QEvent::MouseButtonDblClick && o == DBSzallitoiprofilMemoadatok->viewport()) {
    CimSzerkesztes();
    return true;
  }
  if (e->type() != QEvent::KeyPress || o != DBSzallitoiprofilMemoadatok)
    return TTorzsPanel::eventFilter(o, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  // Keys that do not type go the normal way: Ctrl combinations such as copying keep working, and
  // cursor keys have no text. Escape and Tab do carry text, so they have to be named one by one.
  if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
      k->modifiers().testFlag(Qt::ControlModifier) || k->text().isEmpty())
    return TTorzsPanel::eventFilter(o, e);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (enter && Foablak().EnterNavigacio && !DBSzallitoiprofilMemoadatok->toPlainText().isEmpty())
    focusNextChild();
  else
    CimSzerkesztes();
  // Consumed in both cases; an Enter passed on could reach the dialog and press its default
  // button.
  return true;
}

// The editor gets the parts themselves and not the text. When it gives false, the displayed block
// and the focus stay as they were.
void TSzallitoiprofilPanel::CimSzerkesztes() {
  DBSzallitoiprofilMemoadatok->moveCursor(QTextCursor::Start);
  if (!CimbontasSzerkesztes(QStringLiteral("K"), m_kiallito, 0, QString(), nullptr))
    return;
  cimblokkEpites();
  focusNextChild();
}

// The block is built by the issuer block builder from the edited parts.
void TSzallitoiprofilPanel::cimblokkEpites() {
  // The block builder takes its data from a query, so the edited parts are turned into a one-row
  // result by a select without a table: a constant ID and then each part under its own column
  // name.
  QStringList oszlopok{QStringLiteral("0 as ID")};
  QVariantList ertekek;
  for (const QString& o : kKiallitoOszlopok) {
    // A parameter in a select list has no column to take its type from, so the cast supplies one.
    oszlopok << QStringLiteral("cast(? as text) as ") + o;
    ertekek << m_kiallito.value(o).toString();
  }
  Lekerdezes profil(MainConnection);
  profil.Open(QStringLiteral("select ") + oszlopok.join(QStringLiteral(", ")), ertekek);
  QString blokk;
  KiallitoCimblokk(1, 1, QString(), QString(), QString(), &profil, true, nullptr, true, blokk);
  DBSzallitoiprofilMemoadatok->setPlainText(blokk);
}

// The stored text is shown as saved and is not rebuilt. A row whose parts are empty therefore
// still shows its block, and Ellenorzes stops it at the tax numbers.
void TSzallitoiprofilPanel::Betoltes(const Lekerdezes& sor) {
  DBSzallitoiprofilMegnevezes->setText(sor.AsString(QStringLiteral("MEGNEVEZES")));
  DBSzallitoiprofilMemoadatok->setPlainText(sor.AsString(QStringLiteral("MEMOADATOK")));
  for (const QString& o : kKiallitoOszlopok)
    m_kiallito.insert(o, sor.AsString(o));
}

bool TSzallitoiprofilPanel::Ellenorzes(int torzsId) {
  const QString nev = TorzsSzovegNormalizalas(DBSzallitoiprofilMegnevezes);
  const QString memo = DBSzallitoiprofilMemoadatok->toPlainText();
  if (nev.isEmpty())
    return TorzsHiba(DBSzallitoiprofilMegnevezes, QStringLiteral("Kérem, adja meg a szállítói profil nevét!"));
  // Trimmed for the test only: a block of spaces and line breaks counts as empty, but the text
  // itself is saved untrimmed.
  if (memo.trimmed().isEmpty())
    return TorzsHiba(DBSzallitoiprofilMemoadatok, QStringLiteral("Kérem, töltse ki a számla kiállító adatait!"));
  // Twelve lines still pass, thirteen are refused.
  if (SorokSzama(memo) > 12)
    return TorzsHiba(DBSzallitoiprofilMemoadatok,
                     QStringLiteral("A szállítói profil a helyes számlakép érdekében maximum 12 sorból állhat!"));
  // One of the two numbers is enough. The parts are tested and not the text, so a block that shows
  // a tax number but has empty parts is refused until the address is edited.
  if (m_kiallito.value(QStringLiteral("KIALL_ADOSZAM")).toString().isEmpty() &&
      m_kiallito.value(QStringLiteral("KIALL_EUADOSZAM")).toString().isEmpty())
    return TorzsHiba(DBSzallitoiprofilMemoadatok,
                     QStringLiteral("A program korábbi verziójában használt címzés miatt az adószám nem állapítható meg "
                                    "automatikusan!\rKattintson duplán a címre és adja meg a részletes címzést az új "
                                    "szabályoknak megfelelően!"));
  if (TorzsErtekMasikSoron(QStringLiteral("SZALLITOIPROFIL"), QStringLiteral("MEGNEVEZES"), nev, torzsId))
    return TorzsHiba(DBSzallitoiprofilMegnevezes,
                     QStringLiteral("Ilyen nevű szállítói profil már szerepel a nyilvántartásban!"));
  return true;
}

// The text box separates lines by a single line feed while the column stores CR LF, so the breaks
// are converted here; loading needs no reverse step, as the text box accepts both.
QVariantMap TSzallitoiprofilPanel::Oszlopok() const {
  QVariantMap o{{QStringLiteral("MEGNEVEZES"), DBSzallitoiprofilMegnevezes->text()},
                {QStringLiteral("MEMOADATOK"),
                 DBSzallitoiprofilMemoadatok->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"))}};
  // Every issuer column is written, a missing part as an empty string, so a part that was cleared
  // does not keep its former value in the row.
  for (const QString& oszlop : kKiallitoOszlopok)
    o.insert(oszlop, m_kiallito.value(oszlop).toString());
  return o;
}

void TSzallitoiprofilPanel::MentesUtan(int mentettId) { AktGep->Mentes(mentettId); }

// References to a profile are found by profilHivatkozott alone; this function names no referencing
// tables.
void SzallitoiprofilListaSzabalyok(TTorzsLista& lista) {
  lista.Hivatkozott = profilHivatkozott;
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TSzallitoiprofilPanel(szulo); };
}
