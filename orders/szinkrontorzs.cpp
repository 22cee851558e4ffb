/*
 * Lets the user maintain which web-shop names stand for one stored record, held as rows of the
 * parositas table. The caller sets ParositasTipus and WebTag before the dialog is shown, since the
 * first display and each query read them. ElsoMegjelenes picks the table by type and fills the
 * combo, AdatValtozas loads the names of the chosen record into the memo, one per line, and
 * MentesClick replaces the stored names with the memo's lines.
 */
#include "orders/szinkrontorzs.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"

namespace {

// The type letter is also the value stored in parositas.tipus. The table name goes into SQL by
// concatenation, so it must stay a constant of this list.
struct TParositasFajta {
  const char* tipus;
  const char* tabla;
  const char* fejlec;
  const char* adatNeve;
};

const TParositasFajta kFajtak[] = {
    {"F", "fizmod", "Fizetési módok azonosítása", "Fizetési mód:"},
    {"Z", "szallmod", "Szállítási módok azonosítása", "Szállítási mód:"},
    {"M", "csoportok", "Csoportosítások azonosítása", "Csoport neve:"},
};

// Gives null for an unknown type; tabla() then returns an empty name, and ElsoMegjelenes closes
// the dialog before running any query.
const TParositasFajta* fajta(const QString& tipus) {
  for (const TParositasFajta& f : kFajtak)
    if (tipus == QLatin1String(f.tipus))
      return &f;
  return nullptr;
}

}  // namespace

TSzinkronTorzsForm::TSzinkronTorzsForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("SzinkronTorzsForm"));
  setWindowTitle(QStringLiteral("Törzsadatok azonosítása"));
  auto* fo = new QVBoxLayout(this);
  Fejlec = FejFeliratKeszites(this, fo, windowTitle());
  auto* sor = new QHBoxLayout;
  AdatNeveLabel = new QLabel(QStringLiteral("Adat neve:"), this);
  DBAdatCombo = new QComboBox(this);
  DBAdatCombo->setObjectName(QStringLiteral("DBAdatCombo"));
  DBAdatCombo->setMinimumWidth(260);
  AdatNeveLabel->setBuddy(DBAdatCombo);
  sor->addWidget(AdatNeveLabel);
  sor->addWidget(DBAdatCombo, 1);
  fo->addLayout(sor);
  fo->addWidget(new QLabel(QStringLiteral("Webáruházban használatos elnevezés (amennyiben a fentitől eltérő):"), this));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->installEventFilter(this);
  fo->addWidget(Memo1, 1);
  MentesMegseSugoSor(this, fo, OKBtn, MegseBtn, QStringLiteral("torzsadat_szinkron.htm"), [this] { MentesClick(); });
  MegseBtn->setText(QStringLiteral("Bezárás"));
  connect(DBAdatCombo, &QComboBox::currentIndexChanged, this, [this] { AdatValtozas(); });
  BeviteliAblak(OKBtn);
}

QString TSzinkronTorzsForm::tabla() const {
  const TParositasFajta* f = fajta(ParositasTipus);
  return f ? QLatin1String(f->tabla) : QString();
}

// Starts with " and", so it can only follow an existing condition. Only groups need it: their
// table holds rows of several types.
QString TSzinkronTorzsForm::csoportFeltetel() const {
  return ParositasTipus == QLatin1String("M") ? QStringLiteral(" and tipus='M'") : QString();
}

// An empty suffix becomes a typed NULL, not an empty string. The queries therefore compare with
// "is not distinct from", as "=" would never match a NULL webtag.
QVariant TSzinkronTorzsForm::webtag() const {
  return WebTag.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(WebTag);
}

// Escape pressed in the memo closes the dialog as rejected, and returning true keeps the key from
// the memo.
bool TSzinkronTorzsForm::eventFilter(QObject* obj, QEvent* e) {
  if (obj == Memo1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return TParbeszedKeret::eventFilter(obj, e);
}

void TSzinkronTorzsForm::ElsoMegjelenes() {
  const TParositasFajta* f = fajta(ParositasTipus);
  if (!f) {
    // Queued to the event loop, so the rejection runs after this method has returned.
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  Fejlec->setText(QString::fromUtf8(f->fejlec));
  setWindowTitle(Fejlec->text());
  AdatNeveLabel->setText(QString::fromUtf8(f->adatNeve));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes,alapertelmezett from ") + tabla() +
         QStringLiteral(" where torolt is null") + csoportFeltetel() + QStringLiteral(" order by megnevezes"));
  if (q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("A kiválasztott adatok még nincsenek feltöltve a Törzsadatok közé!"));
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  // Position of the first record flagged "T": flags empty, "T", "T" give 1. With no flag it stays
  // -1 and qMax selects the first item.
  int alap = -1;
  // Adding the first item changes the current index, which would start AdatValtozas in the middle
  // of the filling; it is called once below instead.
  DBAdatCombo->blockSignals(true);
  for (; !q.Eof(); q.Next()) {
    if (alap < 0 && q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"))
      alap = DBAdatCombo->count();
    DBAdatCombo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  }
  DBAdatCombo->setCurrentIndex(qMax(0, alap));
  DBAdatCombo->blockSignals(false);
  AdatValtozas();
  DBAdatCombo->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

void TSzinkronTorzsForm::AdatValtozas() {
  Lekerdezes q(MainConnection);
  // Both joined tables have a tipus column, so the group condition is rewritten to t.tipus here;
  // unqualified it would be ambiguous.
  q.Open(QStringLiteral("select p.forras from parositas p join ") + tabla() +
             QStringLiteral(" t on t.id=p.qxkod where p.tipus=? and p.qxkod=? and p.webtag is not distinct from ?") +
             csoportFeltetel().replace(QLatin1String("tipus"), QLatin1String("t.tipus")) +
             QStringLiteral(" order by p.forras"),
         {ParositasTipus, DBAdatCombo->currentData().toInt(), webtag()});
  QStringList sorok;
  for (; !q.Eof(); q.Next())
    sorok << q.AsString(QStringLiteral("FORRAS"));
  Memo1->setPlainText(sorok.join(QLatin1Char('\n')));
}

void TSzinkronTorzsForm::MentesClick() {
  const auto figyelmeztetes = [this](const QString& uzenet) {
    FigyelmeztetoUzenet(uzenet);
    DBAdatCombo->setFocus();
  };
  if (DBAdatCombo->currentIndex() < 0)
    return figyelmeztetes(QStringLiteral("Kérem, válasszon ki törzsadatot!"));
  const int id = DBAdatCombo->currentData().toInt();
  // The combo holds the records as they were on opening, so the chosen one is looked up again
  // before names are tied to it.
  if (RekordSzam(MainConnection, QStringLiteral("id"), tabla(),
                 QStringLiteral("id=") + QString::number(id) + csoportFeltetel()) == 0)
    return figyelmeztetes(QStringLiteral("A kiválasztott törzsadatot egy másik felhasználó törölte a rendszerből!"));
  const QStringList sorok = Memo1->toPlainText().split(QLatin1Char('\n'));
  // Old names are deleted before the memo's are inserted, so an unchanged name does not meet its
  // own earlier row. Lines are trimmed and blank ones skipped: "Card ", "", " Cash" store two
  // rows, and an empty memo leaves none.
  const bool rendben = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from parositas where tipus=? and qxkod=? and webtag is not distinct from ?"),
              {ParositasTipus, id, webtag()});
    for (const QString& sor : sorok)
      if (!sor.trimmed().isEmpty())
        q.ExecSQL(QStringLiteral("insert into parositas (tipus,forras,qxkod,webtag) values (?,?,?,?)"),
                  {ParositasTipus, sor.trimmed(), id, webtag()});
  });
  if (rendben)
    TajekoztatoUzenet(QStringLiteral("A beállítás sikeresen elmentve!"));
  else
    figyelmeztetes(QStringLiteral("A beállítás elmentése nem lehetséges!\rCsak olyan elnevezést adjon meg, amit máshoz "
                                  "még nem rendelt hozzá!"));
}
