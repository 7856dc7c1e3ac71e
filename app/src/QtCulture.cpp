#include "QtCulture.h"

#include <QCollator>
#include <QString>

namespace {

// QLocale has no percent layout; these languages write a space before the percent sign.
bool spaceBeforePercent(QLocale::Language l) {
    switch (l) {
        case QLocale::German: case QLocale::French: case QLocale::Spanish: case QLocale::Swedish:
        case QLocale::NorwegianBokmal: case QLocale::Finnish: case QLocale::Czech: case QLocale::Slovak:
        case QLocale::Danish: case QLocale::Russian: case QLocale::Ukrainian:
            return true;
        default:
            return false;
    }
}

}  // namespace

fab::Culture cultureFromLocale(const QLocale& locale) {
    // The game's own two languages start from the built-in conventions (their percent layouts
    // and symbols); the separators always come from the device.
    fab::NumberConventions c;
    if (locale.language() == QLocale::Polish) {
        c = fab::Culture::polish().conventions();
    } else if (locale.language() == QLocale::English) {
        c = fab::Culture::english().conventions();
    } else {
        const QString pct = spaceBeforePercent(locale.language()) ? QStringLiteral("n\u00a0%") : QStringLiteral("n%");
        c.percentPositive = pct.toStdString();
        c.percentNegative = (QStringLiteral("-") + pct).toStdString();
        c.nanSymbol = "NaN";
        c.positiveInfinity = "\u221e";
        c.negativeInfinity = "-\u221e";
    }
    c.name = locale.bcp47Name().toStdString();
    c.decimalSeparator = locale.decimalPoint().toStdString();
    c.groupSeparator = locale.groupSeparator().toStdString();
    c.negativeSign = locale.negativeSign().toStdString();
    c.percentSymbol = locale.percent().toStdString();

    // The C locale collates by code point, which puts every accented letter after z: the
    // game's own ordering serves such a machine instead.
    if (locale.language() == QLocale::C) return fab::Culture(std::move(c));

    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    return fab::Culture(std::move(c), [collator](std::string_view a, std::string_view b) {
        const int byCollator = collator.compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                                                QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
        if (byCollator != 0) return byCollator < 0 ? -1 : 1;
        // Equal only when identical: ties between texts the collator deems equal go by bytes.
        return a == b ? 0 : (a < b ? -1 : 1);
    });
}
