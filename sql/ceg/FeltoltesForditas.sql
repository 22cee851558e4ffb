1|Számlaszám|1
1|Számla kiállító adatai|2
1|Vevő adatai|3
1|Fizetési mód|4
1|Számla kelte|5
1|Teljesítés időpontja|6
1|Fizetési határidő|7
1|Megnevezés|8
1|Termékkód|9
1|Vtsz/Szj/Tesz.|10
1|Menny.|11
1|Mee.|12
1|Kedv.|13
1|Nettó egységár|14
1|ÁFA|15
1|Nettó érték|16
1|ÁFA érték|17
1|Bruttó érték|18
1|Oldal|19
1|Fizetendő végösszeg|20
1|A fordított adózás szabályai szerint az ÁFA-t a vevő fizeti meg!|21
1|Összesen|22
1|Kerekítés|23
1|SZÁMLA|24
1|MÓDOSÍTÓ|25
1|ÉRVÉNYTELENÍTŐ|26
1|eredeti 1.példány|27
1|hiteles másolat|28
1|Módosított számla|29
1|Érvénytelenített számla|30
1|A program a verzió kiadásakor érvényben lévő magyarországi jogszabályoknak megfelelően működik.|31
1|ÁFA tartalom|32
1|Bankszámlaszám|33
1|Adószám|34
1|EU adószám|35
1|MINTA|36
1|Egységár|37
1|Fizetve|40
1|Qvik fizetés|41
1|Készítette|49
1|Cikkszám|50
1|Bizonylatszám|51
1|Környezetvédelmi termékdíj|60
1|Fordított adózás|61
1|ELEKTRONIKUS SZÁMLA|70
1|Mentes az adó alól|80
1|Áfakörön kívüli|81
1|Szavatosság|90
1|ÁRAJÁNLAT|100
1|Sorszám|101
1|Ajánlat kiállító adatai|102
1|Ajánlatkérő adatai|103
1|Ajánlat kelte|104
1|Érvényességi határidő|105
1|Díjbekérő sorszáma|125
1|Árajánlat sorszáma|126
1|Szállítólevél sorszáma|127
1|SZÁLLÍTÓLEVÉL|150
1|Kiállító adatai|151
1|Bizonylat kelte|152
1|Számlaszám hivatkozás|153
1|Partner adatai|156
1|Megrendelés száma|157
1|Szállítási cím|158
1|Postázási (szállítási) cím|159
1|KIADÁSI BIZONYLAT|160
1|Raktár|161
1|Súly|162
1|Térfogat|163
1|Gyári szám|164
1|Polchely|165
1|LOT azonosító|166
1|DÍJBEKÉRŐ (PRO FORMA)|200
1|Kiállítás napja|201
1|EGYENLEGKÖZLŐ|240
1|Fordulónap|241
1|FIZETÉSI EMLÉKEZTETŐ|245
1|FIZETÉSI FELSZÓLÍTÁS|250
1|Kelt|251
1|Pénznem|252
1|Tárgy|253
1|Végösszeg|254
1|Kiegyenlítve|255
1|Tartozás|256
1|MEGRENDELÉS|300
1|Megrendelés dátuma|301
1|Szállítási mód|302
1|Kuponkód|303
1|Megjegyzés|304
1|Vállalási határidő|305
1|MEGRENDELÉS VISSZAIGAZOLÁS|310
1|Garancia|351
1|Érvényesség|352
1|nap|353
1|hónap|354
1|év|355
1|MUNKALAP|400
1|Elkészült|401
1|Átadva|402
1|Eszköz neve|403
1|Azonosítója|404
1|Tartozékok|405
1|Munka neve|406
1|Szerelő|407
1|TELJESÍTÉSI IGAZOLÁS|450
1|Szolgáltató|451
1|Megrendelő|452
1|Teljesítési igazolás alapján|453
2|Invoice number|1
2|Invoice issuer|2
2|Customer|3
2|Payment method|4
2|Invoice date|5
2|Date of performance|6
2|Due date|7
2|Description|8
2|Product code|9
2|Customs tariff no.|10
2|Qty|11
2|Unit|12
2|Disc.|13
2|Net unit price|14
2|VAT|15
2|Net amount|16
2|VAT amount|17
2|Gross amount|18
2|Page|19
2|Total amount payable|20
2|Reverse charge: the VAT is payable by the customer!|21
2|Total|22
2|Rounding|23
2|INVOICE|24
2|CORRECTIVE|25
2|CANCELLING|26
2|original, copy 1|27
2|certified copy|28
2|Corrected invoice|29
2|Cancelled invoice|30
2|The program complies with the Hungarian legislation in force at the release of the version.|31
2|VAT content|32
2|Bank account number|33
2|Tax number|34
2|EU tax number|35
2|SAMPLE|36
2|Unit price|37
2|Paid|40
2|Qvik payment|41
2|Prepared by|49
2|Item number|50
2|Document number|51
2|Environmental product fee|60
2|Reverse charge|61
2|ELECTRONIC INVOICE|70
2|Exempt from VAT|80
2|Outside the scope of VAT|81
2|Expiry date|90
2|QUOTATION|100
2|Number|101
2|Issuer of the quotation|102
2|Requested by|103
2|Date of quotation|104
2|Valid until|105
2|Pro forma invoice number|125
2|Quotation number|126
2|Delivery note number|127
2|DELIVERY NOTE|150
2|Issuer|151
2|Date of document|152
2|Invoice reference|153
2|Partner|156
2|Order number|157
2|Delivery address|158
2|Mailing (delivery) address|159
2|GOODS ISSUE NOTE|160
2|Warehouse|161
2|Weight|162
2|Volume|163
2|Serial number|164
2|Shelf location|165
2|LOT number|166
2|PRO FORMA INVOICE|200
2|Date of issue|201
2|BALANCE STATEMENT|240
2|Reference date|241
2|PAYMENT REMINDER|245
2|DEMAND FOR PAYMENT|250
2|Date|251
2|Currency|252
2|Subject|253
2|Total amount|254
2|Settled|255
2|Amount due|256
2|ORDER|300
2|Order date|301
2|Shipping method|302
2|Coupon code|303
2|Comment|304
2|Committed delivery date|305
2|ORDER CONFIRMATION|310
2|Warranty|351
2|Validity|352
2|days|353
2|months|354
2|years|355
2|WORK SHEET|400
2|Completed|401
2|Handed over|402
2|Device name|403
2|Identifier|404
2|Accessories|405
2|Job description|406
2|Technician|407
2|CERTIFICATE OF COMPLETION|450
2|Service provider|451
2|Customer|452
2|Based on the certificate of completion|453
3|Rechnungsnummer|1
3|Rechnungsaussteller|2
3|Kunde|3
3|Zahlungsart|4
3|Rechnungsdatum|5
3|Leistungsdatum|6
3|Zahlungsfrist|7
3|Bezeichnung|8
3|Produktcode|9
3|Zolltarifnr.|10
3|Menge|11
3|Einheit|12
3|Rabatt|13
3|Nettoeinzelpreis|14
3|MwSt.|15
3|Nettobetrag|16
3|MwSt.-Betrag|17
3|Bruttobetrag|18
3|Seite|19
3|Zu zahlender Gesamtbetrag|20
3|Steuerschuldnerschaft des Leistungsempfängers: die MwSt. zahlt der Kunde!|21
3|Gesamt|22
3|Rundung|23
3|RECHNUNG|24
3|KORREKTUR|25
3|STORNO|26
3|Original, 1. Exemplar|27
3|beglaubigte Kopie|28
3|Korrigierte Rechnung|29
3|Stornierte Rechnung|30
3|Das Programm entspricht den bei Ausgabe der Version geltenden ungarischen Rechtsvorschriften.|31
3|Enthaltene MwSt.|32
3|Kontonummer|33
3|Steuernummer|34
3|EU-Steuernummer|35
3|MUSTER|36
3|Einzelpreis|37
3|Bezahlt|40
3|Qvik-Zahlung|41
3|Erstellt von|49
3|Artikelnummer|50
3|Belegnummer|51
3|Umweltproduktgebühr|60
3|Umkehrung der Steuerschuldnerschaft|61
3|ELEKTRONISCHE RECHNUNG|70
3|Steuerbefreit|80
3|Nicht steuerbar|81
3|Haltbarkeit|90
3|ANGEBOT|100
3|Nummer|101
3|Angebotsersteller|102
3|Anfragender|103
3|Angebotsdatum|104
3|Gültig bis|105
3|Proforma-Rechnungsnummer|125
3|Angebotsnummer|126
3|Lieferscheinnummer|127
3|LIEFERSCHEIN|150
3|Aussteller|151
3|Belegdatum|152
3|Rechnungsbezug|153
3|Partner|156
3|Bestellnummer|157
3|Lieferadresse|158
3|Postanschrift (Lieferadresse)|159
3|WARENAUSGANGSBELEG|160
3|Lager|161
3|Gewicht|162
3|Volumen|163
3|Seriennummer|164
3|Lagerplatz|165
3|Chargennummer|166
3|PROFORMA-RECHNUNG|200
3|Ausstellungsdatum|201
3|SALDENBESTÄTIGUNG|240
3|Stichtag|241
3|ZAHLUNGSERINNERUNG|245
3|MAHNUNG|250
3|Datum|251
3|Währung|252
3|Betreff|253
3|Gesamtbetrag|254
3|Beglichen|255
3|Offener Betrag|256
3|BESTELLUNG|300
3|Bestelldatum|301
3|Versandart|302
3|Gutscheincode|303
3|Bemerkung|304
3|Zugesagter Termin|305
3|AUFTRAGSBESTÄTIGUNG|310
3|Garantie|351
3|Gültigkeit|352
3|Tage|353
3|Monate|354
3|Jahre|355
3|ARBEITSBLATT|400
3|Fertiggestellt|401
3|Übergeben|402
3|Gerätename|403
3|Kennung|404
3|Zubehör|405
3|Arbeitsbezeichnung|406
3|Techniker|407
3|LEISTUNGSNACHWEIS|450
3|Dienstleister|451
3|Auftraggeber|452
3|Gemäß Leistungsnachweis|453
4|Numéro de facture|1
4|Émetteur de la facture|2
4|Client|3
4|Mode de paiement|4
4|Date de facture|5
4|Date d'accomplissement|6
4|Date d'échéance|7
4|Désignation|8
4|Code produit|9
4|Nomenclature douanière|10
4|Qté|11
4|Unité|12
4|Remise|13
4|Prix unitaire HT|14
4|TVA|15
4|Montant HT|16
4|Montant TVA|17
4|Montant TTC|18
4|Page|19
4|Montant total à payer|20
4|Autoliquidation : la TVA est due par le client !|21
4|Total|22
4|Arrondi|23
4|FACTURE|24
4|RECTIFICATIF|25
4|ANNULATION|26
4|original, 1er exemplaire|27
4|copie certifiée conforme|28
4|Facture rectifiée|29
4|Facture annulée|30
4|Le logiciel est conforme à la législation hongroise en vigueur à la sortie de la version.|31
4|Dont TVA|32
4|Numéro de compte bancaire|33
4|Numéro de taxation|34
4|Numéro intracommunautaire|35
4|SPÉCIMEN|36
4|Prix unitaire|37
4|Payé|40
4|Paiement Qvik|41
4|Établi par|49
4|Référence|50
4|Numéro de pièce|51
4|Écotaxe|60
4|Autoliquidation|61
4|FACTURE ÉLECTRONIQUE|70
4|Exonéré de TVA|80
4|Hors champ de la TVA|81
4|Date de péremption|90
4|DEVIS|100
4|Numéro|101
4|Émetteur du devis|102
4|Demandeur|103
4|Date du devis|104
4|Valable jusqu'au|105
4|Numéro de facture pro forma|125
4|Numéro du devis|126
4|Numéro du bon de livraison|127
4|BON DE LIVRAISON|150
4|Émetteur|151
4|Date du document|152
4|Référence de facture|153
4|Partenaire|156
4|Numéro de commande|157
4|Adresse de livraison|158
4|Adresse postale (de livraison)|159
4|BON DE SORTIE|160
4|Entrepôt|161
4|Poids|162
4|Volume|163
4|Numéro de série|164
4|Emplacement|165
4|Numéro de lot|166
4|FACTURE PRO FORMA|200
4|Date d'émission|201
4|RELEVÉ DE SOLDE|240
4|Date d'arrêté|241
4|RAPPEL DE PAIEMENT|245
4|MISE EN DEMEURE DE PAYER|250
4|Date|251
4|Devise|252
4|Objet|253
4|Montant total|254
4|Réglé|255
4|Montant dû|256
4|COMMANDE|300
4|Date de commande|301
4|Mode de livraison|302
4|Code promo|303
4|Remarque|304
4|Délai convenu|305
4|CONFIRMATION DE COMMANDE|310
4|Garantie|351
4|Validité|352
4|jours|353
4|mois|354
4|ans|355
4|FICHE DE TRAVAIL|400
4|Terminé|401
4|Remis|402
4|Nom de l'appareil|403
4|Identifiant|404
4|Accessoires|405
4|Intitulé du travail|406
4|Technicien|407
4|ATTESTATION D'EXÉCUTION|450
4|Prestataire|451
4|Donneur d'ordre|452
4|Selon l'attestation d'exécution|453
5|Numero di fattura|1
5|Emittente della fattura|2
5|Cliente|3
5|Modalità di pagamento|4
5|Data della fattura|5
5|Data di esecuzione|6
5|Scadenza del pagamento|7
5|Descrizione|8
5|Codice prodotto|9
5|Codice doganale|10
5|Q.tà|11
5|U.M.|12
5|Sconto|13
5|Prezzo unitario netto|14
5|IVA|15
5|Importo netto|16
5|Importo IVA|17
5|Importo lordo|18
5|Pagina|19
5|Totale da pagare|20
5|Inversione contabile: l'IVA è dovuta dal cliente!|21
5|Totale|22
5|Arrotondamento|23
5|FATTURA|24
5|RETTIFICA|25
5|ANNULLAMENTO|26
5|originale, 1a copia|27
5|copia conforme|28
5|Fattura rettificata|29
5|Fattura annullata|30
5|Il programma è conforme alla normativa ungherese in vigore al rilascio della versione.|31
5|Di cui IVA|32
5|Numero di conto bancario|33
5|Partita IVA|34
5|Partita IVA comunitaria|35
5|FACSIMILE|36
5|Prezzo unitario|37
5|Pagato|40
5|Pagamento Qvik|41
5|Redatto da|49
5|Codice articolo|50
5|Numero documento|51
5|Contributo ambientale|60
5|Inversione contabile|61
5|FATTURA ELETTRONICA|70
5|Esente IVA|80
5|Fuori campo IVA|81
5|Data di scadenza|90
5|PREVENTIVO|100
5|Numero|101
5|Emittente del preventivo|102
5|Richiedente|103
5|Data del preventivo|104
5|Valido fino al|105
5|Numero fattura proforma|125
5|Numero preventivo|126
5|Numero bolla di consegna|127
5|BOLLA DI CONSEGNA|150
5|Emittente|151
5|Data del documento|152
5|Riferimento fattura|153
5|Partner|156
5|Numero d'ordine|157
5|Indirizzo di consegna|158
5|Indirizzo postale (di consegna)|159
5|BUONO DI PRELIEVO|160
5|Magazzino|161
5|Peso|162
5|Volume|163
5|Numero di serie|164
5|Ubicazione|165
5|Numero di lotto|166
5|FATTURA PROFORMA|200
5|Data di emissione|201
5|ESTRATTO CONTO|240
5|Data di riferimento|241
5|PROMEMORIA DI PAGAMENTO|245
5|SOLLECITO DI PAGAMENTO|250
5|Data|251
5|Valuta|252
5|Oggetto|253
5|Importo totale|254
5|Saldato|255
5|Importo dovuto|256
5|ORDINE|300
5|Data dell'ordine|301
5|Modalità di spedizione|302
5|Codice coupon|303
5|Nota|304
5|Termine concordato|305
5|CONFERMA D'ORDINE|310
5|Garanzia|351
5|Validità|352
5|giorni|353
5|mesi|354
5|anni|355
5|SCHEDA DI LAVORO|400
5|Completato|401
5|Consegnato|402
5|Nome dell'apparecchio|403
5|Identificativo|404
5|Accessori|405
5|Descrizione del lavoro|406
5|Tecnico|407
5|CERTIFICATO DI ESECUZIONE|450
5|Fornitore|451
5|Committente|452
5|In base al certificato di esecuzione|453
6|Número de la factura|1
6|Emisor de la factura|2
6|Cliente|3
6|Forma de pago|4
6|Fecha de la factura|5
6|Fecha de ejecución|6
6|Fecha de vencimiento|7
6|Descripción|8
6|Código de producto|9
6|Código arancelario|10
6|Cant.|11
6|Unidad|12
6|Dto.|13
6|Precio unitario neto|14
6|IVA|15
6|Importe neto|16
6|Importe IVA|17
6|Importe bruto|18
6|Página|19
6|Importe total a pagar|20
6|Inversión del sujeto pasivo: el IVA lo paga el cliente.|21
6|Total|22
6|Redondeo|23
6|FACTURA|24
6|RECTIFICATIVA|25
6|ANULACIÓN|26
6|original, 1.ª copia|27
6|copia auténtica|28
6|Factura rectificada|29
6|Factura anulada|30
6|El programa cumple la legislación húngara vigente en la fecha de publicación de la versión.|31
6|IVA incluido|32
6|Número de cuenta bancaria|33
6|NIF|34
6|NIF comunitario|35
6|MUESTRA|36
6|Precio unitario|37
6|Pagado|40
6|Pago Qvik|41
6|Elaborado por|49
6|Referencia|50
6|Número de documento|51
6|Tasa medioambiental|60
6|Inversión del sujeto pasivo|61
6|FACTURA ELECTRÓNICA|70
6|Exento de IVA|80
6|No sujeto a IVA|81
6|Fecha de caducidad|90
6|PRESUPUESTO|100
6|Número|101
6|Emisor del presupuesto|102
6|Solicitante|103
6|Fecha del presupuesto|104
6|Válido hasta|105
6|Número de factura proforma|125
6|Número de presupuesto|126
6|Número de albarán|127
6|ALBARÁN|150
6|Emisor|151
6|Fecha del documento|152
6|Referencia de factura|153
6|Socio comercial|156
6|Número de pedido|157
6|Dirección de entrega|158
6|Dirección postal (de entrega)|159
6|VALE DE SALIDA|160
6|Almacén|161
6|Peso|162
6|Volumen|163
6|Número de serie|164
6|Ubicación|165
6|Número de lote|166
6|FACTURA PROFORMA|200
6|Fecha de emisión|201
6|EXTRACTO DE SALDO|240
6|Fecha de corte|241
6|RECORDATORIO DE PAGO|245
6|REQUERIMIENTO DE PAGO|250
6|Fecha|251
6|Moneda|252
6|Asunto|253
6|Importe total|254
6|Liquidado|255
6|Importe pendiente|256
6|PEDIDO|300
6|Fecha del pedido|301
6|Forma de envío|302
6|Código de cupón|303
6|Observaciones|304
6|Plazo comprometido|305
6|CONFIRMACIÓN DE PEDIDO|310
6|Garantía|351
6|Validez|352
6|días|353
6|meses|354
6|años|355
6|HOJA DE TRABAJO|400
6|Terminado|401
6|Entregado|402
6|Nombre del equipo|403
6|Identificador|404
6|Accesorios|405
6|Descripción del trabajo|406
6|Técnico|407
6|CERTIFICADO DE EJECUCIÓN|450
6|Proveedor|451
6|Cliente|452
6|Según el certificado de ejecución|453
7|Numărul facturii|1
7|Emitentul facturii|2
7|Client|3
7|Modalitate de plată|4
7|Data facturii|5
7|Data livrării|6
7|Termen de plată|7
7|Denumire|8
7|Cod produs|9
7|Cod vamal|10
7|Cant.|11
7|U.M.|12
7|Reducere|13
7|Preț unitar net|14
7|TVA|15
7|Valoare netă|16
7|Valoare TVA|17
7|Valoare brută|18
7|Pagina|19
7|Total de plată|20
7|Taxare inversă: TVA-ul se plătește de către client!|21
7|Total|22
7|Rotunjire|23
7|FACTURA|24
7|CORECTARE|25
7|STORNARE|26
7|original, exemplarul 1|27
7|copie conformă|28
7|Factura corectată|29
7|Factura anulată|30
7|Programul respectă legislația maghiară în vigoare la lansarea versiunii.|31
7|TVA inclus|32
7|Cont bancar|33
7|Cod fiscal|34
7|Cod fiscal EU|35
7|SPECIMEN|36
7|Preț unitar|37
7|Plătit|40
7|Plată Qvik|41
7|Întocmit de|49
7|Cod articol|50
7|Număr document|51
7|Taxă de mediu|60
7|Taxare inversă|61
7|FACTURĂ ELECTRONICĂ|70
7|Scutit de TVA|80
7|În afara sferei TVA|81
7|Termen de valabilitate|90
7|OFERTĂ DE PREȚ|100
7|Număr|101
7|Emitentul ofertei|102
7|Solicitant|103
7|Data ofertei|104
7|Valabil până la|105
7|Numărul facturii proforma|125
7|Numărul ofertei|126
7|Numărul avizului de însoțire|127
7|AVIZ DE ÎNSOȚIRE|150
7|Emitent|151
7|Data documentului|152
7|Referință factură|153
7|Partener|156
7|Număr comandă|157
7|Adresa de livrare|158
7|Adresa poștală (de livrare)|159
7|BON DE CONSUM|160
7|Depozit|161
7|Greutate|162
7|Volum|163
7|Număr de serie|164
7|Locație raft|165
7|Număr lot|166
7|FACTURĂ PROFORMĂ|200
7|Data emiterii|201
7|EXTRAS DE SOLD|240
7|Data de referință|241
7|MEMENTO DE PLATĂ|245
7|SOMAȚIE DE PLATĂ|250
7|Data|251
7|Moneda|252
7|Subiect|253
7|Suma totală|254
7|Achitat|255
7|Sold restant|256
7|COMANDĂ|300
7|Data comenzii|301
7|Modalitate de livrare|302
7|Cod cupon|303
7|Observații|304
7|Termen de execuție|305
7|CONFIRMARE DE COMANDĂ|310
7|Garanție|351
7|Valabilitate|352
7|zile|353
7|luni|354
7|ani|355
7|FIȘĂ DE LUCRU|400
7|Finalizat|401
7|Predat|402
7|Denumirea aparatului|403
7|Identificator|404
7|Accesorii|405
7|Denumirea lucrării|406
7|Tehnician|407
7|PROCES-VERBAL DE RECEPȚIE|450
7|Prestator|451
7|Beneficiar|452
7|Conform procesului-verbal de recepție|453
8|Číslo faktúry|1
8|Vystavovateľ faktúry|2
8|Odberateľ|3
8|Spôsob platby|4
8|Dátum vystavenia faktúry|5
8|Dátum dodania|6
8|Dátum splatnosti|7
8|Názov|8
8|Kód produktu|9
8|Colný sadzobník|10
8|Množ.|11
8|MJ|12
8|Zľava|13
8|Jednotková cena bez DPH|14
8|DPH|15
8|Základ dane|16
8|Suma DPH|17
8|Suma s DPH|18
8|Strana|19
8|Celkom na úhradu|20
8|Prenesenie daňovej povinnosti: DPH platí odberateľ!|21
8|Spolu|22
8|Zaokrúhlenie|23
8|FAKTÚRA|24
8|OPRAVNÁ|25
8|STORNO|26
8|originál, 1. vyhotovenie|27
8|overená kópia|28
8|Opravená faktúra|29
8|Stornovaná faktúra|30
8|Program zodpovedá maďarským právnym predpisom platným v čase vydania verzie.|31
8|Obsah DPH|32
8|Číslo účtu|33
8|DIČ|34
8|IČ DPH|35
8|VZOR|36
8|Jednotková cena|37
8|Zaplatené|40
8|Platba Qvik|41
8|Vyhotovil|49
8|Číslo položky|50
8|Číslo dokladu|51
8|Environmentálny poplatok|60
8|Prenesenie daňovej povinnosti|61
8|ELEKTRONICKÁ FAKTÚRA|70
8|Oslobodené od dane|80
8|Mimo predmetu DPH|81
8|Dátum spotreby|90
8|CENOVÁ PONUKA|100
8|Číslo|101
8|Vystavovateľ ponuky|102
8|Žiadateľ|103
8|Dátum ponuky|104
8|Platnosť do|105
8|Číslo zálohovej faktúry|125
8|Číslo ponuky|126
8|Číslo dodacieho listu|127
8|DODACÍ LIST|150
8|Vystavovateľ|151
8|Dátum dokladu|152
8|Odkaz na faktúru|153
8|Partner|156
8|Číslo objednávky|157
8|Dodacia adresa|158
8|Poštová (dodacia) adresa|159
8|VÝDAJKA|160
8|Sklad|161
8|Hmotnosť|162
8|Objem|163
8|Výrobné číslo|164
8|Umiestnenie|165
8|Číslo šarže|166
8|ZÁLOHOVÁ FAKTÚRA (PRO FORMA)|200
8|Deň vystavenia|201
8|OZNÁMENIE O ZOSTATKU|240
8|Rozhodný deň|241
8|UPOMIENKA|245
8|VÝZVA NA ZAPLATENIE|250
8|Dátum|251
8|Mena|252
8|Vec|253
8|Celková suma|254
8|Uhradené|255
8|Dlžná suma|256
8|OBJEDNÁVKA|300
8|Dátum objednávky|301
8|Spôsob dopravy|302
8|Kód kupónu|303
8|Poznámka|304
8|Termín dodania|305
8|POTVRDENIE OBJEDNÁVKY|310
8|Záruka|351
8|Platnosť|352
8|dní|353
8|mesiacov|354
8|rokov|355
8|PRACOVNÝ LIST|400
8|Dokončené|401
8|Odovzdané|402
8|Názov zariadenia|403
8|Identifikátor|404
8|Príslušenstvo|405
8|Názov práce|406
8|Technik|407
8|POTVRDENIE O VYKONANÍ|450
8|Poskytovateľ|451
8|Objednávateľ|452
8|Na základe potvrdenia o vykonaní|453
9|Broj računa|1
9|Izdavatelj računa|2
9|Kupac|3
9|Način plaćanja|4
9|Datum računa|5
9|Datum isporuke|6
9|Rok plaćanja|7
9|Naziv|8
9|Šifra proizvoda|9
9|Carinska tarifa|10
9|Kol.|11
9|JM|12
9|Popust|13
9|Neto jedinična cijena|14
9|PDV|15
9|Neto iznos|16
9|Iznos PDV-a|17
9|Bruto iznos|18
9|Stranica|19
9|Ukupno za platiti|20
9|Prijenos porezne obveze: PDV plaća kupac!|21
9|Ukupno|22
9|Zaokruživanje|23
9|RAČUN|24
9|ISPRAVAK|25
9|STORNO|26
9|original, 1. primjerak|27
9|ovjerena kopija|28
9|Ispravljeni račun|29
9|Stornirani račun|30
9|Program je usklađen s mađarskim propisima važećima u trenutku izdavanja verzije.|31
9|Sadržani PDV|32
9|Broj bankovnog računa|33
9|Porezni broj|34
9|Porezni broj EU|35
9|UZORAK|36
9|Jedinična cijena|37
9|Plaćeno|40
9|Qvik plaćanje|41
9|Izradio|49
9|Kataloški broj|50
9|Broj dokumenta|51
9|Naknada za okoliš|60
9|Prijenos porezne obveze|61
9|ELEKTRONIČKI RAČUN|70
9|Oslobođeno poreza|80
9|Izvan sustava PDV-a|81
9|Rok trajanja|90
9|PONUDA|100
9|Broj|101
9|Izdavatelj ponude|102
9|Podnositelj upita|103
9|Datum ponude|104
9|Vrijedi do|105
9|Broj predračuna|125
9|Broj ponude|126
9|Broj otpremnice|127
9|OTPREMNICA|150
9|Izdavatelj|151
9|Datum dokumenta|152
9|Referenca računa|153
9|Partner|156
9|Broj narudžbe|157
9|Adresa isporuke|158
9|Poštanska (dostavna) adresa|159
9|IZDATNICA|160
9|Skladište|161
9|Težina|162
9|Volumen|163
9|Serijski broj|164
9|Lokacija na polici|165
9|Broj serije|166
9|PREDRAČUN (PRO FORMA)|200
9|Datum izdavanja|201
9|IZVOD OTVORENIH STAVKI|240
9|Datum stanja|241
9|PODSJETNIK ZA PLAĆANJE|245
9|OPOMENA ZA PLAĆANJE|250
9|Datum|251
9|Valuta|252
9|Predmet|253
9|Ukupni iznos|254
9|Podmireno|255
9|Dugovanje|256
9|NARUDŽBA|300
9|Datum narudžbe|301
9|Način dostave|302
9|Kod kupona|303
9|Napomena|304
9|Ugovoreni rok|305
9|POTVRDA NARUDŽBE|310
9|Jamstvo|351
9|Valjanost|352
9|dana|353
9|mjeseci|354
9|godina|355
9|RADNI NALOG|400
9|Završeno|401
9|Predano|402
9|Naziv uređaja|403
9|Oznaka|404
9|Pribor|405
9|Naziv posla|406
9|Serviser|407
9|POTVRDA O IZVRŠENJU|450
9|Pružatelj usluge|451
9|Naručitelj|452
9|Na temelju potvrde o izvršenju|453
10|Faktura nr|1
10|Wystawca faktury|2
10|Nabywca|3
10|Sposób płatności|4
10|Data wystawienia faktury|5
10|Data sprzedaży|6
10|Termin płatności|7
10|Nazwa|8
10|Kod produktu|9
10|Kod taryfy celnej|10
10|Ilość|11
10|J.m.|12
10|Rabat|13
10|Cena jedn. netto|14
10|VAT|15
10|Wartość netto|16
10|Kwota VAT|17
10|Wartość brutto|18
10|Strona|19
10|Razem do zapłaty|20
10|Odwrotne obciążenie: VAT rozlicza nabywca!|21
10|Razem|22
10|Zaokrąglenie|23
10|FAKTURA|24
10|KOREKTA|25
10|ANULUJĄCA|26
10|oryginał, egz. 1|27
10|kopia uwierzytelniona|28
10|Faktura korygowana|29
10|Faktura anulowana|30
10|Program jest zgodny z przepisami węgierskimi obowiązującymi w dniu wydania wersji.|31
10|W tym VAT|32
10|Numer rachunku bankowego|33
10|NIP|34
10|VAT UE|35
10|WZÓR|36
10|Cena jedn.|37
10|Zapłacono|40
10|Płatność Qvik|41
10|Wystawił|49
10|Nr artykułu|50
10|Numer dokumentu|51
10|Opłata środowiskowa|60
10|Odwrotne obciążenie|61
10|FAKTURA ELEKTRONICZNA|70
10|Zwolnione z podatku|80
10|Niepodlegające VAT|81
10|Termin ważności|90
10|OFERTA|100
10|Numer|101
10|Wystawca oferty|102
10|Zapytujący|103
10|Data oferty|104
10|Ważna do|105
10|Numer faktury pro forma|125
10|Numer oferty|126
10|Numer dowodu dostawy|127
10|DOWÓD DOSTAWY|150
10|Wystawca|151
10|Data dokumentu|152
10|Dotyczy faktury|153
10|Kontrahent|156
10|Numer zamówienia|157
10|Adres dostawy|158
10|Adres korespondencyjny (dostawy)|159
10|WYDANIE ZEWNĘTRZNE|160
10|Magazyn|161
10|Waga|162
10|Objętość|163
10|Numer seryjny|164
10|Lokalizacja|165
10|Numer partii|166
10|FAKTURA PRO FORMA|200
10|Data wystawienia|201
10|POTWIERDZENIE SALDA|240
10|Dzień bilansowy|241
10|PRZYPOMNIENIE O PŁATNOŚCI|245
10|WEZWANIE DO ZAPŁATY|250
10|Data|251
10|Waluta|252
10|Temat|253
10|Kwota całkowita|254
10|Uregulowano|255
10|Zaległość|256
10|ZAMÓWIENIE|300
10|Data zamówienia|301
10|Sposób dostawy|302
10|Kod kuponu|303
10|Uwagi|304
10|Termin realizacji|305
10|POTWIERDZENIE ZAMÓWIENIA|310
10|Gwarancja|351
10|Ważność|352
10|dni|353
10|miesięcy|354
10|lat|355
10|KARTA PRACY|400
10|Wykonano|401
10|Przekazano|402
10|Nazwa urządzenia|403
10|Identyfikator|404
10|Akcesoria|405
10|Nazwa pracy|406
10|Serwisant|407
10|PROTOKÓŁ ODBIORU|450
10|Usługodawca|451
10|Zamawiający|452
10|Na podstawie protokołu odbioru|453
