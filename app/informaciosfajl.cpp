/*
 * Holds sections of key and value pairs in lists that keep their order, with hash maps from
 * case-folded names to list positions for lookup. Writing and loading both go through Ir, so they
 * treat repeated names alike. Nothing is ever removed singly, which keeps the stored positions
 * valid.
 */
#include "app/informaciosfajl.h"

#include <QFile>

const TInformaciosFajl::Szekcio* TInformaciosFajl::szekcio(const QString& nev) const {
  const auto hely = m_helyek.constFind(nev.toCaseFolded());
  return hely == m_helyek.cend() ? nullptr : &m_szekciok[*hely];
}

// The returned reference points into m_szekciok, so do not hold it across a call that may append
// another section.
TInformaciosFajl::Szekcio& TInformaciosFajl::szekcioFelvetel(const QString& nev) {
  const QString nevKulcs = nev.toCaseFolded();
  if (const auto hely = m_helyek.constFind(nevKulcs); hely != m_helyek.cend())
    return m_szekciok[*hely];
  // The size before the append is the position of the new section, so the map must be filled
  // first.
  m_helyek.insert(nevKulcs, m_szekciok.size());
  m_szekciok.append({nev, {}, {}});
  return m_szekciok.last();
}

void TInformaciosFajl::Ir(const QString& szekcioNev, const QString& kulcs, const QString& ertek) {
  Szekcio& s = szekcioFelvetel(szekcioNev);
  const QString kulcsNev = kulcs.toCaseFolded();
  if (const auto hely = s.helyek.constFind(kulcsNev); hely != s.helyek.cend()) {
    // A repeated key takes the new value but keeps its first place and spelling.
    s.kulcsok[*hely].second = ertek;
    return;
  }
  s.helyek.insert(kulcsNev, s.kulcsok.size());
  s.kulcsok.append({kulcs, ertek});
}

QString TInformaciosFajl::Olvas(const QString& szekcioNev, const QString& kulcs, const QString& alap) const {
  const Szekcio* s = szekcio(szekcioNev);
  if (!s)
    return alap;
  const auto hely = s->helyek.constFind(kulcs.toCaseFolded());
  return hely == s->helyek.cend() ? alap : s->kulcsok[*hely].second;
}

QStringList TInformaciosFajl::SzekcioSorai(const QString& szekcioNev) const {
  QStringList sorok;
  if (const Szekcio* s = szekcio(szekcioNev))
    for (const auto& k : s->kulcsok)
      sorok << k.first + QLatin1Char('=') + k.second;
  return sorok;
}

QString TInformaciosFajl::Szoveg() const {
  QString szoveg;
  for (const Szekcio& s : m_szekciok) {
    szoveg += QLatin1Char('[') + s.nev + QStringLiteral("]\r\n");
    for (const auto& k : s.kulcsok)
      szoveg += k.first + QLatin1Char('=') + k.second + QStringLiteral("\r\n");
  }
  return szoveg;
}

bool TInformaciosFajl::Mentes(const QString& fajl) const {
  QFile f(fajl);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  const QByteArray tartalom = Szoveg().toUtf8();
  return f.write(tartalom) == tartalom.size() && f.flush();
}

bool TInformaciosFajl::Betoltes(const QString& fajl) {
  // Cleared before the file is opened, so a failed load leaves the object empty.
  m_szekciok.clear();
  m_helyek.clear();
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  QString aktualis;
  bool vanSzekcio = false;
  const QStringList sorok = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  for (QString sor : sorok) {
    // Trimming also removes the carriage return left by splitting at the line feed.
    sor = sor.trimmed();
    if (sor.startsWith(QLatin1Char('[')) && sor.endsWith(QLatin1Char(']'))) {
      aktualis = sor.mid(1, sor.size() - 2).trimmed();
      szekcioFelvetel(aktualis);
      vanSzekcio = true;
    } else if (sor.contains(QLatin1Char('=')) && !sor.startsWith(QLatin1Char(';')) && vanSzekcio) {
      // Splits at the first equals sign: "a=b=c" gives key a and value "b=c".
      const qsizetype eq = sor.indexOf(QLatin1Char('='));
      const QString kulcs = sor.left(eq).trimmed();
      if (!kulcs.isEmpty())
        Ir(aktualis, kulcs, sor.mid(eq + 1).trimmed());
    }
  }
  return true;
}
