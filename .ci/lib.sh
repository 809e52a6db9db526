# shellcheck shell=bash
# The common start of the .ci/ scripts, sourced first by each:
#
#   # shellcheck source=lib.sh
#   source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
#
# Strict mode, the repository's root as the working directory, fail(), a
# scratch directory removed at exit, a last line naming what failed however
# a script stops, and what several gates ask of the machine's Debian: its
# mirror, its suite, and a fresh minbase root of it; and the readers of
# .ci/packages, .ci/releases and cmake/cross-architectures.txt.
set -eEuo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
ci_script="$(basename "${BASH_SOURCE[1]}")"

# Stops the script with a message that names it.
fail() {
    echo "$ci_script: $*" >&2
    ci_said=1
    exit 1
}

# Where a script stops other than by fail(), at a command that failed under
# errexit (a grep, say) or an exit of its own, its last line still says
# what failed: the ERR trap, inherited by functions (-E), notes each failed
# command, and the EXIT trap names the last one.
ci_said=0 ci_failed=""
trap 'ci_failed="${BASH_SOURCE[0]##*/}:$LINENO: $BASH_COMMAND"' ERR
# Says, last, what failed, where fail() did not.
ci_last_line() {
    [ "$1" -ne 0 ] && [ "$ci_said" -eq 0 ] || return 0
    if [ -n "$ci_failed" ]; then
        echo "$ci_script: failed (exit status $1) at $ci_failed" >&2
    else
        echo "$ci_script: failed with exit status $1" >&2
    fi
}

# Removed at exit, with anything mounted inside left alone. A script that
# has more to do at exit defines on_exit, which gets the exit status first,
# and may print the last line itself.
on_exit() { :; }
scratch="$(mktemp -d)"
ci_at_exit() {
    ci_last_line "$1"
    on_exit "$1" || true
    rm -rf --one-file-system "$scratch"
}
trap 'ci_at_exit "$?"' EXIT

# Prints "ADDRESS SUITE" of the first Debian archive in apt's sources whose
# suite is a release itself (bookworm, trixie, sid), not -updates or
# -security. It reads the sources alone, so it works before apt-get update;
# and on unstable it says sid, where /etc/os-release names testing.
debian_source() {
    apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' \
        'Created-By: Packages' 'Component: main' |
        awk '!found && $2 !~ /-/ { print $1, $2; found = 1 } END { exit !found }' ||
        fail "apt's sources name no Debian archive"
}
debian_mirror() { local source; source="$(debian_source)" && echo "${source% *}"; }
debian_suite() { local source; source="$(debian_source)" && echo "${source#* }"; }

# The apt option a suite's root needs: the indexes of the moving suites can
# be past their Valid-Until date on a mirror, and apt would refuse them.
apt_options_for() {
    case "$1" in
        sid | unstable | testing | experimental | "$(debian-distro-info --devel)" | "$(debian-distro-info --testing)")
            echo '--aptopt=Acquire::Check-Valid-Until "false"' ;;
    esac
}

# Prints the path of a tarball of a fresh minbase root of the machine's own
# suite, from its mirror. It is made once per .ci/run, which names the
# directory in SWAP_OVERLOADS_CI_DIR, or else once per script.
minbase_tarball() {
    local dir="${SWAP_OVERLOADS_CI_DIR:-$scratch}" suite mirror option
    suite="$(debian_suite)" && mirror="$(debian_mirror)" || return
    # Compressed, since bookworm's piuparts unpacks its base with tar -z;
    # mmdebstrap compresses by the name's extension. In a throwaway root,
    # dpkg may skip its fsyncs (force-unsafe-io), which only cost time.
    local tarball="$dir/$suite-minbase.tar.gz" part="$dir/$suite-minbase.part.tar.gz"
    if [ ! -s "$tarball" ]; then
        option="$(apt_options_for "$suite")"
        mmdebstrap --quiet --variant=minbase --dpkgopt=force-unsafe-io ${option:+"$option"} \
            "$suite" "$part" "$mirror" >&2 || fail "no minbase root of $suite from $mirror"
        mv "$part" "$tarball"
    fi
    echo "$tarball"
}

# Prints HEAD's upstream version: debian/changelog's newest version without
# its epoch and Debian revision (1:1.0.0+dfsg-1+b1 gives 1.0.0+dfsg).
upstream_version() {
    local version
    version="$(git show HEAD:debian/changelog | dpkg-parsechangelog -l- -S Version)" || return
    version="${version#*:}"
    echo "${version%-*}"
}

# Makes the orig tarball of the committed HEAD in directory $1, git archive's
# of HEAD without debian/, and prints its path. The Debian gate builds from
# it, and check-upstream-tarball builds it alone.
orig_tarball() {
    local upstream
    upstream="$(upstream_version)" && mkdir -p "$1" || return
    git archive --prefix="swap-overloads-$upstream/" -o "$1/swap-overloads_$upstream.orig.tar.gz" HEAD ':(exclude)debian' &&
        echo "$1/swap-overloads_$upstream.orig.tar.gz"
}

# Makes the Debian source package of the committed HEAD in directory $1, in
# $1/swap-overloads-<upstream>, and prints the path of its .dsc; dpkg-source
# packs debian/ beside the orig tarball.
source_package() {
    local dir="$1" version upstream
    upstream="$(upstream_version)" && orig_tarball "$dir" >/dev/null || return
    mkdir "$dir/swap-overloads-$upstream" && git archive HEAD | tar -x -C "$dir/swap-overloads-$upstream" || return
    version="$(dpkg-parsechangelog -l "$dir/swap-overloads-$upstream/debian/changelog" -S Version)" || return
    (cd "$dir/swap-overloads-$upstream" && dpkg-source --build .) >&2 || fail "dpkg-source cannot build the source package"
    echo "$dir/swap-overloads_${version#*:}.dsc"
}

# The Debian architectures the tests also run on, from their one list.
cross_architectures() { grep -x '[a-z0-9]*' cmake/cross-architectures.txt; }

# The cross compilers of the architectures named, Debian's g++-<triplet>.
cross_compilers() {
    local architecture
    for architecture in "$@"; do
        echo "g++-$(dpkg-architecture -A "$architecture" -qDEB_TARGET_GNU_TYPE)" || return
    done
}

# The gates, by their names in .ci/packages, one a line, in its order.
gate_names() { sed -n 's/^\([a-zA-Z][a-zA-Z-]*\):.*/\1/p' .ci/packages; }

# Whether .ci/packages names a gate $1.
is_gate() { gate_names | grep -qxF -- "$1"; }

# The packages that .ci/packages names for gate $1.
gate_packages() { sed -n "s/^$1://p" .ci/packages; }

# The releases of .ci/releases, one a line: its code name, then the gates
# it runs, or none for all of them.
release_gates() {
    awk '!/^#/ && NF { gates = ""; for (i = 4; i <= NF; i++) gates = gates " " $i
        if (gates == " all") gates = ""; print $1 gates }' .ci/releases
}

# Stops where a package that .ci/packages names for this script, or one
# given, is not installed, and names every such one.
require_packages() {
    local package missing=()
    for package in $(gate_packages "$ci_script") "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] ||
        fail "needs Debian's ${missing[*]}: apt-get install --no-install-recommends ${missing[*]} (.ci/packages says what each gate needs)"
}
