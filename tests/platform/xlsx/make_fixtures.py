#!/usr/bin/env python3
"""Writes the small workbooks the XLSX and ZIP tests read (into fixtures/ beside this script).

The ZIP writer is our own so that the hostile files can break exactly one rule each: a bad
CRC, entries that overlap, headers that disagree, a bomb, names that escape, and so on.
Run it again after changing a case: python3 tests/platform/xlsx/make_fixtures.py
"""
import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parent / "fixtures"


def entry(name, data, **changes):
    if isinstance(name, str):
        name = name.encode()
    if isinstance(data, str):
        data = data.encode()
    e = {"name": name, "data": data, "method": 8, "flags": 0}
    e.update(changes)
    return e


def zip_bytes(entries, zip64=False):
    """Local headers, then the central directory and the end record. An entry may override
    what its headers declare (crc, size, csize, flags, method) or its local name."""
    body = bytearray()
    central = bytearray()
    for e in entries:
        data = e["data"]
        raw = zlib.compress(data, 9)[2:-4] if e["method"] == 8 else data
        raw = e.get("raw", raw)
        crc = e.get("crc", zlib.crc32(data))
        size = e.get("size", len(data))
        csize = e.get("csize", len(raw))
        offset = e.get("offset", len(body))
        flags, method = e["flags"], e["method"]
        descriptor = bool(flags & 0x8)
        local_name = e.get("local_name", e["name"])
        if zip64:
            extra = struct.pack("<HHQQ", 1, 16, size, csize)
            local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 45, flags, method, 0, 0x21,
                                crc, 0xFFFFFFFF, 0xFFFFFFFF, len(local_name), len(extra))
            body += local + local_name + extra
        else:
            lcrc, lsize, lcsize = (0, 0, 0) if descriptor else (crc, size, csize)
            lcrc = e.get("local_crc", lcrc)
            local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, e.get("local_flags", flags), method, 0, 0x21,
                                lcrc, lcsize, lsize, len(local_name), 0)
            body += local + local_name
        body += raw
        if descriptor:
            body += struct.pack("<IIII", 0x08074B50, crc, csize, size)
        if zip64:
            extra = struct.pack("<HHQQQ", 1, 24, size, csize, offset)
            central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 45, 45, flags, method, 0, 0x21, crc,
                                   0xFFFFFFFF, 0xFFFFFFFF, len(e["name"]), len(extra), 0, 0, 0, 0, 0xFFFFFFFF)
            central += e["name"] + extra
        else:
            central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, flags, method, 0, 0x21, crc,
                                   csize, size, len(e["name"]), 0, 0, 0, 0, 0, offset)
            central += e["name"]
    out = bytes(body) + bytes(central)
    count, cd_size, cd_offset = len(entries), len(central), len(body)
    if zip64:
        end64_at = len(out)
        out += struct.pack("<IQHHIIQQQQ", 0x06064B50, 44, 45, 45, 0, 0, count, count, cd_size, cd_offset)
        out += struct.pack("<IIQI", 0x07064B50, 0, end64_at, 1)
        out += struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
    else:
        out += struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, cd_size, cd_offset, 0)
    return out


NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
RNS = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
PKG_RELS = "http://schemas.openxmlformats.org/package/2006/relationships"


def rels(items):
    body = "".join(f'<Relationship Id="{i}" Type="{REL}{t}" Target="{target}"{extra}/>'
                   for i, t, target, extra in items)
    return f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="{PKG_RELS}">{body}</Relationships>'


def sheet_xml(rows_xml):
    return f'<?xml version="1.0" encoding="UTF-8"?><worksheet {NS}><sheetData>{rows_xml}</sheetData></worksheet>'


def workbook_entries(sheets, shared=None, styles=None, date1904=False, sheet_rels=None, prefix=""):
    """sheets: (name or None, sheet xml). Writes a package as Excel lays it out."""
    sheet_tags = "".join(
        (f'<sheet name="{name}"' if name is not None else "<sheet") + f' sheetId="{n}" r:id="rId{n}"/>'
        for n, (name, _) in enumerate(sheets, 1))
    pr = '<workbookPr date1904="1"/>' if date1904 else "<workbookPr/>"
    workbook = f'<?xml version="1.0" encoding="UTF-8"?><workbook {NS} {RNS}>{pr}<sheets>{sheet_tags}</sheets></workbook>'
    links = sheet_rels or [(f"rId{n}", "worksheet", f"worksheets/sheet{n}.xml", "") for n in range(1, len(sheets) + 1)]
    links = list(links)
    files = [("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>'),
             ("_rels/.rels", rels([("rId1", "officeDocument", "xl/workbook.xml", "")])),
             ("xl/workbook.xml", workbook)]
    if shared is not None:
        links.append(("rIdS", "sharedStrings", "sharedStrings.xml", ""))
        files.append(("xl/sharedStrings.xml", shared))
    if styles is not None:
        links.append(("rIdT", "styles", "/xl/styles.xml", ""))
        files.append(("xl/styles.xml", styles))
    files.append(("xl/_rels/workbook.xml.rels", rels(links)))
    for n, (_, xml) in enumerate(sheets, 1):
        files.append((f"xl/worksheets/sheet{n}.xml", xml))
    return [entry(prefix + name, data) for name, data in files]


def sst(*items):
    return f'<?xml version="1.0" encoding="UTF-8"?><sst {NS} count="{len(items)}">' + "".join(f"<si>{i}</si>" for i in items) + "</sst>"


def styles_xml(num_fmts, xf_ids):
    fmts = "".join(f'<numFmt numFmtId="{i}" formatCode="{code}"/>' for i, code in num_fmts)
    xfs = "".join(f'<xf numFmtId="{i}" fontId="0"/>' for i in xf_ids)
    return (f'<?xml version="1.0" encoding="UTF-8"?><styleSheet {NS}><numFmts count="{len(num_fmts)}">{fmts}</numFmts>'
            f'<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs><cellXfs count="{len(xf_ids)}">{xfs}</cellXfs></styleSheet>')


def row(n, *cells):
    return f'<row r="{n}">' + "".join(cells) + "</row>"


def c(ref, value=None, t=None, s=None, inline=None):
    attrs = f' r="{ref}"' + (f' t="{t}"' if t else "") + (f' s="{s}"' if s is not None else "")
    inner = (f"<v>{value}</v>" if value is not None else "") + (f"<is>{inline}</is>" if inline is not None else "")
    return f"<c{attrs}>{inner}</c>" if inner else f"<c{attrs}/>"


def write(name, data):
    (OUT / name).write_bytes(data)


def dates_sheet():
    # Style positions: 0 general, 1 built-in 14, 2 built-in 0.00, 3 custom 164, 4 custom time-only.
    serials = ["45306", "45306.75", "61", "60", "1", "0"]
    rows = [row(1, c("A1", "Date", t="str"), c("B1", "Other", t="str"))]
    for n, serial in enumerate(serials, 2):
        rows.append(row(n, c(f"A{n}", serial, s=1)))
    rows.append(row(8, c("A8", "45306", s=0), c("B8", "45306", s=2)))
    rows.append(row(9, c("A9", "45306", s=3), c("B9", "0.5", s=4)))
    rows.append(row(10, c("A10", "soon", s=1), c("B10", "2024-01-15T00:00:00Z", t="d")))
    # Date cells as spreadsheet programs write them: ISO 8601 text, with or without a time.
    rows.append(row(11, c("A11", "2026-01-15", t="d"), c("B11", "2026-01-15T10:30:00.000", t="d"),
                    c("C11", "2026-01-31T23:30:00-05:00", t="d")))
    rows.append(row(12, c("A12", "2026-02-30", t="d"), c("B12", "T10:30:00", t="d"), c("C12", "2026-1-5", t="d")))
    return sheet_xml("".join(rows))


def main():
    OUT.mkdir(exist_ok=True)
    date_styles = styles_xml([(164, "dd/mm/yyyy"), (165, "[h]:mm:ss")], [0, 14, 2, 164, 165])

    write("dates.xlsx", zip_bytes(workbook_entries([("Transactions", dates_sheet())], styles=date_styles)))
    write("dates1904.xlsx", zip_bytes(workbook_entries(
        [("Transactions", sheet_xml(row(1, c("A1", "43844", s=1), c("B1", "0", s=3), c("C1", "43844", t="d"))))],
        styles=date_styles, date1904=True)))

    shared = sst("<t>Payee</t>", '<r><rPr><b/></rPr><t>Coffee </t></r><r><t xml:space="preserve">&amp; cake</t></r>',
                 '<t>東京</t><rPh sb="0" eb="2"><t>トウキョウ</t></rPh><phoneticPr fontId="1"/>')
    write("cells.xlsx", zip_bytes(workbook_entries([("Transactions", sheet_xml("".join([
        row(1, c("A1", "0", t="s"), c("B1", "1", t="s"), c("C1", "2", t="s")),
        row(2, c("A2", t="inlineStr", inline="<t>Inline</t>"), c("B2", t="inlineStr", inline="<r><t>In</t></r><r><t>runs</t></r>"),
            c("C2", "1", t="b"), c("D2", "0", t="b")),
        row(3, c("A3", "1234.5"), c("B3", "1.5E-3", t="n"), c("C3", "#DIV/0!", t="e"), c("D3", "Total", t="str")),
    ])))], shared=shared)))

    write("gaps.xlsx", zip_bytes(workbook_entries([("Transactions", sheet_xml("".join([
        row(1, c("A1", "h", t="str")),
        row(2, c("B2", "b", t="str"), c("D2", "d", t="str")),
        row(3, c("A3", "a", t="str"), c("C3", s=0)),
        row(4, c("A4", " \t\u00a0\u3000", t="str"), c("B4", s=0)),
        row(5, c("B5", "line&#10;break", t="str")),
        row(6),
        row(7, c("C7", "late", t="str"), c("A7", "early", t="str")),
        # A row without its number follows the one before.
        '<row><c r="A8" t="str"><v>unnumbered</v></c></row>',
    ])))])))

    write("empty.xlsx", zip_bytes(workbook_entries([("Budget", sheet_xml(row(1, c("A1", "  ", t="str")) + row(2)))])))
    write("empty-unnamed.xlsx", zip_bytes(workbook_entries([(None, sheet_xml(""))])))
    # Sheets stored with data descriptors, as streaming writers do.
    two = workbook_entries([("Summary", sheet_xml(row(1, c("A1", "summary", t="str")))),
                            ("transactions", sheet_xml(row(1, c("A1", "wanted", t="str"))))])
    write("sheets.xlsx", zip_bytes([dict(e, flags=0x8) for e in two]))
    write("zip64.xlsx", zip_bytes(workbook_entries([("Transactions", sheet_xml(row(1, c("A1", "wide", t="str"))))]), zip64=True))
    # Elements under a prefix, and a namespace declared on a cell (its xmlns:r is no reference).
    prefixed = ('<?xml version="1.0"?><x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
                '<x:sheetData><x:row r="1"><x:c r="B1" t="inlineStr" xmlns:r="urn:r"><x:is><x:t>prefixed</x:t></x:is></x:c>'
                '</x:row></x:sheetData></x:worksheet>')
    write("prefixed.xlsx", zip_bytes(workbook_entries([("Transactions", prefixed)])))
    # A malformed style sheet is read on without (no dates); a named table that is missing or
    # malformed damages the cells that refer to it, and only those.
    styled = sheet_xml(row(1, c("A1", "0", t="s"), c("B1", "45306", s=1)))
    write("broken-styles.xlsx", zip_bytes(workbook_entries([("Transactions", styled)], shared=sst("<t>kept</t>"),
                                                           styles="<styleSheet><cellXfs><xf")))
    broken = [e for e in workbook_entries([("Transactions", styled)], shared=sst("<t>gone</t>"), styles="<styleSheet><cellXfs><xf")
              if e["name"] != b"xl/sharedStrings.xml"]
    write("broken-parts.xlsx", zip_bytes(broken))
    truncated = sst("<t>Date</t>", "<t>Amount</t>")[:-20]
    write("damaged-strings.xlsx", zip_bytes(workbook_entries(
        [("Transactions", sheet_xml(row(1, c("A1", "0", t="s"), c("B1", "1", t="s")) + row(2, c("A2", "45306", s=1))))],
        shared=truncated, styles=date_styles)))
    write("damaged-strings-unused.xlsx", zip_bytes(workbook_entries(
        [("Transactions", sheet_xml(row(1, c("A1", t="inlineStr", inline="<t>Date</t>"))))], shared=truncated)))
    # Shared-string cells whose text is nowhere: past the table's end, not an index, no table.
    two = sst("<t>Date</t>", "<t>Amount</t>")
    for name, value, table in [("strings-index-past.xlsx", "2", two), ("strings-not-an-index.xlsx", "x", two),
                               ("strings-without-table.xlsx", "0", None)]:
        write(name, zip_bytes(workbook_entries(
            [("Transactions", sheet_xml(row(1, c("A1", "Date", t="str"), c("B1", "Amount", t="str"))
                                        + row(2, c("A2", "2026-01-15", t="str"), c("B2", value, t="s"))))],
            shared=table)))
    write("no-sheets.xlsx", zip_bytes(workbook_entries([])))
    write("plain.xlsx", b"Date,Amount\n2024-01-15,12.50\n")

    # One rule broken per file.
    def plain_book(rows_xml=row(1, c("A1", "x", t="str")), **kw):
        return workbook_entries([("Transactions", sheet_xml(rows_xml))], **kw)

    def with_sheet(change):
        entries = plain_book()
        return [change(e) if e["name"] == b"xl/worksheets/sheet1.xml" else e for e in entries]

    write("column-past-xfd.xlsx", zip_bytes(plain_book(row(1, c("XFD1", "last", t="str"), c("XFE1", "past", t="str")))))
    bomb = sheet_xml(row(1, c("A1", "x", t="str")) + " " * (2 << 20))
    write("bomb.xlsx", zip_bytes([e if e["name"] != b"xl/worksheets/sheet1.xml" else entry(e["name"], bomb) for e in plain_book()]))
    write("bomb-undeclared.xlsx", zip_bytes([e if e["name"] != b"xl/worksheets/sheet1.xml" else entry(e["name"], bomb, size=1000)
                                             for e in plain_book()]))
    write("beyond-declared.xlsx", zip_bytes(with_sheet(lambda e: dict(e, size=len(e["data"]) - 10))))
    write("bad-crc.xlsx", zip_bytes(with_sheet(lambda e: dict(e, crc=zlib.crc32(e["data"]) ^ 1))))
    write("headers-disagree.xlsx", zip_bytes(with_sheet(lambda e: dict(e, local_crc=0x1234))))
    write("encrypted.xlsx", zip_bytes(with_sheet(lambda e: dict(e, flags=0x1))))
    write("unknown-method.xlsx", zip_bytes(with_sheet(lambda e: dict(e, method=12, raw=e["data"]))))
    for case, name in [("absolute", b"/etc/sheet.xml"), ("dotdot", b"xl/../../sheet.xml"),
                       ("backslash", b"xl\\sheet.xml"), ("nul", b"xl/sheet\0.xml")]:
        write(f"name-{case}.xlsx", zip_bytes(plain_book() + [entry(name, "<x/>")]))
    write("name-repeated.xlsx", zip_bytes(plain_book() + [entry("XL/Workbook.xml", "<x/>")]))

    # The sheet's local header sits inside the styles entry's stored bytes.
    book = plain_book()
    sheet = next(e for e in book if e["name"] == b"xl/worksheets/sheet1.xml")
    others = [e for e in book if e is not sheet]
    prefix = zip_bytes(others)
    inner = zip_bytes([dict(sheet, method=0)])
    inner_local = inner[: inner.index(b"PK\x01\x02")]
    carrier = entry("xl/carrier.bin", inner_local, method=0)
    carrier_offset = len(prefix[: prefix.index(b"PK\x01\x02")])
    write("overlap.xlsx", zip_bytes(others + [carrier, dict(sheet, method=0, offset=carrier_offset + 30 + len(b"xl/carrier.bin"), raw=b"", csize=len(sheet["data"]))]))

    write("relationship-external.xlsx", zip_bytes(plain_book(
        sheet_rels=[("rId1", "worksheet", "file:///etc/passwd", ' TargetMode="External"')])))
    write("relationship-outside.xlsx", zip_bytes(plain_book(sheet_rels=[("rId1", "worksheet", "../../sheet1.xml", "")])))
    write("doctype.xlsx", zip_bytes(with_sheet(lambda e: entry(e["name"], e["data"].replace(
        b"<worksheet", b'<!DOCTYPE worksheet SYSTEM "http://example.invalid/w.dtd"><worksheet', 1)))))
    laughs = ('<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>'
              f'<sst {NS}><si><t>&b;</t></si></sst>')
    write("entity-in-shared-strings.xlsx", zip_bytes(plain_book(row(1, c("A1", "0", t="s")), shared=laughs)))


if __name__ == "__main__":
    main()
