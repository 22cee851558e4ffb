#include "tests/stockdocs/leltarteszt.h"

#include "platform/db/lekerdezes.h"

void LeltarTeszt::SetUp() {
  AtadasTeszt::SetUp();
  Urites({QStringLiteral("leltar")});
}

void LeltarTeszt::TearDown() {
  LeltarMunkaTablakTorlese();
  AtadasTeszt::TearDown();
}

void LeltarTeszt::Betoltes(TLeltar& l) { ASSERT_TRUE(LeltarBetoltese(l)); }

int LeltarTeszt::LeltarTetel(int termek, double kulonbozet, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("insert into templeltartetel (fejtipus, fejid, raktarid, termekid, termeknev, termekkod, mee, "
                        "mennyiseg, keszletvaltozas) select 'L', 0, (select raktarid from templeltarfej), id, "
                        "megnevezes, termekkod, mee, ?, ? from termek where id = ? returning id"),
         {kulonbozet, kulonbozet, termek});
  return q.AsInteger(QStringLiteral("id"));
}

int LeltarTeszt::UjLeltar(int raktar, const QList<std::pair<int, double>>& tetelek) {
  TLeltar l;
  Betoltes(l);
  LeltarFejIras(QStringLiteral("RAKTARID"), raktar);
  LeltarFejIras(QStringLiteral("CIM"), QStringLiteral("Havi leltár"));
  for (const auto& [termek, kulonbozet] : tetelek)
    LeltarTetel(termek, kulonbozet);
  Mentes(l);
  return l.MentettID;
}

bool LeltarTeszt::Mentes(TLeltar& l) {
  Ui().valaszok.push_back(QMessageBox::No);
  return LeltarMentes(l, fokusz);
}
