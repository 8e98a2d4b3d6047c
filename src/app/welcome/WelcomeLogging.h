#pragma once

#include <QLoggingCategory>

// The sign-up name backfill. Ids and yes/no flags only: names are never logged.
Q_DECLARE_LOGGING_CATEGORY(lcSignUpName)
