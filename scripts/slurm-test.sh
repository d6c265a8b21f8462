#!/usr/bin/env bash
# The cluster files on a real scheduler: installs Debian's slurm-wlm and munge, starts a one-node
# Slurm on this machine (munged, slurmctld and slurmd, all on localhost, their configuration,
# state and logs in a scratch folder), submits deploy/slurm/sim-array.sh as an array of four
# shards, waits for them, joins them with `velvet-sim merge` and checks that the result is the
# one an unsharded run gives: the same records, timings aside. Everything it started is stopped
# at the end.
#
#   scripts/slurm-test.sh [VELVET-SIM]      (default build/release/velvet-sim, else build/ci/...)
#
# Exit status: 0 the shards joined to the unsharded result; 1 they did not (a fault of ours);
# 77 the test could not be made here (no root to install, a daemon that would not start, the
# job not run in time): the machine's trouble, not the project's, and said in one line.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

LEVELS=${LEVELS:-1-8}
RUNS=${RUNS:-20}
SEED=${SEED:-2026}
SHARDS=4
SIM=${1:-}
if [[ -z $SIM ]]; then
  for candidate in build/release/velvet-sim build/ci/velvet-sim; do
    [[ -x $candidate ]] && SIM=$candidate && break
  done
fi
skip() {
  echo "slurm-test: skipped: $*"
  exit 77
}
[[ -n $SIM && -x $SIM ]] || skip "no velvet-sim built (cmake --build --preset release first)"
SIM=$(realpath "$SIM")
command -v python3 >/dev/null || skip "python3 is needed to compare the results"

# The packages, when they are missing and we may install them.
if ! command -v slurmctld >/dev/null || ! command -v munged >/dev/null; then
  [[ $(id -u) -eq 0 ]] || skip "slurm-wlm and munge are not installed: sudo apt-get install -y slurm-wlm munge"
  echo "slurm-test: installing slurm-wlm and munge"
  export DEBIAN_FRONTEND=noninteractive
  # Another apt on the machine holds its lock for a while: wait for it rather than fail.
  apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends slurm-wlm munge \
    >/dev/null 2>&1 ||
    { apt-get -o DPkg::Lock::Timeout=600 update -q >/dev/null 2>&1 &&
      apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends slurm-wlm munge \
        >/dev/null 2>&1; } ||
    skip "apt-get could not install slurm-wlm and munge"
fi

start=$SECONDS
S=$(mktemp -d /tmp/velvet-slurm.XXXXXX)
chmod 700 "$S"
pids=()
cleanup() {
  local p
  # Only what this script started, by its process id: the daemons, then munged.
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [[ -f $S/munged.pid ]] && kill "$(cat "$S/munged.pid")" 2>/dev/null
  sleep 1
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$S"
}
trap cleanup EXIT
show_logs() {
  local f
  for f in "$S"/*.log; do
    [[ -f $f ]] && echo "--- $f" && tail -n 15 "$f"
  done
}

# Two ports nobody listens on, so that a second cluster on the machine does not clash.
read -r CTLD_PORT SLURMD_PORT < <(python3 -c '
import socket
ports = []
socks = []
for _ in range(2):
    s = socket.socket(); s.bind(("127.0.0.1", 0)); ports.append(s.getsockname()[1]); socks.append(s)
print(*ports)')
HOST=$(hostname -s)
CPUS=$(nproc)
((CPUS > SHARDS)) && CPUS=$SHARDS

# munge: a fresh key and a socket of this cluster's own.
dd if=/dev/urandom of="$S/munge.key" bs=1024 count=1 status=none
chmod 400 "$S/munge.key"
munged --force --key-file="$S/munge.key" --socket="$S/munge.socket" --pid-file="$S/munged.pid" \
  --log-file="$S/munged.log" --seed-file="$S/munge.seed" ||
  skip "munged would not start: $(tail -n 1 "$S/munged.log" 2>/dev/null)"

mkdir -p "$S/state" "$S/spool" "$S/work/results" "$S/work/logs"
: >"$S/plugstack.conf"
cat >"$S/slurm.conf" <<EOF
ClusterName=velvet
SlurmctldHost=$HOST(127.0.0.1)
SlurmctldPort=$CTLD_PORT
SlurmdPort=$SLURMD_PORT
SlurmUser=$(id -un)
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$S/munge.socket
CredType=cred/munge
StateSaveLocation=$S/state
SlurmdSpoolDir=$S/spool
SlurmctldPidFile=$S/slurmctld.pid
SlurmdPidFile=$S/slurmd.pid
SlurmctldLogFile=$S/slurmctld.log
SlurmdLogFile=$S/slurmd.log
PlugStackConfig=$S/plugstack.conf
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
ReturnToService=2
SchedulerType=sched/builtin
NodeName=$HOST NodeAddr=127.0.0.1 CPUs=$CPUS RealMemory=4096 State=UNKNOWN
PartitionName=sim Nodes=$HOST Default=YES MaxTime=INFINITE State=UP
EOF
export SLURM_CONF=$S/slurm.conf

slurmctld -D -i -f "$SLURM_CONF" >>"$S/slurmctld.log" 2>&1 &
pids+=($!)
slurmd -D -f "$SLURM_CONF" -N "$HOST" >>"$S/slurmd.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 60; i++)); do
  state=$(sinfo -h -N -o %T 2>/dev/null | head -n 1)
  [[ $state == idle* ]] && break
  sleep 1
done
if [[ $state != idle* ]]; then
  show_logs
  skip "the one-node cluster did not come up (node state: ${state:-none})"
fi
echo "slurm-test: cluster up on $HOST in $((SECONDS - start)) s ($CPUS CPUs)"

# The array exactly as a user submits it, from a folder of its own; the task count is the
# number of shards. One CPU a shard, so all four run at once on a four-core machine.
cd "$S/work"
if ! LEVELS=$LEVELS RUNS=$RUNS SEED=$SEED SIM=$SIM timeout 900 \
  sbatch --wait --quiet --array=0-$((SHARDS - 1)) --cpus-per-task=1 --mem=512M \
  "$ROOT/deploy/slurm/sim-array.sh"; then
  state=$(sacct -n 2>/dev/null | head -n 4)
  show_logs
  tail -n 5 logs/* 2>/dev/null
  # A shard that ran and failed is ours; a job never run is the machine's.
  if ls logs/sim-* >/dev/null 2>&1; then
    echo "slurm-test: FAILED: a shard of the array failed"
    exit 1
  fi
  skip "the array job did not run"
fi
echo "slurm-test: $SHARDS shards done in $((SECONDS - start)) s"

shards=(results/shard-*.json)
if ((${#shards[@]} != SHARDS)); then
  ls results logs
  echo "slurm-test: FAILED: expected $SHARDS shard results, found ${#shards[@]}"
  exit 1
fi
"$SIM" merge "${shards[@]}" --json merged.json >/dev/null || {
  echo "slurm-test: FAILED: velvet-sim merge refused the shards"
  exit 1
}
"$SIM" run $LEVELS --bot greedy --runs "$RUNS" --seed "$SEED" --threads "$CPUS" \
  --json whole.json >/dev/null || {
  echo "slurm-test: FAILED: the unsharded run failed"
  exit 1
}
python3 - merged.json whole.json <<'EOF' || exit 1
import json, sys
def comparable(path):
    j = json.load(open(path))
    j.pop("timing", None)
    for level in j["levels"]:
        level.pop("cpuSeconds", None)
        level.pop("runsPerSecond", None)
    return j
merged, whole = (comparable(p) for p in sys.argv[1:3])
if merged != whole:
    for a, b in zip(merged["levels"], whole["levels"]):
        if a != b:
            print("slurm-test: FAILED: level %s differs between the joined shards and one run" % a["level"])
            break
    else:
        print("slurm-test: FAILED: the joined shards and one run differ")
    sys.exit(1)
runs = sum(len(l["records"]) for l in whole["levels"])
print("slurm-test: the %d joined runs of %d levels equal one unsharded run" % (runs, len(whole["levels"])))
EOF
echo "slurm-test: passed in $((SECONDS - start)) s"
