# Sourced by the window scripts. exit_when_ended <pid> <code>: waits up to ten seconds for the
# process to end and exits with its status; when it is still running, kills it and exits <code>.
exit_when_ended() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    kill -KILL "$1"
    exit "$2"
  fi
  wait "$1"
  exit
}
