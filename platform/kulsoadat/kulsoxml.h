#pragma once
// A pull reader of an outside XML document within the limits of
// KulsoKorlat: a document past its bytes, with a DTD (whose entities could
// expand without end), nested deeper, with more elements or with a longer
// text of one element than the limits allow ends at that point with its
// fault, as a broken document does. The document is decoded once, by its
// byte-order mark or first character, else by its XML declaration, and the
// parser reads those characters: bytes that do not decode whole end it as
// unreadable before anything is counted, a declaration that names another
// encoding ends it before its first element. The attributes of its start tags, the
// namespace declarations in force, the lengths of names, attribute values
// and namespace URIs and a DTD are checked on those characters before the
// parser reads any of them: past their limits nothing of it is read.
#include <QByteArray>
#include <QStringConverter>
#include <QXmlStreamReader>
#include <optional>
#include <vector>

#include "platform/kulsoadat/kulsokorlat.h"
#include "platform/kulsoadat/xmlkarakterek.h"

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
  Nevterek,
  Nev,
  AttributumErtek,
  NevterUri,
  Kodolas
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

  // The start tags of the document as the count walks them and as the
  // parser reads the same characters, whatever the limits; none when the
  // bytes do not decode whole.
  static std::optional<TXmlCimkek> SzamlaltCimkek(const QByteArray& xml);
  static std::optional<TXmlCimkek> OlvasottCimkek(const QByteArray& xml);

 private:
  KulsoXmlOlvaso() : m_szovegHossz(0) {}
  bool hiba(KulsoXmlHiba h);
  bool dekodolas(const QByteArray& xml, QString& szoveg);
  bool kodolasEgyezik() const;
  QXmlStreamReader m_r;
  // The encoding the characters were decoded from: that of the byte-order
  // mark or first character, else the name the declaration gave (empty:
  // UTF-8 without a name).
  std::optional<QStringConverter::Encoding> m_jelolt;
  QString m_kodolas;
  qint64 m_szovegHossz;
  qint64 m_elemek = 0;
  std::vector<qint64> m_szovegek;  // text read so far of each open element
  KulsoXmlHiba m_hiba = KulsoXmlHiba::Nincs;
};
