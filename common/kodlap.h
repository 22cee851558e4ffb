#pragma once
// Character sets: single-byte code pages (1250, 852, 437, ISO-8859-2) both
// ways through iconv, and the XML element text of outside services.
#include <QByteArray>
#include <QString>

// The text in the code page (an iconv name: "CP1250", "CP852", "CP437",
// "ISO-8859-2"); characters it lacks become "?". Throws std::invalid_argument
// for a code page iconv does not know.
QByteArray KodlapraAlakitas(const QString& szoveg, const char* kodlap);
// The bytes of the code page as text; codes it leaves undefined become "?".
QString KodlaprolAlakitas(const QByteArray& bajtok, const char* kodlap);

// Windows-1250 bytes as UTF-8: bytes 0 to 31 other than LF and the five
// undefined codes (0x81, 0x83, 0x88, 0x90, 0x98) become "?".
QByteArray Win1250ToUTF8(const QByteArray& win1250);
// XML element text: "&", "<", ">", "'" and the double quote escaped, control
// characters other than LF turned into "?". Written out as UTF-8.
QString XMLSzovegKodolas(const QString& szoveg);
// The escaped element text back: the five entities, "&amp;" last.
QString XMLSzovegDekodolas(const QString& szoveg);
