.import "devview/documents.js" as Documents

// The device view: every simulator chassis as it boots, then one document per
// chassis family that puts every card kind and connector state on screen, the
// fibre-link panel open over a sender card, in both languages. The last state
// gives the simulator its own document back.

var original = ""
// Where the all-states sender card sits, per family.
var senderSlot = { kite: 15, wren: 10, ibis: 25 }

function detail(g) {
    return g.ModelSet.getModel("DeviceDetailModel")
}

function family(g) {
    return { Kite: "kite", Wren: "wren", Ibis: "ibis" }[detail(g).DeviceType] || ""
}

function showDeviceView(g) {
    g.Locator.hideFloating()
    g.Locator.goHomePage()
    g.Locator.showWin("DeviceInfoWin")
}

function put(g, doc) {
    g.sim("put 1/0 " + JSON.stringify(doc))
    detail(g).load()
}

function showing(g, doc) {
    return g.topName() === "DeviceInfoWin" && JSON.stringify(detail(g).json.slotList) === JSON.stringify(doc.slotList)
}

function language(g, lang) {
    g.sim("set 1/21 lang \"" + lang + "\"")
    g.ModelSet.getModel("LanguageModel").load()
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

var states = [
    {
        name: "device-view",
        setup: function (g) {
            original = JSON.stringify(detail(g).json)
            showDeviceView(g)
        },
        ready: function (g) { return g.topName() === "DeviceInfoWin" }
    },
    {
        name: "device-view-all-states",
        chassis: ["kite", "wren", "ibis"],
        setup: function (g) {
            put(g, Documents[family(g)])
            showDeviceView(g)
        },
        ready: function (g) { return showing(g, Documents[family(g)]) }
    },
    {
        name: "device-view-all-states-zh",
        chassis: ["kite", "wren", "ibis"],
        setup: function (g) { language(g, "zh") },
        ready: function (g) { return g.ModelSet.getModel("LanguageModel").json.lang === "zh" }
    },
    {
        name: "device-view-fibre-links",
        chassis: ["kite", "wren", "ibis"],
        setup: function (g) {
            language(g, "en")
            var slot = find(g.top().chassis.item, "slot" + senderSlot[family(g)])
            g.Locator.getFloatingWin("FiberLinkPanel").slotJsonModel = slot.slotModel
            g.Locator.showFloating("FiberLinkPanel", slot)
        },
        ready: function (g) {
            var panel = g.Locator.getFloatingWin("FiberLinkPanel")
            return panel.visible && g.ModelSet.getModel("LanguageModel").json.lang === "en"
        },
        settle: 700
    },
    {
        name: "device-view-restored",
        setup: function (g) {
            if (original !== "")
                put(g, JSON.parse(original))
            showDeviceView(g)
        },
        ready: function (g) { return original === "" || showing(g, JSON.parse(original)) }
    }
]
