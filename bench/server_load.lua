-- Load for wrk: the game's five scripts, one after another or one of them alone, from players drawn at random
-- among those that server_load.sh stores. Usage: wrk -s server_load.lua URL -- [vget|dupdate|dget_v2|
-- backup_put|backup_get|mix]

local players = 100000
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
local island = base64(8000)
local backup = base64(32000)
local form = { ["Content-Type"] = "application/x-www-form-urlencoded" }

local function who(player)
    return string.format("pid=%015d&version=%d", player, dataVersion)
end

local function code(player)
    return string.format("backupid=B%010d", player)
end

local scripts = {
    vget = function()
        return wrk.format("GET", "/vget.php")
    end,
    dupdate = function(player)
        return wrk.format("POST", "/dupdate.php", form, who(player) ..
            "&pname=Gull+Rock&lv=80&fragment=9&fragment_sum=0&aid=bench&playtime=9000&island=" .. island)
    end,
    dget_v2 = function(player)
        return wrk.format("POST", "/dget_v2.php", form, who(player))
    end,
    backup_put = function(player)
        return wrk.format("POST", "/backup_put.php", form, code(player) .. "&" .. who(player) .. "&data=" .. backup)
    end,
    backup_get = function(player)
        return wrk.format("POST", "/backup_get.php", form, code(player))
    end,
}
local mix = { "vget", "backup_put", "dupdate", "dget_v2", "backup_get" }

local chosen = "mix"
local turn = 0

function init(args)
    chosen = args[1] or "mix"
    if chosen ~= "mix" and not scripts[chosen] then
        error("no script " .. chosen)
    end
    math.randomseed(os.time() + math.floor(os.clock() * 1e6))
end

function request()
    local player = math.random(0, players - 1)
    if chosen ~= "mix" then
        return scripts[chosen](player)
    end
    turn = turn % #mix + 1
    return scripts[mix[turn]](player)
end

function done(summary, latency, requests)
    local errors = summary.errors
    io.write(string.format("requests_per_second: %.0f failed: status %d, connect %d, read %d, write %d, timeout %d\n",
        summary.requests / (summary.duration / 1e6), errors.status, errors.connect, errors.read, errors.write,
        errors.timeout))
end
