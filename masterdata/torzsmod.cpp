/*
 * Runs the window that adds or modifies one item of a code list. TorzsTabla, TorzsID, TorzsTipus
 * and TorzsFelirat must be set before it is shown; the first show makes FormShow find the list,
 * create its panel and load the row together with its BUILDNO. MentesActExecute checks rights and
 * input, collects the columns from the panel and has iras write them as one unit. After a
 * successful save MentettID holds the item's id, otherwise it stays 0.
 */
#include "masterdata/torzsmod.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "masterdata/torzslistak.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakfrissitok.h"

namespace {

// The row changed or vanished since the editor read it.
struct ElavultSor {};

// Captions in sentence case: the list's name starts a caption with a
// capital and stands lower case inside one; an abbreviation ("ÁFA kulcs")
// keeps its capitals.
QString mondatEleje(const QString& nev) { return nev.isEmpty() ? nev : nev.at(0).toUpper() + nev.mid(1); }
// Only the second character is tested: "Fizetési mód" becomes "Új fizetési mód rögzítése", while
// "ÁFA kulcs" is left as it is.
QString mondatBelseje(const QString& nev) {
  return nev.size() > 1 && nev.at(1).isLower() ? nev.at(0).toLower() + nev.mid(1) : nev;
}

}  // namespace

TTorzsModForm::TTorzsModForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TorzsModForm"));
  setWindowTitle(QStringLiteral("Törzsadat módosítása"));
  auto* layout = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, layout);
  MentesMegseSor(this, layout, MentesBtn, MegseBtn);
  connect(MentesBtn, &QPushButton::clicked, this, &TTorzsModForm::MentesActExecute);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { MentesActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [this] {
    // There is no panel until FormShow has found one.
    if (Panel && FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(Panel->SugoTema());
  });
}

void TTorzsModForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window can get several show events; a second FormShow would add another panel and reload the
  // row over the user's input.
  if (!m_megnyitva)
    FormShow();
  m_megnyitva = true;
}

void TTorzsModForm::FormShow() {
  MentettID = 0;
  m_lista = TorzsListaTablara(TorzsTabla);
  if (!m_lista || !m_lista->Panel) {
    // The closing waits for the event loop, because the dialog is still in the middle of its show
    // event here.
    QTimer::singleShot(1, this, &QDialog::reject);
    return;
  }
  Panel = m_lista->Panel(this);
  // Position 1 is between the heading and the button row, and the stretch gives the panel the
  // spare height.
  qobject_cast<QVBoxLayout*>(layout())->insertWidget(1, Panel, 1);
  // A child created after its window was shown stays hidden until it is shown itself, and
  // mezokElore would then skip all its fields.
  Panel->show();
  if (!Panel->Elokeszites(*this)) {
    QTimer::singleShot(1, this, &QDialog::reject);
    return;
  }
  if (TorzsID != 0) {
    setWindowTitle(mondatEleje(TorzsFelirat) + QStringLiteral(" módosítása"));
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from ") + m_lista->TablaNev() + QStringLiteral(" where id=?"), {TorzsID});
    if (q.Eof()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a tételt egy másik felhasználó törölte a rendszerből!"));
      QTimer::singleShot(1, this, &QDialog::reject);
      return;
    }
    // The version the user sees; iras updates the row only while it still has this number.
    m_buildno = q.AsInteger(QStringLiteral("BUILDNO"));
    if (Panel->Alapertelmezett)
      Panel->Alapertelmezett->setChecked(q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"));
    if (Panel->Torolt)
      Panel->Torolt->setChecked(q.AsString(QStringLiteral("TOROLT")) == QLatin1String("T"));
    Panel->Betoltes(q);
  } else {
    setWindowTitle(QStringLiteral("Új ") + mondatBelseje(TorzsFelirat) + QStringLiteral(" rögzítése"));
  }
  FejFelirat->setText(windowTitle());
  adjustSize();
  mezokElore();
}

// The panel came after the buttons: its fields go first in the Tab order,
// and the first of them takes the focus.
void TTorzsModForm::mezokElore() {
  QList<QWidget*> mezok;
  // The walk starts at the panel and ends at the first widget outside it. Disabled and hidden
  // fields are passed over, such as the lower text of a template that has only one.
  for (QWidget* w = Panel->nextInFocusChain(); w != Panel && Panel->isAncestorOf(w); w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this))
      mezok << w;
  if (mezok.isEmpty())
    return;
  // Moves the save button behind the panel's last field, then the cancel button behind that.
  setTabOrder(mezok.back(), MentesBtn);
  setTabOrder(MentesBtn, MegseBtn);
  mezok.front()->setFocus();
}

bool TTorzsModForm::kozosEllenorzes() {
  const bool alapertelmezett = Panel->Alapertelmezett && Panel->Alapertelmezett->isChecked();
  const bool torolt = Panel->Torolt && Panel->Torolt->isChecked();
  // A hidden item may not be the default.
  if (alapertelmezett && torolt) {
    FigyelmeztetoUzenet(QStringLiteral("Alapértelmezettnek kijelölt tétel nem lehet inaktív!"));
    return false;
  }
  // Concerns only an existing item being hidden, and counts the other active ones. With items 3
  // and 5, of which 5 is already hidden, hiding 3 finds none left and is refused.
  if (torolt && TorzsID != 0 && m_lista->EgyAktivKell &&
      RekordSzam(MainConnection, QStringLiteral("ID"), m_lista->TablaNev(),
                 QStringLiteral("torolt is null and id<>") + QString::number(TorzsID)) == 0) {
    FigyelmeztetoUzenet(QStringLiteral(
        "Ez a tétel nem inaktíválható, mert legalább 1 aktív tételnek kell szerepelnie ebben a törzsben!"));
    return false;
  }
  return true;
}

// A modification is one update guarded by the BUILDNO read at opening.
bool TTorzsModForm::iras(const QVariantMap& oszlopok) {
  // Returns false, with a message, when the database work fails; a stale row leaves as an
  // ElavultSor exception instead, which MentesActExecute turns into its own message.
  const QString tabla = m_lista->TablaNev();
  const bool alapertelmezett = oszlopok.value(QStringLiteral("ALAPERTELMEZETT")).toString() == QLatin1String("T");
  int id = TorzsID;
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    QStringList mezok;
    // A QVariantMap gives keys() and values() in the same key order, so names and values stay
    // paired.
    QVariantList ertekek = oszlopok.values();
    for (const QString& mezo : oszlopok.keys())
      mezok << mezo;
    if (TorzsID != 0) {
      // The id and the BUILDNO come last because their placeholders do: MEGNEVEZES and TIPUS give
      // "set buildno=buildno+1, MEGNEVEZES=?, TIPUS=? where id=? and buildno=?". No row updated
      // means the number has moved on or the row is gone.
      ertekek << TorzsID << m_buildno;
      if (q.ExecSQL(QStringLiteral("update ") + tabla + QStringLiteral(" set buildno=buildno+1, ") +
                        mezok.join(QStringLiteral("=?, ")) + QStringLiteral("=? where id=? and buildno=?"),
                    ertekek) == 0)
        throw ElavultSor{};
    } else {
      // One placeholder plus one less than the number of columns, so three columns give "?,?,?";
      // the map must not be empty. The returned ID is needed below and for MentettID.
      q.Open(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + mezok.join(QLatin1Char(',')) +
                 QStringLiteral(") values (?") + QStringLiteral(",?").repeated(mezok.size() - 1) +
                 QStringLiteral(") returning ID"),
             ertekek);
      id = q.AsInteger(QStringLiteral("ID"));
      q.Close();
    }
    // Takes the default mark from the other items in the same unit of work as the save, so a
    // failure cannot leave two defaults or none. In a list with types only items of the same type
    // lose it.
    if (alapertelmezett) {
      QVariantList feltetel{id};
      QString sql = QStringLiteral("update ") + tabla + QStringLiteral(" set alapertelmezett=null where id<>?");
      if (m_lista->Tipusos) {
        sql += QStringLiteral(" and tipus=?");
        feltetel << TorzsTipus;
      }
      q.ExecSQL(sql, feltetel);
    }
  });
  if (!sikerult) {
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return false;
  }
  MentettID = id;
  return true;
}

bool TTorzsModForm::MentesActExecute() {
  if (!Panel)
    return false;
  // F10 leaves the focus in the field being edited; moving it makes that field finish its editing
  // before the checks read it.
  MentesBtn->setFocus();
  // The first refusal stops the chain, so the later checks do not run. The panel's check must
  // precede Oszlopok, since it may normalise the fields that are read there.
  if (!TorzsJogosultsag(*m_lista, TorzsID == 0 ? QStringLiteral("_UJ") : QStringLiteral("_MODOSIT")) ||
      !Panel->Ellenorzes(TorzsID) || !kozosEllenorzes())
    return false;
  QVariantMap oszlopok = Panel->Oszlopok();
  // Unticked is a null string, in line with the "torolt is null" test and with the clearing of
  // other defaults to null.
  const auto jelzo = [](QCheckBox* cb) { return QVariant(cb->isChecked() ? QStringLiteral("T") : QString()); };
  if (Panel->Alapertelmezett)
    oszlopok.insert(QStringLiteral("ALAPERTELMEZETT"), jelzo(Panel->Alapertelmezett));
  if (Panel->Torolt)
    oszlopok.insert(QStringLiteral("TOROLT"), jelzo(Panel->Torolt));
  if (m_lista->Tipusos)
    oszlopok.insert(QStringLiteral("TIPUS"), TorzsTipus);
  try {
    if (!iras(oszlopok))
      return false;
  } catch (const ElavultSor&) {
    // -1 stands for a row that no longer exists; any other number means it was changed meanwhile.
    // The window stays open in both cases.
    FigyelmeztetoUzenet(BuildnoLekerdezes(MainConnection, TorzsID, m_lista->TablaNev()) == -1
                            ? QStringLiteral("Ezt a tételt egy másik felhasználó kitörölte, így a mentés nem lehetséges!")
                            : QStringLiteral("A tétel adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"));
    return false;
  }
  // Gets the final id, which a new item has only now, for work that must follow the save.
  Panel->MentesUtan(MentettID);
  accept();
  return true;
}
