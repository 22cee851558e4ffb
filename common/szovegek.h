#pragma once
// Line and word helpers, a compact JSON value reader, the Hungary test and
// the reversible scrambling of the e-mail password.
#include <QString>
#include <QStringList>

// Every line break (CR LF, LF CR, LF, CR) replaced by one blank.
QString SortoresekSzokozre(const QString& szoveg);
// The lines joined by ", ", trimmed, one trailing "," removed.
QString SorokOsszefuzeseVesszovel(const QString& szoveg);
// Number of lines: 0 for an empty text; a final line break adds none.
int SorokSzama(const QString& szoveg);
// The first line containing the text (compared in upper case); the text
// itself when none does.
QString TartalmazoSorKeresese(const QString& szoveg, const QString& sorok);
// True when a line equals the text, compared in upper case.
bool SorSzerepelListaban(const QString& szoveg, const QString& sorok);
QString UtolsoKarakterNelkul(const QString& szoveg);
// The part after the last blank; empty without a blank or after a final one.
QString UtolsoSzo(const QString& szoveg);

// The value of the member of a compact JSON text, as it stands: a quoted
// value without its quotes, any other up to the next "," or "}"; empty when
// the member or the value's end is missing. No blanks skipped, no escapes.
QString JSONErtekKiolvasas(const QString& json, const QString& nev);

// The names that mean Hungary, upper case, in their fixed order.
const QStringList& MagyarorszagNevek();
// The trimmed country text is empty or one of those names.
bool MagyarorszagE(const QString& orszag);

// Reversible scrambling of the e-mail password kept in the user registry:
// hides it from a glance, protects nothing. Never the way a password of this
// system is stored.
QString JelszoElrejtes(const QString& jelszo);
QString JelszoVisszaallitas(const QString& elrejtett);
