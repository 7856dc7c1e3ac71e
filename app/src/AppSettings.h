// SPDX-License-Identifier: GPL-3.0-or-later
// The QML singleton Settings: the player's settings, kept with QSettings (text size, reduced
// motion), the game's data folder, and the export and import of the whole game.
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QJSEngine;
class QQmlEngine;

class AppSettings : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON
    Q_PROPERTY(bool open READ open WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(int textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)
    Q_PROPERTY(qreal textScale READ textScale NOTIFY textSizeChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
    Q_PROPERTY(QString exportFolder READ exportFolder CONSTANT)
    Q_PROPERTY(QStringList exports READ exports NOTIFY exportsChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool messageIsError READ messageIsError NOTIFY messageChanged)

public:
    // Writes the export file at path; returns empty, or why it could not.
    using Exporter = std::function<QString(const QString& path)>;
    // Checks the export file at path and, when it is sound, replaces the game by it (later, once
    // the screens that asked have returned); returns empty, or why it was refused.
    using Importer = std::function<QString(const QString& path)>;

    // The text sizes offered, as scales of the design's sizes.
    static constexpr qreal kTextScales[] = {1.0, 1.15, 1.3};

    // store: where the settings are kept (null: nowhere, they last as long as the object).
    AppSettings(std::unique_ptr<QSettings> store, QString dataFolder, QString exportFolder, QObject* parent = nullptr);
    ~AppSettings() override;

    static void install(QQmlEngine& engine, AppSettings& settings);
    static AppSettings* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    void setExporter(Exporter e) { exporter_ = std::move(e); }
    void setImporter(Importer i) { importer_ = std::move(i); }

    bool open() const { return open_; }
    void setOpen(bool open);
    int textSize() const { return textSize_; }
    void setTextSize(int size);
    qreal textScale() const { return kTextScales[textSize_]; }
    bool reducedMotion() const { return reducedMotion_; }
    void setReducedMotion(bool reduced);
    QString dataFolder() const { return dataFolder_; }
    QString exportFolder() const { return exportFolder_; }
    // The newest export files in the export folder, newest first.
    QStringList exports() const { return exports_; }
    QString message() const { return message_; }
    bool messageIsError() const { return messageIsError_; }

    // Writes the whole game to a new file in the export folder.
    Q_INVOKABLE void exportGame();
    // Replaces the game by the export file of that name in the export folder.
    Q_INVOKABLE void importGame(const QString& fileName);

Q_SIGNALS:
    void openChanged();
    void textSizeChanged();
    void reducedMotionChanged();
    void exportsChanged();
    void messageChanged();

private:
    void listExports();
    void say(const QString& message, bool error);

    std::unique_ptr<QSettings> settings_;
    QString dataFolder_;
    QString exportFolder_;
    bool open_ = false;
    int textSize_ = 0;
    bool reducedMotion_ = false;
    QStringList exports_;
    QString message_;
    bool messageIsError_ = false;
    Exporter exporter_;
    Importer importer_;
};
