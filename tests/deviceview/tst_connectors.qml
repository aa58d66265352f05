import QtQuick 2.12
import "qrc:/"
import "qrc:/controls"
import "../qmlframe"

// The picture of every connector kind per chassis family, panel size and
// state, the audio marks, the sender-card ports and the blink pairs.
GuardedTestCase {
    name: "Connectors"

    readonly property int kite: 0x750A
    readonly property int wren: 0x750B
    readonly property int ibis: 0x750E
    readonly property string big: "qrc:/image/device_page/"
    readonly property string small: "qrc:/image/1024x600/device_page/"

    Component { id: connectorComponent; XInterfaceView {} }
    Component { id: clockComponent; BlinkClock {} }
    Component { id: senderComponent; Sender16x2PanelView {} }
    Component { id: wrenSenderComponent; Sender16x2PanelViewWren {} }

    // The 1280x800 layout unless a case chooses the other.
    function prepare() {
        Locator.resolution = 0
    }

    // props: the connector's properties, and "resolution" for the panel size.
    function connector(props) {
        var defaults = { intfType: 6, iSignal: 0, funcFlag: 0, deviceModelId: kite, subModelId: 0x7B03,
                         subHardwareType: 1, loadStatus: 1, width: 52, height: 89 }
        for (var key in props) {
            if (key === "resolution")
                Locator.resolution = props.resolution
            else
                defaults[key] = props[key]
        }
        return createTemporaryObject(connectorComponent, this, defaults)
    }

    function test_picture_data() {
        return [
            // The general rule, each kind and family.
            { tag: "HDMI link, Kite", p: { intfType: 6, iSignal: 1 }, main: big + "device_hdmi_vertical_in.png" },
            { tag: "HDMI 1.3 idle, Wren", p: { intfType: 4, iSignal: 0, deviceModelId: wren }, main: big + "device_hdmi_across_normal.png" },
            { tag: "HDMI drop, Ibis", p: { intfType: 5, iSignal: 2, deviceModelId: ibis }, main: big + "device_s_hdmi_vertical_warning.png" },
            { tag: "HDMI drop, Ibis 1024", p: { intfType: 5, iSignal: 2, deviceModelId: ibis, resolution: 1 }, main: small + "device_small_hdmi_vertical_warning.png" },
            { tag: "HDMI link, Kite 1024", p: { intfType: 6, iSignal: 1, resolution: 1 }, main: small + "device_hdmi_vertical_in.png" },
            { tag: "disabled whatever the signal", p: { intfType: 7, iSignal: 1, funcFlag: 255 }, main: big + "device_dp_vertical_gray.png" },
            { tag: "DVI dual link", p: { intfType: 3, iSignal: 1, deviceModelId: wren }, main: big + "device_dvi_across_in.png" },
            { tag: "3G-SDI input", p: { intfType: 9, iSignal: 2 }, main: big + "device_sdi_vertical_warning.png" },
            { tag: "12G-SDI input", p: { intfType: 18, iSignal: 1, subModelId: 0x7B02 }, main: big + "device_sdi_vertical_in.png" },
            { tag: "VGA", p: { intfType: 10, iSignal: 0, deviceModelId: ibis }, main: big + "device_s_vga_vertical_normal.png" },
            { tag: "CVBS has no orientation", p: { intfType: 11, iSignal: 2, deviceModelId: ibis }, main: big + "device_s_cvbs_warning.png" },
            { tag: "HDBaseT", p: { intfType: 15, iSignal: 1 }, main: big + "device_hdbt_vertical_in.png" },
            { tag: "HDBaseT dual link", p: { intfType: 19, iSignal: 255, funcFlag: 255 }, main: big + "device_hdbt_vertical_gray.png" },
            // SDI outputs: no signal state, the other orientation.
            { tag: "SDI output link, Kite", p: { intfType: 25, iSignal: 1, subModelId: 0x7B4D }, main: big + "device_sdiout_across_normal.png" },
            { tag: "SDI output drop, Kite", p: { intfType: 25, iSignal: 2, subModelId: 0x7B4D }, main: big + "device_sdiout_across_normal.png" },
            { tag: "SDI output, Wren", p: { intfType: 25, iSignal: 0, deviceModelId: wren }, main: big + "device_sdiout_vertical_normal.png" },
            { tag: "12G-SDI on the 12G output card", p: { intfType: 18, iSignal: 1, subModelId: 0x7B4D }, main: big + "device_sdiout_across_normal.png" },
            { tag: "SDI output disabled", p: { intfType: 25, funcFlag: 255, subModelId: 0x7B4D }, main: big + "device_sdiout_across_gray.png" },
            // Network ports face the other way on a few cards; no disabled picture.
            { tag: "RJ45 on IPC card, variant 0", p: { intfType: 13, iSignal: 1, subModelId: 0x7B05, subHardwareType: 0 }, main: big + "device_rj45_right_in.png" },
            { tag: "RJ45 on IPC card, variant 1", p: { intfType: 13, iSignal: 1, subModelId: 0x7B05, subHardwareType: 1 }, main: big + "device_rj45_left_in.png" },
            { tag: "RJ45 on four-port output", p: { intfType: 13, iSignal: 2, subModelId: 0x7B4B }, main: big + "device_rj45_right_warning.png" },
            { tag: "RJ45 on multiviewer card, Wren", p: { intfType: 13, iSignal: 0, subModelId: 0x7B47, deviceModelId: wren }, main: big + "device_rj45_down_normal.png" },
            { tag: "NDI on NDI card, Wren", p: { intfType: 28, iSignal: 1, subModelId: 0x7B0B, deviceModelId: wren }, main: big + "device_rj45_up_in.png" },
            { tag: "RJ45 disabled keeps its signal", p: { intfType: 13, iSignal: 1, funcFlag: 255, subModelId: 0x7B44 }, main: big + "device_rj45_left_in.png" },
            { tag: "USB", p: { intfType: 14, iSignal: 2 }, main: big + "device_usb_vertical_in.png" },
            { tag: "USB idle", p: { intfType: 14, iSignal: 0, deviceModelId: wren }, main: big + "device_usb_across_normal.png" },
            { tag: "Phoenix", p: { intfType: 20, iSignal: 1 }, main: big + "device_phoenix_vertical_in.png" },
            { tag: "Phoenix drop has no picture", p: { intfType: 20, iSignal: 2 }, main: "" },
            // Fibre outputs: main and backup pictures, converter alert.
            { tag: "fibre link", p: { intfType: 17, iSignal: 1, subModelId: 0x7B4A }, main: big + "device_fiber_vertical_in.png" },
            { tag: "fibre backup", p: { intfType: 17, iSignal: 2, subModelId: 0x7B4A }, main: big + "device_fiber_vertical_backup.png" },
            { tag: "fibre backup with light", p: { intfType: 17, iSignal: 3, subModelId: 0x7B4A },
              main: big + "device_fiber_vertical_backup.png", backup: big + "device_fiber_vertical_in.png" },
            { tag: "fibre converter alert", p: { intfType: 17, iSignal: 3, fiberSlaveStatus: 1, subModelId: 0x7B4A },
              main: big + "device_fiber_vertical_alert.png" },
            // Fibre inputs follow the ST 2110 card's load state.
            { tag: "ST 2110 loaded", p: { intfType: 27, iSignal: 2, subModelId: 0x7B11, loadStatus: 1 }, main: big + "device_fiberin_vertical_warning.png" },
            { tag: "ST 2110 loading", p: { intfType: 27, iSignal: 1, subModelId: 0x7B11, loadStatus: 2 }, main: big + "device_fiberin_vertical_gray.png" },
            { tag: "ST 2110 failed", p: { intfType: 27, iSignal: 1, subModelId: 0x7B11, loadStatus: 0 }, main: big + "device_fiberin_vertical_gray.png" },
            { tag: "fibre input card", p: { intfType: 27, iSignal: 1, subModelId: 0x7B10, loadStatus: 0 }, main: big + "device_fiberin_vertical_in.png" },
            // Anything not listed draws nothing.
            { tag: "YPbPr", p: { intfType: 12, iSignal: 1 }, main: "" },
            { tag: "HDBaseT 4K", p: { intfType: 16, iSignal: 1 }, main: "" },
            { tag: "unknown kind", p: { intfType: 99, iSignal: 1 }, main: "" },
            { tag: "unknown signal", p: { intfType: 6, iSignal: 7 }, main: "" }
        ]
    }

    function test_picture(data) {
        var view = connector(data.p)
        compare(view.sources.main, data.main)
        compare(view.sources.backup, data.backup === undefined ? data.main : data.backup)
        compare(view.picture.visible, data.main !== "")
    }

    function test_hidden_position_draws_nothing() {
        var view = connector({ intfType: 6, iSignal: 1, hide: true, withAudioInterface: 1 })
        verify(!view.picture.visible)
        verify(!view.audioMark.visible)
    }

    function test_audio_mark_data() {
        return [
            { tag: "Kite even: above", p: { interfaceId: 0, linkStatus: 1 }, src: big + "audio/audio_green.png", where: "above" },
            { tag: "Kite odd: below", p: { interfaceId: 1, linkStatus: 0 }, src: big + "audio/audio_nor.png", where: "below" },
            { tag: "Ibis disabled", p: { interfaceId: 2, linkStatus: 1, funcFlag: 255, deviceModelId: ibis, width: 52, height: 56 }, src: big + "audio/audio_s_gray.png", where: "above" },
            { tag: "Wren even: left", p: { interfaceId: 2, linkStatus: 1, deviceModelId: wren, width: 115, height: 44 }, src: big + "audio/audio_green.png", where: "left" },
            { tag: "Ibis odd: below, 1024", p: { interfaceId: 1, linkStatus: 1, deviceModelId: ibis, resolution: 1, width: 40, height: 42 }, src: small + "audio/audio_s_green.png", where: "below" },
            { tag: "Wren odd: right, 1024", p: { interfaceId: 3, linkStatus: 0, deviceModelId: wren, resolution: 1, width: 100, height: 38 }, src: small + "audio/audio_nor.png", where: "right" }
        ]
    }

    function test_audio_mark(data) {
        data.p.withAudioInterface = 1
        var view = connector(data.p)
        verify(view.audioMark.visible)
        compare(view.audioMark.source.toString(), data.src)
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

    function test_no_audio_mark_without_audio() {
        verify(!connector({ interfaceId: 0, withAudioInterface: 0 }).audioMark.visible)
    }

    function test_fibre_blinks_on_the_shared_clock() {
        var clock = createTemporaryObject(clockComponent, this)
        var blinking = connector({ intfType: 17, iSignal: 3, subModelId: 0x7B4A, blinkClock: clock })
        var steady = connector({ intfType: 17, iSignal: 2, subModelId: 0x7B4A, blinkClock: clock })
        var alert = connector({ intfType: 17, iSignal: 3, fiberSlaveStatus: 1, subModelId: 0x7B4A, blinkClock: clock })
        compare(clock.interval, 1000)
        verify(clock.repeat)
        var halves = []
        for (var i = 0; i < 3; ++i) {
            halves.push(blinking.source)
            compare(steady.source, big + "device_fiber_vertical_backup.png")
            compare(alert.source, big + "device_fiber_vertical_alert.png")
            clock.triggered()
        }
        compare(halves, [big + "device_fiber_vertical_backup.png", big + "device_fiber_vertical_in.png",
                         big + "device_fiber_vertical_backup.png"])
    }

    function test_only_the_fibre_output_card_blinks() {
        var clock = createTemporaryObject(clockComponent, this)
        var fourFiber = connector({ intfType: 17, iSignal: 3, subModelId: 0x7B45, blinkClock: clock })
        clock.triggered()
        compare(fourFiber.source, big + "device_fiber_vertical_backup.png")
    }

    function port(panel, name) {
        for (var i = 0; i < panel.children.length; ++i) {
            if (panel.children[i].objectName === name)
                return panel.children[i]
        }
        return null
    }

    function test_sender_ports() {
        var clock = createTemporaryObject(clockComponent, this)
        var sis = []
        for (var i = 0; i < 18; ++i)
            sis.push({ slaveStatus: i === 17 ? 1 : 0 })
        var panel = createTemporaryObject(senderComponent, this, {
            width: 102, height: 352, modelId: 0x7B46, blinkClock: clock, slaveStatusModel: sis,
            listModel: { link0: 0, link1: 1, link2: 2, link3: 3, link4: 7, link5: "1" },
            fiberModel: { link0: 3, link1: 1 } })
        var s = big + "sender/kite_"
        var expected = {
            port0: [s + "eth_left_normal.png", s + "eth_left_normal.png"],
            port1: [s + "eth_right_in.png", s + "eth_right_in.png"],
            port2: [s + "eth_left_copy.png", s + "eth_left_copy.png"],
            port3: [s + "eth_right_copy.png", s + "eth_right_in.png"],
            port4: [s + "eth_left_normal.png", s + "eth_left_normal.png"],
            port5: [s + "eth_right_normal.png", s + "eth_right_normal.png"],
            port15: [s + "eth_right_normal.png", s + "eth_right_normal.png"],
            fiber0: [s + "fiber_right_backup.png", s + "fiber_right_in.png"],
            fiber1: [s + "fiber_left_alert.png", s + "fiber_left_alert.png"]
        }
        for (var name in expected) {
            var p = port(panel, name)
            verify(p !== null, name)
            compare(p.source, expected[name][0], name + " first half")
        }
        verify(port(panel, "port16") === null, "16 network ports")
        clock.triggered()
        for (name in expected)
            compare(port(panel, name).source, expected[name][1], name + " second half")
    }

    function test_twenty_port_sender_on_wren() {
        Locator.resolution = 1
        var panel = createTemporaryObject(wrenSenderComponent, this, {
            width: 456, height: 87, modelId: 0x7B48, listModel: { link18: 1, link19: 2 } })
        compare(port(panel, "port18").source, small + "sender/wren_eth_up_in.png")
        compare(port(panel, "port19").source, small + "sender/wren_eth_down_copy.png")
        verify(port(panel, "fiber0") === null, "no fibres")
        verify(port(panel, "port19").y > port(panel, "port18").y, "odd ports on the second row")
    }
}
