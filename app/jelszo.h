#pragma once
// User passwords are stored as salted PBKDF2 hashes; an empty stored text
// means the account has no password.
#include <QString>

QString JelszoHash(const QString& jelszo);
bool JelszoEgyezik(const QString& beirt, const QString& tarolt);
