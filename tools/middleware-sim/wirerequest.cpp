/*
 * Turns one framed packet into a WireRequest and renders it as a log line. decode reads the header
 * fields and the raw body itself and takes the JSON object from ProtocolV4Pkg. It then checks on
 * its own whether the body text is a one-object array. describe uses that check to print either
 * the object or the escaped raw bytes.
 */
#include "wirerequest.h"

#include "protocolv4pkg.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Bodies are logged on one line; a malformed one is cut and escaped.
constexpr int MaxLoggedRawBody = 200;

} // namespace

WireRequest WireRequest::decode(const QByteArray &packet)
{
    WireRequest request;
    ProtocolV4Pkg::Header header;
    // A packet whose header cannot be read yields a request with all defaults, which describes as
    // a read of 0/0.
    if (!ProtocolV4Pkg::readHeader(packet, &header))
        return request;
    request.code = header.Code;
    request.corvoCode = header.CorvoCode;
    // Only the low 16 bits of Arg1 are the command word: the base code in the high byte, the func
    // code in the low one.
    request.commandWord = header.Arg1 & 0xFFFF;
    for (int i = 0; i < 4; ++i)
        request.args[i] = header.Arg2[i];
    request.body = packet.mid(ProtocolV4Pkg::HeaderSize, int(header.bodySize()));

    ProtocolV4Pkg pkg;
    pkg.load(packet);
    request.json = pkg.json;
    if (!request.body.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
        // An empty array counts as well formed; a parse error, a non-array, or a first element
        // that is not an object marks the body malformed.
        request.bodyMalformed = error.error != QJsonParseError::NoError || !doc.isArray()
                                || (!doc.array().isEmpty() && !doc.array().first().isObject());
    }
    return request;
}

QString WireRequest::describe() const
{
    QString text = QStringLiteral("%1 %2/%3 args %4,%5,%6,%7")
                       .arg(isWrite() ? QStringLiteral("write") : QStringLiteral("read"))
                       .arg(baseCode())
                       .arg(funcCode())
                       .arg(args[0])
                       .arg(args[1])
                       .arg(args[2])
                       .arg(args[3]);
    // Codes 0 and 1 are already shown as read or write; any other code is appended so it stays
    // visible.
    if (code != 0 && code != 1)
        text += QStringLiteral(" code %1").arg(code);
    if (bodyMalformed) {
        // At most 200 bytes are shown, with everything but letters, digits and the listed JSON
        // punctuation percent-encoded, so newlines and control bytes cannot split the log line.
        QByteArray raw = body.left(MaxLoggedRawBody).toPercentEncoding(" {}[]\":,.-_");
        text += QStringLiteral(" malformed body (%1 bytes) %2").arg(body.size()).arg(QString::fromLatin1(raw));
    } else if (!json.isEmpty()) {
        text += QLatin1Char(' ') + QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
    }
    return text;
}
