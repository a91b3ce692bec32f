#!/usr/bin/env bash
# The journal CSV export of a year of 100,000 entries against the CSV output of plain-text
# accounting tools over the same entries: hledger (`print -O csv`, every transaction with its
# postings, the closest to our export of every entry) and ledger (`csv`) when installed.
#
# Install the tools first (never done by default): KIV_BENCH_TOOLS=1 bash scripts/setup.sh
# Run from the repository after a build with benchmarks, alone on ports 5555 and 5678 (in a
# network namespace of its own, e.g. `unshare -n` with the loopback up):
#   bash bench/compare_csv_export.sh
# KIV_BUILD_DIR (default build) names the build; KIV_COMPARE_RUNS (default 3) the timed runs of
# each tool, of which the fastest is reported.
#
# Our figure is the benchmark BM_JournalCsvExportRoundTrip/0 of standin_journal_csv_bench: the
# export's work as the export button posts it, to the renamed file (request, answer, reading,
# writing, rename), and the benchmark process's peak resident size. The tools' figures are the
# wall time and peak resident size of their whole run (/usr/bin/time -v), reading the journal
# file and writing the CSV to a file.
set -euo pipefail

build=${KIV_BUILD_DIR:-build}
runs=${KIV_COMPARE_RUNS:-3}
count=100000
standin_bin="$build/tests/standin/kiv_standin_service"
bench_bin="$build/bench/standin_journal_csv_bench"
for f in "$standin_bin" "$bench_bin"; do
  [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done
command -v hledger >/dev/null || { echo "hledger missing: KIV_BENCH_TOOLS=1 bash scripts/setup.sh" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time missing: KIV_BENCH_TOOLS=1 bash scripts/setup.sh" >&2; exit 1; }

work=$(mktemp -d)
standin_pid=""
cleanup() {
  if [ -n "$standin_pid" ]; then kill "$standin_pid" 2>/dev/null || true; wait "$standin_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The client's fiscal year (April to March, UTC), which the benchmark seeds.
year=$(python3 -c 'import datetime; d = datetime.datetime.now(datetime.timezone.utc).date(); print(d.year if d.month > 3 else d.year - 1)')

# 1. The entries: the stand-in seeded as the benchmark seeds it (the generated entries depend on
# the year and the count only), its answer written as a journal file.
"$standin_bin" >"$work/standin.log" 2>&1 &
standin_pid=$!
for _ in $(seq 1 100); do
  curl -sf http://127.0.0.1:5555/__control/health >/dev/null 2>&1 && break
  sleep 0.1
done
curl -sf -X POST -d "{\"year\": $year, \"count\": $count}" http://127.0.0.1:5555/__control/seed >/dev/null
curl -sf "http://127.0.0.1:5555/journals/json?year=$year" -o "$work/year.json"
kill "$standin_pid"; wait "$standin_pid" 2>/dev/null || true; standin_pid=""

python3 - "$work/year.json" "$work/year.journal" <<'PY'
import json, sys
entries = json.load(open(sys.argv[1], encoding="utf-8"))
def account(name):
    # two spaces end an account name in the journal format; ';' starts a comment
    return " ".join(name.replace(";", ",").split()) or "不明"
with open(sys.argv[2], "w", encoding="utf-8") as out:
    for e in entries:
        text = " ".join(f"{e['journal_description_name']} {e['journal_description']}".split())
        out.write(f"{e['date'][:10]} {text}\n")
        out.write(f"    {account(e['debit_account_name'])}  {e['debit_money']} JPY\n")
        out.write(f"    {account(e['credit_account_name'])}  {-e['credit_money']} JPY\n")
        if e["debit_money"] != e["credit_money"]:
            out.write("    差額\n")
        out.write("\n")
print(f"{len(entries)} entries", file=sys.stderr)
PY

# 2. A tool's fastest run: "<seconds> <peak MB>".
time_tool() {
  local best="" peak=""
  for _ in $(seq 1 "$runs"); do
    /usr/bin/time -v -o "$work/time.txt" "$@" >"$work/tool.csv"
    local wall kb
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time.txt" |
      awk -F: '{ if (NF == 3) print $1 * 3600 + $2 * 60 + $3; else print $1 * 60 + $2 }')
    kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
    if [ -z "$best" ] || awk -v a="$wall" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$wall; fi
    if [ -z "$peak" ] || [ "$kb" -gt "$peak" ]; then peak=$kb; fi
  done
  echo "$best $(awk -v k="$peak" 'BEGIN { printf "%.0f", k / 1024 }')"
}

read -r hledger_s hledger_mb < <(time_tool hledger -f "$work/year.journal" print -O csv)
hledger_lines=$(wc -l <"$work/tool.csv")
ledger_s="" ledger_mb=""
if command -v ledger >/dev/null; then
  read -r ledger_s ledger_mb < <(time_tool ledger -f "$work/year.journal" csv)
fi

# 3. Ours, in the same run.
"$bench_bin" --benchmark_filter='BM_JournalCsvExportRoundTrip/0' --benchmark_repetitions="$runs" \
  --benchmark_out="$work/ours.json" --benchmark_out_format=json >"$work/ours.log" 2>&1
read -r ours_ms ours_mb ours_added_mb < <(python3 - "$work/ours.json" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
best = min(runs, key=lambda b: b["real_time"])
print(best["real_time"], max(b["peak_rss_MB"] for b in runs), max(b["peak_added_MB"] for b in runs))
PY
)

echo "entries: $count (fiscal year $year), load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'ours    export to the renamed file: %8.0f ms, process peak %5.0f MB (%.0f MB added by the export)\n' \
  "$ours_ms" "$ours_mb" "$ours_added_mb"
printf 'hledger print -O csv (%s lines):   %8.0f ms, peak %5.0f MB, ours/hledger = 1/%.1f\n' \
  "$hledger_lines" "$(awk -v s="$hledger_s" 'BEGIN { print s * 1000 }')" "$hledger_mb" \
  "$(awk -v s="$hledger_s" -v o="$ours_ms" 'BEGIN { print s * 1000 / o }')"
if [ -n "$ledger_s" ]; then
  printf 'ledger csv:                        %8.0f ms, peak %5.0f MB, ours/ledger = 1/%.1f\n' \
    "$(awk -v s="$ledger_s" 'BEGIN { print s * 1000 }')" "$ledger_mb" \
    "$(awk -v s="$ledger_s" -v o="$ours_ms" 'BEGIN { print s * 1000 / o }')"
fi
