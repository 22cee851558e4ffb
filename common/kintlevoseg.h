#pragma once
// The warning about a customer's unpaid invoices and open payment requests,
// shown when the customer is chosen on an issuing window.

// With the workstation's switch "Vevo kintlevoseg ellenorzese" on and a
// partner id above 0: lists the customer's unpaid invoices (receipt sales and
// parked drafts aside) and open payment requests other than the one left
// out (0 = none), each with its amount and due date, under the total in the
// base currency. Nothing is shown without debt; the user goes on either way.
void VevoKintlevosegFigyelmeztetes(int ugyfelId, int kihagyottDijbekeroId);
