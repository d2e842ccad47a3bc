"""Stops a library generator with a signal while its make is running.

Usage: interrupt.py SIGNAL TARGET WORKDIR COMMAND [ARG...]

Runs COMMAND in WORKDIR, in a process group of its own, with the slow make
of Inputs/slow-make first on the search path. Once make has started, SIGNAL
(INT, TERM or HUP) is sent to the generator alone (TARGET "process") or to
its whole process group, as a terminal does for Ctrl-C (TARGET "group").
Then it prints how the generator ended, whether make is still running and
what is left in WORKDIR.
"""

import os
import signal
import subprocess
import sys
import time

sig = getattr(signal, "SIG" + sys.argv[1])
target, workdir, command = sys.argv[2], sys.argv[3], sys.argv[4:]

started = os.path.join(workdir, "..", "make-started")
if os.path.exists(started):
    os.unlink(started)
env = dict(os.environ)
env["PATH"] = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                           "slow-make") + os.pathsep + env.get("PATH", "")
env["FAKE_MAKE_STARTED"] = started


def default_signals():
    for s in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
        signal.signal(s, signal.SIG_DFL)


gen = subprocess.Popen(command, cwd=workdir, env=env, start_new_session=True,
                       preexec_fn=default_signals, stdout=subprocess.DEVNULL)
deadline = time.time() + 30
while not os.path.exists(started):
    if gen.poll() is not None or time.time() > deadline:
        gen.kill()
        sys.exit("error: make did not start")
    time.sleep(0.05)
with open(started) as f:
    make_pid = int(f.read())

if target == "group":
    os.killpg(gen.pid, sig)
else:
    os.kill(gen.pid, sig)
try:
    status = gen.wait(timeout=30)
except subprocess.TimeoutExpired:
    os.killpg(gen.pid, signal.SIGKILL)
    sys.exit("error: the generator did not stop")
if status < 0:
    print("generator: killed by " + signal.Signals(-status).name)
else:
    print("generator: exit status %d" % status)


def running(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A zombie waiting for init to reap it has ended too.
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


for _ in range(40):
    if not running(make_pid):
        break
    time.sleep(0.05)
if running(make_pid):
    print("make: still running")
    os.kill(make_pid, signal.SIGKILL)
else:
    print("make: ended")
for name in sorted(os.listdir(workdir)):
    print("left: " + name)
