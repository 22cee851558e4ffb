/*
 * Turns a receipt, a simplified invoice or a printer test page into the text lines of NyomtatMemo.
 * The caller sets mode, line length, control sequences, currency label and copy count, then runs
 * TizedesekEsSzelessegek before MemoFeltoltes, which does not measure the columns itself.
 * MemoFeltoltes writes head, items, collector sums and closing part in that order. Lines reach the
 * list through PluszMemoSor, which wraps and cuts, or SzimplaVastagSor, which does neither.
 * Decimals and column widths are shared members, so heading and rows line up because both use the
 * same measured values.
 */
#include "retail/blokkelrendezes.h"

#include <array>
#include <cmath>

#include "common/afacase.h"
#include "common/beallitasok.h"
#include "common/kodlap.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/ui/datummezo.h"

namespace {

// Alignments are compared as plain text in SzovegIgazit. The "balra" passed by some callers
// matches neither word, so such a line stays unpadded on the left.
const QString kJobbra = QStringLiteral("jobbra");
const QString kKozepre = QStringLiteral("középre");

// Only the exact text "1" switches a setting on; any other stored value counts as off.
bool igaz(const QString& kulcs) { return BeallitasOlvas(kulcs, QStringLiteral("0")) == QLatin1String("1"); }

// The paragraph broken at blanks into lines of at most the width; a word
// longer than the width is broken at it.
QStringList tordeles(QString s, int szelesseg) {
  QStringList sorok;
  // A width of 0 or less would cut nothing off the text and the loop would never end, so one
  // character is the minimum.
  const int w = std::max(1, szelesseg);
  while (s.size() > w) {
    // The search starts at index w, one past the last column, so a word ending exactly at the edge
    // stays. With w = 10, "alma korte szilva" has a blank at index 10 and gives "alma korte" and
    // "szilva"; the blank itself is dropped.
    const qsizetype p = s.lastIndexOf(QLatin1Char(' '), w);
    // A blank at index 0 is no use as a break, since it would give an empty line. Item notes do
    // begin with a blank, so the case is real; the text is then cut hard at w.
    if (p <= 0) {
      sorok << s.left(w);
      s = s.mid(w);
    } else {
      sorok << s.left(p);
      s = s.mid(p + 1);
    }
  }
  // The remainder is added even when empty, which is how an empty paragraph keeps its line.
  sorok << s;
  return sorok;
}

// Pads but never cuts: a text longer than the width pushes the rest of its line to the right.
QString balraKitolt(const QString& s, int szelesseg) { return s.leftJustified(szelesseg, QLatin1Char(' ')); }

QString mezo(const QVariantMap& fej, const char* nev) { return fej.value(QString::fromLatin1(nev)).toString(); }

// The time of day is dropped, so two fields compare equal when they fall on the same day. A field
// that is not there gives an invalid date, and two invalid dates also compare equal.
QDate datum(const QVariantMap& fej, const char* nev) { return fej.value(QString::fromLatin1(nev)).toDateTime().date(); }

// The VAT keys of the collector, in their order.
QList<int> gyujtoKulcsai(const RiportAdatok& kulcsok, const QString& gyujto) {
  // Collects row numbers of the key table, not rates. The list is empty when no key belongs to the
  // collector, so a caller must check that before taking the first element.
  QList<int> sorok;
  for (int i = 0; i < kulcsok.SorSzam(); ++i)
    if (kulcsok.Ertek(i, QStringLiteral("PGEPGYUJTO")).toString() == gyujto)
      sorok << i;
  return sorok;
}

}  // namespace

TBlokkBeallitasok BlokkBeallitasokOlvasasa(const QString& tipusinfo) {
  TBlokkBeallitasok b;
  const bool egyszerusitett = tipusinfo == QLatin1String("E");
  b.MegnevezesSor = BeallitasOlvas(egyszerusitett ? QStringLiteral("Egyszerűszla megnevezés sor")
                                                  : QStringLiteral("Nyugta megnevezés sor"),
                                   QStringLiteral("Megnevezés"));
  b.TetelesMegjegyzes = igaz(QStringLiteral("Blokk tételes megjegyzés nyomtatás"));
  b.GyariSzam = igaz(QStringLiteral("Blokk gyári szám nyomtatás"));
  // The preset of the struct is handed over as the default, so that text is kept in one place, in
  // the header.
  b.MasodlagosCim = BeallitasOlvas(QStringLiteral("Nyugtamelléklet másodlagos cím"), b.MasodlagosCim);
  // Unlike the switches read by igaz, any value other than "0" hides the customer here.
  b.UgyfelRejtes = BeallitasOlvas(QStringLiteral("Ügyféladatok elrejtése a nyugtán"), QStringLiteral("0")) !=
                   QLatin1String("0");
  b.Keszito = igaz(QStringLiteral("Keszito nyomtatása a bizonylaton"));
  return b;
}

QString TBlokkElrendezes::SzovegIgazit(const QString& szoveg, const QString& igazitas, int szelesseg) {
  if (szoveg.size() >= szelesseg)
    return szoveg;
  if (igazitas == kJobbra)
    return szoveg.rightJustified(szelesseg, QLatin1Char(' '));
  // Blanks go on the left only, and an odd one is left out: 15 characters at width 32 get 17 / 2 =
  // 8 blanks in front and none behind.
  if (igazitas == kKozepre)
    return QString((szelesseg - szoveg.size()) / 2, QLatin1Char(' ')) + szoveg;
  return szoveg;
}

QString TBlokkElrendezes::KotojelesKitoltes(const QString& cim) const {
  const int w = KarakterPerSor;
  if (cim.isEmpty())
    return QString(w, QLatin1Char('-'));
  if (cim.size() >= w)
    return cim;
  // About a quarter of the free space becomes dashes on either side and the rest blanks, the odd
  // blank going to the right. At W = 32 a title of 15 characters leaves 17: c = 4, d = 9, f = 4,
  // so 4 dashes, 4 blanks, title, 5 blanks, 4 dashes.
  const int c = int(w - cim.size()) / 4;
  const int d = int(w - cim.size()) - 2 * c;
  const int f = d / 2;
  const QString kotojelek(c, QLatin1Char('-'));
  return (kotojelek + QString(f, QLatin1Char(' ')) + cim + QString(d - f, QLatin1Char(' ')) + kotojelek).left(w);
}

QString TBlokkElrendezes::KetoszloposElrendezes(const QString& bal, const QString& jobb) const {
  // Two texts that fit give exactly W characters, which PluszMemoSor passes through unwrapped
  // while the wrapping width is W. When they don't fit, the gap is 0 and the longer line is
  // wrapped there.
  const qsizetype koz = KarakterPerSor - bal.size() - jobb.size();
  return bal + QString(std::max<qsizetype>(0, koz), QLatin1Char(' ')) + jobb;
}

void TBlokkElrendezes::PluszMemoSor(const QString& szoveg, const QString& igazitas) {
  QString s = szoveg;
  // The pair must be replaced before the single carriage return, otherwise a Windows line end
  // would count as two breaks.
  s.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // One closing line break is dropped so that it adds no empty line; a second one in front of it
  // still does.
  if (s.endsWith(QLatin1Char('\n')))
    s.chop(1);
  for (const QString& bekezdes : s.split(QLatin1Char('\n')))
    for (const QString& sor : tordeles(bekezdes, m_tordeles))
      NyomtatMemo << SzovegIgazit(sor.left(KarakterPerSor), igazitas, KarakterPerSor);
}

void TBlokkElrendezes::SzimplaVastagSor(const QString& szoveg, const QString& igazitas) {
  // The control sequences become entries of their own, so in direct mode NyomtatMemo can hold more
  // entries than there are printed lines.
  if (!GrafikusMod && !VezerloMagas.isEmpty())
    NyomtatMemo << VezerloMagas;
  // The text is neither wrapped nor cut, so one longer than W stays whole; callers have to keep it
  // short.
  NyomtatMemo << SzovegIgazit(szoveg, igazitas, KarakterPerSor);
  if (!GrafikusMod && !VezerloNormal.isEmpty())
    NyomtatMemo << VezerloNormal;
}

QString TBlokkElrendezes::SPECISajatszamFormat(quint8 tizedes, double ertek) const {
  QString s = SzamFormazas(ertek, tizedes);
  // One character replaces one character, so widths measured on the formatted text hold in both
  // modes.
  if (!GrafikusMod)
    s.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
  return s;
}

QString TBlokkElrendezes::KarakterSorozat(int elso, int utolso) {
  // The table is built once, on first use, and shared by later calls. Codes below 128 stand for
  // themselves; from 128 up, a conversion that gives "?" or not exactly one character falls back
  // to the code's own number.
  static const std::array<QChar, 256> karakterek = [] {
    std::array<QChar, 256> k{};
    for (int i = 0; i < 256; ++i) {
      const QString s = i < 128 ? QString() : KodlaprolAlakitas(QByteArray(1, char(i)), "CP1250");
      k[size_t(i)] = s.size() == 1 && s != QLatin1String("?") ? s[0] : QChar(i);
    }
    return k;
  }();
  QString s;
  // The range is clamped to 0..255, the bounds of the table; a first code above the last gives an
  // empty text.
  for (int i = std::max(0, elso); i <= std::min(255, utolso); ++i)
    s += karakterek[size_t(i)];
  return s;
}

// Used both for measuring the column and for printing it, as is egysegarSzoveg; a different format
// in one of the two places would break the alignment.
QString TBlokkElrendezes::mennyisegSzoveg(double mennyiseg) const {
  return SPECISajatszamFormat(quint8(TizedesjegyekSzama(MennyisegTizedes, mennyiseg)), mennyiseg);
}

QString TBlokkElrendezes::egysegarSzoveg(double ar) const {
  return SPECISajatszamFormat(quint8(TizedesjegyekSzama(EgysegarTizedes, ar)), ar);
}

QString TBlokkElrendezes::tetelOsszeg(double brutto, const QString& gyujto) const {
  // The blank and the collector letter are not part of ErtekSzelesseg, which is measured on the
  // amount alone.
  return SPECISajatszamFormat(ReszosszegTizedes, brutto) + QLatin1Char(' ') + gyujto;
}

void TBlokkElrendezes::TizedesekEsSzelessegek(const TBlokkAdatok& a) {
  // The decimals must be settled before the widths below, because those are measured on texts
  // formatted with them.
  TizedesBeallitasokBontasa(mezo(a.fej, "TIZEDESBEALLITASOK"), MennyisegTizedes, EgysegarTizedes, ReszosszegTizedes,
                            VegosszegTizedes);
  const RiportAdatok& t = a.tetelek;
  if (ReszosszegTizedes > 0) {
    bool tort = false;
    for (int i = 0; i < t.SorSzam() && !tort; ++i) {
      // Rounding to two decimals first keeps tiny remainders from counting as a fraction: 1500.004
      // becomes 1500.00 and is whole, 1500.25 is not. If no item has a fraction, or there are no
      // items, the subtotals lose their decimals.
      const double b = KerekitesTizedesre(t.Ertek(i, QStringLiteral("BRUTTO")).toDouble(), 2);
      tort = b != std::trunc(b);
    }
    if (!tort)
      ReszosszegTizedes = 0;
  }
  // The grand total follows the subtotals, so it shows no decimals once they have none.
  if (ReszosszegTizedes == 0)
    VegosszegTizedes = 0;
  // The widths start from 1 again, so a second call does not inherit the columns of an earlier
  // document or add EgysegarPotlas twice.
  MennyisegSzelesseg = MeeSzelesseg = TermekkodSzelesseg = CikkszamSzelesseg = EgysegarSzelesseg = ErtekSzelesseg = 1;
  const auto emel = [](int& szelesseg, const QString& szoveg) { szelesseg = std::max(szelesseg, int(szoveg.size())); };
  for (int i = 0; i < t.SorSzam(); ++i) {
    emel(MennyisegSzelesseg, mennyisegSzoveg(t.Ertek(i, QStringLiteral("MENNYISEG")).toDouble()));
    emel(MeeSzelesseg, t.Ertek(i, QStringLiteral("MEE")).toString());
    emel(TermekkodSzelesseg, t.Ertek(i, QStringLiteral("TERMEKKOD")).toString());
    emel(CikkszamSzelesseg, t.Ertek(i, QStringLiteral("CIKKSZAM")).toString());
    emel(EgysegarSzelesseg, egysegarSzoveg(t.Ertek(i, QStringLiteral("EGYSEGARBRUTTO")).toDouble()));
    emel(ErtekSzelesseg, SPECISajatszamFormat(ReszosszegTizedes, t.Ertek(i, QStringLiteral("BRUTTO")).toDouble()));
  }
  // The minimums are the lengths of the headings TERMÉKKÓD (9) and CIKKSZAM (8), so the heading
  // never outgrows its column.
  TermekkodSzelesseg = std::max(TermekkodSzelesseg, 9);
  CikkszamSzelesseg = std::max(CikkszamSzelesseg, 8);
  // Makes room for the 9 letters of MENNYISÉG. With quantity width 1 and unit width 2 the filler
  // is 5: the heading puts 9 + 1 = 10 characters before the price, and a row puts 1 + 1 + 2 + 1 +
  // 5 = 10. The filler becomes part of EgysegarSzelesseg, so the heading has to subtract it again.
  EgysegarPotlas = std::max(0, 8 - MennyisegSzelesseg - MeeSzelesseg);
  EgysegarSzelesseg += EgysegarPotlas;
}

void TBlokkElrendezes::MemoFeltoltes(const TBlokkAdatok& a) {
  // KarakterPerSor can be set freely from outside while the wrapping width keeps its old value, so
  // the two are brought together before the first line.
  WordWrapMemoKalibracio();
  NyomtatMemo.clear();
  const bool egyszerusitett = mezo(a.fej, "TIPUSINFO") == QLatin1String("E");
  // Upper case makes the search independent of how the setting is typed. One setting can ask for
  // several columns; if it names both the product code and the article number, the product code
  // wins in the heading and in the rows.
  const QString nevSor = a.beallitasok.MegnevezesSor.toUpper();
  const bool k = nevSor.contains(QStringLiteral("TERMÉKKÓD"));
  const bool c = nevSor.contains(QStringLiteral("CIKKSZÁM"));
  const bool v = nevSor.contains(QStringLiteral("VTSZ"));
  fejresz(a, egyszerusitett);
  if (egyszerusitett)
    oszlopFejlec(k, c, v);
  tetelek(a, k, c, v);
  PluszMemoSor(KotojelesKitoltes(QString()));
  gyujtoSorok(a, egyszerusitett);
  PluszMemoSor(KotojelesKitoltes(QString()));
  zaroresz(a, egyszerusitett);
}

void TBlokkElrendezes::fejresz(const TBlokkAdatok& a, bool egyszerusitett) {
  const QVariantMap& f = a.fej;
  PluszMemoSor(mezo(f, "KIALLITONEV"), kKozepre);
  PluszMemoSor(mezo(f, "KIALLITOADATOK"), kKozepre);
  PluszMemoSor(QString());
  if (egyszerusitett) {
    SzimplaVastagSor(KotojelesKitoltes(QStringLiteral("EGYSZERŰSÍTETT SZÁMLA")), kKozepre);
    if (mezo(f, "HIVATKOZASJELZO") == QLatin1String("S")) {
      PluszMemoSor(QStringLiteral("(érvénytelenítő számla)"), kKozepre);
      PluszMemoSor(QString());
      PluszMemoSor(mezo(f, "HIVATKOZASISZAM") + QStringLiteral(" számla érvénytelenítése"), kKozepre);
    }
  } else {
    SzimplaVastagSor(KotojelesKitoltes(QStringLiteral("NYUGTAMELLÉKLET")), kKozepre);
    if (!a.beallitasok.MasodlagosCim.trimmed().isEmpty())
      PluszMemoSor(a.beallitasok.MasodlagosCim, kKozepre);
  }
  PluszMemoSor(QString());
  if (egyszerusitett) {
    PluszMemoSor(KetoszloposElrendezes(QStringLiteral("SZÁMLASZÁM:"), mezo(f, "SZAMLASZAM")));
    // The two dates are spelled out here only when they differ; the issue date is printed at the
    // foot in any case.
    if (datum(f, "TELJESITES") != datum(f, "KELT")) {
      PluszMemoSor(KetoszloposElrendezes(QStringLiteral("KELTE:"), DatumSzoveg(datum(f, "KELT"))));
      PluszMemoSor(KetoszloposElrendezes(QStringLiteral("TELJESÍTÉS:"), DatumSzoveg(datum(f, "TELJESITES"))));
    }
    PluszMemoSor(QString());
  }
  // An invoice always names its customer. A receipt does so only for a customer with an ID of at
  // least 1 and when hiding is off.
  if (egyszerusitett || (f.value(QStringLiteral("UGYFELID")).toInt() >= 1 && !a.beallitasok.UgyfelRejtes)) {
    PluszMemoSor(mezo(f, "UGYFELNEV"), QStringLiteral("balra"));
    if (!mezo(f, "UGYFELADATOK").trimmed().isEmpty())
      PluszMemoSor(mezo(f, "UGYFELADATOK"), QStringLiteral("balra"));
    PluszMemoSor(QString());
  }
  if (!mezo(f, "FELSOMEGJEGYZES").trimmed().isEmpty()) {
    PluszMemoSor(mezo(f, "FELSOMEGJEGYZES"), QStringLiteral("balra"));
    PluszMemoSor(QString());
  }
}

void TBlokkElrendezes::oszlopFejlec(bool k, bool c, bool v) {
  PluszMemoSor(KotojelesKitoltes(QString()));
  QString nev = QStringLiteral("MEGNEVEZÉS");
  // The place of the classification follows the rows: beside the name when no code column is
  // shown, otherwise on a line of its own.
  if (v && !k && !c)
    nev += QStringLiteral("/BESOROLÁS");
  if (k)
    nev = balraKitolt(QStringLiteral("TERMÉKKÓD"), TermekkodSzelesseg) + QLatin1Char(' ') + nev;
  else if (c)
    nev = balraKitolt(QStringLiteral("CIKKSZAM"), CikkszamSzelesseg) + QLatin1Char(' ') + nev;
  PluszMemoSor(nev);
  if (v && (k || c))
    PluszMemoSor(QStringLiteral("BESOROLÁS"));
  // The quantity heading spans the quantity, the blank and the unit; the price heading uses the
  // width without the filler, which the longer quantity heading has already taken up.
  const QString bal = balraKitolt(QStringLiteral("MENNYISÉG"), MennyisegSzelesseg + MeeSzelesseg + 1) + QLatin1Char(' ') +
                      SzovegIgazit(QStringLiteral("EGYSÉGÁR"), kJobbra, EgysegarSzelesseg - EgysegarPotlas);
  PluszMemoSor(KetoszloposElrendezes(bal, QStringLiteral("ÉRTÉK/GY")));
  PluszMemoSor(KotojelesKitoltes(QString()));
}

void TBlokkElrendezes::tetelek(const TBlokkAdatok& a, bool k, bool c, bool v) {
  const RiportAdatok& t = a.tetelek;
  const bool nyugta = mezo(a.fej, "TIPUSINFO") == QLatin1String("N");
  const auto ertek = [&t](int i, const char* nev) { return t.Ertek(i, QString::fromLatin1(nev)); };
  for (int i = 0; i < t.SorSzam(); ++i) {
    const QString osszeg = tetelOsszeg(ertek(i, "BRUTTO").toDouble(), ertek(i, "PGEPGYUJTO").toString());
    const QString vtsz = ertek(i, "VTSZ").toString().trimmed();
    QString nev;
    if (k)
      nev = balraKitolt(ertek(i, "TERMEKKOD").toString(), TermekkodSzelesseg) + QLatin1Char(' ');
    else if (c)
      nev = balraKitolt(ertek(i, "CIKKSZAM").toString(), CikkszamSzelesseg) + QLatin1Char(' ');
    nev += ertek(i, "TERMEKNEV").toString();
    if (v && !k && !c && !vtsz.isEmpty())
      nev += QStringLiteral(" (") + vtsz + QLatin1Char(')');
    const double kedvezmeny = ertek(i, "KEDVEZMENY").toDouble();
    // A receipt item of quantity exactly 1, with no code column and no discount, fits on one line,
    // since quantity and unit price would add nothing to the amount.
    const bool tomor = nyugta && !k && !c && ertek(i, "MENNYISEG").toDouble() == 1.0 && kedvezmeny <= 0;
    if (tomor)
      PluszMemoSor(KetoszloposElrendezes(nev.left(KarakterPerSor - ErtekSzelesseg - 3).trimmed(), osszeg));
    else
      PluszMemoSor(nev);
    if (v && (k || c) && !vtsz.isEmpty())
      PluszMemoSor(vtsz);
    if (!tomor) {
      // As wide as quantity, unit and their blanks, so that the original price stands right above
      // the discounted one.
      const QString eleje = QString(MennyisegSzelesseg + 1 + MeeSzelesseg + 1, QLatin1Char(' '));
      if (kedvezmeny > 0)
        PluszMemoSor(eleje + SzovegIgazit(egysegarSzoveg(ertek(i, "ORIGEGYSEGARBRUTTO").toDouble()), kJobbra,
                                          EgysegarSzelesseg) +
                     QStringLiteral(" (") + SPECISajatszamFormat(2, -kedvezmeny) + QStringLiteral("%)"));
      // Built from the same widths as the heading; the quantity and price are pushed right so that
      // their last digits line up.
      const QString menny = SzovegIgazit(mennyisegSzoveg(ertek(i, "MENNYISEG").toDouble()), kJobbra, MennyisegSzelesseg) +
                            QLatin1Char(' ') + balraKitolt(ertek(i, "MEE").toString(), MeeSzelesseg) + QLatin1Char(' ') +
                            SzovegIgazit(egysegarSzoveg(ertek(i, "EGYSEGARBRUTTO").toDouble()), kJobbra, EgysegarSzelesseg);
      PluszMemoSor(KetoszloposElrendezes(menny, osszeg));
    }
    const QString gyariszam = ertek(i, "GYARISZAM").toString();
    if (a.beallitasok.GyariSzam && !gyariszam.trimmed().isEmpty())
      PluszMemoSor(QStringLiteral(" S/N: ") + SorokOsszefuzeseVesszovel(gyariszam));
    const QString megjegyzes = ertek(i, "MEGJEGYZES").toString();
    if (a.beallitasok.TetelesMegjegyzes && !megjegyzes.trimmed().isEmpty())
      PluszMemoSor(QLatin1Char(' ') + megjegyzes);
  }
}

void TBlokkElrendezes::gyujtoSorok(const TBlokkAdatok& a, bool egyszerusitett) {
  const RiportAdatok& g = a.gyujtok;
  const RiportAdatok& kulcsok = a.afakulcsok;
  for (int i = 0; i < g.SorSzam(); ++i) {
    const QString gyujto = g.Ertek(i, QStringLiteral("PGEPGYUJTO")).toString();
    const int eset = g.Ertek(i, QStringLiteral("NAVCASEID")).toInt();
    const QList<int> sajat = gyujtoKulcsai(kulcsok, gyujto);
    QString kulcsSzoveg, megjegyzes;
    // Without a key row the percentage stays empty and the collector is still printed with its
    // sum.
    if (!sajat.isEmpty()) {
      const auto kulcsErtek = [&kulcsok](int sor, const char* nev) { return kulcsok.Ertek(sor, QString::fromLatin1(nev)); };
      // The first key speaks for the whole collector when several share it.
      const double kulcs = kulcsErtek(sajat[0], "KULCS").toDouble();
      if (kulcs > 0) {
        // This is the tax content of the gross price, not the rate itself: a rate of 27 gives 27 /
        // 127 * 100 = 21.26, a rate of 5 gives 4.76.
        kulcsSzoveg = SPECISajatszamFormat(2, kulcs / (kulcs + 100) * 100) + QLatin1Char('%');
      } else {
        kulcsSzoveg = SPECISajatszamFormat(2, 0) + QLatin1Char('%');
        const QString rovid = kulcsErtek(sajat[0], "ROVIDNEV").toString();
        // The short name is shown for a zero rate only if it is the collector's one key and says
        // more than "0%".
        const bool egyetlen = sajat.size() == 1 && rovid != QLatin1String("0%");
        if (egyetlen)
          kulcsSzoveg += QStringLiteral(" (") + rovid + QLatin1Char(')');
        // A case number of 1 or more decides the note on both kinds of document; the notes worked
        // out from the key names below are for invoices without one.
        if (eset >= 1)
          megjegyzes = gyujto + QStringLiteral(": ") + GetAfaCaseReason(eset, false, false, true);
        else if (egyszerusitett && egyetlen) {
          if (kulcsErtek(sajat[0], "HOSSZUNEV").toString().toUpper().contains(QStringLiteral("MENTES")))
            megjegyzes = gyujto + QStringLiteral(": Mentes az adó alól");
          else if (rovid.toUpper() == QLatin1String("FAD"))
            megjegyzes = gyujto + (a.fej.value(QStringLiteral("NYOMTVERZIO")).toInt() >= 2
                                       ? QStringLiteral(": \"Fordított adózás\"")
                                       : QStringLiteral(": ÁFA-t a vevő fizeti"));
        }
      }
    }
    PluszMemoSor(KetoszloposElrendezes(gyujto + QStringLiteral("- ") + kulcsSzoveg + QLatin1Char(':'),
                                       SPECISajatszamFormat(ReszosszegTizedes,
                                                            g.Ertek(i, QStringLiteral("SUMBRUTTO")).toDouble())));
    if (!megjegyzes.isEmpty())
      PluszMemoSor(megjegyzes);
  }
}

void TBlokkElrendezes::zaroresz(const TBlokkAdatok& a, bool egyszerusitett) {
  const QVariantMap& f = a.fej;
  const double brutto = f.value(QStringLiteral("BRUTTO")).toDouble();
  const double fizetendo = f.value(QStringLiteral("FIZETENDO")).toDouble();
  const auto osszeg = [this](double ertek) { return SPECISajatszamFormat(VegosszegTizedes, ertek) + QLatin1Char(' ') + DevizaFelirat; };
  // The comparison allows for floating-point noise. With a gross of 1998 and 2000 to pay, three
  // lines follow: total 1998, rounding 2, payable 2000. When the two agree, the total alone is
  // printed, as the tall line.
  if (std::abs(fizetendo - brutto) > 0.00005) {
    PluszMemoSor(KetoszloposElrendezes(QStringLiteral("ÖSSZESEN:"), osszeg(brutto)));
    PluszMemoSor(KetoszloposElrendezes(QStringLiteral("Kerekítés:"), osszeg(fizetendo - brutto)));
    SzimplaVastagSor(KetoszloposElrendezes(QStringLiteral("FIZETENDŐ:"), osszeg(fizetendo)));
  } else {
    SzimplaVastagSor(KetoszloposElrendezes(QStringLiteral("ÖSSZESEN:"), osszeg(brutto)));
  }
  PluszMemoSor(QString());
  if (egyszerusitett) {
    PluszMemoSor(KetoszloposElrendezes(QStringLiteral("Fizetési mód:"), mezo(f, "FIZMODNYOMT")));
    PluszMemoSor(QString());
  }
  if (!mezo(f, "ALSOMEGJEGYZES").trimmed().isEmpty()) {
    PluszMemoSor(mezo(f, "ALSOMEGJEGYZES"), kKozepre);
    PluszMemoSor(QString());
  }
  if (egyszerusitett) {
    PluszMemoSor(QStringLiteral("A számla ") + QString::number(NyomtatandoPeldany) + QStringLiteral(" példányban készült!"),
                 kKozepre);
    PluszMemoSor(QString());
  }
  // The user name in the head row only decides whether the line appears; the name printed is
  // keszitoNev.
  if (!mezo(f, "FELHASZNALONEV").trimmed().isEmpty() && a.beallitasok.Keszito && !a.keszitoNev.isEmpty()) {
    PluszMemoSor(KetoszloposElrendezes(QStringLiteral("Készítette:"), a.keszitoNev));
    PluszMemoSor(QString());
  }
  // An invoice already shows its full number in the head, so its running number stands here; for a
  // receipt this is the one place where its number is printed.
  PluszMemoSor(KetoszloposElrendezes(
      QStringLiteral("BIZONYLATSZÁM:"),
      egyszerusitett ? SorszamOtJegyre(f.value(QStringLiteral("SZAMLASORSZAM")).toInt()) : mezo(f, "SZAMLASZAM")));
  const QString egyeb = mezo(f, "EGYEBINFO");
  const qsizetype jel = egyeb.indexOf(QLatin1Char('|'));
  // The time is taken only when the text before the first bar is PONTOSIDO: "PONTOSIDO|14:35"
  // gives 14:35. With another word or no bar, the date stands alone on the line.
  const QString ido = jel >= 0 && egyeb.left(jel) == QLatin1String("PONTOSIDO") ? egyeb.mid(jel + 1) : QString();
  PluszMemoSor(KetoszloposElrendezes(DatumSzoveg(datum(f, "KELT")), ido));
  if (!GrafikusMod) {
    PluszMemoSor(QString());
    PluszMemoSor(QString());
  }
}

void TBlokkElrendezes::tordeltSorok(const QString& szoveg) {
  // Wraps at three quarters of W, 24 characters at W = 32, so the instructions stay readable even
  // when W is set too large for the paper, which is what the page tests.
  m_tordeles = int(std::nearbyint(KarakterPerSor * 0.75));
  PluszMemoSor(szoveg);
  // Without this reset the full-width lines that follow would be wrapped at the narrower width.
  WordWrapMemoKalibracio();
}

void TBlokkElrendezes::TesztOldalGeneralas(const QString& kodolas) {
  WordWrapMemoKalibracio();
  NyomtatMemo.clear();
  PluszMemoSor(QString());
  if (GrafikusMod) {
    PluszMemoSor(QStringLiteral("NYOMTASSA KI EZT AZ OLDALT!"));
    PluszMemoSor(QString());
  }
  PluszMemoSor(QStringLiteral("KARAKTER/SOR TESZT:"));
  // The row of W dashes is the ruler: if it spills onto a second line on paper, W is too large.
  PluszMemoSor(KotojelesKitoltes(QString()));
  tordeltSorok(QStringLiteral("Ha a fenti kötőjelek nem 1 sorban láthatók, akkor csökkentse a karakter/sor értéket "
                              "annyival, ahány kötőjel átcsúszott a 2. sorba!"));
  if (GrafikusMod) {
    PluszMemoSor(QString());
    PluszMemoSor(QStringLiteral("SOR VÉGE TESZT:"));
    // TESZT-SOR has 9 characters, so with W - 9 dashes before it the line ends exactly in the last
    // column.
    PluszMemoSor(QString(std::max(0, KarakterPerSor - 9), QLatin1Char('-')) + QStringLiteral("TESZT-SOR"));
    tordeltSorok(QStringLiteral("Ha nyomtatást(!) követően a sor végén lévő TESZT-SOR felirat csak részben olvasható, "
                                "úgy csökkentse a karakter/sor értékét annyival, ahány betű nem fért ki vagy állítsa "
                                "0-ra a bal margót!"));
  }
  for (const char* sor : {"", "MAGYAR ÉKEZETES TESZT:", "aá eé ií oóöő uúüű", "AÁ EÉ IÍ OÓÖŐ UÚÜŰ"})
    PluszMemoSor(QString::fromUtf8(sor));
  // The remaining tests concern the printer's own code page and tall letters, which matter in
  // direct mode only.
  if (GrafikusMod)
    return;
  // The instruction comes with and without accents, so it can still be read when the code page is
  // wrong.
  for (const char* sor : {"", "Instrukció ékezettel:", "Állítsa át a kódkészletet, ha a betűk helyén egyéb karaktert lát!",
                          "Instrukcio ekezet nelkul:", "Allitsa at a kodkeszletet, ha a betuk helyen egyeb karaktert lat!",
                          "", "MAGAS BETŰ TESZT:", "Normál magas"})
    PluszMemoSor(QString::fromUtf8(sor));
  SzimplaVastagSor(QStringLiteral("Dupla magas"));
  PluszMemoSor(QStringLiteral("Amennyiben a fenti két felirat egyforma magas, úgy ez a nyomtatás mód jelenleg nem "
                              "elérhető a nyomtatón!"));
  PluszMemoSor(QString());
  PluszMemoSor(QStringLiteral("NYOMTATÓ KARAKTERKÉSZLET TESZT:"));
  PluszMemoSor(QStringLiteral("Kódkészlet: ") + kodolas);
  PluszMemoSor(QString());
  PluszMemoSor(QStringLiteral("  0123456789ABCDEF"));
  // Rows 8 to F cover codes 128 to 255, 16 to a row: row 8 holds 128 to 143. The prefix such as
  // "8-" is as wide as the two blanks that open the heading, so each character stands under its
  // low digit.
  for (int sor = 8; sor < 16; ++sor)
    PluszMemoSor(QString::number(sor, 16).toUpper() + QLatin1Char('-') + KarakterSorozat(sor * 16, sor * 16 + 15));
  PluszMemoSor(QString());
  PluszMemoSor(QString());
}
