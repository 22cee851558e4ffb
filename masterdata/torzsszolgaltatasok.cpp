/*
 * Holds the one shared set of services, created on first use; the install function sets two
 * members and leaves TermekdijForm untouched.
 */
#include "masterdata/torzsszolgaltatasok.h"

TTorzsSzolgaltatasok& TorzsSzolgaltatasok() {
  static TTorzsSzolgaltatasok s;
  return s;
}

void TorzsSzolgaltatasokTelepitese(std::function<bool(int, bool)> mnbLetoltes,
                                   std::function<bool(const QString&, int, std::array<QString, 11>&)> szotar) {
  TorzsSzolgaltatasok().MNBArfolyamokLetoltese = std::move(mnbLetoltes);
  TorzsSzolgaltatasok().SzotarSzerkesztes = std::move(szotar);
}
