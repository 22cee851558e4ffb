/*
 * Edits a payment method together with the translations of its name. Elokeszites loads the
 * translations by id, Betoltes fills the controls from the row, and Ellenorzes cleans the name
 * before comparing it with other rows. Oszlopok supplies the values to store, and MentesUtan
 * writes the translations under the saved id. FizmodHivatkozott tells separately whether
 * documents, customers, pairings or number pads still refer to a method.
 */
#include "masterdata/torzsfizmod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "common/beallitasok.h"
#include "common/bizonylattomb.h"
#include "masterdata/torzsellenorzes.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// Shared by the translations object and the panel's own check, so both give the same message for
// an empty name.
const QString kNevUres = QStringLiteral("Kérem, adja meg a fizetési mód nevét!");

// A set box is stored as "T" and a cleared one as a null string; Betoltes treats anything other
// than "T" as cleared.
QVariant jelzo(const QCheckBox* cb) { return cb->isChecked() ? QVariant(QStringLiteral("T")) : QVariant(QString()); }

}  // namespace

TFizmodPanel::TFizmodPanel(QWidget* szulo) : TTorzsPanel(szulo), Forditasok(QStringLiteral("F"), kNevUres) {
  setObjectName(QStringLiteral("FizmodPanel"));
  auto* f = new QFormLayout(this);
  DBFizmodMegnevezes = TorzsMezo(this, QStringLiteral("DBFizmodMegnevezes"), 20);
  DBFizmodMegnevezes->setMinimumWidth(DBFizmodMegnevezes->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);
  NyelvBtn = Forditasok.Gomb(this, DBFizmodMegnevezes);
  auto* nevSor = new QHBoxLayout;
  nevSor->addWidget(DBFizmodMegnevezes, 1);
  nevSor->addWidget(NyelvBtn);
  f->addRow(QStringLiteral("Fizetési mód neve:"), nevSor);
  EditEsedekesseg = new QSpinBox(this);
  EditEsedekesseg->setObjectName(QStringLiteral("EditEsedekesseg"));
  EditEsedekesseg->setRange(0, 9999);
  EditEsedekesseg->setSuffix(QStringLiteral(" nap"));
  EditEsedekesseg->setGroupSeparatorShown(true);
  f->addRow(QStringLiteral("Esedékesség:"), EditEsedekesseg);
  ComboSzlaPeldanyszam = new QComboBox(this);
  ComboSzlaPeldanyszam->setObjectName(QStringLiteral("ComboSzlaPeldanyszam"));
  // The position in the list is the number of copies: index 0 means the default and index 3 means
  // three copies. Betoltes and Oszlopok both rely on this order.
  ComboSzlaPeldanyszam->addItem(QStringLiteral("Alapértelmezett"));
  for (int i = 1; i <= 9; ++i)
    ComboSzlaPeldanyszam->addItem(QString::number(i) + QStringLiteral(" példány"));
  f->addRow(QStringLiteral("Számla példányszám:"), ComboSzlaPeldanyszam);
  CBKpFizmod = TorzsJelolo(this, QStringLiteral("CBKpFizmod"), QStringLiteral("Készpénz jellegű fizetési mód"));
  CBAutokiegyFizmod = TorzsJelolo(this, QStringLiteral("CBAutokiegyFizmod"), QStringLiteral("Automatikus azonnali kiegyenlítés"));
  CBFizetvePecsetFizmod = TorzsJelolo(this, QStringLiteral("CBFizetvePecsetFizmod"), QStringLiteral("Fizetve felirat a számlán"));
  CBQvikFizmod = TorzsJelolo(this, QStringLiteral("CBQvikFizmod"), QStringLiteral("Qvik fizetési mód (QR kód a bizonylaton)"));
  // This box and the inactive one take no part in this panel's Betoltes and Oszlopok, unlike the
  // four above.
  Alapertelmezett = TorzsJelolo(this, QStringLiteral("CBFizmodAlapertelmezett"), QStringLiteral("Alapértelmezett felajánlásnak kijelöl"));
  Torolt = TorzsJelolo(this, QStringLiteral("CBFizmodTorolt"), QStringLiteral("Inaktív (rejtett) állapot"));
  for (QCheckBox* cb : {CBKpFizmod, CBAutokiegyFizmod, CBFizetvePecsetFizmod, CBQvikFizmod, Alapertelmezett, Torolt})
    f->addRow(cb);
}

bool TFizmodPanel::Elokeszites(const TTorzsModForm& ablak) {
  Forditasok.Betoltes(ablak.TorzsID);
  return true;
}

void TFizmodPanel::Betoltes(const Lekerdezes& sor) {
  m_megnevezes = sor.AsString(QStringLiteral("MEGNEVEZES"));
  DBFizmodMegnevezes->setText(m_megnevezes);
  EditEsedekesseg->setValue(sor.AsInteger(QStringLiteral("ESEDEKESSEG")));
  const int peldany = sor.AsInteger(QStringLiteral("SZLAPELDANY"));
  // A null, 0 or a number above 9 has no entry of its own and falls back to the default at index
  // 0.
  ComboSzlaPeldanyszam->setCurrentIndex(peldany >= 1 && peldany <= 9 ? peldany : 0);
  CBKpFizmod->setChecked(sor.AsString(QStringLiteral("KP")) == QLatin1String("T"));
  CBAutokiegyFizmod->setChecked(sor.AsString(QStringLiteral("AUTOKIEGY")) == QLatin1String("T"));
  CBFizetvePecsetFizmod->setChecked(sor.AsString(QStringLiteral("FIZETVEPECSET")) == QLatin1String("T"));
  CBQvikFizmod->setChecked(sor.AsString(QStringLiteral("QRCODE")) == QLatin1String("T"));
}

bool TFizmodPanel::Ellenorzes(int torzsId) {
  const QString nev = TorzsSzovegNormalizalas(DBFizmodMegnevezes);
  if (nev.isEmpty())
    return TorzsHiba(DBFizmodMegnevezes, kNevUres);
  // Qvik excludes the cash, automatic settlement and paid-stamp options, so one of them being set
  // is enough for a refusal.
  if (CBQvikFizmod->isChecked()) {
    if (CBAutokiegyFizmod->isChecked() || CBFizetvePecsetFizmod->isChecked() || CBKpFizmod->isChecked())
      return TorzsHiba(CBQvikFizmod,
                       QStringLiteral("QVik fizetési mód alkalmazása esetén ne kapcsolja be az ezzel összeférhetlen "
                                      "funkciókat (pl. \"Automatikus azonnali kiegyenlítés\", \"Fizetve felirat a "
                                      "számlán\", \"Készpénz jellegű fizetési mód\")!"));
    // A missing identifier brings up a warning but does not stop the save.
    if (BeallitasOlvas(QStringLiteral("QVIK Payment TID"), QString()).trimmed().isEmpty())
      FigyelmeztetoUzenet(QStringLiteral("Figyelem! Állítsa be a Beállítások \\ Céges címadatok menüpontban a cégéhez "
                                         "tartozó QVik azonosítót, mert ennek hiányában nem fog megjelenni a QR kód a "
                                         "bizonylatokon!"));
  }
  if (TorzsErtekMasikSoron(QStringLiteral("FIZMOD"), QStringLiteral("MEGNEVEZES"), nev, torzsId))
    return TorzsHiba(DBFizmodMegnevezes, QStringLiteral("Ilyen nevű fizetési mód már szerepel a nyilvántartásban!"));
  // Renaming is refused once a payment request or invoice uses the method, although they refer to
  // it by id and not by name. A new method has no id yet and skips the test.
  if (torzsId != 0 && nev != m_megnevezes &&
      ErtekHasznalatban(MainConnection, QStringLiteral("dijbekero,szamla"), QStringLiteral("FIZMODKOD"),
                        QString::number(torzsId), false))
    return TorzsHiba(DBFizmodMegnevezes,
                     QStringLiteral("A megnevezés nem módosítható, mert a rendszerben hivatkozás történik rá!"));
  return true;
}

QVariantMap TFizmodPanel::Oszlopok() const {
  // Index 0 is stored as null, so the default stays distinct from a chosen number of copies.
  const int peldany = ComboSzlaPeldanyszam->currentIndex();
  return {{QStringLiteral("MEGNEVEZES"), DBFizmodMegnevezes->text()},
          {QStringLiteral("ESEDEKESSEG"), EditEsedekesseg->value()},
          {QStringLiteral("SZLAPELDANY"), peldany > 0 ? QVariant(peldany) : QVariant(QMetaType::fromType<int>())},
          {QStringLiteral("KP"), jelzo(CBKpFizmod)},
          {QStringLiteral("AUTOKIEGY"), jelzo(CBAutokiegyFizmod)},
          {QStringLiteral("FIZETVEPECSET"), jelzo(CBFizetvePecsetFizmod)},
          {QStringLiteral("QRCODE"), jelzo(CBQvikFizmod)}};
}

// Runs after the save because the translations need the row's id, which a new method does not have
// earlier.
void TFizmodPanel::MentesUtan(int mentettId) { Forditasok.Mentes(mentettId); }

bool FizmodHivatkozott(int id) {
  // The references hold the id, so the number is searched for as text, and a later rename makes no
  // difference.
  const QString azonosito = QString::number(id);
  if (ErtekHasznalatban(MainConnection, QStringLiteral("ugyfel,bejovoszamla,dijbekero,megrendeles,szmegrendeles,szamla"),
                        QStringLiteral("FIZMODKOD"), azonosito, false))
    return true;
  // Pairings are kept in one table for several kinds of item, so the type "F" has to be tested
  // along with the id; the same number may belong to another kind.
  if (RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("PAROSITAS"),
                 QStringLiteral("TIPUS='F' and QXKOD=") + azonosito) > 0)
    return true;
  // The last test covers number pads that offer this method; a result of 0 means that none was
  // found.
  return BizonylattombFelajanlas(QString(), QStringLiteral("F"), id) != 0;
}
