"""Framing of the game protocol, seen from the server's side.

A client request is a decimal length prefix of at least four digits (zero-padded, written
whole when the count needs more digits) followed by exactly that many bytes of UTF-8 text
"code|field|field...", with nothing after it. A server message is exactly four ASCII digits
of the byte count of its UTF-8 text "code|result|data...", the text, then one 0 byte.

The server's reader and writer live here; the client's pair (encode_request and
ServerMessageReader) lets the stand-in's own tests play the client without the real one.
"""

from __future__ import annotations

from dataclasses import dataclass, field

MIN_PREFIX_DIGITS = 4
SERVER_PREFIX_DIGITS = 4
MAX_SERVER_TEXT_BYTES = 10 ** SERVER_PREFIX_DIGITS - 1
FRAME_END = 0

# The server codes of this game are four-digit numbers. A request's prefix and its code
# are both runs of digits with nothing between them, so once the prefix needs more than
# four digits (a text of 10000 bytes or more) the code's width is what tells them apart.
CODE_DIGITS = 4

# A request longer than this is taken as a broken stream rather than buffered forever.
MAX_REQUEST_BYTES = 16 * 1024 * 1024
_MAX_DIGIT_RUN = len(str(MAX_REQUEST_BYTES)) + CODE_DIGITS + 1

_DIGITS = frozenset(b"0123456789")


class FrameError(Exception):
    """The byte stream cannot be read as requests; the connection should be dropped."""

    def __init__(self, message: str, data: bytes = b""):
        super().__init__(message)
        self.data = bytes(data)
        self.requests: list[Request] = []


@dataclass
class Request:
    """One request as it arrived: the prefix digits, the raw text bytes and their reading."""

    prefix: str
    raw: bytes
    text: str
    utf8_ok: bool
    code: str = ""
    fields: list[str] = field(default_factory=list)

    @property
    def frame_bytes(self) -> int:
        return len(self.prefix) + len(self.raw)


def _split(text: str) -> tuple[str, list[str]]:
    parts = text.split("|")
    return parts[0], parts[1:]


def encode_server_message(text: str) -> bytes:
    """Frames one server message: four digits, the UTF-8 text, one 0 byte."""
    body = text.encode("utf-8")
    if len(body) > MAX_SERVER_TEXT_BYTES:
        raise ValueError(f"server message of {len(body)} bytes does not fit a four-digit prefix")
    if FRAME_END in body:
        raise ValueError("server message text contains a 0 byte, which would end the frame early")
    return f"{len(body):0{SERVER_PREFIX_DIGITS}d}".encode("ascii") + body + bytes([FRAME_END])


def join_message(code, result=None, data=None) -> str:
    """Builds "code|result|data..." (or "code" alone when there is no result)."""
    parts = [str(code)]
    if result is not None:
        parts.append(str(result))
    parts.extend(str(d) for d in (data or []))
    return "|".join(parts)


def encode_request(text: str) -> bytes:
    """Frames one request the way a client must: at least four digits, then the text."""
    body = text.encode("utf-8")
    return f"{len(body):0{MIN_PREFIX_DIGITS}d}".encode("ascii") + body


class RequestReader:
    """Cuts a client's byte stream into requests, whatever the sizes of the reads."""

    def __init__(self, max_request_bytes: int = MAX_REQUEST_BYTES):
        self._buf = bytearray()
        self._max = max_request_bytes

    @property
    def pending(self) -> bytes:
        """Bytes received and not yet part of a complete request."""
        return bytes(self._buf)

    def feed(self, data: bytes) -> list[Request]:
        """Adds bytes and returns every request they complete, in order.

        Raises FrameError when the stream cannot be a request stream; the requests completed
        before the bad frame are in its `requests`, the bytes from the bad frame on stay in
        `pending`.
        """
        self._buf += data
        out: list[Request] = []
        while True:
            try:
                req = self._take_one()
            except FrameError as e:
                e.requests = out
                raise
            if req is None:
                return out
            out.append(req)

    def _prefix_width(self) -> int | None:
        buf = self._buf
        head = bytes(buf[:MIN_PREFIX_DIGITS])
        if not all(b in _DIGITS for b in head):
            raise FrameError("length prefix is not a decimal number", bytes(buf[:64]))
        if head[0] == ord("0"):
            # Zero padding only happens in the four-digit form.
            return MIN_PREFIX_DIGITS
        run = MIN_PREFIX_DIGITS
        while run < len(buf) and buf[run] in _DIGITS:
            run += 1
            if run > _MAX_DIGIT_RUN:
                raise FrameError("run of digits too long for a prefix and a code", bytes(buf[:64]))
        if run == len(buf):
            return None  # the prefix may still be growing
        if buf[run] == ord("|"):
            return max(MIN_PREFIX_DIGITS, run - CODE_DIGITS)
        # A text that is only a code, or a code with other characters in it: a long
        # prefix cannot be meant here (such texts are short), so four digits it is.
        return MIN_PREFIX_DIGITS

    def _take_one(self) -> Request | None:
        if len(self._buf) < MIN_PREFIX_DIGITS:
            return None
        width = self._prefix_width()
        if width is None:
            return None
        prefix = bytes(self._buf[:width]).decode("ascii")
        n = int(prefix)
        if n > self._max:
            raise FrameError(f"request of {n} bytes announced, more than allowed", bytes(self._buf[:64]))
        if len(self._buf) < width + n:
            return None
        raw = bytes(self._buf[width:width + n])
        del self._buf[:width + n]
        try:
            text = raw.decode("utf-8")
            ok = True
        except UnicodeDecodeError:
            text = raw.decode("utf-8", errors="replace")
            ok = False
        code, fields = _split(text)
        return Request(prefix=prefix, raw=raw, text=text, utf8_ok=ok, code=code, fields=fields)


class ServerMessageReader:
    """The client's side of server framing, for test clients: frames end at a 0 byte."""

    def __init__(self):
        self._buf = bytearray()

    def feed(self, data: bytes) -> list[str]:
        out: list[str] = []
        for b in data:
            if b != FRAME_END:
                self._buf.append(b)
                continue
            frame = bytes(self._buf)
            self._buf.clear()
            if len(frame) < SERVER_PREFIX_DIGITS or not all(c in _DIGITS for c in frame[:SERVER_PREFIX_DIGITS]):
                raise FrameError("server frame without a four-digit prefix", frame[:64])
            n = int(frame[:SERVER_PREFIX_DIGITS])
            body = frame[SERVER_PREFIX_DIGITS:]
            if len(body) != n:
                raise FrameError(f"server frame announces {n} bytes but holds {len(body)}", frame[:64])
            out.append(body.decode("utf-8"))
        return out
