#pragma once
// Secrets the program uses again (passwords and keys of outside services),
// encrypted at rest with AES-256-GCM. The key is an owner-only file beside
// the machine hive, made with a random key on first need and copied to every
// workstation at set-up; it never goes into a company database.
#include <QString>

namespace titok {
// The key file: "titok.kulcs" in the folder of the machine hive.
QString kulcsFajl();
}

struct TitokEredmeny {
  bool sikeres = false;
  // The stored form (TitokElrejtes) or the clear value (TitokFeltaras).
  QString ertek;
  // A value of the older form, encrypted without its binding: opened, to be
  // encrypted with the binding at its next save.
  bool regiForma = false;
  // The Hungarian reason of a failure.
  QString hiba;
};

// The text form of the value, bound to kotes (the setting's name and its
// company, see CegTitokKotes): the binding goes into the cipher as
// associated data, so the text opens only under the same binding. An empty
// value stays empty.
TitokEredmeny TitokElrejtes(const QString& ertek, const QString& kotes);
// The value of a stored text form under its binding. A value the key cannot
// open (another key, altered text, another binding: a value copied from
// another setting or company) fails with a reason and gives no value; so
// does a value stored unencrypted.
TitokEredmeny TitokFeltaras(const QString& tarolt, const QString& kotes);
// A non-empty value in neither encrypted form: the clear or Base64 form of
// data kept before encryption, which only the one-time migration reads.
bool TitokTitkositatlan(const QString& tarolt);
// A value of the older form, encrypted without its binding.
bool TitokRegiForma(const QString& tarolt);
