.pragma library
// Picture choice for every connector the device view draws. Pure functions of
// their arguments, so a picture is a function of the slot object alone and a
// blinking port only swaps two sources chosen here.
//
// family: "kite", "wren" or "ibis" (the chassis family); size: the folders of
// the panel's size (Locator.res). Each chooser returns {main, backup}: the two
// halves of a blink pair, equal for a steady picture, both "" for no picture.

var none = { main: "", backup: "" }
var ext = ".png"

function root(size) {
    return size.images + "device_page/"
}

function setPrefix(family, size) {
    return family === "ibis" ? size.smallConnectors : "device_"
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

// c: {type, iSignal, funcType, loadStatus, slaveStatus, family, size,
//     sdiOutputCard, st2110Card, facingAlt}
function connector(c) {
    var base = root(c.size) + setPrefix(c.family, c.size)
    var ori = orientation(c.family)
    var st
    if (c.type === 25 || (c.type === 18 && c.sdiOutputCard)) {
        // Outputs carry no signal state, and lie the other way round.
        var outOri = ori === "across" ? "vertical" : "across"
        return steady(base + "sdiout_" + outOri + "_" + (c.funcType === 255 ? "gray" : "normal") + ext)
    }
    var kind = kindOf(c.type)
    if (kind !== "") {
        st = generalState(c.iSignal, c.funcType)
        return st === "" ? none : steady(base + kind + "_" + ori + "_" + st + ext)
    }
    switch (c.type) {
    case 11:
        st = generalState(c.iSignal, c.funcType)
        return st === "" ? none : steady(base + "cvbs_" + st + ext)
    case 13:
    case 28:
        st = signalState(c.iSignal)
        if (st === "")
            return none
        var facing = c.family === "wren" ? (c.facingAlt ? "up" : "down") : (c.facingAlt ? "right" : "left")
        return steady(base + "rj45_" + facing + "_" + st + ext)
    case 14:
        return steady(base + "usb_" + ori + "_" + (c.iSignal ? "in" : "normal") + ext)
    case 20:
        st = c.iSignal === 1 ? "in" : c.iSignal === 0 ? "normal" : ""
        return st === "" ? none : steady(base + "phoenix_" + ori + "_" + st + ext)
    case 17:
        var fiber = base + "fiber_" + ori + "_"
        if (c.slaveStatus === 1)
            return steady(fiber + "alert" + ext)
        switch (c.iSignal) {
        case 0: return steady(fiber + "normal" + ext)
        case 1: return steady(fiber + "in" + ext)
        case 2: return steady(fiber + "backup" + ext)
        case 3: return { main: fiber + "backup" + ext, backup: fiber + "in" + ext }
        }
        return none
    case 27:
        if (c.st2110Card && c.loadStatus !== 1)
            return steady(base + "fiberin_" + ori + "_gray" + ext)
        st = signalState(c.iSignal)
        return st === "" ? none : steady(base + "fiberin_" + ori + "_" + st + ext)
    }
    return none
}

function audioBadge(family, size, funcType, linkStatus) {
    var st = funcType === 255 ? "gray" : linkStatus ? "green" : "nor"
    return root(size) + "audio/" + (family === "ibis" ? "audio_s_" : "audio_") + st + ext
}

// Sender-card ports. Network: 0 idle, 1 link, 2 copy, 3 copy and link in
// turn, anything else idle. Fibre: the same with backup for copy, unless the
// converter behind it needs new firmware.
function senderEthernet(family, size, port, code) {
    var facing = family === "wren" ? (port % 2 === 0 ? "up" : "down") : (port % 2 === 0 ? "left" : "right")
    var base = root(size) + "sender/" + family + "_eth_" + facing + "_"
    switch (code) {
    case 1: return steady(base + "in" + ext)
    case 2: return steady(base + "copy" + ext)
    case 3: return { main: base + "copy" + ext, backup: base + "in" + ext }
    }
    return steady(base + "normal" + ext)
}

function senderFiber(family, size, port, code, slaveStatus) {
    var facing = family === "wren" ? (port === 0 ? "down" : "up") : (port === 0 ? "right" : "left")
    var base = root(size) + "sender/" + family + "_fiber_" + facing + "_"
    if (slaveStatus === 1)
        return steady(base + "alert" + ext)
    switch (code) {
    case 1: return steady(base + "in" + ext)
    case 2: return steady(base + "backup" + ext)
    case 3: return { main: base + "backup" + ext, backup: base + "in" + ext }
    }
    return steady(base + "normal" + ext)
}

// A network port behind a fibre converter, as the fibre-link panel lists it.
function linkPort(size, status, slaveStatus) {
    var base = root(size) + "sender/link_port_"
    if (slaveStatus === 1)
        return steady(base + "gray" + ext)
    var main = status === 1 || status === 3 ? "in" : status === 2 ? "copy" : "normal"
    var backup = status === 2 || status === 3 ? "copy" : status === 1 ? "in" : "normal"
    return { main: base + main + ext, backup: base + backup + ext }
}
