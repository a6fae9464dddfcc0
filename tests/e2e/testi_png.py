#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A picture that says what it shows: the text chunks of quorvane-calc --png,
read back with nothing but Python's standard library, against the JSON that
quorvane-calc prints for the same instant with the same options.

The window's --screenshot carries the same chunks: its JSON is quorvane-calc's
for the instant it shows, with the same options.

    testi_png.py QUORVANE_CALC QUORVANE
"""
import datetime
import email.utils
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

FIRMA = b"\x89PNG\r\n\x1a\n"


def testi(png):
    """The text chunks of a PNG, tEXt, zTXt and iTXt, as a key -> text dict;
    every chunk's CRC checked on the way."""
    assert png.startswith(FIRMA), "not a PNG"
    trovati, i = {}, len(FIRMA)
    while i < len(png):
        (lunghezza,) = struct.unpack(">I", png[i:i + 4])
        tipo = png[i + 4:i + 8]
        dati = png[i + 8:i + 8 + lunghezza]
        (crc,) = struct.unpack(">I", png[i + 8 + lunghezza:i + 12 + lunghezza])
        assert zlib.crc32(tipo + dati) == crc, f"the CRC of a {tipo!r} chunk is wrong"
        i += 12 + lunghezza
        if tipo == b"tEXt":
            chiave, testo = dati.split(b"\0", 1)
            trovati[chiave.decode("latin-1")] = testo.decode("latin-1")
        elif tipo == b"zTXt":
            chiave, resto = dati.split(b"\0", 1)
            assert resto[0] == 0, "zTXt compressed otherwise than by deflate"
            trovati[chiave.decode("latin-1")] = zlib.decompress(resto[1:]).decode("latin-1")
        elif tipo == b"iTXt":
            chiave, resto = dati.split(b"\0", 1)
            compresso, metodo = resto[0], resto[1]
            _lingua, _chiave_tradotta, testo = resto[2:].split(b"\0", 2)
            if compresso:
                assert metodo == 0
                testo = zlib.decompress(testo)
            trovati[chiave.decode("latin-1")] = testo.decode("utf-8")
        elif tipo == b"IEND":
            break
    return trovati


def esegui(comando, **ambiente):
    fuori = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    r = subprocess.run(comando, capture_output=True, env=dict(fuori, TZ="UTC", **ambiente))
    if r.returncode != 0:
        sys.exit(f"FAIL (testi_png): {' '.join(comando)} ended with status {r.returncode}: {r.stderr.decode()}")
    return r.stdout


def main():
    calc, finestra = sys.argv[1], sys.argv[2]
    # Each case: its name, the options both programs take, and quorvane-calc's
    # own (the instant; the window shows its clock's).
    casi = [
        ("Rome by its zone's rules, its city's longitude", "--tz Europe/Rome", "--date 2025-06-16 --time 00:30:00"),
        ("zone and legal time by hand, reversed", "--zone 1 --legal --longitude 12.5 --view 3",
         "--date 2025-06-15 --time 22:30:00"),
        ("New York in winter, mirrored, transits", "--tz America/New_York --view 2",
         "--transits --date 2025-01-15 --time 21:00:00"),
        ("observed place at latitude 45", "--zone 0 --longitude 12.5 --latitude 45", "--date 2025-06-15 --time 22:30:00"),
        ("apparent place", "--zone 0 --longitude 12.5 --apparent", "--date 2025-06-15 --time 22:30:00"),
        ("south", "--zone 0 --pole south", "--date 2025-06-15 --time 22:30:00"),
        ("Polaris below the horizon at latitude -30", "--zone 0 --latitude -30", "--date 2025-06-15 --time 22:30:00"),
    ]
    errori = []
    with tempfile.TemporaryDirectory() as lavoro:
        for (nome, comuni, propri), programma in [(c, p) for c in casi for p in ("quorvane-calc", "quorvane")]:
            file = os.path.join(lavoro, "picture.png")
            # Less a second: time(2) reads a coarse clock, a tick behind.
            prima = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0) - datetime.timedelta(seconds=1)
            if programma == "quorvane-calc":
                opzioni = comuni.split() + propri.split()
                esegui([calc, "--no-config", *opzioni, "--png", file])
            else:
                esegui([finestra, "--no-config", *comuni.split(), "--screenshot", file], QT_QPA_PLATFORM="offscreen",
                       XDG_CONFIG_HOME=os.path.join(lavoro, "config"), XDG_CACHE_HOME=os.path.join(lavoro, "cache"))
            dopo = datetime.datetime.now(datetime.timezone.utc)
            with open(file, "rb") as f:
                t = testi(f.read())
            if programma == "quorvane":
                # The instant the window showed, to quorvane-calc with its offset.
                mostrato = json.loads(t.get("quorvane-calc/1", "{}")).get("local_time", "")
                opzioni = comuni.split() + ["--date", mostrato]
            documento = json.loads(esegui([calc, "--no-config", *opzioni, "--format", "json"]))
            nome = f"{programma}, {nome}"

            def verifica(condizione, perche):
                if not condizione:
                    errori.append(f"{nome}: {perche}")

            verifica(set(t) >= {"Title", "Description", "Creation Time", "quorvane-calc/1"},
                     f"the chunks are {sorted(t)}")
            verifica(json.loads(t.get("quorvane-calc/1", "null")) == documento,
                     "the JSON chunk is not quorvane-calc's JSON of the same instant")
            descrizione, titolo = t.get("Description", ""), t.get("Title", "")
            locale = documento["local_time"]
            verifica(locale in titolo and locale in descrizione, f"no instant {locale} in {titolo!r} / {descrizione!r}")
            verifica(documento["utc"] in descrizione, f"no {documento['utc']} in {descrizione!r}")
            luogo = f"longitude {documento['longitude_deg']:g} degrees east, from {documento['longitude_source']}"
            verifica(luogo in descrizione, f"no {luogo!r} in {descrizione!r}")
            if documento["time_zone"]:
                verifica(documento["time_zone"] in descrizione, f"no zone in {descrizione!r}")
            if documento["longitude_city"]:
                verifica(documento["longitude_city"] in descrizione, f"no city in {descrizione!r}")
            vista = {1: "upright view", 2: "semi-upright view", 3: "reversed view"}[documento["view"]]
            verifica(vista in descrizione, f"no {vista!r} in {descrizione!r}")
            osservato = documento.get("observed")
            if osservato is not None and osservato.get("clock_reading") is None:
                verifica("below the horizon: no star drawn" in descrizione, f"a star told of in {descrizione!r}")
            else:
                lettura = ((osservato or {}).get("clock_reading") or (documento.get("apparent") or {}).get("clock_reading")
                           or documento["clock_reading"])
                verifica(f"at {lettura} on the reticle's dial" in descrizione and f"at {lettura}," in titolo,
                         f"no reading {lettura} in {titolo!r} / {descrizione!r}")
            creato = email.utils.parsedate_to_datetime(t.get("Creation Time", "Thu, 01 Jan 1970 00:00:00 GMT"))
            verifica(prima <= creato <= dopo, f"created at {creato}, not between {prima} and {dopo}")
            print(f"ok: {nome}")
        # A track: its first instant's JSON, its title and description naming the track.
        file = os.path.join(lavoro, "track.png")
        serie = ["--tz", "Europe/Rome", "--from", "2025-10-25T21:00:00", "--to", "2025-10-26T05:00:00", "--step", "1h"]
        esegui([calc, "--no-config", *serie, "--png", file])
        with open(file, "rb") as f:
            t = testi(f.read())
        documenti = json.loads(esegui([calc, "--no-config", *serie, "--format", "json"]))
        if json.loads(t.get("quorvane-calc/1", "null")) != documenti[0]:
            errori.append("track: the JSON chunk is not the first instant's")
        tratto = f"from {documenti[0]['local_time']} to {documenti[-1]['local_time']}"
        if tratto not in t.get("Title", "") or f"Track of {len(documenti)} instants {tratto}" not in t.get("Description", ""):
            errori.append(f"track: {t.get('Title')!r} / {t.get('Description')!r} do not name it {tratto}")
        print("ok: a track")
        # SOURCE_DATE_EPOCH is the creation time of both programs' pictures, so
        # that the same picture made twice is the same file; a value that is no
        # whole number of seconds is not taken.
        for epoca, atteso in [("1750000000", "Sun, 15 Jun 2025 15:06:40 GMT"), ("soon", None)]:
            for programma in ("quorvane-calc", "quorvane"):
                file = os.path.join(lavoro, "epoch.png")
                if programma == "quorvane-calc":
                    esegui([calc, "--no-config", "--zone", "0", "--png", file], SOURCE_DATE_EPOCH=epoca)
                else:
                    esegui([finestra, "--no-config", "--zone", "0", "--screenshot", file], SOURCE_DATE_EPOCH=epoca,
                           QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=os.path.join(lavoro, "config"),
                           XDG_CACHE_HOME=os.path.join(lavoro, "cache"))
                with open(file, "rb") as f:
                    creato = testi(f.read()).get("Creation Time")
                if atteso is not None and creato != atteso:
                    errori.append(f"{programma}, SOURCE_DATE_EPOCH={epoca}: created {creato!r}, not {atteso!r}")
                if atteso is None and (creato is None or creato.endswith(" 1970 00:00:00 GMT")):
                    errori.append(f"{programma}, SOURCE_DATE_EPOCH={epoca}: created {creato!r}")
        print("ok: SOURCE_DATE_EPOCH")
    if errori:
        sys.exit("FAIL (testi_png): " + "\n".join(errori))


main()
