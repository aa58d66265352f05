.pragma library
// Picture choice for every connector the device view draws. Pure functions of
// their arguments, so a picture is a function of the slot object alone and a
// blinking port only swaps two sources chosen here.
//
// family: "kite", "wren" or "ibis" (the chassis family); res: 0 for the
// 1280x800 panel, 1 for 1024x600. Each chooser returns {main, backup}: the two
// halves of a blink pair, equal for a steady picture, both "" for no picture.

var none = { main: "", backup: "" }

function root(res) {
    return res === 1 ? "qrc:/image/1024x600/device_page/" : "qrc:/image/device_page/"
}

function setPrefix(family, res) {
    if (family === "ibis")
        return res === 1 ? "device_small_" : "device_s_"
    return "device_"
}

function orientation(family) {
    return family === "wren" ? "across" : "vertical"
}

function steady(src) {
    return { main: src, backup: src }
}

// Disabled overrides the signal; 1 link, 0 idle, 2 dropped.
function generalState(iSignal, funcType) {
    if (funcType === 255)
        return "gray"
    switch (iSignal) {
    case 0: return "normal"
    case 1: return "in"
    case 2: return "warning"
    }
    return ""
}

function signalState(iSignal) {
    return generalState(iSignal, 0)
}

function kindOf(type) {
    switch (type) {
    case 2: case 3: return "dvi"
    case 4: case 5: case 6: return "hdmi"
    case 7: case 8: return "dp"
    case 9: case 18: return "sdi"
    case 10: return "vga"
    case 15: case 19: return "hdbt"
    }
    return ""
}

// c: {type, iSignal, funcType, loadStatus, slaveStatus, family, res,
//     sdiOutputCard, st2110Card, facingAlt}
function connector(c) {
    var base = root(c.res) + setPrefix(c.family, c.res)
    var ori = orientation(c.family)
    var st
    if (c.type === 25 || (c.type === 18 && c.sdiOutputCard)) {
        // Outputs carry no signal state, and lie the other way round.
        var outOri = ori === "across" ? "vertical" : "across"
        return steady(base + "sdiout_" + outOri + "_" + (c.funcType === 255 ? "gray" : "normal") + ".png")
    }
    var kind = kindOf(c.type)
    if (kind !== "") {
        st = generalState(c.iSignal, c.funcType)
        return st === "" ? none : steady(base + kind + "_" + ori + "_" + st + ".png")
    }
    switch (c.type) {
    case 11:
        st = generalState(c.iSignal, c.funcType)
        return st === "" ? none : steady(base + "cvbs_" + st + ".png")
    case 13:
    case 28:
        st = signalState(c.iSignal)
        if (st === "")
            return none
        var facing = c.family === "wren" ? (c.facingAlt ? "up" : "down") : (c.facingAlt ? "right" : "left")
        return steady(base + "rj45_" + facing + "_" + st + ".png")
    case 14:
        return steady(base + "usb_" + ori + "_" + (c.iSignal ? "in" : "normal") + ".png")
    case 20:
        st = c.iSignal === 1 ? "in" : c.iSignal === 0 ? "normal" : ""
        return st === "" ? none : steady(base + "phoenix_" + ori + "_" + st + ".png")
    case 17:
        var fiber = base + "fiber_" + ori + "_"
        if (c.slaveStatus === 1)
            return steady(fiber + "alert.png")
        switch (c.iSignal) {
        case 0: return steady(fiber + "normal.png")
        case 1: return steady(fiber + "in.png")
        case 2: return steady(fiber + "backup.png")
        case 3: return { main: fiber + "backup.png", backup: fiber + "in.png" }
        }
        return none
    case 27:
        if (c.st2110Card && c.loadStatus !== 1)
            return steady(base + "fiberin_" + ori + "_gray.png")
        st = signalState(c.iSignal)
        return st === "" ? none : steady(base + "fiberin_" + ori + "_" + st + ".png")
    }
    return none
}

function audioBadge(family, res, funcType, linkStatus) {
    var st = funcType === 255 ? "gray" : linkStatus ? "green" : "nor"
    return root(res) + "audio/" + (family === "ibis" ? "audio_s_" : "audio_") + st + ".png"
}

// Sender-card ports. Network: 0 idle, 1 link, 2 copy, 3 copy and link in
// turn, anything else idle. Fibre: the same with backup for copy, unless the
// converter behind it needs new firmware.
function senderEthernet(family, res, port, code) {
    var facing = family === "wren" ? (port % 2 === 0 ? "up" : "down") : (port % 2 === 0 ? "left" : "right")
    var base = root(res) + "sender/" + family + "_eth_" + facing + "_"
    switch (code) {
    case 1: return steady(base + "in.png")
    case 2: return steady(base + "copy.png")
    case 3: return { main: base + "copy.png", backup: base + "in.png" }
    }
    return steady(base + "normal.png")
}

function senderFiber(family, res, port, code, slaveStatus) {
    var facing = family === "wren" ? (port === 0 ? "down" : "up") : (port === 0 ? "right" : "left")
    var base = root(res) + "sender/" + family + "_fiber_" + facing + "_"
    if (slaveStatus === 1)
        return steady(base + "alert.png")
    switch (code) {
    case 1: return steady(base + "in.png")
    case 2: return steady(base + "backup.png")
    case 3: return { main: base + "backup.png", backup: base + "in.png" }
    }
    return steady(base + "normal.png")
}

// A network port behind a fibre converter, as the fibre-link panel lists it.
function linkPort(res, status, slaveStatus) {
    var base = root(res) + "sender/link_port_"
    if (slaveStatus === 1)
        return steady(base + "gray.png")
    var main = status === 1 || status === 3 ? "in" : status === 2 ? "copy" : "normal"
    var backup = status === 2 || status === 3 ? "copy" : status === 1 ? "in" : "normal"
    return { main: base + main + ".png", backup: base + backup + ".png" }
}
