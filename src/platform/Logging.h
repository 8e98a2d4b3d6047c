#pragma once

#include <QLoggingCategory>

// One logging category per concern. Tokens, passwords and personal data are never logged.
Q_DECLARE_LOGGING_CATEGORY(lcReconnect)
Q_DECLARE_LOGGING_CATEGORY(lcRealtime)
Q_DECLARE_LOGGING_CATEGORY(lcAuth)
