#ifndef INTERFACEPICTURES_H
#define INTERFACEPICTURES_H

#include <QString>

// Which picture the compact panel draws for one connector of a single-height
// card, from its kind, signal state, function and card. Paths are resource
// paths under ":/Lark/image/device_page/"; an empty path means the connector
// shows no picture (unknown kinds, kinds without artwork, unknown states).
namespace InterfacePictures {

// Two pictures a connector alternates on the blink clock; equal when it does
// not blink.
struct BlinkPair
{
    QString main;
    QString back;
};

// Every kind but the fiber output (17). A "functionType" of 255 picks the grey
// picture for kinds that have one; otherwise "iSignal" 1 the live, 0 the
// normal and 2 the warning picture.
QString connector(int interfaceType, int iSignal, int functionType, int cardModelId, int hardwareType,
                  int loadStatus);

// A fiber output: the converter alert wins over every light state; "iSignal"
// 3 (backup with light) alternates the backup and the light pictures.
BlinkPair fiberOutput(int iSignal, bool converterAlert);

} // namespace InterfacePictures

#endif
