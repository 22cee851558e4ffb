#include "platform/db/tomegesolvasas.h"

#include <QtEndian>
#include <cstring>
#include <optional>
#include <libpq-fe.h>

#include "platform/db/adatbazis.h"

namespace {

// "PGCOPY\n\377\r\n\0", the flags and the length of the header extension.
constexpr char kAlairas[] = "PGCOPY\n\377\r\n";
constexpr qsizetype kAlairasHossz = 11;

template <typename T>
T halozati(const char* p) {
  return qFromBigEndian<T>(p);
}

}  // namespace

// The rows of the stream, message by message: the server sends each row in
// one message, the header with the first.
class TTomegesOlvaso {
 public:
  explicit TTomegesOlvaso(const std::function<void(const TTomegesSor&)>& sor) : m_sor(sor) {}

  // False for a malformed message.
  bool Uzenet(const char* p, qsizetype n) {
    const char* vege = p + n;
    if (!m_fejlecMegvan) {
      if (n < kAlairasHossz + 8 || std::memcmp(p, kAlairas, kAlairasHossz) != 0)
        return false;
      const qint32 kiterjesztes = halozati<qint32>(p + kAlairasHossz + 4);
      p += kAlairasHossz + 8 + kiterjesztes;
      m_fejlecMegvan = true;
    }
    while (p < vege) {
      if (vege - p < 2)
        return false;
      const qint16 mezok = halozati<qint16>(p);
      p += 2;
      if (mezok < 0)
        return p == vege;
      m_aktualis.m_mezok.resize(mezok);
      for (qint16 i = 0; i < mezok; ++i) {
        if (vege - p < 4)
          return false;
        const qint32 hossz = halozati<qint32>(p);
        p += 4;
        if (hossz < 0) {
          m_aktualis.m_mezok[i] = QByteArrayView();
          continue;
        }
        if (vege - p < hossz)
          return false;
        m_aktualis.m_mezok[i] = QByteArrayView(p, hossz);
        p += hossz;
      }
      m_sor(m_aktualis);
    }
    return true;
  }

 private:
  const std::function<void(const TTomegesSor&)>& m_sor;
  TTomegesSor m_aktualis;
  bool m_fejlecMegvan = false;
};

qint32 TTomegesSor::Egesz(int mezo) const { return halozati<qint32>(m_mezok[mezo].data()); }

double TTomegesSor::Valos(int mezo) const {
  const quint64 bitek = halozati<quint64>(m_mezok[mezo].data());
  double ertek;
  std::memcpy(&ertek, &bitek, sizeof ertek);
  return ertek;
}

qint64 TTomegesSor::Idopont(int mezo) const { return halozati<qint64>(m_mezok[mezo].data()); }

bool TTomegesSor::Logikai(int mezo) const { return m_mezok[mezo].data()[0] != 0; }

void TomegesOlvasas(const QString& kapcsolat, const QString& sql, const std::function<void(const TTomegesSor&)>& sor) {
  PGconn* c = PgMasolasKezdes(kapcsolat, QStringLiteral("copy (") + sql + QStringLiteral(") to stdout (format binary)"));
  PGresult* r = nullptr;
  TTomegesOlvaso olvaso(sor);
  bool rendben = true;
  std::exception_ptr kivetel;
  char* uzenet = nullptr;
  int n;
  // The stream is read to its end whatever happens, so that the connection
  // stays usable.
  while ((n = PQgetCopyData(c, &uzenet, 0)) > 0) {
    if (rendben && !kivetel) {
      try {
        rendben = olvaso.Uzenet(uzenet, n);
      } catch (...) {
        kivetel = std::current_exception();
      }
    }
    PQfreemem(uzenet);
  }
  std::optional<AdatbazisHiba> szerverHiba;
  if (n == -2)
    szerverHiba = PgHiba(c, nullptr, kapcsolat);
  while ((r = PQgetResult(c)) != nullptr) {
    if (!szerverHiba && PQresultStatus(r) != PGRES_COMMAND_OK)
      szerverHiba = PgHiba(c, r, kapcsolat);
    PQclear(r);
  }
  if (kivetel)
    std::rethrow_exception(kivetel);
  if (szerverHiba)
    throw *szerverHiba;
  if (!rendben)
    throw AdatbazisHiba(QStringLiteral("Hibás adatfolyam a kiszolgálótól."), QString(), false);
}
