#include "shell/AppLock.h"
