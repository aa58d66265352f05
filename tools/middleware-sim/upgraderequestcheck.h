#ifndef UPGRADEREQUESTCHECK_H
#define UPGRADEREQUESTCHECK_H

#include <QJsonObject>
#include <QStringList>

// Checks an upgrade request from the panel against the document shape the
// device expects and against the cards the device reported: every card of the
// firmware version document has its entry (same order, slot and model id),
// every section names a firmware component of its card, and at least one
// section is requested.
namespace UpgradeRequestCheck {

// Empty when the request is acceptable; otherwise one line per problem.
QStringList problems(const QJsonObject &request, const QJsonObject &firmware, const QJsonObject &status);

} // namespace UpgradeRequestCheck

#endif
