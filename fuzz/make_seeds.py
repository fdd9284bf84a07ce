#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets that take binary or composed input.

Text seeds (tables, configs) are copies of the sample content under data/ and small
hand-written files; this script makes the rest: lobby streams, datagram and message
records, replay data. Run from the repository root: python3 fuzz/make_seeds.py
"""
import json
import os
import shutil
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data", "Resources")


def write(area, target, name, data):
    folder = os.path.join(ROOT, "fuzz", area, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def copy(area, target, source, name=None):
    folder = os.path.join(ROOT, "fuzz", area, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    shutil.copy(source, os.path.join(folder, name or os.path.basename(source)))


# Protocol Buffers, by hand: enough for the records the seeds need.
def varint(v):
    v &= (1 << 64) - 1
    out = bytearray()
    while True:
        b = v & 0x7F
        v >>= 7
        if v:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


def vfield(n, v):
    return varint(n << 3) + varint(v)


def bfield(n, b):
    if isinstance(b, str):
        b = b.encode()
    return varint(n << 3 | 2) + varint(len(b)) + b


def ffield(n, x):
    return varint(n << 3 | 5) + struct.pack("<f", x)


def command(ctype, sender, x=0.0, y=0.0, z=0.0):
    return vfield(1, ctype) + vfield(2, sender) + ffield(3, x) + ffield(4, y) + ffield(5, z)


def frame(fid, commands):
    return vfield(1, fid) + b"".join(bfield(2, c) for c in commands)


def start_data(seed, game_type, players):
    body = vfield(1, seed) + vfield(2, game_type) + vfield(3, 1)
    for pid, ptype in players:
        body += bfield(4, vfield(1, pid) + bfield(2, "p%d" % pid) + vfield(3, 1000) + vfield(4, ptype))
    return body


def replay(end, frames, players=((1001, 0), (1002, 1), (1003, 2))):
    return vfield(1, end) + bfield(2, start_data(7, 900, players)) + b"".join(bfield(3, f) for f in frames)


# Message frames: [id][body length][body], and the lobby's length prefix.
def msg(mid, body=b""):
    return struct.pack("<II", mid, len(body)) + body


def lobby(*frames):
    return b"".join(struct.pack("<I", len(f)) + f for f in frames)


def record(op, payload=b""):
    return bytes([op]) + struct.pack("<H", len(payload)) + payload


# A KCP push segment (conv, cmd 81, frg, wnd, ts, sn, una, len, data).
def kcp_push(conv, sn, data, ts=0, una=0, frg=0):
    return struct.pack("<IBBHIIII", conv, 81, frg, 256, ts, sn, una, len(data)) + data


def kcp_ack(conv, sn, ts=0, una=0):
    return struct.pack("<IBBHIIII", conv, 82, 0, 256, ts, sn, una, 0)


PING = msg(100, vfield(1, 123456789))


def main():
    # Tables and the asset table: the sample content.
    for name in sorted(os.listdir(os.path.join(DATA, "Json"))):
        if name.endswith("_Table.json"):
            copy("services", "fuzz_tables", os.path.join(DATA, "Json", name))
    write("services", "fuzz_tables", "edge_ids.json",
          '[{"id":-2147483648,"text":"a","star":1,"pic":1,"medals":1,"rewardid":0},'
          '{"id":2147483647,"text":null,"star":2,"pic":2,"medals":-1,"rewardid":0}]')
    copy("services", "fuzz_asset_table", os.path.join(DATA, "Json", "AssetPackage.json"))
    write("services", "fuzz_asset_table", "small.json",
          '[{"id":1,"AssetBundleName":"a","AssetName":"x","ResourceName":"R/x","des":null,"tag":1},'
          '{"id":3,"AssetBundleName":"b","AssetName":"y","tag":3}]')

    # Settings as the component writes them, and one with values of the wrong kind.
    write("services", "fuzz_settings", "written.txt",
          '{"m_Resolution_Width":1920,"m_Resolution_Height":1080,"m_FullScreen":false,"m_qulitylvl":3,'
          '"m_FrameFrameRate":0,"m_Language":1,"m_BStop_BkMusic":false,"m_BStop_SoundEft":true}')
    write("services", "fuzz_settings", "odd.txt",
          '{"m_Resolution_Width":"wide","m_Resolution_Height":1.5,"m_FullScreen":1,"m_qulitylvl":9}')

    write("services", "fuzz_package_config", "config.json",
          '{"VersionName":"1.0.2","VersionCode":3,"LSPackageItem":['
          '{"FileName":"HotFix/Main.lua","MD5":"0cc175b9c0f1b6a831c399e269772661"},'
          '{"FileName":"json/Prop_Table.json","MD5":"92eb5ffee6ae2fec3ad71c777531578f"}]}')
    write("services", "fuzz_package_config", "names.json",
          '{"VersionName":"x","VersionCode":0,"LSPackageItem":[{"FileName":"../up","MD5":""},'
          '{"FileName":"/abs","MD5":""},{"FileName":"a//b","MD5":""},{"FileName":"c:d","MD5":""}]}')

    copy("services", "fuzz_game_config", os.path.join(DATA, "Login", "GameConfig.xml"))
    write("services", "fuzz_game_config", "partial.xml",
          "<GameConfig><ServerPort> 9600 </ServerPort><RenameNumb>-3</RenameNumb></GameConfig>")
    copy("services", "fuzz_color_asset", os.path.join(DATA, "Config", "ColorAsset.json"))

    with open(os.path.join(ROOT, "data", "bundles.json")) as f:
        bundles = json.load(f)
    deps = {b["name"]: b.get("dependencies", []) for b in bundles["bundles"]}
    write("services", "fuzz_bundle_manifest", "sample.json", json.dumps({"bundles": deps}, indent=1))
    write("services", "fuzz_bundle_manifest", "shapes.json",
          json.dumps({"bundles": {"a": ["a"], "b": ["c", "c"], "c": ["b"], "xgone": [], "d": ["xmissing"]}}))

    # Replays of the test world: one with input, one with frames out of order.
    frames = [frame(3, [command(1, 1001, 1.0)]), frame(9, [command(4, 1002, 2.5, -1.0)]),
              frame(40, [command(2, 1001), command(1, 1003, 97.0)])]
    write("lockstep", "fuzz_replay", "match", replay(300, frames))
    write("lockstep", "fuzz_replay", "unordered", replay(20, [frames[1], frames[0], frame(25, []), frames[2]]))

    # The lobby stream: a conversation, one frame split by a zero length, a bad head.
    conversation = lobby(PING, msg(203), msg(200, bfield(1, "desktop-player-1") + vfield(2, 1)),
                         msg(300, vfield(1, 9) + vfield(2, 1) + vfield(3, 1)), msg(305, vfield(1, 1) + vfield(2, 1)),
                         msg(307, vfield(1, 1)), msg(308, vfield(1, 1) + bfield(2, replay(60, frames[:1]))))
    write("net", "fuzz_tcp_stream", "conversation", b"\x08\x11" + conversation)
    write("net", "fuzz_tcp_stream", "small_limit", b"\x01\x05" + lobby(msg(204, vfield(1, 1)), b"", msg(999, b"\x01")))
    write("net", "fuzz_tcp_stream", "bad_head", b"\x00\x00" + lobby(struct.pack("<II", 100, 50) + b"xy"))
    write("tools", "fuzz_test_lobby_server", "conversation", b"\x00" + conversation)
    write("tools", "fuzz_test_lobby_server", "parts", b"\x0e" + lobby(msg(203), msg(203), PING))

    # The client end of a channel: local id 1001, the server's id 5000.
    ack = b"\x02" + struct.pack("<II", 5000, 1001)
    data = kcp_push(1001, 0, PING) + kcp_push(1001, 1, msg(502, bfield(1, frame(1, [command(1, 1001)]))))
    msg_dg = b"\x04" + struct.pack("<I", 5000) + data
    client = (record(1, ack) + record(0, ack) + record(3, msg(500)) + record(2, b"\x02") + record(0, msg_dg) +
              record(0, b"\x04" + struct.pack("<I", 5000) + kcp_ack(1001, 0)) + record(2, b"\xff"))
    write("kcp", "fuzz_kcp_client", "connect_and_talk", client)
    write("kcp", "fuzz_kcp_client", "stranger", record(1, ack) + record(1, msg_dg) + record(2, b"\x10"))
    write("kcp", "fuzz_kcp_client", "timeout", record(0, ack) + b"".join(record(2, b"\xff") for _ in range(6)))

    # The frame server: ready, commands, frame requests, ping, game over.
    ready = msg(406, vfield(1, 100))
    cmd = msg(500, bfield(1, command(1, 1001, 3.0)))
    ask = msg(501, vfield(1, 0))
    over = msg(410, vfield(1, 1))
    server = (record(0, ready) + record(2, b"\x05") + record(0, cmd) + record(0, cmd) + record(2, b"\x10") +
              record(0, ask) + record(0, PING) + record(2, b"\x10") + record(0, over) + record(2, b"\x01"))
    write("tools", "fuzz_test_frame_server", "match", server)
    write("tools", "fuzz_test_frame_server", "two_players",
          b"\x80\x00\x00" + record(0, ready) + record(1, ready) + record(2, b"\x08") + record(1, cmd) +
          record(2, b"\x08") + record(1, ask) + record(3, b"\x01" + struct.pack("<I", 9)))


if __name__ == "__main__":
    main()
