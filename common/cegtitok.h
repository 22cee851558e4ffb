#pragma once
// The secrets of the company settings (passwords and keys of outside
// services), each encrypted bound to its setting's name and the company, so
// that a value copied to another setting or company does not open. Values
// kept unencrypted before (Base64 or clear) or encrypted without the binding
// are read once, by the migration at company entry, and refused after it.
#include <QString>
#include <functional>
#include <vector>

#include "platform/titok/titok.h"

// The binding of a company secret: the company's id and the setting's name.
QString CegTitokKotes(const QString& kulcs);
// The company setting opened under its binding; an unbound value fails once
// the migration has run.
TitokEredmeny CegTitokFeltaras(const QString& kulcs);
// The clear value of the company setting; false with the reason when it
// cannot be opened.
bool CegTitokOlvasas(const QString& kulcs, QString& ertek, QString& hiba);
// The stored form of the value for the company setting.
TitokEredmeny CegTitokElrejtes(const QString& kulcs, const QString& ertek);

// A secret kept outside the company settings (the user's mail password)
// for the migration: its stored text, binding, the decoding of its
// unencrypted form and its writer.
struct TitkositatlanTitok {
  QString tarolt;
  QString kotes;
  std::function<QString(const QString&)> visszaallitas;
  std::function<void(const QString&)> iras;
};

// Once per user and company: every secret still unencrypted or unbound (the
// company settings' and the given ones) is encrypted with its binding and
// written back. The user value marks it done only when all were written; from then
// on an unencrypted value is refused wherever it is read.
void CegTitkokAtalakitasa(const std::vector<TitkositatlanTitok>& tovabbiak);
