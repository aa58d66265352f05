/*
 * Validates an upgrade request with a Checker that collects one readable line per problem rather
 * than stopping at the first. problems checks the request's top-level fields, then the mainControl
 * entry against the status document's model id, then each card entry against the matching card of
 * the firmware document. It counts each section it visits, and a request with no other problem but
 * no section is rejected too. Card lists are compared by position, so a list whose length differs
 * from the device's is reported once and its entries go unchecked.
 */
#include "upgraderequestcheck.h"

#include <QJsonArray>
#include <QtMath>

namespace {

// Each version field, on the request, its cards and their sections, must equal this exact text.
const QString Version = QStringLiteral("1.0.0.0");

bool isInt(const QJsonValue &value)
{
    // A JSON number counts as an integer only when it has no fractional part, so 3.0 passes and
    // 3.5 fails; strings and missing values fail because isDouble is false.
    return value.isDouble() && qFloor(value.toDouble()) == value.toDouble();
}

class Checker
{
public:
    QStringList problems;
    // Counts each section visited in mainControl and the card entries, whatever its own problems,
    // so a request asking for nothing can be told apart at the end.
    int sections = 0;

    void expect(bool condition, const QString &problem)
    {
        if (!condition)
            problems.append(problem);
    }

    void checkIntEquals(const QJsonObject &object, const QString &key, int expected, const QString &where)
    {
        const QJsonValue value = object.value(key);
        // A missing or non-integer value gives one "is not an integer" line, and only a real
        // integer is compared: modelId 7 where 5 is expected, under "inputCard[0]", reads
        // "inputCard[0].modelId is 7, expected 5".
        if (!isInt(value))
            problems.append(QStringLiteral("%1.%2 is not an integer").arg(where, key));
        else if (value.toInt() != expected)
            problems.append(QStringLiteral("%1.%2 is %3, expected %4").arg(where, key).arg(value.toInt()).arg(expected));
    }

    void checkVersion(const QJsonObject &object, const QString &where)
    {
        // A missing or non-string version reads as an empty string and so fails.
        expect(object.value(QStringLiteral("version")).toString() == Version,
               QStringLiteral("%1.version is not \"%2\"").arg(where, Version));
    }

    // A card entry, compared with the card the device reported (source).
    void checkCard(const QJsonValue &value, const QJsonObject &source, bool withSlot, const QString &where)
    {
        if (!value.isObject()) {
            problems.append(QStringLiteral("%1 is missing or not an object").arg(where));
            return;
        }
        const QJsonObject entry = value.toObject();
        // The expected ids come from the device's card; an id missing there reads as 0.
        checkIntEquals(entry, QStringLiteral("modelId"), source.value(QStringLiteral("modelId")).toInt(), where);
        if (withSlot)
            checkIntEquals(entry, QStringLiteral("slotId"), source.value(QStringLiteral("slotId")).toInt(), where);
        checkVersion(entry, where);
        const QJsonValue list = entry.value(QStringLiteral("sections"));
        // Without a sections array, the card's sections are neither checked nor counted.
        if (!list.isArray()) {
            problems.append(QStringLiteral("%1.sections is not an array").arg(where));
            return;
        }
        const QJsonArray array = list.toArray();
        for (int i = 0; i < array.size(); ++i)
            checkCardSection(array.at(i).toObject(), source, QStringLiteral("%1.sections[%2]").arg(where).arg(i));
    }

    void checkCardSection(const QJsonObject &section, const QJsonObject &source, const QString &where)
    {
        ++sections;
        const QString name = section.value(QStringLiteral("name")).toString();
        expect(!name.isEmpty(), QStringLiteral("%1.name is missing").arg(where));
        // The name must be a key of the device's card that holds an object, the same test
        // firmwareCard uses to find components; an empty name is only reported by the line above.
        expect(name.isEmpty() || source.value(name).isObject(),
               QStringLiteral("%1.name \"%2\" is not a firmware component of the card").arg(where, name));
        checkVersion(section, where);
        expect(section.value(QStringLiteral("filePath")).toString().endsWith(QLatin1String(".dat")),
               QStringLiteral("%1.filePath does not name a .dat image").arg(where));
        expect(section.value(QStringLiteral("xmlPath")).toString().endsWith(QLatin1String("/Config.xml")),
               QStringLiteral("%1.xmlPath does not name a Config.xml").arg(where));
        // Any integer code is accepted here; only mainControl's code is pinned.
        expect(isInt(section.value(QStringLiteral("code"))), QStringLiteral("%1.code is not an integer").arg(where));
    }

    void checkControl(const QJsonValue &value, int controllerModelId)
    {
        const QString where = QStringLiteral("mainControl");
        if (!value.isObject()) {
            problems.append(QStringLiteral("mainControl is missing or not an object"));
            return;
        }
        const QJsonObject entry = value.toObject();
        checkIntEquals(entry, QStringLiteral("modelId"), controllerModelId, where);
        checkVersion(entry, where);
        const QJsonValue list = entry.value(QStringLiteral("sections"));
        if (!list.isArray()) {
            problems.append(QStringLiteral("mainControl.sections is not an array"));
            return;
        }
        const QJsonArray array = list.toArray();
        // Extra sections are reported once, but each is still checked and counted.
        expect(array.size() <= 1, QStringLiteral("mainControl has more than one section"));
        for (const QJsonValue &item : array) {
            const QJsonObject section = item.toObject();
            ++sections;
            expect(section.value(QStringLiteral("name")).toString() == QLatin1String("CtrlCardExec.sh"),
                   QStringLiteral("mainControl section is not \"CtrlCardExec.sh\""));
            // Every mainControl section is reported as sections[0], whatever its position.
            checkIntEquals(section, QStringLiteral("code"), 1, QStringLiteral("mainControl.sections[0]"));
            checkVersion(section, QStringLiteral("mainControl.sections[0]"));
            expect(section.value(QStringLiteral("filePath")).toString().endsWith(QLatin1String("/CtrlCardExec.sh")),
                   QStringLiteral("mainControl.sections[0].filePath does not name CtrlCardExec.sh"));
        }
    }

    void checkCardList(const QJsonObject &request, const QJsonObject &firmware, const QString &key)
    {
        const QJsonValue value = request.value(key);
        if (!value.isArray()) {
            problems.append(QStringLiteral("%1 is missing or not an array").arg(key));
            return;
        }
        const QJsonArray entries = value.toArray();
        const QJsonArray cards = firmware.value(key).toArray();
        // On a length mismatch no entry is checked, so none of their sections are counted either.
        if (entries.size() != cards.size()) {
            problems.append(QStringLiteral("%1 has %2 entries, the device reports %3 cards")
                                .arg(key)
                                .arg(entries.size())
                                .arg(cards.size()));
            return;
        }
        for (int i = 0; i < entries.size(); ++i)
            checkCard(entries.at(i), cards.at(i).toObject(), true, QStringLiteral("%1[%2]").arg(key).arg(i));
    }
};

} // namespace

namespace UpgradeRequestCheck {

QStringList problems(const QJsonObject &request, const QJsonObject &firmware, const QJsonObject &status)
{
    Checker check;
    // deviceId must be the integer 0.
    check.checkIntEquals(request, QStringLiteral("deviceId"), 0, QStringLiteral("request"));
    check.checkVersion(request, QStringLiteral("request"));
    check.expect(request.value(QStringLiteral("upgradeFile")).toString().startsWith(QLatin1Char('/')),
                 QStringLiteral("upgradeFile is not an absolute path"));
    // The controller's model id comes from the status document, not the firmware one.
    check.checkControl(request.value(QStringLiteral("mainControl")), status.value(QStringLiteral("modelId")).toInt());
    // The request key is auxCard but the firmware document's key is auxcard; auxCard and backboard
    // are checked without slotId, while mvrCard must match it.
    check.checkCard(request.value(QStringLiteral("auxCard")), firmware.value(QStringLiteral("auxcard")).toObject(),
                    false, QStringLiteral("auxCard"));
    check.checkCardList(request, firmware, QStringLiteral("inputCard"));
    check.checkCardList(request, firmware, QStringLiteral("outputCard"));
    check.checkCard(request.value(QStringLiteral("mvrCard")), firmware.value(QStringLiteral("mvrCard")).toObject(),
                    true, QStringLiteral("mvrCard"));
    check.checkCard(request.value(QStringLiteral("backboard")), firmware.value(QStringLiteral("backboard")).toObject(),
                    false, QStringLiteral("backboard"));
    // An empty request is only reported when nothing else is wrong, so a request with problems
    // never gets this line too.
    if (check.problems.isEmpty() && check.sections == 0)
        check.problems.append(QStringLiteral("no section to upgrade"));
    return check.problems;
}

} // namespace UpgradeRequestCheck
