#!/bin/sh
# One batch of level runs split over a Slurm job array: array task k runs shard k of the array's
# size and writes results/shard-k.json; `velvet-sim merge` joins them afterwards
# (deploy/README.md). Submit from the folder that holds the velvet-sim binary and data/:
#
#   mkdir -p results logs && sbatch --array=0-7 deploy/slurm/sim-array.sh
#
#SBATCH --job-name=velvet-sim
#SBATCH --cpus-per-task=2
#SBATCH --mem=1G
#SBATCH --time=02:00:00
#SBATCH --output=logs/sim-%A-%a.out
set -eu

LEVELS=${LEVELS:-1-60}
RUNS=${RUNS:-1000}
SEED=${SEED:-1}
SIM=${SIM:-./velvet-sim}
# The array's size is the number of shards: --array=0-7 gives 8.
SHARDS=${SLURM_ARRAY_TASK_COUNT:?submit this script as a job array (sbatch --array=0-N)}
INDEX=${SLURM_ARRAY_TASK_ID:?submit this script as a job array (sbatch --array=0-N)}
# Task ids must run from 0, so that they are the shard indexes.
if [ "${SLURM_ARRAY_TASK_MIN:-0}" != 0 ]; then
    echo "sim-array.sh: the array must start at 0 (--array=0-N)" >&2
    exit 2
fi

mkdir -p results
exec "$SIM" run $LEVELS --bot greedy --runs "$RUNS" --seed "$SEED" \
    --threads "${SLURM_CPUS_PER_TASK:-2}" --shard "$INDEX/$SHARDS" \
    --json "results/shard-$INDEX.json"
