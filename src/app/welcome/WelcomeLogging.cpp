/*
 * Defines the logging category declared for the sign-up name backfill.
 */
#include "app/welcome/WelcomeLogging.h"

Q_LOGGING_CATEGORY(lcSignUpName, "fenlark.signup-name")
