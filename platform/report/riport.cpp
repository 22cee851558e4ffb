/*
 * Builds report definitions, walks them and runs their printing. The band methods append an item
 * and return a reference to it, so that the caller can go on setting it in a chain. The walks
 * visit bands with their regions and sub-reports, and the item walks are built on the band walk.
 * Printing lays the report out, sends the pages to a PDF file or a printer, and wraps this in the
 * before and after steps, which also swap the one-off page list in and out.
 */
#include "platform/report/riport.h"

#include "platform/report/riportkimenet.h"
#include "platform/report/riportoldal.h"

// Without rows the result is a null QVariant; a sor of -1 gives the same through Ertek.
QVariant RiportKornyezet::Mezo(const QString& mezo) const { return adatok ? adatok->Ertek(sor, mezo) : QVariant(); }

QVariant RiportKornyezet::Parameter(const QString& nev) const { return riport ? riport->Parameterek.value(nev) : QVariant(); }

RiportElem& RiportSav::Elem(ElemFajta f, const QRectF& hely) {
  // The items are in a deque, so references handed out earlier stay valid when more are appended;
  // a vector would move them.
  RiportElem& e = elemek.emplace_back();
  e.fajta = f;
  e.hely = hely;
  return e;
}

RiportElem& RiportSav::Szoveg(const QRectF& hely, const QString& szoveg) {
  RiportElem& e = Elem(ElemFajta::Szoveg, hely);
  e.szoveg = szoveg;
  return e;
}

RiportElem& RiportSav::Mezo(const QRectF& hely, const QString& mezo, const QString& formatum) {
  return Elem(ElemFajta::Szoveg, hely).Mezo(mezo).Formatum(formatum);
}

RiportElem& RiportSav::Kifejezes(const QRectF& hely, RiportErtek ertek) {
  return Elem(ElemFajta::Szoveg, hely).Kifejezes(std::move(ertek));
}

RiportElem& RiportSav::Valtozo(const QRectF& hely, RendszerValtozo valtozo) {
  RiportElem& e = Elem(ElemFajta::Szoveg, hely);
  e.valtozo = valtozo;
  return e;
}

RiportElem& RiportSav::Vonal(const QRectF& hely, VonalPozicio pozicio) {
  RiportElem& e = Elem(ElemFajta::Vonal, hely);
  e.pozicio = pozicio;
  return e;
}

RiportElem& RiportSav::Doboz(const QRectF& hely) { return Elem(ElemFajta::Doboz, hely); }

RiportElem& RiportSav::Kep(const QRectF& hely, const QImage& kep) {
  RiportElem& e = Elem(ElemFajta::Kep, hely);
  e.kep = kep;
  return e;
}

RiportElem& RiportSav::KepMezobol(const QRectF& hely, const QString& mezo) { return Elem(ElemFajta::Kep, hely).Mezo(mezo); }

RiportElem& RiportSav::Vonalkod(const QRectF& hely, VonalkodFajta fajta, const QString& mezo) {
  RiportElem& e = Elem(ElemFajta::Vonalkod, hely).Mezo(mezo);
  e.vonalkodFajta = fajta;
  return e;
}

RiportElem& RiportSav::QRKod(const QRectF& hely, const QString& mezo) { return Elem(ElemFajta::QRKod, hely).Mezo(mezo); }

RiportAlriport& RiportSav::Alriport(std::shared_ptr<Riport> riport,
                                    std::function<std::shared_ptr<const RiportAdatok>(const RiportKornyezet&)> adatok) {
  return alriportok.emplace_back(RiportAlriport{std::move(riport), std::move(adatok)});
}

RiportSav& RiportSav::Regio(double magassagMm) {
  // A region takes over the kind of the band it belongs to.
  RiportSav& r = regiok.emplace_back(fajta);
  r.magassag = magassagMm;
  return r;
}

Riport::Riport() = default;

RiportCsoport& Riport::CsoportHozzaadas(const QString& mezo) {
  RiportCsoport& g = Csoportok.emplace_back();
  g.mezo = mezo;
  return g;
}

QSizeF Riport::PapirMeret() const {
  const QSizeF portrait = EgyediPapir.isValid() ? EgyediPapir : QPageSize(Papir).size(QPageSize::Millimeter);
  // Standard sizes are first brought upright, then turned: landscape A4 gives 297 x 210. A custom
  // size keeps the orientation it was given, so 100 x 50 stays so and becomes 50 x 100 only with
  // Fekvo.
  const QSizeF allo(std::min(portrait.width(), portrait.height()), std::max(portrait.width(), portrait.height()));
  if (EgyediPapir.isValid())
    return Fekvo ? portrait.transposed() : portrait;
  return Fekvo ? allo.transposed() : allo;
}

namespace {

// Visits the band before its regions, and those before its sub-reports. Every sub-report must have
// its riport set, and none may contain a report that encloses it, or the recursion would not end.
void bandWalk(RiportSav& s, const std::function<void(RiportSav&)>& fv) {
  fv(s);
  for (RiportSav& r : s.regiok)
    bandWalk(r, fv);
  for (RiportAlriport& a : s.alriportok)
    a.riport->SavokBejarasa(fv);
}

}  // namespace

void Riport::SavokBejarasa(const std::function<void(RiportSav&)>& fv) {
  // This is not the printing order: the group bands come after the summary and the page footer.
  for (RiportSav* s : {&Cim, &OldalFejlec, &OszlopFejlec, &Reszlet, &Osszesito, &OldalLablec})
    bandWalk(*s, fv);
  for (RiportCsoport& g : Csoportok)
    for (RiportSav* s : {&g.fejlec, &g.lablec})
      bandWalk(*s, fv);
}

void Riport::ElemekBejarasa(const std::function<void(RiportElem&)>& fv) {
  SavokBejarasa([&](RiportSav& s) {
    for (RiportElem& e : s.elemek)
      fv(e);
  });
}

void Riport::ElemekBejarasa(const std::function<void(const RiportElem&)>& fv) const {
  // Walking changes nothing; the one traversal serves both.
  const_cast<Riport*>(this)->ElemekBejarasa([&](RiportElem& e) { fv(e); });
}

void Riport::ElotteNyomtatasEsemeny() {
  // Saved before the one-off list replaces it. The two steps must come in pairs: a second call
  // before the after step would save the one-off list as the original.
  m_oldalListaElotte = Nyomtato.oldalLista;
  if (!EgyszeriOldalLista.isEmpty())
    Nyomtato.oldalLista = EgyszeriOldalLista;
  // A handler may replace itself while it runs: call a copy.
  if (const auto handler = ElotteNyomtatas)
    handler();
}

void Riport::UtanaNyomtatasEsemeny() {
  if (const auto handler = UtanaNyomtatas)
    handler();
  // Restored after the handler, which therefore still sees the list that was printed. With a
  // set-up list of "1-4" and a one-off "2", this printing uses "2" and the next one "1-4" again.
  if (!EgyszeriOldalLista.isEmpty()) {
    Nyomtato.oldalLista = m_oldalListaElotte;
    EgyszeriOldalLista.clear();
  }
}

void Riport::Nyomtatas(bool esemenyekkel) {
  if (esemenyekkel)
    ElotteNyomtatasEsemeny();
  try {
    const RiportDokumentum dok = Generalas();
    if (Eszkoz == RiportEszkoz::PDFFajl) {
      PDFIras(dok, KimenetiFajl);
    } else {
      NyomtatoraKuldes(dok, Nyomtato);
      // Reached only when sending did not throw; PDF output does not report a job.
      if (NyomtatasiFeladat)
        NyomtatasiFeladat(Nyomtato);
    }
  } catch (...) {
    // A failed layout or output runs the after step too, so the one-off list does not leak into
    // the next printing.
    if (esemenyekkel)
      UtanaNyomtatasEsemeny();
    throw;
  }
  if (esemenyekkel)
    UtanaNyomtatasEsemeny();
}
