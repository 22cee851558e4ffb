#pragma once
// The data module: the three connections, the shared scratch queries, and the
// procedures that connect, run schema scripts and check the user's rights.
// The scratch queries are one cursor each, shared by every caller: new code
// opens a Lekerdezes of its own on the connection it needs, so that a helper
// it calls while reading cannot move its rows.
#include <QString>
#include <QStringList>

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"

class TDataModule1 {
 public:
  TDataModule1();
  ~TDataModule1();

  Lekerdezes CommonQuery{MainConnection};
  Lekerdezes CommonQuery2{MainConnection};
  Lekerdezes CommonRendszerQuery{RendszerConnection};
  Lekerdezes SegedQuery{MainConnection};
  Lekerdezes SegedQuery2{MainConnection};
  Lekerdezes OptimQuery{MainConnection};
};

extern TDataModule1* DataModule1;

// Vendor web address named by the help pointer of the messages.
inline const QString GyartoWebcim = QStringLiteral("www.tervanix.hu");

// Host and port of the data source "HOST\INSTANCE": this computer's own name
// is reached on loopback; the port is the machine value "SQLPORT", TLS to a
// server on the network the machine values "SQLSSLMODE" and "SQLSSLROOTCERT".
KapcsolatAdatok KapcsolatAdatokAdatforrasbol(const QString& adatforras, const QString& felhasznalo,
                                             const QString& jelszo, const QString& adatbazis);

bool AdatbazisKapcsolodas(const QString& kapcsolat, const QString& jelszo, const QString& felhasznalo,
                          const QString& adatbazisNeve, const QString& adatforras, bool csendes);
void SzerverKapcsolodasHibaUzenet(const QString& adatforras);
void SQLTizedesjelLekerdezes(const QString& kapcsolat);
QString CegnevLekerdezes(int cegId);

bool JogosultsagEllenorzes(const QString& kod);
bool JogosultsagEllenorzesCegFelhasznalo(const QString& kod, int cegId, int felhasznaloId, bool csendes);
bool SajatBizonylatJogosultsag(const QString& kod, const QString& tulajdonos, bool csendes);
bool SzamlaKiallitasJogosultsag(bool csendes);
// The warehouses the logged-in user may use, read on the account as it
// stands (the session keeps no copy): comma-separated ids, the default
// first; empty for every warehouse; kNincsRaktar when none is left.
QString EngedelyezettRaktarakLekerdezes();
// Whether the warehouse is in such a list (empty: every warehouse is).
bool RaktarListaban(const QString& lista, int raktarId);
bool RaktarEngedelyezett(int raktarId);
bool BizonylatRaktarJogosultsag(const QString& kulcsOszlop, const QString& tetelTabla, const QString& fejTipus,
                                int bizonylatId);

bool TablaLetezik(const QString& kapcsolat, const QString& tabla);
bool MezoLetezik(const QString& kapcsolat, const QString& tabla, const QString& mezo);
bool TablaLetrehozas(const QString& kapcsolat, const QString& tabla, const QStringList& sorok);

// The database name of a new company: "qx_lomvaprg_" and up to 15 ASCII
// letters and digits of the name, made unique among the companies by a number.
QString CegAdatbazisNevKepzes(const QString& cegnev);
