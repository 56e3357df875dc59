#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The real program against save files it must not read or cannot replace, as players on one
# machine meet them: each case starts the game as a player (setpriv), ends it with SIGTERM, and
# checks that the old file is byte for byte what it was, that standard error says so in one
# line, and that the status is 0. The shared folder cases run in a private mount namespace with a
# tmpfs over /var/games, so the machine's own folder is never touched.
#
#   save_faults.sh GAME        (as root, from the folder that holds data/)
set -u
# The tables' counts: game_modes, high_score_places, settings_lines, score_lines.
eval "$("${BRIKKA_TABLE_COUNTS:?the brikka_table_counts program of the build}")"
game="$1"
PLAYER=50001 OTHER=50002 GROUP=50000

if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
    echo "needs root and mount namespaces: two players and a private /var/games"; exit 77
fi
if [ "${BRIKKA_PRIVATE_VAR_GAMES:-}" != 1 ]; then
    # /var as it is, writes going to a tmpfs; /var/games an empty tmpfs of its own.
    # A system that refuses the mounts skips the test rather than touch the real /var/games.
    exec env BRIKKA_PRIVATE_VAR_GAMES=1 unshare -m -- sh -c '
        mount --make-rprivate / && t=$(mktemp -d) && mount -t tmpfs tmpfs "$t" &&
        mkdir "$t/u" "$t/w" &&
        mount -t overlay overlay -o lowerdir=/var,upperdir="$t/u",workdir="$t/w" /var &&
        mkdir -p /var/games && mount -t tmpfs -o mode=0755 tmpfs /var/games || exit 77
        exec "$@"' sh bash "$0" "$@"
fi

dir=$(mktemp -d)
chmod 755 "$dir"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
# A display every player may use: no access control on a server nobody else sees.
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$dir/display")" SDL_AUDIODRIVER=dummy
failures=0

# A fresh home for uid: its two save folders, owned by it.
fresh_home() {
    local uid=$1 home="$dir/home-$1"
    rm -rf "$home"
    mkdir -p "$home/.config/brikkastravok" "$home/.local/share/brikkastravok"
    chown -R "$uid:$uid" "$home"
    echo "$home"
}

# Runs the game as uid with home until it has loaded its files, then ends it with SIGTERM.
# Leaves the status in $status and standard error in $dir/err.
run_game() {
    local uid=$1 home=$2
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        setpriv --reuid="$uid" --regid="$uid" --groups="$GROUP" --inh-caps=-all -- \
        "$game" >"$dir/out" 2>"$dir/err" &
    local pid=$!
    for _ in $(seq 200); do grep -q "EVERYTHING working" "$dir/out" && break; sleep 0.05; done
    sleep 0.5  # the files are read right after that line
    [ -n "${before_exit:-}" ] && $before_exit "$pid"
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    status=$?
}

# verdict CASE CONDITION-TEXT...: the checks run by the case, each "ok" or a reason.
verdict() {
    local name=$1; shift
    local reasons=""
    for r in "$@"; do [ "$r" = ok ] || reasons="$reasons; $r"; done
    if [ -z "$reasons" ]; then
        echo "PASS  $name"
    else
        echo "FAIL  $name${reasons}"
        sed 's/^/      stderr: /' "$dir/err"
        failures=$((failures + 1))
    fi
}

same() { cmp -s "$1" "$2" && echo ok || echo "the file changed"; }
said() { grep -qF "$1" "$dir/err" && echo ok || echo "no line \"$1\""; }
status0() { [ "$status" -eq 0 ] && echo ok || echo "status $status"; }

settings_text='3\n2\n5\n0\n1\n1\n2\n96\n32\n'
table() {  # every mode's table, unlike the defaults
    for i in $(seq 0 $((game_modes * high_score_places - 1))); do
        printf 'Before%d\n7\n70\n%d\n' "$((i % 10))" "$((9000 - i))"
    done
}

# 1. A settings file the player made unreadable (mode 000).
home=$(fresh_home $PLAYER)
f="$home/.config/brikkastravok/BK100_01.cfg"
printf "$settings_text" >"$f"; chown $PLAYER:$PLAYER "$f"; chmod 000 "$f"; cp -p "$f" "$dir/old"
run_game $PLAYER "$home"
verdict "unreadable (000) settings" "$(same "$f" "$dir/old")" "$(said "Couldn't read $f: Permission denied")" "$(status0)"

# 2. A high-score file of another user in the player's folder, private to that user.
home=$(fresh_home $PLAYER)
f="$home/.local/share/brikkastravok/BK100_02.cfg"
table >"$f"; chown $OTHER:$OTHER "$f"; chmod 600 "$f"; cp -p "$f" "$dir/old"
run_game $PLAYER "$home"
verdict "another user's file" "$(same "$f" "$dir/old")" "$(said "Couldn't read $f: Permission denied")" "$(status0)"

# 3. A valid table followed by junk, past the size limit: read and kept, the junk dropped.
home=$(fresh_home $PLAYER)
f="$home/.local/share/brikkastravok/BK100_02.cfg"
table >"$dir/old"
{ cat "$dir/old"; head -c 2000000 /dev/zero | tr '\0' 'J'; } >"$f"; chown $PLAYER:$PLAYER "$f"
run_game $PLAYER "$home"
verdict "oversize (2 MB) table" "$(same "$f" "$dir/old")" "$( [ ! -s "$dir/err" ] && echo ok || echo 'stderr not empty')" "$(status0)"

# 4. The score file hard-linked to a private file of the player's elsewhere.
home=$(fresh_home $PLAYER)
f="$home/.local/share/brikkastravok/BK100_02.cfg"
printf 'Secret\n1\n2\n3\n' >"$home/private"; chown $PLAYER:$PLAYER "$home/private"; chmod 600 "$home/private"
ln "$home/private" "$f"; cp -p "$f" "$dir/old"
run_game $PLAYER "$home"
verdict "hard-linked table" "$(same "$f" "$dir/old")" "$(said "Couldn't read $f: Too many links")" \
    "$( [ "$(stat -c %h "$f")" -eq 2 ] && echo ok || echo 'the link was replaced')" "$(status0)"

# 5. A folder where the settings file belongs.
home=$(fresh_home $PLAYER)
f="$home/.config/brikkastravok/BK100_01.cfg"
mkdir "$f"; chown $PLAYER:$PLAYER "$f"
run_game $PLAYER "$home"
verdict "directory in place" "$( [ -d "$f" ] && echo ok || echo 'the folder is gone')" \
    "$(said "Couldn't read $f: Is a directory")" "$(said "Couldn't save $f: Is a directory")" "$(status0)"

# 6. A sticky shared folder: the file of another member cannot be replaced, and the player is told.
shared=/var/games/brikkastravok
mkdir -p $shared; chown root:$GROUP $shared; chmod 3775 $shared
f=$shared/BK100_02.cfg
table >"$f"; chown $OTHER:$GROUP "$f"; chmod 664 "$f"; cp -p "$f" "$dir/old"
home=$(fresh_home $PLAYER)
run_game $PLAYER "$home"
verdict "sticky shared folder" "$(same "$f" "$dir/old")" "$(said "Couldn't save $f: Operation not permitted")" "$(status0)"

# 7. Another member takes every temporary name the game used to pick (its PID shows in ps).
chmod 2775 $shared
take_names() { for n in $(seq 0 199); do setpriv --reuid=$OTHER --regid=$OTHER --groups=$GROUP --inh-caps=-all -- \
    touch "$shared/BK100_02.cfg.$1.$n.tmp"; done; }
before_exit=take_names
home=$(fresh_home $PLAYER)
run_game $PLAYER "$home"
before_exit=""
verdict "pre-created temporary names" \
    "$( [ "$(stat -c %u "$f")" -eq $PLAYER ] && echo ok || echo 'the table was not saved')" \
    "$( [ ! -s "$dir/err" ] && echo ok || echo 'stderr not empty')" "$(status0)"

# 8. The display goes away (a logout, a crashed X server): Xlib ends the program itself, with
# status 1; what the run owes is still saved on the way out.
rm -rf $shared
exec 3>"$dir/display2"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
lost=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$dir/display2" ] && break; sleep 0.1; done
home=$(fresh_home $PLAYER)
end_display() { kill "$lost"; wait "$lost" 2>/dev/null; for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done; }
before_exit=end_display
DISPLAY=":$(cat "$dir/display2")" run_game $PLAYER "$home"
before_exit=""
verdict "display lost" "$(said "XIO:")" \
    "$( [ -s "$home/.config/brikkastravok/BK100_01.cfg" ] && [ -s "$home/.local/share/brikkastravok/BK100_02.cfg" ] &&
        echo ok || echo 'nothing saved')" "$( [ "$status" -eq 1 ] && echo ok || echo "status $status")"

[ "$failures" -eq 0 ]
