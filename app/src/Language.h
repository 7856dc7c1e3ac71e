// The QML singleton Language: which language the screens speak. It follows the device (Polish
// for a Polish device, English otherwise) until the player picks one, which is remembered; a
// change shows at once on every screen, with no restart.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;
class QSettings;

class Language : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // "pl" or "en".
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QStringList codes READ codes CONSTANT)

public:
    // settingsFile: where the choice is kept (empty: the platform's settings of the app). Not
    // default-constructible, so that QML takes the engine's language from create().
    explicit Language(const QString& settingsFile, QObject* parent = nullptr);
    ~Language() override;

    // The language an engine's screens speak, set before the first QML file is loaded.
    static void install(QQmlEngine& engine, Language& language);
    static Language* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // The language of a device whose preferred languages are uiLanguages (as QLocale gives them).
    static QString forDevice(const QStringList& uiLanguages);

    QString code() const { return code_; }
    QStringList codes() const { return {QStringLiteral("pl"), QStringLiteral("en")}; }
    // Loads the language's catalogue, remembers the choice and retranslates the screens.
    void setCode(const QString& code);
    // The name of a language in that language ("Polski", "English").
    Q_INVOKABLE QString nameOf(const QString& code) const;

Q_SIGNALS:
    void changed();

private:
    void apply(const QString& code);

    std::unique_ptr<QSettings> settings_;
    QTranslator translator_;
    QString code_;
    QQmlEngine* engine_ = nullptr;
};
