import QtQuick 2.12
import "qrc:/"
import "qrc:/controls"
import "../qmlframe"

// The connector and sender-port views show the pictures the slot model chose
// (the choice itself is tested in tst_slotdrawing): hidden positions, the
// audio mark beside its connector, the blink pairs on the shared clock, and
// the sender card's port layout.
GuardedTestCase {
    name: "Connectors"

    readonly property string big: "qrc:/image/device_page/"
    readonly property string small: "qrc:/image/1024x600/device_page/"

    Component { id: connectorComponent; XInterfaceView {} }
    Component { id: listComponent; XInterfaceListView {} }
    Component { id: clockComponent; BlinkClock {} }
    Component { id: senderComponent; Sender16x2PanelView {} }
    Component { id: wrenSenderComponent; Sender16x2PanelViewWren {} }

    // The 1280x800 layout unless a case chooses the other.
    function prepare() {
        Locator.resolution = 0
    }

    // props: the connector's properties, and "resolution" for the panel size.
    function connector(props) {
        var defaults = { mainPicture: big + "device_hdmi_vertical_in.png", blinkPicture: big + "device_hdmi_vertical_in.png",
                         width: 52, height: 89 }
        for (var key in props)
            defaults[key] = props[key]
        return createTemporaryObject(connectorComponent, this, defaults)
    }

    function test_no_picture_draws_nothing() {
        var view = connector({ mainPicture: "", blinkPicture: "" })
        verify(!view.picture.visible)
        verify(!view.audioMark.visible)
    }

    function test_audio_mark_data() {
        return [
            { tag: "stacked, even: above", p: { interfaceId: 0 }, where: "above" },
            { tag: "stacked, odd: below", p: { interfaceId: 1 }, where: "below" },
            { tag: "small stacked, even: above", p: { interfaceId: 2, mainPicture: big + "device_s_hdmi_vertical_in.png",
                                                     width: 52, height: 56 }, src: big + "audio/audio_s_gray.png", where: "above" },
            { tag: "across, even: left", p: { interfaceId: 2, across: true, mainPicture: big + "device_hdmi_across_in.png",
                                              width: 115, height: 44 }, where: "left" },
            { tag: "small stacked 1024, odd: below", p: { interfaceId: 1, mainPicture: small + "device_small_hdmi_vertical_in.png",
                                                         width: 40, height: 42 }, src: small + "audio/audio_s_green.png", where: "below" },
            { tag: "across 1024, odd: right", p: { interfaceId: 3, across: true, mainPicture: small + "device_hdmi_across_in.png",
                                                   width: 100, height: 38 }, src: small + "audio/audio_nor.png", where: "right" }
        ]
    }

    function test_audio_mark(data) {
        data.p.audioPicture = data.src === undefined ? big + "audio/audio_green.png" : data.src
        var view = connector(data.p)
        verify(view.audioMark.visible)
        compare(view.audioMark.source.toString(), data.p.audioPicture)
        tryVerify(function() { return view.audioMark.width > 0 && view.picture.width > 0 })
        var mark = view.audioMark, pic = view.picture
        switch (data.where) {
        case "above": verify(mark.y + mark.height <= pic.y); break
        case "below": verify(mark.y >= pic.y + pic.height); break
        case "left": verify(mark.x + mark.width <= pic.x); break
        case "right": verify(mark.x >= pic.x + pic.width); break
        }
        verify(mark.x >= 0 && mark.y >= 0 && mark.x + mark.width <= view.width && mark.y + mark.height <= view.height,
               "the mark stays inside its cell")
    }

    function test_blink_pair_follows_the_shared_clock() {
        var clock = createTemporaryObject(clockComponent, this)
        var backup = big + "device_fiber_vertical_backup.png", light = big + "device_fiber_vertical_in.png"
        var blinking = connector({ mainPicture: backup, blinkPicture: light, blinkClock: clock })
        var steady = connector({ mainPicture: backup, blinkPicture: backup, blinkClock: clock })
        compare(clock.interval, 1000)
        verify(clock.repeat)
        var halves = []
        for (var i = 0; i < 3; ++i) {
            halves.push(blinking.source)
            compare(steady.source, backup)
            clock.triggered()
        }
        compare(halves, [backup, light, backup])
    }

    function test_connector_list_lays_out_cells() {
        var pictures = [big + "device_hdmi_vertical_in.png", "", big + "device_dp_vertical_in.png"]
        var connectors = pictures.map(function(p, i) {
            return { picture: p, blinkPicture: p, audioBadge: "", interfaceId: i }
        })
        var list = createTemporaryObject(listComponent, this, { width: 52, height: 300, connectors: connectors })
        compare(list.count, 3)
        var cells = []
        for (var i = 0; i < list.children.length; ++i) {
            if (list.children[i].objectName.indexOf("connector") === 0)
                cells.push(list.children[i])
        }
        cells.sort(function(a, b) { return a.y - b.y })
        compare(cells.map(function(c) { return c.source }), pictures)
        compare(cells.map(function(c) { return c.y }), [0, 100, 200])
        verify(!cells[1].picture.visible)
        list.across = true
        list.connectors = connectors.slice(0, 2)
        compare(list.count, 2)
        compare(list.cellWidth, 26)
    }

    function port(panel, name) {
        for (var i = 0; i < panel.children.length; ++i) {
            if (panel.children[i].objectName === name)
                return panel.children[i]
        }
        return null
    }

    // Port i shows one of three pictures; port 3 blinks to a fourth.
    function pairs(count, kind) {
        var states = ["normal", "in", "copy"]
        var list = []
        for (var i = 0; i < count; ++i) {
            var main = big + "sender/kite_" + kind + "_left_" + states[i % 3] + ".png"
            list.push({ main: main, backup: i === 3 ? big + "sender/kite_" + kind + "_right_in.png" : main })
        }
        return list
    }

    function test_sender_ports() {
        var clock = createTemporaryObject(clockComponent, this)
        var panel = createTemporaryObject(senderComponent, this, {
            width: 102, height: 360, blinkClock: clock, ports: pairs(16, "eth"), fibers: pairs(2, "fiber") })
        verify(port(panel, "port16") === null, "16 network ports")
        compare(port(panel, "port2").source, panel.ports[2].main)
        compare(port(panel, "port3").source, panel.ports[3].main)
        compare(port(panel, "fiber1").source, panel.fibers[1].main)
        compare([port(panel, "port3").x, port(panel, "port3").y], [51, 40], "odd ports in the second column")
        compare([port(panel, "fiber1").x, port(panel, "fiber1").y], [51, 320], "fibres on the last line")
        clock.triggered()
        compare(port(panel, "port2").source, panel.ports[2].main)
        compare(port(panel, "port3").source, panel.ports[3].backup)
    }

    function test_twenty_port_sender_on_wren() {
        var panel = createTemporaryObject(wrenSenderComponent, this, { width: 456, height: 87, ports: pairs(20, "eth") })
        compare(port(panel, "port19").source, panel.ports[19].main)
        verify(port(panel, "fiber0") === null, "no fibres")
        verify(port(panel, "port19").y > port(panel, "port18").y, "odd ports on the second row")
    }
}
