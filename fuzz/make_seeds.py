#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

Each seed is laid out the way the target's FuzzedDataProvider takes it apart: byte strings
from the front, numbers and choices from the back (the last byte first, most significant
first).
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SCRAMBLE = 0xA7  # the default FileScrambleKey


class Seed:
    def __init__(self):
        self.front = bytearray()
        self.back = []  # in the order taken

    def bytes(self, data):
        self.front += bytes(data)
        return self

    def number(self, value, low, high):
        span, n = high - low, 0
        while n < 8 and (span >> (8 * n)) > 0:
            n += 1
        r = value - low
        self.back += [(r >> (8 * i)) & 0xFF for i in reversed(range(n))]
        return self

    def flag(self, on):
        return self.number(1 if on else 0, 0, 255)

    def text(self, s):
        # ConsumeRandomLengthString: a backslash doubles, a backslash and another byte ends it.
        self.front += s.encode().replace(b"\\", b"\\\\") + b"\\n"
        return self

    def data(self):
        return bytes(self.front) + bytes(reversed(self.back))


def write(target, name, seed):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(seed.data() if isinstance(seed, Seed) else seed)


def status_report(armed=True, clock=0x012345, with_code=True):
    b = bytearray(64)
    b[0] = 0x84
    b[5] = 0x06
    b[6] = 0x02 if armed else 0x00
    b[7] = 0x20
    b[8] = 0x01
    b[9] = 0x80
    b[10] = 0x08
    b[12] = 0x4B
    if with_code:
        b[13] = 0x30 | 0x80
        b[14] = 0x31
        b[15:23] = bytes([0x5D, 0x1F, 0xE0, 0x33, 0x21, 0x43, 0x65, 0x07])
    b[24:27] = clock.to_bytes(3, "little")
    b[61] = 0xF0
    b[62] = 0xD8
    return b


def image():
    img = bytearray(256)
    img[3:9] = bytes([0x21, 0x43, 0x65, 0x07, 0x10, 0x00])        # a taught remote
    img[27:34] = bytes([0x10, 0x32, 0x54, 0x06, 0x01, 0x02, 0x03])  # a taught token
    img[164:167] = bytes([0x00, 0x10, 0x00])                        # clock at the last listing
    img[167] = 176                                                  # history pointer
    for k, slot in enumerate(range(168, 256, 4)):
        img[slot:slot + 4] = bytes([k * 7 & 0xFF, 0x0F, 0x00, [1, 2, 4, 8, 3, 0, 255, 16][k % 8]])
    return img


def link_seeds():
    def reports(length, *items):
        s = Seed().number(length, -2, 300).number(0, 0, 255)
        for r in items:
            s.number(len(r), 0, 320).bytes(r)
        return s

    read = bytes([0x81, 0, 0, 0, 58, 58]) + bytes(range(58))
    write("link_input_report_fuzz", "connection", reports(65, status_report(), read,
                                                           bytes([0x81, 0, 0, 0, 232, 24]) + bytes(24),
                                                           bytes([0x83]), bytes([0x82])))
    write("link_input_report_fuzz", "read_past_the_image", reports(65, bytes([0x81, 0, 0, 0, 250, 58]) + bytes(58)))
    write("link_input_report_fuzz", "short_after_long", reports(65, status_report(), bytes([0x84, 1, 2])))
    write("link_input_report_fuzz", "short_device", reports(8, bytes([0x81, 0, 0, 0, 10, 58]) + bytes(58)))


def status_seed(version, report, clock=0, flags=(False,) * 4):
    s = Seed().number(version, 0, 5)
    for f in flags:
        s.flag(f)
    s.number(clock, 0, 0xFFFFFF).number(0, 0, 0x0FFFFFFF).number(0, 0, 0xFFFFFF)
    for _ in range(3):
        s.flag(False)
    return s.bytes(report)


def status_seeds():
    write("status_report_fuzz", "armed_v130", status_seed(1, status_report()))
    write("status_report_fuzz", "disarmed_v100", status_seed(0, status_report(armed=False, with_code=False)))
    write("status_report_fuzz", "service_short", status_seed(3, bytes([0x84, 0, 0, 0, 0, 0, 0x08, 0, 0, 0x80])))


def radio_seeds():
    s = Seed().flag(False).bytes(status_report()[:23])
    s.number(0x0654321, 0, 0xFFFFFFFF).number(0x1234, 0, 0xFFFFFFFF).number(1, 0, 255).flag(False)
    s.number(0xDEADBEEF, 0, 0xFFFFFFFF)
    write("radio_code_fuzz", "remote", s)
    s = Seed().flag(True).number(0x5CEC6701B79FD949, 0, 2**64 - 1).number(2, 0, 15).number(6, 0, 15)
    s.bytes(status_report()[:23]).number(0x0ABCDEF, 0, 0xFFFFFFFF).number(0x123456, 0, 0xFFFFFFFF)
    s.number(8, 0, 255).flag(True).number(0, 0, 0xFFFFFFFF)
    write("radio_code_fuzz", "token_own_keys", s)


def settings_seeds():
    scrambled = bytes(b ^ SCRAMBLE for b in image())
    write("settings_file_fuzz", "whole", Seed().bytes(scrambled).number(0x55, 0, 255))
    write("settings_file_fuzz", "short", Seed().bytes(scrambled[:100]).number(0, 0, 255))
    write("settings_file_fuzz", "long", Seed().bytes(scrambled + bytes([1, 2, 3])).number(0xFF, 0, 255))


def settings_json_seeds():
    with open(os.path.join(HERE, "..", "tests", "settings", "data", "known_settings.json"), "rb") as f:
        whole = f.read()
    write("settings_json_fuzz", "whole", Seed().bytes(whole))
    write("settings_json_fuzz", "some", Seed().bytes(
        b'{"locks.unlock.a1_ms": 1000, "anti_theft.active": false, "anti_theft.authorisation": null,'
        b' "codes.program": "000012345", "arming.door_switch_1": "ground"}'))
    write("settings_json_fuzz", "refused", Seed().bytes(b'{"locks.lock.b2_ms": 0, "locks.lock.d2_ms": 400}'))


def ui_state_seeds():
    ini = ("\ufeff[SAVEDIALOG]\r\nPATH=C:\\Ustawienia\\zapis\r\n\r\n[opendialog1]\r\n ; komentarz\r\n"
           "Path = /home/monter/pliki \r\n[FORM1]\r\nTOP=120\r\nLEFT=-8\r\nTOP=5\r\n")
    write("ui_state_file_fuzz", "written_by_hand", Seed().flag(True).bytes(ini.encode()))
    s = Seed().flag(False).text("/home/monter/Zapisane ustawienia").text("/media/pendrive/łódź")
    s.number(2**31 + 100, 0, 2**32 - 1).number(2**31 - 30, 0, 2**32 - 1).bytes(b"[FORM1]\nTOP=1\n")
    write("ui_state_file_fuzz", "written_and_edited", s)


def password_seeds():
    key = [0x3A, 0xC5, 0x17, 0x6E, 0x91, 0x2B, 0xD4, 0x58]
    mask = 0
    for k in key:
        mask ^= k
    stored = bytes(b ^ mask for b in "serwis".encode("cp1250"))
    write("password_file_fuzz", "stored", Seed().number(1, 0, 7).text("serwis").bytes(stored))
    write("password_file_fuzz", "polish_letters", Seed().number(3, 0, 7).text("Zażółć").bytes(b""))
    write("password_file_fuzz", "missing", Seed().number(0, 0, 7).text("").bytes(b""))


def calendar(s, year, month, day, hour, minute):
    days = [31, 29 if (year % 4 == 0 and year % 100) or year % 400 == 0 else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    return (s.number(year, 1, 9999).number(month, 1, 12).number(day, 1, days[month - 1])
            .number(hour, 0, 23).number(minute, 0, 59))


def history_seeds():
    write("history_ring_fuzz", "listed", calendar(Seed(), 2026, 3, 15, 12, 0).flag(True)
          .number(0x100000, 0, 0xFFFFFF).bytes(image()))
    cleared = image()
    cleared[167] = 168
    cleared[168:256] = bytes(88)
    write("history_ring_fuzz", "cleared", calendar(Seed(), 2024, 2, 29, 0, 5).flag(False)
          .number(5, 0, 0xFFFFFFFF).bytes(cleared))
    for name, now, elapsed in [("nothing_elapsed", (2009, 2, 7, 8, 5), 0),
                               ("forty_days", (2010, 3, 15, 9, 30), 40 * 1440),
                               ("february_borrow", (2012, 3, 1, 0, 5), 30 * 1440 + 10),
                               ("counter_wrapped", (2026, 12, 31, 23, 59), 0xFFFFFF)]:
        write("event_time_fuzz", name, calendar(Seed(), *now).number(elapsed, 0, 0xFFFFFFFF))


def remote_seeds():
    write("remote_records_fuzz", "taught", Seed().bytes(image()))
    full = bytearray(256)
    full[3:55] = bytes([0xFF]) * 52
    write("remote_records_fuzz", "all_ones", Seed().bytes(full))


if __name__ == "__main__":
    link_seeds()
    status_seeds()
    radio_seeds()
    settings_seeds()
    settings_json_seeds()
    ui_state_seeds()
    password_seeds()
    history_seeds()
    remote_seeds()
