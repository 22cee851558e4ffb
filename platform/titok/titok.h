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
  // A stored value not in the encrypted form (written before encryption):
  // returned as it is, to be encrypted at the next save.
  bool regiForma = false;
  // The Hungarian reason of a failure.
  QString hiba;
};

// The text form of the value for the company settings table; an empty
// value stays empty.
TitokEredmeny TitokElrejtes(const QString& ertek);
// The value of a stored text form. A value the key cannot open (another
// key, altered text) fails with a reason and gives no value.
TitokEredmeny TitokFeltaras(const QString& tarolt);
