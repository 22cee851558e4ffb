/*
 * Reads the QVik partner identifier, trimmed, and the secret through CegTitokFeltaras.
 */
#include "common/qvik.h"

#include "common/beallitasok.h"
#include "common/cegtitok.h"

QString QvikPartnerAzonosito() { return BeallitasOlvas(QvikPartnerKulcs, QString()).trimmed(); }

TitokEredmeny QvikTitkosKulcs() { return CegTitokFeltaras(QvikTitokKulcs); }
