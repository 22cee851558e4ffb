/*
 * Builds the printed form of the open expiry list from the list's own state. The constructor fixes
 * the option's caption by the list's LOT breakdown and the shelf handling, and RiportFelepites
 * lays out the columns and takes the common unit and the total as the list last computed them. The
 * list window is only pointed to, so it must outlive this one.
 */
#include "reports/szavatossaglistanyomt.h"

#include <QCheckBox>

#include "common/szamok.h"
#include "reports/keszleterteklistanyomt.h"
#include "reports/keszlettermekszures.h"
#include "reports/szavatossaglista.h"
#include "session/foablakadatok.h"

namespace {

const QString kCim = QStringLiteral("Lejáró szavatosságú termékek listája");

}  // namespace

TSzavatossaglistanyomtForm::TSzavatossaglistanyomtForm(TSzavatossaglistaForm* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("SzavatossaglistanyomtForm"), QStringLiteral("Lejáró szavatosságú termékek"),
                       QStringLiteral("kimutatas_szavatossag_nyomtatas.htm"), QStringLiteral("Szavatossaglista_"),
                       lista, parent),
      m_lista(lista),
      m_polchely(TKeszletTermekSzures::PolchelyKezeles()) {
  CBKodCikkszam = Opcio(QStringLiteral("CBKodCikkszam"),
                        QStringLiteral("Termékenként két soros megjelenítés (termékkód, cikkszám") +
                            (lista->LotBontas() ? QStringLiteral(", LOT") : QString()) +
                            (m_polchely ? QStringLiteral(", polchely") : QString()) + QLatin1Char(')'),
                        QStringLiteral("Szavatossaglista_termékkódcikkszám"), QStringLiteral("0"));
}

// Without the warehouse column the name widens.
std::unique_ptr<Riport> TSzavatossaglistanyomtForm::RiportFelepites() {
  const TSzavatossaglistaForm& l = *m_lista;
  auto riport = UjRiport(kCim, false);
  riport->Adatok = Sorok();
  QStringList masodikSor;
  // The second line holds the fields that the option's caption promises; LOT and shelf are added
  // under the same conditions as there.
  if (CBKodCikkszam->isChecked()) {
    masodikSor = {QStringLiteral("TERMEKKOD"), QStringLiteral("CIKKSZAM")};
    if (l.LotBontas())
      masodikSor << QStringLiteral("LOTAZONOSITO");
    if (m_polchely)
      masodikSor << QStringLiteral("POLCHELYAZONOSITO");
  }
  const int q = Foablak().MennyisegTizedes;
  // The widths add up to 186 either way: 12+80+22+22+10+40 with the warehouse column,
  // 12+120+22+22+10 without it.
  TListaOszlop nev = KeszletNevOszlop(l.TobbRaktar ? 80 : 120, masodikSor);
  TListaOszlop datum = ListaOszlop(QStringLiteral("Szavatosság"), 22, QStringLiteral("SZAVATOSSAGIDO"));
  datum.Formatum = QStringLiteral("yyyy.MM.dd.");
  TListaOszlop mennyiseg = ListaOszlop(QStringLiteral("Mennyiség"), 22, QStringLiteral("MENNYISEG"), q);
  TListaOszlop mee = ListaOszlop(QStringLiteral("Mee."), 10, QStringLiteral("MEE"));
  // The label stays even with mixed units, when both total cells are left empty.
  datum.Osszesen = QStringLiteral("Összesen:");
  if (!l.KozosMee.isEmpty()) {
    mennyiseg.Osszesen = SzamFormazas(l.OsszMennyiseg, quint8(q));
    mee.Osszesen = l.KozosMee;
  }
  TListaOszlop sorszam = ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("ID"));
  sorszam.Igazitas = Qt::AlignRight;
  QList<TListaOszlop> o{sorszam, nev, datum, mennyiseg, mee};
  if (l.TobbRaktar)
    o << ListaOszlop(QStringLiteral("Érintett raktár"), 40, QStringLiteral("RAKTARNEVE"));
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("tétel")), o, Stilus());
  return riport;
}
