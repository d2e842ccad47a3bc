"""Check an Intel HEX file: every record's checksum, the record types
(00 data, 01 end, 02 extended segment address, 03 start segment address,
04 extended linear address, 05 start linear address), that data addresses
rise without overlap and that the file ends with the end record. Prints the
highest address reached."""
import sys

last_end = -1
base = 0
records = [l.strip() for l in open(sys.argv[1]) if l.strip()]
for n, rec in enumerate(records, 1):
    assert rec[0] == ":", "line %d: no ':'" % n
    raw = bytes.fromhex(rec[1:])
    length, addr, kind = raw[0], raw[1] << 8 | raw[2], raw[3]
    data = raw[4:-1]
    assert len(data) == length, "line %d: length" % n
    assert sum(raw) % 256 == 0, "line %d: checksum" % n
    if kind == 0:
        start = base + addr
        assert start >= last_end, "line %d: overlap or descending" % n
        assert addr + length <= 0x10000, "line %d: record crosses 64 KiB" % n
        last_end = start + length
    elif kind == 2:
        base = (data[0] << 8 | data[1]) << 4
    elif kind == 4:
        base = (data[0] << 8 | data[1]) << 16
    elif kind == 1:
        assert n == len(records), "end record before the end"
    else:
        assert kind in (3, 5), "line %d: record type %d" % (n, kind)
assert records[-1] == ":00000001FF"
print("ihex ok: %d records up to 0x%X" % (len(records), last_end))
