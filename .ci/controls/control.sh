# shellcheck shell=bash
# The common start of the controls. The control of gate NAME is
# .ci/controls/NAME/run, beside the fault it plants, kept as data: it
# applies the gate's own configuration (its presets, its scripts, read where
# the gate reads them) to that fault, which the configuration must reject.
# .ci/run runs it from the repository's root just before the gate's command;
# by hand:
#
#   bash .ci/controls/NAME/run
#
# Each run starts with
#
#   # shellcheck source=../control.sh
#   source "$(dirname "${BASH_SOURCE[0]}")/../control.sh"
#
# sets planted to what it plants, and ends in must_reject (or rejects, then
# rejected). Its last line is its verdict: "control NAME: rejected, as it
# must: ..." with exit status 0, or "control NAME: NOT rejected: ...; the
# gate cannot fail" and a failure, which is also the last line where the
# control itself stops early.
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

control_name="$(basename "$(dirname "${BASH_SOURCE[1]}")")"
control_dir=".ci/controls/$control_name"
ci_script="control $control_name"
planted="(the control stopped before it planted its fault)"
control_said=0

# However the control stops, its last line is its verdict.
on_exit() {
    if [ "$1" -ne 0 ] && [ "$control_said" -eq 0 ]; then
        echo "control $control_name: NOT rejected: $planted; the gate cannot fail" >&2
    fi
}

# Runs a command on the planted fault, its output kept in $scratch/control.log;
# the fault is rejected where the command fails and its output matches each
# extended regular expression of must_say, which says why it failed (in a
# line, or across lines). Else it shows the output and the control fails.
# A control of several parts calls rejects for each, then rejected;
# must_reject does both.
must_say=()
rejects() {
    local status=0 pattern missing=()
    "$@" >"$scratch/control.log" 2>&1 || status=$?
    # CMake wraps its messages: each is looked for across lines too.
    tr -s ' \n' '  ' <"$scratch/control.log" >"$scratch/control.joined"
    for pattern in "${must_say[@]}"; do
        grep -qE -- "$pattern" "$scratch/control.log" || grep -qE -- "$pattern" "$scratch/control.joined" ||
            missing+=("$pattern")
    done
    [ "$status" -ne 0 ] && [ "${#missing[@]}" -eq 0 ] && return
    tail -n 40 "$scratch/control.log" | sed 's/^/    | /' >&2
    if [ "$status" -eq 0 ]; then
        echo "control $control_name: the command above passed: $*" >&2
    else
        echo "control $control_name: the command above failed, but its output does not say: ${missing[*]}" >&2
    fi
    control_said=1 ci_said=1
    echo "control $control_name: NOT rejected: $planted; the gate cannot fail" >&2
    exit 1
}
rejected() {
    control_said=1
    echo "control $control_name: rejected, as it must: $planted"
    exit 0
}
must_reject() {
    rejects "$@"
    rejected
}

# Makes $scratch/project, a small CMake project of the control's own (its
# directory's project/, or that of the control directory $1), beside the
# repository's CMakePresets.json and cmake/, .clang-tidy and .clang-format,
# as the gate's presets read them, and prints its path. Configuring it costs a fraction of the project's
# own configure, and its presets are the gate's, read from the same file.
control_project() {
    local project="$scratch/project" file
    cp -R "${1:-$control_dir}/project" "$project"
    cp CMakePresets.json "$project/"
    ln -s "$PWD/cmake" "$project/cmake"
    for file in .clang-tidy .clang-format tests/.clang-tidy; do
        if [ -d "$(dirname "$project/$file")" ]; then ln -s "$PWD/$file" "$project/$file"; fi
    done
    echo "$project"
}

# Copies the working tree, its files that git tracks or would, into
# directory $1, for a control that needs the whole project; outside a git
# checkout (an unpacked tarball), every file but the build trees'.
tree_copy() {
    mkdir -p "$1"
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard |
            tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$1"
    else
        tar --exclude=./build --exclude=./obj-\* -cf - . | tar -xf - -C "$1"
    fi
}
