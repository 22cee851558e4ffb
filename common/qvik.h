#pragma once
// The company's QVik instant-payment credentials. The secret is kept
// encrypted in the company settings; this is its one reader.
#include <QString>

#include "platform/titok/titok.h"

inline const QString QvikPartnerKulcs = QStringLiteral("QVIK Payment TID");
inline const QString QvikTitokKulcs = QStringLiteral("QVIK Payment SECRET");

QString QvikPartnerAzonosito();
// The secret in clear; a stored value the key cannot open fails with the
// reason.
TitokEredmeny QvikTitkosKulcs();
