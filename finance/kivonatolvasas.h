#pragma once
// The lines of a fixed-position bank statement, read with limits: at most
// 32 MiB and a million lines, a line cut at 10,000 characters. The code
// page is told from the bytes: a UTF-8 or UTF-16 byte-order mark, valid
// UTF-8, else the single-byte page whose Hungarian letters occur more often
// (852 against the default 1250).
#include <QByteArray>
#include <QStringList>

namespace KivonatKorlat {
inline constexpr qint64 Bajtok = 32LL << 20;
inline constexpr qsizetype Sorok = 1000000;
inline constexpr qsizetype SorHossz = 10000;
}  // namespace KivonatKorlat

// The iconv name of the single-byte page ("CP1250", "CP852"), or "UTF-8",
// "UTF-16LE", "UTF-16BE".
const char* KivonatKodlap(const QByteArray& adat);
// False (no lines) when the data is past the limits.
bool KivonatSorok(const QByteArray& adat, QStringList& sorok);
