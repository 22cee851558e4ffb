#pragma once
// The workstation's own default item of a list (warehouses, supplier
// profiles), kept in the user registry beside the company default.
#include <QString>

class QCheckBox;

// "Alapértelmezett raktár CÉGID" + company id for "Raktar", "Alapértelmezett
// profil CÉGID" + company id for "Szallitoiprofil"; empty for other lists.
QString GepAlapertelmezesErtekNev(const QString& torzsTabla);
// The stored id, 0 when none.
int GepAlapertelmezettID(const QString& torzsTabla);

// The editor's two boxes of such a list. The workstation box is shown on a
// workstation other than the database server's machine; the company box is
// then captioned as the central setting.
class TGepAlapertelmezes {
 public:
  TGepAlapertelmezes(QString torzsTabla, QCheckBox* kozponti, QCheckBox* aktGep);
  // Captions, visibility, and the tick of the item that is the stored one.
  void Betoltes(int torzsId);
  // After the save: a ticked box stores the id; an unticked one stores 0
  // when hidden or when this item was the stored one.
  void Mentes(int mentettId);

 private:
  QString m_tabla;
  QCheckBox* m_kozponti;
  QCheckBox* m_aktGep;
  int m_tarolt = 0;
};
