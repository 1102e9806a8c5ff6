# Sourced by the journeys of this folder: what each player holds, read from their stores and the server's, and the
# checks that gather into one verdict.
#   gold NAME, money NAME         the balance in NAME's store
#   cars NAME MODEL               how many of MODEL NAME's garage lists
#   selected_car NAME             the garage id of NAME's selected car; for_sale NAME: whether it is up for sale;
#   engine_sound NAME             and its engine sound
#   pending NAME                  what NAME's game still waits to hear of the server
#   open_offers NAME, held NAME   NAME's open offers on the server, and the gold held for NAME: that of open offers
#                                 and of those that the seller turned down, until NAME takes it back
#   owed NAME                     the gold of NAME's sales that the server holds until NAME's game takes it
#   offers_to NAME                the open offers for NAME's cars
#   sale_tile NAME                which of the cars that NAME's profile shows is the first for sale, from 1, if any
#   backup NAME KEY               a value of the newest of NAME's backups
#   cloud_set NAME                the gold and trade marks of NAME's cloud save, and when it came, split by '|'
#   unpaid NAME PAID WAITING AT   the gold that the server holds or handed over for NAME's offers that a save with
#                                 those marks has not paid: what restoring it must take out of its gold
#   paid_up_to NAME               the highest id of NAME's offers
#   marks_value NAME MARKS        the gold of the sales' pay, gifts and prizes that NAME's marks show stored, as the
#                                 game logs them: sales, gifts, prizes, bought cars and refunds, split by '/'
#   refunds_value NAME IDS        the gold of NAME's cancelled offers among IDS, comma-separated
#   counted_refunds NAME IDS PAID WAITING   those of them that a save with those trade marks had paid for
#   refunds_of MARKS, lacking A B the refunds of marks as the game logs them; the ids of A that B lacks
#   sold_back NAME                how many cars of NAME's garage the server has taken out, as sold
#   device_gifts NAME             the gifts that wait for NAME's device
#   check WHAT SEEN WANTED        notes a case; WANTED may be "more than N"
#   verdict                       prints every case, and fails if one did
failures=()

pref() {
    sqlite3 "$work/$1/preferences.db" "SELECT value FROM preferences WHERE key = '$2'" 2>/dev/null || true
}
gold() { local value; value=$(pref "$1" GOLD); echo "${value:-0}"; }
money() { local value; value=$(pref "$1" MONEY); echo "${value:-0}"; }
cars() { pref "$1" GARAGE_CARS_LIST | { grep -o "\"id\":\"$2\"" || true; } | wc -l; }
# As the game reads it: an index beyond the list is the first car.
selected_car() {
    sqlite3 "$work/$1/preferences.db" "SELECT json_extract(list.value, '\$[' || CASE WHEN coalesce(chosen.value, 0)
        BETWEEN 0 AND json_array_length(list.value) - 1 THEN coalesce(chosen.value, 0) ELSE 0 END || '].GarageID')
        FROM preferences AS list LEFT JOIN preferences AS chosen ON chosen.key = 'CURRENT_SELECTED_CAR'
        WHERE list.key = 'GARAGE_CARS_LIST'" 2>/dev/null || true
}
car_record() { local car; car=$(selected_car "$1"); [[ -n $car ]] && pref "$1" "$car"; }
# Not through grep -q: leaving early, it would fail the pipeline that feeds it.
for_sale() { [[ $(car_record "$1") == *'"isHidden":false,"minPrice":'[1-9]* ]]; }
engine_sound() { car_record "$1" | grep -o '"soundEngine":"[^"]*"' | cut -d'"' -f4 || true; }
# As the game logs them: split by '/', in the order that marks_value reads.
marks_of() {
    local kind value marks=
    for kind in SALES_STORED GIFTS_STORED PRIZES_STORED BOUGHT_CARS_STORED REFUNDS_STORED; do
        value=$(pref "$1" "$kind")
        marks+=${marks:+/}${value:-0}
    done
    echo "$marks"
}
pending() { pref "$1" PENDING_REQUESTS | grep -v '^\(\[\]\|{}\)$' || true; }

backup() {
    local newest
    newest=$(find "$work/$1/Backups" -name '*.dat' 2>/dev/null | sort | tail -1)
    [[ -n $newest ]] || return 0
    openssl enc -d -aes-256-ecb -nopad -K "$(printf %s 48207391562048571930648215739064 | xxd -p -c 64)" -in "$newest" |
        python3 -c 'import json, sys
data = sys.stdin.buffer.read()
print(json.loads(data[:-data[-1]]).get(sys.argv[1]) or "")' "$2"
}

server_query() {
    sqlite3 "$work/server/server.db" "$1"
}
player_id() { server_query "SELECT id FROM players WHERE name = '$1' COLLATE NOCASE"; }
open_offers() { server_query "SELECT count(*) FROM offers WHERE buyer = $(player_id "$1") AND state = 0"; }
sale_tile() {
    server_query "SELECT rank FROM (SELECT row_number() OVER (ORDER BY position) AS rank, min_price FROM garage
                  WHERE player = $(player_id "$1") AND NOT hidden) WHERE min_price > 0 LIMIT 1"
}
offers_to() { server_query "SELECT count(*) FROM offers WHERE seller = $(player_id "$1") AND state = 0"; }
held() { server_query "SELECT coalesce(sum(price), 0) FROM offers WHERE buyer = $(player_id "$1") AND state IN (0, 1)"; }
owed() { server_query "SELECT coalesce(sum(price), 0) FROM offers WHERE seller = $(player_id "$1") AND NOT seller_paid"; }

cloud_set() {
    server_query "SELECT json_extract(data_set, '\$.GOLD') || '|' || coalesce(json_extract(data_set,
        '\$.TRADE_OFFERS_PAID'), '') || '|' || coalesce(json_extract(data_set, '\$.TRADE_OFFERS_WAITING'), '[]') ||
        '|' || uploaded_at FROM saves WHERE player = $(player_id "$1")"
}
# The request keys of a TRADE_OFFERS_WAITING list, quoted for SQL.
key_list() {
    python3 -c 'import json, sys
print(",".join("\x27%s\x27" % key for key in json.loads(sys.argv[1] or "[]") if key.isalnum() or "-" in key))' "$1"
}
unpaid() {
    local keys
    keys=$(key_list "$3")
    server_query "SELECT coalesce(sum(price), 0) FROM offers WHERE buyer = $(player_id "$1")
        AND $([[ -n $2 ]] && echo "id > $2" || echo "made_at >= ${4:-0}")
        AND state <> 4 AND (coalesce(request_key, '') = '' OR request_key NOT IN (${keys:-''}))"
}
paid_up_to() { server_query "SELECT coalesce(max(id), 0) FROM offers WHERE buyer = $(player_id "$1")"; }
marks_value() {
    local id sales gifts prizes
    id=$(player_id "$1")
    IFS=/ read -r sales gifts prizes _ <<<"$2"
    server_query "SELECT (SELECT coalesce(sum(price), 0) FROM offers WHERE seller = $id AND sale_number <= ${sales##*,})
        + (SELECT coalesce(sum(amount), 0) FROM gifts WHERE player = $id AND number <= ${gifts##*,})
        + (SELECT coalesce(sum(json_extract(prize, '\$.amount')), 0) FROM promo_uses WHERE user = 'player $id'
           AND number IN ($prizes))"
}
# The refunds of a MARKS text, and the ids of one comma-separated list that another lacks.
refunds_of() { local refunds; IFS=/ read -r _ _ _ _ refunds <<<"$1"; echo "${refunds:-0}"; }
lacking() {
    comm -23 <(tr , '\n' <<<"$1" | grep -v '^0\?$' | sort -u) <(tr , '\n' <<<"$2" | sort -u) | paste -sd, -
}
# The gold of NAME's cancelled offers among IDS, and those of IDS that a save with the trade marks PAID and WAITING
# had paid for, and so is owed back.
refunds_value() {
    server_query "SELECT coalesce(sum(price), 0) FROM offers WHERE buyer = $(player_id "$1") AND state = 4 AND id IN (${2:-0})"
}
counted_refunds() {
    local keys
    keys=$(key_list "${4:-}")
    server_query "SELECT group_concat(id) FROM offers WHERE buyer = $(player_id "$1") AND state = 4 AND id IN (${2:-0})
        AND (id <= ${3:-0} OR request_key IN (${keys:-''}))"
}
sold_back() {
    local id garage total=0
    id=$(player_id "$1")
    for garage in $(pref "$1" GARAGE_CARS_LIST | grep -o '"GarageID":"[^"]*"' | cut -d'"' -f4 || true); do
        total=$((total + $(server_query "SELECT count(*) FROM withdrawn_cars WHERE player = $id AND garage_id = '$garage'")))
    done
    echo "$total"
}
device_gifts() {
    server_query "SELECT count(*) FROM gifts WHERE device = '$(cat "$work/$1/device-id" 2>/dev/null)' AND player IS NULL"
}

check() {
    local what=$1 seen=$2 wanted=$3 sound
    if [[ $wanted == "more than "* ]]; then
        ((seen > ${wanted#more than })) && sound=1 || sound=0
    else
        [[ $seen == "$wanted" ]] && sound=1 || sound=0
    fi
    if ((sound)); then
        echo "sound: $what ($seen)"
    else
        echo "FAULT: $what: $seen, not $wanted"
        failures+=("$what")
        # What the server's books hold, to tell what was made or lost.
        server_query "SELECT 'offer ' || id || ': buyer ' || buyer || ', seller ' || seller || ', ' || price || ' gold, state ' || state || CASE WHEN seller_paid THEN '' ELSE ', seller not paid' END FROM offers" || true
        server_query "SELECT 'key ' || key || ' of ' || owner || ': ' || status || ' ' || substr(body, 1, 80) FROM kept_replies ORDER BY made_at DESC LIMIT 12" 2>/dev/null || true
    fi
}

verdict() {
    echo "${#failures[@]} faults"
    ((${#failures[@]} == 0))
}
