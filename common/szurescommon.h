#pragma once
// Filter records of the document registers that several windows share, and
// their SQL conditions with readable descriptions. A register owns a record
// and the check-list arrays that go with it; its filter dialog edits them and
// the register passes them to the builder of its kind when it refreshes.
//
// Aliases the registers' queries provide: sz (SZAMLA), m (order header),
// b (BEJOVOSZAMLA), u (UGYFEL), t (TERMEK); the line alias is passed in.
#include <QDate>
#include <QString>
#include <QStringList>

#include "common/szurofeltetel.h"

// Document lines (invoices, orders, incoming invoices). Texts are typed into
// the dialog, empty = no condition; modes as in SzovegSzures.
struct TTetelSzuroAdatok {
  int TermekID = 0;
  // Product fixed by id: the id condition is always added.
  bool TermekRogzitett = false;
  QString TermekNev;
  QString Termekkod;
  QString Cikkszam;
  QString Vtsz;
  QString GyariSzam;
  QString LOT;
  QString Mee;
  QString Megjegyzes;
  QString NettoTol, NettoIg;
  QString AfaTol, AfaIg;
  QString BruttoTol, BruttoIg;
  QString MennyisegTol, MennyisegIg;
  QString KedvezmenyTol, KedvezmenyIg;
  QString EgysegarTol, EgysegarIg;
  quint8 TermekNevSzurMod = 0;  // 3 = by TermekID
  quint8 TermekkodSzurMod = 1;
  quint8 CikkszamSzurMod = 0;
  quint8 VtszSzurMod = 0;
  quint8 GyariSzamSzurMod = 0;
  quint8 LOTSzurMod = 0;
  quint8 MeeSzurMod = 1;
  quint8 MegjegyzesSzurMod = 1;  // 0 starts with, 1 contains
  // "Nettó egységár:" or "Bruttó egységár:": which unit price the range compares.
  QString EgysegarFelirat;
  quint8 Termekdij = 2;  // 0 only lines with product fee, 1 only without, 2 any
  quint8 TermekdijKodSzurMod = 0;
  quint8 TermekdijNevSzurMod = 0;
  quint8 TermekdijZaradekSzurMod = 1;  // 0 starts with, 1 contains
  QString TermekdijKod;
  QString TermekdijNev;
  QString TermekdijZaradek;
};

// Outgoing invoices; null dates are open ends.
struct TSzamlaSzuroAdatok {
  int PartnerID = 0;
  QString Szamlaszam;
  QString PartnerNev;
  QString FelsoMegjegyzes;
  QString AlsoMegjegyzes;
  QDate KeltTol, KeltIg;
  QDate TeljesitesTol, TeljesitesIg;
  QDate EsedekessegTol, EsedekessegIg;
  QDate KiegyenlitesTol, KiegyenlitesIg;
  QString SorszamTol, SorszamIg;
  QString NettoTol, NettoIg;
  QString AfaTol, AfaIg;
  QString BruttoTol, BruttoIg;
  QString KintlevosegTol, KintlevosegIg;
  quint8 SzamlaszamSzurMod = 1;
  quint8 PartnerNevSzurMod = 0;  // 3 = by PartnerID
  quint8 FelsoMegjegyzesSzurMod = 1;
  quint8 AlsoMegjegyzesSzurMod = 1;
  bool Normal = true;
  bool Ervenytelenito = true;
  bool Ervenytelenitett = true;
  bool Modosito = true;
  bool Modositott = true;
  bool HataridonBelulKiegyenlitett = true;
  bool KesedelmesenKiegyenlitett = true;
  bool HataridonBeluliKintlevoseg = true;
  bool LejartKintlevoseg = true;
  bool Tulfizetes = true;
  QString KeszultSzallitolevelSzam;
  QString AlapSzallitolevelSzam;
  // Kinds shown: "G" paper, "E" simplified, "1" tax-authority e-invoice,
  // "2" EDI e-invoice, "K" hand-written pad, "N" receipt sale.
  QString Tipusok = QStringLiteral("GE12KN");
  quint8 Nyomtatott = 2;            // 0 only printed, 1 only not printed, 2 any
  quint8 EmailKuldve = 2;           // 0 only e-mailed, 1 only not, 2 any
  quint8 Keszletmozgas = 2;         // 0 only with stock movement, 1 only without, 2 any
  quint8 SzallitolevelKeszult = 2;  // 0 a delivery note was made from it, 1 none, 2 any
  quint8 SzallitolevelAlapjan = 2;  // 0 made from a delivery note, 1 not, 2 any
  // Partner fixed by id (set by callers such as the partner top list).
  bool PartnerRogzitett = false;
  TTetelSzuroAdatok Tetel;
};

// Customer orders.
struct TMegrendelesSzuroAdatok {
  int PartnerID = 0;
  QString Iktatoszam;
  QString PartnerNev;
  QString Kuponkod;
  QString Megjegyzes;
  QString Kapcsolattarto, Telefon, Fax, Email;
  QString Adoszam, EUAdoszam;
  QString Polchely;  // kept for the dialog; no condition here
  QString SzlaOrszag, SzlaIrsz, SzlaVaros, SzlaCim;
  QString PosNev, PosOrszag, PosIrsz, PosVaros, PosCim;
  QDate KeltTol, KeltIg;
  QDate ElintezveTol, ElintezveIg;
  QDate HataridoTol, HataridoIg;
  QString SorszamTol, SorszamIg;
  QString NettoTol, NettoIg, AfaTol, AfaIg, BruttoTol, BruttoIg;
  quint8 IktatoszamSzurMod = 0;
  quint8 PartnerNevSzurMod = 0;  // 3 = by PartnerID
  quint8 KuponkodSzurMod = 0;
  quint8 MegjegyzesSzurMod = 1;  // 0 starts with, 1 contains
  quint8 KapcsolattartoSzurMod = 0, TelefonSzurMod = 0, FaxSzurMod = 0, EmailSzurMod = 0;
  quint8 AdoszamSzurMod = 0, EUAdoszamSzurMod = 0;
  quint8 Foglalas = 2;  // 0 active reservation, 1 inactive, 2 any
  quint8 PolchelySzurMod = 0;
  quint8 SzlaOrszagSzurMod = 0, SzlaIrszSzurMod = 0, SzlaVarosSzurMod = 0, SzlaCimSzurMod = 0;
  quint8 PosNevSzurMod = 0, PosOrszagSzurMod = 0, PosIrszSzurMod = 0, PosVarosSzurMod = 0, PosCimSzurMod = 0;
  // Statuses shown: new (none), in progress "F", issued "K", completed "E".
  bool UjRendeles = true, Folyamatban = true, Kiadva = true, Elintezett = true;
  // Fulfilment and in-stock ticks, applied by the customer-order register.
  bool TeljesitveIgen = false, TeljesitveReszben = false, TeljesitveNem = false;
  bool KeszletenIgen = false, KeszletenReszben = false, KeszletenNem = false;
  TTetelSzuroAdatok Tetel;
};

// Supplier orders.
struct TSzallMegrendelesSzuroAdatok {
  int PartnerID = 0;
  QString Iktatoszam;
  QString PartnerNev;
  QString Megjegyzes;
  QString Polchely;  // kept for the dialog; no condition here
  QDate KeltTol, KeltIg;
  QDate VallHataridoTol, VallHataridoIg;
  QDate FeladvaTol, FeladvaIg;
  QDate BeerkezettTol, BeerkezettIg;
  QString SorszamTol, SorszamIg;
  QString NettoTol, NettoIg, AfaTol, AfaIg, BruttoTol, BruttoIg;
  quint8 IktatoszamSzurMod = 0;
  quint8 PartnerNevSzurMod = 0;  // 3 = by PartnerID
  quint8 MegjegyzesSzurMod = 1;  // 0 starts with, 1 contains
  quint8 PolchelySzurMod = 0;
  bool UjRendeles = true, SzallitasAlatt = true, Beerkezett = true;
  TTetelSzuroAdatok Tetel;
};

// The values of the incoming-invoice filter dialog, read from its controls
// when the register refreshes (its line page fills a TTetelSzuroAdatok).
struct TBejovoszamlaSzuroAdatok {
  QString SorszamTol, SorszamIg;
  QString Szamlaszam;
  quint8 SzamlaszamSzurMod = 0;
  int PartnerID = 0;  // the partner picked from master data
  QString PartnerNev;
  quint8 PartnerNevSzurMod = 0;  // 3 = by PartnerID
  QDate KeltTol, KeltIg;
  QDate TeljesitesTol, TeljesitesIg;
  QDate EsedekessegTol, EsedekessegIg;
  QDate KiegyenlitesTol, KiegyenlitesIg;
  QString NettoTol, NettoIg, AfaTol, AfaIg, BruttoTol, BruttoIg;
  QString TartozasTol, TartozasIg;
  QString Megjegyzes;
  quint8 MegjegyzesSzurMod = 1;  // 0 starts with, 1 contains
  bool Kiegyenlitett = true, Keskiegyenlitett = true, Kintlevoseg = true, LejartKintlevoseg = true,
       Tulfizetes = true;
  QString Filepath;  // attachment path text
  quint8 FilepathSzurMod = 1;  // 0 starts with, 1 contains
  int BevetelezesID = 0;       // the goods receipt picked
  // "van kapcsolódó bevételezés", "nincs kapcsolódó bevételezés", "mindegy".
  quint8 Bevetelezes = 2;
};

// Resets: the record to its reset values, every array entry unticked
// (entries stay). Arrays in the order the registers hold them: currency,
// payment method, reporting state (invoices) or shipping method (orders),
// document group, partner groups 1 to 3, warehouse, VAT key, product groups
// 1 to 3, user.
void SzamlaSzuroAdatokAlaphelyzet(TSzamlaSzuroAdatok& adatok, TSzuresCsopLista& devizanemek,
                                  TSzuresCsopLista& fizmodok, TSzuresCsopLista& navStatuszok,
                                  TSzuresCsopLista& szamlacsoportok, TSzuresCsopLista& partnercsoportok1,
                                  TSzuresCsopLista& partnercsoportok2, TSzuresCsopLista& partnercsoportok3,
                                  TSzuresCsopLista& raktarak, TSzuresCsopLista& afakulcsok,
                                  TSzuresCsopLista& termekcsoportok1, TSzuresCsopLista& termekcsoportok2,
                                  TSzuresCsopLista& termekcsoportok3, TSzuresCsopLista& felhasznalok);
// The unit price compares gross prices when the company uses gross prices.
void TetelSzuroAdatokAlaphelyzet(TTetelSzuroAdatok& adatok);
void MegrendelesSzuroAdatokAlaphelyzet(TMegrendelesSzuroAdatok& adatok, TSzuresCsopLista& devizanemek,
                                       TSzuresCsopLista& fizmodok, TSzuresCsopLista& szallmodok,
                                       TSzuresCsopLista& csoportok, TSzuresCsopLista& partnercsoportok1,
                                       TSzuresCsopLista& partnercsoportok2, TSzuresCsopLista& partnercsoportok3,
                                       TSzuresCsopLista& raktarak, TSzuresCsopLista& afakulcsok,
                                       TSzuresCsopLista& termekcsoportok1, TSzuresCsopLista& termekcsoportok2,
                                       TSzuresCsopLista& termekcsoportok3, TSzuresCsopLista& felhasznalok);
void SzallMegrendelesSzuroAdatokAlaphelyzet(TSzallMegrendelesSzuroAdatok& adatok, TSzuresCsopLista& devizanemek,
                                            TSzuresCsopLista& fizmodok, TSzuresCsopLista& szallmodok,
                                            TSzuresCsopLista& csoportok, TSzuresCsopLista& partnercsoportok1,
                                            TSzuresCsopLista& partnercsoportok2,
                                            TSzuresCsopLista& partnercsoportok3, TSzuresCsopLista& raktarak,
                                            TSzuresCsopLista& afakulcsok, TSzuresCsopLista& termekcsoportok1,
                                            TSzuresCsopLista& termekcsoportok2, TSzuresCsopLista& termekcsoportok3,
                                            TSzuresCsopLista& felhasznalok);

// The session tables of the numbers of cancelled ("S") and corrected ("H")
// invoices that the invoice conditions read; re-created before every query.
void StornozottSzamlakTempTabla();
void HelyesbitettSzamlakTempTabla();

// Each returns true when it added a condition. With the receipt flag the
// kind letter "N" adds nothing.
bool SzamlaSzuroFeltetelek(QStringList& where, QStringList& leiras, const TSzamlaSzuroAdatok& adatok,
                           const TSzuresCsopLista& devizanemek, const TSzuresCsopLista& fizmodok,
                           const TSzuresCsopLista& navStatuszok, const TSzuresCsopLista& szamlacsoportok,
                           const TSzuresCsopLista& partnercsoportok1, const TSzuresCsopLista& partnercsoportok2,
                           const TSzuresCsopLista& partnercsoportok3, const TSzuresCsopLista& felhasznalok,
                           bool nyugta);
bool TetelSzuroFeltetelek(QStringList& where, QStringList& leiras, const QString& tetelAlias,
                          const TTetelSzuroAdatok& adatok, const TSzuresCsopLista& raktarak,
                          const TSzuresCsopLista& afakulcsok, const TSzuresCsopLista& termekcsoportok1,
                          const TSzuresCsopLista& termekcsoportok2, const TSzuresCsopLista& termekcsoportok3);
bool MegrendelesSzuroFeltetelek(QStringList& where, QStringList& leiras, const TMegrendelesSzuroAdatok& adatok,
                                const TSzuresCsopLista& devizanemek, const TSzuresCsopLista& fizmodok,
                                const TSzuresCsopLista& szallmodok, const TSzuresCsopLista& csoportok,
                                const TSzuresCsopLista& partnercsoportok1, const TSzuresCsopLista& partnercsoportok2,
                                const TSzuresCsopLista& partnercsoportok3, const TSzuresCsopLista& felhasznalok);
bool SzallMegrendelesSzuroFeltetelek(QStringList& where, QStringList& leiras,
                                     const TSzallMegrendelesSzuroAdatok& adatok, const TSzuresCsopLista& devizanemek,
                                     const TSzuresCsopLista& fizmodok, const TSzuresCsopLista& szallmodok,
                                     const TSzuresCsopLista& csoportok, const TSzuresCsopLista& partnercsoportok1,
                                     const TSzuresCsopLista& partnercsoportok2,
                                     const TSzuresCsopLista& partnercsoportok3,
                                     const TSzuresCsopLista& felhasznalok);
// "Partnercsoport (<the company's name of its n-th partner group>)": the
// prefix and the name of the kind in the settings ("partnercsoport").
QString CsoportFelirat(const QString& elotag, const QString& beallitas, int n);
// Incoming invoices (alias b) and their lines (alias bt); the group labels
// are the captions of the dialog's group boxes, three each.
bool BejovoszamlaSzuroFeltetelek(QStringList& where, QStringList& leiras, const TBejovoszamlaSzuroAdatok& adatok,
                                 const TSzuresCsopLista& devizanemek, const TSzuresCsopLista& fizmodok,
                                 const TSzuresCsopLista& szamlacsoportok, const TSzuresCsopLista& partnercsoportok1,
                                 const TSzuresCsopLista& partnercsoportok2,
                                 const TSzuresCsopLista& partnercsoportok3,
                                 const QStringList& partnercsoportFeliratok);
bool BejovoszamlaTetelSzuroFeltetelek(QStringList& where, QStringList& leiras, const TTetelSzuroAdatok& adatok,
                                      const TSzuresCsopLista& afakulcsok, const TSzuresCsopLista& termekcsoportok1,
                                      const TSzuresCsopLista& termekcsoportok2,
                                      const TSzuresCsopLista& termekcsoportok3,
                                      const QStringList& termekcsoportFeliratok);
