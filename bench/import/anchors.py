# The import bench's anchors, run by Debian's python3 (bench/import/setup installs pandas and
# openpyxl): writes the workbook of a CSV file, and times pandas.read_csv and openpyxl's read-only
# reader over the bench's files. Prints one JSON object.
import csv
import datetime
import json
import sys
import time


def write_xlsx(source, target):
    from openpyxl import Workbook
    book = Workbook(write_only=True)
    sheet = book.create_sheet("Transactions")
    with open(source, newline="", encoding="utf-8") as f:
        rows = csv.reader(f)
        sheet.append(next(rows))
        for row in rows:
            date = datetime.date.fromisoformat(row[0])
            cells = [date, row[1], row[2], float(row[3])] + [c if c else None for c in row[4:]]
            sheet.append(cells)
    book.save(target)
    return {}


def timed(reps, once):
    times = []
    result = None
    for _ in range(reps):
        start = time.perf_counter()
        result = once()
        times.append((time.perf_counter() - start) * 1000)
    return {"ms": times, "rows": result}


def pandas_read_csv(path, reps):
    import pandas
    return timed(reps, lambda: len(pandas.read_csv(path)))


def openpyxl_read_only(path, reps):
    from openpyxl import load_workbook

    def once():
        book = load_workbook(path, read_only=True)
        rows = sum(1 for _ in book["Transactions"].iter_rows(values_only=True))
        book.close()
        return rows

    return timed(reps, once)


if __name__ == "__main__":
    mode = sys.argv[1]
    if mode == "write-xlsx":
        out = write_xlsx(sys.argv[2], sys.argv[3])
    elif mode == "pandas":
        out = pandas_read_csv(sys.argv[2], int(sys.argv[3]))
    else:
        out = openpyxl_read_only(sys.argv[2], int(sys.argv[3]))
    print(json.dumps(out))
