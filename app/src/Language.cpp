/*
 * Keeps one translator loaded with the chosen language's catalogue and hands this object to QML.
 * The constructor, which reads the saved choice, and setCode, which writes it, both end in apply,
 * where the translator and code_ change together. install leaves a pointer on the engine as a
 * dynamic property, and create looks it up there.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QSettings>

namespace {
constexpr const char* kLanguageProperty = "fabrykantLanguage";
const QString kKey = QStringLiteral("language");
}  // namespace

Language::Language(const QString& settingsFile, QObject* parent)
    : QObject(parent),
      settings_(settingsFile.isEmpty() ? std::make_unique<QSettings>()
                                       : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)) {
    QString chosen = settings_->value(kKey).toString();
    // A missing key reads as an empty string, which codes() lacks, so it falls back as an unknown
    // code does. The fallback is not saved: the device is asked again at the next start.
    if (!codes().contains(chosen)) chosen = forDevice(QLocale::system().uiLanguages());
    apply(chosen);
}

Language::~Language() { QCoreApplication::removeTranslator(&translator_); }

void Language::install(QQmlEngine& engine, Language& language) {
    engine.setProperty(kLanguageProperty, QVariant::fromValue(&language));
    language.engine_ = &engine;
}

// An engine without one (a QML preview, a lint run) gets a language of its own.
Language* Language::create(QQmlEngine* qmlEngine, QJSEngine*) {
    auto* language = qmlEngine ? qmlEngine->property(kLanguageProperty).value<Language*>() : nullptr;
    if (language) {
        // Without this the QML engine would own the singleton and delete an object that belongs to
        // the C++ side.
        QJSEngine::setObjectOwnership(language, QJSEngine::CppOwnership);
        return language;
    }
    return new Language(QString());
}

QString Language::forDevice(const QStringList& uiLanguages) {
    // The first preferred language decides: a device set to Polish gets Polish, any other English.
    if (uiLanguages.isEmpty()) return QStringLiteral("en");
    return QLocale(uiLanguages.first()).language() == QLocale::Polish ? QStringLiteral("pl") : QStringLiteral("en");
}

void Language::setCode(const QString& code) {
    if (!codes().contains(code) || code == code_) return;
    settings_->setValue(kKey, code);
    settings_->sync();
    apply(code);
}

QString Language::nameOf(const QString& code) const {
    if (code == QLatin1String("pl")) return QStringLiteral("Polski");
    if (code == QLatin1String("en")) return QStringLiteral("English");
    return code;
}

void Language::apply(const QString& code) {
    QCoreApplication::removeTranslator(&translator_);
    if (translator_.load(QStringLiteral(":/i18n/fabrykant_") + code + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(&translator_);
    else
        qWarning("fabrykant: no catalogue for the language %s", qPrintable(code));
    code_ = code;
    // Null while the constructor runs. code_ is set first, so bindings evaluated again here read
    // the new code.
    if (engine_) engine_->retranslate();
    Q_EMIT changed();
}
