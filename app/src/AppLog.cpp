// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppLog.h"

// Defines the two log categories at info level and the switch that lets the developer one's debug
// lines through.
Q_LOGGING_CATEGORY(lcDev, "fabrykant.dev", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "fabrykant", QtInfoMsg)

void enableDeveloperLog() { QLoggingCategory::setFilterRules(QStringLiteral("fabrykant.dev.debug=true")); }
