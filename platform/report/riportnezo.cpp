/*
 * Shows a laid-out report one page at a time inside a scroll area. Generalas stores the document
 * and opens page 1, Lap paints page m_oldal from it, and the page, zoom and resize calls change
 * that shared state. update() sizes Lap by scale() and paintEvent draws by the same scale(), so
 * update() has to run after a change of zoom or paper to keep the two in step.
 */
#include "platform/report/riportnezo.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/report/riport.h"
#include "platform/report/riportkimenet.h"

// The page itself: white paper with a shadow edge.
class RiportNezo::Lap : public QWidget {
 public:
  explicit Lap(RiportNezo* nezo) : QWidget(nezo), m_nezo(nezo) { setObjectName(QStringLiteral("Lap")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int n = m_nezo->m_oldal;
    if (n < 1 || n > m_nezo->OldalSzam())
      return;
    // scale() is pixels per millimetre; this turns it into pixels per layout unit. At 96 dpi and
    // 100 % it comes to 96 / 720 = 0.133.
    const double s = m_nezo->scale() * 25.4 / kRiportDpi;
    p.scale(s, s);
    OldalRajzolas(p, m_nezo->m_dokumentum.oldalak[n - 1]);
  }

 private:
  RiportNezo* m_nezo;
};

RiportNezo::RiportNezo(QWidget* parent) : QScrollArea(parent), m_lap(new Lap(this)) {
  setObjectName(QStringLiteral("ppViewer1"));
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setBackgroundRole(QPalette::Dark);
  setWidget(m_lap);
  setWidgetResizable(false);
}

void RiportNezo::setRiport(Riport* riport) { m_riport = riport; }

void RiportNezo::Generalas() {
  m_dokumentum = m_riport ? m_riport->Generalas() : RiportDokumentum{};
  m_oldal = m_dokumentum.oldalak.isEmpty() ? 0 : 1;
  update();
  emit OldalValtozott(m_oldal);
}

void RiportNezo::Torles() {
  m_dokumentum = RiportDokumentum{};
  m_oldal = 0;
  update();
}

void RiportNezo::OldalraUgras(int oldal) {
  // std::clamp needs a lower bound no greater than the upper one, so an empty document must leave
  // before it.
  if (OldalSzam() == 0)
    return;
  oldal = std::clamp(oldal, 1, OldalSzam());
  if (oldal == m_oldal)
    return;
  m_oldal = oldal;
  verticalScrollBar()->setValue(0);
  m_lap->update();
  emit OldalValtozott(m_oldal);
}

void RiportNezo::setNagyitas(NagyitasFajta fajta) {
  m_nagyitas = fajta;
  if (fajta == NagyitasFajta::Szazszazalek)
    m_szazalek = 100;
  update();
}

void RiportNezo::setSzazalek(int szazalek) {
  m_nagyitas = NagyitasFajta::Szazalekos;
  m_szazalek = std::max(1, szazalek);
  update();
}

int RiportNezo::Szazalek() const {
  if (m_nagyitas == NagyitasFajta::Szazalekos || m_nagyitas == NagyitasFajta::Szazszazalek)
    return m_szazalek;
  return qRound(scale() / (logicalDpiX() / 25.4) * 100);
}

double RiportNezo::scale() const {
  const QSizeF paper = m_dokumentum.papir.isValid() ? m_dokumentum.papir : QSizeF(210, 297);
  const double real = logicalDpiX() / 25.4;
  const QSize room = viewport()->size() - QSize(20, 20);
  switch (m_nagyitas) {
    case NagyitasFajta::TeljesOldal:
      // A room of 800 x 594 pixels for A4 gives min(3.81, 2.0) = 2 pixels per millimetre. The
      // floor of 0.1 keeps the scale positive when the viewport is smaller than the 20 pixel
      // margin.
      return std::max(0.1, std::min(room.width() / paper.width(), room.height() / paper.height()));
    case NagyitasFajta::OldalSzelesseg:
      return std::max(0.1, room.width() / paper.width());
    case NagyitasFajta::Szazszazalek:
    case NagyitasFajta::Szazalekos:
      break;
  }
  return real * m_szazalek / 100.0;
}

// Hides QWidget::update(): calls in this class resize the page as well as repaint it.
void RiportNezo::update() {
  const QSizeF paper = m_dokumentum.papir.isValid() ? m_dokumentum.papir : QSizeF(210, 297);
  m_lap->resize((paper * scale()).toSize());
  m_lap->update();
}

void RiportNezo::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  // The percentage modes do not depend on the viewport, so they need no new size here.
  if (m_nagyitas == NagyitasFajta::TeljesOldal || m_nagyitas == NagyitasFajta::OldalSzelesseg)
    update();
}

void RiportNezo::wheelEvent(QWheelEvent* e) {
  const int steps = e->angleDelta().y() / 120;
  if (e->modifiers() & Qt::ControlModifier) {
    // The preview decides the zoom steps and limits.
    e->ignore();
    return;
  }
  verticalScrollBar()->setValue(verticalScrollBar()->value() - steps * 20 * verticalScrollBar()->singleStep());
  e->accept();
}
