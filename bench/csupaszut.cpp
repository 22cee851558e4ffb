#include "bench/csupaszut.h"

#include <iconv.h>
#include <libpq-fe.h>
#include <xlsxwriter.h>

#include <QFile>
#include <QXmlStreamWriter>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/db/adatbazis.h"
#include "session/adatmodul.h"

namespace {

constexpr int kBlokk = 10000;

// A statement that must end in the state given; false after its message.
bool utasitas(PGconn* c, const QByteArray& sql, ExecStatusType vart = PGRES_COMMAND_OK) {
  PGresult* r = PQexec(c, sql.constData());
  const bool rendben = PQresultStatus(r) == vart;
  if (!rendben)
    std::fprintf(stderr, "bare path: %s\n", PQerrorMessage(c));
  PQclear(r);
  return rendben;
}

// The rows of the query by one held cursor, a block at a time; blokk gets
// each block's result. The rows read, -1 on failure.
qint64 kurzorSorai(const QString& sql, const std::function<bool(const PGresult*)>& blokk) {
  PGconn* c = PgKapcsolat(MainConnection);
  if (!c || !utasitas(c, "declare csupasz no scroll cursor with hold for " + sql.toUtf8()))
    return -1;
  qint64 sorok = 0;
  bool rendben = true;
  const QByteArray fetch = "fetch forward " + QByteArray::number(kBlokk) + " from csupasz";
  for (int n = kBlokk; rendben && n == kBlokk;) {
    PGresult* r = PQexec(c, fetch.constData());
    rendben = PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!rendben)
      std::fprintf(stderr, "bare path: %s\n", PQerrorMessage(c));
    n = rendben ? PQntuples(r) : 0;
    rendben = rendben && blokk(r);
    sorok += n;
    PQclear(r);
  }
  utasitas(c, "close csupasz");
  return rendben ? sorok : -1;
}

enum class Fajta { Szoveg, Szam, Logikai, Datum };

Fajta fajta(Oid tipus) {
  switch (tipus) {
    case 20:    // int8
    case 21:    // int2
    case 23:    // int4
    case 700:   // float4
    case 701:   // float8
    case 1700:  // numeric
      return Fajta::Szam;
    case 16:
      return Fajta::Logikai;
    case 1082:  // date
    case 1114:  // timestamp
    case 1184:  // timestamptz
      return Fajta::Datum;
    default:
      return Fajta::Szoveg;
  }
}

int szamresz(const char* p, int hossz) {
  int n = 0;
  std::from_chars(p, p + hossz, n);
  return n;
}

// "YYYY-MM-DD[ HH:MM:SS[.ffffff]]".
lxw_datetime datum(const char* s, int hossz) {
  lxw_datetime d{szamresz(s, 4), szamresz(s + 5, 2), szamresz(s + 8, 2), 0, 0, 0};
  if (hossz >= 19) {
    d.hour = szamresz(s + 11, 2);
    d.min = szamresz(s + 14, 2);
    std::from_chars(s + 17, s + hossz, d.sec);
  }
  return d;
}

}  // namespace

qint64 CsupaszMunkalap(const QString& fajl, const QString& sql) {
  lxw_workbook_options opciok{};
  opciok.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt(QFile::encodeName(fajl).constData(), &opciok);
  if (!wb)
    return -1;
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Munka1");
  lxw_format* datumFormatum = workbook_add_format(wb);
  format_set_num_format(datumFormatum, "yyyy.mm.dd.");
  std::vector<Fajta> fajtak;
  lxw_row_t sor = 0;
  const qint64 sorok = kurzorSorai(sql, [&](const PGresult* r) {
    const int mezok = PQnfields(r);
    if (fajtak.empty()) {
      for (int m = 0; m < mezok; ++m) {
        fajtak.push_back(fajta(PQftype(r, m)));
        worksheet_write_string(ws, 0, lxw_col_t(m), PQfname(r, m), nullptr);
      }
    }
    for (int i = 0, n = PQntuples(r); i < n; ++i) {
      ++sor;
      for (int m = 0; m < mezok; ++m) {
        if (PQgetisnull(r, i, m))
          continue;
        const char* ertek = PQgetvalue(r, i, m);
        const int hossz = PQgetlength(r, i, m);
        switch (fajtak[size_t(m)]) {
          case Fajta::Szam: {
            double v = 0;
            std::from_chars(ertek, ertek + hossz, v);
            worksheet_write_number(ws, sor, lxw_col_t(m), v, nullptr);
            break;
          }
          case Fajta::Logikai:
            worksheet_write_number(ws, sor, lxw_col_t(m), ertek[0] == 't' ? 1 : 0, nullptr);
            break;
          case Fajta::Datum: {
            lxw_datetime d = datum(ertek, hossz);
            worksheet_write_datetime(ws, sor, lxw_col_t(m), &d, datumFormatum);
            break;
          }
          case Fajta::Szoveg:
            worksheet_write_string(ws, sor, lxw_col_t(m), ertek, nullptr);
            break;
        }
      }
    }
    return true;
  });
  const bool zarva = workbook_close(wb) == LXW_NO_ERROR;
  return zarva ? sorok : -1;
}

void CsupaszHozzafuzes(std::vector<char>& puffer, const char* szoveg) {
  puffer.insert(puffer.end(), szoveg, szoveg + std::strlen(szoveg));
}

void CsupaszXmlSzoveg(std::vector<char>& puffer, const char* szoveg) {
  for (const char* p = szoveg; *p; ++p) {
    switch (*p) {
      case '&':
        CsupaszHozzafuzes(puffer, "&amp;");
        break;
      case '<':
        CsupaszHozzafuzes(puffer, "&lt;");
        break;
      case '>':
        CsupaszHozzafuzes(puffer, "&gt;");
        break;
      case '"':
        CsupaszHozzafuzes(puffer, "&quot;");
        break;
      case '\'':
        CsupaszHozzafuzes(puffer, "&apos;");
        break;
      default:
        puffer.push_back(*p);
    }
  }
}

qint64 CsupaszSzovegfajl(const QString& fajl, const QString& sql, const QByteArray& eleje, const QByteArray& vege,
                         const CsupaszSor& sor, const char* kodlap) {
  FILE* f = std::fopen(QFile::encodeName(fajl).constData(), "wb");
  if (!f)
    return -1;
  iconv_t atalakito = *kodlap ? iconv_open(kodlap, "UTF-8") : iconv_t(-1);
  std::vector<char> puffer;
  std::vector<char> kimenet;
  bool rendben = true;
  const auto iras = [&] {
    if (atalakito == iconv_t(-1)) {
      rendben = rendben && std::fwrite(puffer.data(), 1, puffer.size(), f) == puffer.size();
    } else {
      kimenet.resize(puffer.size() * 2 + 16);
      char* be = puffer.data();
      size_t beHossz = puffer.size();
      char* ki = kimenet.data();
      size_t kiHossz = kimenet.size();
      rendben = rendben && iconv(atalakito, &be, &beHossz, &ki, &kiHossz) != size_t(-1);
      const size_t irt = kimenet.size() - kiHossz;
      rendben = rendben && std::fwrite(kimenet.data(), 1, irt, f) == irt;
    }
    puffer.clear();
  };
  puffer.assign(eleje.begin(), eleje.end());
  std::vector<const char*> ertekek;
  const qint64 sorok = kurzorSorai(sql, [&](const PGresult* r) {
    const int mezok = PQnfields(r);
    ertekek.resize(size_t(mezok));
    for (int i = 0, n = PQntuples(r); i < n; ++i) {
      for (int m = 0; m < mezok; ++m)
        ertekek[size_t(m)] = PQgetvalue(r, i, m);
      sor(puffer, ertekek);
    }
    iras();
    return rendben;
  });
  puffer.assign(vege.begin(), vege.end());
  iras();
  if (atalakito != iconv_t(-1))
    iconv_close(atalakito);
  rendben = std::fclose(f) == 0 && rendben;
  return rendben ? sorok : -1;
}

qint64 CsupaszXml(const QString& fajl, const QString& sql, const QString& gyoker, const QString& csoport,
                  int fejMezok, const QString& sor) {
  QFile f(fajl);
  if (!f.open(QIODevice::WriteOnly))
    return -1;
  QXmlStreamWriter x(&f);
  x.setAutoFormatting(true);
  x.writeStartDocument();
  x.writeStartElement(gyoker);
  QList<QString> nevek;
  QByteArray elozo;
  bool nyitott = false;
  const auto mezok = [&](const PGresult* r, int i, int tol, int ig) {
    for (int m = tol; m < ig; ++m)
      if (!PQgetisnull(r, i, m))
        x.writeTextElement(nevek[m], QString::fromUtf8(PQgetvalue(r, i, m), PQgetlength(r, i, m)));
  };
  const qint64 sorok = kurzorSorai(sql, [&](const PGresult* r) {
    const int n = PQnfields(r);
    if (nevek.isEmpty())
      for (int m = 0; m < n; ++m)
        nevek << QString::fromUtf8(PQfname(r, m));
    for (int i = 0, db = PQntuples(r); i < db; ++i) {
      const QByteArray kulcs(PQgetvalue(r, i, 0), PQgetlength(r, i, 0));
      if (!nyitott || kulcs != elozo) {
        if (nyitott)
          x.writeEndElement();
        x.writeStartElement(csoport);
        mezok(r, i, 1, 1 + fejMezok);
        elozo = kulcs;
        nyitott = true;
      }
      x.writeStartElement(sor);
      mezok(r, i, 1 + fejMezok, n);
      x.writeEndElement();
    }
    return !x.hasError();
  });
  if (nyitott)
    x.writeEndElement();
  x.writeEndDocument();
  return sorok >= 0 && !x.hasError() && f.flush() ? sorok : -1;
}
