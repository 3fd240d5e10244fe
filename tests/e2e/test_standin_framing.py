"""The stand-in server's own framing: requests in, server messages out."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "standin"))

from wire import (FrameError, RequestReader, ServerMessageReader, encode_request,  # noqa: E402
                  encode_server_message)


def frame(text: str) -> bytes:
    body = text.encode("utf-8")
    return f"{len(body):04d}".encode() + body


class RequestReaderTest(unittest.TestCase):
    def test_frame_split_over_reads_comes_out_once_at_its_last_byte(self):
        data = frame("2003|1|3|2|5")
        for cut in range(1, len(data)):
            with self.subTest(cut=cut):
                r = RequestReader()
                self.assertEqual(r.feed(data[:cut]), [])
                got = r.feed(data[cut:])
                self.assertEqual([(q.code, q.fields) for q in got], [("2003", ["1", "3", "2", "5"])])
                self.assertEqual(r.pending, b"")
        r = RequestReader()
        got = [q for b in data for q in r.feed(bytes([b]))]
        self.assertEqual([q.text for q in got], ["2003|1|3|2|5"])

    def test_several_frames_in_one_read_come_out_in_order(self):
        r = RequestReader()
        got = r.feed(frame("9000") + frame("2018|800123456|pw|3") + frame("2005") + b"00")
        self.assertEqual([q.text for q in got], ["9000", "2018|800123456|pw|3", "2005"])
        self.assertEqual(got[0].prefix, "0004")
        self.assertEqual(r.pending, b"00")
        self.assertEqual([q.text for q in r.feed(b"042006")], ["2006"])

    def test_prefix_width_follows_the_byte_count(self):
        # Texts around the four-digit limit, where the prefix's digits run straight into the code's.
        cases = [
            ("short", "9000", "0004"),
            ("1000 bytes", "2019|" + "a" * 995, "1000"),
            ("9999 bytes", "2019|" + "b" * 9994, "9999"),
            ("10000 bytes", "2019|" + "c" * 9995, "10000"),
            ("123456 bytes", "1402|" + "d" * 123451, "123456"),
        ]
        for name, text, prefix in cases:
            with self.subTest(name):
                data = encode_request(text)
                self.assertTrue(data.startswith(prefix.encode() + text[:4].encode()))
                r = RequestReader()
                got = r.feed(data[:len(prefix) + 6]) + r.feed(data[len(prefix) + 6:] + frame("2005"))
                self.assertEqual([(q.prefix, q.code, len(q.text)) for q in got],
                                 [(prefix, text[:4], len(text)), ("0004", "2005", 4)])

    def test_prefix_counts_utf8_bytes_of_chinese_text(self):
        self.assertEqual(encode_request("ab12张三"), b"0010ab12" + "张三".encode())
        nick = "2019|800123456|逍遥子|3|3"
        r = RequestReader()
        data = encode_request(nick)
        self.assertEqual(data[:4], b"0028")
        got = r.feed(data[:12]) + r.feed(data[12:])
        self.assertEqual(got[0].fields, ["800123456", "逍遥子", "3", "3"])
        self.assertTrue(got[0].utf8_ok)

    def test_broken_streams(self):
        cases = [
            ("prefix not decimal", frame("2005") + b"00x4abcd"),
            ("a 0 byte after a request, as server frames have", frame("2005") + b"\x00" + frame("2006")),
            ("digits without end", frame("2005") + b"9" * 40),
        ]
        for name, data in cases:
            with self.subTest(name):
                r = RequestReader()
                with self.assertRaises(FrameError) as ctx:
                    r.feed(data)
                self.assertEqual([q.text for q in ctx.exception.requests], ["2005"])

    def test_text_that_is_not_utf8_is_flagged_not_lost(self):
        r = RequestReader()
        got = r.feed(b"00072019|\xff\xfe")
        self.assertFalse(got[0].utf8_ok)
        self.assertEqual(got[0].raw, b"2019|\xff\xfe")
        self.assertEqual(got[0].code, "2019")


class ServerMessageTest(unittest.TestCase):
    def test_encoding(self):
        cases = [
            ("result only", "9000|0", b"00069000|0\x00"),
            ("chinese counts bytes", "1402|0|你好", b"0013" + "1402|0|你好".encode() + b"\x00"),
            ("largest", "1|" + "x" * 9997, b"9999" + b"1|" + b"x" * 9997 + b"\x00"),
        ]
        for name, text, want in cases:
            with self.subTest(name):
                self.assertEqual(encode_server_message(text), want)

    def test_texts_that_cannot_be_framed_are_refused(self):
        for text in ["1|" + "x" * 9998, "2001|0|a\x00b", "1402|0|" + "字" * 3331]:
            with self.subTest(length=len(text.encode())):
                with self.assertRaises(ValueError):
                    encode_server_message(text)

    def test_client_side_reader_round_trip_over_any_split(self):
        texts = ["2020|0|1700000000", "2001|0|12`340`150`28000`38`22`60`1200`30`逍遥子`", "2005|0"]
        data = b"".join(encode_server_message(t) for t in texts)
        for cut in range(0, len(data), 7):
            with self.subTest(cut=cut):
                r = ServerMessageReader()
                self.assertEqual(r.feed(data[:cut]) + r.feed(data[cut:]), texts)


if __name__ == "__main__":
    unittest.main()
