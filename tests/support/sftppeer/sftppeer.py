"""Loopback sFTP server of the EDI tests (asyncssh).

sftppeer.py <folder> <user> <password> [<host key name>]
Files land under <folder>/root, each login's home. A fresh throwaway host
key of the given name is kept in <folder>/<name>.key, so a test switches keys
by starting the peer again with another name. The port goes to <folder>/port
once the server listens; every login attempt is logged in naplo.jsonl.
The server ends with the test program that started it, also when that one
crashed (a peer left running would hold the test's output open).
"""
import asyncio
import json
import os
import sys
import warnings

warnings.simplefilter("ignore")
import asyncssh  # noqa: E402

mappa, felhasznalo, jelszo = sys.argv[1:4]
kulcsnev = sys.argv[4] if len(sys.argv) > 4 else "elso"
gyoker = os.path.join(mappa, "root")
os.makedirs(gyoker, exist_ok=True)


def naplo(sor):
    with open(os.path.join(mappa, "naplo.jsonl"), "a", encoding="utf-8") as f:
        f.write(json.dumps(sor, ensure_ascii=False) + "\n")


class Szerver(asyncssh.SSHServer):
    def begin_auth(self, username):
        return True

    def password_auth_supported(self):
        return True

    def validate_password(self, username, password):
        jo = username == felhasznalo and password == jelszo
        naplo({"felhasznalo": username, "sikeres": jo})
        return jo


def sftp_szerver(chan):
    return asyncssh.SFTPServer(chan, chroot=gyoker)


async def szulo_figyelese(szulo):
    while os.getppid() == szulo:
        await asyncio.sleep(0.5)
    os._exit(0)


async def main():
    figyelo = asyncio.create_task(szulo_figyelese(os.getppid()))
    kulcsfajl = os.path.join(mappa, kulcsnev + ".key")
    if not os.path.exists(kulcsfajl):
        asyncssh.generate_private_key("ecdsa-sha2-nistp256").write_private_key(kulcsfajl)
    kulcs = asyncssh.read_private_key(kulcsfajl)
    with open(os.path.join(mappa, kulcsnev + ".fp"), "w") as f:
        f.write(kulcs.get_fingerprint("sha256"))
    szerver = await asyncssh.create_server(
        Szerver, "127.0.0.1", 0, server_host_keys=[kulcs], sftp_factory=sftp_szerver,
        allow_scp=False)
    port = szerver.sockets[0].getsockname()[1]
    with open(os.path.join(mappa, "port.tmp"), "w") as f:
        f.write(str(port))
    os.replace(os.path.join(mappa, "port.tmp"), os.path.join(mappa, "port"))
    await figyelo


asyncio.run(main())
