# Sourced by the scripts that need Debian packages: `need_packages "WHAT" PACKAGE...` installs the
# missing ones when run as root, otherwise prints the one line to run and exits 1.
# apt-get that waits for another apt-get or dpkg to finish (up to ten minutes) instead of failing
# at once on its lock: dpkg's lock by apt's own timeout, the package lists' lock by trying again.
apt_waiting() {
  local tries=60 out rc
  while :; do
    rc=0
    out=$(apt-get -o DPkg::Lock::Timeout=600 "$@" 2>&1) || rc=$?
    printf '%s\n' "$out"
    [[ $rc -eq 0 ]] && return 0
    if ((--tries > 0)) && grep -q 'Could not get lock\|Unable to lock' <<<"$out"; then
      echo "apt-get is busy elsewhere; trying again in 10 s"
      sleep 10
      continue
    fi
    return "$rc"
  done
}

need_packages() {
  local what=$1 p
  shift
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt_waiting update -q
    apt_waiting install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "$what needs some Debian packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}
