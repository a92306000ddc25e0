# Sourced by the build scripts: `stage NAME COMMAND [ARGS...]` runs one named
# stage of a longer job and returns its status. Where VANTLE_STAGE_LOG names a
# file (CI sets it), each stage that ends appends "NAME<TAB>SECONDS<TAB>ok" (or
# "failed") to it, so the outermost script can say which stage failed and how
# long each took, whichever script ran it.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  if [ -n "${VANTLE_STAGE_LOG:-}" ]; then
    printf '%s\t%s\t%s\n' "$name" "$((SECONDS - start))" \
      "$([ "$status" -eq 0 ] && echo ok || echo failed)" >>"$VANTLE_STAGE_LOG"
  fi
  return "$status"
}
