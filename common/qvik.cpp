#include "common/qvik.h"

#include "common/beallitasok.h"

QString QvikPartnerAzonosito() { return BeallitasOlvas(QvikPartnerKulcs, QString()).trimmed(); }

TitokEredmeny QvikTitkosKulcs() { return TitokFeltaras(BeallitasOlvas(QvikTitokKulcs, QString())); }
