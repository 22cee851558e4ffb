#pragma once
// What the save checks of the issuing windows share: the one row of the
// working header, read anew after each write, and a stop that shows its
// reason and names the control to focus.
#include <QString>
#include <QVariantList>
#include <utility>

#include "common/kiallitasfokusz.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"

template <class M>
class TMunkaFejEllenorzo {
 protected:
  TMunkaFejEllenorzo(QString fejTabla, TKiallitasFokusz<M>& f) : m_f(f), m_fejTabla(std::move(fejTabla)) { frissites(); }

  void frissites() {
    m_fej.Close();
    m_fej.Open(QStringLiteral("select * from ") + m_fejTabla);
  }
  QString s(const char* mezo) const { return m_fej.AsString(QString::fromLatin1(mezo)); }
  // False, after the reason (when given), with the control to focus.
  bool allj(const QString& uzenet, M mezo, int tetelId = 0) {
    if (!uzenet.isEmpty())
      FigyelmeztetoUzenet(uzenet, QStringLiteral("Figyelmeztetés"));
    m_f.Mezo = mezo;
    m_f.TetelID = tetelId;
    return false;
  }
  // "update <header> set " + beallitas, then the row read anew.
  void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update ") + m_fejTabla + QStringLiteral(" set ") + beallitas, ertekek);
    frissites();
  }

  TKiallitasFokusz<M>& m_f;
  Lekerdezes m_fej{MainConnection};

 private:
  QString m_fejTabla;
};
