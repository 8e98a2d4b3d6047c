#include "shell/NotificationCounter.h"
