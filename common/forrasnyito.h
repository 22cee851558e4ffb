#pragma once
// Issuing windows opened on source documents by a register's conversion:
// the first source's id and the others' ids "(12,15)" (empty for one
// source) give the saved document's id, 0 when nothing was saved.
#include <QString>
#include <functional>

using TForrasMegnyitas = std::function<int(int forrasId, const QString& forrasIdLista)>;

// A window opened with a record of the source fields (ForrasID,
// ForrasTipus, ForrasIDLista); the rest of the record at its defaults.
template <class Nyito>
TForrasMegnyitas ForrasRekordMegnyitas(std::function<int(const Nyito&)> megnyitas, const QString& forrasTipus) {
  return [megnyitas = std::move(megnyitas), forrasTipus](int forras, const QString& lista) {
    Nyito n;
    n.ForrasID = forras;
    n.ForrasTipus = forrasTipus;
    n.ForrasIDLista = lista;
    return megnyitas(n);
  };
}
template <class Nyito>
TForrasMegnyitas ForrasRekordMegnyitas(int (*megnyitas)(const Nyito&), const QString& forrasTipus) {
  return ForrasRekordMegnyitas(std::function<int(const Nyito&)>(megnyitas), forrasTipus);
}

// A window opened with (document id, source id, kind, list): a new one.
inline TForrasMegnyitas ForrasKiallitasMegnyitas(int (*kiallitas)(int, int, const QString&, const QString&),
                                                 const QString& forrasTipus) {
  return [kiallitas, forrasTipus](int forras, const QString& lista) { return kiallitas(0, forras, forrasTipus, lista); };
}
