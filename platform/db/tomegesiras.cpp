/*
 * Packs rows into one in-memory binary COPY stream and sends them to the server in a single copy.
 * The constructor writes the stream header, Sor opens a row, and the field methods append to the
 * same buffer. TomegesIras starts the copy, sends the buffer and an end marker, then collects the
 * server's verdict.
 */
#include "platform/db/tomegesiras.h"

#include <QtEndian>
#include <cstring>
#include <optional>
#include <libpq-fe.h>

#include "platform/db/adatbazis.h"

namespace {

// "PGCOPY\n\377\r\n\0", the flags and the length of the header extension.
constexpr char kFejlec[] = "PGCOPY\n\377\r\n\0\0\0\0\0\0\0\0\0";
// 11 signature bytes, 4 of flags and 4 of extension length; given as a number because the header
// contains NULs.
constexpr qsizetype kFejlecHossz = 19;

template <typename T>
void halozati(QByteArray& adat, T ertek) {
  char bajtok[sizeof(T)];
  qToBigEndian<T>(ertek, bajtok);
  adat.append(bajtok, qsizetype(sizeof(T)));
}

}  // namespace

TTomegesSorok::TTomegesSorok() { m_adat.append(kFejlec, kFejlecHossz); }

// Exactly `mezok` field calls must follow, in column order, before the next row.
void TTomegesSorok::Sor(qint16 mezok) {
  halozati<qint16>(m_adat, mezok);
  ++m_sorok;
}

void TTomegesSorok::Egesz(qint32 ertek) {
  halozati<qint32>(m_adat, 4);
  halozati<qint32>(m_adat, ertek);
}

void TTomegesSorok::Valos(double ertek) {
  // The bits go through an integer of the same size, so the byte swap works on a plain integer.
  quint64 bitek;
  std::memcpy(&bitek, &ertek, sizeof bitek);
  halozati<qint32>(m_adat, 8);
  halozati<quint64>(m_adat, bitek);
}

void TTomegesSorok::Bajtok(QByteArrayView ertek) {
  halozati<qint32>(m_adat, qint32(ertek.size()));
  m_adat.append(ertek);
}

// A text's binary form is its bytes, as a bytea's.
void TTomegesSorok::Szoveg(QByteArrayView utf8) { Bajtok(utf8); }

void TomegesIras(const QString& kapcsolat, const QString& cel, const TTomegesSorok& sorok) {
  PGconn* c = PgMasolasKezdes(kapcsolat, QStringLiteral("copy ") + cel + QStringLiteral(" from stdin (format binary)"));
  QByteArray zaro;
  // A field count of -1 ends the stream; sent separately, it leaves `sorok` unchanged.
  halozati<qint16>(zaro, -1);
  // A failed send is reported by the result of the copy.
  PQputCopyData(c, sorok.m_adat.constData(), int(sorok.m_adat.size()));
  PQputCopyData(c, zaro.constData(), int(zaro.size()));
  PQputCopyEnd(c, nullptr);
  std::optional<AdatbazisHiba> hiba;
  PGresult* r;
  // Results are taken until null, even after an error, or the connection would still be busy for
  // its next command.
  while ((r = PQgetResult(c)) != nullptr) {
    if (!hiba && PQresultStatus(r) != PGRES_COMMAND_OK)
      hiba = PgHiba(c, r, kapcsolat);
    PQclear(r);
  }
  if (hiba)
    throw *hiba;
}
