#pragma once
// The filter dialogs that load a filter record and give it back: the
// record's values into the frame's fields and back, the check lists
// refilled keeping the caller's ticks, the line page's fields, and a group
// of tick boxes.
#include <QDate>
#include <QList>
#include <QString>
#include <initializer_list>
#include <utility>

#include "common/szurofeltetel.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
struct TCheckLista;
struct TDatumTartomany;
struct TSzovegMezo;
struct TTartomanyMezo;
struct TTetelSzuroAdatok;

void SzovegBetoltes(TSzovegMezo* mezo, const QString& szoveg, quint8 mod, int id = 0);
quint8 SzurMod(const TSzovegMezo* mezo);
void TartomanyBetoltes(TTartomanyMezo* mezo, const QString& tol, const QString& ig);
void DatumTartomanyBetoltes(const TDatumTartomany& mezo, const QDate& tol, const QDate& ig);

// The check lists refilled from the database keeping the ticks of the
// caller's arrays by value (entries deleted since drop out, new ones come
// unticked); and the ticks read back, each caller's array replaced by the
// dialog's. The lists and the arrays in the same order.
void CheckListakBetoltese(const QList<TCheckLista*>& listak, const QList<const TSzuresCsopLista*>& hivo);
void CheckListakMentese(const QList<TCheckLista*>& listak, const QList<TSzuresCsopLista*>& hivo);

// The fields of a document-line filter page, and the line record's texts,
// modes, picked product and ranges into them and back. A page without a
// discount range leaves Kedvezmeny null.
struct TTetelSzuroMezok {
  TSzovegMezo *TermekNev, *Termekkod, *Cikkszam, *Vtsz, *Mee, *Megjegyzes;
  TTartomanyMezo *Netto, *Afa, *Brutto, *Mennyiseg, *Egysegar, *Kedvezmeny;
};
void TetelMezokBetoltese(const TTetelSzuroMezok& mezok, const TTetelSzuroAdatok& t);
void TetelMezokMentese(const TTetelSzuroMezok& mezok, TTetelSzuroAdatok& t);

// A group box of tick boxes, each made into its pointer, at the row and
// column of the grid.
QGroupBox* TickCsoport(QGridLayout* racs, int sor, int oszlop, const QString& cim, const QString& nev,
                       std::initializer_list<std::pair<QCheckBox**, const char*>> dobozok);
