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
PLAYER=50001 OTHER=50002 OUTSIDER=50003 GROUP=50000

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

# Runs the game as uid with home (and $game_args) until it has loaded its files, then ends it
# with SIGTERM. Leaves the status in $status, standard error in $dir/err, and when the SIGTERM
# was sent and the game ended in $killed_at and $ended_at.
run_game() {
    local uid=$1 home=$2
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        setpriv --reuid="$uid" --regid="$uid" --groups="$GROUP" --inh-caps=-all -- \
        "$game" ${game_args:-} >"$dir/out" 2>"$dir/err" &
    local pid=$!
    for _ in $(seq 200); do grep -q "EVERYTHING working" "$dir/out" && break; sleep 0.05; done
    sleep 0.5  # the files are read right after that line
    [ -n "${before_exit:-}" ] && $before_exit "$pid"
    killed_at=$(date +%s.%N)
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    status=$?
    ended_at=$(date +%s.%N)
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
# status 1, saying so in one of its two ways (which one depends on how its read of the lost
# connection failed); what the run owes is still saved on the way out.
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
xlib_said() { grep -qE "^XIO:|^X connection to .* broken" "$dir/err" && echo ok || echo "no line of Xlib's"; }
verdict "display lost" "$(xlib_said)" \
    "$( [ -s "$home/.config/brikkastravok/BK100_01.cfg" ] && [ -s "$home/.local/share/brikkastravok/BK100_02.cfg" ] &&
        echo ok || echo 'nothing saved')" "$( [ "$status" -eq 1 ] && echo ok || echo "status $status")"


# --- Links in the player's own folders are followed only into the player's home.
# 9-15. A link at a save path, made by uid, to a file of uid's with a Windows line end (any
# save rewrites it). Followed: the link stays and the file is rewritten. Not followed: the file
# outside stays byte for byte, and a plain file takes the link's place. As root, for whom every
# file is its own, the home is all that keeps the link from the system's files.
# name | uid | save file | where the link points | the case's extra options | followed
link_cases=(
    "player, to a file outside home|$PLAYER|settings|outside||no"
    "player, into home|$PLAYER|settings|home||yes"
    "player, into home by way of a link out|$PLAYER|settings|home-then-outside||no"
    "root, to a file outside home|0|settings|outside||no"
    "root, into home|0|settings|home||yes"
    "player, display.cfg to a file outside home|$PLAYER|display|outside|--scale=2|no"
    "player, display.cfg into home|$PLAYER|display|home|--scale=2|yes"
)
for row in "${link_cases[@]}"; do
    IFS='|' read -r name uid which points args followed <<<"$row"
    home=$(fresh_home "$uid")
    scratch="$dir/scratch-$uid"
    rm -rf "$scratch"; mkdir -p "$scratch" "$home/dotfiles" "$home/.local/state/brikkastravok"
    if [ "$which" = settings ]; then
        link="$home/.config/brikkastravok/BK100_01.cfg"; text='3\r\n2\r\n5\r\n0\r\n1\r\n1\r\n2\r\n96\r\n32\r\n'
    else
        link="$home/.local/state/brikkastravok/display.cfg"; text='0\r\n700\r\n700\r\n'
    fi
    case $points in
        outside) target="$scratch/file" ;;
        home) target="$home/dotfiles/file" ;;
        home-then-outside) target="$scratch/file"; ln -s "$target" "$home/dotfiles/step" ;;
    esac
    printf "$text" >"$target"
    cp "$target" "$dir/old"
    if [ "$points" = home-then-outside ]; then ln -s "$home/dotfiles/step" "$link"; else ln -s "$target" "$link"; fi
    chown -R -h "$uid:$uid" "$home" "$scratch"
    game_args=$args run_game "$uid" "$home"
    if [ "$followed" = yes ]; then
        verdict "link: $name" "$( [ -L "$link" ] && echo ok || echo 'the link was replaced')" \
            "$(cmp -s "$target" "$dir/old" && echo 'not written through the link' || echo ok)" \
            "$( [ ! -s "$dir/err" ] && echo ok || echo 'stderr not empty')" "$(status0)"
    else
        verdict "link: $name" "$(same "$target" "$dir/old")" \
            "$( [ -f "$link" ] && [ ! -L "$link" ] && echo ok || echo 'no plain file in the link'"'"'s place')" \
            "$( [ ! -s "$dir/err" ] && echo ok || echo 'stderr not empty')" "$(status0)"
    fi
done

# --- display.cfg keeps the rules the other two files keep (in the state folder).
# 16-20. A display.cfg that may not be read is said so, left as it is and not replaced, though
# the run changed the window (--scale=2); a save that fails says so.
state_file() { echo "$1/.local/state/brikkastravok/display.cfg"; }
home=$(fresh_home $PLAYER); f=$(state_file "$home"); mkdir -p "${f%/*}"
printf '0\n700\n700\n' >"$f"; chmod 000 "$f"; chown -R $PLAYER:$PLAYER "$home"; cp -p "$f" "$dir/old"
game_args=--scale=2 run_game $PLAYER "$home"
verdict "display.cfg unreadable (000)" "$(same "$f" "$dir/old")" "$(said "Couldn't read $f: Permission denied")" \
    "$(said "Couldn't save $f: Permission denied")" "$(status0)"

home=$(fresh_home $PLAYER); f=$(state_file "$home"); mkdir -p "${f%/*}"; chown -R $PLAYER:$PLAYER "$home"
printf '0\n700\n700\n' >"$f"; chown $OTHER:$OTHER "$f"; chmod 600 "$f"; cp -p "$f" "$dir/old"
game_args=--scale=2 run_game $PLAYER "$home"
verdict "display.cfg another user's" "$(same "$f" "$dir/old")" "$(said "Couldn't read $f: Permission denied")" "$(status0)"

home=$(fresh_home $PLAYER); f=$(state_file "$home"); mkdir -p "${f%/*}"
printf '0\n700\n700\n' >"$home/private"; ln "$home/private" "$f"; chown -R $PLAYER:$PLAYER "$home"; cp -p "$f" "$dir/old"
game_args=--scale=2 run_game $PLAYER "$home"
verdict "display.cfg hard-linked" "$(same "$f" "$dir/old")" "$(said "Couldn't read $f: Too many links")" \
    "$(said "Couldn't save $f: Too many links")" "$( [ "$(stat -c %h "$f")" -eq 2 ] && echo ok || echo 'the link was replaced')" "$(status0)"

home=$(fresh_home $PLAYER); f=$(state_file "$home"); mkdir -p "$f"; chown -R $PLAYER:$PLAYER "$home"
game_args=--scale=2 run_game $PLAYER "$home"
verdict "display.cfg a folder" "$( [ -d "$f" ] && echo ok || echo 'the folder is gone')" \
    "$(said "Couldn't read $f: Is a directory")" "$(said "Couldn't save $f: Is a directory")" "$(status0)"

home=$(fresh_home $PLAYER); f=$(state_file "$home"); mkdir -p "${f%/*}"; chown -R $PLAYER:$PLAYER "$home"; chmod 500 "${f%/*}"
game_args=--scale=2 run_game $PLAYER "$home"
verdict "display.cfg cannot be saved" "$( [ ! -e "$f" ] && echo ok || echo 'a file was written')" \
    "$(said "Couldn't save $f: Permission denied")" "$(status0)"

# 21-22. The file moved to $XDG_STATE_HOME/brikkastravok/: one in the settings folder, where
# the game kept it before, is read once and written to the new place; from then on the old one
# is not read (nor changed). The window shows which one was read.
window_size() { xwininfo -id "$(xdotool search --onlyvisible --name 'BrikkaStravok' | head -1)" |
    awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
note_size() { sleep 0.5; window_size >"$dir/size"; }
home=$(fresh_home $PLAYER); old="$home/.config/brikkastravok/display.cfg"; new="$home/state/brikkastravok/display.cfg"
printf '0\n960\n700\n' >"$old"; chown -R $PLAYER:$PLAYER "$home"
before_exit=note_size XDG_STATE_HOME="$home/state" run_game $PLAYER "$home"
verdict "display.cfg at its old place, first start" "$( [ "$(cat "$dir/size")" = 960x700 ] && echo ok || echo "a window of $(cat "$dir/size")")" \
    "$( [ "$(cat "$new" 2>/dev/null)" = "$(printf '0\n960\n700')" ] && echo ok || echo "the new file holds $(cat "$new" 2>/dev/null | tr '\n' ' ')")" \
    "$( [ ! -s "$dir/err" ] && echo ok || echo 'stderr not empty')" "$(status0)"
printf '0\n1000\n800\n' >"$old"; cp "$old" "$dir/old"
before_exit=note_size XDG_STATE_HOME="$home/state" run_game $PLAYER "$home"
verdict "display.cfg at its old place, later starts" "$( [ "$(cat "$dir/size")" = 960x700 ] && echo ok || echo "a window of $(cat "$dir/size")")" \
    "$(same "$old" "$dir/old")" "$(status0)"
before_exit=""

# --- The shared folder's lock: only its group can take it.
# 23-26. Two members (PLAYER, OTHER) and an outsider. The first save makes the lock file, the
# group's and mode 0660, which the outsider cannot open; the outsider holding the folder itself
# costs nothing; a member holding the lock keeps the save from being written without it: held
# for two seconds at the end it is waited for, held longer it is reported after five seconds,
# and nothing is written.
shared=/var/games/brikkastravok
rm -rf $shared; mkdir -p $shared; chown root:$GROUP $shared; chmod 2775 $shared
f=$shared/BK100_02.cfg lock=$shared/brikkastravok.lock
as() { local uid=$1 groups=$2; shift 2; setpriv --reuid="$uid" --regid="$uid" $groups --inh-caps=-all -- "$@"; }
home=$(fresh_home $PLAYER)
run_game $PLAYER "$home"
as $OUTSIDER --clear-groups flock -n "$lock" true 2>"$dir/outsider"
outsider=$?
verdict "lock file made by the first save" \
    "$( [ "$(stat -c '%a %g %u' "$lock" 2>/dev/null)" = "660 $GROUP $PLAYER" ] && echo ok || echo "lock file: $(stat -c '%a %g %u' "$lock" 2>&1)")" \
    "$( [ "$outsider" -ne 0 ] && grep -q 'Permission denied' "$dir/outsider" && echo ok || echo 'the outsider opened the lock file')" \
    "$( [ ! -s "$dir/err" ] && echo ok || echo 'stderr not empty')" "$(status0)"

hold() {  # hold UID GROUPS SECONDS FILE: that user holds the lock on FILE, in the background
    as "$1" "$2" flock -x "$4" sleep "$3" &
    holder=$!
    sleep 0.3
}
took() { awk -v a="$killed_at" -v b="$ended_at" 'BEGIN { printf "%.1f", b - a }'; }
home=$(fresh_home $PLAYER)
chown $OTHER:$GROUP "$f"; cp -p "$f" "$dir/old"
outsider_holds() { hold $OUTSIDER --clear-groups 30 $shared; }
before_exit=outsider_holds run_game $PLAYER "$home"; before_exit=""
kill $holder 2>/dev/null; wait $holder 2>/dev/null
verdict "an outsider holding the folder" "$( [ "$(stat -c %u "$f")" -eq $PLAYER ] && echo ok || echo 'the table was not saved')" \
    "$( [ ! -s "$dir/err" ] && echo ok || echo 'stderr not empty')" "$(status0)"

chown $OTHER:$GROUP "$f"
member_holds_2() { hold $OTHER --groups=$GROUP 2 "$lock"; }
before_exit=member_holds_2 run_game $PLAYER "$home"; before_exit=""
wait $holder 2>/dev/null
verdict "a member holding the lock for 2 s at the end" "$( [ "$(stat -c %u "$f")" -eq $PLAYER ] && echo ok || echo 'the table was not saved')" \
    "$( [ ! -s "$dir/err" ] && echo ok || echo 'stderr not empty')" "$(status0)"

chown $OTHER:$GROUP "$f"; cp -p "$f" "$dir/old"
member_holds_12() { hold $OTHER --groups=$GROUP 12 "$lock"; }
before_exit=member_holds_12 run_game $PLAYER "$home"; before_exit=""
kill $holder 2>/dev/null; wait $holder 2>/dev/null
verdict "a member holding the lock past the end" "$(same "$f" "$dir/old")" \
    "$( [ "$(stat -c %u "$f")" -eq $OTHER ] && echo ok || echo 'written without the lock')" \
    "$(said "Couldn't save $f: Locked by another copy of the game")" \
    "$(awk -v t="$(took)" 'BEGIN { exit !(t >= 4.9) }' && echo ok || echo "ended after $(took) s")" "$(status0)"
rm -rf $shared

[ "$failures" -eq 0 ]
