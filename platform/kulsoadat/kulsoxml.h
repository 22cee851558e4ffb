#pragma once
// A pull reader of an outside XML document within the limits of
// KulsoKorlat: a document past its bytes, with a DTD (whose entities could
// expand without end), nested deeper, with more elements or with a longer
// text of one element than the limits allow ends at that point with its
// fault, as a broken document does. The attributes of its start tags and
// the namespace declarations in force are counted on the text before the
// parser reads any of it: past their limits nothing of it is read.
#include <QByteArray>
#include <QXmlStreamReader>
#include <vector>

#include "platform/kulsoadat/kulsokorlat.h"

enum class KulsoXmlHiba {
  Nincs,
  Olvashatatlan,
  Meret,
  Dtd,
  Melyseg,
  Elemek,
  Szoveg,
  Attributumok,
  OsszesAttributum,
  Nevterek
};

class KulsoXmlOlvaso {
 public:
  // `szovegHossz` bounds the text directly inside one element; an answer
  // that embeds a whole document as one text gives its own bytes.
  explicit KulsoXmlOlvaso(const QByteArray& xml, qint64 szovegHossz = KulsoKorlat::Szoveg,
                          qint64 bajtok = KulsoKorlat::ValaszBajtok);
  // Reads the next token into Token(); false at the end of the document or
  // at its first fault (Hiba()).
  bool Kovetkezo();
  const QXmlStreamReader& Token() const { return m_r; }
  // Elements open after the token.
  int Melyseg() const { return int(m_szovegek.size()); }
  KulsoXmlHiba Hiba() const { return m_hiba; }

 private:
  bool hiba(KulsoXmlHiba h);
  QXmlStreamReader m_r;
  qint64 m_szovegHossz;
  qint64 m_elemek = 0;
  std::vector<qint64> m_szovegek;  // text read so far of each open element
  KulsoXmlHiba m_hiba = KulsoXmlHiba::Nincs;
};
