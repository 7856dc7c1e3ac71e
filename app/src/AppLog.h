// SPDX-License-Identifier: GPL-3.0-or-later
// The app's log categories, written through Qt's message handler (standard error on a desktop,
// the system log on a phone).
#pragma once

#include <QLoggingCategory>

// The game's developer log (new market trends, demand changes, files set aside): off unless
// --log or QT_LOGGING_RULES ("fabrykant.dev.debug=true") turns it on.
Q_DECLARE_LOGGING_CATEGORY(lcDev)
// The app's own messages: why it cannot start or stopped. Shown by default.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

// Turns the developer log on (the --log option).
void enableDeveloperLog();
