/*
 * Turns a list of sheets into one byte stream and back. Iro appends fields to a growing array;
 * Olvaso walks over an array and remembers a failure, so that a caller may read several fields and
 * ask ok() once. After the header comes each sheet's mark and name, followed by its cells, then
 * the end mark. Limits are checked on reading only, and a change to cellaIras needs the matching
 * change in cellaOlvasas or ertekOlvasas.
 */
#include "platform/spreadsheet/munkalap.h"

#include <QDateTime>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

const QByteArray kFejlec = QByteArrayLiteral("LMVT1");
// A cell record names no sheet: it belongs to the last kLap before it. The shortest stream
// accepted, one sheet without name or cells, takes 5 + 1 + 4 + 1 = 11 bytes.
constexpr char kLap = 'S', kCella = 'C', kVege = 'Z';
// A character of UTF-16 takes at most 3 bytes of UTF-8.
constexpr qint64 kSzovegBajtok = TablaKorlat::Szoveg * 3;

class Iro {
 public:
  void bajt(char b) { ki_.append(b); }
  void u32(quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    ki_.append(b, 4);
  }
  void i64(qint64 v) {
    char b[8];
    qToLittleEndian(v, b);
    ki_.append(b, 8);
  }
  void szoveg(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    u32(static_cast<quint32>(utf8.size()));
    ki_.append(utf8);
  }
  void szam(double d) {
    qint64 bitek;
    std::memcpy(&bitek, &d, sizeof bitek);
    i64(bitek);
  }
  QByteArray& eredmeny() { return ki_; }

 private:
  QByteArray ki_;
};

// Every read checks what is left; the first failure sticks.
class Olvaso {
 public:
  explicit Olvaso(const QByteArray& be) : be_(be) {}
  bool ok() const { return ok_; }
  bool vege() const { return pos_ == be_.size(); }
  const char* bajtok(qint64 n) {
    // Compared with what is left, not as pos_ + n, which could overflow. With 10 bytes and pos_ at
    // 8, a request for 4 fails since 4 > 2.
    if (!ok_ || n < 0 || n > be_.size() - pos_) {
      ok_ = false;
      return nullptr;
    }
    const char* p = be_.constData() + pos_;
    pos_ += n;
    return p;
  }
  // Zero also stands for a failed read, so the value counts only while ok() is true.
  quint8 bajt() {
    const char* p = bajtok(1);
    return p ? static_cast<quint8>(*p) : 0;
  }
  quint32 u32() {
    const char* p = bajtok(4);
    return p ? qFromLittleEndian<quint32>(p) : 0;
  }
  qint64 i64() {
    const char* p = bajtok(8);
    return p ? qFromLittleEndian<qint64>(p) : 0;
  }
  QString szoveg() {
    const quint32 hossz = u32();
    szovegBajtok_ += hossz;
    if (hossz > kSzovegBajtok || szovegBajtok_ > TablaKorlat::SzovegBajtok)
      ok_ = false;
    const char* p = bajtok(hossz);
    return p ? QString::fromUtf8(p, hossz) : QString();
  }
  double szam() {
    const qint64 bitek = i64();
    double d;
    std::memcpy(&d, &bitek, sizeof d);
    return d;
  }
  void hiba() { ok_ = false; }

 private:
  // A reference, not a copy: the array must outlive the reader.
  const QByteArray& be_;
  qint64 pos_ = 0;
  qint64 szovegBajtok_ = 0;
  bool ok_ = true;
};

void cellaIras(Iro& ki, int sor, int oszlop, const Cella& c) {
  ki.bajt(kCella);
  ki.u32(static_cast<quint32>(sor));
  ki.u32(static_cast<quint32>(oszlop));
  ki.bajt(static_cast<char>(c.tipus));
  ki.bajt(c.szazalek ? 1 : 0);
  switch (c.tipus) {
    case CellaTipus::Szam:
      ki.szam(c.ertek.toDouble());
      break;
    case CellaTipus::Szoveg:
      ki.szoveg(c.ertek.toString());
      break;
    case CellaTipus::Datum: {
      const QDateTime d = c.ertek.toDateTime();
      ki.i64(d.date().toJulianDay());
      ki.u32(static_cast<quint32>(d.time().msecsSinceStartOfDay()));
      break;
    }
    case CellaTipus::Logikai:
      ki.bajt(c.ertek.toBool() ? 1 : 0);
      break;
    // A sheet to be read back must hold no cell of this type: ertekOlvasas refuses it, and the
    // whole stream with it.
    case CellaTipus::Ures:
      break;
  }
}

// A cell's value by its type; false when the value is not one a reader
// hands back.
bool ertekOlvasas(Olvaso& be, Cella& c) {
  switch (c.tipus) {
    case CellaTipus::Szam: {
      const double d = be.szam();
      c.ertek = d;
      // In a stream cut short szam() gives 0, which passes here; cellaOlvasas catches that case
      // through ok().
      return std::isfinite(d);
    }
    case CellaTipus::Szoveg:
      c.ertek = be.szoveg();
      return true;
    case CellaTipus::Datum: {
      const QDate nap = QDate::fromJulianDay(be.i64());
      const quint32 ms = be.u32();
      c.ertek = QDateTime(nap, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
      return TablaDatumRendben(nap) && ms < 86400000;
    }
    case CellaTipus::Logikai: {
      const quint8 b = be.bajt();
      c.ertek = b == 1;
      return b <= 1;
    }
    case CellaTipus::Ures:
      break;
  }
  return false;
}

bool cellaOlvasas(Olvaso& be, Munkalap& lap) {
  const quint32 sor = be.u32();
  const quint32 oszlop = be.u32();
  const quint8 tipus = be.bajt();
  const quint8 szazalek = be.bajt();
  // The numbers are unsigned, so a row of -1 arrives as 4294967295 and fails here. The type is
  // tested before the cast, which relies on Logikai being the last enumerator.
  if (sor >= TablaKorlat::Sorok || oszlop >= TablaKorlat::Oszlopok || tipus > quint8(CellaTipus::Logikai) ||
      szazalek > 1)
    return false;
  Cella c;
  c.tipus = static_cast<CellaTipus>(tipus);
  c.szazalek = szazalek == 1;
  if (!ertekOlvasas(be, c) || !be.ok())
    return false;
  const int s = static_cast<int>(sor), o = static_cast<int>(oszlop);
  // emplace does not overwrite: a second record for the same place fails the stream.
  if (!lap.cellak.emplace(std::pair{s, o}, c).second)
    return false;
  lap.sorok = std::max(lap.sorok, s + 1);
  lap.oszlopok = std::max(lap.oszlopok, o + 1);
  // The size is worked out from the cells, as the stream carries none. A cell in row 1048575 and
  // another in column 1 make 1048576 * 2 = 2097152, over the limit, though there are only two
  // cells.
  return TablaTeruletRendben(lap);
}

}  // namespace

QByteArray TablaFolyamIras(const std::vector<Munkalap>& lapok) {
  Iro ki;
  ki.eredmeny().append(kFejlec);
  for (const Munkalap& lap : lapok) {
    ki.bajt(kLap);
    ki.szoveg(lap.nev);
    for (const auto& [hely, cella] : lap.cellak)
      cellaIras(ki, hely.first, hely.second, cella);
  }
  ki.bajt(kVege);
  return std::move(ki.eredmeny());
}

bool TablaFolyamOlvasas(const QByteArray& folyam, std::vector<Munkalap>& lapok) {
  lapok.clear();
  Olvaso be(folyam);
  bool rendben = be.bajtok(kFejlec.size()) && folyam.startsWith(kFejlec);
  qint64 cellak = 0;
  while (rendben) {
    const quint8 jel = be.bajt();
    if (!be.ok())
      rendben = false;
    else if (jel == kVege)
      break;
    else if (jel == kLap && static_cast<int>(lapok.size()) < TablaKorlat::Munkalapok)
      lapok.push_back({be.szoveg(), {}, 0, 0});
    else if (jel == kCella && !lapok.empty() && ++cellak <= TablaKorlat::Cellak)
      rendben = cellaOlvasas(be, lapok.back());
    else
      rendben = false;
    // Catches a sheet name that could not be read, since push_back has by then added the sheet
    // with an empty one.
    rendben = rendben && be.ok();
  }
  // Bytes after the end mark fail the stream too.
  if (rendben && be.vege() && !lapok.empty())
    return true;
  lapok.clear();
  return false;
}
