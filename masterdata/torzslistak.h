#pragma once
// The code lists: each list's table, grid columns, order, check boxes and
// delete rule, and the editor panel it has. Table and column names of the
// code lists come only from here.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Lekerdezes;
class QWidget;
class TTorzsPanel;

struct TTorzsOszlop {
  QString Mezo;
  QString Cim;
};

struct TTorzsLista {
  QString Kulcs;  // key of the tree node
  QString Tabla;  // the editor's list name ("Afakulcs"); upper-cased it is the table
  QString LekerdezesNev;
  std::vector<TTorzsOszlop> Oszlopok;
  QString Rendezes;
  QString Irany;
  bool Alapertelmezett = true;  // has the default box
  bool Torolt = true;           // has the hidden box
  bool Tipusos = false;         // one default per type
  bool EgyAktivKell = false;    // the last active item is kept
  bool RejtesHivatkozaskor = false;
  // An item is referenced when its id is in this column of one of the tables.
  QString HivatkozoTablak;
  QString HivatkozoOszlop;
  // Further references than the columns above (the tree node's type given);
  // an item is referenced when either finds one.
  std::function<bool(int id, const QString& tipus)> Hivatkozott;
  // A refusal of the delete before its question: the message, or empty.
  std::function<QString(int id)> TorlesTiltas;
  // Rows deleted with the item in its delete transaction, before the item.
  std::function<void(Lekerdezes& q, int id)> TorlesMellett;
  // Run after an item was saved or deleted.
  std::function<void()> ValtozasUtan;
  // The editor panel; empty while the list has none yet.
  std::function<TTorzsPanel*(QWidget*)> Panel;

  QString TablaNev() const { return Tabla.toUpper(); }
};

const std::vector<TTorzsLista>& TorzsListak();
// The right to add (utotag "_UJ"), change ("_MODOSIT") or delete ("_TOROL")
// an item of the list, asked where it runs on the account as it stands:
// the list's code, and for the warehouses a user without a warehouse
// restriction; the rights message when refused.
bool TorzsJogosultsag(const TTorzsLista& lista, const QString& utotag);
// By tree key or by editor list name; nullptr when unknown.
const TTorzsLista* TorzsListaKulcsra(const QString& kulcs);
const TTorzsLista* TorzsListaTablara(const QString& tabla);
