#ifndef TRANSLATOR_H
#define TRANSLATOR_H

#include <QObject>
#include <QString>

// The object every translated QML text passes its qsTr() result through:
// tr() hands the text back unchanged, but reading it through
// TranslatorHelper.translator makes the binding depend on that property, so
// all texts re-evaluate when the language changes.
class Translator : public QObject
{
    Q_OBJECT
public:
    static Translator *getInstance();

    Q_INVOKABLE QString tr(const QString &str) const;

private:
    explicit Translator(QObject *parent = nullptr);
};

#endif
