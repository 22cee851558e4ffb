/*
 * Fills combo boxes from queries returning ID and MEGNEVEZES, keeping the id as the item data, and
 * then picks a starting item by that id. A list has to be filled before the selection, which
 * searches only the items present. The profile, language and template lists share the two generic
 * helpers and differ in where the default id comes from.
 */
#include "common/bizonylatvalasztok.h"

#include <QComboBox>

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

void KodListaFeltoltes(QComboBox* lista, const QString& sql, const QString& ures) {
  lista->clear();
  // The test is for null, not for empty: an empty but non-null text still adds a first item of key
  // 0.
  if (!ures.isNull())
    lista->addItem(ures, 0);
  Lekerdezes q(MainConnection);
  for (q.Open(sql); !q.Eof(); q.Next())
    lista->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

void KodKivalasztas(QComboBox* lista, int id) {
  const int i = lista->findData(id);
  if (i >= 0)
    lista->setCurrentIndex(i);
}

void ProfilListaFeltoltes(QComboBox* lista, const QString& ures) {
  KodListaFeltoltes(lista, QStringLiteral("select ID, MEGNEVEZES from SZALLITOIPROFIL order by MEGNEVEZES"), ures);
  const int regProfil = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                      QStringLiteral("Alapértelmezett profil CÉGID") + QString::number(Foablak().CegID),
                                      QStringLiteral("0"))
                            .toInt();
  // A stored id that is no longer listed is passed over, so a deleted profile leads to the default
  // marked in the table; text that is not a number reads as 0 and goes the same way.
  if (regProfil > 0 && lista->findData(regProfil) >= 0) {
    KodKivalasztas(lista, regProfil);
    return;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID from SZALLITOIPROFIL where ALAPERTELMEZETT='T' order by ID limit 1"));
  // Without a marked default, 0 picks the optional first item; if that was not added, the
  // selection stays as filling left it.
  KodKivalasztas(lista, q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID")));
}

void NyelvListakFeltoltese(QComboBox* elso, QComboBox* masodik) {
  const QString nyelvek = QStringLiteral("select ID, MEGNEVEZES from NYELVEK order by SORREND, MEGNEVEZES");
  KodListaFeltoltes(elso, nyelvek, QString());
  KodListaFeltoltes(masodik, nyelvek, QString());
  KodKivalasztas(elso, BeallitasOlvas(QStringLiteral("Elsődleges nyelv"), QStringLiteral("1")).toInt());
  KodKivalasztas(masodik, BeallitasOlvas(QStringLiteral("Másodlagos nyelv"), QStringLiteral("1")).toInt());
}

void SablonListaFeltoltes(QComboBox* lista, const QString& tipus, const QString& ures) {
  KodListaFeltoltes(lista,
                    QStringLiteral("select ID, MEGNEVEZES from MEGJEGYSABLON where TIPUS='") + tipus +
                        QStringLiteral("' order by MEGNEVEZES"),
                    ures);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID from MEGJEGYSABLON where TIPUS=? and ALAPERTELMEZETT='T' order by MEGNEVEZES limit 1"),
         {tipus});
  if (!q.Eof())
    KodKivalasztas(lista, q.AsInteger(QStringLiteral("ID")));
}
