#include "shell/WriteAccess.h"
