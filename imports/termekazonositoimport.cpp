/*
 * Shared base for wizards whose rows name a product: it adds the identification chooser, remembers
 * its setting and turns a row's cell into a product id. The first SorTermek call of a check run
 * looks up the whole column at once and later calls read that result, which EllenorzesKezdete
 * discards.
 */
#include "imports/termekazonositoimport.h"

#include <QComboBox>

#include "common/importcella.h"
#include "common/szovegek.h"

namespace {
const QString kMezo = QStringLiteral("TermekAzon");
}

TImportVarazsloLeiras ElonezetNelkuliLeiras(const QString& szekcio, const QString& sugo, const QString& munkaTabla,
                                            const QString& cim, const QString& nevMezo) {
  TImportVarazsloLeiras l;
  l.Szekcio = szekcio;
  l.Sugo = sugo;
  l.MinSzelesseg = 555;
  l.MunkaTabla = munkaTabla;
  l.UjCim = cim;
  l.ModositCim = cim;
  l.NevMezo = nevMezo;
  l.Elonezet = false;
  return l;
}

TTermekAzonositoImport::TTermekAzonositoImport(const TImportVarazsloLeiras& leiras, QWidget* parent)
    : TImportVarazsloKeret(leiras, parent) {
  // The item order is the numeric order of TTermekAzonositasMod, because SorTermek casts the index
  // straight to a mode.
  TermekAzonCombo = new QComboBox(MasodikLap());
  TermekAzonCombo->setObjectName(QStringLiteral("TermekAzonCombo"));
  TermekAzonCombo->addItems({QStringLiteral("sorszám alapján"), QStringLiteral("megnevezés alapján"),
                             QStringLiteral("termékkód alapján"), QStringLiteral("cikkszám alapján")});
  MezoSor(kMezo, QStringLiteral("Termék azonosítása*:"), QString(), TermekAzonCombo);
}

void TTermekAzonositoImport::Elokeszites() {
  bool szam = false;
  const int i = ProfilOlvas(QStringLiteral("TermekAzonCombo"), QStringLiteral("1")).toInt(&szam);
  if (szam && i >= 0 && i < TermekAzonCombo->count())
    TermekAzonCombo->setCurrentIndex(i);
}

void TTermekAzonositoImport::MasodikLepesMentes() {
  TImportVarazsloKeret::MasodikLepesMentes();
  ProfilIr(QStringLiteral("TermekAzonCombo"), QString::number(qMax(0, TermekAzonCombo->currentIndex())));
}

void TTermekAzonositoImport::EllenorzesKezdete() {
  m_termekek.clear();
  m_betoltve = false;
}

int TTermekAzonositoImport::SorTermek(int sor) {
  const quint8 mod = quint8(qMax(0, TermekAzonCombo->currentIndex()));
  const QString betu = Oszlop(kMezo)->currentText();
  // Both the batch look-up and the single row take their key from here; if the two differed, rows
  // would miss their result.
  const auto szoveg = [&](int r) { return SortoresekSzokozre(ImportCellaSzoveg(CellaErtek(betu, r))).trimmed(); };
  if (!m_betoltve) {
    QStringList kulcsok;
    for (int r = InduloSor(); r <= ZaroSor(); ++r)
      kulcsok << szoveg(r);
    // No extra columns are asked for, as ID is read in any case.
    m_termekek = TermekekAzonositasa(mod, kulcsok, {});
    m_betoltve = true;
  }
  const QString kulcs = szoveg(sor);
  // In id mode the text must parse as a number. A 12-digit number passes here but matches no
  // product, so it is reported as not found rather than invalid.
  bool szam = true;
  if (mod == AzonSorszam)
    kulcs.toLongLong(&szam);
  if (kulcs.isEmpty() || !szam) {
    HibasCella(kMezo, sor, QStringLiteral("hiányzó/érvénytelen termék azonosító mező!"));
    return 0;
  }
  const TTermekTalalat t = m_termekek.value(TermekKulcs(kulcs));
  if (t.Darab == 1)
    return t.Termek.value(QStringLiteral("ID")).toInt();
  HibasCella(kMezo, sor, t.Darab == 0 ? QStringLiteral("azonosító alapján nem található termék!")
                                      : QStringLiteral("rossz (több termékre) mutató azonosító!"));
  return 0;
}
