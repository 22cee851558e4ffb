/*
 * Swaps Qt's process-wide default locale on construction and restores the previous one on
 * destruction, so nested instances must end in reverse order.
 */
#pragma once
// The workstation's regional settings for the length of a test.
#include <QLocale>

class TeruletiBeallitas {
 public:
  // QLocale() copies the current default, so it is read before setDefault replaces it.
  explicit TeruletiBeallitas(const QLocale& helyi) : m_regi(QLocale()) { QLocale::setDefault(helyi); }
  ~TeruletiBeallitas() { QLocale::setDefault(m_regi); }
  TeruletiBeallitas(const TeruletiBeallitas&) = delete;
  TeruletiBeallitas& operator=(const TeruletiBeallitas&) = delete;

 private:
  QLocale m_regi;
};

inline QLocale Magyar() { return QLocale(QLocale::Hungarian, QLocale::Hungary); }
inline QLocale Angol() { return QLocale(QLocale::English, QLocale::UnitedStates); }
