#pragma once
// User passwords are stored as salted PBKDF2 hashes; an empty stored text
// means the account has no password.
#include <QString>

QString JelszoHash(const QString& jelszo);
bool JelszoEgyezik(const QString& beirt, const QString& tarolt);
// A stored hash of fewer rounds than new hashes get: made again from the
// typed password at the next successful login.
bool JelszoUjraHashelendo(const QString& tarolt);
