#!/usr/bin/env bash
# Gives a running client N system messages (10,000 by default, the store's limit) through the
# stand-in data service: every text frame on the batch-log channel that is not JSON becomes one
# message ("HTTP STATUS CODE: 204") in each connected client. For a measure of the message page
# in the real executable: start the stand-in and the client, run this, open the page with the
# bell, scroll through it and leave it, reading the client's resident size (VmRSS in
# /proc/PID/status) before, at the end of the list and after another page is shown.
#   bench/push_messages.sh [N]
set -euo pipefail
COUNT=${1:-10000}
python3 - "$COUNT" <<'PY'
import http.client, json, sys

count = int(sys.argv[1])
service = http.client.HTTPConnection("127.0.0.1", 5555, timeout=10)
delivered = 0
for i in range(count):
    service.request("POST", "/__control/push", body=f"not a batch-log frame {i}")
    answer = service.getresponse()
    body = answer.read()
    if answer.status != 200:
        sys.exit(f"push {i}: status {answer.status}")
    delivered += json.loads(body)["sent"]
print(f"{count} frames pushed, {delivered} delivered to connected clients")
PY
