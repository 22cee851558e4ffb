#!/usr/bin/python3
# Makes the hostile answers and invoice data of this folder: python3 keszites.py <folder>.
# valasz_*: answers of the interface; kivonat_*: digest answers; szamla_*:
# incoming invoice data (the tests name what each must give).
import os, sys
out = sys.argv[1]
os.makedirs(out, exist_ok=True)

API = 'xmlns:ns2="http://schemas.nav.gov.hu/OSA/3.0/api" xmlns:ns3="http://schemas.nav.gov.hu/NTCA/1.0/common"'
DATA = 'xmlns="http://schemas.nav.gov.hu/OSA/3.0/data"'
OK = '<ns3:result><ns3:funcCode>OK</ns3:funcCode></ns3:result>'

def write(name, text):
    with open(os.path.join(out, name), 'w', encoding='utf-8') as f:
        f.write(text)

def line(desc='Termék', qty='1', amounts=None):
    amounts = amounts or ('<lineAmountsNormal><lineNetAmountData><lineNetAmount>100</lineNetAmount>'
                          '<lineNetAmountHUF>100</lineNetAmountHUF></lineNetAmountData><lineVatRate>'
                          '<vatPercentage>0.27</vatPercentage></lineVatRate></lineAmountsNormal>')
    return ('<line><lineDescription>%s</lineDescription><quantity>%s</quantity>'
            '<unitOfMeasure>PIECE</unitOfMeasure>%s</line>' % (desc, qty, amounts))

def normal(amount_tag, value):
    return ('<lineAmountsNormal><lineNetAmountData><lineNetAmount>100</lineNetAmount><lineNetAmountHUF>100'
            '</lineNetAmountHUF></lineNetAmountData><lineVatRate><%s>%s</%s></lineVatRate></lineAmountsNormal>'
            % (amount_tag, value, amount_tag))

def invoice(lines, category='NORMAL', head=''):
    return ('<invoice><invoiceHead><invoiceDetail><invoiceCategory>%s</invoiceCategory>%s</invoiceDetail>'
            '</invoiceHead><invoiceLines>%s</invoiceLines></invoice>' % (category, head, ''.join(lines)))

def data(body, dtd=''):
    return '<?xml version="1.0" encoding="UTF-8"?>%s<InvoiceData %s><invoiceNumber>H-1</invoiceNumber><invoiceMain>%s</invoiceMain></InvoiceData>' % (dtd, DATA, body)

LOL = '<!DOCTYPE %s [<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">' + ''.join(
    '<!ENTITY %s "%s">' % (chr(98 + i), ('&%s;' % chr(97 + i)) * 10) for i in range(9)) + ']>'

# Answers: internal entities, nesting past every schema.
write('valasz_entitas.xml', '<?xml version="1.0"?>' + LOL % 'ns2:TokenExchangeResponse' +
      '<ns2:TokenExchangeResponse %s>%s<ns2:encodedExchangeToken>&j;</ns2:encodedExchangeToken>'
      '</ns2:TokenExchangeResponse>' % (API, OK))
write('valasz_melyseg.xml', '<?xml version="1.0"?><ns2:TokenExchangeResponse %s>%s' % (API, OK) + '<a>' * 5000 +
      '</a>' * 5000 + '</ns2:TokenExchangeResponse>')

# A digest page whose amounts are no amounts.
def digest(net):
    return ('<invoiceDigest><invoiceNumber>K-1</invoiceNumber><supplierTaxNumber>11111111</supplierTaxNumber>'
            '<supplierName>Szállító</supplierName><invoiceIssueDate>2026-02-01</invoiceIssueDate><currency>EUR</currency>'
            '<invoiceNetAmount>%s</invoiceNetAmount><invoiceNetAmountHUF>100</invoiceNetAmountHUF></invoiceDigest>' % net)
for name, net in (('inf', 'inf'), ('nagy', '1e308'), ('nan', 'nan')):
    write('kivonat_%s.xml' % name, '<?xml version="1.0"?><ns2:QueryInvoiceDigestResponse %s>%s'
          '<ns2:invoiceDigestResult><ns2:currentPage>1</ns2:currentPage><ns2:availablePage>1</ns2:availablePage>'
          '%s%s</ns2:invoiceDigestResult></ns2:QueryInvoiceDigestResponse>' % (API, OK, digest('100'), digest(net)))

# Invoice data.
write('szamla_koteg.xml', data(''.join(
    '<batchInvoice><batchIndex>%d</batchIndex>%s</batchInvoice>' % (i + 1, invoice([line('Köteg %d/%d' % (i + 1, j + 1)) for j in range(2)]))
    for i in range(3))))
write('szamla_entitas.xml', data(invoice([line('&j;')]), LOL % 'InvoiceData'))
write('szamla_melyseg.xml', data(invoice([line('<a>' * 5000 + '</a>' * 5000)])))
write('szamla_mennyiseg.xml', data(invoice([line(qty='1e308')])))
write('szamla_afakulcs.xml', data(invoice([line(amounts=normal('vatPercentage', '1e308'))])))
write('szamla_osszeg.xml', data(invoice([line(amounts=normal('vatPercentage', '0.27').replace('>100<', '>1e300<'))])))
write('szamla_egysegar.xml', data(invoice([line(qty='0.01', amounts=normal('vatPercentage', '0.27').replace('>100<', '>100000000000000<'))])))
write('szamla_arfolyam.xml', data(invoice([line()], head='<exchangeRate>1e308</exchangeRate>')))
write('szamla_afatartalom.xml', data(invoice([line(amounts='<lineAmountsSimplified><vatContent>1</vatContent>'
                                                   '<lineGrossAmountSimplified>100</lineGrossAmountSimplified>'
                                                   '</lineAmountsSimplified>')], category='SIMPLIFIED')))
write('szamla_hosszu_nev.xml', data(invoice([line('N' * 101)])))
