#!/usr/bin/env python3
# A pointer for a Wayland compositor that has no input device (headless sway):
# a virtual pointer (wlroots' zwlr_virtual_pointer_v1) spoken on the wire, kept
# open so that the seat offers a pointer and programs bind one (sway's own
# "seat seat0 cursor" commands move the cursor, but a seat without a pointer
# device gives programs no pointer, so their buttons never see the click).
# Usage: wayland-pointer.py FIFO; then write lines to FIFO:
#   move X Y W H   (X, Y in the layout of width W and height H, logical pixels)
#   click          (left button press and release)
#   quit
import os, socket, struct, sys, time
path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM); s.connect(path)
def send(obj, op, payload=b""):
    s.sendall(struct.pack("<II", obj, ((8 + len(payload)) << 16) | op) + payload)
def wstr(t):
    b = t.encode() + b"\0"; b += b"\0" * ((4 - len(b) % 4) % 4)
    return struct.pack("<I", len(t) + 1) + b
send(1, 1, struct.pack("<I", 2))          # get_registry -> 2
send(1, 0, struct.pack("<I", 3))          # sync -> 3
buf = b""; mgr = None; done = False
while not done:
    data = s.recv(65536)
    if not data: sys.exit("the compositor closed the connection")
    buf += data
    while len(buf) >= 8:
        obj, so = struct.unpack("<II", buf[:8]); size = so >> 16
        if len(buf) < size: break
        body = buf[8:size]; buf = buf[size:]
        if obj == 2 and (so & 0xffff) == 0:
            name, ln = struct.unpack("<II", body[:8]); iface = body[8:8 + ln - 1].decode()
            if iface == "zwlr_virtual_pointer_manager_v1": mgr = name
        if obj == 3: done = True
assert mgr, "no virtual pointer manager"
send(2, 0, struct.pack("<I", mgr) + wstr("zwlr_virtual_pointer_manager_v1") + struct.pack("<II", 1, 4))
send(4, 0, struct.pack("<II", 0, 5))      # create_virtual_pointer(seat null) -> 5
t0 = time.monotonic()
ms = lambda: int((time.monotonic() - t0) * 1000) & 0xffffffff
fifo = sys.argv[1]
while True:
    with open(fifo) as f:
        for line in f:
            w = line.split()
            if not w: continue
            if w[0] == "move":
                send(5, 1, struct.pack("<IIIII", ms(), *map(int, w[1:5]))); send(5, 4)
            elif w[0] == "click":
                send(5, 2, struct.pack("<III", ms(), 0x110, 1)); send(5, 4); time.sleep(0.08)
                send(5, 2, struct.pack("<III", ms(), 0x110, 0)); send(5, 4)
            elif w[0] == "quit":
                sys.exit(0)
