#include "shell/MacNotificationCounter.h"
