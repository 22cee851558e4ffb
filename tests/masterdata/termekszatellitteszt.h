#pragma once
// Products on a company database for the product editor's satellites and
// the bulk product tools: product rows, the product register whose list
// (temptermekek) the tools work on, and single values read back.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "platform/db/lekerdezes.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"

class TermekSzatellitTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Urites({QStringLiteral("termek"), QStringLiteral("osszetevok"), QStringLiteral("raktar"),
            QStringLiteral("ugyfel"), QStringLiteral("ugyfel_egyediarak"),
            QStringLiteral("termek_azonositok")});
    Sor(QStringLiteral("raktar"), {{"megnevezes", "Központi"}, {"alapertelmezett", "T"}});
    Sql(MainConnection, QStringLiteral("update devizanem set tizedesear=2 where id=1"));
  }
  void TearDown() override {
    m_nyilv.reset();
    m_szuro.reset();
    FoablakAblakok().TermekszerkForm = nullptr;
    CegTeszt::TearDown();
  }

  int termek(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("megnevezes"), nev);
    if (!tovabbi.contains(QStringLiteral("mee")))
      tovabbi.insert(QStringLiteral("mee"), QStringLiteral("db"));
    if (!tovabbi.contains(QStringLiteral("afakod")))
      tovabbi.insert(QStringLiteral("afakod"), 1);
    Sor(QStringLiteral("termek"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }

  QString ertek(const QString& sql) {
    Lekerdezes q(MainConnection);
    q.Open(sql);
    return q.Eof() ? QStringLiteral("<nincs>") : q.Ertek(q.Rekord().fieldName(0)).toString();
  }

  // An "Excelbe ment" into a scratch file, the opening question answered
  // No: the workbook read back and the file name the dialog proposed.
  Munkafuzet exportalas(const std::function<void()>& inditas, QString& javasolt) {
    QTemporaryDir mappa;
    const QString fajl = mappa.filePath(QStringLiteral("export.xlsx"));
    Ui().fajlKezdopontok.clear();
    Ui().fajlValaszok.push_back(fajl);
    Ui().valaszok.push_back(QMessageBox::No);
    inditas();
    javasolt = Ui().fajlKezdopontok.empty() ? QString() : QFileInfo(Ui().fajlKezdopontok.back()).fileName();
    Munkafuzet m;
    EXPECT_TRUE(m.Megnyitas(fajl));
    return m;
  }

  // The product register shown, its list narrowed to the names containing
  // the text (every product for an empty text).
  TTermeknyilvForm& nyilvantartas(const QString& nevResz = QString()) {
    m_nyilv.reset();
    m_szuro = std::make_unique<TTermekSzuresForm>();
    if (!nevResz.isEmpty()) {
      m_szuro->megnevezes->Mod->setCurrentIndex(2);
      m_szuro->megnevezes->Szoveg->setText(nevResz);
    }
    m_nyilv = std::make_unique<TTermeknyilvForm>(m_szuro.get());
    m_nyilv->show();
    QCoreApplication::processEvents();
    return *m_nyilv;
  }

 private:
  std::unique_ptr<TTermekSzuresForm> m_szuro;
  std::unique_ptr<TTermeknyilvForm> m_nyilv;
};
