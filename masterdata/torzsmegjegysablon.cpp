/*
 * Edits a comment template: a name with one or two rich texts, depending on the template's type.
 * The constructor takes the type from the editor window and lays out the fields; the editor then
 * calls Betoltes for an existing item, and on saving Ellenorzes before Oszlopok. The texts are
 * held as RTF in the database and as QTextEdit documents here.
 */
#include "masterdata/torzsmegjegysablon.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/beallitasok.h"
#include "masterdata/torzsellenorzes.h"
#include "masterdata/torzslistak.h"
#include "platform/db/lekerdezes.h"
#include "platform/richtext/rtf.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

QTextEdit* megjegyzes(QWidget* szulo, const QString& nev, QLabel* cimke) {
  auto* t = new QTextEdit(szulo);
  t->setObjectName(nev);
  t->setAcceptRichText(true);
  t->setFont(QFont(BeallitasOlvas(QStringLiteral("Bizonylat font name"), QStringLiteral("Trebuchet MS"))));
  t->setMinimumSize(420, 110);
  cimke->setBuddy(t);
  return t;
}

QVariant rtf(const QTextEdit* t) {
  // A text of nothing but spaces and line breaks is stored as null, so the column does not hold
  // formatting without words.
  return t->toPlainText().trimmed().isEmpty() ? QVariant() : QVariant(RTFMentes(*t->document()));
}

}  // namespace

TMegjegySablonPanel::TMegjegySablonPanel(QWidget* szulo) : TTorzsPanel(szulo) {
  setObjectName(QStringLiteral("MegjegySablonPanel"));
  // The type is read only here, so the window's TorzsTipus must be set before the panel is
  // created. Under another kind of parent it stays empty and both texts are shown.
  const auto* ablak = qobject_cast<TTorzsModForm*>(szulo);
  m_tipus = ablak ? ablak->TorzsTipus : QString();
  const bool egySzoveg = m_tipus == QLatin1String("U") || m_tipus == QLatin1String("H");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* nevCimke = new QLabel(QStringLiteral("Sablon neve:"), this);
  DBMegjegysablonMegnevezes = new QLineEdit(this);
  DBMegjegysablonMegnevezes->setObjectName(QStringLiteral("DBMegjegysablonMegnevezes"));
  DBMegjegysablonMegnevezes->setMaxLength(50);
  FelsoCimke = new QLabel(egySzoveg ? QStringLiteral("Megjegyzés (formázás dupla kattintással!)")
                                    : QStringLiteral("Megjegyzés &felül (formázás dupla kattintással!)"),
                          this);
  AlsoCimke = new QLabel(QStringLiteral("Megjegyzés &alul (formázás dupla kattintással!)"), this);
  DBMegjegysablonFelsosablon = megjegyzes(this, QStringLiteral("DBMegjegysablonFelsosablon"), FelsoCimke);
  DBMegjegysablonAlsosablon = megjegyzes(this, QStringLiteral("DBMegjegysablonAlsosablon"), AlsoCimke);
  // The editor window reads and writes the ALAPERTELMEZETT column through this box, which is why
  // Oszlopok leaves it out.
  Alapertelmezett = new QCheckBox(QStringLiteral("Alapértelmezett felajánlásnak kijelöl"), this);
  Alapertelmezett->setObjectName(QStringLiteral("CBMegjegySablonAlapertelmezett"));
  l->addWidget(nevCimke);
  l->addWidget(DBMegjegysablonMegnevezes);
  l->addWidget(FelsoCimke);
  l->addWidget(DBMegjegysablonFelsosablon, 1);
  l->addWidget(AlsoCimke);
  l->addWidget(DBMegjegysablonAlsosablon, 1);
  l->addWidget(Alapertelmezett);
  // The lower text is hidden, not left out, for the types with a single text: Betoltes and
  // Oszlopok can treat both kinds alike, and a stored lower text is written back on saving.
  AlsoCimke->setVisible(!egySzoveg);
  DBMegjegysablonAlsosablon->setVisible(!egySzoveg);
  if (egySzoveg)
    DBMegjegysablonFelsosablon->setMinimumHeight(2 * DBMegjegysablonFelsosablon->minimumHeight());
  for (QTextEdit* t : {DBMegjegysablonFelsosablon, DBMegjegysablonAlsosablon})
    t->viewport()->installEventFilter(this);
}

// A double click opens the larger editor on the text.
bool TMegjegySablonPanel::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::MouseButtonDblClick)
    return TTorzsPanel::eventFilter(o, e);
  // Only the two viewports have this filter, so whatever is not the upper one is the lower one.
  QTextEdit* t = o == DBMegjegysablonFelsosablon->viewport() ? DBMegjegysablonFelsosablon : DBMegjegysablonAlsosablon;
  if (auto* ablak = qobject_cast<TTorzsModForm*>(parentWidget()))
    ablak->MegseBtn->setFocus();
  if (FoablakAblakok().MegjegyzesSzerkesztes)
    FoablakAblakok().MegjegyzesSzerkesztes(t);
  // The double click is consumed even when no larger editor is set, so the text field does not
  // select a word on it.
  return true;
}

void TMegjegySablonPanel::Betoltes(const Lekerdezes& sor) {
  DBMegjegysablonMegnevezes->setText(sor.AsString(QStringLiteral("MEGNEVEZES")));
  RTFBetoltes(*DBMegjegysablonFelsosablon->document(), sor.AsString(QStringLiteral("FELSOSABLON")));
  RTFBetoltes(*DBMegjegysablonAlsosablon->document(), sor.AsString(QStringLiteral("ALSOSABLON")));
}

bool TMegjegySablonPanel::Ellenorzes(int torzsId) {
  // The name is normalised before the checks, so the text compared here is also the one Oszlopok
  // reads from the field afterwards.
  const QString nev = TorzsSzovegNormalizalas(DBMegjegysablonMegnevezes);
  if (nev.isEmpty())
    return TorzsHiba(DBMegjegysablonMegnevezes, QStringLiteral("Kérem, adja meg a sablon nevét!"));
  Lekerdezes q(MainConnection);
  // Names are unique within a type; the same name may exist under another one. Leaving out the
  // item's own id lets an existing template be saved with its name unchanged; a new item comes
  // with 0.
  q.Open(QStringLiteral("select count(*) as db from MEGJEGYSABLON where id<>? and tipus=? and megnevezes=?"),
         {torzsId, m_tipus, nev});
  if (q.AsInteger(QStringLiteral("db")) > 0)
    return TorzsHiba(DBMegjegysablonMegnevezes,
                     QStringLiteral("Ilyen nevű sablon megnevezés már szerepel a nyilvántartásban!"));
  return true;
}

QVariantMap TMegjegySablonPanel::Oszlopok() const {
  // TIPUS is missing here on purpose: the editor adds it from its own TorzsTipus because the list
  // is Tipusos.
  return {{QStringLiteral("MEGNEVEZES"), DBMegjegysablonMegnevezes->text()},
          {QStringLiteral("FELSOSABLON"), rtf(DBMegjegysablonFelsosablon)},
          {QStringLiteral("ALSOSABLON"), rtf(DBMegjegysablonAlsosablon)}};
}

void MegjegysablonListaSzabalyok(TTorzsLista& lista) {
  lista.Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TMegjegySablonPanel(szulo); };
}
