// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

#include <algorithm>
#include <iterator>

namespace {

// Holds the player's settings for the screens and passes export and import requests to callbacks
// the host supplies. The host installs its object on the engine before loading the screens, and
// create finds it there by this property name. The text size and motion setters ignore an
// unchanged value, then update the field, write to the store if there is one, and signal. An
// export or import ends in a message, and the list of exports found also decides which files may
// be imported.
constexpr char kSettingsProperty[] = "fabrykantSettings";
constexpr char kTextSizeKey[] = "display/textSize";
constexpr char kReducedMotionKey[] = "display/reducedMotion";
// An export file's name ends so; the game lists the ones in its export folder.
constexpr char kExportSuffix[] = ".fabrykant";

}  // namespace

AppSettings::AppSettings(std::unique_ptr<QSettings> store, QString dataFolder, QString exportFolder, QObject* parent)
    : QObject(parent), settings_(std::move(store)), dataFolder_(std::move(dataFolder)), exportFolder_(std::move(exportFolder)) {
    if (settings_) {
        const int size = settings_->value(QLatin1String(kTextSizeKey), 0).toInt();
        // textScale indexes kTextScales without a check, so a stored number must be brought into
        // range: with three scales, 7 becomes 2. Text that is no number reads as 0.
        textSize_ = std::clamp(size, 0, int(std::size(kTextScales)) - 1);
        reducedMotion_ = settings_->value(QLatin1String(kReducedMotionKey), false).toBool();
    }
    listExports();
}

AppSettings::~AppSettings() = default;

void AppSettings::install(QQmlEngine& engine, AppSettings& settings) {
    // Only the pointer is kept, so the settings must outlive the engine's use of them.
    engine.setProperty(kSettingsProperty, QVariant::fromValue(&settings));
}

// An engine without the host's settings (a lint run, the screen tests) gets settings of its own
// that keep nothing.
AppSettings* AppSettings::create(QQmlEngine* qmlEngine, QJSEngine*) {
    auto* s = qmlEngine ? qmlEngine->property(kSettingsProperty).value<AppSettings*>() : nullptr;
    if (s) {
        // The engine would otherwise own the singleton and delete it at its own end, but the host
        // owns it and gives it to a new engine after an import.
        QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
        return s;
    }
    return new AppSettings(nullptr, QString(), QString());
}

void AppSettings::setOpen(bool open) {
    if (open == open_) return;
    open_ = open;
    // The list is refreshed and the last message cleared before openChanged, so its handlers see
    // the current state.
    if (open_) {
        listExports();
        say(QString(), false);
    }
    Q_EMIT openChanged();
}

void AppSettings::setTextSize(int size) {
    size = std::clamp(size, 0, int(std::size(kTextScales)) - 1);
    if (size == textSize_) return;
    textSize_ = size;
    if (settings_) settings_->setValue(QLatin1String(kTextSizeKey), size);
    Q_EMIT textSizeChanged();
}

void AppSettings::setReducedMotion(bool reduced) {
    if (reduced == reducedMotion_) return;
    reducedMotion_ = reduced;
    if (settings_) settings_->setValue(QLatin1String(kReducedMotionKey), reduced);
    Q_EMIT reducedMotionChanged();
}

// Both fields are set before the signal, which serves both properties.
void AppSettings::say(const QString& message, bool error) {
    message_ = message;
    messageIsError_ = error;
    Q_EMIT messageChanged();
}

void AppSettings::listExports() {
    QStringList found;
    if (!exportFolder_.isEmpty()) {
        // Sorting by time puts the newest first; a folder with fewer than five files gives them
        // all.
        const auto files = QDir(exportFolder_).entryInfoList({QStringLiteral("*") + QLatin1String(kExportSuffix)},
                                                             QDir::Files, QDir::Time);
        // The newest few: an import is nearly always of the latest export.
        for (const QFileInfo& f : files.mid(0, 5)) found << f.fileName();
    }
    if (found == exports_) return;
    exports_ = found;
    Q_EMIT exportsChanged();
}

void AppSettings::exportGame() {
    // The checks run left to right, so no folder is made without an exporter or a path. mkpath
    // also succeeds when the folder already exists.
    if (!exporter_ || exportFolder_.isEmpty() || !QDir().mkpath(exportFolder_)) {
        say(tr("Nie można utworzyć folderu %1.").arg(exportFolder_), true);
        return;
    }
    const QString name = QStringLiteral("fabrykant-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
                         QLatin1String(kExportSuffix);
    const QString why = exporter_(QDir(exportFolder_).filePath(name));
    // Listed again before the message, so a new file can be imported at once.
    listExports();
    if (why.isEmpty())
        say(tr("Gra zapisana w pliku %1.").arg(name), false);
    else
        say(tr("Eksport nie powiódł się: %1").arg(why), true);
}

void AppSettings::importGame(const QString& fileName) {
    // Only a file of the export folder, by its plain name.
    if (!importer_ || fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || !exports_.contains(fileName)) {
        say(tr("Nie ma takiego pliku w folderze eksportu."), true);
        return;
    }
    // An empty answer means the archive was accepted; the host replaces the game on a later turn
    // of the event loop, after this call has returned.
    const QString why = importer_(QDir(exportFolder_).filePath(fileName));
    if (why.isEmpty())
        say(tr("Wczytano grę z pliku %1.").arg(fileName), false);
    else
        say(tr("Nie wczytano: %1").arg(why), true);
}
