#include "orders/rendelesmentes.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

bool vevoi(const QString& fajta) { return fajta == QLatin1String("V"); }

QStringList oszlopok(const char* lista) { return QString::fromLatin1(lista).split(QLatin1Char(',')); }

// A temporary table's plain name: letters, digits and "_", after an
// optional "#".
QString munkaTabla(const QString& tabla) {
  static const QRegularExpression nev(QStringLiteral("^#?([A-Za-z_][A-Za-z0-9_]*)$"));
  const QRegularExpressionMatch m = nev.match(tabla);
  if (!m.hasMatch())
    throw std::invalid_argument("Érvénytelen munkatábla: " + tabla.toStdString());
  return m.captured(1);
}

}  // namespace

const QStringList& RendelesFejOszlopok(const QString& fajta) {
  static const QStringList vevo = oszlopok(
      "id,ugyfelid,ugyfelnev,szlaorszag,szlairsz,szlavaros,szlacim,posnev,posorszag,posirsz,posvaros,poscim,"
      "kapcsolattarto,telefon,fax,email,adoszam,euadoszam,fizmodkod,szallmodkod,kuponkod,iktatoszam,kelt,elintezve,"
      "hatarido,netto,afa,brutto,fizetendo,megjegyzes,buildno,tizedesbeallitasok,devizanem,csoport1,statusz,foglalas,"
      "felhasznalonev,webshopbol,szamlakeszult");
  static const QStringList szallito = oszlopok(
      "id,ugyfelid,fizmodkod,szallmodkod,iktatoszam,kelt,vallhatarido,feladva,beerkezett,netto,afa,brutto,fizetendo,"
      "megjegyzes,buildno,tizedesbeallitasok,devizanem,csoport1,felhasznalonev");
  return vevoi(fajta) ? vevo : szallito;
}

const QStringList& RendelesTetelOszlopok() {
  static const QStringList tetel = oszlopok(
      "fejid,termekid,raktarid,termeknev,termeknevnyomt,termekkod,cikkszam,vtsz,mee,mennyiseg,egysegarnetto,"
      "egysegarbrutto,netto,afa,brutto,origegysegarnetto,origegysegarbrutto,afakod,megjegyzes,kedvezmeny,arkategid");
  return tetel;
}

QString RendelesMentesTempbol(const QString& tabla, bool fej, const QString& fajta) {
  const QString forras = munkaTabla(tabla);
  const QString cel = QString(vevoi(fajta) ? QString() : QStringLiteral("sz")) +
                      (fej ? QStringLiteral("megrendeles") : QStringLiteral("megrendelestetel"));
  const QString lista = (fej ? RendelesFejOszlopok(fajta) : RendelesTetelOszlopok()).join(QLatin1Char(','));
  return QStringLiteral("insert into ") + cel + QStringLiteral(" (") + lista + QStringLiteral(") select ") + lista +
         QStringLiteral(" from ") + forras + (fej ? QString() : QStringLiteral(" order by id"));
}
