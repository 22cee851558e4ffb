/*
 * Keeps a list of saves in progress for the whole process and finds out after a reconnect which of
 * them were stored. A watcher adds its save when constructed and removes it when destroyed, unless
 * KapcsolatMegszakadt was called. FuggoMentesekEredmenye looks up what is left by token and
 * empties the list.
 */
#include "session/fuggomentesek.h"

#include <QList>

#include "platform/db/lekerdezes.h"

namespace {

QList<TFuggoMentes>& fuggoMentesek() {
  static QList<TFuggoMentes> mentesek;
  return mentesek;
}

QString eredmeny(const TFuggoMentes& m, const QString& kapcsolat) {
  const QString mentes = QStringLiteral("A kapcsolat megszakadásakor folyamatban lévő mentés");
  try {
    Lekerdezes q(kapcsolat);
    // Table and column names cannot be bound, so they are joined in as text; the token is bound.
    q.Open(QStringLiteral("select ") + m.SzamOszlop + QStringLiteral("::text as szam from ") + m.Tabla +
               QStringLiteral(" where ") + m.AzonositoOszlop + QStringLiteral(" = ?::uuid"),
           {m.Azonosito});
    if (!q.Eof())
      return mentes + QStringLiteral(" befejeződött: a(z) ") + m.Megnevezes + QStringLiteral(" el lett mentve (") +
             q.AsString(QStringLiteral("szam")) + QStringLiteral(").\rA bizonylatot ne rögzítse újra!");
    return mentes + QStringLiteral(" nem fejeződött be: a(z) ") + m.Megnevezes +
           QStringLiteral(" nem lett elmentve.\rA félbemaradt munkát kérem, kezdje újra!");
  } catch (const AdatbazisHiba&) {
    // A failed look-up becomes a message of its own, so the remaining saves are still looked up.
    return mentes + QStringLiteral("ről nem állapítható meg, hogy a(z) ") + m.Megnevezes +
           QStringLiteral(" el lett-e mentve!\rMielőtt újra rögzítené, keresse meg a nyilvántartásban!");
  }
}

}  // namespace

TFuggoMentesFigyelo::TFuggoMentesFigyelo(const TFuggoMentes& mentes) : m_azonosito(mentes.Azonosito) {
  fuggoMentesek().append(mentes);
}

TFuggoMentesFigyelo::~TFuggoMentesFigyelo() {
  if (m_megtartas)
    return;
  // Removal goes by token, so overlapping watchers may end in any order.
  fuggoMentesek().removeIf([this](const TFuggoMentes& m) { return m.Azonosito == m_azonosito; });
}

QStringList FuggoMentesekEredmenye(const QString& kapcsolat) {
  QStringList uzenetek;
  for (const TFuggoMentes& m : std::as_const(fuggoMentesek()))
    uzenetek << eredmeny(m, kapcsolat);
  fuggoMentesek().clear();
  return uzenetek;
}
