-- Decodes the front panel's traffic in Wireshark (4.0 and later):
--   * "mwlink": the panel's TCP link to the Middleware (port 8200): the
--     36-byte header with every field named, the JSON body, requests paired
--     with their replies, and warnings for what the panel refuses or
--     mishandles;
--   * "mvpreview": the multiviewer preview stream (UDP 45454): the datagram
--     header, picture and chunk numbers, and whether each picture arrived
--     whole.
-- Load it with `wireshark -X lua_script:panel_trace.lua` (tshark alike), or
-- copy it into the personal Lua plugins folder.
--
-- Request/reply pairing and picture completeness need the whole capture:
-- Wireshark has it after loading the file; tshark needs two passes (-2).

---------------------------------------------------------------------------
-- What the panel expects on its link
---------------------------------------------------------------------------

local HEADER_SIZE = 36
local TRAILER_SIZE = 2
local MINIMUM_SIZE = HEADER_SIZE + TRAILER_SIZE
local LENGTH_OVERHEAD = 18      -- the length field counts the bytes after offset 20
local LENGTH_FIELD_END = 20     -- bytes needed to know a packet's size
local MAX_LENGTH = 1024 * 1024  -- the panel drops the connection above this
local MAGIC = "\x55\xAA"
local DEVICE_TYPE = 4
local PACKET_TYPE = 0x30

-- Reply status as the panel reads it; "where" is the request it means
-- something for (nil: any), other statuses are only stored as the model's ack.
local STATUS = {
    [0]  = { name = "success" },
    [10] = { name = "limited device status", where = "read 1/0" },
    [12] = { name = "remote upgrade finished", where = "read 1/14" },
    [16] = { name = "empty topic", where = "read" },
    [20] = { name = "not enough space on the USB disk", where = "write 1/49" },
    [22] = { name = "address conflicts with another device", where = "write 1/7" },
}

-- The topics the panel's models use: command word -> the model (and
-- operation) behind it, what each argument byte means (index 0..3 of the
-- model's argument array), and whether a write waits for completion.
local CATALOGUE = {
    [0x0100] = { model = "DeviceDetailModel (device status document)" },
    [0x0102] = { model = "deviceSlotModel (multiviewer slot)", args = { [1] = "slot" } },
    [0x0107] = { model = "DeviceIpModel (network address settings)", completion = true },
    [0x0108] = { model = "DeviceComModel (serial ports)" },
    [0x010A] = { model = "DeviceDetailModel.shutDown", args = { [1] = "type (0 restart, 1 shutdown)" } },
    [0x010B] = { model = "DeviceRestoreFactoryModel.restoreFactory" },
    [0x010C] = { model = "DeviceFirwareVersionModel (firmware versions)" },
    [0x010D] = { model = "DeviceUpgrade.upgrade (upgrade request)" },
    [0x010E] = { model = "DeviceUpgradeSta (upgrade progress)" },
    [0x0115] = { model = "LanguageModel (panel language)" },
    [0x0118] = { model = "DeviceInitStatusModel (start-up progress)" },
    [0x0123] = { model = "ConfigModel (brightness of all screens)" },
    [0x0131] = { model = "DeviceGuideData (settings import and export)", completion = true },
    [0x013D] = { model = "CmdListModel (stored commands)" },
    [0x0142] = { model = "CmdPlayModel (play a stored command)" },
    [0x0143] = { model = "LcdConfigModel (panel lock and LCD off)" },
    [0x0400] = { model = "ScreenListModel (screen list)" },
    [0x0401] = { model = "ScreenDetailModel (screen settings)", args = { [1] = "screen", [2] = "screen" } },
    [0x040C] = { model = "ScreenOsdModel (on-screen display)", args = { [1] = "screen", [2] = "screen" } },
    [0x0410] = { model = "ScreenBrightnessModel (screen brightness)", args = { [1] = "screen" } },
    [0x0415] = { model = "Screen3DModel (3D settings)", args = { [1] = "screen", [2] = "screen" } },
    [0x0600] = { model = "PresetListModel (presets of a screen)", args = { [1] = "screen" } },
    [0x0605] = { model = "PresetListModel.play", args = { [0] = "screen", [2] = "preset" } },
}

---------------------------------------------------------------------------
-- JSON check: whether a body is JSON text, and whether it is the array
-- holding an object the panel takes its payload from
---------------------------------------------------------------------------

local MAX_JSON_DEPTH = 1024

local function json_shape(text)
    local pos = 1
    local last = #text

    local function skip_space()
        pos = text:find("[^ \t\r\n]", pos) or (last + 1)
    end

    local function string_value()
        pos = pos + 1
        while true do
            local at = text:find('["\\\0-\31]', pos)
            if not at then return false end
            local c = text:byte(at)
            if c == 34 then -- closing quote
                pos = at + 1
                return true
            elseif c == 92 then -- backslash
                local escape = text:sub(at + 1, at + 1)
                if escape == "u" then
                    if not text:find("^%x%x%x%x", at + 2) then return false end
                    pos = at + 6
                elseif escape ~= "" and ('"\\/bfnrt'):find(escape, 1, true) then
                    pos = at + 2
                else
                    return false
                end
            else
                return false -- a raw control character
            end
        end
    end

    local function number_value()
        local _, e = text:find("^-?0", pos)
        if not e then _, e = text:find("^-?[1-9]%d*", pos) end
        if not e then return false end
        pos = e + 1
        _, e = text:find("^%.%d+", pos)
        if e then pos = e + 1 end
        _, e = text:find("^[eE][+-]?%d+", pos)
        if e then pos = e + 1 end
        return true
    end

    local value

    local function members(close, element, depth)
        pos = pos + 1
        skip_space()
        if text:sub(pos, pos) == close then
            pos = pos + 1
            return true
        end
        while true do
            if not element(depth) then return false end
            skip_space()
            local c = text:sub(pos, pos)
            pos = pos + 1
            if c == close then return true end
            if c ~= "," then return false end
            skip_space()
        end
    end

    local function member(depth)
        if text:sub(pos, pos) ~= '"' or not string_value() then return false end
        skip_space()
        if text:sub(pos, pos) ~= ":" then return false end
        pos = pos + 1
        skip_space()
        return value(depth)
    end

    value = function(depth)
        if depth > MAX_JSON_DEPTH then return false end
        local c = text:sub(pos, pos)
        if c == "{" then return members("}", member, depth + 1) end
        if c == "[" then return members("]", value, depth + 1) end
        if c == '"' then return string_value() end
        for _, word in ipairs({ "true", "false", "null" }) do
            if text:sub(pos, pos + #word - 1) == word then
                pos = pos + #word
                return true
            end
        end
        return number_value()
    end

    skip_space()
    local ok = value(0)
    skip_space()
    if not ok or pos <= last then return "not JSON" end
    if text:find("^[ \t\r\n]*%[[ \t\r\n]*{") then return "array holding an object" end
    return "other JSON"
end

---------------------------------------------------------------------------
-- The Middleware link
---------------------------------------------------------------------------

local mwlink = Proto("mwlink", "Panel Middleware link")

local framenum_request = frametype and frametype.REQUEST or nil
local framenum_response = frametype and frametype.RESPONSE or nil

local f = {
    magic = ProtoField.uint16("mwlink.magic", "Magic", base.HEX),
    status = ProtoField.uint8("mwlink.status", "Status", base.DEC),
    status_name = ProtoField.string("mwlink.status_name", "Status meaning"),
    device_type = ProtoField.uint8("mwlink.device_type", "Device type", base.DEC),
    code = ProtoField.uint8("mwlink.code", "Code", base.DEC, { [0] = "read", [1] = "write" }),
    packet_type = ProtoField.uint8("mwlink.packet_type", "Packet type", base.HEX),
    length = ProtoField.uint32("mwlink.length", "Length", base.DEC),
    kind = ProtoField.uint8("mwlink.kind", "Request kind", base.DEC,
        { [1] = "read request", [2] = "write request" }),
    command = ProtoField.uint16("mwlink.command", "Command word", base.HEX),
    base_code = ProtoField.uint8("mwlink.base", "Base code", base.DEC),
    func_code = ProtoField.uint8("mwlink.func", "Function code", base.DEC),
    topic = ProtoField.string("mwlink.topic", "Topic"),
    model = ProtoField.string("mwlink.model", "Model"),
    args = ProtoField.bytes("mwlink.args", "Argument bytes"),
    arg = {
        [0] = ProtoField.uint8("mwlink.arg0", "Arg2[0]", base.DEC),
        [1] = ProtoField.uint8("mwlink.arg1", "Arg2[1]", base.DEC),
        [2] = ProtoField.uint8("mwlink.arg2", "Arg2[2]", base.DEC),
        [3] = ProtoField.uint8("mwlink.arg3", "Arg2[3]", base.DEC),
    },
    body = ProtoField.bytes("mwlink.body", "Body"),
    body_length = ProtoField.uint32("mwlink.body_length", "Body length", base.DEC),
    trailer = ProtoField.bytes("mwlink.trailer", "Trailer"),
    direction = ProtoField.string("mwlink.direction", "Direction"),
    reply_in = ProtoField.framenum("mwlink.reply_in", "Reply in frame", base.NONE, framenum_response),
    reply_to = ProtoField.framenum("mwlink.reply_to", "Reply to frame", base.NONE, framenum_request),
    request = ProtoField.string("mwlink.request", "Reply to"),
    reply_time = ProtoField.relative_time("mwlink.time", "Reply time"),
    reply_wait = ProtoField.uint32("mwlink.wait", "Panel's reply wait (ms)", base.DEC),
    no_reply = ProtoField.string("mwlink.no_reply", "No reply"),
    stray = ProtoField.bytes("mwlink.stray", "Bytes past the announced length"),
}
mwlink.fields = {
    f.magic, f.status, f.status_name, f.device_type, f.code, f.packet_type, f.length, f.kind, f.command, f.base_code,
    f.func_code, f.topic, f.model, f.args, f.arg[0], f.arg[1], f.arg[2], f.arg[3], f.body, f.body_length,
    f.trailer, f.direction, f.reply_in, f.reply_to, f.request, f.reply_time, f.reply_wait, f.no_reply, f.stray,
}

local e = {
    bad_length = ProtoExpert.new("mwlink.bad_length", "Length field out of range",
        expert.group.MALFORMED, expert.severity.ERROR),
    short_length = ProtoExpert.new("mwlink.short_length", "Length field below 18",
        expert.group.PROTOCOL, expert.severity.WARN),
    bad_body = ProtoExpert.new("mwlink.bad_body", "Body the panel cannot read",
        expert.group.MALFORMED, expert.severity.WARN),
    stray = ProtoExpert.new("mwlink.stray_bytes", "Bytes past the announced length",
        expert.group.PROTOCOL, expert.severity.WARN),
    late = ProtoExpert.new("mwlink.late_reply", "Reply after the panel's wait",
        expert.group.SEQUENCE, expert.severity.WARN),
    no_reply = ProtoExpert.new("mwlink.no_reply.expert", "No reply",
        expert.group.SEQUENCE, expert.severity.WARN),
    unrequested = ProtoExpert.new("mwlink.unrequested", "Reply without a request",
        expert.group.SEQUENCE, expert.severity.WARN),
    failure = ProtoExpert.new("mwlink.failure", "Write reported as failed",
        expert.group.RESPONSE_CODE, expert.severity.NOTE),
    odd_header = ProtoExpert.new("mwlink.odd_header", "Header byte the panel would not send",
        expert.group.PROTOCOL, expert.severity.NOTE),
}
mwlink.experts = {
    e.bad_length, e.short_length, e.bad_body, e.stray, e.late, e.no_reply, e.unrequested, e.failure,
    e.odd_header,
}

mwlink.prefs.ports = Pref.range("TCP ports", "8200", "TCP ports of the Middleware", 65535)
mwlink.prefs.reply_wait = Pref.uint("Reply wait (ms)", 3000,
    "How long the panel waits for the reply to a read or a plain write")
mwlink.prefs.long_reply_wait = Pref.uint("Completion wait (ms)", 300000,
    "How long the panel waits for the reply to a write with completion (1/7, 1/49)")

-- Pairing state, built on the first pass over the capture and read on every
-- later one. Packets are keyed by frame number and their index in the frame.
local conversations = {}
local packets = {}
local capture_end = 0
local registered_ports = nil
local server_ports = {}

local function parse_ports(text)
    local ports = {}
    for part in tostring(text):gmatch("[^,%s]+") do
        local low, high = part:match("^(%d+)-(%d+)$")
        low = tonumber(low or part)
        high = tonumber(high or part)
        if low and high then
            for port = low, math.min(high, 65535) do ports[port] = true end
        end
    end
    return ports
end

function mwlink.init()
    conversations = {}
    packets = {}
    capture_end = 0
end

local function le_uint(tvb, offset, size)
    return tvb(offset, size):le_uint()
end

local function topic_text(command)
    return string.format("%d/%d", math.floor(command / 256), command % 256)
end

local function waits_for_completion(request)
    local entry = CATALOGUE[request.command]
    return request.write and entry ~= nil and entry.completion == true
end

local function wait_for(request)
    if waits_for_completion(request) then return mwlink.prefs.long_reply_wait end
    return mwlink.prefs.reply_wait
end

local function request_label(request)
    return string.format("%s %s", request.write and "write" or "read", topic_text(request.command))
end

-- Which pending request a reply answers. The Middleware answers in order, so
-- it is the oldest one; but a reply that names another pending request's
-- topic and arguments answers that one, and the older ones got none.
local function take_request(conversation, reply)
    local pending = conversation.pending
    if #pending == 0 then return nil end
    local oldest = pending[1]
    if reply.command ~= oldest.command or reply.args ~= oldest.args then
        for index = 2, #pending do
            local candidate = pending[index]
            if candidate.command == reply.command and candidate.args == reply.args then
                for _ = 1, index do table.remove(pending, 1) end
                return candidate
            end
        end
    end
    table.remove(pending, 1)
    return oldest
end

local function is_request(pinfo)
    if server_ports[pinfo.dst_port] then return true end
    if server_ports[pinfo.src_port] then return false end
    return pinfo.dst_port < pinfo.src_port
end

-- The connection a packet belongs to, the same key in both directions. (The
-- TCP stream index would do, but a field is not extracted when no tree is
-- built, as in tshark's first pass without a filter.)
local function conversation_of(pinfo)
    local here = tostring(pinfo.src) .. ":" .. pinfo.src_port
    local there = tostring(pinfo.dst) .. ":" .. pinfo.dst_port
    local key = here < there and here .. " " .. there or there .. " " .. here
    local conversation = conversations[key]
    if not conversation then
        conversation = { pending = {} }
        conversations[key] = conversation
    end
    return conversation
end

local function add_args(tree, tvb, command)
    local entry = CATALOGUE[command]
    local roles = entry and entry.args or {}
    local values = {}
    local args_tree = tree:add(f.args, tvb(31, 4))
    -- The wire holds them from Arg2[3] down to Arg2[0]; list them in the
    -- order the models index them.
    for index = 0, 3 do
        local range = tvb(34 - index, 1)
        local item = args_tree:add(f.arg[index], range)
        local role = roles[index]
        if role then item:append_text(" (" .. role .. ")") end
        values[#values + 1] = tostring(range:uint())
    end
    local text = table.concat(values, ",")
    args_tree:set_text("Argument bytes Arg2[0..3]: " .. text)
    return text
end

local function add_body(tree, tvb, pinfo, offset, size)
    local body_tree = tree:add(f.body, tvb(offset, size))
    body_tree:add(f.body_length, size):set_generated()
    local shape = json_shape(tvb(offset, size):string())
    if shape == "not JSON" then
        body_tree:add_proto_expert_info(e.bad_body, "Body is not JSON: the panel reads an empty object")
        return
    end
    if shape ~= "array holding an object" then
        body_tree:add_proto_expert_info(e.bad_body,
            "Body is not an array holding an object: the panel reads an empty object")
    end
    local json = Dissector.get("json")
    if json then
        -- The JSON dissector writes its name into the Info column; the
        -- column shows the packets instead.
        local info = tostring(pinfo.cols.info)
        json:call(tvb(offset, size):tvb(), pinfo, body_tree)
        pinfo.cols.info:set(info)
    end
end

local function status_text(status, request)
    local entry = STATUS[status]
    local name = entry and entry.name or "not in the status table"
    if entry and entry.where and request then
        local label = request_label(request)
        if label ~= entry.where and not (entry.where == "read" and not request.write) then
            name = name .. "; the panel gives it no meaning for " .. label
        end
    end
    return name
end

local function pairing_info(tree, tvb, record)
    if record.request_frame then
        -- a reply
        local request = record.request
        tree:add(f.reply_to, tvb(0, 0), record.request_frame):set_generated()
        tree:add(f.request, tvb(0, 0), request_label(request)):set_generated()
        -- Capture time stamps have microseconds; round away the float's noise.
        local delay_us = math.floor((record.time - request.time) * 1e6 + 0.5)
        local delay = delay_us / 1e6
        tree:add(f.reply_time, tvb(0, 0), NSTime.new(math.floor(delay_us / 1e6), (delay_us % 1000000) * 1000))
            :set_generated()
        tree:add(f.reply_wait, tvb(0, 0), request.wait):set_generated()
        if delay * 1000 > request.wait then
            tree:add_proto_expert_info(e.late, string.format(
                "Reply to frame %d came %.0f ms after its request, after the panel's wait of %d ms: "
                    .. "the panel has given up on it and reconnects",
                record.request_frame, delay * 1000, request.wait))
        end
        if waits_for_completion(request) and record.status ~= 0 then
            tree:add_proto_expert_info(e.failure, string.format("Write %s failed with status %d (%s)",
                topic_text(request.command), record.status, status_text(record.status, request)))
        end
    elseif record.is_request then
        tree:add(f.reply_wait, tvb(0, 0), record.wait):set_generated()
        if record.reply_frame then
            tree:add(f.reply_in, tvb(0, 0), record.reply_frame):set_generated()
        else
            local waited_out = capture_end * 1000 >= record.time * 1000 + record.wait
            local text = waited_out and string.format("no reply within %d ms", record.wait)
                or "no reply before the capture ended"
            tree:add(f.no_reply, tvb(0, 0), text):set_generated()
            if waited_out then
                tree:add_proto_expert_info(e.no_reply, string.format(
                    "No reply within the panel's wait of %d ms: the panel reconnects", record.wait))
            end
        end
    else
        tree:add_proto_expert_info(e.unrequested,
            "Reply with no request outstanding: the panel finds it before its next request and reconnects")
    end
end

-- The packet record of the first pass: header values and the pairing.
local function record_packet(tvb, pinfo, key)
    local record = packets[key]
    if record then return record end
    local args = {}
    for index = 0, 3 do args[#args + 1] = tostring(tvb(34 - index, 1):uint()) end
    record = {
        frame = pinfo.number,
        time = pinfo.abs_ts,
        is_request = is_request(pinfo),
        status = tvb(2, 1):uint(),
        write = tvb(10, 1):uint() == 1,
        command = le_uint(tvb, 29, 2),
        args = table.concat(args, ","),
    }
    packets[key] = record
    capture_end = math.max(capture_end, pinfo.abs_ts)
    local conversation = conversation_of(pinfo)
    if record.is_request then
        record.wait = wait_for(record)
        table.insert(conversation.pending, record)
    else
        local request = take_request(conversation, record)
        if request then
            request.reply_frame = record.frame
            record.request_frame = request.frame
            record.request = request
        end
    end
    return record
end

-- Units (packets and stray runs) dissected so far in the current frame.
local pdu_index = 0

local function add_info(pinfo, text)
    if pdu_index == 1 then
        pinfo.cols.info:set(text)
    else
        pinfo.cols.info:append(" ; " .. text)
    end
end

local function dissect_stray(tvb, pinfo, tree)
    pdu_index = pdu_index + 1
    pinfo.cols.protocol = "MWLINK"
    local item = tree:add(mwlink, tvb(), "Panel Middleware link, stray bytes")
    item:add(f.stray, tvb())
    item:add_proto_expert_info(e.stray, string.format(
        "%d bytes past the announced length of the packet before them: not part of any packet; "
            .. "the panel finds them before its next request and reconnects", tvb:len()))
    add_info(pinfo, string.format("%d stray bytes", tvb:len()))
end

local function dissect_packet(tvb, pinfo, tree)
    if tvb:len() < MINIMUM_SIZE then
        dissect_stray(tvb, pinfo, tree)
        return
    end
    pdu_index = pdu_index + 1
    pinfo.cols.protocol = "MWLINK"

    local key = pinfo.number .. ":" .. pdu_index
    local record = record_packet(tvb, pinfo, key)
    local length = le_uint(tvb, 16, 4)
    local command = le_uint(tvb, 29, 2)
    local topic = topic_text(command)
    local entry = CATALOGUE[command]

    local root = tree:add(mwlink, tvb())
    root:add(f.direction, tvb(0, 0), record.is_request and "request" or "reply"):set_generated()
    root:add_le(f.magic, tvb(0, 2))
    local status_item = root:add(f.status, tvb(2, 1))
    if record.is_request then
        if record.status ~= 0 then status_item:append_text(" (the panel sends 0 here)") end
    else
        local meaning = status_text(record.status, record.request)
        status_item:append_text(" (" .. meaning .. ")")
        status_item:add(f.status_name, tvb(2, 1), meaning):set_generated()
    end
    local device_item = root:add(f.device_type, tvb(6, 1))
    if tvb(6, 1):uint() ~= DEVICE_TYPE then
        device_item:add_proto_expert_info(e.odd_header, "Device type is not 4 (the panel does not check it)")
    end
    root:add(f.code, tvb(10, 1))
    local packet_type_item = root:add(f.packet_type, tvb(11, 1))
    if tvb(11, 1):uint() ~= PACKET_TYPE then
        packet_type_item:add_proto_expert_info(e.odd_header, "Packet type is not 0x30 (the panel does not check it)")
    end
    local length_item = root:add_le(f.length, tvb(16, 4))
    root:add(f.kind, tvb(20, 1))
    local command_tree = root:add_le(f.command, tvb(29, 2))
    command_tree:append_text(" (" .. topic .. ")")
    command_tree:add(f.base_code, tvb(30, 1))
    command_tree:add(f.func_code, tvb(29, 1))
    command_tree:add(f.topic, tvb(29, 2), topic):set_generated()
    command_tree:add(f.model, tvb(29, 2), entry and entry.model or "no model of the panel uses it"):set_generated()
    local args = add_args(root, tvb, command)

    if length > MAX_LENGTH then
        length_item:add_proto_expert_info(e.bad_length, string.format(
            "Length %d is beyond %d: the panel drops the connection; what follows cannot be framed",
            length, MAX_LENGTH))
    else
        if length < LENGTH_OVERHEAD then
            length_item:add_proto_expert_info(e.short_length, string.format(
                "Length %d is below 18: the panel reads a 38-byte packet with an empty body", length))
        end
        local body_size = math.max(length - LENGTH_OVERHEAD, 0)
        if body_size > 0 then add_body(root, tvb, pinfo, HEADER_SIZE, body_size) end
        root:add(f.trailer, tvb(HEADER_SIZE + body_size, TRAILER_SIZE))
    end
    pairing_info(root, tvb, record)

    local summary
    if record.is_request then
        summary = string.format("Request %s %s args %s", record.write and "write" or "read", topic, args)
    else
        summary = string.format("Reply %s status %d (%s)",
            record.request and request_label(record.request) or topic, record.status,
            STATUS[record.status] and STATUS[record.status].name or "not in the status table")
    end
    root:append_text(", " .. summary)
    add_info(pinfo, summary)
end

-- Bytes from offset up to where a packet may start again (the next magic, or
-- a last byte that may be its first half), at least one.
local function stray_length(tvb, offset)
    local bytes = tvb:raw(offset, tvb:len() - offset)
    local next_magic = bytes:find(MAGIC, 2, true)
    if next_magic then return next_magic - 1 end
    if #bytes > 1 and bytes:byte(#bytes) == 0x55 then return #bytes - 1 end
    return #bytes
end

-- Cuts the stream into packets (across segments and several in one), and
-- into runs of bytes that belong to none.
function mwlink.dissector(tvb, pinfo, tree)
    pdu_index = 0
    local total = tvb:len()
    local offset = 0
    while offset < total do
        local available = total - offset
        local starts_packet = tvb(offset, 1):uint() == 0x55 and (available == 1 or tvb(offset + 1, 1):uint() == 0xAA)
        if not starts_packet then
            local size = stray_length(tvb, offset)
            dissect_stray(tvb(offset, size):tvb(), pinfo, tree)
            offset = offset + size
        elseif available < LENGTH_FIELD_END then
            pinfo.desegment_offset = offset
            pinfo.desegment_len = DESEGMENT_ONE_MORE_SEGMENT
            return total
        else
            local length = tvb(offset + 16, 4):le_uint()
            -- A length the panel refuses cannot frame anything: the rest of
            -- the segment is shown as that packet.
            local size = available
            if length <= MAX_LENGTH then
                size = HEADER_SIZE + math.max(length - LENGTH_OVERHEAD, 0) + TRAILER_SIZE
            end
            if size > available then
                pinfo.desegment_offset = offset
                pinfo.desegment_len = size - available
                return total
            end
            dissect_packet(tvb(offset, size):tvb(), pinfo, tree)
            offset = offset + size
        end
    end
    return total
end

local function register_ports()
    local tcp_port = DissectorTable.get("tcp.port")
    if registered_ports then tcp_port:remove(registered_ports, mwlink) end
    registered_ports = mwlink.prefs.ports
    server_ports = parse_ports(registered_ports)
    tcp_port:add(registered_ports, mwlink)
end

function mwlink.prefs_changed()
    register_ports()
end

register_ports()

---------------------------------------------------------------------------
-- The preview stream
---------------------------------------------------------------------------

local PREVIEW_PORT = 45454
local PREVIEW_HEADER_SIZE = 12

local mvpreview = Proto("mvpreview", "Multiviewer preview stream")

local pf = {
    sequence = ProtoField.uint32("mvpreview.sequence", "Picture number", base.DEC),
    total_size = ProtoField.int32("mvpreview.total_size", "Picture size", base.DEC),
    chunk_offset = ProtoField.int32("mvpreview.chunk_offset", "Chunk offset", base.DEC),
    payload = ProtoField.bytes("mvpreview.payload", "Chunk bytes"),
    payload_size = ProtoField.uint32("mvpreview.payload_size", "Chunk size", base.DEC),
    chunk = ProtoField.uint32("mvpreview.chunk", "Chunk number", base.DEC),
    chunks = ProtoField.uint32("mvpreview.chunks", "Chunks in the picture", base.DEC),
    picture = ProtoField.string("mvpreview.picture", "Picture"),
    complete = ProtoField.bool("mvpreview.complete", "Picture complete"),
    missing = ProtoField.string("mvpreview.missing", "Chunks missing"),
    first_frame = ProtoField.framenum("mvpreview.first_frame", "Picture starts in frame", base.NONE),
    last_frame = ProtoField.framenum("mvpreview.last_frame", "Picture ends in frame", base.NONE),
}
mvpreview.fields = {
    pf.sequence, pf.total_size, pf.chunk_offset, pf.payload, pf.payload_size, pf.chunk, pf.chunks, pf.picture,
    pf.complete, pf.missing, pf.first_frame, pf.last_frame,
}

local pe = {
    short = ProtoExpert.new("mvpreview.short", "Datagram shorter than the header",
        expert.group.MALFORMED, expert.severity.ERROR),
    overrun = ProtoExpert.new("mvpreview.overrun", "Chunk runs past the picture",
        expert.group.MALFORMED, expert.severity.ERROR),
    incomplete = ProtoExpert.new("mvpreview.incomplete", "Picture incomplete",
        expert.group.SEQUENCE, expert.severity.WARN),
    out_of_order = ProtoExpert.new("mvpreview.out_of_order", "Chunk out of order",
        expert.group.SEQUENCE, expert.severity.WARN),
    size_changed = ProtoExpert.new("mvpreview.size_changed", "Picture size differs within a picture",
        expert.group.MALFORMED, expert.severity.WARN),
}
mvpreview.experts = { pe.short, pe.overrun, pe.incomplete, pe.out_of_order, pe.size_changed }

-- Per stream (source and destination) the pictures in arrival order, and
-- per datagram its picture; built on the first pass.
local preview_streams = {}
local preview_datagrams = {}

function mvpreview.init()
    preview_streams = {}
    preview_datagrams = {}
end

local function preview_picture(pinfo, sequence, total)
    local key = tostring(pinfo.src) .. ":" .. pinfo.src_port .. ">" .. tostring(pinfo.dst) .. ":" .. pinfo.dst_port
    local stream = preview_streams[key]
    if not stream then
        stream = {}
        preview_streams[key] = stream
    end
    -- A new picture number starts a new picture, as the panel sees it.
    if not stream.current or stream.current.sequence ~= sequence then
        stream.current = { sequence = sequence, total = total, chunks = {}, filled = 0, in_order = true,
            chunk_size = 0, frames = {} }
    end
    return stream.current
end

-- Byte ranges of the picture no datagram brought, as chunk numbers.
local function missing_chunks(picture)
    local offsets = {}
    for offset in pairs(picture.chunks) do offsets[#offsets + 1] = offset end
    table.sort(offsets)
    local missing = {}
    local covered = 0
    local size = picture.chunk_size > 0 and picture.chunk_size or picture.total
    for _, offset in ipairs(offsets) do
        while covered < offset do
            missing[#missing + 1] = tostring(math.floor(covered / size) + 1)
            covered = math.min(covered + size, offset)
        end
        covered = math.max(covered, offset + picture.chunks[offset])
    end
    while covered < picture.total do
        missing[#missing + 1] = tostring(math.floor(covered / size) + 1)
        covered = covered + size
    end
    return missing
end

function mvpreview.dissector(tvb, pinfo, tree)
    pinfo.cols.protocol = "MVPREVIEW"
    local root = tree:add(mvpreview, tvb())
    if tvb:len() < PREVIEW_HEADER_SIZE then
        root:add_proto_expert_info(pe.short, string.format(
            "%d bytes: shorter than the 12-byte header; the panel drops it", tvb:len()))
        pinfo.cols.info:set("Preview datagram too short")
        return tvb:len()
    end
    local sequence = tvb(0, 4):le_uint()
    local total = tvb(4, 4):le_int()
    local offset = tvb(8, 4):le_int()
    -- From the datagram's own length, so that a capture cut short after the
    -- header (a small snapshot length) still tells the chunks apart.
    local size = tvb:reported_len() - PREVIEW_HEADER_SIZE
    local captured = tvb:len() - PREVIEW_HEADER_SIZE

    local record = preview_datagrams[pinfo.number]
    if not record then
        local picture = preview_picture(pinfo, sequence, total)
        record = { picture = picture, in_order = true, size_ok = true }
        if total ~= picture.total then
            record.size_ok = false
        elseif offset == picture.filled and offset >= 0 and offset + size <= total then
            picture.filled = picture.filled + size
        else
            record.in_order = false
            picture.in_order = false
        end
        if record.size_ok and offset >= 0 and offset + size <= total then
            picture.chunks[offset] = math.max(picture.chunks[offset] or 0, size)
            if offset + size < total then picture.chunk_size = math.max(picture.chunk_size, size) end
        end
        picture.frames[#picture.frames + 1] = pinfo.number
        preview_datagrams[pinfo.number] = record
    end
    local picture = record.picture

    root:add_le(pf.sequence, tvb(0, 4))
    local total_item = root:add_le(pf.total_size, tvb(4, 4))
    local offset_item = root:add_le(pf.chunk_offset, tvb(8, 4))
    if captured > 0 then root:add(pf.payload, tvb(PREVIEW_HEADER_SIZE, captured)) end
    root:add(pf.payload_size, size):set_generated()

    if offset < 0 or total < 0 or offset + size > total then
        offset_item:add_proto_expert_info(pe.overrun, string.format(
            "Chunk at %d of %d bytes runs past the picture size %d: the panel drops it", offset, size, total))
    end
    if not record.size_ok then
        total_item:add_proto_expert_info(pe.size_changed, string.format(
            "Picture %d was %d bytes: the panel drops this datagram", sequence, picture.total))
    end

    local chunk_size = picture.chunk_size > 0 and picture.chunk_size or math.max(size, 1)
    local chunk = math.floor(math.max(offset, 0) / chunk_size) + 1
    local chunks = math.max(math.ceil(math.max(picture.total, 0) / chunk_size), 1)
    root:add(pf.chunk, chunk):set_generated()
    root:add(pf.chunks, chunks):set_generated()
    if not record.in_order then
        root:add_proto_expert_info(pe.out_of_order, string.format(
            "Chunk %d of picture %d is not the next one: the panel drops it and the rest of the picture",
            chunk, sequence))
    end

    local missing = missing_chunks(picture)
    local complete = #missing == 0 and picture.in_order
    local last_frame = picture.frames[#picture.frames]
    local picture_text
    if complete then
        picture_text = string.format("picture %d complete (%d chunks)", sequence, chunks)
    elseif #missing > 0 then
        picture_text = string.format("picture %d: chunks missing %s", sequence, table.concat(missing, ","))
    else
        picture_text = string.format("picture %d: chunks out of order", sequence)
    end
    root:add(pf.picture, picture_text):set_generated()
    root:add(pf.complete, complete):set_generated()
    if #missing > 0 then root:add(pf.missing, table.concat(missing, ",")):set_generated() end
    root:add(pf.first_frame, picture.frames[1]):set_generated()
    root:add(pf.last_frame, last_frame):set_generated()
    if not complete and pinfo.number == last_frame then
        root:add_proto_expert_info(pe.incomplete, string.format(
            "Picture %d is incomplete (%s): the panel never shows it", sequence,
            #missing > 0 and "chunks missing " .. table.concat(missing, ",") or "chunks out of order"))
    end

    root:append_text(string.format(", picture %d chunk %d/%d", sequence, chunk, chunks))
    local info = string.format("Picture %d chunk %d/%d offset %d", sequence, chunk, chunks, offset)
    if pinfo.number == last_frame then info = info .. ", " .. picture_text end
    pinfo.cols.info:set(info)
    return tvb:len()
end

DissectorTable.get("udp.port"):add(PREVIEW_PORT, mvpreview)
