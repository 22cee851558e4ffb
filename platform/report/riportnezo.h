#pragma once
// The report viewer of the preview: one page at a time, zoomed to the whole
// page, the page width, 100 % or a percentage.
#include <QScrollArea>

#include "platform/report/riportoldal.h"

class Riport;

enum class NagyitasFajta { TeljesOldal, OldalSzelesseg, Szazszazalek, Szazalekos };

class RiportNezo : public QScrollArea {
  Q_OBJECT
 public:
  explicit RiportNezo(QWidget* parent = nullptr);

  // The report shown; not owned.
  Riport* riport() const { return m_riport; }
  void setRiport(Riport* riport);
  // Lays the report out again and shows its first page.
  void Generalas();
  void Torles();

  const RiportDokumentum& Dokumentum() const { return m_dokumentum; }
  int OldalSzam() const { return static_cast<int>(m_dokumentum.oldalak.size()); }
  int AktualisOldal() const { return m_oldal; }  // 1-based; 0 when empty
  void OldalraUgras(int oldal);
  void ElsoOldal() { OldalraUgras(1); }
  void ElozoOldal() { OldalraUgras(m_oldal - 1); }
  void KovetkezoOldal() { OldalraUgras(m_oldal + 1); }
  void UtolsoOldal() { OldalraUgras(OldalSzam()); }

  NagyitasFajta Nagyitas() const { return m_nagyitas; }
  void setNagyitas(NagyitasFajta fajta);
  // The zoom in percent of the page's real size.
  int Szazalek() const;
  // Switches to percentage zoom.
  void setSzazalek(int szazalek);

 signals:
  void OldalValtozott(int oldal);

 protected:
  void wheelEvent(QWheelEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  class Lap;
  double scale() const;  // screen pixels per millimetre
  void update();

  Riport* m_riport = nullptr;
  RiportDokumentum m_dokumentum;
  int m_oldal = 0;
  NagyitasFajta m_nagyitas = NagyitasFajta::Szazszazalek;
  int m_szazalek = 100;
  Lap* m_lap;
};
