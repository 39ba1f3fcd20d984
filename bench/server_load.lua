-- Load for wrk: the game's five scripts, one after another or one of them alone, from players drawn at random
-- among those that server_load.sh stores. Usage: wrk -s server_load.lua URL -- [SCRIPT [ISLANDS [BACKUPS
-- [ISLAND_BYTES [PROXIED]]]]], where SCRIPT is vget, dupdate, dget_v2, backup_put, backup_get or mix (the
-- default); the island calls come from players 0 to ISLANDS - 1 (100,000), the backup calls from players 0 to
-- BACKUPS - 1 (100,000), each under its own code; uploaded islands have ISLAND_BYTES of data (8,000); and with
-- PROXIED 1 each request carries X-Forwarded-For with an address of its own, as from behind a reverse proxy.

local islands = 100000
local backups = 100000
local dataVersion = 26

local function base64(size)
    -- Without "+" and "/", which a form would have to escape.
    local digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    local parts = {}
    for i = 1, size do
        local at = math.random(1, #digits)
        parts[i] = digits:sub(at, at)
    end
    return table.concat(parts)
end

-- A player who calls has built a good deal: the sizes match quillmere-bench.
local island = nil
local backup = base64(32000)
local proxied = false

-- The threads' numbers, so that no two of up to 16 threads forward the same address.
local threads = 0
local thread = 0
local forwarded = 0

function setup(t)
    t:set("id", threads)
    threads = threads + 1
end

local function headers(form)
    local list = {}
    if form then
        list["Content-Type"] = "application/x-www-form-urlencoded"
    end
    if proxied then
        -- 198.18.0.0/15 is kept for benchmarks: 131,072 addresses, taken in turn, the threads' interleaved.
        local at = (forwarded * 16 + thread) % 131072
        forwarded = forwarded + 1
        list["X-Forwarded-For"] = string.format("198.%d.%d.%d", 18 + math.floor(at / 65536),
            math.floor(at / 256) % 256, at % 256)
    end
    return list
end

local function who(player)
    return string.format("pid=%015d&version=%d", player, dataVersion)
end

local function code(player)
    return string.format("backupid=B%010d", player)
end

local scripts = {
    vget = function()
        return wrk.format("GET", "/vget.php", headers(false))
    end,
    dupdate = function()
        return wrk.format("POST", "/dupdate.php", headers(true), who(math.random(0, islands - 1)) ..
            "&pname=Gull+Rock&lv=80&fragment=9&fragment_sum=0&aid=bench&playtime=9000&island=" .. island)
    end,
    dget_v2 = function()
        return wrk.format("POST", "/dget_v2.php", headers(true), who(math.random(0, islands - 1)))
    end,
    backup_put = function()
        local player = math.random(0, backups - 1)
        return wrk.format("POST", "/backup_put.php", headers(true),
            code(player) .. "&" .. who(player) .. "&data=" .. backup)
    end,
    backup_get = function()
        return wrk.format("POST", "/backup_get.php", headers(true), code(math.random(0, backups - 1)))
    end,
}
local mix = { "vget", "backup_put", "dupdate", "dget_v2", "backup_get" }

local chosen = "mix"
local turn = 0

local function count(arg, default, name)
    local n = tonumber(arg or default)
    if not n or n < 1 or n % 1 ~= 0 then
        error("no count of " .. name .. ": " .. tostring(arg))
    end
    return n
end

function init(args)
    chosen = args[1] or "mix"
    if chosen ~= "mix" and not scripts[chosen] then
        error("no script " .. chosen)
    end
    islands = count(args[2], islands, "islands")
    backups = count(args[3], backups, "backups")
    proxied = args[5] == "1"
    thread = id % 16
    math.randomseed(os.time() + math.floor(os.clock() * 1e6) + thread * 7919)
    island = base64(count(args[4], 8000, "island bytes"))
end

function request()
    if chosen ~= "mix" then
        return scripts[chosen]()
    end
    turn = turn % #mix + 1
    return scripts[mix[turn]]()
end

function done(summary, latency, requests)
    local errors = summary.errors
    io.write(string.format("requests_per_second: %.0f failed: status %d, connect %d, read %d, write %d, timeout %d\n",
        summary.requests / (summary.duration / 1e6), errors.status, errors.connect, errors.read, errors.write,
        errors.timeout))
end
