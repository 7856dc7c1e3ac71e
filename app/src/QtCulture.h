// The device's number conventions and text ordering, from QLocale and QCollator.
#pragma once

#include <QLocale>

#include "platform/Culture.h"

fab::Culture cultureFromLocale(const QLocale& locale);
