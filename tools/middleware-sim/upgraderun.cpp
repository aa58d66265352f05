/*
 * Simulates a firmware upgrade by playing back a plan of cards and sections over a fixed duration
 * counted from start. The plan is built either from the panel's request or from the firmware
 * document. Each public query first calls advance, which switches Running to Finished once the
 * time has passed, so the state only changes when asked. document then rebuilds the progress
 * document from the plan: every section gets the same rate and, once finished, a result that the
 * configured faults can turn to failed. Parsing, planning and reporting share two fixed lists of
 * card kinds, single cards and card lists.
 */
#include "upgraderun.h"

#include "simreply.h"

#include <QJsonArray>
#include <QStringList>

namespace {

const QStringList &singleCardKinds()
{
    // Keys that hold one card object each in the request, the plan and the progress document.
    static const QStringList kinds = {QStringLiteral("mainControl"), QStringLiteral("auxCard"),
                                      QStringLiteral("mvrCard"), QStringLiteral("backboard")};
    return kinds;
}

const QStringList &cardListKinds()
{
    // Keys that hold an array of cards, addressed by position in faults and in card().
    static const QStringList kinds = {QStringLiteral("inputCard"), QStringLiteral("outputCard")};
    return kinds;
}

// Values written to each section's "result" field.
enum SectionResult { Pending = 0, Done = 1, Failed = 2 };

// Keeps only a request entry's ids and each section's name and code; slotId is copied only when
// present, while a missing modelId becomes 0.
QJsonObject plannedCard(const QJsonObject &entry)
{
    QJsonObject card;
    if (entry.contains(QStringLiteral("slotId")))
        card.insert(QStringLiteral("slotId"), entry.value(QStringLiteral("slotId")));
    card.insert(QStringLiteral("modelId"), entry.value(QStringLiteral("modelId")).toInt());
    QJsonArray sections;
    for (const QJsonValue &value : entry.value(QStringLiteral("sections")).toArray()) {
        const QJsonObject section = value.toObject();
        sections.append(QJsonObject{{QStringLiteral("name"), section.value(QStringLiteral("name"))},
                                    {QStringLiteral("code"), section.value(QStringLiteral("code"))}});
    }
    card.insert(QStringLiteral("sections"), sections);
    return card;
}

// A card of the firmware version document, with one section per firmware
// component (the keys holding an object, such as "MCU" or "FPGA").
QJsonObject firmwareCard(const QJsonObject &source)
{
    QJsonObject card;
    if (source.contains(QStringLiteral("slotId")))
        card.insert(QStringLiteral("slotId"), source.value(QStringLiteral("slotId")));
    card.insert(QStringLiteral("modelId"), source.value(QStringLiteral("modelId")).toInt());
    QJsonArray sections;
    // Each key holding an object becomes a section, in QJsonObject's sorted key order; plain
    // values such as slotId and modelId are skipped.
    for (auto it = source.constBegin(); it != source.constEnd(); ++it) {
        if (it.value().isObject())
            sections.append(QJsonObject{{QStringLiteral("name"), it.key()}});
    }
    card.insert(QStringLiteral("sections"), sections);
    return card;
}

} // namespace

bool SectionFault::parse(const QString &text, SectionFault *fault, QString *error)
{
    SectionFault parsed;
    const int slash = text.indexOf(QLatin1Char('/'));
    // Text without a slash is only a section name and matches every card; "inputCard:2/FPGA"
    // splits into kind inputCard, index 2 and name FPGA.
    parsed.name = slash < 0 ? text : text.mid(slash + 1);
    if (slash >= 0) {
        const QString card = text.left(slash);
        const int colon = card.indexOf(QLatin1Char(':'));
        parsed.cardKind = colon < 0 ? card : card.left(colon);
        // The kind must be one of the six progress-document keys, checked before the index so an
        // unknown kind is reported first.
        if (!singleCardKinds().contains(parsed.cardKind) && !cardListKinds().contains(parsed.cardKind)) {
            *error = QStringLiteral("unknown card kind '%1'").arg(parsed.cardKind);
            return false;
        }
        if (colon >= 0) {
            bool ok = false;
            parsed.cardIndex = card.mid(colon + 1).toInt(&ok);
            // The index must be a non-negative decimal; "inputCard:/FPGA" fails because toInt of
            // an empty string sets ok to false.
            if (!ok || parsed.cardIndex < 0) {
                *error = QStringLiteral("bad card index in '%1'").arg(card);
                return false;
            }
        }
    }
    // An empty name fails, as for "" or "inputCard/".
    if (parsed.name.isEmpty()) {
        *error = QStringLiteral("no section name");
        return false;
    }
    *fault = parsed;
    return true;
}

bool SectionFault::matches(const QString &kind, int index, const QString &sectionName) const
{
    // The name must always match, and an empty kind or index -1 widens the match:
    // "inputCard:2/FPGA" matches FPGA of input card 2 but not of input card 1.
    if (sectionName != name)
        return false;
    if (!cardKind.isEmpty() && cardKind != kind)
        return false;
    return cardIndex < 0 || cardIndex == index;
}

// A negative duration becomes 0, and such a run is Finished at its first query.
UpgradeRun::UpgradeRun(int durationMs) : m_durationMs(qMax(0, durationMs)) {}

void UpgradeRun::start(const QJsonObject &plan, bool remote)
{
    m_plan = plan;
    m_remote = remote;
    // Restarts the clock and replaces the plan, even while a run is going.
    m_state = State::Running;
    m_clock.start();
}

void UpgradeRun::reset()
{
    m_state = State::Idle;
    m_plan = QJsonObject();
}

bool UpgradeRun::isRunning()
{
    advance();
    return m_state == State::Running;
}

bool UpgradeRun::finish()
{
    // isRunning advances first, so a run whose time has already passed gives false here.
    if (!isRunning())
        return false;
    m_state = State::Finished;
    return true;
}

void UpgradeRun::setFaults(const QList<SectionFault> &faults)
{
    m_faults = faults;
}

void UpgradeRun::advance()
{
    // The clock is only read here, so a run is seen as finished at the next public query, not when
    // its time ends.
    if (m_state == State::Running && m_clock.elapsed() >= m_durationMs)
        m_state = State::Finished;
}

QJsonObject UpgradeRun::document()
{
    advance();
    QJsonObject doc{{QStringLiteral("deviceId"), 0}};
    if (m_state == State::Idle) {
        doc.insert(QStringLiteral("processStatus"), 0);
        doc.insert(QStringLiteral("totalRate"), 0);
        return doc;
    }
    // Capped at 99 while running, so 100 appears only once finished; 1500 ms into a 6000 ms run
    // gives 1500*100/6000 = 25. The zero-duration test also keeps the division from dividing by
    // zero.
    const int rate = m_state == State::Finished || m_durationMs == 0
                         ? 100
                         : int(qMin<qint64>(99, m_clock.elapsed() * 100 / m_durationMs));
    // processStatus drops to 0 only at the end of a remote upgrade; one the panel asked for stays
    // at 1 after finishing.
    doc.insert(QStringLiteral("processStatus"), m_state == State::Finished && m_remote ? 0 : 1);
    doc.insert(QStringLiteral("totalRate"), rate);
    for (const QString &kind : singleCardKinds())
        doc.insert(kind, card(kind, 0, m_plan.value(kind).toObject(), rate));
    for (const QString &kind : cardListKinds()) {
        QJsonArray cards;
        const QJsonArray planned = m_plan.value(kind).toArray();
        for (int i = 0; i < planned.size(); ++i)
            cards.append(card(kind, i, planned.at(i).toObject(), rate));
        doc.insert(kind, cards);
    }
    return doc;
}

QJsonObject UpgradeRun::card(const QString &kind, int index, const QJsonObject &planned, int rate) const
{
    // Ids and other planned fields are kept; only the sections are rebuilt with rate and result.
    QJsonObject result = planned;
    QJsonArray sections;
    for (const QJsonValue &value : planned.value(QStringLiteral("sections")).toArray()) {
        QJsonObject section = value.toObject();
        int outcome = Pending;
        // Sections stay Pending until the run is finished; then each is Done unless any fault
        // matches its kind, index and name.
        if (m_state == State::Finished) {
            outcome = Done;
            for (const SectionFault &fault : m_faults) {
                if (fault.matches(kind, index, section.value(QStringLiteral("name")).toString()))
                    outcome = Failed;
            }
        }
        section.insert(QStringLiteral("rate"), rate);
        section.insert(QStringLiteral("result"), outcome);
        sections.append(section);
    }
    result.insert(QStringLiteral("sections"), sections);
    return result;
}

int UpgradeRun::replyStatus()
{
    advance();
    // Same rule as processStatus: only a finished remote upgrade replies with RemoteUpgradeEnd.
    return m_state == State::Finished && m_remote ? SimStatus::RemoteUpgradeEnd : SimStatus::Ok;
}

QJsonObject UpgradeRun::planFromRequest(const QJsonObject &request)
{
    QJsonObject plan;
    for (const QString &kind : singleCardKinds())
        plan.insert(kind, plannedCard(request.value(kind).toObject()));
    for (const QString &kind : cardListKinds()) {
        QJsonArray cards;
        for (const QJsonValue &entry : request.value(kind).toArray())
            cards.append(plannedCard(entry.toObject()));
        plan.insert(kind, cards);
    }
    return plan;
}

QJsonObject UpgradeRun::planFromFirmware(const QJsonObject &firmware, int controllerModelId)
{
    QJsonObject plan;
    // The controller always gets one CtrlCardExec.sh section with code 1, the shape
    // UpgradeRequestCheck requires of mainControl.
    plan.insert(QStringLiteral("mainControl"),
                QJsonObject{{QStringLiteral("modelId"), controllerModelId},
                            {QStringLiteral("sections"),
                             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("CtrlCardExec.sh")},
                                                    {QStringLiteral("code"), 1}}}}});
    // The firmware document's key is auxcard, while the plan uses auxCard.
    plan.insert(QStringLiteral("auxCard"), firmwareCard(firmware.value(QStringLiteral("auxcard")).toObject()));
    plan.insert(QStringLiteral("mvrCard"), firmwareCard(firmware.value(QStringLiteral("mvrCard")).toObject()));
    plan.insert(QStringLiteral("backboard"), firmwareCard(firmware.value(QStringLiteral("backboard")).toObject()));
    for (const QString &kind : cardListKinds()) {
        QJsonArray cards;
        for (const QJsonValue &entry : firmware.value(kind).toArray())
            cards.append(firmwareCard(entry.toObject()));
        plan.insert(kind, cards);
    }
    return plan;
}
