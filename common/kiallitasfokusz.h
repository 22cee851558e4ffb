#pragma once
// The control a refused check of an issuing window points at (M: the
// window's enum of controls, with Nincs), and for the grid the line.
template <class M>
struct TKiallitasFokusz {
  M Mezo = M::Nincs;
  int TetelID = 0;
};
