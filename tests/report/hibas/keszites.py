#!/usr/bin/python3
# Makes the hostile .xlsx files of this folder: python3 keszites.py <folder>.
# osszeomlo_*.xls (freexl crashes on them) came from fuzzing freexl;
# tavoli_cella.xls is eight xlwt sheets, each with a cell at row 65536,
# column 256; difat_hurok.xls is a compound file header whose DIFAT chain
# points back at itself, with a million DIFAT sectors stated.
import zipfile, struct, io, os, sys
out = sys.argv[1]
os.makedirs(out, exist_ok=True)

CT = '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/></Types>'
WB = '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Lap" sheetId="1" r:id="rId1"/></sheets></workbook>'
RELS = '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>'
STYLES = '<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>'
def sheet(cells):
    return ('<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">%s</row></sheetData></worksheet>' % cells)

def xlsx(name, entries, order=None):
    b = io.BytesIO()
    with zipfile.ZipFile(b, 'w', zipfile.ZIP_DEFLATED) as z:
        for n, d in entries.items():
            z.writestr(n, d)
    data = b.getvalue()
    open(os.path.join(out, name), 'wb').write(data)
    return data

def base(**over):
    e = {'[Content_Types].xml': CT, 'xl/workbook.xml': WB, 'xl/_rels/workbook.xml.rels': RELS,
         'xl/styles.xml': STYLES, 'xl/worksheets/sheet1.xml': sheet('<c r="A1" t="inlineStr"><is><t>jó</t></is></c>')}
    e.update(over)
    return {k: v for k, v in e.items() if v is not None}

# A sound one, the base of the others.
xlsx('jo.xlsx', base(**{'xl/worksheets/sheet1.xml': sheet('<c r="A1" t="inlineStr"><is><t>jó</t></is></c><c><v>5</v></c>')}))

# Zip bombs: an entry stating a size past the limit, and one inflating past the size it states.
# The local and central headers of a zip entry: (offset, uncompressed-size
# field, CRC field) of each.
HEADERS = ((b'PK\x03\x04', 26, 30, 22, 14), (b'PK\x01\x02', 28, 46, 24, 16))
def headers(data, entry):
    for sig, nlen_at, name_at, size_at, crc_at in HEADERS:
        pos = 0
        while True:
            i = data.find(sig, pos)
            if i < 0:
                break
            nlen = struct.unpack_from('<H', data, i + nlen_at)[0]
            if data[i + name_at:i + name_at + nlen] == entry.encode():
                yield i + size_at, i + crc_at
            pos = i + 4

def patch_sizes(data, entry, new_size):
    data = bytearray(data)
    for size_at, _ in headers(data, entry):
        struct.pack_into('<I', data, size_at, new_size)
    return bytes(data)

big = sheet('<c r="A1" t="inlineStr"><is><t>' + 'A' * (2 << 20) + '</t></is></c>')
d = xlsx('bomba.xlsx', base(**{'xl/worksheets/sheet1.xml': big}))
open(os.path.join(out, 'bomba.xlsx'), 'wb').write(patch_sizes(d, 'xl/worksheets/sheet1.xml', 4000))
d = xlsx('bomba_meret.xlsx', base())
open(os.path.join(out, 'bomba_meret.xlsx'), 'wb').write(patch_sizes(d, 'xl/worksheets/sheet1.xml', 0xFFFFFFF0))

# Entity expansion.
lol = '<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">' + ''.join(
    '<!ENTITY %s "%s">' % (chr(98 + i), ('&%s;' % chr(97 + i)) * 10) for i in range(9)) + \
    ']><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>&j;</t></si></sst>'
xlsx('entitas.xlsx', base(**{'xl/sharedStrings.xml': lol,
     'xl/worksheets/sheet1.xml': sheet('<c r="A1" t="s"><v>0</v></c>')}))

# Cell references past every limit.
xlsx('cellahely.xlsx', base(**{'xl/worksheets/sheet1.xml': sheet('<c r="ZZZZZZZZZZZZZZ99999999999999"><v>1</v></c>')}))

# Date cells out of the calendar (read as numbers), and a number that is none.
xlsx('datum.xlsx', base(**{'xl/worksheets/sheet1.xml': sheet('<c r="A1" s="1"><v>1e308</v></c><c r="B1" s="1"><v>-5</v></c>')}))
xlsx('nan.xlsx', base(**{'xl/worksheets/sheet1.xml': sheet('<c r="A1" s="1"><v>NaN</v></c>')}))

# Broken parts: a missing sheet, a bad CRC, cut XML, bad UTF-8, an empty shared string table.
xlsx('hianyzo_lap.xlsx', base(**{'xl/worksheets/sheet1.xml': None}))
d = bytearray(xlsx('crc.xlsx', base(**{'xl/worksheets/sheet1.xml': sheet('<c r="A1"><v>12</v></c>')})))
for _, crc_at in list(headers(d, 'xl/worksheets/sheet1.xml')):
    d[crc_at] ^= 0x55
open(os.path.join(out, 'crc.xlsx'), 'wb').write(bytes(d))
xlsx('xml.xlsx', base(**{'xl/worksheets/sheet1.xml': sheet('<c r="A1"><v>12</v></c>')[:-40]}))
xlsx('utf8.xlsx', base(**{'xl/sharedStrings.xml': b'<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>j\xf3</t></si></sst>',
     'xl/worksheets/sheet1.xml': sheet('<c r="A1" t="s"><v>0</v></c>')}))
xlsx('ures.xlsx', base(**{'xl/sharedStrings.xml': '',
     'xl/worksheets/sheet1.xml': sheet('<c r="A1" t="s"><v>0</v></c>')}))

# A workbook without a sheet.
xlsx('nincs_lap.xlsx', base(**{'xl/workbook.xml': WB.replace('<sheet name="Lap" sheetId="1" r:id="rId1"/>', ''),
     'xl/worksheets/sheet1.xml': None}))
# One cell in the last row and column: a used area of 1,048,576 by 16,384.
xlsx('utolso_cella.xlsx', base(**{'xl/worksheets/sheet1.xml': sheet('<c r="XFD1048576"><v>1</v></c>')}))
# One shared string of 32,000 two-byte letters in 600 cells: 38 MB of text.
xlsx('sok_szoveg.xlsx', base(**{'xl/sharedStrings.xml': '<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>' + 'ő' * 32000 + '</t></si></sst>',
     'xl/worksheets/sheet1.xml': sheet(''.join('<c r="A%d" t="s"><v>0</v></c>' % (i + 1) for i in range(600)))}))
# A cell tag of 80,000 attributes, also in UTF-16 behind a byte-order mark;
# 2,000,001 shared strings (one past the limit) that no cell uses.
attributumok = ''.join(' a%d=""' % i for i in range(80000))
xlsx('sok_attributum.xlsx', base(**{'xl/worksheets/sheet1.xml': sheet('<c r="A1"' + attributumok + '><v>1</v></c>')}))
xlsx('sok_attributum_utf16.xlsx', base(**{'xl/worksheets/sheet1.xml':
     '\ufeff'.encode('utf-16-le') + sheet('<c r="A1"' + attributumok + '><v>1</v></c>').replace('UTF-8', 'UTF-16').encode('utf-16-le')}))
xlsx('sok_megosztott_szoveg.xlsx', base(**{'xl/sharedStrings.xml': '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">' + '<si/>' * 2000001 + '</sst>'}))
# At the limits: a cell tag of 64 attributes, in UTF-16.
xlsx('attributum_hatar.xlsx', base(**{'xl/worksheets/sheet1.xml':
     '\ufeff'.encode('utf-16-le') + sheet('<c r="A1"' + ''.join(' a%d=""' % i for i in range(63)) + '><v>7</v></c>').replace('UTF-8', 'UTF-16').encode('utf-16-le')}))
