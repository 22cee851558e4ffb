/*
 * Finds the cells of an .xls workbook that have a percentage format, and those whose shared string
 * holds a NUL character. The bytes pass through three layers: OsszetettFajl extracts the
 * "Workbook" stream from the compound file, globalisOlvasas collects formats, sheet positions and
 * shared strings from its opening records, and lapOlvasas then walks each listed sheet against
 * those tables. The globals must come first, because a cell record holds only indexes into them.
 * Reads go through Bajtok, which throws Serult on a range that does not fit, so the parsing code
 * carries few length checks of its own.
 */
#include "companions/tablaolvaso/xlsformatum.h"

#include <QtEndian>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/spreadsheet/munkalap.h"

namespace {

// Thrown where the bytes do not hold together; XlsCellaJelolesek then marks
// nothing.
struct Serult {};
// Thrown when the marked cells pass TablaKorlat::Cellak. It is kept apart from Serult because it
// makes XlsCellaJelolesek return false, while damage still returns true.
struct TulSok {};

[[noreturn]] void serult() { throw Serult{}; }

// Bounds-checked little-endian reads of a byte range.
class Bajtok {
 public:
  // A view only: the bytes belong to the caller and must outlive this object and every part cut
  // from it with resz.
  Bajtok(const char* p, qsizetype n) : m_p(p), m_n(n) {}
  explicit Bajtok(const QByteArray& b) : m_p(b.constData()), m_n(b.size()) {}
  qsizetype meret() const { return m_n; }
  const char* adat() const { return m_p; }
  quint8 u8(qsizetype i) const { return static_cast<quint8>(at(i, 1)[0]); }
  quint16 u16(qsizetype i) const { return qFromLittleEndian<quint16>(at(i, 2)); }
  quint32 u32(qsizetype i) const { return qFromLittleEndian<quint32>(at(i, 4)); }
  Bajtok resz(qsizetype i, qsizetype n) const { return {at(i, n), n}; }

 private:
  const char* at(qsizetype i, qsizetype n) const {
    // Compares n with m_n - i instead of i + n with m_n, so that a huge offset taken from the file
    // cannot overflow the sum.
    if (i < 0 || n < 0 || i > m_n || n > m_n - i)
      serult();
    return m_p + i;
  }
  const char* m_p;
  qsizetype m_n;
};

// The compound file's sector chains.
constexpr quint32 kLancVege = 0xFFFFFFFE;
constexpr quint32 kSzabad = 0xFFFFFFFF;
constexpr qsizetype kFejlec = 512;
// The header's own list of FAT sectors starts at 0x4C and fills it to the end: 76 + 109 * 4 = 512.
constexpr int kFejlecDifat = 109;
constexpr int kBejegyzes = 128;
constexpr qsizetype kMiniSzektor = 64;
constexpr quint32 kMiniHatar = 4096;

class OsszetettFajl {
 public:
  explicit OsszetettFajl(const QByteArray& fajl) : m_f(fajl) {
    if (m_f.meret() < kFejlec || m_f.u32(0) != 0xE011CFD0u || m_f.u32(4) != 0xE11AB1A1u)
      serult();
    const quint16 shift = m_f.u16(0x1E);
    if (shift != 9 && shift != 12)
      serult();
    // Mini sectors of 64 bytes, streams under 4096 bytes in them: the only
    // values the format allows.
    if (m_f.u16(0x20) != 6 || m_f.u32(0x38) != kMiniHatar)
      serult();
    m_szektor = qsizetype(1) << shift;
    // Rounded up, so a cut-off last sector still counts: with 512-byte sectors a file of 1300
    // bytes has 788 after the header, hence 2 sectors, the second of 276 bytes. The number also
    // bounds the chain walks below.
    m_szektorok = static_cast<quint32>((m_f.meret() - kFejlec + m_szektor - 1) / m_szektor);
    fatOlvasas();
  }

  // The stream of this name in the directory, read whole.
  std::optional<QByteArray> Folyam(const QString& nev) const {
    const QByteArray konyvtar = lanc(m_f.u32(0x30), -1);
    const Bajtok k(konyvtar);
    for (qsizetype i = 0; i + kBejegyzes <= k.meret(); i += kBejegyzes) {
      const Bajtok e = k.resz(i, kBejegyzes);
      // The length field counts bytes and includes the closing NUL: "Workbook" is stored as 18,
      // which gives 18 / 2 - 1 = 8 characters. An unused entry with length 0 gives -1 and is
      // skipped.
      const int hossz = std::min<int>(e.u16(0x40), 64) / 2 - 1;
      if (hossz <= 0 || e.u8(0x42) != 2)
        continue;
      const QString bejegyzesNev =
          QString::fromUtf16(reinterpret_cast<const char16_t*>(e.resz(0, hossz * 2).adat()), hossz);
      if (bejegyzesNev.compare(nev, Qt::CaseInsensitive) == 0)
        return folyamOlvasas(k, e);
    }
    return std::nullopt;
  }

 private:
  Bajtok szektor(quint32 n) const {
    if (n >= m_szektorok)
      serult();
    const qsizetype kezdet = kFejlec + qsizetype(n) * m_szektor;
    return m_f.resz(kezdet, std::min(m_szektor, m_f.meret() - kezdet));
  }

  // Builds the table of next-sector links that lanc follows, so it must run before any stream is
  // read. The FAT's sector numbers come from the header first, then from a chain of further list
  // sectors.
  void fatOlvasas() {
    std::vector<quint32> fatSzektorok;
    for (int i = 0; i < kFejlecDifat; ++i)
      fatSzektorok.push_back(m_f.u32(0x4C + 4 * i));
    quint32 difat = m_f.u32(0x44);
    for (quint32 lepes = 0; difat != kLancVege && difat != kSzabad; ++lepes) {
      if (lepes >= m_szektorok)
        serult();
      const Bajtok d = szektor(difat);
      // The last entry of a list sector is the link to the next one: 512 bytes hold 127 FAT sector
      // numbers and the link at offset 508.
      const qsizetype bejegyzesek = m_szektor / 4 - 1;
      for (qsizetype i = 0; i < bejegyzesek; ++i)
        fatSzektorok.push_back(d.u32(4 * i));
      difat = d.u32(4 * bejegyzesek);
    }
    for (quint32 s : fatSzektorok) {
      if (s == kSzabad || s == kLancVege)
        continue;
      const Bajtok f = szektor(s);
      for (qsizetype i = 0; i + 4 <= f.meret(); i += 4)
        m_fat.push_back(f.u32(i));
      // Once every sector has a link, more FAT sectors add nothing; stopping here also keeps a
      // list that repeats one sector from growing the table without end.
      if (m_fat.size() >= m_szektorok)
        break;
    }
  }

  // The chain from a sector, at most `meret` bytes (-1: all of it).
  QByteArray lanc(quint32 kezdet, qint64 meret) const {
    QByteArray out;
    for (quint32 s = kezdet, lepes = 0; s != kLancVege; s = s < m_fat.size() ? m_fat[s] : kSzabad, ++lepes) {
      // A chain without a loop cannot have more steps than the file has sectors, so a circular one
      // ends here. A free marker or a link outside the table is refused by the second test.
      if (lepes >= m_szektorok || s >= m_fat.size())
        serult();
      const Bajtok b = szektor(s);
      out.append(b.adat(), b.meret());
      if (meret >= 0 && out.size() >= meret)
        return out.left(meret);
    }
    if (meret >= 0 && out.size() < meret)
      serult();
    return out;
  }

  // A stream under the cut-off lies in the mini stream, which the root
  // entry (the directory's first) holds.
  QByteArray folyamOlvasas(const Bajtok& konyvtar, const Bajtok& e) const {
    const qint64 meret = e.u32(0x78);
    if (meret > m_f.meret())
      serult();
    if (meret >= kMiniHatar)
      return lanc(e.u32(0x74), meret);
    const Bajtok gyoker = konyvtar.resz(0, kBejegyzes);
    const QByteArray mini = lanc(gyoker.u32(0x74), std::min<qint64>(gyoker.u32(0x78), m_f.meret()));
    const QByteArray miniFatBajtok = lanc(m_f.u32(0x3C), -1);
    const Bajtok miniFat(miniFatBajtok);
    QByteArray out;
    // A chain that ends too early needs no test of its own: the end marker taken as a sector
    // number lies far past the mini stream, so resz throws. A stream of 100 bytes takes two mini
    // sectors, 128 bytes, and is cut to 100 below.
    for (quint32 s = e.u32(0x74), lepes = 0; out.size() < meret; s = miniFat.u32(4 * qsizetype(s)), ++lepes) {
      if (lepes > mini.size() / kMiniSzektor)
        serult();
      out.append(Bajtok(mini).resz(qsizetype(s) * kMiniSzektor, kMiniSzektor).adat(), kMiniSzektor);
    }
    return out.left(meret);
  }

  Bajtok m_f;
  qsizetype m_szektor = 512;
  quint32 m_szektorok = 0;
  std::vector<quint32> m_fat;
};

// BIFF8 records.
enum : quint16 {
  kBof = 0x0809,
  kEof = 0x000A,
  kFormat = 0x041E,
  kXf = 0x00E0,
  kBoundSheet = 0x0085,
  kNumber = 0x0203,
  kRk = 0x027E,
  kMulRk = 0x00BD,
  kFormula = 0x0006,
  kSst = 0x00FC,
  kContinue = 0x003C,
  kLabelSst = 0x00FD,
};
constexpr quint16 kBiff8 = 0x0600;

struct Rekord {
  quint16 tipus;
  Bajtok adat;
};

// The record at `pos`, `pos` moved past it.
Rekord rekord(const Bajtok& folyam, qsizetype& pos) {
  // Type and length take 4 bytes, so pos moves on even for an empty record and the loops over
  // records always end.
  const quint16 tipus = folyam.u16(pos), hossz = folyam.u16(pos + 2);
  const Bajtok adat = folyam.resz(pos + 4, hossz);
  pos += 4 + hossz;
  return {tipus, adat};
}

// A BIFF8 string of `hossz` characters from `i`: its option byte, then
// 8-bit or 16-bit characters (rich-text and phonetic counts skipped).
QString biffSzoveg(const Bajtok& b, qsizetype i, int hossz) {
  const quint8 opciok = b.u8(i++);
  if (opciok & 0x08)
    i += 2;
  if (opciok & 0x04)
    i += 4;
  if (opciok & 0x01)
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.resz(i, 2 * qsizetype(hossz)).adat()), hossz);
  return QString::fromLatin1(b.resz(i, hossz).adat(), hossz);
}

// The shared strings, read across their CONTINUE records: a record that
// begins inside a string's characters starts with an option byte of its own.
class SstOlvaso {
 public:
  // The SST record's data comes first, then its CONTINUE records in file order. The list must not
  // be empty, since reading starts in the first part unasked.
  explicit SstOlvaso(std::vector<Bajtok> reszek) : m_reszek(std::move(reszek)) {}

  // The indexes of the strings that hold a NUL character.
  std::set<quint32> NulIndexek() {
    std::set<quint32> indexek;
    // The first 4 bytes count the uses of strings in the workbook; the number of strings stored
    // here follows them.
    atlep(4);
    const quint32 darab = u32();
    for (quint32 i = 0; i < darab; ++i) {
      const quint16 hossz = u16();
      const quint8 opciok = bajt();
      const quint16 formazasok = opciok & 0x08 ? u16() : 0;
      const quint32 kiegeszites = opciok & 0x04 ? u32() : 0;
      if (nulKarakter(hossz, opciok & 0x01))
        indexek.insert(i);
      // The formatting runs, 4 bytes each, and the phonetic data stand after the characters: 2
      // runs and 20 phonetic bytes make 28 to skip before the next string.
      atlep(4 * qint64(formazasok) + kiegeszites);
    }
    return indexek;
  }

 private:
  bool reszVegen() const { return m_pos >= m_reszek[m_resz].meret(); }
  void kovetkezoResz() {
    if (++m_resz >= m_reszek.size())
      serult();
    m_pos = 0;
  }
  quint8 bajt() {
    // A loop, not a single test, because a CONTINUE record may be empty.
    while (reszVegen())
      kovetkezoResz();
    return m_reszek[m_resz].u8(m_pos++);
  }
  quint16 u16() {
    // Read in a statement of its own: the operands of | have no fixed order of evaluation, and the
    // low byte must be taken first.
    const quint8 also = bajt();
    return quint16(also | bajt() << 8);
  }
  quint32 u32() {
    const quint16 also = u16();
    return quint32(also) | quint32(u16()) << 16;
  }
  void atlep(qint64 n) {
    while (n > 0) {
      if (reszVegen())
        kovetkezoResz();
      const qint64 lepes = std::min<qint64>(n, m_reszek[m_resz].meret() - m_pos);
      m_pos += lepes;
      n -= lepes;
    }
  }
  bool nulKarakter(int hossz, bool szeles) {
    bool nul = false;
    for (int i = 0; i < hossz; ++i) {
      // Only a break within the characters brings a new option byte, and the width may change
      // there: 10 characters can be 4 of one byte, then the option byte, then 6 of two bytes.
      // Breaks elsewhere are crossed by bajt and atlep without one.
      if (reszVegen()) {
        kovetkezoResz();
        szeles = bajt() & 0x01;
      }
      const quint16 c = szeles ? u16() : bajt();
      // No early exit on a NUL: the remaining characters must still be consumed, or the next
      // string would be read from the wrong place.
      nul = nul || c == 0;
    }
    return nul;
  }

  std::vector<Bajtok> m_reszek;
  size_t m_resz = 0;
  qsizetype m_pos = 0;
};

struct Munkafuzet {
  std::vector<bool> szazalekXf;  // by XF index
  std::vector<std::pair<QString, quint32>> lapok;  // name, position of its BOF
  std::set<quint32> nulSzovegek;  // shared strings that hold a NUL
};

Munkafuzet globalisOlvasas(const Bajtok& folyam) {
  qsizetype pos = 0;
  const Rekord bof = rekord(folyam, pos);
  if (bof.tipus != kBof || bof.adat.u16(0) != kBiff8)
    serult();
  std::map<int, bool> formatumok;
  Munkafuzet mf;
  while (pos < folyam.meret()) {
    const Rekord r = rekord(folyam, pos);
    if (r.tipus == kEof)
      break;
    if (r.tipus == kSst) {
      std::vector<Bajtok> reszek{r.adat};
      // Moves pos past the CONTINUE records as well, so the outer loop goes on after the whole
      // table.
      for (qsizetype p = pos; p < folyam.meret() && folyam.u16(p) == kContinue; pos = p)
        reszek.push_back(rekord(folyam, p).adat);
      mf.nulSzovegek = SstOlvaso(std::move(reszek)).NulIndexek();
    } else if (r.tipus == kFormat)
      formatumok[r.adat.u16(0)] = FormatumKodFajta(biffSzoveg(r.adat, 4, r.adat.u16(2))).szazalek;
    else if (r.tipus == kXf) {
      const int formatum = r.adat.u16(2);
      const auto it = formatumok.find(formatum);
      // Each XF record adds one entry, percentage or not, because cells refer to it by position. A
      // format defined in the file wins over the built-in one of the same number, and it must
      // stand before the XF that uses it.
      mf.szazalekXf.push_back(it != formatumok.end() ? it->second : BeepitettFormatumFajta(formatum).szazalek);
    } else if (r.tipus == kBoundSheet && r.adat.u8(5) == 0)
      mf.lapok.emplace_back(biffSzoveg(r.adat, 7, r.adat.u8(6)), r.adat.u32(0));
  }
  return mf;
}

// The percentage cells and the cells of a shared string with a NUL of the
// sheet whose BOF is at `pos`; embedded substreams (charts) are skipped.
void lapOlvasas(const Bajtok& folyam, qsizetype pos, const Munkafuzet& mf, std::set<std::pair<int, int>>& cellak,
                std::set<std::pair<int, int>>& nulCellak, qint64& darab) {
  const auto hozzaadas = [&](std::set<std::pair<int, int>>& hova, int sor, int oszlop) {
    // The count runs on across sheets and both kinds of mark, and a cell recorded twice counts
    // twice.
    if (++darab > TablaKorlat::Cellak)
      throw TulSok{};
    hova.insert({sor, oszlop});
  };
  const auto jelol = [&](int sor, int oszlop, quint16 xf) {
    // An XF index past the table leaves the cell unmarked and does not refuse the file.
    if (xf < mf.szazalekXf.size() && mf.szazalekXf[xf])
      hozzaadas(cellak, sor, oszlop);
  };
  if (rekord(folyam, pos).tipus != kBof)
    serult();
  // Depth 1 is the sheet itself. The walk stops at its EOF record, or at the end of the stream if
  // that is missing.
  for (int melyseg = 1; melyseg > 0 && pos < folyam.meret();) {
    // A kMulRk record holds the row, the first column, 6 bytes per cell starting with its XF, and
    // 2 closing bytes. With 24 bytes, i takes 4, 10 and 16, which gives three neighbouring
    // columns.
    const Rekord r = rekord(folyam, pos);
    if (r.tipus == kBof)
      ++melyseg;
    else if (r.tipus == kEof)
      --melyseg;
    else if (melyseg > 1)
      continue;
    else if (r.tipus == kNumber || r.tipus == kRk || r.tipus == kFormula)
      jelol(r.adat.u16(0), r.adat.u16(2), r.adat.u16(4));
    else if (r.tipus == kMulRk)
      for (qsizetype i = 4, oszlop = r.adat.u16(2); i + 6 + 2 <= r.adat.meret(); i += 6, ++oszlop)
        jelol(r.adat.u16(0), static_cast<int>(oszlop), r.adat.u16(i));
    else if (r.tipus == kLabelSst && mf.nulSzovegek.count(r.adat.u32(6)))
      hozzaadas(nulCellak, r.adat.u16(0), r.adat.u16(2));
  }
}

}  // namespace

// Looks for % and date letters only where they act as format codes: quoted text, the character
// after a backslash and bracketed parts are passed over. So [Red]0% is a percentage, while 0\% and
// 0"%" are not.
FormatumFajta FormatumKodFajta(const QString& kod) {
  FormatumFajta k;
  bool idezet = false;
  int zarojel = 0;
  for (int i = 0; i < kod.size(); ++i) {
    const QChar c = kod[i];
    if (c == QLatin1Char('"'))
      idezet = !idezet;
    else if (idezet)
      continue;
    else if (c == QLatin1Char('\\'))
      ++i;
    else if (c == QLatin1Char('['))
      ++zarojel;
    else if (c == QLatin1Char(']'))
      zarojel = std::max(0, zarojel - 1);
    else if (zarojel > 0)
      continue;
    else if (c == QLatin1Char('%'))
      k.szazalek = true;
    else if (QStringLiteral("dmyhsDMYHS").contains(c))
      k.datum = true;
  }
  if (kod.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
    k.datum = false;
  return k;
}

FormatumFajta BeepitettFormatumFajta(int azonosito) {
  FormatumFajta k;
  k.szazalek = azonosito == 9 || azonosito == 10;
  k.datum = (azonosito >= 14 && azonosito <= 22) || (azonosito >= 45 && azonosito <= 47);
  return k;
}

// False means only that there are too many marked cells. A damaged file, or one without a
// "Workbook" stream, returns true with no marks.
bool XlsCellaJelolesek(const QByteArray& fajl, XlsCellaJelek& jelek) {
  jelek = XlsCellaJelek();
  try {
    const std::optional<QByteArray> munkafuzet = OsszetettFajl(fajl).Folyam(QStringLiteral("Workbook"));
    if (!munkafuzet)
      return true;
    const Bajtok folyam(*munkafuzet);
    const Munkafuzet mf = globalisOlvasas(folyam);
    qint64 darab = 0;
    // Indexing by name creates an entry for each listed sheet, even one without marks; sheets of
    // the same name would share theirs.
    for (const auto& [nev, pos] : mf.lapok)
      lapOlvasas(folyam, pos, mf, jelek.szazalekok[nev], jelek.nulSzovegek[nev], darab);
  } catch (const Serult&) {
    // Drops the marks of sheets already read, so the result is never partial.
    jelek = XlsCellaJelek();
  } catch (const TulSok&) {
    jelek = XlsCellaJelek();
    return false;
  }
  return true;
}
