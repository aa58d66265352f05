.import "devview/documents.js" as Documents

// The device view: the simulator's own chassis, the customised-series 9U
// document on the Kite chassis, then per chassis family one document that
// puts every card kind and connector state on screen, in both languages, with
// the fibre-link panel open over a fibre sender card. The last state gives the
// simulator its own document back.

var original = null
// The card that opens the fibre-link panel in the all-states documents, per
// family: the two-in-one sender (Kite, Ibis), the four-fibre output card (Wren).
var fibreSlot = { kite: 15, wren: 11, ibis: 25 }

function detail(g) {
    return g.ModelSet.getModel("DeviceDetailModel")
}

function family(g) {
    return { Kite: "kite", Wren: "wren", Ibis: "ibis" }[detail(g).DeviceType] || ""
}

function copy(value) {
    return JSON.parse(JSON.stringify(value))
}

// The all-states document of the run's family, marked so that its arrival
// can be recognised ("name" is not interpreted by the panel).
function allStates(g) {
    var doc = copy(Documents[family(g)])
    doc.name = "gallery all-states " + family(g)
    return doc
}

// The Kite family's all-states cards on the customised series: the group-1
// 9U controller, its card ids on base 0x9000 and deviceType 4 labels.
function customSeries() {
    var doc = copy(Documents.kite)
    doc.name = "gallery customised series"
    doc.modelId = 0x7525
    doc.deviceType = 4
    doc.slotList.forEach(function (slot) {
        if (slot.modelId >= 0x7B00 && slot.modelId < 0x7C00)
            slot.modelId += 0x9000 - 0x7B00
    })
    return doc
}

function showDeviceView(g) {
    g.Locator.hideFloating()
    g.Locator.goHomePage()
    g.Locator.showWin("DeviceInfoWin")
}

// Polled: once the boot has reached the home screen, brings the device view
// up (again, should the boot have covered it) until its chassis is drawn.
function deviceViewUp(g) {
    if (!g.Locator.hasHomePage())
        return false
    if (g.topName() !== "DeviceInfoWin") {
        showDeviceView(g)
        return false
    }
    return g.top().chassis.item !== null
}

function put(g, doc) {
    g.sim("put 1/0 " + JSON.stringify(doc))
    detail(g).load()
}

// The device view is up and its chassis drawn from a document named `name`.
function showing(g, name) {
    return deviceViewUp(g) && detail(g).json.name === name
}

function language(g, lang) {
    g.sim("set 1/21 lang \"" + lang + "\"")
    g.ModelSet.getModel("LanguageModel").load()
}

function languageIs(g, lang) {
    return g.ModelSet.getModel("LanguageModel").json.lang === lang
}

function find(item, name) {
    if (item.objectName === name)
        return item
    for (var i = 0; i < item.children.length; ++i) {
        var found = find(item.children[i], name)
        if (found !== null)
            return found
    }
    return null
}

function fibreLinksShown(g) {
    var panel = g.Locator.getFloatingWin("FiberLinkPanel")
    return panel !== null && panel.visible
}

// Polled: opens the fibre-link panel over the family's fibre card, as a tap
// on it does, once the all-states document is drawn. (The floating panels
// are built only after the boot's first frame.)
function fibreLinksOver(g) {
    var panel = g.Locator.getFloatingWin("FiberLinkPanel")
    if (panel === null)
        return false
    if (panel.visible)
        return panel.opacity === 1
    if (showing(g, allStates(g).name)) {
        var slot = find(g.top().chassis.item, "slot" + fibreSlot[family(g)])
        panel.slotJsonModel = slot.slotModel
        g.Locator.showFloating("FiberLinkPanel", slot)
    }
    return false
}

var states = [
    {
        name: "device-view",
        setup: function (g) {
            language(g, "en")
        },
        ready: function (g) {
            if (!languageIs(g, "en") || !deviceViewUp(g))
                return false
            if (original === null)
                original = copy(detail(g).json)
            return true
        }
    },
    {
        name: "device-view-zh",
        setup: function (g) { language(g, "zh") },
        ready: function (g) { return languageIs(g, "zh") && deviceViewUp(g) }
    },
    {
        name: "device-view-custom-series",
        chassis: ["kite"],
        setup: function (g) {
            language(g, "en")
            put(g, customSeries())
        },
        ready: function (g) { return languageIs(g, "en") && showing(g, "gallery customised series") }
    },
    {
        name: "device-view-all-states",
        setup: function (g) {
            language(g, "en")
            put(g, allStates(g))
        },
        ready: function (g) { return languageIs(g, "en") && showing(g, allStates(g).name) }
    },
    // The states below follow on from the all-states document, and bring it
    // up themselves when asked for on their own.
    {
        name: "device-view-fibre-links",
        setup: function (g) {
            if (!languageIs(g, "en") || !showing(g, allStates(g).name)) {
                language(g, "en")
                put(g, allStates(g))
            }
        },
        ready: function (g) { return languageIs(g, "en") && fibreLinksOver(g) },
        settle: 700
    },
    {
        name: "device-view-fibre-links-zh",
        setup: function (g) {
            language(g, "zh")
            if (!showing(g, allStates(g).name))
                put(g, allStates(g))
        },
        ready: function (g) { return languageIs(g, "zh") && fibreLinksOver(g) },
        settle: 700
    },
    {
        name: "device-view-all-states-zh",
        setup: function (g) {
            g.Locator.hideFloating()
            if (!languageIs(g, "zh"))
                language(g, "zh")
            if (!showing(g, allStates(g).name))
                put(g, allStates(g))
        },
        ready: function (g) {
            return languageIs(g, "zh") && !fibreLinksShown(g) && showing(g, allStates(g).name)
        }
    },
    {
        name: "device-view-restored",
        setup: function (g) {
            g.Locator.hideFloating()
            language(g, "en")
            if (original !== null)
                put(g, original)
        },
        ready: function (g) {
            // On its own the state finds the simulator's document untouched.
            return languageIs(g, "en") && (original !== null ? showing(g, original.name) : deviceViewUp(g))
        }
    }
]
