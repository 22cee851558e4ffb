#pragma once
// The choice lists of the print and issuing dialogs: supplier profile,
// first and second language, comment template, each an id under its
// MEGNEVEZES.
#include <QString>

class QComboBox;

// The query's ID and MEGNEVEZES, after an optional first item of key 0
// (none for a null text).
void KodListaFeltoltes(QComboBox* lista, const QString& sql, const QString& ures);
// Makes the item of the key current; nothing when it is not listed.
void KodKivalasztas(QComboBox* lista, int id);
// The supplier profiles, the default current: the user's profile of the
// company (registry "Alapértelmezett profil CÉGID" + the company id) when
// it exists, else the one marked default, else the first item.
void ProfilListaFeltoltes(QComboBox* lista, const QString& ures);
// The languages, the company's "Elsődleges nyelv" and "Másodlagos nyelv"
// current.
void NyelvListakFeltoltese(QComboBox* elso, QComboBox* masodik);
// The comment templates of the kind, the default one current.
void SablonListaFeltoltes(QComboBox* lista, const QString& tipus, const QString& ures);
